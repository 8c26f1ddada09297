#include "platform/gtk/pointer.h"

#include <algorithm>
#include <exception>

#include "platform/gtk/image_surface.h"

namespace platform_gtk {
namespace {

GdkCursor* make_cursor(GdkDisplay* display, const runtime::Image& image, runtime::HotSpot hot) {
  if (image.width <= 0 || image.height <= 0) return nullptr;
  cairo_surface_t* surface = surface_over(image);
  // The hot spot, kept inside the image.
  GdkCursor* cursor =
      gdk_cursor_new_from_surface(display, surface, std::clamp(hot.x, 0, image.width - 1),
                                  std::clamp(hot.y, 0, image.height - 1));
  cairo_surface_destroy(surface);
  return cursor;
}

}  // namespace

PointerCursors::~PointerCursors() {
  for (auto& [picture, cursor] : cursors_) g_object_unref(cursor);
}

GdkCursor* PointerCursors::cursor_for(GdkDisplay* display, const runtime::Picture& picture) {
  for (const auto& [cached, cursor] : cursors_)
    if (cached.get() == &picture) return cursor;
  const runtime::Image* image = nullptr;
  try {
    image = &picture.image();
  } catch (const std::exception&) {
    return nullptr;  // the caller reports a cursor that cannot be made as a failed status
  }
  cursors_.reserve(cursors_.size() + 1);  // so that keeping the new cursor cannot fail
  GdkCursor* cursor = make_cursor(display, *image, picture.hot_spot());
  if (!cursor) return nullptr;  // not cached: the next call tries again
  // Reference counting never changes what the picture shows.
  cursors_.emplace_back(runtime::Ref<runtime::Picture>(const_cast<runtime::Picture*>(&picture)),
                        cursor);
  return cursor;
}

}  // namespace platform_gtk
