// The native window that shows a Form on Windows.
#pragma once

#include <windows.h>

#include <memory>

#include "runtime/form.h"
#include "runtime/platform.h"

namespace platform_win32 {

struct WindowState;

class Window : public runtime::NativeWindow {
 public:
  // Registers the window class and creates the window, hidden. Returns null
  // when either fails.
  static std::unique_ptr<Window> create(HINSTANCE instance, runtime::Form& form);
  ~Window() override;

  // The window, for owning message boxes; null once it is gone.
  HWND handle() const;

  void show() override;
  runtime::Status apply_pointer(runtime::Integer shape, const runtime::Picture* image) override;

 private:
  explicit Window(std::unique_ptr<WindowState> state);
  std::unique_ptr<WindowState> state_;
};

}  // namespace platform_win32
