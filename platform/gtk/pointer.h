// A pointer made from a picture: a GDK cursor of an icon picture's first
// image, clicking at the picture's hot spot.
#pragma once

#include <gdk/gdk.h>

#include "runtime/picture.h"

namespace platform_gtk {

// The cursor, or null when the picture cannot be read or GDK cannot make one.
// The caller releases it (g_object_unref).
GdkCursor* make_cursor(GdkDisplay* display, const runtime::Picture& picture);

}  // namespace platform_gtk
