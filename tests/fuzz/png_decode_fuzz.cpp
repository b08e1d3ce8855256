// PNG pictures come from the product's resource library and images folder: the
// decoder must refuse anything malformed without crashing or over-allocating. Every
// chunk's CRC is made right again before decoding, so that mutations reach the
// chunks' contents instead of stopping at their checksums.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sim/sim_platform.h"

namespace {

void FixChunkChecksums(std::vector<std::uint8_t>& png) {
  auto bigEndian = [&](std::size_t at) {
    return std::uint32_t{png[at]} << 24 | std::uint32_t{png[at + 1]} << 16 | std::uint32_t{png[at + 2]} << 8 |
           png[at + 3];
  };
  for (std::size_t at = 8; png.size() >= 12 && at <= png.size() - 12;) {
    const std::uint32_t length = bigEndian(at);
    if (length > png.size() - at - 12) return;
    const std::uint32_t crc =
        static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), &png[at + 4], static_cast<uInt>(length + 4)));
    for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    at += 12 + std::size_t{length};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kxua::sim::SimPlatform sim;
  std::vector<std::uint8_t> png(data, data + size);
  FixChunkChecksums(png);
  auto bitmap = sim.DecodePng(png.data(), png.size());
  if (bitmap && bitmap->pixels.size() !=
                    static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->height))
    __builtin_trap();
  return 0;
}
