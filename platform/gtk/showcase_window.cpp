// The window of a Form on GTK 3.
//
// Implemented here:
//  [x] toplevel titled with the form's caption, placed by the system
//  [x] the form's icon, every image of it, as the window's icon list
//  [x] client area of the form's size (a drawing area that asks for exactly it)
//  [x] painting: the background colour over the whole area, then every shown
//      element's picture at its place, unscaled; a larger area shows background
//  [x] pointer motion -> Form::mouse_moved with held buttons and shift keys
//  [x] button press/release -> Form::button_pressed/button_released
//  [x] the pointer: default, or the cursor of a picture (cached per picture);
//      kept when the pointer leaves the window
//  [x] the end of the window ends the message loop
// Not here: keyboard, focus, drag and drop, scrolling (the form has none).
#include "platform/gtk/showcase_window.h"

#include <cmath>
#include <vector>

#include "platform/gtk/image_surface.h"
#include "platform/gtk/pointer.h"
#include "platform/gtk/text.h"

namespace platform_gtk {
namespace {

constexpr runtime::Status kPointerFailed = -1;

// Form button and shift values: left 1, right 2, middle 4; shift 1, ctrl 2, alt 4.
constexpr runtime::Integer kLeft = 1, kRight = 2, kMiddle = 4;
constexpr runtime::Integer kShift = 1, kCtrl = 2, kAlt = 4;

runtime::Integer form_button(guint gdk_button) {
  switch (gdk_button) {
    case GDK_BUTTON_PRIMARY:
      return kLeft;
    case GDK_BUTTON_SECONDARY:
      return kRight;
    case GDK_BUTTON_MIDDLE:
      return kMiddle;
    default:
      return 0;  // extra buttons are nothing to the form
  }
}

runtime::Integer held_buttons(guint state) {
  return static_cast<runtime::Integer>(((state & GDK_BUTTON1_MASK) ? kLeft : 0) |
                                       ((state & GDK_BUTTON3_MASK) ? kRight : 0) |
                                       ((state & GDK_BUTTON2_MASK) ? kMiddle : 0));
}

runtime::Integer shift_keys(guint state) {
  return static_cast<runtime::Integer>(((state & GDK_SHIFT_MASK) ? kShift : 0) |
                                       ((state & GDK_CONTROL_MASK) ? kCtrl : 0) |
                                       ((state & GDK_MOD1_MASK) ? kAlt : 0));
}

int pixel(double coordinate) { return static_cast<int>(std::floor(coordinate)); }

}  // namespace

struct ElementSurface {
  runtime::PixelRect rect;
  cairo_surface_t* surface;  // reads the element's picture in place
};

struct WindowState {
  WindowState(runtime::Form& form, void (*on_destroyed)())
      : form(form), on_destroyed(on_destroyed) {}

  runtime::Form& form;
  void (*on_destroyed)();
  GtkWidget* window = nullptr;  // null once destroyed
  GtkWidget* area = nullptr;
  std::vector<ElementSurface> elements;
  PointerCursors cursors;
  GdkCursor* cursor = nullptr;  // what the area shows; null is the default pointer
};

namespace {

// GTK's callbacks are noexcept: the Form's calls let no handler error out, so
// anything that still escapes is a bug, and it ends the program here rather
// than unwinding through GTK's C frames.

gboolean on_draw(GtkWidget* area, cairo_t* cr, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  const runtime::Colour background = state.form.description().background;
  cairo_set_source_rgb(cr, background.red / 255.0, background.green / 255.0,
                       background.blue / 255.0);
  cairo_rectangle(cr, 0, 0, gtk_widget_get_allocated_width(area),
                  gtk_widget_get_allocated_height(area));
  cairo_fill(cr);
  for (const auto& element : state.elements) {
    cairo_set_source_surface(cr, element.surface, element.rect.left, element.rect.top);
    cairo_rectangle(cr, element.rect.left, element.rect.top, element.rect.width,
                    element.rect.height);
    cairo_fill(cr);
  }
  return TRUE;
}

bool inside_client_area(GtkWidget* area, int x, int y) {
  return x >= 0 && y >= 0 && x < gtk_widget_get_allocated_width(area) &&
         y < gtk_widget_get_allocated_height(area);
}

gboolean on_motion(GtkWidget* area, GdkEventMotion* event, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  const int x = pixel(event->x), y = pixel(event->y);
  // While a button is held the area also sees motion outside itself; that is
  // no movement over the form.
  if (inside_client_area(area, x, y))
    state.form.mouse_moved(x, y, held_buttons(event->state), shift_keys(event->state));
  return TRUE;
}

gboolean on_button_press(GtkWidget*, GdkEventButton* event, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  // A double click also arrives as two plain presses; its extra event is not a press.
  const runtime::Integer button = form_button(event->button);
  if (event->type == GDK_BUTTON_PRESS && button)
    state.form.button_pressed(pixel(event->x), pixel(event->y), button);
  return TRUE;
}

gboolean on_button_release(GtkWidget*, GdkEventButton* event, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  if (const runtime::Integer button = form_button(event->button))
    state.form.button_released(pixel(event->x), pixel(event->y), button);
  return TRUE;
}

void on_area_realized(GtkWidget* area, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  gdk_window_set_cursor(gtk_widget_get_window(area), state.cursor);
}

void on_window_destroyed(GtkWidget*, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  state.window = nullptr;
  state.area = nullptr;
  state.on_destroyed();
}

void set_icon(GtkWindow* window, const runtime::Picture& icon) {
  GList* pixbufs = nullptr;
  for (const auto& image : icon.images())
    if (GdkPixbuf* pixbuf = pixbuf_from(image)) pixbufs = g_list_append(pixbufs, pixbuf);
  gtk_window_set_icon_list(window, pixbufs);
  g_list_free_full(pixbufs, g_object_unref);
}

}  // namespace

ShowcaseWindow::ShowcaseWindow(runtime::Form& form, void (*on_destroyed)())
    : state_(std::make_unique<WindowState>(form, on_destroyed)) {
  WindowState& state = *state_;
  for (const auto* element : form.shown_elements())
    state.elements.push_back({element->rect(), surface_over(element->picture().image())});

  state.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(state.window);
  gtk_window_set_title(window, to_utf8(form.description().caption).c_str());
  set_icon(window, form.icon());

  state.area = gtk_drawing_area_new();
  gtk_widget_set_size_request(state.area, form.client_width(), form.client_height());
  gtk_widget_add_events(state.area,
                        GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
  g_signal_connect(state.area, "draw", G_CALLBACK(on_draw), &state);
  g_signal_connect(state.area, "motion-notify-event", G_CALLBACK(on_motion), &state);
  g_signal_connect(state.area, "button-press-event", G_CALLBACK(on_button_press), &state);
  g_signal_connect(state.area, "button-release-event", G_CALLBACK(on_button_release), &state);
  g_signal_connect(state.area, "realize", G_CALLBACK(on_area_realized), &state);
  gtk_container_add(GTK_CONTAINER(window), state.area);
  g_signal_connect(state.window, "destroy", G_CALLBACK(on_window_destroyed), &state);
}

ShowcaseWindow::~ShowcaseWindow() {
  if (state_->window) {
    g_signal_handlers_disconnect_by_data(state_->window, state_.get());
    g_signal_handlers_disconnect_by_data(state_->area, state_.get());
    gtk_widget_destroy(state_->window);
  }
  for (const auto& element : state_->elements) cairo_surface_destroy(element.surface);
}

void ShowcaseWindow::show() { gtk_widget_show_all(state_->window); }

runtime::Status ShowcaseWindow::apply_pointer(runtime::Integer shape,
                                              const runtime::Picture* image) {
  WindowState& state = *state_;
  GdkCursor* cursor = nullptr;
  if (shape == runtime::kPointerCustom && image) {
    GdkDisplay* display =
        state.area ? gtk_widget_get_display(state.area) : gdk_display_get_default();
    cursor = state.cursors.cursor_for(display, *image);
    if (!cursor) return kPointerFailed;
  } else if (shape != runtime::kPointerDefault && shape != runtime::kPointerCustom) {
    return kPointerFailed;  // the standard shapes are not drawn here
  }
  // Custom with no image yet shows the default pointer. Every movement sets the
  // pointer again; only a change needs to reach the X server.
  if (cursor == state.cursor) return 0;
  state.cursor = cursor;
  if (state.area && gtk_widget_get_realized(state.area))
    gdk_window_set_cursor(gtk_widget_get_window(state.area), cursor);
  return 0;
}

GtkWindow* ShowcaseWindow::toplevel() const {
  return state_->window ? GTK_WINDOW(state_->window) : nullptr;
}

}  // namespace platform_gtk
