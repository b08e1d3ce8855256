// What each control showed of its text when it last painted, kept by a log:
// the whole text, where its lines or runs went, the part of the window the control
// could paint, and whether the toolkit shortened it behind "...". A check that
// every text fits reads this instead of pixels. Nothing is kept unless a check
// holds a log; then painting lays each text out once more to tell it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kxua::ui {

class Control;

struct PaintedText {
  Control* control = nullptr;
  std::wstring text;                   // the whole text, as plain text
  std::vector<platform::Rect> pieces;  // each line or run drawn, in window coordinates
  platform::Rect visible;              // what the control can paint: its rectangle within its parents'
  bool shortened = false;              // characters were left out, "..." in their place
};

// Keeps every text painted while it lives; one at a time.
class PaintedTextLog {
 public:
  PaintedTextLog();
  ~PaintedTextLog();
  PaintedTextLog(const PaintedTextLog&) = delete;
  PaintedTextLog& operator=(const PaintedTextLog&) = delete;

  std::vector<PaintedText> texts;
};

bool PaintedTextsHeard();
void TellPaintedText(const PaintedText& shown);

// canvas.DrawText, and the log told what of `text` showed.
void DrawControlText(Control& control, platform::Canvas& canvas, const platform::Rect& rect,
                     const platform::Font& font, platform::Color color, const std::wstring& text,
                     std::uint32_t format);

// Whether `shown` leaves characters of `whole` out: the two compared without the
// spaces and line breaks that wrapping takes or adds.
bool LeavesCharactersOut(const std::wstring& whole, const std::wstring& shown);
// Whether `text` laid out in `rect` with the text_format flags `format`, as every
// canvas lays it out, leaves characters out.
bool LayoutShortens(const platform::Font& font, const std::wstring& text, const platform::Rect& rect,
                    std::uint32_t format);

}  // namespace kxua::ui
