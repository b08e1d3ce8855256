/*
 * Turns each host call into a platform action. RequestClose posts the close message to the host's
 * own window with the asking frame's id. The blend setters switch translucency. BeginUserMove
 * releases capture and sends the drag-move system command. ForwardKey sends the key message
 * straight to the frame's window. CloseRequest and ForwardedKey read those messages back as their
 * first parameter.
 */
#include "frames/common/alert_host.h"

#include "frames/common/alert_messages.h"

namespace kxua {

void AlertHost::RequestClose(FrameId asking) const { PostMessage(kMsgCloseAlert, asking); }

void AlertHost::SetOpaque() {
  SetAlphaBlend(false);
  SetAlphaBlendValue(255);
}

void AlertHost::SetFade(std::uint8_t alpha) {
  SetAlphaBlend(true);
  SetAlphaBlendValue(alpha);
}

void AlertHost::FitHeight(int frameHeight) { SetHeight(frameHeight); }

void AlertHost::BeginUserMove() {
  platform::Platform& system = platform::Get();
  system.ReleaseCapture();
  system.SendMessage(Handle(), platform::msg::SysCommand, platform::syscommand::DragMove, 0);
}

void AlertHost::Announce() {
  // Handle() is read only once a window exists and is shown.
  if (Visible() && HandleAllocated())
    platform::Get().RaiseAccessibleEvent(Handle(), platform::AccessibleEvent::Alert, 0);
}

void AlertHost::ForwardKey(platform::WindowHandle frameWindow, std::uintptr_t virtualKey) {
  platform::Get().SendMessage(frameWindow, kMsgFrameKey, virtualKey, 0);
}

std::optional<AlertHost::FrameId> AlertHost::CloseRequest(const platform::Message& message) {
  if (message.id != kMsgCloseAlert) return std::nullopt;
  return message.wParam;
}

std::optional<std::uintptr_t> ForwardedKey(const platform::Message& message) {
  if (message.id != kMsgFrameKey) return std::nullopt;
  return message.wParam;
}

}  // namespace kxua
