/*
 * Paints a white "i" on a blue disc onto a new ARGB32 surface, drawn on a 48-unit grid that is
 * scaled to `size`, and wraps that surface in a GTK image widget.
 */
#include "platform/gtk/information_icon.h"

#include <cmath>

namespace platform_gtk {

GtkWidget* information_icon(int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  // For a size of 24 the scale is 0.5, so the disc's radius of 22 becomes 11 pixels.
  cairo_scale(cr, size / 48.0, size / 48.0);
  cairo_arc(cr, 24, 24, 22, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.20, 0.40, 0.70);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_arc(cr, 24, 13.5, 3.5, 0, 2 * M_PI);  // the dot
  cairo_fill(cr);
  cairo_rectangle(cr, 20.5, 20, 7, 18);  // the stem
  cairo_fill(cr);
  cairo_destroy(cr);
  GtkWidget* image = gtk_image_new_from_surface(surface);
  cairo_surface_destroy(surface);  // the image keeps its own reference
  return image;
}

}  // namespace platform_gtk
