// Drawing into a window's client area during painting.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

// The system's headers rename DrawText to DrawTextW; the canvas's operation keeps
// its own name whichever header a file includes first.
#undef DrawText

namespace kxua::platform {

// How DrawText places text in its rectangle (the system's DT_ values).
namespace text_format {
inline constexpr std::uint32_t Left = 0x0000;
inline constexpr std::uint32_t Center = 0x0001;
inline constexpr std::uint32_t Right = 0x0002;
inline constexpr std::uint32_t VCenter = 0x0004;
inline constexpr std::uint32_t Bottom = 0x0008;
inline constexpr std::uint32_t WordBreak = 0x0010;
inline constexpr std::uint32_t SingleLine = 0x0020;
inline constexpr std::uint32_t PathEllipsis = 0x4000;
inline constexpr std::uint32_t EndEllipsis = 0x8000;
}  // namespace text_format

// Drawing into a window's client area during painting. Coordinates are client
// coordinates; everything drawn is clipped to the innermost pushed clip rectangle.
class Canvas {
 public:
  virtual void FillRect(const Rect& rect, Color color) = 0;
  // A border `width` pixels wide inside `rect`.
  virtual void FrameRect(const Rect& rect, Color color, int width) = 0;
  // From `from` up to, but not including, `to`.
  virtual void Line(Point from, Point to, Color color) = 0;
  // Lays `text` out in `rect` with the text_format flags (see LayoutText) and draws it.
  virtual void DrawText(const Rect& rect, const Font& font, Color color, const std::wstring& text,
                        std::uint32_t format) = 0;
  // `bitmap` scaled to `rect`, its own alpha multiplied by `opacity` (255: as is).
  virtual void DrawBitmap(const Rect& rect, const Bitmap& bitmap, std::uint8_t opacity) = 0;
  // Narrows the clip to its intersection with `rect` until the matching PopClip.
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;
  // The part of the client area that this paint can change (the innermost clip, or
  // what was invalidated): whatever lies outside it need not be drawn.
  virtual Rect ClipBox() const { return {-kNoClip, -kNoClip, kNoClip, kNoClip}; }

 private:
  static constexpr int kNoClip = 1 << 30;

 protected:
  ~Canvas() = default;
};

}  // namespace kxua::platform
