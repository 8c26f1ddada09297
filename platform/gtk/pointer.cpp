#include "platform/gtk/pointer.h"

#include <algorithm>
#include <exception>

#include "platform/gtk/image_surface.h"

namespace platform_gtk {

GdkCursor* make_cursor(GdkDisplay* display, const runtime::Picture& picture) {
  const runtime::Image* image = nullptr;
  try {
    image = &picture.image();
  } catch (const std::exception&) {
    return nullptr;  // the caller reports a cursor that cannot be made as a failed status
  }
  if (image->width <= 0 || image->height <= 0) return nullptr;
  cairo_surface_t* surface = surface_over(*image);
  // The hot spot, kept inside the image.
  const runtime::HotSpot hot = picture.hot_spot();
  GdkCursor* cursor =
      gdk_cursor_new_from_surface(display, surface, std::clamp(hot.x, 0, image->width - 1),
                                  std::clamp(hot.y, 0, image->height - 1));
  cairo_surface_destroy(surface);
  return cursor;
}

}  // namespace platform_gtk
