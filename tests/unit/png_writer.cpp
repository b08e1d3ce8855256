/*
 * Builds PNG byte streams from a PngImage for the decoder tests. WritePng turns the samples into
 * scanlines through AppendSubImage, once for the whole image or once for each of the seven
 * interlace passes. Each scanline is packed to the bit depth and prefixed with its filter type by
 * Filter. The joined scanlines are compressed with zlib's compress and wrapped, after the
 * signature, in IHDR, optional PLTE and tRNS, IDAT and IEND chunks built by Chunk. Chunk and Ihdr
 * are exported too, so tests can assemble damaged files.
 */
#include "png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace kxua::test {

namespace {

// Samples per pixel for a PNG colour type; grey and palette, like any other value, take one.
int Channels(int colourType) {
  switch (colourType) {
    case colour::Rgb: return 3;
    case colour::GreyAlpha: return 2;
    case colour::Rgba: return 4;
    default: return 1;
  }
}

void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
  out.insert(out.end(), more.begin(), more.end());
}

// PNG stores lengths, sizes and CRCs most significant byte first: 0x00000102 becomes 00 00 01 02.
void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The Paeth predictor: of left a, above b and upper-left c, it picks the one closest to a + b - c,
// with ties going to a, then b. Example: a 10, b 20, c 15 give p 15 and distances 5, 5 and 0, so c
// is chosen.
int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// `line` as stored with filter `filter`, given the pass's row above (`above`).
std::vector<std::uint8_t> Filter(int filter, const std::vector<std::uint8_t>& line,
                                 const std::vector<std::uint8_t>& above, std::size_t pixelBytes) {
  // The filter type byte leads each scanline.
  std::vector<std::uint8_t> out = {static_cast<std::uint8_t>(filter)};
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Left and upper-left bytes lie one pixel back, and at least one byte back at depths below 8.
    // Before the first pixel they count as 0.
    const int left = i >= pixelBytes ? line[i - pixelBytes] : 0;
    const int upLeft = i >= pixelBytes ? above[i - pixelBytes] : 0;
    // Indexed by filter type 0 to 4: none, sub, up, average and Paeth. The subtraction wraps
    // modulo 256 when cast to a byte, matching a decoder that adds back modulo 256. above must be
    // at least as long as line.
    const int predicted[5] = {0, left, above[i], (left + above[i]) / 2, Paeth(left, above[i], upLeft)};
    out.push_back(static_cast<std::uint8_t>(line[i] - predicted[filter]));
  }
  return out;
}

// One scanline per row of the pixels at x0 + k*dx, y0 + j*dy: filter 0, or the five
// filters in turn when the image asks for them.
void AppendSubImage(const PngImage& image, int x0, int y0, int dx, int dy,
                    std::vector<std::uint8_t>& raw) {
  const int channels = Channels(image.colourType);
  // At depths below 8 a whole pixel fits inside one byte, so the filter distance is one byte;
  // 16-bit RGBA gives 8.
  const std::size_t pixelBytes = std::max(1, channels * image.bitDepth / 8);
  // Empty for the first row of each pass, so after the resize below, that row's up and Paeth
  // predictions use zeros.
  std::vector<std::uint8_t> above;
  for (int y = y0, row = 0; y < image.height; y += dy, ++row) {
    // A pass with no columns inside the image writes no rows at all.
    if (x0 >= image.width) return;
    std::vector<std::uint8_t> line;
    // Sub-byte samples are gathered most significant bits first. They are reset for every row,
    // since each scanline starts on a byte boundary.
    unsigned bits = 0, used = 0;
    for (int x = x0; x < image.width; x += dx) {
      for (int c = 0; c < channels; ++c) {
        const unsigned sample = image.samples[(std::size_t(y) * image.width + x) * channels + c];
        if (image.bitDepth == 16) {
          line.push_back(static_cast<std::uint8_t>(sample >> 8));
          line.push_back(static_cast<std::uint8_t>(sample));
        } else if (image.bitDepth == 8) {
          line.push_back(static_cast<std::uint8_t>(sample));
        } else {
          // Worked at 2 bits: samples 1, 3 and then 0 give 01 11 00, held as 0b011100 with 6 bits
          // used.
          bits = bits << image.bitDepth | sample;
          used += image.bitDepth;
          if (used == 8) {
            line.push_back(static_cast<std::uint8_t>(bits));
            bits = used = 0;
          }
        }
      }
    }
    // A partial last byte is shifted into the high bits and padded with zeros: the 6 bits above
    // become 0b01110000.
    if (used > 0) line.push_back(static_cast<std::uint8_t>(bits << (8 - used)));
    above.resize(line.size());
    // row % 5 cycles the filters from each pass's first row, so a pass of five or more rows uses
    // all five.
    Append(raw, Filter(image.filtered ? row % 5 : 0, line, above, pixelBytes));
    // The unfiltered bytes become the next row's prediction base.
    above = line;
  }
}

}  // namespace

// The length counts the data only, while the CRC from zlib's crc32 covers both type and data.
std::vector<std::uint8_t> Chunk(const std::string& type, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out;
  AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> body(type.begin(), type.end());
  Append(body, data);
  Append(out, body);
  AppendBigEndian(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
  return out;
}

std::vector<std::uint8_t> Ihdr(std::uint32_t width, std::uint32_t height, int bitDepth,
                               int colourType, bool interlaced) {
  std::vector<std::uint8_t> data;
  AppendBigEndian(data, width);
  AppendBigEndian(data, height);
  // Compression and filter method 0, then the interlace method, which is 1 for Adam7.
  Append(data, {static_cast<std::uint8_t>(bitDepth), static_cast<std::uint8_t>(colourType), 0, 0,
                static_cast<std::uint8_t>(interlaced ? 1 : 0)});
  return Chunk("IHDR", data);
}

std::vector<std::uint8_t> WritePng(const PngImage& image) {
  std::vector<std::uint8_t> raw;
  if (image.interlaced) {
    // The Adam7 passes, as x0, y0, dx, dy.
    static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const auto& p : passes) AppendSubImage(image, p[0], p[1], p[2], p[3], raw);
  } else {
    AppendSubImage(image, 0, 0, 1, 1, raw);
  }
  // compressBound leaves room for the worst case; the buffer is then cut to the size compress
  // reports.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(packedSize);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Append(png, Ihdr(image.width, image.height, image.bitDepth, image.colourType, image.interlaced));
  // PLTE and tRNS are written only when given, and always before IDAT.
  if (!image.palette.empty()) Append(png, Chunk("PLTE", image.palette));
  if (!image.transparency.empty()) Append(png, Chunk("tRNS", image.transparency));
  Append(png, Chunk("IDAT", packed));
  Append(png, Chunk("IEND", {}));
  return png;
}

}  // namespace kxua::test
