/*
 * Finds, with every read bounds-checked, the parts of a .bmp file or of an .ico file's first image
 * that GDI takes as stored, and builds a BITMAPINFO for each. All reads go through part, which
 * raises a runtime error for any range past the end, so u32 and read_header fail the same way on
 * short data. The returned row spans view the caller's bytes, so the file must outlive the Dib.
 */
#include "platform/win32/stored_picture.h"

#include <cstdlib>
#include <cstring>

#include "runtime/error.h"

namespace platform_win32 {
namespace {

// The file header's offset of the pixel rows is read at byte 10.
constexpr std::size_t kFileHeaderSize = 14;  // "BM", file size, reserved, offset of the rows
constexpr std::size_t kIconHeaderSize = 6;   // reserved, type, count
constexpr std::size_t kIconEntrySize = 16;

std::span<const std::uint8_t> part(std::span<const std::uint8_t> bytes, std::size_t at,
                                   std::size_t size) {
  // Written as a subtraction so that at + size cannot wrap; at is checked first so the subtraction
  // itself cannot.
  if (at > bytes.size() || size > bytes.size() - at)
    runtime::raise(runtime::error_number::kInvalidCall, "picture data is cut short");
  return bytes.subspan(at, size);
}

std::uint32_t u32(std::span<const std::uint8_t> bytes, std::size_t at) {
  auto field = part(bytes, at, 4);
  // Little-endian; the top byte is widened first because it would otherwise be shifted as a signed
  // int.
  return field[0] | field[1] << 8 | field[2] << 16 | static_cast<std::uint32_t>(field[3]) << 24;
}

std::size_t row_stride(LONG width, WORD bits_per_pixel) {
  // Rows are padded to whole DWORDs: width 5 at 24 bits is (120 + 31) / 32 * 4 = 16 bytes.
  return (static_cast<std::size_t>(width) * bits_per_pixel + 31) / 32 * 4;
}

std::size_t colour_table_entries(const BITMAPINFOHEADER& header) {
  if (header.biBitCount > 8) return 0;
  // A biClrUsed of zero means the full table, 256 entries at 8 bits; deeper pixels have no table
  // here.
  return header.biClrUsed ? header.biClrUsed : std::size_t{1} << header.biBitCount;
}

BITMAPINFOHEADER read_header(std::span<const std::uint8_t> bytes, std::size_t at) {
  BITMAPINFOHEADER header;
  std::memcpy(&header, part(bytes, at, sizeof header).data(), sizeof header);
  return header;
}

// A BITMAPINFO of `header` followed by `table`, in DWORD-aligned storage.
// A longer stored header is cut to this one, which is all GDI needs here.
std::vector<std::uint32_t> bitmap_info(BITMAPINFOHEADER header,
                                       std::span<const std::uint8_t> table) {
  // The table is placed right after these 40 bytes, so biSize must say 40 for GDI to find it.
  header.biSize = sizeof header;
  std::vector<std::uint32_t> info((sizeof header + table.size() + 3) / 4);
  auto* bytes = reinterpret_cast<std::uint8_t*>(info.data());
  std::memcpy(bytes, &header, sizeof header);
  if (!table.empty()) std::memcpy(bytes + sizeof header, table.data(), table.size());
  return info;
}

}  // namespace

Dib bitmap_file_dib(std::span<const std::uint8_t> file) {
  const std::uint32_t rows_at = u32(file, 10);
  const BITMAPINFOHEADER header = read_header(file, kFileHeaderSize);
  const std::size_t table_size = colour_table_entries(header) * sizeof(RGBQUAD);
  // The stored table follows the header at its stored size, which may exceed 40.
  const auto table = part(file, kFileHeaderSize + header.biSize, table_size);
  const std::size_t rows_size =
      row_stride(header.biWidth, header.biBitCount) * std::abs(header.biHeight);
  return {bitmap_info(header, table), part(file, rows_at, rows_size)};
}

IconImageDibs first_icon_image(std::span<const std::uint8_t> file) {
  // The first directory entry follows the 6-byte header; its image size is at 8 within it, its
  // offset at 12.
  const std::uint32_t image_size = u32(file, kIconHeaderSize + 8);
  const std::uint32_t image_at = u32(file, kIconHeaderSize + 12);
  const auto image = part(file, image_at, image_size);

  BITMAPINFOHEADER header = read_header(image, 0);
  header.biHeight /= 2;  // an icon image stores colour pixels and mask, one above the other
  header.biSizeImage = 0;
  const std::size_t table_size = colour_table_entries(header) * sizeof(RGBQUAD);
  const auto table = part(image, header.biSize, table_size);
  const std::size_t colour_at = header.biSize + table_size;
  const std::size_t colour_size = row_stride(header.biWidth, header.biBitCount) * header.biHeight;
  // The mask rows follow the colour rows and are 1 bit deep: width 32 gives 4 bytes a row.
  const std::size_t mask_size = row_stride(header.biWidth, 1) * header.biHeight;

  BITMAPINFOHEADER mask_header = header;
  mask_header.biBitCount = 1;
  mask_header.biClrUsed = 2;
  mask_header.biClrImportant = 0;
  static constexpr std::uint8_t kBlackAndWhite[] = {0, 0, 0, 0, 255, 255, 255, 0};

  return {
      {bitmap_info(header, table), part(image, colour_at, colour_size)},
      {bitmap_info(mask_header, kBlackAndWhite), part(image, colour_at + colour_size, mask_size)}};
}

}  // namespace platform_win32
