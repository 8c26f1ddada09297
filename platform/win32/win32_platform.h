// The form runtime's operating-system services on Windows.
#pragma once

#include <windows.h>

#include "platform/win32/com_apartment.h"
#include "runtime/platform.h"

namespace platform_win32 {

class Window;

class Win32Platform : public runtime::Platform {
 public:
  explicit Win32Platform(HINSTANCE instance) : instance_(instance) {}

  std::unique_ptr<runtime::NativeWindow> create_window(runtime::Form& form) override;
  int run_message_loop() override;
  std::string to_ansi(std::u16string_view text) override;
  void* bind_function(std::string_view library, std::string_view function) override;
  runtime::Integer message_box(std::u16string_view prompt, runtime::Long style,
                               std::u16string_view title) override;

 private:
  HINSTANCE instance_;
  ComApartment com_;      // for the shell call
  HWND owner_ = nullptr;  // the owner of message boxes
};

}  // namespace platform_win32
