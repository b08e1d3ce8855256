/*
 * Decodes a PNG held in memory into a Bitmap of 0xAARRGGBB pixels. ReadChunks walks the chunks
 * once, filling an Image with the header, palette, transparency and the joined IDAT bytes. ReadPng
 * then sums the filtered size of each pass, inflates that much, and for each pass calls Unfilter
 * and then Expand, which writes the pass's pixels to their places in the bitmap. A non-interlaced
 * picture runs as one pass over every pixel, so both layouts share the same code. Any failure
 * along the way returns nothing rather than a partial picture.
 */
#include "platform/png_reader.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kxua::platform {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

namespace colour {
// The IHDR colour-type codes; 1 and 5 are not among them, so Channels gives 0 and DepthAllowed
// refuses them.
constexpr int Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6;
}

std::uint32_t BigEndian(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         bytes[3];
}

int Channels(int colourType) {
  switch (colourType) {
    case colour::Grey: return 1;
    case colour::Rgb: return 3;
    case colour::Palette: return 1;
    case colour::GreyAlpha: return 2;
    case colour::Rgba: return 4;
    default: return 0;
  }
}

// The bit depths the PNG standard allows for each colour type; any other pairing makes ReadHeader
// refuse the file.
bool DepthAllowed(int colourType, int depth) {
  switch (colourType) {
    case colour::Grey: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case colour::Palette: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case colour::Rgb:
    case colour::GreyAlpha:
    case colour::Rgba: return depth == 8 || depth == 16;
    default: return false;
  }
}

// Adam7's passes: where each starts and how far apart its pixels are.
struct Pass {
  int x, y, dx, dy;
};
constexpr Pass kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
constexpr Pass kWhole = {0, 0, 1, 1};

struct Image {
  int width = 0;
  int height = 0;
  int depth = 0;
  int colourType = 0;
  bool interlaced = false;
  // 0xAARRGGBB; an index past the palette's entries shows opaque black.
  std::array<std::uint32_t, 256> palette = [] {
    std::array<std::uint32_t, 256> black;
    black.fill(0xFF000000u);
    return black;
  }();
  std::uint32_t paletteSize = 0;
  // Holds the transparent colour's samples at the image's depth; for grey all three slots hold the
  // one sample, and Expand compares only the first.
  std::optional<std::array<unsigned, 3>> key;  // tRNS of grey (one sample) or RGB
  std::vector<std::uint8_t> compressed;        // every IDAT, joined

  int Bits() const { return depth * Channels(colourType); }
  // Bytes one row of `pixels` takes, rounded up to whole bytes: 5 pixels of 2-bit grey are 10
  // bits, so 2 bytes.
  std::size_t RowBytes(int pixels) const { return (static_cast<std::size_t>(pixels) * Bits() + 7) / 8; }
  // The pass's width or height in pixels: zero when the picture is too small for it.
  static int Extent(int size, int start, int step) { return size > start ? (size - start + step - 1) / step : 0; }
  // Each row of a pass carries one filter-type byte before its data, and a pass with no columns
  // takes no bytes. Example: a 10x10 non-interlaced 8-bit RGB picture needs 10 * (1 + 30) = 310
  // bytes.
  std::size_t FilteredSize(const Pass& pass) const {
    const int w = Extent(width, pass.x, pass.dx), h = Extent(height, pass.y, pass.dy);
    return w == 0 ? 0 : static_cast<std::size_t>(h) * (1 + RowBytes(w));
  }
};

// The body holds width, height, bit depth, colour type, compression method, filter method and
// interlace method in 13 bytes. Both methods must be 0 and interlace 0 (none) or 1 (Adam7). The
// sides are checked as unsigned before they are narrowed to int.
bool ReadHeader(const std::uint8_t* data, std::uint32_t length, int largestSide, Image& image) {
  if (length != 13) return false;
  const std::uint32_t width = BigEndian(data), height = BigEndian(data + 4);
  image.depth = data[8];
  image.colourType = data[9];
  image.interlaced = data[12] == 1;
  if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(largestSide) ||
      height > static_cast<std::uint32_t>(largestSide) || !DepthAllowed(image.colourType, image.depth) ||
      data[10] != 0 || data[11] != 0 || data[12] > 1)
    return false;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  return true;
}

// Palette pictures need 1 to 256 three-byte RGB entries, each stored opaque; paletteSize then
// bounds which entries a tRNS chunk may set.
bool ReadPalette(const std::uint8_t* data, std::uint32_t length, Image& image) {
  if (image.colourType == colour::Grey || image.colourType == colour::GreyAlpha) return false;
  if (image.colourType != colour::Palette) return true;  // a suggestion for true colour; unused
  if (length == 0 || length % 3 != 0 || length / 3 > 256u) return false;
  for (std::uint32_t i = 0; i < length / 3; ++i)
    image.palette[i] = 0xFF000000u | std::uint32_t{data[3 * i]} << 16 | std::uint32_t{data[3 * i + 1]} << 8 |
                       data[3 * i + 2];
  image.paletteSize = length / 3;
  return true;
}

// tRNS is ancillary: one that does not fit the colour type or comes too late is ignored.
void ReadTransparency(const std::uint8_t* data, std::uint32_t length, Image& image) {
  // Grey and RGB keys are two-byte samples whatever the depth; the mask keeps only the bits a
  // sample of this depth can hold, so 0x0103 at depth 2 becomes 3.
  const unsigned mask = image.depth == 16 ? 0xFFFFu : (1u << image.depth) - 1;
  auto sample = [&](int i) { return (unsigned{data[2 * i]} << 8 | data[2 * i + 1]) & mask; };
  if (!image.compressed.empty()) return;
  // A palette tRNS gives one alpha byte per entry, in order, and may be shorter than the palette;
  // entries it leaves out stay opaque.
  if (image.colourType == colour::Palette && length <= image.paletteSize) {
    for (std::uint32_t i = 0; i < length; ++i)
      image.palette[i] = (image.palette[i] & 0x00FFFFFFu) | std::uint32_t{data[i]} << 24;
  } else if (image.colourType == colour::Grey && length == 2) {
    image.key = {sample(0), sample(0), sample(0)};
  } else if (image.colourType == colour::Rgb && length == 6) {
    image.key = {sample(0), sample(1), sample(2)};
  }
}

// Walks the chunks up to IEND, checking each one's CRC; an unknown or damaged
// critical chunk refuses the file, an unknown or damaged ancillary one is skipped.
bool ReadChunks(const std::uint8_t* data, std::size_t size, int largestSide, Image& image) {
  std::size_t at = sizeof kSignature;
  bool header = false, dataEnded = false;
  while (true) {
    // A chunk needs 12 bytes besides its body: 4 of length, 4 of type and 4 of CRC. Running out
    // before IEND refuses the file, and `at` never passes `size`, so this subtraction cannot wrap.
    if (size - at < 12) return false;
    const std::uint32_t length = BigEndian(data + at);
    // Comparing with what remains, rather than adding to `at`, keeps a length near 4 GiB from
    // overflowing.
    if (length > size - at - 12) return false;
    const std::uint8_t* type = data + at + 4;
    const std::uint8_t* body = type + 4;
    // Bit 5 of the first type byte is clear (an uppercase letter) for critical chunks.
    const bool critical = (type[0] & 0x20) == 0;
    const bool intact = crc32(crc32(0, nullptr, 0), type, length + 4) == BigEndian(body + length);
    at += 12 + std::size_t{length};
    if (!intact) {
      if (critical) return false;
      continue;
    }
    const bool isData = std::memcmp(type, "IDAT", 4) == 0;
    if (!header && std::memcmp(type, "IHDR", 4) != 0) return false;
    // Any chunk after the IDATs have begun ends the data, so a later IDAT is refused: the IDATs
    // must be consecutive.
    if (!image.compressed.empty() && !isData) dataEnded = true;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (header || !ReadHeader(body, length, largestSide, image)) return false;
      header = true;
    } else if (std::memcmp(type, "PLTE", 4) == 0) {
      if (!image.compressed.empty() || !ReadPalette(body, length, image)) return false;
    } else if (std::memcmp(type, "tRNS", 4) == 0) {
      ReadTransparency(body, length, image);
    } else if (isData) {
      // A palette picture needs its PLTE before its first IDAT.
      if (dataEnded || (image.colourType == colour::Palette && image.paletteSize == 0)) return false;
      image.compressed.insert(image.compressed.end(), body, body + length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      // IEND ends the walk, so bytes after it are ignored; a file with no image data is refused.
      return !image.compressed.empty();
    } else if (critical) {
      return false;
    }
  }
}

// Inflates the image data, which must be one complete zlib stream (its checksum
// included) holding at least `expected` bytes. The buffer grows with what arrives,
// so a header that claims a large picture over a few bytes costs nothing; data past
// the picture is read to the stream's end, up to a bound.
std::optional<std::vector<std::uint8_t>> Inflate(const std::vector<std::uint8_t>& compressed,
                                                 std::size_t expected) {
  // Bound on the bytes decoded past `expected`; a stream that goes on longer leaves the loop with
  // status Z_OK and is refused.
  constexpr std::size_t kLargestSurplus = 1024 * 1024;
  if (compressed.size() > 0xFFFFFFFFu) return std::nullopt;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::vector<std::uint8_t> out;
  std::uint8_t surplus[4096];
  std::size_t surplusSize = 0;
  int status = Z_OK;
  // Runs until the stream ends, zlib reports an error or stalls (Z_BUF_ERROR when the input runs
  // out), or the surplus bound is passed.
  while (status == Z_OK && surplusSize <= kLargestSurplus) {
    if (out.size() < expected) {
      const std::size_t filled = out.size();
      // The buffer doubles from 64 KiB and never passes `expected`: for 300 KiB expected it grows
      // to 64, 128, 256, then 300 KiB.
      out.resize(std::min(expected, std::max<std::size_t>(filled * 2, 64 * 1024)));
      stream.next_out = out.data() + filled;
      stream.avail_out = static_cast<uInt>(out.size() - filled);
      status = inflate(&stream, Z_NO_FLUSH);
      out.resize(out.size() - stream.avail_out);
    } else {
      // Once `expected` bytes are in, further output goes to a scratch buffer and is only counted,
      // so the stream's end and its checksum are still reached and checked.
      stream.next_out = surplus;
      stream.avail_out = sizeof surplus;
      status = inflate(&stream, Z_NO_FLUSH);
      surplusSize += sizeof surplus - stream.avail_out;
    }
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END || out.size() < expected) return std::nullopt;
  return out;
}

// The Paeth predictor picks whichever of left, above and upper-left is nearest p = a + b - c, with
// ties going to left, then above. With a = 10, b = 20 and c = 15, p is 15, so upper-left wins.
int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the filter of each row of one pass in place; false on an unknown filter.
bool Unfilter(std::uint8_t* rows, std::size_t count, std::size_t rowBytes, std::size_t pixelBytes) {
  const std::vector<std::uint8_t> zeros(rowBytes);  // what the first row's filter sees above it
  const std::uint8_t* above = zeros.data();
  auto add = [](std::uint8_t& byte, int value) { byte = static_cast<std::uint8_t>(byte + value); };
  // Each row is one filter-type byte followed by rowBytes data bytes; `above` then points at the
  // row just unfiltered, so filters read rebuilt bytes, not raw ones.
  for (std::size_t y = 0; y < count; ++y, rows += 1 + rowBytes) {
    std::uint8_t* row = rows + 1;
    // Bytes left of the first pixel count as zero; pixelBytes is at least 1, so sub-byte depths
    // compare whole bytes.
    auto left = [&](std::size_t i) { return i >= pixelBytes ? row[i - pixelBytes] : 0; };
    auto upLeft = [&](std::size_t i) { return i >= pixelBytes ? above[i - pixelBytes] : 0; };
    switch (rows[0]) {
      case 0: break;
      case 1: for (std::size_t i = pixelBytes; i < rowBytes; ++i) add(row[i], row[i - pixelBytes]); break;
      case 2: for (std::size_t i = 0; i < rowBytes; ++i) add(row[i], above[i]); break;
      // The sum is taken in int, so 255 + 255 does not wrap before it is halved and floored.
      case 3: for (std::size_t i = 0; i < rowBytes; ++i) add(row[i], (left(i) + above[i]) / 2); break;
      case 4: for (std::size_t i = 0; i < rowBytes; ++i) add(row[i], Paeth(left(i), above[i], upLeft(i))); break;
      default: return false;
    }
    above = row;
  }
  return true;
}

// A sample of `depth` bits in eight: 16-bit ones rounded to the nearest, narrower
// ones spread over the whole range.
std::uint32_t Eight(unsigned sample, int depth) {
  // Rounds to the nearest: 0x8000 gives (32768 * 255 + 32767) / 65535 = 128.
  if (depth == 16) return (sample * 255 + 32767) / 65535;
  // Scales so that the largest sample maps to 255: at depth 2, samples 0 to 3 give 0, 85, 170 and
  // 255.
  if (depth < 8) return sample * 255 / ((1u << depth) - 1);
  return sample;
}

// Turns one unfiltered pass into pixels of `bitmap`.
void Expand(const Image& image, const Pass& pass, const std::uint8_t* rows, Bitmap& bitmap) {
  const int w = Image::Extent(image.width, pass.x, pass.dx), h = Image::Extent(image.height, pass.y, pass.dy);
  const int channels = Channels(image.colourType), depth = image.depth;
  const std::size_t rowBytes = image.RowBytes(w);
  for (int y = 0; y < h; ++y, rows += 1 + rowBytes) {
    const std::uint8_t* row = rows + 1;
    // The bitmap index of the pass's first pixel in row y: for the third pass (start 0,4, step
    // 4,8), y = 1 lands on picture row 12.
    const std::size_t first = static_cast<std::size_t>(pass.y + y * pass.dy) * image.width + pass.x;
    for (int x = 0; x < w; ++x) {
      std::uint32_t& out = bitmap.pixels[first + static_cast<std::size_t>(x) * pass.dx];
      unsigned s[4] = {};
      for (int c = 0; c < channels; ++c) {
        const std::size_t index = static_cast<std::size_t>(x) * channels + c;
        // 16-bit samples are big-endian; samples under 8 bits pack from the most significant end,
        // so at depth 2 sample 5 is bits 5-4 of byte 1.
        if (depth == 16)
          s[c] = unsigned{row[2 * index]} << 8 | row[2 * index + 1];
        else if (depth == 8)
          s[c] = row[index];
        else
          s[c] = row[index * depth / 8] >> (8 - depth - index * depth % 8) & ((1u << depth) - 1);
      }
      std::uint32_t a = 255, r, g, b;
      switch (image.colourType) {
        // Palette pixels take the entry as it is, tRNS alpha included, and skip the channel code
        // below.
        case colour::Palette: out = image.palette[s[0]]; continue;
        case colour::Grey:
        case colour::GreyAlpha:
          r = g = b = Eight(s[0], depth);
          if (image.colourType == colour::GreyAlpha) a = Eight(s[1], depth);
          // The key is compared with the raw sample, before it is scaled to eight bits.
          if (image.key && s[0] == (*image.key)[0]) a = 0;
          break;
        default:
          r = Eight(s[0], depth), g = Eight(s[1], depth), b = Eight(s[2], depth);
          if (image.colourType == colour::Rgba) a = Eight(s[3], depth);
          if (image.key && s[0] == (*image.key)[0] && s[1] == (*image.key)[1] && s[2] == (*image.key)[2]) a = 0;
      }
      out = a << 24 | r << 16 | g << 8 | b;
    }
  }
}

}  // namespace

std::optional<Bitmap> ReadPng(const std::uint8_t* data, std::size_t size, int largestSide) {
  if (data == nullptr || size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0)
    return std::nullopt;
  Image image;
  if (!ReadChunks(data, size, largestSide, image)) return std::nullopt;

  const Pass* passes = image.interlaced ? kAdam7 : &kWhole;
  const int passCount = image.interlaced ? 7 : 1;
  std::size_t expected = 0;
  // The exact byte count of the filtered rows of all passes; Inflate must produce at least this
  // many.
  for (int p = 0; p < passCount; ++p) expected += image.FilteredSize(passes[p]);
  std::optional<std::vector<std::uint8_t>> filtered = Inflate(image.compressed, expected);
  if (!filtered) return std::nullopt;

  Bitmap bitmap;
  bitmap.width = image.width;
  bitmap.height = image.height;
  bitmap.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  // Filters compare bytes one pixel apart, rounded up to one byte: 16-bit RGBA gives 8, and any
  // depth under 8 gives 1.
  const std::size_t pixelBytes = std::max(1, image.Bits() / 8);
  std::uint8_t* rows = filtered->data();
  for (int p = 0; p < passCount; ++p) {
    const Pass& pass = passes[p];
    const int w = Image::Extent(image.width, pass.x, pass.dx);
    if (w == 0) continue;
    const std::size_t count = static_cast<std::size_t>(Image::Extent(image.height, pass.y, pass.dy));
    if (!Unfilter(rows, count, image.RowBytes(w), pixelBytes)) return std::nullopt;
    Expand(image, pass, rows, bitmap);
    rows += image.FilteredSize(pass);
  }
  return bitmap;
}

}  // namespace kxua::platform
