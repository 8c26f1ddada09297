#include "platform/gtk/pointer.h"

#include <algorithm>

#include "platform/gtk/image_surface.h"

namespace platform_gtk {
namespace {

// The fingertip of the 20 x 20 hand, so that a click lands where it points.
constexpr int kHotSpotX = 5;
constexpr int kHotSpotY = 0;

GdkCursor* make_cursor(GdkDisplay* display, const runtime::Image& image) {
  if (image.width <= 0 || image.height <= 0) return nullptr;
  cairo_surface_t* surface = surface_over(image);
  GdkCursor* cursor =
      gdk_cursor_new_from_surface(display, surface, std::min(kHotSpotX, image.width - 1),
                                  std::min(kHotSpotY, image.height - 1));
  cairo_surface_destroy(surface);
  return cursor;
}

}  // namespace

PointerCursors::~PointerCursors() {
  for (auto& [picture, cursor] : cursors_)
    if (cursor) g_object_unref(cursor);
}

GdkCursor* PointerCursors::cursor_for(GdkDisplay* display, const runtime::Picture& picture) {
  for (const auto& [cached, cursor] : cursors_)
    if (cached.get() == &picture) return cursor;
  if (picture.images().empty()) return nullptr;
  cursors_.reserve(cursors_.size() + 1);  // so that keeping the new cursor cannot fail
  GdkCursor* cursor = make_cursor(display, picture.image());
  if (!cursor) return nullptr;  // not cached: the next call tries again
  // Reference counting never changes what the picture shows.
  cursors_.emplace_back(runtime::Ref<runtime::Picture>(const_cast<runtime::Picture*>(&picture)),
                        cursor);
  return cursor;
}

}  // namespace platform_gtk
