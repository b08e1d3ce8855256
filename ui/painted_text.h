// What each control showed of its text when it last painted, told to a listener:
// the whole text, where its lines or runs went, the part of the window the control
// could paint, and whether the toolkit shortened it behind "...". A check that
// every text fits reads this instead of pixels. Nobody listens unless a check
// installs a listener; then painting lays each text out once more to tell it.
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

class PaintedTextListener {
 public:
  virtual void TextPainted(const PaintedText& text) = 0;

 protected:
  ~PaintedTextListener() = default;
};

// Makes `listener` hear every text painted from now on; null stops it.
void ListenToPaintedTexts(PaintedTextListener* listener);
bool PaintedTextsHeard();
void TellPaintedText(const PaintedText& shown);

// canvas.DrawText, and the listener told what of `text` showed.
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
