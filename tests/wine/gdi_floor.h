// The floor the benchmarks compare with: what the system itself needs to show the
// sample toast. A plain Win32/GDI child window of a top-most tool window, painted
// double-buffered with the same content as tests/layouts/sample_toast.layout.json
// (6 panels, 5 labels, 3 word-wrapped texts, 2 pictures from 32-bit bitmaps decoded
// beforehand, 5 buttons), with fonts made once, no layout engine and no toolkit;
// and the whole road of an alert in such a program (Road).
#pragma once

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/wine/bench_clock.h"

namespace kxua::gdi_floor {

// A picture ready for AlphaBlend: a premultiplied 32-bit DIB section in its own DC.
struct Picture {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  int width = 0;
  int height = 0;
};

// A round badge like the sample's pictures, `size` pixels across.
inline Picture MakeDisc(int size, COLORREF colour) {
  Picture p;
  p.width = p.height = size;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  p.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  const double r = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double cover = std::fmin(std::fmax(r - std::hypot(x + 0.5 - r, y + 0.5 - r), 0.0), 1.0);
      const auto a = static_cast<std::uint32_t>(cover * 255.0 + 0.5);
      const std::uint32_t red = GetRValue(colour) * a / 255, green = GetGValue(colour) * a / 255,
                          blue = GetBValue(colour) * a / 255;
      pixels[y * size + x] = (a << 24) | (red << 16) | (green << 8) | blue;
    }
  p.dc = CreateCompatibleDC(nullptr);
  p.previous = SelectObject(p.dc, p.bitmap);
  return p;
}

inline void FreePicture(Picture& p) {
  SelectObject(p.dc, p.previous);
  DeleteDC(p.dc);
  DeleteObject(p.bitmap);
}

class Toast {
 public:
  Toast() {
    const auto font = [](int height, bool bold) {
      return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                         DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    };
    title_ = font(-20, false);
    close_ = font(-16, true);
    body_ = font(-13, false);
    button_ = font(-15, false);
    footer_ = font(-11, false);
    icon_ = MakeDisc(40, RGB(0x72, 0xB8, 0x2E));
    info_ = MakeDisc(18, RGB(0xB0, 0x7A, 0x1F));
    leftArrow_ = MakeDisc(12, RGB(0x8A, 0x5F, 0x2B));
    rightArrow_ = MakeDisc(12, RGB(0x8A, 0x5F, 0x2B));
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KxuaFloorToast";
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = L"KxuaFloorHost";
    RegisterClassW(&windowClass);
    host_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"KxuaFloorHost",
                            L"", WS_POPUP, 520, 50, 448, 307, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    ShowWindow(host_, SW_SHOWNOACTIVATE);
  }

  ~Toast() {
    DestroyWindow(host_);
    for (HFONT f : {title_, close_, body_, button_, footer_}) DeleteObject(f);
    for (Picture* p : {&icon_, &info_, &leftArrow_, &rightArrow_}) FreePicture(*p);
  }

  // Creates the toast's child window and paints it once; returns it.
  HWND Show() {
    HWND child = CreateWindowExW(0, L"KxuaFloorToast", L"", WS_CHILD | WS_VISIBLE, 1, 1, 446, 305,
                                 host_, nullptr, GetModuleHandleW(nullptr), this);
    UpdateWindow(child);
    return child;
  }

  // Paints the toast again (a window of its own, kept), as the toolkit repaints a
  // shown toast; returns the paint's time in ms.
  double Repaint() {
    if (kept_ == nullptr) kept_ = Show();
    InvalidateRect(kept_, nullptr, FALSE);
    UpdateWindow(kept_);
    return lastPaintMs_;
  }

  // Repaints only the counter and paints nothing else, the least a program can do
  // for a changed count; the whole time, from invalidating it to the copy on
  // screen, in ms.
  double RepaintCounter() {
    if (kept_ == nullptr) kept_ = Show();
    const double start = wine::NowMs();
    counterOnly_ = true;
    InvalidateRect(kept_, &kCounter, FALSE);
    UpdateWindow(kept_);
    counterOnly_ = false;
    return wine::NowMs() - start;
  }

  // The time of the last paint alone (WM_PAINT to the copy on screen), in ms.
  double LastPaintMs() const { return lastPaintMs_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<Toast*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_PAINT && self != nullptr && self->counterOnly_) {
      self->PaintCounter(window);
      return 0;
    }
    if (message == WM_PAINT && self != nullptr) {
      const double start = wine::NowMs();
      self->Paint(window);
      self->lastPaintMs_ = wine::NowMs() - start;
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    const RECT r{left, top, right, bottom};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  }

  void Text(HDC dc, HFONT font, COLORREF colour, const wchar_t* text, RECT r, UINT format) {
    SelectObject(dc, font);
    SetTextColor(dc, colour);
    DrawTextW(dc, text, -1, &r, format | DT_NOPREFIX);
  }

  void Blend(HDC dc, const Picture& p, int left, int top) {
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, left, top, p.width, p.height, p.dc, 0, 0, p.width, p.height, blend);
  }

  // The counter alone, double-buffered in a buffer of its size.
  void PaintCounter(HWND window) {
    PAINTSTRUCT ps{};
    HDC screen = BeginPaint(window, &ps);
    const int width = kCounter.right - kCounter.left, height = kCounter.bottom - kCounter.top;
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP buffer = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previousBitmap = SelectObject(dc, buffer);
    HGDIOBJ previousFont = SelectObject(dc, body_);
    SelectObject(dc, GetStockObject(DC_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    Fill(dc, 0, 0, width, height, RGB(255, 255, 255));
    Text(dc, body_, 0, L"2/3", {0, 0, width, height}, DT_SINGLELINE);
    BitBlt(screen, kCounter.left, kCounter.top, width, height, dc, 0, 0, SRCCOPY);
    SelectObject(dc, previousFont);
    SelectObject(dc, previousBitmap);
    DeleteObject(buffer);
    DeleteDC(dc);
    EndPaint(window, &ps);
  }

  void Paint(HWND window) {
    PAINTSTRUCT ps{};
    HDC screen = BeginPaint(window, &ps);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP buffer = CreateCompatibleBitmap(screen, 446, 305);
    HGDIOBJ previousBitmap = SelectObject(dc, buffer);
    HGDIOBJ previousFont = SelectObject(dc, body_);
    SelectObject(dc, GetStockObject(DC_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    const COLORREF white = RGB(255, 255, 255), header = 8607002, text = 10710316, link = 14837266;
    // The panels.
    Fill(dc, 0, 0, 446, 305, white);
    Fill(dc, 0, 0, 446, 60, header);
    Fill(dc, 0, 120, 446, 144, white);
    Fill(dc, 0, 144, 446, 168, white);
    Fill(dc, 0, 168, 446, 192, white);
    Fill(dc, 0, 192, 446, 236, white);
    Fill(dc, 0, 281, 446, 305, 14800329);
    // The header: picture, title, close button.
    Blend(dc, icon_, 12, 10);
    Text(dc, title_, white, L"Archivo no confiable bloqueado", {61, 0, 414, 60},
         DT_VCENTER | DT_WORDBREAK);
    Text(dc, close_, white, L"x", {420, 4, 440, 24}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The word-wrapped text with its link.
    Text(dc, body_, text,
         L"Se ha bloqueado setup.exe porque no es de confianza.\nPulsa en el enlace para abrir su carpeta.",
         {10, 70, 436, 114}, DT_WORDBREAK);
    // The rows: captions, values, the info picture and the link.
    Text(dc, body_, 0, L"Nombre del programa:", {10, 124, 190, 142}, DT_SINGLELINE);
    Blend(dc, info_, 187, 123);
    Text(dc, body_, 0, L"setup-with-a-rather-long-name-for-the-row.exe", {216, 124, 433, 142},
         DT_SINGLELINE | DT_END_ELLIPSIS);
    Text(dc, body_, 0, L"Ruta del programa:", {10, 148, 200, 166}, DT_SINGLELINE);
    Text(dc, body_, link, L"C:\\Program Files\\Vendor\\A folder with a long name\\setup.exe",
         {216, 148, 433, 166}, DT_WORDBREAK | DT_END_ELLIPSIS);
    // The counter and the arrow buttons.
    Text(dc, body_, 0, L"1/3", kCounter, DT_SINGLELINE);
    Blend(dc, leftArrow_, 60, 174);
    Blend(dc, rightArrow_, 78, 174);
    // The action buttons.
    Fill(dc, 99, 200, 207, 228, RGB(0x1F, 0x7A, 0xB0));
    Text(dc, button_, white, L"S\u00ed", {99, 200, 207, 228}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    Fill(dc, 217, 200, 325, 228, RGB(0x1F, 0x7A, 0xB0));
    Text(dc, button_, white, L"No", {217, 200, 325, 228}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The footer.
    Text(dc, footer_, 5263440, L"Producto de seguridad", {8, 281, 438, 305},
         DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    BitBlt(screen, 0, 0, 446, 305, dc, 0, 0, SRCCOPY);
    SelectObject(dc, previousFont);
    SelectObject(dc, previousBitmap);
    DeleteObject(buffer);
    DeleteDC(dc);
    EndPaint(window, &ps);
  }

  HWND host_ = nullptr;
  static constexpr RECT kCounter{10, 172, 50, 190};
  HWND kept_ = nullptr;  // for Repaint
  bool counterOnly_ = false;
  HFONT title_ = nullptr, close_ = nullptr, body_ = nullptr, button_ = nullptr, footer_ = nullptr;
  Picture icon_, info_, leftArrow_, rightArrow_;
  double lastPaintMs_ = 0;
};

// The road of one alert in a plain program, as the library takes it: a posted
// signal starts a 10 ms timer that coalesces signals; when it fires, a top-most tool
// window of the toast's size that does not activate is created in the work area's
// bottom-right corner (above the taskbar), shown and painted double-buffered by
// `painter`.
class Road {
 public:
  static constexpr int kWidth = 446, kHeight = 305, kMargin = 5;

  explicit Road(Toast& painter) : painter_(painter) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KxuaFloorSignals";
    RegisterClassW(&windowClass);
    signals_ = CreateWindowExW(0, L"KxuaFloorSignals", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               GetModuleHandleW(nullptr), this);
  }
  ~Road() {
    Close();
    DestroyWindow(signals_);
  }
  Road(const Road&) = delete;
  Road& operator=(const Road&) = delete;

  // The alert arrives.
  void Signal() { PostMessageW(signals_, kSignal, 0, 0); }
  // The toast, once shown and painted; null before.
  HWND Painted() const {
    return toast_ != nullptr && IsWindowVisible(toast_) && !GetUpdateRect(toast_, nullptr, FALSE) ? toast_
                                                                                                  : nullptr;
  }
  // The alert is done.
  void Close() {
    if (toast_ != nullptr) DestroyWindow(toast_);
    toast_ = nullptr;
  }

 private:
  static constexpr UINT kSignal = WM_APP + 1;
  static constexpr UINT_PTR kTimer = 1;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<Road*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == kSignal) {
      SetTimer(window, kTimer, 10, nullptr);
      return 0;
    }
    if (message == WM_TIMER && wParam == kTimer) {
      KillTimer(window, kTimer);
      self->Show();
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  void Show() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    toast_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"KxuaFloorToast", L"",
                             WS_POPUP, area.right - kMargin - kWidth, area.bottom - kMargin - kHeight, kWidth,
                             kHeight, nullptr, nullptr, GetModuleHandleW(nullptr), &painter_);
    ShowWindow(toast_, SW_SHOWNOACTIVATE);
    UpdateWindow(toast_);
  }

  Toast& painter_;
  HWND signals_ = nullptr;
  HWND toast_ = nullptr;
};

}  // namespace kxua::gdi_floor
