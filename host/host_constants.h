// The delays and sizes of the host window. Each name carries its unit.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kxua {

// Delays.
inline constexpr std::uint32_t kNewAlertDelayMs = 10;  // new-alert signals within it make one check
inline constexpr std::uint32_t kEndOfRunDelayMs = 10;  // from a check that found nothing to the end
inline constexpr std::uint32_t kActivateDelayMs = 1000;  // a shown toast becomes activatable after it
inline constexpr std::uint32_t kStepRetryMs = 10;  // a timer whose step finds another under way tries again
inline constexpr std::int64_t kExpiryMarginSeconds = 5;  // an alert this near its expiry goes unshown
inline constexpr std::uint64_t kLongestTimerIntervalMs = 0x7FFFFFFF;  // longer waits are made of steps

// Sizes.
inline constexpr int kFrameEdgePx = 1;      // the window's edge around its frame
inline constexpr int kToastMarginPx = 5;    // from the work area's right and bottom
inline constexpr int kSnapDistancePx = 16;  // to the work area's edges while dragged
inline constexpr int kOffScreenPx = -3000;  // where the window waits for its first alert
inline constexpr std::size_t kActionTextChars = 50;  // a prepared action's name, with its terminator

}  // namespace kxua
