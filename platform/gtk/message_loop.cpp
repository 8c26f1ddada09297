#include "platform/gtk/message_loop.h"

#include <gtk/gtk.h>

namespace platform_gtk::message_loop {
namespace {

// One loop per program, on its one thread, as GTK's own.
int exit_status = 0;

}  // namespace

int run() {
  exit_status = 0;
  gtk_main();
  return exit_status;
}

void quit(int status) {
  exit_status = status;
  gtk_main_quit();
}

}  // namespace platform_gtk::message_loop
