// The controls package's skinned button: the toasts' close "x".
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "ui/pressable_control.h"
#include "ui/text_placement.h"

namespace kxua::ui {

// The states of the skinned button, as its colour setters number them.
enum class SkinState { Normal = 0, Over = 1, Down = 2, Disabled = 3 };

// A flat text button (the toasts' close "x"): its background and caption colours
// follow the mouse.
class KXUAButtonSkin : public PressableControl {
 public:
  explicit KXUAButtonSkin(Component* owner);

  std::wstring ClassName() const override { return L"TKXUAButtonSkin"; }
  static ClassInfo LayoutClass();

  // `selector` is a SkinState; other values change nothing.
  void SetBkGndColor(int selector, Color color);
  void SetFontColor(int selector, Color color);
  // The colours set for `state`; nothing where the state shows the default.
  std::optional<Color> BkGndColorOf(SkinState state) const { return background_[static_cast<std::size_t>(state)]; }
  std::optional<Color> FontColorOf(SkinState state) const { return font_[static_cast<std::size_t>(state)]; }
  void SetFillColor(Color color);
  void SetBorderColor(Color color);
  void SetAlignment(TextAlignment alignment);
  void SetTransparent(bool on);
  SkinState State() const;

  void Paint(platform::Canvas& canvas, const Rect& bounds) override;

 private:
  std::array<std::optional<Color>, 4> background_;
  std::array<std::optional<Color>, 4> font_;
  std::optional<Color> fill_;
  std::optional<Color> border_;
  TextAlignment alignment_ = TextAlignment::Center;
  bool transparent_ = false;
};

}  // namespace kxua::ui
