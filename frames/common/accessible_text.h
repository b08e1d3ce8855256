// What a screen reader reads of a frame: its title, the texts of its body as plain
// text, and names for the controls that show a glyph or a picture only (the close
// button, the paging arrows, the file properties picture), translated by the
// product's translator, in English without it.
#pragma once

#include <string>
#include <vector>

#include "frames/common/frame_texts.h"

namespace kxua::ui {
class Component;
class Control;
}  // namespace kxua::ui

namespace kxua {

// Names the glyph-only controls `frame`'s layout has.
void NameGlyphControls(const ui::Component& frame, FrameTexts& texts);
// `title`'s text without the spaces and line breaks around it; empty without one.
std::wstring AccessibleTitleOf(const ui::Control* title);
// The texts shown inside `frame`, one per line, without the spaces and line breaks
// around each, leaving out the controls in `skipped` and everything inside them.
std::wstring AccessibleBodyOf(const ui::Control& frame, const std::vector<const ui::Control*>& skipped);

}  // namespace kxua
