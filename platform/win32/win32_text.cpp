// Text measurement on Win32, with GDI fonts on a memory device context.
#include "platform/text_extents.h"
#include "platform/win32/win32_platform.h"

namespace kxua::win32 {

namespace {
platform::TextExtentCache& Extents() {
  static platform::TextExtentCache extents;
  return extents;
}
}  // namespace

HFONT CreateGdiFont(const platform::Font& font) {
  return CreateFontW(font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic,
                     font.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     font.name.c_str());
}

namespace {
platform::Size ExtentOnDc(HDC dc, const std::wstring& text) {
  SIZE extent{};
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  if (!text.empty()) GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
  return {static_cast<int>(extent.cx), static_cast<int>(metrics.tmHeight)};
}
}  // namespace

platform::Size MeasureOnDc(HDC dc, const platform::Font& font, const std::wstring& text) {
  return Extents().Get(font, text, [&] { return ExtentOnDc(dc, text); });
}

void ReleaseTextExtents() { Extents().Clear(); }

platform::Size Win32Platform::MeasureText(const platform::Font& font, const std::wstring& text) {
  // Layouts measure word by word: the answers are remembered, and for the others
  // the fonts are shared and the device context kept.
  return Extents().Get(font, text, [&]() -> platform::Size {
    std::lock_guard<std::mutex> lock(measureMutex_);
    if (measureDc_ == nullptr) measureDc_ = CreateCompatibleDC(nullptr);
    if (measureDc_ == nullptr) return {};
    SelectSharedFont(measureDc_, font);
    const platform::Size extent = ExtentOnDc(measureDc_, text);
    DeselectSharedFont(measureDc_);
    return extent;
  });
}

}  // namespace kxua::win32
