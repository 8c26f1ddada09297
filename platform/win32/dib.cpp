#include "platform/win32/dib.h"

#include <cstring>

#include "runtime/image.h"

namespace platform_win32 {
namespace {

// A BITMAPINFO of `header` followed by `table`, in DWORD-aligned storage.
std::vector<std::uint32_t> bitmap_info(const BITMAPINFOHEADER& header,
                                       std::span<const std::uint8_t> table) {
  std::vector<std::uint32_t> info((sizeof header + table.size() + 3) / 4);
  auto* bytes = reinterpret_cast<std::uint8_t*>(info.data());
  std::memcpy(bytes, &header, sizeof header);
  if (!table.empty()) std::memcpy(bytes + sizeof header, table.data(), table.size());
  return info;
}

// The stored header with the height of the colour pixels alone: an icon
// image's stored height counts its mask too.
BITMAPINFOHEADER colour_header(const runtime::DibLayout& layout) {
  BITMAPINFOHEADER header;
  static_assert(sizeof header == 40);
  std::memcpy(&header, layout.header.data(), sizeof header);
  header.biHeight = layout.height;
  header.biSizeImage = 0;
  return header;
}

Dib colour_dib(const runtime::DibLayout& layout) {
  return {bitmap_info(colour_header(layout), layout.palette), layout.colour};
}

}  // namespace

Dib bitmap_file_dib(std::span<const std::uint8_t> file) {
  return colour_dib(runtime::bitmap_layout(file));
}

IconImageDibs first_icon_image(std::span<const std::uint8_t> file) {
  const runtime::DibLayout layout = runtime::icon_layouts(file).front();
  BITMAPINFOHEADER mask_header = colour_header(layout);
  mask_header.biBitCount = 1;
  mask_header.biClrUsed = 2;
  mask_header.biClrImportant = 0;
  static constexpr std::uint8_t kBlackAndWhite[] = {0, 0, 0, 0, 255, 255, 255, 0};
  return {colour_dib(layout), {bitmap_info(mask_header, kBlackAndWhite), layout.mask}};
}

}  // namespace platform_win32
