// The stored description of the window `frmMain`: its settings and its nine
// picture elements.
#pragma once

#include "runtime/description.h"

namespace showcase {

const runtime::WindowDescription& frmMain_description();

}  // namespace showcase
