// What the program hands to the form runtime: its start-up window and the
// binding of that window's events to the handlers.
#pragma once

#include "runtime/description.h"

namespace showcase {

const runtime::Project& project();

}  // namespace showcase
