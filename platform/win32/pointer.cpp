#include "platform/win32/pointer.h"

#include <algorithm>
#include <exception>

#include "platform/win32/dib.h"

namespace platform_win32 {
namespace {

// Deletes a GDI object when it goes out of scope.
struct GdiObject {
  HGDIOBJ handle;
  ~GdiObject() {
    if (handle) DeleteObject(handle);
  }
};

HBITMAP device_bitmap(HDC screen, const Dib& dib) {
  return CreateDIBitmap(screen, &dib.header(), CBM_INIT, dib.bits.data(), dib.bitmap_info(),
                        DIB_RGB_COLORS);
}

// The mask must stay monochrome: the AND mask of a cursor is one bit deep.
HBITMAP mask_bitmap(HDC screen, const Dib& dib) {
  HBITMAP mask = CreateBitmap(dib.header().biWidth, dib.header().biHeight, 1, 1, nullptr);
  if (mask && !SetDIBits(screen, mask, 0, dib.header().biHeight, dib.bits.data(), dib.bitmap_info(),
                         DIB_RGB_COLORS)) {
    DeleteObject(mask);
    return nullptr;
  }
  return mask;
}

}  // namespace

HCURSOR make_cursor(const runtime::Picture& picture) {
  IconImageDibs image;
  try {
    image = first_icon_image(picture.stored());
  } catch (const std::exception&) {
    return nullptr;  // the caller reports a cursor that cannot be made as a failed status
  }
  HDC screen = GetDC(nullptr);
  if (!screen) return nullptr;
  GdiObject colour{device_bitmap(screen, image.colour)};
  GdiObject mask{mask_bitmap(screen, image.mask)};
  ReleaseDC(nullptr, screen);
  if (!colour.handle || !mask.handle) return nullptr;

  ICONINFO info{};
  info.fIcon = FALSE;
  // The hot spot, kept inside the image.
  const runtime::HotSpot hot = picture.hot_spot();
  info.xHotspot = static_cast<DWORD>(std::clamp<LONG>(hot.x, 0, image.colour.header().biWidth - 1));
  info.yHotspot =
      static_cast<DWORD>(std::clamp<LONG>(hot.y, 0, image.colour.header().biHeight - 1));
  info.hbmMask = static_cast<HBITMAP>(mask.handle);
  info.hbmColor = static_cast<HBITMAP>(colour.handle);
  return CreateIconIndirect(&info);  // copies both bitmaps
}

}  // namespace platform_win32
