/*
 * A flat text button whose colours follow the mouse. State maps Enabled, Down and Over to a
 * SkinState, and that number indexes the per-state background and font arrays. A state without a
 * colour of its own takes Normal's. Normal without one takes the parent's colour or the font
 * colour. The fill and border colours appear only while the state is Over or Down. LayoutClass
 * registers a FontColor and a BkGndColor property for each state prefix, with the state's number
 * as the selector.
 */
#include "ui/kxua_button_skin.h"

#include "ui/layout_values.h"
#include "ui/painted_text.h"

namespace kxua::ui {

namespace lv = layout_values;
using lv::Json;

namespace tf = platform::text_format;

KXUAButtonSkin::KXUAButtonSkin(Component* owner) : PressableControl(owner) {
  SetCursor(platform::Cursor::Hand);
}

void KXUAButtonSkin::SetBkGndColor(int selector, Color color) {
  // The accepted range 0 to 3 matches the four array slots. Anything else returns without storing
  // or repainting.
  if (selector < 0 || selector > 3) return;
  background_[static_cast<std::size_t>(selector)] = color;
  Invalidate();
}

void KXUAButtonSkin::SetFontColor(int selector, Color color) {
  if (selector < 0 || selector > 3) return;
  font_[static_cast<std::size_t>(selector)] = color;
  Invalidate();
}

void KXUAButtonSkin::SetFillColor(Color color) {
  fill_ = color;
  Invalidate();
}

void KXUAButtonSkin::SetBorderColor(Color color) {
  border_ = color;
  Invalidate();
}

void KXUAButtonSkin::SetAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void KXUAButtonSkin::SetTransparent(bool on) {
  transparent_ = on;
  Invalidate();
}

SkinState KXUAButtonSkin::State() const {
  if (!Enabled()) return SkinState::Disabled;
  // A press dragged off the button shows Normal, not Down.
  if (Down() && Over()) return SkinState::Down;
  if (Over()) return SkinState::Over;
  return SkinState::Normal;
}

void KXUAButtonSkin::Paint(platform::Canvas& canvas, const Rect& bounds) {
  if (const platform::SystemColors* contrast = HighContrast()) {
    // Always a face of its own, so that the caption stands out whatever lies behind.
    const SkinState shown = State();
    const bool hot = shown == SkinState::Over || shown == SkinState::Down;
    canvas.FillRect(bounds, hot ? contrast->highlight : contrast->buttonFace);
    const Color text = shown == SkinState::Disabled ? contrast->grayText
                       : hot                         ? contrast->highlightText
                                                     : contrast->buttonText;
    DrawControlText(*this, canvas, bounds, Font(), text, Caption(),
                    PlacementFormat(alignment_, VerticalLayout::Center) | tf::SingleLine);
    return;
  }
  // Example: in state Over (1) with no Over colour, a Normal colour set to red paints red. With
  // neither set, the parent's colour is used, or white without a parent.
  const auto state = static_cast<std::size_t>(State());
  const Color behind = Parent() != nullptr ? Parent()->GetColor() : kWhite;
  const Color background = background_[state].value_or(background_[0].value_or(behind));
  // A transparent button fills nothing, and the hover fill below is skipped too; only the border
  // can still be drawn.
  if (!transparent_) canvas.FillRect(bounds, background);
  // The fill and border mark the button while the mouse is on it.
  if (State() == SkinState::Over || State() == SkinState::Down) {
    if (fill_ && !transparent_) canvas.FillRect(bounds, *fill_);
    if (border_) canvas.FrameRect(bounds, *border_, 1);
  }
  // The caption colour falls back the same way, ending at the control's font colour.
  const Color text = font_[state].value_or(font_[0].value_or(FontColor()));
  // The caption spans the whole bounds on a single line, centred vertically, with no ellipsis.
  DrawControlText(*this, canvas, bounds, Font(), text, Caption(),
                  PlacementFormat(alignment_, VerticalLayout::Center) | tf::SingleLine);
}

ClassInfo KXUAButtonSkin::LayoutClass() {
  PropertyTable t;
  t["Alignment"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAButtonSkin>(c).SetAlignment(lv::EnumOf(v, lv::kAlignments)); };
  t["Transparent"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAButtonSkin>(c).SetTransparent(lv::Bool(v)); };
  t["NormalFontStyle"] = [](Component& c, const Json& v, LayoutContext&) {
    // The style edits the control's one font, so it applies in every state, not only Normal.
    lv::SetFont(lv::As<Control>(c), [&](platform::Font& f) { lv::StyleOf(v, f); });
  };
  const std::pair<const char*, SkinState> states[] = {
      {"Normal", SkinState::Normal}, {"Over", SkinState::Over}, {"Down", SkinState::Down},
      {"Disabled", SkinState::Disabled}};
  for (const auto& [prefix, state] : states) {
    // The selector is the state's enum number, which SetFontColor and SetBkGndColor accept.
    const int selector = static_cast<int>(state);
    t[std::string(prefix) + "FontColor"] = [selector](Component& c, const Json& v, LayoutContext&) {
      lv::As<KXUAButtonSkin>(c).SetFontColor(selector, lv::ColorOf(v));
    };
    t[std::string(prefix) + "BkGndColor"] = [selector](Component& c, const Json& v, LayoutContext&) {
      lv::As<KXUAButtonSkin>(c).SetBkGndColor(selector, lv::ColorOf(v));
    };
  }
  t["NormalFillColor"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAButtonSkin>(c).SetFillColor(lv::ColorOf(v)); };
  t["NormalBorderColor"] = [](Component& c, const Json& v, LayoutContext&) { lv::As<KXUAButtonSkin>(c).SetBorderColor(lv::ColorOf(v)); };
  return {lv::MakeComponent<KXUAButtonSkin>(), lv::With(Control::LayoutClass().properties, t)};
}

}  // namespace kxua::ui
