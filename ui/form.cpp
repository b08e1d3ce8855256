/*
 * Creates a form's window hidden, with the given extended style and title. It keeps the
 * alpha-blend state in two fields and pushes it to the platform window whenever the effective look
 * changes. It also lists the properties layouts may set on a form on top of Control's.
 */
#include "ui/form.h"
#include "ui/layout_values.h"

namespace kxua::ui {

Form::Form(Component* owner, std::uint32_t exStyle, const std::wstring& title)
    : WindowedControl(owner) {
  SetVisible(false);
  CreateWindowHandle({0, exStyle, {}, title});
}

void Form::SetAlphaBlend(bool on) {
  // An unchanged value skips the platform call.
  if (on == alphaBlend_) return;
  alphaBlend_ = on;
  ApplyAlpha();
}

void Form::SetAlphaBlendValue(std::uint8_t value) {
  if (value == alphaBlendValue_) return;
  // With blending off, the new value is only stored; SetAlphaBlend(true) applies it later.
  alphaBlendValue_ = value;
  if (alphaBlend_) ApplyAlpha();
}

void Form::ApplyAlpha() {
  // Without a window handle nothing reaches the platform.
  if (HandleAllocated()) platform::Get().SetAlpha(Handle(), alphaBlend_, alphaBlendValue_);
}

namespace lv = layout_values;
using lv::Json;

ClassInfo Form::LayoutClass() {
  PropertyTable t;
  // With no border, client size is the whole window, so ClientWidth and ClientHeight set Width and
  // Height directly.
  t["ClientWidth"] = [](Component& c, const Json& v, LayoutContext& x) {
    lv::As<Control>(c).SetWidth(lv::Px(x, lv::IntIn(v, 0, 100000)));
  };
  t["ClientHeight"] = [](Component& c, const Json& v, LayoutContext& x) {
    lv::As<Control>(c).SetHeight(lv::Px(x, lv::IntIn(v, 0, 100000)));
  };
  t["AlphaBlend"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<Form>(c).SetAlphaBlend(lv::Bool(v)); };
  t["AlphaBlendValue"] = [](Component& c, const Json& v, LayoutContext&) {
    lv::As<Form>(c).SetAlphaBlendValue(static_cast<std::uint8_t>(lv::IntIn(v, 0, 255)));
  };
  return {nullptr, lv::With(Control::LayoutClass().properties, t)};
}

}  // namespace kxua::ui
