// libpng as the reference the library's PNG decoder is compared with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/images.h"

namespace kxua::test {

// The picture libpng reads from `data`, as 0xAARRGGBB pixels; nothing on any error.
std::optional<platform::Bitmap> LibpngDecode(const std::uint8_t* data, std::size_t size);

}  // namespace kxua::test
