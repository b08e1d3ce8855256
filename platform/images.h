// Decoding and encoding PNG pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/types.h"

namespace kxua::platform {

class Images {
 public:
  // Pictures wider or higher than this are refused, so that a hostile header
  // cannot make the decoder allocate without bound.
  static constexpr int kLargestSide = 4096;

  // Decodes a PNG picture of any colour type and bit depth; nothing when the data
  // is not a complete, valid PNG or a side is above kLargestSide.
  virtual std::optional<Bitmap> DecodePng(const std::uint8_t* data, std::size_t size) = 0;
  // `bitmap` as a PNG file of 8-bit RGBA; empty when the bitmap has no pixels, a side
  // above kLargestSide, fewer pixels than its size needs, or the encoder fails.
  virtual std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) = 0;

 protected:
  // What both encoders refuse, tested once.
  static bool Encodable(const Bitmap& bitmap) {
    return bitmap.width > 0 && bitmap.height > 0 && bitmap.width <= kLargestSide &&
           bitmap.height <= kLargestSide &&
           bitmap.pixels.size() >= static_cast<std::size_t>(bitmap.width) * bitmap.height;
  }
  ~Images() = default;
};

}  // namespace kxua::platform
