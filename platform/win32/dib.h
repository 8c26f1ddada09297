// The parts of a stored picture file that GDI takes as they are, as the form
// runtime locates them: a bitmap's information header and pixel rows, an icon
// image's colour table, colour pixels and transparency mask.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

namespace platform_win32 {

// A device-independent bitmap: the BITMAPINFO (header and any colour table,
// suitably aligned) and its rows as stored.
struct Dib {
  std::vector<std::uint32_t> info;  // a BITMAPINFO, DWORD-aligned
  std::span<const std::uint8_t> bits;

  const BITMAPINFO* bitmap_info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
  const BITMAPINFOHEADER& header() const { return bitmap_info()->bmiHeader; }
};

// The pixel rows of a .bmp file image. Throws runtime::Error for a bad one.
Dib bitmap_file_dib(std::span<const std::uint8_t> file);

// The first image of a .ico file image, split into its colour pixels and its
// 1-bit mask (1 = transparent), each a bottom-up DIB of the image's true height.
struct IconImageDibs {
  Dib colour;
  Dib mask;
};
IconImageDibs first_icon_image(std::span<const std::uint8_t> file);

}  // namespace platform_win32
