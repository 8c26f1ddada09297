/*
 * Hands the runtime's platform calls to the GTK helpers and remembers, through a GLib weak
 * pointer, the window it created most recently. Each create_window moves that weak pointer from
 * the previous window to the new one, and GTK nulls owner_ when that window is destroyed.
 * message_box then makes the dialog transient for the window if it still exists and passes null
 * otherwise.
 */
#include "platform/gtk/gtk_platform.h"

#include "platform/gtk/library_binding.h"
#include "platform/gtk/message_box.h"
#include "platform/gtk/message_loop.h"
#include "platform/gtk/text.h"
#include "platform/gtk/window.h"

namespace platform_gtk {

GtkPlatform::~GtkPlatform() {
  // Unregistering is needed because otherwise GTK would write null into owner_ of a destroyed
  // platform once the window goes.
  if (owner_) g_object_remove_weak_pointer(G_OBJECT(owner_), reinterpret_cast<gpointer*>(&owner_));
}

std::unique_ptr<runtime::NativeWindow> GtkPlatform::create_window(runtime::Form& form) {
  auto window = std::make_unique<Window>(form);
  // The pointer is moved rather than added again, so that only one weak reference to owner_ is
  // ever registered.
  if (owner_) g_object_remove_weak_pointer(G_OBJECT(owner_), reinterpret_cast<gpointer*>(&owner_));
  owner_ = GTK_WIDGET(window->handle());
  g_object_add_weak_pointer(G_OBJECT(owner_), reinterpret_cast<gpointer*>(&owner_));
  return window;
}

int GtkPlatform::run_message_loop() {
  return message_loop::run();  // until the window ends it
}

std::string GtkPlatform::to_ansi(std::u16string_view text) { return to_locale_text(text); }

void* GtkPlatform::bind_function(std::string_view library, std::string_view function) {
  return bind_library_function(library, function);
}

runtime::Integer GtkPlatform::message_box(std::u16string_view prompt, runtime::Long style,
                                          std::u16string_view title) {
  return run_message_box(owner_ ? GTK_WINDOW(owner_) : nullptr, prompt, style, title);
}

}  // namespace platform_gtk
