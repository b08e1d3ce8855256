// The window that shows alert frames, as a frame sees it: everything a frame asks of
// its host goes through these calls, and the host hands key presses to the frame's
// key handler. Where the product's tools rely on it the transport is a window
// message: the close request is posted to the host window, naming the frame that
// asks, so the frame is freed only after the handler that asked has returned and a
// request that arrives after its frame was replaced closes nothing; a key is sent to
// the frame's window with its virtual-key code.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "ui/form.h"

namespace kxua {

class AlertHost : public ui::Form {
 public:
  // Where a frame that places itself (a campaign) asks the window to go.
  enum class FramePlace { BottomRight, Centre };
  // Names a frame for as long as the process runs; never 0.
  using FrameId = std::uintptr_t;

  // Asks the host to finish the alert of the frame `asking`, if that frame is still
  // the one shown when the request is served; the host frees the frame later.
  void RequestClose(FrameId asking) const;
  // Fully opaque, blending off.
  void SetOpaque();
  // Translucent at `alpha` (0 transparent, 255 opaque), blending on.
  void SetFade(std::uint8_t alpha);
  // Makes the window as high as a frame of `frameHeight`; the host adds its edge.
  void FitHeight(int frameHeight);
  // Lets the user move the window with the mouse held down; returns when the
  // system's move loop ends. Messages are dispatched meanwhile: the host may have
  // let go of the caller's frame when this returns, and frees it once the caller's
  // handler has returned.
  void BeginUserMove();
  // Moves the window, sized for a frame of `frameSize` with the host's edge, to
  // `place` in the work area, its edge and margin at the frame's `scale`. A host
  // that places its frames itself ignores it.
  virtual void PlaceFrame(FramePlace place, platform::Size frameSize, const ui::Scale& scale) {}
  // The largest frame that PlaceFrame shows whole, at the frame's `scale`; no
  // limit for a host that places its frames itself.
  virtual platform::Size LargestFrame(const ui::Scale& scale) const {
    return {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  }
  // Tells assistive technology that the window shows a new or changed alert; nothing
  // while the window is hidden.
  void Announce();
  // Hands a key press to the frame in `frameWindow`, synchronously.
  static void ForwardKey(platform::WindowHandle frameWindow, std::uintptr_t virtualKey);

 protected:
  AlertHost(std::uint32_t exStyle, const std::wstring& title) : ui::Form(nullptr, exStyle, title) {}

  // The frame that asks, when `message` is a close request.
  static std::optional<FrameId> CloseRequest(const platform::Message& message);
};

// The virtual-key code of a key press the host forwarded; nothing for any other
// message.
std::optional<std::uintptr_t> ForwardedKey(const platform::Message& message);

}  // namespace kxua
