// The window of a Form on GTK 3.
//
// Implemented here:
//  [x] Window: a toplevel with the form's caption and every image of its icon,
//      placed by the system, its client area of the form's size. A larger area
//      shows the background; nothing moves or scales.
//  [x] Painting: the form's background colour, then each shown element's
//      picture 1:1 at its place.
//  [x] Movement: pointer motion in the client area -> Form::mouse_moved with
//      the held buttons and shift keys. Motion outside it while a button is
//      held is no movement over the window.
//  [x] Buttons: a press -> Form::button_pressed; the second press of a pair ->
//      Form::button_double_pressed, paired as Windows pairs them, with the
//      desktop's double-click time and distance; a release ->
//      Form::button_released, telling whether the window shows the point (in
//      the client area, not under another window).
//  [x] Resting pointer: when the window is shown, and when it is usable again
//      after a message box, a pointer resting in the client area is one
//      movement there, so that the form sets the pointer for that place.
//  [x] Pointer: the default, or the form's picture made into a cursor once per
//      picture, at the picture's hot spot; the default while the window is
//      unusable under a message box. Outside the client area the system decides.
//  [x] End: the end of the window ends the message loop.
//  [x] Failures: an exception that escapes a callback is written to the
//      standard error and ends the program with status 1.
// Not here: keyboard, focus, drag and drop, scrolling (the form has none).
#include "platform/gtk/window.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "platform/gtk/image_surface.h"
#include "platform/gtk/message_loop.h"
#include "platform/gtk/pointer.h"
#include "platform/gtk/press_pairing.h"
#include "platform/gtk/text.h"
#include "runtime/pointer_cache.h"

namespace platform_gtk {
namespace {

constexpr int kExitFailure = 1;

namespace mouse = runtime::mouse;

}  // namespace

struct ElementSurface {
  runtime::PixelRect rect;
  cairo_surface_t* surface;  // reads the element's picture in place
};

// Everything the callbacks need, given to each as its data.
struct WindowState {
  explicit WindowState(runtime::Form& form) : form(form) {}

  runtime::Form& form;
  GtkWidget* window = nullptr;  // null once destroyed
  GtkWidget* area = nullptr;    // the client area
  std::vector<ElementSurface> elements;
  runtime::PointerCache<GdkCursor*> cursors{[](GdkCursor* cursor) { g_object_unref(cursor); }};
  GdkCursor* cursor = nullptr;  // the form's pointer; null is the default one
  PressPairing presses;
  guint resting_check = 0;  // the idle source that looks at a resting pointer, if due
  int exit_status = 0;
};

namespace {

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

bool inside_client_area(GtkWidget* area, int x, int y) {
  return x >= 0 && y >= 0 && x < gtk_widget_get_allocated_width(area) &&
         y < gtk_widget_get_allocated_height(area);
}

// Whether the window shows its client area at a point of it: not outside the
// area, not under another window.
bool shows_point(GtkWidget* area, GdkDevice* pointer, int x, int y) {
  return inside_client_area(area, x, y) &&
         gdk_device_get_window_at_position(pointer, nullptr, nullptr) ==
             gtk_widget_get_window(area);
}

DoubleClickLimits double_click_limits(GtkWidget* area) {
  gint time_ms = 0, distance = 0;
  g_object_get(gtk_widget_get_settings(area), "gtk-double-click-time", &time_ms,
               "gtk-double-click-distance", &distance, nullptr);
  return {static_cast<std::uint32_t>(time_ms), distance};
}

// The rule for an exception that escapes a callback: the form lets none out
// of its calls, so one that does is a bug, and the window cannot be trusted.
// It is reported and the window closes, which ends the program with status 1.
// GTK's C frames are never unwound.
template <class Callback>
void guarded(WindowState& state, Callback&& callback) noexcept {
  try {
    callback();
    return;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "mirelta: %s\n", failure.what());
  } catch (...) {
    std::fprintf(stderr, "mirelta: unexpected failure\n");
  }
  state.exit_status = kExitFailure;
  if (state.window) gtk_widget_destroy(state.window);
}

// What the area shows: the form's pointer, or the default one while the
// window cannot be used (insensitive under a message box), as a disabled
// window shows it.
void show_pointer(const WindowState& state) {
  if (!state.area || !gtk_widget_get_realized(state.area)) return;
  gdk_window_set_cursor(gtk_widget_get_window(state.area),
                        gtk_widget_is_sensitive(state.area) ? state.cursor : nullptr);
}

// A pointer that rests in the client area while the window under it changes
// is one movement there, as Windows reports one.
void pointer_rests(WindowState& state) {
  if (!state.area || !gtk_widget_get_mapped(state.area)) return;
  GdkWindow* client = gtk_widget_get_window(state.area);
  GdkDevice* pointer =
      gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(client)));
  double x = 0, y = 0;
  GdkModifierType modifiers{};
  gdk_window_get_device_position_double(client, pointer, &x, &y, &modifiers);
  if (!shows_point(state.area, pointer, pixel(x), pixel(y))) return;
  state.form.mouse_moved(pixel(x), pixel(y), held_buttons(modifiers), shift_keys(modifiers));
}

gboolean on_paint(GtkWidget* area, cairo_t* cr, gpointer data) noexcept {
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

gboolean on_motion(GtkWidget* area, GdkEventMotion* event, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  const int x = pixel(event->x), y = pixel(event->y);
  // While a button is held the area also sees motion outside itself; that is
  // no movement over the window.
  if (!inside_client_area(area, x, y)) return TRUE;
  guarded(state, [&] {
    state.form.mouse_moved(x, y, held_buttons(event->state), shift_keys(event->state));
  });
  return TRUE;
}

gboolean on_button_press(GtkWidget* area, GdkEventButton* event, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  // Every press comes as a plain one; GDK's double and triple presses that
  // follow some of them are its own count, not the one the form goes by.
  const runtime::Integer button = form_button(event->button);
  if (event->type != GDK_BUTTON_PRESS || !button) return TRUE;
  const int x = pixel(event->x), y = pixel(event->y);
  const Press press{event->button, event->time, pixel(event->x_root), pixel(event->y_root)};
  const bool second = state.presses.completes_pair(press, double_click_limits(area));
  guarded(state, [&] {
    if (second)
      state.form.button_double_pressed(x, y, button);
    else
      state.form.button_pressed(x, y, button);
  });
  return TRUE;
}

gboolean on_button_release(GtkWidget* area, GdkEventButton* event, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  const runtime::Integer button = form_button(event->button);
  if (!button) return TRUE;
  const int x = pixel(event->x), y = pixel(event->y);
  // The button's grab reports releases anywhere, also over other windows.
  const bool shown = shows_point(area, event->device, x, y);
  guarded(state, [&] { state.form.button_released(x, y, button, shown); });
  return TRUE;
}

gboolean on_pointer_rests(gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  state.resting_check = 0;
  // Still usable: no other message box has come up meanwhile.
  if (state.area && gtk_widget_is_sensitive(state.area))
    guarded(state, [&] { pointer_rests(state); });
  show_pointer(state);
  return G_SOURCE_REMOVE;
}

gboolean on_shown(GtkWidget*, GdkEvent*, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  guarded(state, [&] { pointer_rests(state); });
  return FALSE;
}

void on_area_realized(GtkWidget*, gpointer data) noexcept {
  show_pointer(*static_cast<WindowState*>(data));
}

void on_usable_changed(GtkWidget* area, GtkStateFlags previous, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  const bool was_usable = !(previous & GTK_STATE_FLAG_INSENSITIVE);
  const bool usable = gtk_widget_is_sensitive(area);
  if (usable == was_usable) return;
  if (!usable) {
    show_pointer(state);
    return;
  }
  // Usable again, a message box gone: the handler that showed it is still
  // running, so the resting pointer is looked at, and the form's pointer
  // shown, once the loop is back.
  if (!state.resting_check) state.resting_check = g_idle_add(on_pointer_rests, &state);
}

void on_destroyed(GtkWidget*, gpointer data) noexcept {
  auto& state = *static_cast<WindowState*>(data);
  state.window = nullptr;
  state.area = nullptr;
  message_loop::quit(state.exit_status);
}

void set_icon(GtkWindow* window, const runtime::Picture& icon) {
  GList* pixbufs = nullptr;
  for (const auto& image : icon.images())
    if (GdkPixbuf* pixbuf = pixbuf_from(image)) pixbufs = g_list_append(pixbufs, pixbuf);
  gtk_window_set_icon_list(window, pixbufs);
  g_list_free_full(pixbufs, g_object_unref);
}

}  // namespace

Window::Window(runtime::Form& form) : state_(std::make_unique<WindowState>(form)) {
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
  g_signal_connect(state.area, "draw", G_CALLBACK(on_paint), &state);
  g_signal_connect(state.area, "motion-notify-event", G_CALLBACK(on_motion), &state);
  g_signal_connect(state.area, "button-press-event", G_CALLBACK(on_button_press), &state);
  g_signal_connect(state.area, "button-release-event", G_CALLBACK(on_button_release), &state);
  g_signal_connect(state.area, "realize", G_CALLBACK(on_area_realized), &state);
  g_signal_connect(state.area, "state-flags-changed", G_CALLBACK(on_usable_changed), &state);
  gtk_container_add(GTK_CONTAINER(window), state.area);
  g_signal_connect(state.window, "map-event", G_CALLBACK(on_shown), &state);
  g_signal_connect(state.window, "destroy", G_CALLBACK(on_destroyed), &state);
}

Window::~Window() {
  WindowState& state = *state_;
  if (state.resting_check) g_source_remove(state.resting_check);
  if (state.window) {
    g_signal_handlers_disconnect_by_data(state.window, &state);
    g_signal_handlers_disconnect_by_data(state.area, &state);
    gtk_widget_destroy(state.window);
  }
  for (const auto& element : state.elements) cairo_surface_destroy(element.surface);
}

GtkWindow* Window::handle() const { return state_->window ? GTK_WINDOW(state_->window) : nullptr; }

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

}  // namespace platform_gtk
