/*
 * Resamples bitmaps bilinearly with premultiplied alpha and integer arithmetic, and grows pictures
 * by a scale's factor. Taps computes, once per target column and once per target row, the two
 * source pixels and the weight of the second. Resample then mixes four source pixels per target
 * pixel and divides the colour back out by the summed alpha.
 */
#include "ui/picture_scale.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace kxua::ui {

namespace {

// Where each target pixel's centre falls between two source pixels: the nearer
// one, the next, and the next one's weight in 256ths. Integer arithmetic, so that
// every platform makes the same pixels.
struct Tap {
  int first;
  int second;
  std::uint32_t weight;
};

std::vector<Tap> Taps(int from, int to) {
  std::vector<Tap> taps(static_cast<std::size_t>(to));
  // The furthest position a tap may reach, in 256ths: the last source pixel itself.
  const std::int64_t last = std::int64_t{from - 1} * 256;
  for (int i = 0; i < to; ++i) {
    // The target pixel's centre mapped into the source, less half a pixel, in 256ths. For example,
    // with from 2, to 4 and i 1: 3*2*256/8 - 128 = 64, giving first 0, second 1 and weight 64.
    std::int64_t at = (std::int64_t{2 * i + 1} * from * 256) / (std::int64_t{2} * to) - 128;
    // Clamping holds the edge pixels to the first or last source pixel. At the last one the weight
    // is 0, so repeating it as second adds nothing.
    at = std::clamp<std::int64_t>(at, 0, last);
    const int first = static_cast<int>(at >> 8);
    taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1),
                                         static_cast<std::uint32_t>(at & 255)};
  }
  return taps;
}

}  // namespace

platform::Bitmap Resample(const platform::Bitmap& bitmap, int width, int height) {
  platform::Bitmap out;
  out.width = std::max(width, 1);
  out.height = std::max(height, 1);
  out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  // A source with no size, or with fewer pixels than its size needs, yields a fully transparent
  // bitmap of the requested size.
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.pixels.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height)
    return out;
  // Red, green and blue times alpha, and alpha times 255: all on one footing.
  std::vector<std::array<std::uint32_t, 4>> weighted(bitmap.pixels.size());
  for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
    const std::uint32_t p = bitmap.pixels[i], a = p >> 24;
    weighted[i] = {((p >> 16) & 255) * a, ((p >> 8) & 255) * a, (p & 255) * a, a * 255};
  }
  const std::vector<Tap> across = Taps(bitmap.width, out.width);
  const std::vector<Tap> down = Taps(bitmap.height, out.height);
  for (int y = 0; y < out.height; ++y) {
    const Tap& row = down[static_cast<std::size_t>(y)];
    const std::size_t top = static_cast<std::size_t>(row.first) * bitmap.width;
    const std::size_t bottom = static_cast<std::size_t>(row.second) * bitmap.width;
    for (int x = 0; x < out.width; ++x) {
      const Tap& column = across[static_cast<std::size_t>(x)];
      const std::uint64_t wx = column.weight, wy = row.weight;
      // The four weights always sum to 65536, since each axis splits 256 between its two pixels.
      const std::uint64_t w[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};
      const std::size_t at[4] = {top + column.first, top + column.second, bottom + column.first,
                                 bottom + column.second};
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 4; ++c) sum[c] += w[k] * weighted[at[k]][c];
      const std::uint64_t alphaSum = sum[3];  // 65536 * 255 * alpha
      if (alphaSum == 0) continue;            // wholly see-through: stays 0
      // Dividing by 65536*255 with rounding gives back an alpha from 0 to 255.
      const std::uint64_t alpha = (alphaSum + 65536ull * 255 / 2) / (65536ull * 255);
      std::uint32_t pixel = static_cast<std::uint32_t>(std::min<std::uint64_t>(alpha, 255)) << 24;
      for (int c = 0; c < 3; ++c) {
        // The channel's average weighted by opacity, rounded. A half-transparent red pixel next to
        // a clear one stays pure red.
        const std::uint64_t value = (sum[c] * 255 + alphaSum / 2) / alphaSum;
        // Red goes to bits 16 to 23, green to 8 to 15, and blue to 0 to 7.
        pixel |= static_cast<std::uint32_t>(std::min<std::uint64_t>(value, 255)) << (16 - 8 * c);
      }
      out.pixels[static_cast<std::size_t>(y) * out.width + x] = pixel;
    }
  }
  return out;
}

Picture ScaledPicture(const Picture& picture, const Scale& scale) {
  // At the design's scale, a null or empty picture is returned as the same shared object.
  if (picture == nullptr || scale.IsDesign() || picture->width <= 0 || picture->height <= 0)
    return picture;
  return std::make_shared<const platform::Bitmap>(
      Resample(*picture, scale.Px(picture->width), scale.Px(picture->height)));
}

}  // namespace kxua::ui
