/*
 * Resolves the colour of each button face from a colour set. For Up, Own first tries the colour
 * set by SetColorUp. With the FromId source it then asks the shared lookup for the face's id, and
 * finally uses the direct colour. ColorOf goes from a face with none to the Up face, then to
 * 0x00FFFFFF. The lookup is one function shared by all colour sets and is empty until
 * SetColorLookup installs it.
 */
#include "ui/kxua_colors.h"

#include <utility>

#include "ui/layout_values.h"

namespace kxua::ui {

namespace {

std::function<std::optional<platform::Color>(const std::wstring&)>& ColorLookup() {
  // A function-local static, so the lookup exists on first use and stays empty until installed.
  static std::function<std::optional<platform::Color>(const std::wstring&)> lookup;
  return lookup;
}

}  // namespace

namespace lv = layout_values;
using lv::Json;

void KXUAColors::SetColorLookup(
    std::function<std::optional<platform::Color>(const std::wstring&)> lookup) {
  ColorLookup() = std::move(lookup);
}

std::optional<platform::Color> KXUAColors::Own(ButtonFace face) const {
  // SetColorUp wins for Up even over an id or direct colour.
  if (face == ButtonFace::Up && colorUp_) return colorUp_;
  const std::size_t i = Index(face);
  // An empty id, no installed lookup or an id the lookup does not know each fall through to the
  // direct colour.
  if (source_ == Source::FromId && !ids_[i].empty() && ColorLookup())
    if (auto color = ColorLookup()(ids_[i])) return color;
  return direct_[i];
}

platform::Color KXUAColors::ColorOf(ButtonFace face) const {
  if (auto color = Own(face)) return *color;
  // A face with nothing of its own takes the Up face's colour.
  return Own(ButtonFace::Up).value_or(0x00FFFFFF);
}

ClassInfo KXUAColors::LayoutClass() {
  PropertyTable t;
  t["SourceType"] = [](Component& c, const Json& v, LayoutContext&) {
    lv::As<KXUAColors>(c).SetSourceType(lv::EnumOf<KXUAColors::Source>(
        v, {{"FROM_ID", KXUAColors::Source::FromId}, {"FROM_DIRECT", KXUAColors::Source::Direct}}));
  };
  const std::pair<const char*, ButtonFace> faces[] = {
      {"Up", ButtonFace::Up}, {"Over", ButtonFace::Over}, {"Clicked", ButtonFace::Clicked},
      {"Disabled", ButtonFace::Disabled}};
  for (const auto& [name, face] : faces) {
    const ButtonFace f = face;
    t[std::string("IdColor") + name] = [f](Component& c, const Json& v, LayoutContext&) {
      lv::As<KXUAColors>(c).SetIdColor(f, lv::Text(v));
    };
    t[std::string("DirectColor") + name] = [f](Component& c, const Json& v, LayoutContext&) {
      lv::As<KXUAColors>(c).SetDirectColor(f, lv::ColorOf(v));
    };
    t[std::string("Opacity") + name] = [f](Component& c, const Json& v, LayoutContext&) {
      // Opacity is limited to 0 to 255 before narrowing, so the cast cannot wrap.
      lv::As<KXUAColors>(c).SetOpacity(f, static_cast<std::uint8_t>(lv::IntIn(v, 0, 255)));
    };
  }
  // Only this table is used, since a colour set is a plain Component with no control properties.
  return {lv::MakeComponent<KXUAColors>(), t};
}

}  // namespace kxua::ui
