// The information icon of the message box, drawn by the program itself: GTK 3's
// message dialogs show none, and an icon from the desktop's theme would need
// image loaders that a bare system may lack.
#pragma once

#include <gtk/gtk.h>

namespace platform_gtk {

// A new image widget showing a white "i" on a blue disc, `size` pixels square.
GtkWidget* information_icon(int size);

}  // namespace platform_gtk
