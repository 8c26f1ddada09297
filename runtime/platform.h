// What the form runtime needs of the operating system. Each target implements
// these two interfaces once (platform/gtk, platform/win32); the unit tests have
// a fake. Nothing here may throw across a native callback.
//
// Both platform layers speak the vocabulary below: the codes of the mouse
// buttons and shift keys, and the statuses of a pointer that cannot be shown.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace runtime {

class Form;
class Picture;

// The mouse buttons and shift keys as the form's mouse events count them.
namespace mouse {
inline constexpr Integer kLeftButton = 1;
inline constexpr Integer kRightButton = 2;
inline constexpr Integer kMiddleButton = 4;
inline constexpr Integer kShiftKey = 1;
inline constexpr Integer kCtrlKey = 2;
inline constexpr Integer kAltKey = 4;
}  // namespace mouse

namespace status {
// A pointer shape other than the default (0) and custom (99).
inline constexpr Status kInvalidPropertyValue = static_cast<Status>(0x800A017C);
// A pointer image that cannot be made into a pointer.
inline constexpr Status kInvalidPicture = static_cast<Status>(0x800A01E1);
}  // namespace status

// The native top-level window that shows a Form. It paints the form's shown
// elements from Form::shown_elements() and reports mouse input to the form.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  virtual void show() = 0;
  // Shows the pointer for `shape`: 0 the default arrow, 99 `image`'s pointer
  // (the arrow while there is no image). The pointer of an image, an icon
  // picture, is made when the image is first given, with the image's hot spot,
  // and kept. Returns
  // status::kInvalidPicture, changing nothing, when it cannot be made.
  virtual Status apply_pointer(Integer shape, const Picture* image) = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Creates the window for `form`, hidden. Returns null when that fails.
  virtual std::unique_ptr<NativeWindow> create_window(Form& form) = 0;
  // Runs the message loop until the window has closed; returns the exit status.
  virtual int run_message_loop() = 0;

  // 8-bit text in the system's code page. Throws std::bad_alloc when memory runs out.
  virtual std::string to_ansi(std::u16string_view text) = 0;

  // The address of `function` in `library`, or null when either is missing.
  virtual void* bind_function(std::string_view library, std::string_view function) = 0;

  // A message box owned by the program's window, blocking until dismissed.
  // Returns the chosen button; throws runtime::Error when it cannot be shown.
  virtual Integer message_box(std::u16string_view prompt, Long style,
                              std::u16string_view title) = 0;
};

}  // namespace runtime
