// The program's entry into the form runtime: create the start-up window from
// its description, show it, run the message loop, and end with the window.
#pragma once

#include "runtime/description.h"
#include "runtime/platform.h"

namespace runtime {

// Returns the program's exit status.
int run(const Project& project, Platform& platform);

}  // namespace runtime
