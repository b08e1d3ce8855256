// The PNG decoder both platforms use: our own reading of the file's chunks over
// zlib's inflate. The system's imaging codecs cost a process milliseconds to start
// for its first picture, and the library starts afresh for every batch of alerts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/types.h"

namespace kxua::platform {

// Decodes a PNG picture of any colour type, bit depth and interlacing to 8-bit
// straight-alpha pixels (16-bit samples rounded, palettes and tRNS expanded); nothing
// when the data is not a complete, valid PNG or a side is above `largestSide`.
// Memory grows with the data actually inflated, never with what a header claims.
std::optional<Bitmap> ReadPng(const std::uint8_t* data, std::size_t size, int largestSide);

}  // namespace kxua::platform
