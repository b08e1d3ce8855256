// The PNG decoder both platforms share: every colour type comes out as straight RGBA,
// exactly as libpng reads it, and damaged or oversized input gives nothing instead of
// a crash.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <vector>

#include "libpng_reference.h"
#include "platform/sim/sim_platform.h"
#include "png_writer.h"

namespace kxua {
namespace {

using test::PngImage;
namespace colour = test::colour;

// A fresh simulated platform for each call, so no decoder state carries from one input to the
// next.
std::optional<platform::Bitmap> Decode(const std::vector<std::uint8_t>& png) {
  sim::SimPlatform sim;
  return sim.DecodePng(png.data(), png.size());
}

// One table row: a picture built for the PNG writer and the exact pixels the decoder must give for
// it.
struct DecodeCase {
  const char* name;
  PngImage image;
  std::vector<std::uint32_t> expected;  // 0xAARRGGBB, rows top-down

  // Lets gtest print a parameter by its case name in failure output.
  friend void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }
};

class DecodeTable : public ::testing::TestWithParam<DecodeCase> {};

// Width, height and every pixel must match; a failed decode stops the case at once.
TEST_P(DecodeTable, GivesTheExactPixels) {
  const DecodeCase& c = GetParam();
  auto bitmap = Decode(test::WritePng(c.image));
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width, c.image.width);
  EXPECT_EQ(bitmap->height, c.image.height);
  EXPECT_EQ(bitmap->pixels, c.expected);
}

// A 5 x 5 picture whose every pixel differs, so that a pixel put in the wrong place
// by de-interlacing shows.
DecodeCase Interlaced() {
  DecodeCase c{"interlaced_rgb", {5, 5, 8, colour::Rgb, true}, {}};
  for (unsigned y = 0; y < 5; ++y)
    for (unsigned x = 0; x < 5; ++x) {
      // r and g step by 40 up to 160, and b by 7 up to 7 * 24 = 168, all within a byte. b alone
      // differs for each of the 25 pixels.
      const unsigned r = 40 * x, g = 40 * y, b = 7 * (x + 5 * y);
      c.image.samples.insert(c.image.samples.end(), {r, g, b});
      // Alpha is 0xFF because the image has neither an alpha channel nor tRNS.
      c.expected.push_back(0xFF000000u | r << 16 | g << 8 | b);
    }
  return c;
}

// Worked for the palette row: indices 0..3 pick red, green, blue and white. tRNS gives entry 0
// alpha 255, entry 1 alpha 128 and entry 2 alpha 0; entry 3 has no tRNS value and reads 0xFF.
// Entry 2 comes out 0x000000FF: the colour is kept at alpha 0 because pixels are straight, not
// premultiplied. In the 16-bit row the first pixel's samples AB, 12, FF and alpha 80 give
// 0x80AB12FF. The colour key holds three 16-bit values, 10, 20 and 30, which match only the first
// pixel.
INSTANTIATE_TEST_SUITE_P(
    ColourTypes, DecodeTable,
    ::testing::Values(
        // 2-bit palette with partial transparency: entries past tRNS are opaque.
        DecodeCase{"palette_2bit_trns",
                   {3, 2, 2, colour::Palette, false, {0, 1, 2, 3, 2, 1},
                    {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}, {255, 128, 0}},
                   {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFFFFFF, 0x000000FF, 0x8000FF00}},
        DecodeCase{"grey_alpha_8bit",
                   {2, 2, 8, colour::GreyAlpha, false, {0, 255, 255, 0, 128, 64, 17, 200}},
                   {0xFF000000, 0x00FFFFFF, 0x40808080, 0xC8111111}},
        DecodeCase{"grey_1bit",
                   {9, 1, 1, colour::Grey, false, {1, 0, 0, 1, 1, 0, 1, 0, 1}},
                   {0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000,
                    0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
        // Samples of the form 0xXYXY are exactly XY in eight bits.
        DecodeCase{"rgba_16bit",
                   {2, 1, 16, colour::Rgba, false,
                    {0xABAB, 0x1212, 0xFFFF, 0x8080, 0x0000, 0x7F7F, 0x0101, 0xFFFF}},
                   {0x80AB12FF, 0xFF007F01}},
        // A colour key in tRNS makes that one RGB colour transparent.
        DecodeCase{"rgb_colour_key",
                   {2, 1, 8, colour::Rgb, false, {10, 20, 30, 10, 20, 31}, {},
                    {0, 10, 0, 20, 0, 30}},
                   {0x000A141E, 0xFF0A141F}},
        Interlaced()),
    [](const auto& info) { return std::string(info.param.name); });

// Every colour type, bit depth and interlacing, with rows in all five filters and
// random samples (palette indices past the palette among them), read as libpng
// reads them.
TEST(PngDecode, ReadsEveryKindAsLibpngDoes) {
  // A fixed seed makes every run write the same pictures.
  std::mt19937 random(7);
  const struct {
    int colourType;
    int channels;
    std::vector<int> depths;
  } kinds[] = {{colour::Grey, 1, {1, 2, 4, 8, 16}},
               {colour::Rgb, 3, {8, 16}},
               {colour::Palette, 1, {1, 2, 4, 8}},
               {colour::GreyAlpha, 2, {8, 16}},
               {colour::Rgba, 4, {8, 16}}};
  const std::pair<int, int> sizes[] = {{1, 1}, {3, 2}, {9, 9}, {17, 5}, {2, 13}};
  for (const auto& kind : kinds)
    for (int depth : kind.depths)
      for (bool interlaced : {false, true})
        for (auto [width, height] : sizes) {
          PngImage image{width, height, depth, kind.colourType, interlaced};
          image.filtered = true;
          // The largest sample at this depth, such as 3 at 2 bits or 65535 at 16. Masking random
          // numbers with it keeps every sample in range.
          const unsigned top = (1u << depth) - 1;
          for (int i = 0; i < width * height * kind.channels; ++i) image.samples.push_back(random() & top);
          // Palette images get a random PLTE and tRNS. Grey and RGB images get, on an even random
          // draw, a key of two big-endian bytes per channel; the high byte is 0 at depths up to 8.
          if (kind.colourType == colour::Palette) {
            // Between 1 and top + 1 entries, so a random index may point past the palette's end,
            // where both decoders must still agree.
            const unsigned entries = 1 + random() % (top + 1);
            for (unsigned i = 0; i < entries * 3; ++i) image.palette.push_back(random() & 0xFF);
            // tRNS may hold any count, from none up to one per palette entry.
            for (unsigned i = random() % (entries + 1); i > 0; --i) image.transparency.push_back(random() & 0xFF);
          } else if ((kind.colourType == colour::Grey || kind.colourType == colour::Rgb) && random() % 2 == 0) {
            // The first pixel's colour as the transparent key.
            for (int c = 0; c < kind.channels; ++c)
              image.transparency.insert(image.transparency.end(),
                                        {static_cast<std::uint8_t>(image.samples[c] >> 8),
                                         static_cast<std::uint8_t>(image.samples[c])});
          }
          std::ostringstream what;
          what << "colour type " << kind.colourType << ", " << depth << " bits, " << width << " x " << height
               << (interlaced ? ", interlaced" : "");
          const std::vector<std::uint8_t> png = test::WritePng(image);
          const auto ours = Decode(png);
          const auto libpng = test::LibpngDecode(png.data(), png.size());
          // Both decoders must accept or both refuse the same bytes; pixels are compared only when
          // both decoded.
          ASSERT_EQ(ours.has_value(), libpng.has_value()) << what.str();
          if (ours) {
            EXPECT_EQ(ours->pixels, libpng->pixels) << what.str();
          }
        }
}

// A valid 3 x 2 RGBA picture with 24 distinct samples, small enough to cut at every length.
std::vector<std::uint8_t> SmallRgba() {
  return test::WritePng({3, 2, 8, colour::Rgba, false,
                         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                          21, 22, 23, 24}});
}

TEST(PngDecode, EveryTruncationGivesNothing) {
  const auto png = SmallRgba();
  // The uncut file must decode, or the loop below would prove nothing.
  ASSERT_TRUE(Decode(png));
  for (std::size_t length = 0; length < png.size(); ++length) {
    // Every prefix, from empty to one byte short of the whole file.
    std::vector<std::uint8_t> cut(png.begin(), png.begin() + length);
    EXPECT_FALSE(Decode(cut)) << "cut to " << length << " of " << png.size() << " bytes";
  }
}

TEST(PngDecode, DamagedInputGivesNothing) {
  const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto join = [](std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
  };
  auto badCrc = SmallRgba();
  // Byte 20 lies past the 8-byte signature, the chunk's 4-byte length, its 4-byte type and 4 data
  // bytes. So the flipped bit is inside the IHDR data its CRC covers, and the stored CRC no longer
  // matches.
  badCrc[8 + 8 + 4] ^= 0x01;  // a bit of the width, under the header's CRC
  // A valid header chunk, reused to build files that fail further on.
  const auto ihdr = test::Ihdr(3, 2, 8, colour::Rgba, false);
  // Each case fails at a different point: the signature, the header CRC, the compressed data, a
  // missing IDAT, a depth of 4 (which PNG forbids for RGBA), and a palette type with no PLTE,
  // since WritePng omits an empty palette.
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
      {"header checksum wrong", badCrc},
      {"image data not deflate", join({signature, ihdr, test::Chunk("IDAT", {1, 2, 3, 4, 5, 6}),
                                       test::Chunk("IEND", {})})},
      {"no image data", join({signature, ihdr, test::Chunk("IEND", {})})},
      {"bit depth invalid for the colour type",
       join({signature, test::Ihdr(3, 2, 4, colour::Rgba, false), test::Chunk("IEND", {})})},
      {"palette picture without a palette",
       test::WritePng({1, 1, 8, colour::Palette, false, {0}})},
  };
  for (const auto& c : cases) EXPECT_FALSE(Decode(c.bytes)) << c.what;
}

TEST(PngDecode, SidesAboveTheLimitAreRefusedBeforeDecoding) {
  // A side exactly at the limit decodes; one pixel more is refused.
  constexpr int limit = platform::Images::kLargestSide;
  PngImage atLimit{limit, 1, 8, colour::Grey};
  atLimit.samples.assign(limit, 7);
  auto decoded = Decode(test::WritePng(atLimit));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, limit);

  PngImage wide = atLimit;
  wide.width = limit + 1;
  wide.samples.assign(limit + 1, 7);
  EXPECT_FALSE(Decode(test::WritePng(wide)));

  // A header that claims 100000 x 100000 pixels over a few bytes of data.
  const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Built by hand: IHDR claims 100000 x 100000 RGBA, which at 4 bytes a pixel is 4 x 10^10 bytes,
  // while IDAT holds only four bytes. The decode must be refused on the header's size alone.
  std::vector<std::uint8_t> huge = signature;
  for (const auto& chunk : {test::Ihdr(100000, 100000, 8, colour::Rgba, false),
                            test::Chunk("IDAT", {0x78, 0x9C, 0x03, 0x00}), test::Chunk("IEND", {})})
    huge.insert(huge.end(), chunk.begin(), chunk.end());
  EXPECT_FALSE(Decode(huge));
}

}  // namespace
}  // namespace kxua
