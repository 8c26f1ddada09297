// The window of a Form on Win32.
//
// Implemented:
//  [X] A window class of our own: background brush of the form's colour (white), no class
//      cursor (WM_SETCURSOR decides), the program icon from the resource section (group 1)
//      at the big and small sizes.
//  [X] Caption from the form (W API), client area of the form's size set with
//      AdjustWindowRectEx, place chosen by the system (CW_USEDEFAULT). The frame can be
//      resized: nothing moves or scales, any area beyond the elements shows the background.
//  [X] Painting: each shown element from its stored bitmap rows, 1:1 at its place.
//  [X] Mouse: moves and the left, right and middle buttons go to the Form in client
//      pixels, with the button and shift values the handlers expect; the mouse is captured
//      from a press to the release so that a release outside still arrives, and the Form
//      is told whether the window shows the point of a release. The class takes double
//      clicks (CS_DBLCLKS): the system's double press goes to Form::button_double_pressed.
//  [X] Pointer: shape 0 is the arrow, shape 99 the pointer image made into a cursor once
//      per picture, with the picture's hot spot. The arrow while the window is disabled
//      (a message box is up), also where the pointer rests when it comes up. Outside
//      the client area the system decides.
//  [X] No exception crosses the window procedure: one that reaches it ends the program
//      with status 1 and a line on the standard error.
// Not implemented (nothing in the form uses them): keyboard, focus, other pointer shapes.

#include "platform/win32/window.h"

#include <windowsx.h>

#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/paint.h"
#include "platform/win32/pointer.h"
#include "platform/win32/wide_text.h"
#include "runtime/form_api.h"
#include "runtime/pointer_cache.h"

namespace platform_win32 {

namespace {

constexpr wchar_t kClassName[] = L"MireltaForm";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kExStyle = 0;
constexpr WORD kProgramIconId = 1;

namespace mouse = runtime::mouse;

}  // namespace

// Everything the window procedure needs, reached through GWLP_USERDATA.
struct WindowState {
  HINSTANCE instance = nullptr;
  runtime::Form* form = nullptr;
  HWND hwnd = nullptr;
  HBRUSH background = nullptr;
  HICON big_icon = nullptr;
  HICON small_icon = nullptr;
  bool class_registered = false;
  // What the form asked for last; applied at every WM_SETCURSOR in the client area.
  runtime::Integer pointer_shape = runtime::kPointerDefault;
  const runtime::Picture* pointer_image = nullptr;
  runtime::PointerCache<HCURSOR> cursors{[](HCURSOR cursor) { DestroyCursor(cursor); }};
  int exit_status = 0;
};

namespace {

// The cursor for the current pointer shape and image. A custom shape without an
// image shows the arrow.
HCURSOR current_cursor(WindowState& state) {
  if (state.pointer_shape == runtime::kPointerCustom && state.pointer_image)
    if (HCURSOR cursor = state.cursors.pointer_for(*state.pointer_image, make_cursor))
      return cursor;
  return LoadCursorW(nullptr, IDC_ARROW);
}

// Whether the window shows its client area at a point of it: not outside the
// area, not under another window.
bool shows_point(HWND hwnd, POINT client_point) {
  RECT client;
  GetClientRect(hwnd, &client);
  if (!PtInRect(&client, client_point)) return false;
  POINT screen = client_point;
  ClientToScreen(hwnd, &screen);
  return WindowFromPoint(screen) == hwnd;
}

bool pointer_in_client_area(HWND hwnd) {
  POINT point;
  return GetCursorPos(&point) && ScreenToClient(hwnd, &point) && shows_point(hwnd, point);
}

runtime::Integer shift_state(WPARAM keys) {
  runtime::Integer shift = 0;
  if (keys & MK_SHIFT) shift |= mouse::kShiftKey;
  if (keys & MK_CONTROL) shift |= mouse::kCtrlKey;
  if (GetKeyState(VK_MENU) < 0) shift |= mouse::kAltKey;
  return shift;
}

runtime::Integer buttons_down(WPARAM keys) {
  runtime::Integer buttons = 0;
  if (keys & MK_LBUTTON) buttons |= mouse::kLeftButton;
  if (keys & MK_RBUTTON) buttons |= mouse::kRightButton;
  if (keys & MK_MBUTTON) buttons |= mouse::kMiddleButton;
  return buttons;
}

runtime::Integer button_of(UINT message) {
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

void paint(WindowState& state) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(state.hwnd, &ps);
  for (const runtime::PictureElement* element : state.form->shown_elements()) {
    const runtime::PixelRect place = element->rect();
    const RECT area{place.left, place.top, place.left + place.width, place.top + place.height};
    RECT overlap;
    if (IntersectRect(&overlap, &area, &ps.rcPaint)) paint_element(dc, *element);
  }
  EndPaint(state.hwnd, &ps);
}

void mouse_moved(WindowState& state, WPARAM keys, LPARAM where) {
  const POINT point{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
  // While the mouse is captured, moves outside the client area arrive too; they are
  // not movements over the window.
  RECT client;
  GetClientRect(state.hwnd, &client);
  if (!PtInRect(&client, point)) return;
  state.form->mouse_moved(point.x, point.y, buttons_down(keys), shift_state(keys));
}

void button_pressed(WindowState& state, UINT message, LPARAM where) {
  SetCapture(state.hwnd);
  state.form->button_pressed(GET_X_LPARAM(where), GET_Y_LPARAM(where), button_of(message));
}

// The second press of a double click comes in place of its plain press.
void button_double_pressed(WindowState& state, UINT message, LPARAM where) {
  SetCapture(state.hwnd);
  state.form->button_double_pressed(GET_X_LPARAM(where), GET_Y_LPARAM(where), button_of(message));
}

void button_released(WindowState& state, UINT message, WPARAM keys, LPARAM where) {
  const POINT point{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
  const bool shown = shows_point(state.hwnd, point);
  // Let go of the mouse before the click runs: its handler may open a message box.
  if (!buttons_down(keys)) ReleaseCapture();
  state.form->button_released(point.x, point.y, button_of(message), shown);
}

LRESULT handle(WindowState& state, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      paint(state);
      return 0;
    case WM_MOUSEMOVE:
      mouse_moved(state, wparam, lparam);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      button_pressed(state, message, lparam);
      return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      button_double_pressed(state, message, lparam);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      button_released(state, message, wparam, lparam);
      return 0;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wparam) != state.hwnd) break;
      if (LOWORD(lparam) == HTCLIENT) {
        SetCursor(current_cursor(state));
        return TRUE;
      }
      // Disabled under a message box, the window shows the arrow, not the form's pointer.
      if (static_cast<SHORT>(LOWORD(lparam)) == HTERROR) {
        DefWindowProcW(state.hwnd, message, wparam, lparam);  // beeps at a click
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_ENABLE:
      // Disabled or enabled again around a message box: a pointer resting on the
      // window changes with it at once, not at its next movement.
      if (pointer_in_client_area(state.hwnd))
        SetCursor(wparam ? current_cursor(state) : LoadCursorW(nullptr, IDC_ARROW));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(state.exit_status);
      return 0;
  }
  return DefWindowProcW(state.hwnd, message, wparam, lparam);
}

LRESULT CALLBACK window_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* state =
        static_cast<WindowState*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    state->hwnd = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  }
  auto* state = reinterpret_cast<WindowState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!state) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    state->hwnd = nullptr;
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  try {
    return handle(*state, message, wparam, lparam);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "Mirelta: %s\n", failure.what());
  } catch (...) {
    std::fprintf(stderr, "Mirelta: unexpected failure\n");
  }
  // The form promises that nothing leaves its calls; if something did anyway, the
  // window cannot be trusted and the program ends.
  state->exit_status = 1;
  DestroyWindow(hwnd);
  return 0;
}

HICON load_program_icon(HINSTANCE instance, int size_metric) {
  const int size = GetSystemMetrics(size_metric);
  return static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(kProgramIconId), IMAGE_ICON, size, size, 0));
}

void release(WindowState& state) {
  if (state.hwnd) DestroyWindow(state.hwnd);
  if (state.class_registered) UnregisterClassW(kClassName, state.instance);
  if (state.big_icon) DestroyIcon(state.big_icon);
  if (state.small_icon) DestroyIcon(state.small_icon);
  if (state.background) DeleteObject(state.background);
}

}  // namespace

Window::Window(std::unique_ptr<WindowState> state) : state_(std::move(state)) {}

Window::~Window() { release(*state_); }

std::unique_ptr<Window> Window::create(HINSTANCE instance, runtime::Form& form) {
  auto state = std::make_unique<WindowState>();
  state->instance = instance;
  state->form = &form;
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
  window_class.hCursor = nullptr;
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
  if (!s.hwnd) return nullptr;
  return window;
}

HWND Window::handle() const { return state_->hwnd; }

void Window::show() {
  ShowWindow(state_->hwnd, SW_SHOWDEFAULT);
  UpdateWindow(state_->hwnd);
}

runtime::Status Window::apply_pointer(runtime::Integer shape, const runtime::Picture* image) {
  if (image && !state_->cursors.pointer_for(*image, make_cursor))
    return runtime::status::kInvalidPicture;
  state_->pointer_shape = shape;
  state_->pointer_image = image;
  if (state_->hwnd && pointer_in_client_area(state_->hwnd)) SetCursor(current_cursor(*state_));
  return 0;
}

}  // namespace platform_win32
