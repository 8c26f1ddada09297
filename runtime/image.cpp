#include "runtime/image.h"

#include <cstring>

#include "runtime/error.h"

namespace runtime {
namespace {

[[noreturn]] void reject(const char* why) { raise(error_number::kInvalidCall, why); }

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint32_t u32(std::size_t at) const {
    need(at, 4);
    return bytes_[at] | bytes_[at + 1] << 8 | bytes_[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
  }
  std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
  std::uint16_t u16(std::size_t at) const {
    need(at, 2);
    return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
  }
  std::span<const std::uint8_t> slice(std::size_t at, std::size_t size) const {
    need(at, size);
    return bytes_.subspan(at, size);
  }
  std::size_t size() const { return bytes_.size(); }

 private:
  void need(std::size_t at, std::size_t size) const {
    if (at > bytes_.size() || size > bytes_.size() - at) reject("picture data is cut short");
  }
  std::span<const std::uint8_t> bytes_;
};

std::size_t row_stride(int width, int bits_per_pixel) {
  return (static_cast<std::size_t>(width) * bits_per_pixel + 31) / 32 * 4;
}

std::uint32_t premultiplied(std::uint32_t b, std::uint32_t g, std::uint32_t r, std::uint32_t a) {
  if (a != 255) {
    b = (b * a + 127) / 255;
    g = (g * a + 127) / 255;
    r = (r * a + 127) / 255;
  }
  return a << 24 | r << 16 | g << 8 | b;
}

// A device-independent bitmap: its 40-byte header at `header`, the pixels after
// it (and after its colour table), rows bottom-up. `icon` says that the height
// counts colour pixels and mask together and that a transparency mask follows.
// Without `decode` it only checks the bitmap and leaves the pixels out.
Image decode_dib(const Reader& in, std::size_t header, bool icon, bool decode = true) {
  if (in.u32(header) != 40) reject("unsupported bitmap header");
  const std::int32_t width = in.i32(header + 4);
  std::int32_t height = in.i32(header + 8);
  const int bits = in.u16(header + 14);
  if (in.u32(header + 16) != 0) reject("compressed bitmaps are not supported");
  if (icon) height /= 2;
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) reject("bad picture size");
  if (bits != 24 && bits != 8 && bits != 32) reject("unsupported pixel depth");
  if (!icon && bits != 24) reject("unsupported bitmap depth");

  std::size_t palette_entries = bits == 8 ? 256 : 0;
  if (bits == 8 && in.u32(header + 32) != 0) palette_entries = in.u32(header + 32);
  if (palette_entries > 256) reject("bad colour table");
  const auto palette = in.slice(header + 40, palette_entries * 4);
  const std::size_t colour_at = header + 40 + palette_entries * 4;
  const std::size_t colour_stride = row_stride(width, bits);
  const std::size_t mask_stride = row_stride(width, 1);
  const auto colour = in.slice(colour_at, colour_stride * height);
  const auto mask = icon ? in.slice(colour_at + colour_stride * height, mask_stride * height)
                         : std::span<const std::uint8_t>{};

  Image image;
  image.width = width;
  image.height = height;
  image.bits_per_pixel = bits;
  if (bits == 8) {  // every colour index must name an entry of the table
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (colour[static_cast<std::size_t>(y) * colour_stride + x] >= palette_entries)
          reject("colour index outside the colour table");
  }
  if (!decode) return image;

  image.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const std::size_t stored_row = static_cast<std::size_t>(height - 1 - y);
    const auto* row = colour.data() + stored_row * colour_stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t b, g, r, a = 255;
      if (bits == 24) {
        b = row[x * 3], g = row[x * 3 + 1], r = row[x * 3 + 2];
      } else if (bits == 32) {
        b = row[x * 4], g = row[x * 4 + 1], r = row[x * 4 + 2], a = row[x * 4 + 3];
      } else {
        const std::size_t entry = row[x];
        b = palette[entry * 4], g = palette[entry * 4 + 1], r = palette[entry * 4 + 2];
      }
      if (icon) {
        const bool transparent = mask[stored_row * mask_stride + x / 8] & (0x80 >> (x % 8));
        if (transparent && bits != 32) a = 0;
      }
      image.pixels[static_cast<std::size_t>(y) * width + x] =
          a == 0 ? 0 : premultiplied(b, g, r, a);
    }
  }
  return image;
}

Image read_bitmap(std::span<const std::uint8_t> file, bool decode) {
  const Reader in(file);
  if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') reject("not a bitmap");
  if (in.u32(10) != 54) reject("bitmaps with a colour table are not supported");
  return decode_dib(in, 14, false, decode);
}

std::vector<Image> read_icon(std::span<const std::uint8_t> file, bool decode) {
  const Reader in(file);
  if (in.u16(0) != 0 || in.u16(2) != 1) reject("not an icon");
  const std::size_t count = in.u16(4);
  if (count == 0) reject("icon without images");
  std::vector<Image> images;
  images.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + i * 16;
    const std::uint32_t size = in.u32(entry + 8);
    const std::uint32_t offset = in.u32(entry + 12);
    images.push_back(decode_dib(Reader(in.slice(offset, size)), 0, true, decode));
  }
  return images;
}

}  // namespace

Image decode_bitmap(std::span<const std::uint8_t> file) { return read_bitmap(file, true); }
std::vector<Image> decode_icon(std::span<const std::uint8_t> file) { return read_icon(file, true); }
void check_bitmap(std::span<const std::uint8_t> file) { read_bitmap(file, false); }
void check_icon(std::span<const std::uint8_t> file) { read_icon(file, false); }

}  // namespace runtime
