// The window of a Form on Win32.
//
// Implemented here:
//  [x] Window: a window of our own class with the form's caption (W API) and the
//      program icon of the resource section (group 1) at the big and small sizes,
//      placed by the system, its client area of the form's size (AdjustWindowRectEx).
//      A larger area shows the background; nothing moves or scales.
//  [x] Painting: the class's background brush of the form's colour, then each shown
//      element's stored bitmap 1:1 at its place.
//  [x] Movement: WM_MOUSEMOVE in the client area -> Form::mouse_moved with the held
//      buttons and shift keys. Motion outside it while the mouse is captured (from a
//      press to its release) is no movement over the window.
//  [x] Buttons: a press -> Form::button_pressed; the second press of a pair (the
//      system's double click, CS_DBLCLKS) -> Form::button_double_pressed; a release
//      -> Form::button_released, telling whether the window shows the point (in the
//      client area, not under another window).
//  [x] Resting pointer: when the window is shown, and when it is usable again after
//      a message box, a pointer resting in the client area is one movement there, so
//      that the form sets the pointer for that place.
//  [x] Pointer: the arrow, or the form's picture made into a cursor once per
//      picture, at the picture's hot spot; the arrow while the window is disabled
//      under a message box. Outside the client area the system decides.
//  [x] End: the end of the window ends the message loop.
//  [x] Failures: an exception that escapes a callback is written to the standard
//      error and ends the program with status 1.
// Not here: keyboard, focus, drag and drop, scrolling (the form has none).
#include "platform/win32/window.h"

#include <windowsx.h>

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "platform/win32/paint.h"
#include "platform/win32/pointer.h"
#include "platform/win32/wide_text.h"
#include "runtime/pointer_cache.h"

namespace platform_win32 {
namespace {

constexpr int kExitFailure = 1;
constexpr wchar_t kClassName[] = L"MireltaForm";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kExStyle = 0;
constexpr WORD kProgramIconId = 1;
// Posted to the window when it is enabled again, to look at a resting pointer
// once the message box has gone.
constexpr UINT kPointerRests = WM_APP;

namespace mouse = runtime::mouse;

}  // namespace

// Everything the window procedure needs, reached through GWLP_USERDATA.
struct WindowState {
  explicit WindowState(runtime::Form& form) : form(form) {}

  runtime::Form& form;
  HWND window = nullptr;  // null once destroyed
  HINSTANCE instance = nullptr;
  bool class_registered = false;
  HBRUSH background = nullptr;
  HICON big_icon = nullptr;
  HICON small_icon = nullptr;
  runtime::PointerCache<HCURSOR> cursors{[](HCURSOR cursor) { DestroyCursor(cursor); }};
  HCURSOR cursor = nullptr;  // the form's pointer; null is the arrow
  int exit_status = 0;
};

namespace {

runtime::Integer form_button(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
      return mouse::kLeftButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
      return mouse::kRightButton;
    default:
      return mouse::kMiddleButton;
  }
}

runtime::Integer held_buttons(WPARAM keys) {
  return static_cast<runtime::Integer>(((keys & MK_LBUTTON) ? mouse::kLeftButton : 0) |
                                       ((keys & MK_RBUTTON) ? mouse::kRightButton : 0) |
                                       ((keys & MK_MBUTTON) ? mouse::kMiddleButton : 0));
}

// Alt is no MK_ flag: it is read from the keyboard's state at the message.
runtime::Integer shift_keys(WPARAM keys) {
  return static_cast<runtime::Integer>(((keys & MK_SHIFT) ? mouse::kShiftKey : 0) |
                                       ((keys & MK_CONTROL) ? mouse::kCtrlKey : 0) |
                                       ((GetKeyState(VK_MENU) < 0) ? mouse::kAltKey : 0));
}

// The MK_ flags of a mouse message, for a movement that comes with none.
WPARAM keys_held_now() {
  const std::pair<int, WPARAM> keys[] = {{VK_LBUTTON, MK_LBUTTON},
                                         {VK_RBUTTON, MK_RBUTTON},
                                         {VK_MBUTTON, MK_MBUTTON},
                                         {VK_SHIFT, MK_SHIFT},
                                         {VK_CONTROL, MK_CONTROL}};
  WPARAM held = 0;
  for (const auto& [key, flag] : keys)
    if (GetKeyState(key) < 0) held |= flag;
  return held;
}

POINT point_of(LPARAM where) { return {GET_X_LPARAM(where), GET_Y_LPARAM(where)}; }

bool inside_client_area(HWND window, POINT point) {
  RECT client;
  return GetClientRect(window, &client) && PtInRect(&client, point);
}

// Whether the window shows its client area at a point of it: not outside the
// area, not under another window.
bool shows_point(HWND window, POINT point) {
  if (!inside_client_area(window, point)) return false;
  POINT screen = point;
  return ClientToScreen(window, &screen) && WindowFromPoint(screen) == window;
}

// Where the pointer is, in client pixels, when the window shows it there.
bool pointer_shown_at(HWND window, POINT& point) {
  return GetCursorPos(&point) && ScreenToClient(window, &point) && shows_point(window, point);
}

// The rule for an exception that escapes a callback: the form lets none out
// of its calls, so one that does is a bug, and the window cannot be trusted.
// It is reported and the window closes, which ends the program with status 1.
// The system's frames are never unwound.
template <class Callback>
LRESULT guarded(WindowState& state, Callback&& callback) noexcept {
  try {
    return callback();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "Mirelta: %s\n", failure.what());
  } catch (...) {
    std::fprintf(stderr, "Mirelta: unexpected failure\n");
  }
  state.exit_status = kExitFailure;
  if (state.window) DestroyWindow(state.window);
  return 0;
}

// What the window shows where the pointer rests on its client area: the form's
// pointer, or the arrow while the window cannot be used (disabled under a
// message box).
void show_pointer(const WindowState& state) {
  POINT point;
  if (!state.window || !pointer_shown_at(state.window, point)) return;
  const bool usable = IsWindowEnabled(state.window);
  SetCursor(usable && state.cursor ? state.cursor : LoadCursorW(nullptr, IDC_ARROW));
}

// A pointer that rests in the client area while the window under it changes
// is one movement there, as Windows reports one.
void pointer_rests(WindowState& state) {
  POINT point;
  if (!state.window || !pointer_shown_at(state.window, point)) return;
  const WPARAM keys = keys_held_now();
  state.form.mouse_moved(point.x, point.y, held_buttons(keys), shift_keys(keys));
}

void on_paint(WindowState& state) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(state.window, &ps);
  for (const runtime::PictureElement* element : state.form.shown_elements()) {
    const runtime::PixelRect place = element->rect();
    const RECT area{place.left, place.top, place.left + place.width, place.top + place.height};
    RECT overlap;
    if (IntersectRect(&overlap, &area, &ps.rcPaint)) paint_element(dc, *element);
  }
  EndPaint(state.window, &ps);
}

void on_motion(WindowState& state, WPARAM keys, LPARAM where) {
  const POINT point = point_of(where);
  // While the mouse is captured, moves outside the client area arrive too; they
  // are no movement over the window.
  if (!inside_client_area(state.window, point)) return;
  state.form.mouse_moved(point.x, point.y, held_buttons(keys), shift_keys(keys));
}

// The system sends the second press of a pair as a double press instead of a plain one.
void on_button_press(WindowState& state, UINT message, LPARAM where, bool second) {
  // Captured until the release, so that a release outside still arrives.
  SetCapture(state.window);
  const POINT point = point_of(where);
  if (second)
    state.form.button_double_pressed(point.x, point.y, form_button(message));
  else
    state.form.button_pressed(point.x, point.y, form_button(message));
}

void on_button_release(WindowState& state, UINT message, WPARAM keys, LPARAM where) {
  const POINT point = point_of(where);
  // The capture reports releases anywhere, also over other windows.
  const bool shown = shows_point(state.window, point);
  // Let go of the mouse before the click runs: its handler may open a message box.
  if (!held_buttons(keys)) ReleaseCapture();
  state.form.button_released(point.x, point.y, form_button(message), shown);
}

LRESULT on_set_cursor(WindowState& state, WPARAM over, LPARAM where) {
  if (reinterpret_cast<HWND>(over) != state.window)
    return DefWindowProcW(state.window, WM_SETCURSOR, over, where);
  const auto hit = static_cast<SHORT>(LOWORD(where));
  if (hit == HTERROR) {
    // Disabled under a message box: the system beeps at a click, and the arrow shows.
    DefWindowProcW(state.window, WM_SETCURSOR, over, where);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    return TRUE;
  }
  if (hit != HTCLIENT) return DefWindowProcW(state.window, WM_SETCURSOR, over, where);
  SetCursor(state.cursor ? state.cursor : LoadCursorW(nullptr, IDC_ARROW));
  return TRUE;
}

void on_pointer_rests(WindowState& state) {
  // Still usable: no other message box has come up meanwhile.
  if (IsWindowEnabled(state.window)) pointer_rests(state);
  show_pointer(state);
}

void on_usable_changed(WindowState& state, bool usable) {
  if (!usable) {
    // A pointer resting on the window shows the arrow at once, not at its next movement.
    show_pointer(state);
    return;
  }
  // Usable again, a message box going: the handler that showed it is still
  // running, so the resting pointer is looked at, and the form's pointer
  // shown, once the loop is back.
  PostMessageW(state.window, kPointerRests, 0, 0);
}

LRESULT handle(WindowState& state, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      on_paint(state);
      return 0;
    case WM_MOUSEMOVE:
      on_motion(state, wparam, lparam);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      on_button_press(state, message, lparam, false);
      return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      on_button_press(state, message, lparam, true);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      on_button_release(state, message, wparam, lparam);
      return 0;
    case WM_SETCURSOR:
      return on_set_cursor(state, wparam, lparam);
    case WM_ENABLE:
      on_usable_changed(state, wparam != FALSE);
      return 0;
    case kPointerRests:
      on_pointer_rests(state);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(state.exit_status);
      return 0;
  }
  return DefWindowProcW(state.window, message, wparam, lparam);
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* state =
        static_cast<WindowState*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    state->window = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  }
  auto* state = reinterpret_cast<WindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!state) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    state->window = nullptr;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return guarded(*state, [&] { return handle(*state, message, wparam, lparam); });
}

HICON load_program_icon(HINSTANCE instance, int size_metric) {
  const int size = GetSystemMetrics(size_metric);
  return static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(kProgramIconId), IMAGE_ICON, size, size, 0));
}

void release(WindowState& state) {
  if (state.window) DestroyWindow(state.window);
  if (state.class_registered) UnregisterClassW(kClassName, state.instance);
  if (state.big_icon) DestroyIcon(state.big_icon);
  if (state.small_icon) DestroyIcon(state.small_icon);
  if (state.background) DeleteObject(state.background);
}

}  // namespace

Window::Window(std::unique_ptr<WindowState> state) : state_(std::move(state)) {}

Window::~Window() { release(*state_); }

std::unique_ptr<Window> Window::create(HINSTANCE instance, runtime::Form& form) {
  auto state = std::make_unique<WindowState>(form);
  state->instance = instance;
  const runtime::Colour colour = form.description().background;
  state->background = CreateSolidBrush(RGB(colour.red, colour.green, colour.blue));
  state->big_icon = load_program_icon(instance, SM_CXICON);
  state->small_icon = load_program_icon(instance, SM_CXSMICON);
  // From here on the window owns what the state holds, also when creation fails.
  std::unique_ptr<Window> window(new Window(std::move(state)));
  WindowState& s = *window->state_;

  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.style = CS_DBLCLKS;
  window_class.lpfnWndProc = window_procedure;
  window_class.hInstance = instance;
  window_class.hIcon = s.big_icon;
  window_class.hIconSm = s.small_icon;
  window_class.hCursor = nullptr;  // WM_SETCURSOR decides
  window_class.hbrBackground = s.background;
  window_class.lpszClassName = kClassName;
  if (!s.background || !RegisterClassExW(&window_class)) return nullptr;
  s.class_registered = true;

  RECT frame{0, 0, form.client_width(), form.client_height()};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  const std::wstring caption = wide(form.description().caption);
  CreateWindowExW(kExStyle, kClassName, caption.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                  &s);
  if (!s.window) return nullptr;
  return window;
}

HWND Window::handle() const { return state_->window; }

void Window::show() {
  WindowState& state = *state_;
  ShowWindow(state.window, SW_SHOWDEFAULT);
  UpdateWindow(state.window);
  guarded(state, [&] {
    on_pointer_rests(state);
    return LRESULT{0};
  });
}

runtime::Status Window::apply_pointer(runtime::Integer shape, const runtime::Picture* image) {
  WindowState& state = *state_;
  HCURSOR made = nullptr;
  if (image) {
    made = state.cursors.pointer_for(*image, make_cursor);
    if (!made) return runtime::status::kInvalidPicture;
  }
  HCURSOR cursor = shape == runtime::kPointerCustom ? made : nullptr;
  // Every movement sets the pointer again; only a change needs to reach the
  // system, at once where the pointer rests, not at its next movement.
  if (cursor == state.cursor) return 0;
  state.cursor = cursor;
  show_pointer(state);
  return 0;
}

}  // namespace platform_win32
