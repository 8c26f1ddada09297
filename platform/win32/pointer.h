// A pointer made from a picture: a cursor of an icon picture's first image,
// its colour pixels and its transparency mask, clicking at the picture's hot
// spot.
#pragma once

#include <windows.h>

#include "runtime/picture.h"

namespace platform_win32 {

// The cursor, or null when the picture is no icon that can be read, or the
// system cannot make one. The caller destroys it (DestroyCursor).
HCURSOR make_cursor(const runtime::Picture& picture);

}  // namespace platform_win32
