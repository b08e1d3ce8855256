// How a frame takes its colours from the alert colour table: which colour id goes to
// which part of which control. The rules every frame shares come first; a frame's
// own rule for a control's part takes the place of the shared one.
#pragma once

#include <vector>

namespace kxua::ui {
class Control;
}  // namespace kxua::ui

namespace kxua {

// A control's background, its font, the links of an HTML label, or a skinned
// button's background or caption in its normal, hovered and pressed states.
enum class ColorPart { Background, Font, Link, StateBackground, StateFont };
struct ColorRule {
  int colorId;
  ColorPart part;
  const wchar_t* control;  // by name; empty for the frame itself
};
// The colour id of a frame's rule that keeps the layout's colour where a shared
// rule would set one.
inline constexpr int kLayoutColor = 0;

// Applies the shared rules that `own` leaves alone, then `own`, to the controls of
// `frame` they name; a colour the branding does not give leaves the layout's.
void ApplyFrameColors(ui::Control& frame, const std::vector<ColorRule>& own);

}  // namespace kxua
