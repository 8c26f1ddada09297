// Decoding of the two stored picture forms: uncompressed 24-bit Windows bitmaps
// and Windows icons. The result is premultiplied 32-bit pixels, top row first,
// each pixel the bytes blue, green, red, alpha (what cairo and a 32-bit DIB take).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace runtime {

struct Image {
  int width = 0;
  int height = 0;
  // As stored: 24 for a bitmap, 8 or 32 for an icon image. The program draws only the pixels;
  // reading this is for tests and debuggers.
  int bits_per_pixel = 0;
  std::vector<std::uint32_t> pixels;  // width × height, 0xAARRGGBB premultiplied

  // One pixel: what the tests look at.
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Where the parts of one stored device-independent bitmap lie: a bitmap file's
// one image or one image of an icon file. Every part lies inside the stored
// bytes and every colour index names an entry of the colour table.
struct DibLayout {
  int width = 0;
  int height = 0;  // of the colour pixels: an icon image stores twice this, with its mask
  int bits_per_pixel = 0;
  std::span<const std::uint8_t> header;   // the 40-byte information header, as stored
  std::span<const std::uint8_t> palette;  // the colour table, 4 bytes an entry; empty above 8 bits
  std::span<const std::uint8_t> colour;   // the colour rows, bottom-up, colour_stride apart
  std::span<const std::uint8_t> mask;     // an icon image's 1-bit rows (1: transparent), else empty
  std::size_t colour_stride = 0;
  std::size_t mask_stride = 0;
};

// Each of these but decode() throws runtime::Error (invalid call) for bytes
// that are not such a picture; the checks do only that, without making pixels.
DibLayout bitmap_layout(std::span<const std::uint8_t> file);
std::vector<DibLayout> icon_layouts(std::span<const std::uint8_t> file);
Image decode(const DibLayout& layout);
Image decode_bitmap(std::span<const std::uint8_t> file);
std::vector<Image> decode_icon(std::span<const std::uint8_t> file);
void check_bitmap(std::span<const std::uint8_t> file);
void check_icon(std::span<const std::uint8_t> file);

}  // namespace runtime
