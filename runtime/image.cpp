/*
 * Checks and decodes stored bitmap and icon files. A Reader does bounds-checked little-endian
 * reads. locate_dib() checks one device-independent bitmap and records where its parts lie.
 * decode() then walks that layout into premultiplied top-down pixels without further bounds
 * checks, relying on the checks locate_dib() made. Every failed check throws an invalid-call
 * error.
 */
#include "runtime/image.h"

#include "runtime/error.h"

namespace runtime {
namespace {

[[noreturn]] void reject(const char* why) { raise(error_number::kInvalidCall, why); }

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // The top byte is widened before the shift by 24, since a promoted int cannot hold the result
  // when that byte's high bit is set.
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
  // Testing size against size() - at, after at is known to be in range, keeps at + size from
  // wrapping around.
  void need(std::size_t at, std::size_t size) const {
    if (at > bytes_.size() || size > bytes_.size() - at) reject("picture data is cut short");
  }
  std::span<const std::uint8_t> bytes_;
};

// Rows are padded to whole 4-byte words. Three pixels at 24 bits take 72 bits, and (72 + 31) / 32
// * 4 = 12 bytes; a three-pixel mask row takes 4 bytes.
std::size_t row_stride(int width, int bits_per_pixel) {
  return (static_cast<std::size_t>(width) * bits_per_pixel + 31) / 32 * 4;
}

std::uint32_t premultiplied(std::uint32_t b, std::uint32_t g, std::uint32_t r, std::uint32_t a) {
  // Opaque colours pass unchanged; others are scaled with rounding, so blue 200 at alpha 128 gives
  // (25600 + 127) / 255 = 100.
  if (a != 255) {
    b = (b * a + 127) / 255;
    g = (g * a + 127) / 255;
    r = (r * a + 127) / 255;
  }
  return a << 24 | r << 16 | g << 8 | b;
}

// Locates and checks one device-independent bitmap: its 40-byte header at
// `header`, its colour table, its rows bottom-up and, for an icon image (whose
// stored height counts colour pixels and mask together), its transparency mask.
DibLayout locate_dib(const Reader& in, std::size_t header, bool icon) {
  // The fields read follow the standard information header: width at 4, height at 8, bit count at
  // 14, compression at 16 and colours used at 32.
  if (in.u32(header) != 40) reject("unsupported bitmap header");
  const std::int32_t width = in.i32(header + 4);
  std::int32_t height = in.i32(header + 8);
  const int bits = in.u16(header + 14);
  if (in.u32(header + 16) != 0) reject("compressed bitmaps are not supported");
  // An icon image's stored height covers colour and mask together, so a stored 64 means 32 rows of
  // each.
  if (icon) height /= 2;
  // A negative height, which would mean top-down rows, is refused here along with any size over
  // 4096.
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) reject("bad picture size");
  if (bits != 24 && bits != 8 && bits != 32) reject("unsupported pixel depth");
  if (!icon && bits != 24) reject("unsupported bitmap depth");

  std::size_t palette_entries = bits == 8 ? 256 : 0;
  // An 8-bit image has 256 entries unless its colours-used field is nonzero; a count above 256 is
  // refused.
  if (bits == 8 && in.u32(header + 32) != 0) palette_entries = in.u32(header + 32);
  if (palette_entries > 256) reject("bad colour table");

  DibLayout layout;
  layout.width = width;
  layout.height = height;
  layout.bits_per_pixel = bits;
  layout.header = in.slice(header, 40);
  layout.palette = in.slice(header + 40, palette_entries * 4);
  layout.colour_stride = row_stride(width, bits);
  const std::size_t colour_at = header + 40 + layout.palette.size();
  layout.colour = in.slice(colour_at, layout.colour_stride * height);
  if (icon) {
    layout.mask_stride = row_stride(width, 1);
    layout.mask = in.slice(colour_at + layout.colour.size(), layout.mask_stride * height);
  }
  // This check is what lets decode() index the colour table without bounds checks.
  if (bits == 8) {  // every colour index must name an entry of the table
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (layout.colour[static_cast<std::size_t>(y) * layout.colour_stride + x] >=
            palette_entries)
          reject("colour index outside the colour table");
  }
  return layout;
}

}  // namespace

DibLayout bitmap_layout(std::span<const std::uint8_t> file) {
  const Reader in(file);
  // The length is checked before the signature bytes are read; 54 is the 14-byte file header plus
  // the 40-byte information header.
  if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') reject("not a bitmap");
  // The pixel data must start at exactly 54, right after the information header.
  if (in.u32(10) != 54) reject("bitmaps with a colour table are not supported");
  return locate_dib(in, 14, false);
}

std::vector<DibLayout> icon_layouts(std::span<const std::uint8_t> file) {
  const Reader in(file);
  // The directory begins with a reserved 0 and type 1. Each 16-byte entry, from offset 6 on, gives
  // its image's size at 8 and offset at 12.
  if (in.u16(0) != 0 || in.u16(2) != 1) reject("not an icon");
  const std::size_t count = in.u16(4);
  if (count == 0) reject("icon without images");
  std::vector<DibLayout> images;
  images.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + i * 16;
    const std::uint32_t size = in.u32(entry + 8);
    const std::uint32_t offset = in.u32(entry + 12);
    // Each image is read through its own slice, so its header starts at 0 and none of its parts
    // can reach past its entry's size.
    images.push_back(locate_dib(Reader(in.slice(offset, size)), 0, true));
  }
  return images;
}

Image decode(const DibLayout& layout) {
  const int width = layout.width, height = layout.height, bits = layout.bits_per_pixel;
  const bool masked = !layout.mask.empty() && bits != 32;  // 32 bits carry their own alpha
  Image image;
  image.width = width;
  image.height = height;
  image.bits_per_pixel = bits;
  image.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // Stored rows run bottom-up, so output row 0 comes from stored row height - 1.
    const std::size_t stored_row = static_cast<std::size_t>(height - 1 - y);
    const auto* row = layout.colour.data() + stored_row * layout.colour_stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t b, g, r, a = 255;
      if (bits == 24) {
        b = row[x * 3], g = row[x * 3 + 1], r = row[x * 3 + 2];
      } else if (bits == 32) {
        b = row[x * 4], g = row[x * 4 + 1], r = row[x * 4 + 2], a = row[x * 4 + 3];
      } else {
        // A table entry holds blue, green, red and a fourth byte that is not read.
        const auto* entry = layout.palette.data() + std::size_t{row[x]} * 4;
        b = entry[0], g = entry[1], r = entry[2];
      }
      // The mask packs 8 pixels to a byte, leftmost in the high bit: x = 10 tests byte 1 against
      // 0x20.
      if (masked && layout.mask[stored_row * layout.mask_stride + x / 8] & (0x80 >> (x % 8))) a = 0;
      // A pixel with zero alpha becomes 0, whatever its colour bytes.
      image.pixels[static_cast<std::size_t>(y) * width + x] =
          a == 0 ? 0 : premultiplied(b, g, r, a);
    }
  }
  return image;
}

Image decode_bitmap(std::span<const std::uint8_t> file) { return decode(bitmap_layout(file)); }

std::vector<Image> decode_icon(std::span<const std::uint8_t> file) {
  std::vector<Image> images;
  for (const auto& layout : icon_layouts(file)) images.push_back(decode(layout));
  return images;
}

// These build the layouts only for the exceptions they may throw, then discard them.
void check_bitmap(std::span<const std::uint8_t> file) { bitmap_layout(file); }
void check_icon(std::span<const std::uint8_t> file) { icon_layouts(file); }

}  // namespace runtime
