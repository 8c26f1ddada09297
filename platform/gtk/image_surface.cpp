#include "platform/gtk/image_surface.h"

#include <gdk/gdk.h>

namespace platform_gtk {

cairo_surface_t* surface_over(const runtime::Image& image) {
  // Cairo only reads a source surface; its type has no const form.
  auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
  return cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, image.width, image.height,
                                             image.width * 4);
}

GdkPixbuf* pixbuf_from(const runtime::Image& image) {
  cairo_surface_t* surface = surface_over(image);
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_surface(surface, 0, 0, image.width, image.height);
  cairo_surface_destroy(surface);
  return pixbuf;
}

}  // namespace platform_gtk
