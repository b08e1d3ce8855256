/*
 * Records what each control's text showed while one PaintedTextLog is alive, reached through a
 * single pointer that the log sets on construction and clears on destruction. Without a log,
 * DrawControlText only draws. With one, it lays the text out again to record each non-empty line's
 * rectangle, the canvas clip box, and whether characters went missing.
 */
#include "ui/painted_text.h"

#include <cwctype>
#include <utility>

#include "platform/text_layout.h"

namespace kxua::ui {

namespace {

// Windows paint on the one thread that runs them, where a check keeps its log too.
PaintedTextLog* activeLog = nullptr;

// Drops every wide whitespace character, so "a b" wrapped into the lines "a" and "b" compares as
// "ab" both ways and does not count as shortened.
std::wstring WithoutSpaces(const std::wstring& text) {
  std::wstring kept;
  kept.reserve(text.size());
  for (wchar_t c : text)
    if (!std::iswspace(c)) kept += c;
  return kept;
}

}  // namespace

PaintedTextLog::PaintedTextLog() { activeLog = this; }

PaintedTextLog::~PaintedTextLog() { activeLog = nullptr; }

bool PaintedTextsHeard() { return activeLog != nullptr; }

void TellPaintedText(const PaintedText& shown) {
  if (activeLog != nullptr) activeLog->texts.push_back(shown);
}

bool LeavesCharactersOut(const std::wstring& whole, const std::wstring& shown) {
  return WithoutSpaces(whole) != WithoutSpaces(shown);
}

bool LayoutShortens(const platform::Font& font, const std::wstring& text, const platform::Rect& rect,
                    std::uint32_t format) {
  auto measure = [&](const std::wstring& s) { return platform::Get().MeasureText(font, s); };
  std::wstring drawn;
  for (const platform::TextLine& line : platform::LayoutText(measure, text, rect, format)) drawn += line.text;
  return LeavesCharactersOut(text, drawn);
}

void DrawControlText(Control& control, platform::Canvas& canvas, const platform::Rect& rect,
                     const platform::Font& font, platform::Color color, const std::wstring& text,
                     std::uint32_t format) {
  canvas.DrawText(rect, font, color, text, format);
  // The text is drawn first; the second layout runs only when a log listens and there is text to
  // record.
  if (activeLog == nullptr || text.empty()) return;
  // Laid out as every canvas lays it out, to learn where its lines went.
  auto measure = [&](const std::wstring& s) { return platform::Get().MeasureText(font, s); };
  // Lines carry only a width, so the height of an empty string serves as every piece's height.
  const int lineHeight = measure(L"").height;
  PaintedText shown{&control, text, {}, canvas.ClipBox(), false};
  std::wstring drawn;
  for (const platform::TextLine& line : platform::LayoutText(measure, text, rect, format)) {
    drawn += line.text;
    if (!line.text.empty())
      shown.pieces.push_back({line.origin.x, line.origin.y, line.origin.x + line.width, line.origin.y + lineHeight});
  }
  // A line that ends in "..." has lost characters, so the joined lines no longer match the whole
  // text.
  shown.shortened = LeavesCharactersOut(text, drawn);
  activeLog->texts.push_back(std::move(shown));
}

}  // namespace kxua::ui
