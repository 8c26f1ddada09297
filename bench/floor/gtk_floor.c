/* The toolkit floor for the start-up benchmark: the least a GTK3 program can do
 * to show an 800 × 653 window with seven pictures of the showcase's sizes. */
#include <gtk/gtk.h>

/* Each entry places one picture in the 800 × 653 drawing area at x, y with its width and height;
   the seventh, at y 520 and 128 high, ends at y 648, inside the area. */
static const struct {
  int x, y, width, height;
} kPictures[] = {{8, 8, 200, 60},     {8, 72, 779, 424}, {16, 496, 205, 20}, {296, 496, 206, 18},
                 {568, 496, 225, 18}, {344, 8, 447, 56}, {16, 520, 444, 128}};

/* Filled once in main before the window is shown, then painted by draw on every redraw. */
static cairo_surface_t* surfaces[7];

static gboolean draw(GtkWidget* widget, cairo_t* cr, gpointer data) {
  (void)widget;
  (void)data;
  /* White first, so the area around the seven pictures is painted too. */
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (int i = 0; i < 7; ++i) {
    cairo_set_source_surface(cr, surfaces[i], kPictures[i].x, kPictures[i].y);
    cairo_paint(cr);
  }
  /* TRUE stops any further draw handlers from running after this one. */
  return TRUE;
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  for (int i = 0; i < 7; ++i) {
    surfaces[i] =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictures[i].width, kPictures[i].height);
    cairo_t* cr = cairo_create(surfaces[i]);
    /* Each surface gets its own green, 51 + 25 × i: 51 for the first and 201 for the seventh, so
       the seven pictures can be told apart. */
    cairo_set_source_rgb(cr, 51 / 255.0, (51 + 25 * i) / 255.0, 153 / 255.0); /* probe colour */
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Floor");
  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_size_request(area, 800, 653);
  g_signal_connect(area, "draw", G_CALLBACK(draw), NULL);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  gtk_container_add(GTK_CONTAINER(window), area);
  gtk_widget_show_all(window);
  /* Returns once the destroy handler has called gtk_main_quit. */
  gtk_main();
  return 0;
}
