// The native GTK window that shows a Form.
#pragma once

#include <gtk/gtk.h>

#include <memory>

#include "runtime/form.h"
#include "runtime/platform.h"

namespace platform_gtk {

struct WindowState;

class ShowcaseWindow : public runtime::NativeWindow {
 public:
  // Builds the window for `form`, hidden. `on_destroyed` runs once when the
  // window is gone (closed by the user or by the display going away).
  ShowcaseWindow(runtime::Form& form, void (*on_destroyed)());
  ~ShowcaseWindow() override;

  void show() override;
  runtime::Status apply_pointer(runtime::Integer shape, const runtime::Picture* image) override;

  // The toplevel, for owning dialogs; null once the window is gone.
  GtkWindow* toplevel() const;

 private:
  std::unique_ptr<WindowState> state_;
};

}  // namespace platform_gtk
