// Painting with GDI into an off-screen bitmap, layered-window transparency, the
// mouse, and pictures of windows on Win32.
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/text_layout.h"
#include "platform/win32/win32_platform.h"

namespace kxua::win32 {

namespace {

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

COLORREF ToColorRef(platform::Color color) { return static_cast<COLORREF>(color & 0x00FFFFFF); }

// The off-screen buffer paints draw into: a 32-bit top-down DIB section in its own
// memory DC, kept from one paint to the next (and grown when a window needs more)
// until the run ends.
struct BackBuffer {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;

  bool Fits(int w, int h) const { return dc != nullptr && w <= width && h <= height; }
  bool Make(HDC screen, int w, int h) {
    Free();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    dc = bitmap != nullptr ? CreateCompatibleDC(screen) : nullptr;
    if (dc == nullptr) {
      Free();
      return false;
    }
    previous = SelectObject(dc, bitmap);
    pixels = static_cast<std::uint32_t*>(bits);
    width = w;
    height = h;
    return true;
  }
  void Free() {
    if (dc != nullptr) {
      SelectObject(dc, previous);
      DeleteDC(dc);
    }
    if (bitmap != nullptr) DeleteObject(bitmap);
    *this = {};
  }
};

// The buffer of the thread that paints now; a second thread painting at the same
// time gets one of its own for that paint.
struct SharedBuffer {
  std::mutex mutex;
  bool inUse = false;
  BackBuffer buffer;
};

SharedBuffer& KeptBuffer() {
  static SharedBuffer kept;
  return kept;
}

// A canvas on a back buffer that holds `area` of the client area at its top-left
// corner; client coordinates stay as they are (the DC's origin is moved). The clip
// is kept here and handed to GDI only when GDI draws (not for a control that only
// holds others, nor for pictures, which are blended here).
class GdiCanvas final : public platform::Canvas {
 public:
  GdiCanvas(const BackBuffer& buffer, const Rect& area)
      : dc_(buffer.dc), pixels_(buffer.pixels), stride_(buffer.width), area_(area), clips_{area} {
    SetViewportOrgEx(dc_, -area.left, -area.top, nullptr);
    SetBkMode(dc_, TRANSPARENT);
    SelectObject(dc_, GetStockObject(DC_BRUSH));
    SelectObject(dc_, GetStockObject(DC_PEN));
  }
  ~GdiCanvas() {
    DeselectSharedFont(dc_);
    SelectClipRgn(dc_, nullptr);
    SetViewportOrgEx(dc_, 0, 0, nullptr);
  }

  void FillRect(const Rect& rect, platform::Color color) override {
    const Rect visible = platform::Intersect(rect, clips_.back());
    if (visible.Width() <= 0 || visible.Height() <= 0) return;
    ApplyClip();  // GDI may still hold a clip a text of another control needed
    SetDCBrushColor(dc_, ToColorRef(color));
    const RECT r{visible.left, visible.top, visible.right, visible.bottom};
    ::FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }

  void FrameRect(const Rect& rect, platform::Color color, int width) override {
    FillRect({rect.left, rect.top, rect.right, rect.top + width}, color);
    FillRect({rect.left, rect.bottom - width, rect.right, rect.bottom}, color);
    FillRect({rect.left, rect.top + width, rect.left + width, rect.bottom - width}, color);
    FillRect({rect.right - width, rect.top + width, rect.right, rect.bottom - width}, color);
  }

  void Line(platform::Point from, platform::Point to, platform::Color color) override {
    ApplyClip();
    SetDCPenColor(dc_, ToColorRef(color));
    MoveToEx(dc_, from.x, from.y, nullptr);
    LineTo(dc_, to.x, to.y);
  }

  void DrawText(const Rect& rect, const platform::Font& font, platform::Color color,
                const std::wstring& text, std::uint32_t format) override {
    const Rect& clip = clips_.back();
    if (rect.left >= clip.right || rect.right <= clip.left || rect.top >= clip.bottom ||
        rect.bottom <= clip.top || clip.Width() <= 0 || clip.Height() <= 0)
      return;
    ApplyClip();
    SelectSharedFont(dc_, font);
    SetTextColor(dc_, ToColorRef(color));
    auto measure = [&](const std::wstring& s) { return MeasureOnDc(dc_, font, s); };
    for (const platform::TextLine& line : platform::LayoutText(measure, text, rect, format))
      if (!line.text.empty())
        ExtTextOutW(dc_, line.origin.x, line.origin.y, 0, nullptr, line.text.data(),
                    static_cast<UINT>(line.text.size()), nullptr);
  }

  void DrawBitmap(const Rect& rect, const platform::Bitmap& bitmap,
                  std::uint8_t opacity) override {
    // Blended here rather than with AlphaBlend, which lives outside the DLLs every
    // Windows has loaded anyway: straight into the buffer's pixels, within the clip.
    const int width = rect.Width(), height = rect.Height();
    if (width <= 0 || height <= 0 || bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height)
      return;
    const Rect visible = platform::Intersect(rect, clips_.back());
    if (visible.Width() <= 0 || visible.Height() <= 0) return;
    GdiFlush();  // what GDI drew before is in the pixels
    for (int y = visible.top; y < visible.bottom; ++y) {
      const int sy = (y - rect.top) * bitmap.height / height;
      std::uint32_t* row = pixels_ + static_cast<std::size_t>(y - area_.top) * stride_ - area_.left;
      for (int x = visible.left; x < visible.right; ++x) {
        const int sx = (x - rect.left) * bitmap.width / width;
        const std::uint32_t source = bitmap.pixels[static_cast<std::size_t>(sy) * bitmap.width + sx];
        const std::uint32_t alpha = ((source >> 24) * opacity + 127) / 255;
        if (alpha == 0) continue;
        std::uint32_t& target = row[x];
        std::uint32_t mixed = 0;
        for (int shift = 0; shift < 24; shift += 8) {
          const std::uint32_t s = (source >> shift) & 0xFF, d = (target >> shift) & 0xFF;
          mixed |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
        }
        target = mixed;
      }
    }
  }

  void PushClip(const Rect& rect) override {
    clips_.push_back(platform::Intersect(clips_.back(), rect));
    clipApplied_ = false;
  }

  void PopClip() override {
    if (clips_.size() > 1) clips_.pop_back();
    clipApplied_ = false;
  }

  Rect ClipBox() const override { return clips_.back(); }

 private:
  void ApplyClip() {
    if (clipApplied_) return;
    const Rect& clip = clips_.back();
    SelectClipRgn(dc_, nullptr);
    IntersectClipRect(dc_, clip.left, clip.top, clip.right, clip.bottom);
    clipApplied_ = true;
  }

  HDC dc_;
  std::uint32_t* pixels_;  // the buffer's, top-down
  int stride_;             // pixels to a row of the buffer
  Rect area_;              // what the buffer's top-left corner holds
  std::vector<Rect> clips_;
  bool clipApplied_ = false;
};

// The fonts every paint and measurement share, by face and style.
struct SharedFonts {
  using Key = std::tuple<std::wstring, int, bool, bool, bool>;
  static constexpr std::size_t kMostFonts = 64;
  std::mutex mutex;
  std::map<Key, HFONT> fonts;
};

SharedFonts& Fonts() {
  static SharedFonts shared;
  return shared;
}

void DeleteFonts(SharedFonts& shared) {
  for (const auto& [key, font] : shared.fonts) DeleteObject(font);
  shared.fonts.clear();
}

}  // namespace

void SelectSharedFont(HDC dc, const platform::Font& font) {
  SharedFonts& shared = Fonts();
  std::lock_guard<std::mutex> lock(shared.mutex);
  const SharedFonts::Key key{font.name, font.height, font.bold, font.italic, font.underline};
  auto it = shared.fonts.find(key);
  if (it == shared.fonts.end()) {
    // Past the bound they all go; `dc` lets go of its own first, and no other
    // device context keeps one beyond its paint or measurement.
    if (shared.fonts.size() >= SharedFonts::kMostFonts) {
      SelectObject(dc, GetStockObject(SYSTEM_FONT));
      DeleteFonts(shared);
    }
    it = shared.fonts.emplace(key, CreateGdiFont(font)).first;
  }
  SelectObject(dc, it->second);
}

void DeselectSharedFont(HDC dc) { SelectObject(dc, GetStockObject(SYSTEM_FONT)); }

void ReleaseSharedFonts() {
  SharedFonts& shared = Fonts();
  std::lock_guard<std::mutex> lock(shared.mutex);
  DeleteFonts(shared);
}

void Win32Platform::ReleaseCaches() {
  {
    SharedBuffer& kept = KeptBuffer();
    std::lock_guard<std::mutex> lock(kept.mutex);
    if (!kept.inUse) kept.buffer.Free();
  }
  ReleaseSharedFonts();
  ReleaseTextExtents();
}

void Win32Platform::Invalidate(WindowHandle window) {
  InvalidateRect(ToHwnd(window), nullptr, FALSE);
}

void Win32Platform::InvalidateArea(WindowHandle window, const Rect& area) {
  const RECT r{area.left, area.top, area.right, area.bottom};
  InvalidateRect(ToHwnd(window), &r, FALSE);
}

void Win32Platform::RedrawNow(WindowHandle window) {
  RedrawWindow(ToHwnd(window), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void Win32Platform::PaintWindow(WindowHandle window,
                                const std::function<void(platform::Canvas&)>& paint) {
  HWND hwnd = ToHwnd(window);
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc == nullptr) return;
  RECT client{};
  GetClientRect(hwnd, &client);
  // Only what was invalidated is drawn and copied to the screen.
  const Rect area = platform::Intersect({ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom},
                                        {0, 0, client.right, client.bottom});
  if (area.Width() > 0 && area.Height() > 0) {
    SharedBuffer& kept = KeptBuffer();
    bool taken = false;
    {
      std::lock_guard<std::mutex> lock(kept.mutex);
      taken = !std::exchange(kept.inUse, true);
    }
    BackBuffer own;
    BackBuffer& buffer = taken ? kept.buffer : own;
    if (buffer.Fits(area.Width(), area.Height()) ||
        buffer.Make(dc, std::max(area.Width(), buffer.width), std::max(area.Height(), buffer.height))) {
      {
        GdiCanvas canvas(buffer, area);
        paint(canvas);
      }
      GdiFlush();
      BitBlt(dc, area.left, area.top, area.Width(), area.Height(), buffer.dc, 0, 0, SRCCOPY);
    }
    own.Free();
    if (taken) {
      std::lock_guard<std::mutex> lock(kept.mutex);
      kept.inUse = false;
    }
  }
  EndPaint(hwnd, &ps);
}

void Win32Platform::SetAlpha(WindowHandle window, bool enabled, std::uint8_t alpha) {
  HWND hwnd = ToHwnd(window);
  const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
  if (enabled) {
    if ((style & WS_EX_LAYERED) == 0) SetWindowLongPtrW(hwnd, GWL_EXSTYLE, style | WS_EX_LAYERED);
    SetLayeredWindowAttributes(hwnd, 0, alpha, LWA_ALPHA);
  } else if ((style & WS_EX_LAYERED) != 0) {
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, style & ~WS_EX_LAYERED);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

void Win32Platform::TrackMouseLeave(WindowHandle window) {
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof(track);
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = ToHwnd(window);
  TrackMouseEvent(&track);
}

void Win32Platform::SetCursor(platform::Cursor cursor) {
  const wchar_t* shape = cursor == platform::Cursor::Hand        ? IDC_HAND
                         : cursor == platform::Cursor::HourGlass ? IDC_WAIT
                                                                 : IDC_ARROW;
  ::SetCursor(LoadCursorW(nullptr, shape));
}

void Win32Platform::SetCapture(WindowHandle window) { ::SetCapture(ToHwnd(window)); }

void Win32Platform::ReleaseCapture() { ::ReleaseCapture(); }

platform::Point Win32Platform::ClientToScreen(WindowHandle window, platform::Point point) {
  POINT p{point.x, point.y};
  ::ClientToScreen(ToHwnd(window), &p);
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

std::optional<platform::Bitmap> Win32Platform::CaptureWindow(WindowHandle window) {
  HWND hwnd = ToHwnd(window);
  if (!::IsWindow(hwnd) || !IsWindowVisible(hwnd)) return std::nullopt;
  // The system paints lazily, when the queue has nothing else; a window shown just
  // now may not have painted yet.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT bounds{};
  GetWindowRect(hwnd, &bounds);
  platform::Bitmap bitmap;
  bitmap.width = bounds.right - bounds.left;
  bitmap.height = bounds.bottom - bounds.top;
  if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width > Images::kLargestSide ||
      bitmap.height > Images::kLargestSide)
    return std::nullopt;

  // The window's own device context reads what the window drew, children included,
  // whatever lies above it on the screen.
  HDC source = GetWindowDC(hwnd);
  if (source == nullptr) return std::nullopt;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = bitmap.width;
  info.bmiHeader.biHeight = -bitmap.height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = section != nullptr ? CreateCompatibleDC(source) : nullptr;
  bool copied = false;
  if (memory != nullptr) {
    HGDIOBJ previous = SelectObject(memory, section);
    copied = BitBlt(memory, 0, 0, bitmap.width, bitmap.height, source, 0, 0, SRCCOPY) != FALSE;
    GdiFlush();
    if (copied) {
      const auto* pixels = static_cast<const std::uint32_t*>(bits);
      bitmap.pixels.assign(pixels, pixels + static_cast<std::size_t>(bitmap.width) * bitmap.height);
      // GDI leaves the fourth byte undefined (mostly 0); a window on the screen is opaque.
      for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000u;
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
  }
  if (section != nullptr) DeleteObject(section);
  ReleaseDC(hwnd, source);
  if (!copied) return std::nullopt;
  return bitmap;
}

}  // namespace kxua::win32
