/*
 * Builds what a screen reader reads of a frame. Glyph-only controls get translated names from a
 * fixed table, the title is one control's trimmed text, and the body walks the visible controls
 * depth-first, joining their non-empty trimmed texts with line breaks.
 */
#include "frames/common/accessible_text.h"

#include <algorithm>

#include "ui/control.h"

namespace kxua {

namespace {

// What screen readers call the controls that show a glyph or a picture only: the
// control, the text id, the text without a translation.
struct GlyphName {
  const wchar_t* control;
  const wchar_t* id;
  const wchar_t* text;
};
// Both layouts' arrow names share one text id, so either arrow gets the same name.
constexpr GlyphName kGlyphNames[] = {
    {L"KXZEBtnClose", L"Cerrar", L"Close"},         {L"KXZEBtnLArrow", L"Anterior", L"Previous"},
    {L"BtnPrevious", L"Anterior", L"Previous"},     {L"KXZEBtnRArrow", L"Siguiente", L"Next"},
    {L"BtnNext", L"Siguiente", L"Next"},            {L"imgInfo", L"Propiedades", L"Properties"},
};

std::wstring Trimmed(const std::wstring& text) {
  // A text of spaces and line breaks only reads as empty; "  Hi\n" gives first 2, last 3, so "Hi".
  const std::size_t first = text.find_first_not_of(L" \r\n\t");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \r\n\t") - first + 1);
}

void CollectText(const ui::Control& control, const std::vector<const ui::Control*>& skipped,
                 std::wstring& text) {
  for (const ui::Control* child : control.Controls()) {
    // A hidden or skipped control is passed over with everything inside it, since the recursion is
    // never reached.
    if (!child->Visible() || std::find(skipped.begin(), skipped.end(), child) != skipped.end()) continue;
    const std::wstring shown = Trimmed(child->ShownText());
    // Line breaks go only between texts, never first or last.
    if (!shown.empty()) text += (text.empty() ? L"" : L"\n") + shown;
    CollectText(*child, skipped, text);
  }
}

}  // namespace

void NameGlyphControls(const ui::Component& frame, FrameTexts& texts) {
  for (const GlyphName& glyph : kGlyphNames)
    if (auto* control = frame.Find<ui::Control>(glyph.control))
      control->SetAccessibleName(texts.NonEmptyTranslation(glyph.id, glyph.text));
}

std::wstring AccessibleTitleOf(const ui::Control* title) {
  return title != nullptr ? Trimmed(title->ShownText()) : std::wstring();
}

std::wstring AccessibleBodyOf(const ui::Control& frame, const std::vector<const ui::Control*>& skipped) {
  std::wstring text;
  CollectText(frame, skipped, text);
  return text;
}

}  // namespace kxua
