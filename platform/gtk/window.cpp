// The window of a Form on GTK 3.
//
// Implemented here:
//  [x] toplevel titled with the form's caption, placed by the system
//  [x] the form's icon, every image of it, as the window's icon list
//  [x] client area of the form's size (a drawing area that asks for exactly it)
//  [x] painting: the background colour over the whole area, then every shown
//      element's picture at its place, unscaled; a larger area shows background
//  [x] pointer motion -> Form::mouse_moved with held buttons and shift keys
//  [x] button press/release -> Form::button_pressed/button_released; GDK's
//      double press (the desktop's double-click time and distance) ->
//      Form::button_double_pressed; a release tells whether the window shows
//      the point (not outside the area, not under another window)
//  [x] the pointer: default, or the cursor of a picture (cached per picture);
//      kept when the pointer leaves the window; the default while the window
//      is insensitive (a message box is up), the form's again afterwards
//  [x] the end of the window ends the message loop
// Not here: keyboard, focus, drag and drop, scrolling (the form has none).
#include "platform/gtk/window.h"

#include <cmath>
#include <vector>

#include "platform/gtk/image_surface.h"
#include "platform/gtk/pointer.h"
#include "platform/gtk/text.h"
#include "runtime/pointer_cache.h"

namespace platform_gtk {
namespace {

namespace mouse = runtime::mouse;

runtime::Integer form_button(guint gdk_button) {
  switch (gdk_button) {
    case GDK_BUTTON_PRIMARY:
      return mouse::kLeftButton;
    case GDK_BUTTON_SECONDARY:
      return mouse::kRightButton;
    case GDK_BUTTON_MIDDLE:
      return mouse::kMiddleButton;
    default:
      return 0;  // extra buttons are nothing to the form
  }
}

runtime::Integer held_buttons(guint state) {
  return static_cast<runtime::Integer>(((state & GDK_BUTTON1_MASK) ? mouse::kLeftButton : 0) |
                                       ((state & GDK_BUTTON3_MASK) ? mouse::kRightButton : 0) |
                                       ((state & GDK_BUTTON2_MASK) ? mouse::kMiddleButton : 0));
}

runtime::Integer shift_keys(guint state) {
  return static_cast<runtime::Integer>(((state & GDK_SHIFT_MASK) ? mouse::kShiftKey : 0) |
                                       ((state & GDK_CONTROL_MASK) ? mouse::kCtrlKey : 0) |
                                       ((state & GDK_MOD1_MASK) ? mouse::kAltKey : 0));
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
  runtime::PointerCache<GdkCursor*> cursors{[](GdkCursor* cursor) { g_object_unref(cursor); }};
  GdkCursor* cursor = nullptr;  // the form's pointer; null is the default one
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
  const runtime::Integer button = form_button(event->button);
  const int x = pixel(event->x), y = pixel(event->y);
  // The second press of a double click arrives as a plain press, followed by
  // GDK's double press; a triple press is the double click's third, plain one.
  if (button && event->type == GDK_BUTTON_PRESS) state.form.button_pressed(x, y, button);
  if (button && event->type == GDK_2BUTTON_PRESS) state.form.button_double_pressed(x, y, button);
  return TRUE;
}

// Whether the window shows its client area at a point of a release: the
// button's grab reports releases anywhere, also over other windows.
bool shows_point(GtkWidget* area, const GdkEventButton& event) {
  if (!inside_client_area(area, pixel(event.x), pixel(event.y))) return false;
  return gdk_device_get_window_at_position(event.device, nullptr, nullptr) ==
         gtk_widget_get_window(area);
}

gboolean on_button_release(GtkWidget* area, GdkEventButton* event, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  if (const runtime::Integer button = form_button(event->button))
    state.form.button_released(pixel(event->x), pixel(event->y), button, shows_point(area, *event));
  return TRUE;
}

// What the area shows: the form's pointer, or the default one while the
// window cannot be used (insensitive under a message box), as a disabled
// window shows it.
void show_pointer(const WindowState& state) {
  if (!state.area || !gtk_widget_get_realized(state.area)) return;
  gdk_window_set_cursor(gtk_widget_get_window(state.area),
                        gtk_widget_is_sensitive(state.area) ? state.cursor : nullptr);
}

void on_area_realized(GtkWidget*, gpointer data) noexcept {
  show_pointer(*static_cast<WindowState*>(data));
}

void on_area_state_changed(GtkWidget*, GtkStateFlags, gpointer data) noexcept {
  show_pointer(*static_cast<WindowState*>(data));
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

Window::Window(runtime::Form& form, void (*on_destroyed)())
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
  g_signal_connect(state.area, "state-flags-changed", G_CALLBACK(on_area_state_changed), &state);
  gtk_container_add(GTK_CONTAINER(window), state.area);
  g_signal_connect(state.window, "destroy", G_CALLBACK(on_window_destroyed), &state);
}

Window::~Window() {
  if (state_->window) {
    g_signal_handlers_disconnect_by_data(state_->window, state_.get());
    g_signal_handlers_disconnect_by_data(state_->area, state_.get());
    gtk_widget_destroy(state_->window);
  }
  for (const auto& element : state_->elements) cairo_surface_destroy(element.surface);
}

void Window::show() { gtk_widget_show_all(state_->window); }

runtime::Status Window::apply_pointer(runtime::Integer shape, const runtime::Picture* image) {
  WindowState& state = *state_;
  GdkCursor* made = nullptr;
  if (image) {
    GdkDisplay* display =
        state.area ? gtk_widget_get_display(state.area) : gdk_display_get_default();
    made = state.cursors.pointer_for(*image, [display](const runtime::Picture& picture) {
      return make_cursor(display, picture);
    });
    if (!made) return runtime::status::kInvalidPicture;
  }
  GdkCursor* cursor = shape == runtime::kPointerCustom ? made : nullptr;
  // Every movement sets the pointer again; only a change needs to reach the X server.
  if (cursor == state.cursor) return 0;
  state.cursor = cursor;
  show_pointer(state);
  return 0;
}

GtkWindow* Window::handle() const { return state_->window ? GTK_WINDOW(state_->window) : nullptr; }

}  // namespace platform_gtk
