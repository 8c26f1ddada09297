// The Linux program: GTK 3 runs the showcase window. Arguments are ignored.
#include <gtk/gtk.h>

#include <clocale>
#include <cstdio>

#include "platform/gtk/gtk_platform.h"
#include "runtime/run.h"
#include "showcase/project.h"

int main() {
  std::setlocale(LC_ALL, "");  // the shell gets its text in the locale's code set
  // No arguments reach GTK either: --display and the like are ignored too.
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fputs("mirelta: cannot open display\n", stderr);
    return 1;
  }
  platform_gtk::GtkPlatform platform;
  return runtime::run(showcase::project(), platform);
}
