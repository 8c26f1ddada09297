// Painting one picture element straight from its stored bitmap rows.
#pragma once

#include <windows.h>

#include "runtime/form.h"

namespace platform_win32 {

// Paints `element`'s picture at its place, 1:1, clipped to the element. Every
// shown element of the program is a bitmap; any other picture is not painted.
void paint_element(HDC dc, const runtime::PictureElement& element);

}  // namespace platform_win32
