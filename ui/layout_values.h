// What the toolkit's property setters share: reading a layout's values (numbers,
// flags, names, texts, colours, enumerations, font styles, references to other
// components) and making its components. Each class's table of properties lives
// beside the class; only their .cpp files include this.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "ui/class_registry.h"
#include "ui/control.h"
#include "ui/label.h"

namespace kxua::ui::layout_values {

using Json = LayoutValue;

template <typename T>
T& As(Component& component) {
  return static_cast<T&>(component);
}

inline int Int(const Json& value) {
  if (!value.is_number_integer()) throw PropertyError("expects a whole number");
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    throw PropertyError("the number is out of range");
  return static_cast<int>(number);
}

inline int IntIn(const Json& value, int low, int high) {
  const int number = Int(value);
  if (number < low || number > high)
    throw PropertyError("expects a number from " + std::to_string(low) + " to " + std::to_string(high));
  return number;
}

// A size in the layout's pixels on the screen it is loaded for.
inline int Px(const LayoutContext& context, int designPx) { return context.LayoutScale().Px(designPx); }

inline bool Bool(const Json& value) {
  if (!value.is_boolean()) throw PropertyError("expects true or false");
  return value.get<bool>();
}

inline std::string Name(const Json& value) {
  if (!value.is_string()) throw PropertyError("expects a name");
  return value.get<std::string>();
}

inline std::wstring Text(const Json& value) {
  if (!value.is_string()) throw PropertyError("expects text");
  return WideFromUtf8(value.get<std::string>());
}

// A colour as a number (0x00BBGGRR; the top byte, the runtime's palette flag, is
// dropped) or one of the runtime's colour names.
inline Color ColorOf(const Json& value) {
  static const std::map<std::string, Color> kNames = {
      {"clBlack", 0x000000}, {"clWhite", 0xFFFFFF}, {"clRed", 0x0000FF}, {"clGreen", 0x008000},
      {"clBlue", 0xFF0000}, {"clGray", 0x808080}, {"clSilver", 0xC0C0C0}, {"clNavy", 0x800000},
      {"clWindow", 0xFFFFFF}, {"clWindowText", 0x000000}, {"clBtnFace", 0xF0F0F0},
      {"clInfoBk", 0xE1FFFF}};
  if (value.is_string()) {
    auto it = kNames.find(value.get<std::string>());
    if (it == kNames.end()) throw PropertyError("unknown colour " + value.get<std::string>());
    return it->second;
  }
  if (!value.is_number_integer()) throw PropertyError("expects a colour");
  return static_cast<Color>(value.get<std::int64_t>()) & 0x00FFFFFF;
}

template <typename E>
E EnumOf(const Json& value, const std::map<std::string, E>& names) {
  const std::string name = Name(value);
  auto it = names.find(name);
  if (it == names.end()) throw PropertyError("unknown value " + name);
  return it->second;
}

// {"fsBold", "fsItalic", "fsUnderline"} in any combination.
inline void StyleOf(const Json& value, platform::Font& font) {
  if (!value.is_array()) throw PropertyError("expects a list of styles");
  font.bold = font.italic = font.underline = false;
  for (const Json& style : value) {
    const std::string name = Name(style);
    if (name == "fsBold") font.bold = true;
    else if (name == "fsItalic") font.italic = true;
    else if (name == "fsUnderline") font.underline = true;
    else throw PropertyError("unknown font style " + name);
  }
}

template <typename T>
T& Ref(LayoutContext& context, const Json& value, const char* what) {
  Component& component = context.Resolve(Name(value));
  auto* typed = dynamic_cast<T*>(&component);
  if (typed == nullptr) throw PropertyError(Name(value) + " is not a " + what);
  return *typed;
}

inline const std::map<std::string, TextAlignment> kAlignments = {
    {"taLeftJustify", TextAlignment::Left}, {"taRightJustify", TextAlignment::Right},
    {"taCenter", TextAlignment::Center}};
inline const std::map<std::string, VerticalLayout> kLayouts = {
    {"tlTop", VerticalLayout::Top}, {"tlCenter", VerticalLayout::Center},
    {"tlBottom", VerticalLayout::Bottom}};

inline PropertySetter Event(EventHandler Control::*member) {
  return [member](Component& c, const Json& v, LayoutContext& context) {
    As<Control>(c).*member = context.Handler(Name(v));
  };
}

inline void SetFont(Control& control, const std::function<void(platform::Font&)>& change) {
  platform::Font font = control.Font();
  change(font);
  control.SetFont(font);
}

inline PropertyTable With(PropertyTable base, const PropertyTable& more) {
  for (const auto& [name, setter] : more) base[name] = setter;
  return base;
}

template <typename T>
std::function<Component*(Component*)> MakeComponent() {
  return [](Component* owner) -> Component* { return new T(owner); };
}

// The controls package expects "FROM_RESOURCE_ID" for pictures by id; nothing else
// is supported.
inline PropertySetter ResourceIdSource() {
  return [](Component&, const Json& v, LayoutContext&) {
    if (Name(v) != "FROM_RESOURCE_ID") throw PropertyError("only FROM_RESOURCE_ID is supported");
  };
}

}  // namespace kxua::ui::layout_values
