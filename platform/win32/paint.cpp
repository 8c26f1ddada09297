#include "platform/win32/paint.h"

#include <algorithm>
#include <cstdlib>

#include "platform/win32/dib.h"

namespace platform_win32 {

void paint_element(HDC dc, const runtime::PictureElement& element) {
  const runtime::Picture& picture = element.picture();
  if (picture.type() != runtime::PictureType::Bitmap) return;
  const runtime::PixelRect place = element.rect();
  const Dib dib = bitmap_file_dib(picture.stored());
  const int width = std::min<int>(dib.header().biWidth, place.width);
  const int height = std::min<int>(std::abs(dib.header().biHeight), place.height);
  const int rows = std::abs(dib.header().biHeight);
  // Rows are stored bottom-up, so the picture's top-left pixel is source row `rows - height`
  // counted from the bottom; with a picture the size of its place that is row 0.
  SetDIBitsToDevice(dc, place.left, place.top, width, height, 0, rows - height, 0, rows,
                    dib.bits.data(), dib.bitmap_info(), DIB_RGB_COLORS);
}

}  // namespace platform_win32
