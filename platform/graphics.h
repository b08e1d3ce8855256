// Painting, transparency and the mouse.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/canvas.h"
#include "platform/types.h"

namespace kxua::platform {

class Graphics {
 public:
  // Asks for a msg::Paint of the whole window.
  virtual void Invalidate(WindowHandle window) = 0;
  // Asks for a msg::Paint that needs to repaint `area` (client coordinates) only.
  virtual void InvalidateArea(WindowHandle window, const Rect& area) { Invalidate(window); }
  // Paints the window and its child windows now, before this call returns.
  virtual void RedrawNow(WindowHandle window) = 0;
  // Only while handling msg::Paint: runs `paint` on a canvas of the client area,
  // clipped to what was invalidated (Canvas::ClipBox), and shows the result at once
  // (drawn off-screen first, so nothing flickers).
  virtual void PaintWindow(WindowHandle window, const std::function<void(Canvas&)>& paint) = 0;
  // Whole-window transparency: `alpha` 0 is invisible, 255 opaque; off draws opaque.
  virtual void SetAlpha(WindowHandle window, bool enabled, std::uint8_t alpha) = 0;
  // Asks for one msg::MouseLeave when the mouse next leaves the window.
  virtual void TrackMouseLeave(WindowHandle window) = 0;
  virtual void SetCursor(Cursor cursor) = 0;
  // The window that loses the mouse hears msg::CaptureChanged.
  virtual void SetCapture(WindowHandle window) = 0;
  virtual void ReleaseCapture() = 0;
  virtual Point ClientToScreen(WindowHandle window, Point point) = 0;
  // What `window` and its children show, opaque (whole-window transparency left
  // out), once the paints they have pending are done: a window just shown comes
  // with its first paint. Nothing when the window is gone, hidden, empty or larger
  // than Images::kLargestSide on a side. Each implementation says where its pixels
  // come from.
  virtual std::optional<Bitmap> CaptureWindow(WindowHandle window) = 0;
  // Lets go of what painting and measuring keep from one call to the next (fonts,
  // text extents, the back buffer), at the end of a run; they are made again when
  // next needed.
  virtual void ReleaseCaches() {}

 protected:
  ~Graphics() = default;
};

}  // namespace kxua::platform
