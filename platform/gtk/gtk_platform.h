// The form runtime's platform on GTK 3: the window, the message loop, the
// message box, text in the locale's code set and libraries beside the program.
#pragma once

#include <gtk/gtk.h>

#include "runtime/platform.h"

namespace platform_gtk {

class GtkPlatform : public runtime::Platform {
 public:
  // GTK must be initialised before the platform is used.
  GtkPlatform() = default;
  GtkPlatform(const GtkPlatform&) = delete;
  GtkPlatform& operator=(const GtkPlatform&) = delete;
  ~GtkPlatform() override;

  std::unique_ptr<runtime::NativeWindow> create_window(runtime::Form& form) override;
  int run_message_loop() override;
  std::string to_ansi(std::u16string_view text) override;
  void* bind_function(std::string_view library, std::string_view function) override;
  runtime::Integer message_box(std::u16string_view prompt, runtime::Long style,
                               std::u16string_view title) override;

 private:
  GtkWidget* owner_ = nullptr;  // the program's window, cleared by GTK when it goes
};

}  // namespace platform_gtk
