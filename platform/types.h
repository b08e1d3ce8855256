// The value types the platform's interfaces speak in: handles, rectangles, sizes,
// points, colours, pictures, fonts and messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kxua::platform {

// An opaque window handle (the HWND on Windows); 0 is no window.
using WindowHandle = std::uintptr_t;

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

// The part two rectangles share; empty (at the first one's corner) when none.
inline Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
         a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size& a, const Size& b) {
    return a.width == b.width && a.height == b.height;
  }
};

// A decoded picture: 32-bit pixels 0xAARRGGBB (straight, not premultiplied alpha),
// rows top-down.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// A font as the layouts describe it: a face name and a height in pixels (negative
// for the character height without internal leading, as the runtime stores it).
struct Font {
  std::wstring name = L"Tahoma";
  int height = -11;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// What WindowPosChanging's lParam points at, laid out as the system's WINDOWPOS;
// handlers may change the proposed position and size.
struct WindowPos {
  std::uintptr_t window;
  std::uintptr_t insertAfter;
  int x;
  int y;
  int cx;
  int cy;
  std::uint32_t flags;
};

namespace swp {
inline constexpr std::uint32_t NoSize = 0x0001;
inline constexpr std::uint32_t NoMove = 0x0002;
}  // namespace swp

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
};

// A colour as the layouts store it: 0x00BBGGRR.
using Color = std::uint32_t;

// An opaque module handle (the HMODULE on Windows); 0 is no module.
using ModuleHandle = std::uintptr_t;

// The mouse cursor: the arrow, the hand over links and buttons, the hourglass
// while the product opens something slow.
enum class Cursor { Arrow, Hand, HourGlass };

struct Message {
  WindowHandle window = 0;
  std::uint32_t id = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
};

}  // namespace kxua::platform
