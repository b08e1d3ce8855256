// Pictures side by side: each row of a grid holds one alert's pictures, one per
// language, in columns as wide as their widest picture, on a light background.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace kxua::catalogue {

inline constexpr int kGridGap = 8;
inline constexpr std::uint32_t kGridBackground = 0xFFE8E8E8;

// `rows[r][c]` goes to row r, column c, its top-left corner at the cell's; a row
// may have fewer pictures than another.
platform::Bitmap Grid(const std::vector<std::vector<platform::Bitmap>>& rows);

}  // namespace kxua::catalogue
