// Small picture files made in memory, for decoder and handler tests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace test {

struct Rgba {
  std::uint8_t r, g, b, a;
};
using PixelAt = std::function<Rgba(int x, int y)>;

// A 24-bit uncompressed bitmap file, rows bottom-up and padded to 4 bytes.
std::vector<std::uint8_t> bitmap_file(int width, int height, const PixelAt& pixel);

// An icon file of one image. At 8 bits the colour table holds each distinct
// colour; pixels with alpha 0 get index 0 and mask bit 1. At 32 bits the alpha
// is stored and the mask is set where alpha is 0.
std::vector<std::uint8_t> icon_file(int size, int bits_per_pixel, const PixelAt& pixel);

}  // namespace test
