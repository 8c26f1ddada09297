// The program's message box: a GTK message dialog, modal to its owner window,
// run to its end before the call returns.
#pragma once

#include <gtk/gtk.h>

#include <string_view>

#include "runtime/types.h"

namespace platform_gtk {

// Shows `prompt` with the icon that `style` asks for and an OK button, titled
// `title` (empty stays empty), transient for `owner` when there is one.
// Returns the chosen button (1, OK). Throws runtime::Error for a style that
// asks for buttons other than OK alone.
runtime::Integer run_message_box(GtkWindow* owner, std::u16string_view prompt, runtime::Long style,
                                 std::u16string_view title);

}  // namespace platform_gtk
