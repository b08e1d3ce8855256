// The delays of the behaviour every frame shares. Each name carries its unit.
#pragma once

#include <cstdint>

namespace kxua {

inline constexpr std::uint32_t kDefaultViewingTimeMs = 8000;  // after the last interaction
inline constexpr std::uint32_t kCloseTickMs = 100;            // the close timer's step
inline constexpr std::uint32_t kFadeTimeMs = 3000;            // the last part of the viewing time
inline constexpr std::uint64_t kPropertiesWaitMs = 5000;      // for the file properties dialog
inline constexpr std::uint32_t kPropertiesPollMs = 20;        // how often it looks for it

}  // namespace kxua
