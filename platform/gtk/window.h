// The native GTK window that shows a Form.
#pragma once

#include <gtk/gtk.h>

#include <memory>

#include "runtime/form.h"
#include "runtime/platform.h"

namespace platform_gtk {

struct WindowState;

class Window : public runtime::NativeWindow {
 public:
  // Builds the window for `form`, hidden. Its end (closed by the user, or the
  // display going away) ends the message loop.
  explicit Window(runtime::Form& form);
  ~Window() override;

  // The toplevel, for owning dialogs; null once the window is gone.
  GtkWindow* handle() const;

  void show() override;
  runtime::Status apply_pointer(runtime::Integer shape, const runtime::Picture* image) override;

 private:
  std::unique_ptr<WindowState> state_;
};

}  // namespace platform_gtk
