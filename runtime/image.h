// Decoding of the two stored picture forms: uncompressed 24-bit Windows bitmaps
// and Windows icons. The result is premultiplied 32-bit pixels, top row first,
// each pixel the bytes blue, green, red, alpha (what cairo and a 32-bit DIB take).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace runtime {

struct Image {
  int width = 0;
  int height = 0;
  int bits_per_pixel = 0;             // as stored: 24 for a bitmap, 8 or 32 for an icon image
  std::vector<std::uint32_t> pixels;  // width × height, 0xAARRGGBB premultiplied

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// All four throw runtime::Error (invalid call) for bytes that are not such a
// picture; the checks do the same without making the pixels.
Image decode_bitmap(std::span<const std::uint8_t> file);
std::vector<Image> decode_icon(std::span<const std::uint8_t> file);
void check_bitmap(std::span<const std::uint8_t> file);
void check_icon(std::span<const std::uint8_t> file);

}  // namespace runtime
