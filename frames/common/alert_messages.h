// The messages between the host window and its frames, with the fixed numbers the
// product's tools rely on. Each is posted or sent with the parameters it names.
#pragma once

#include <cstdint>

namespace kxua {

// To the host window, both parameters 0: check the alerts manager.
inline constexpr std::uint32_t kMsgCheckAlerts = 0x665;
inline constexpr std::uint32_t kMsgCheckAlerts2 = 0x667;
// To the host window from a frame: finish the shown alert; the first parameter
// names the frame that asks.
inline constexpr std::uint32_t kMsgCloseAlert = 0x666;
// To the shown frame, sent: a key press of the thread, its virtual-key code first.
inline constexpr std::uint32_t kMsgFrameKey = 0x1F58;
// From a frame to itself: fit the host now that the frame's panels have settled.
inline constexpr std::uint32_t kMsgFitPosted = 1424;
// The name of the registered message that ends the run, whoever posts it.
inline constexpr wchar_t kCloseSysAlertsName[] = L"WM_CLOSESYSALERTS";

}  // namespace kxua
