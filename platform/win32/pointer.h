// The native pointer made from an icon picture: its colour pixels and its
// transparency mask, with the click point at a given spot.
#pragma once

#include <windows.h>

#include "runtime/picture.h"

namespace platform_win32 {

// A cursor from the first image of an icon picture; null when the picture is
// no icon or the system cannot make it. The caller destroys it (DestroyCursor).
HCURSOR make_cursor(const runtime::Picture& picture, POINT hot_spot);

}  // namespace platform_win32
