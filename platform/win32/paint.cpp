#include "platform/win32/paint.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/win32/stored_picture.h"

namespace platform_win32 {
namespace {

void paint_bitmap(HDC dc, const runtime::Picture& picture, const runtime::PixelRect& place) {
  const Dib dib = bitmap_file_dib(picture.stored());
  const int width = std::min<int>(dib.header().biWidth, place.width);
  const int height = std::min<int>(std::abs(dib.header().biHeight), place.height);
  const int rows = std::abs(dib.header().biHeight);
  // Rows are stored bottom-up, so the picture's top-left pixel is source row `rows - height`
  // counted from the bottom; with a picture the size of its place that is row 0.
  SetDIBitsToDevice(dc, place.left, place.top, width, height, 0, rows - height, 0, rows,
                    dib.bits.data(), dib.bitmap_info(), DIB_RGB_COLORS);
}

std::uint32_t over(std::uint32_t premultiplied, runtime::Colour background) {
  const std::uint32_t uncovered = 255 - (premultiplied >> 24);
  auto channel = [&](int shift, std::uint32_t under) {
    const std::uint32_t value = (premultiplied >> shift & 0xFF) + (under * uncovered + 127) / 255;
    return std::min<std::uint32_t>(value, 255) << shift;
  };
  return channel(16, background.red) | channel(8, background.green) | channel(0, background.blue);
}

// An icon (or any picture with transparency): its first image over the background.
void paint_decoded(HDC dc, const runtime::Picture& picture, const runtime::PixelRect& place,
                   runtime::Colour background) {
  const runtime::Image& image = picture.image();
  std::vector<std::uint32_t> pixels(image.pixels.size());
  std::transform(image.pixels.begin(), image.pixels.end(), pixels.begin(),
                 [&](std::uint32_t pixel) { return over(pixel, background); });
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;  // top row first, as decoded
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, place.left, place.top, std::min(image.width, place.width),
                    std::min(image.height, place.height), 0, 0, 0, image.height, pixels.data(),
                    &info, DIB_RGB_COLORS);
}

}  // namespace

void paint_element(HDC dc, const runtime::PictureElement& element, runtime::Colour background) {
  const runtime::Picture& picture = element.picture();
  if (picture.type() == runtime::PictureType::Bitmap)
    paint_bitmap(dc, picture, element.rect());
  else
    paint_decoded(dc, picture, element.rect(), background);
}

}  // namespace platform_win32
