// The GTK program's message loop. Like a Win32 message loop, it runs until
// the window ends it and then gives the status that the window ended it with.
#pragma once

namespace platform_gtk::message_loop {

// Runs the loop; returns the status given to quit().
int run();
// Ends the running loop, which then returns `status`.
void quit(int status);

}  // namespace platform_gtk::message_loop
