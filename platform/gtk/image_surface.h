// Cairo surfaces and pixbufs over the runtime's decoded images, whose pixels
// (premultiplied, blue green red alpha in memory) are cairo's ARGB32 as they are.
#pragma once

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "runtime/image.h"

namespace platform_gtk {

// A surface that reads `image`'s pixels in place: `image` must outlive it.
cairo_surface_t* surface_over(const runtime::Image& image);

// A pixbuf copy of `image` (straight alpha, as GdkPixbuf wants), or null.
GdkPixbuf* pixbuf_from(const runtime::Image& image);

}  // namespace platform_gtk
