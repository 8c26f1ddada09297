// The Win32 layer's pointers made from pictures, through a real window of the
// program's own form: the hand icon becomes the window's cursor, and an icon
// that cannot become one is refused without touching the cursor shown.
// A plain program, run under Wine by run_in_session.py: each failed check is
// a line on the standard error, and any makes the exit status 1.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "damaged_icon.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/window.h"
#include "runtime/form.h"
#include "runtime/services.h"
#include "showcase/project.h"

namespace {

using runtime::kPointerCustom;
using runtime::kPointerDefault;

int failures = 0;

bool check(bool passed, const char* scenario, const char* what) {
  if (!passed) {
    std::fprintf(stderr, "FAILED: %s: %s\n", scenario, what);
    ++failures;
  }
  return passed;
}

// A window of the program's form on the real platform, and its hand picture.
struct Fixture {
  Fixture() : platform(GetModuleHandleW(nullptr)) {
    if (auto holder = form->element("imgMouseIcon")) holder->read_picture(hand);
  }

  // The cursor the window sets over its client area, as for a pointer resting there.
  HCURSOR shown_cursor() const {
    HWND hwnd = dynamic_cast<platform_win32::Window&>(*window).handle();
    SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  }

  bool ready(const char* scenario) const {
    return check(window != nullptr, scenario, "the window is created") &&
           check(static_cast<bool>(hand), scenario, "the form holds the hand icon");
  }

  platform_win32::Win32Platform platform;
  runtime::Services services{platform};
  runtime::Ref<runtime::Form> form = runtime::make<runtime::Form>(showcase::project(), services);
  std::unique_ptr<runtime::NativeWindow> window = platform.create_window(*form);
  runtime::Ref<runtime::Picture> hand;  // the program's own, with its hot spot
  test::DamagedIcon damaged;
};

void the_programs_hand_icon_becomes_the_cursor() {
  const char* scenario = "the hand icon";
  Fixture f;
  if (!f.ready(scenario)) return;
  check(f.window->apply_pointer(kPointerCustom, f.hand.get()) == 0, scenario, "status 0");
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const HCURSOR shown = f.shown_cursor();
  check(shown && shown != arrow, scenario, "the window shows a cursor of its own");
}

void an_icon_that_cannot_become_a_cursor_is_refused_and_changes_nothing() {
  const char* scenario = "a damaged icon";
  Fixture f;
  if (!f.ready(scenario)) return;
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  check(f.window->apply_pointer(kPointerCustom, f.hand.get()) == 0, scenario,
        "the hand before it: status 0");
  const HCURSOR hand_cursor = f.shown_cursor();
  if (!check(hand_cursor && hand_cursor != arrow, scenario, "the hand before it is shown")) return;

  // Refused every time: a failure is kept neither as a cursor nor as the answer.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    check(f.window->apply_pointer(kPointerCustom, &f.damaged.picture()) ==
              runtime::status::kInvalidPicture,
          scenario, "refused with the status of an invalid picture");
    check(f.shown_cursor() == hand_cursor, scenario, "the hand is still shown");
  }

  // The window goes on taking pointers, the hand's kept cursor included.
  check(f.window->apply_pointer(kPointerDefault, f.hand.get()) == 0, scenario,
        "the default shape afterwards: status 0");
  check(f.shown_cursor() == arrow, scenario, "the arrow is shown");
  check(f.window->apply_pointer(kPointerCustom, f.hand.get()) == 0, scenario,
        "the hand again: status 0");
  check(f.shown_cursor() == hand_cursor, scenario, "the same hand is shown");
}

}  // namespace

int main() {
  the_programs_hand_icon_becomes_the_cursor();
  an_icon_that_cannot_become_a_cursor_is_refused_and_changes_nothing();
  if (failures) {
    std::fprintf(stderr, "win32_pointer_tests: %d checks failed\n", failures);
    return 1;
  }
  std::puts("win32_pointer_tests: all passed");
  return 0;
}
