// Painting one picture element: a bitmap straight from its stored pixel rows,
// any other picture from its decoded pixels laid over the window background.
#pragma once

#include <windows.h>

#include "runtime/description.h"
#include "runtime/form.h"

namespace platform_win32 {

// Paints `element`'s picture at its place, 1:1, clipped to the element.
void paint_element(HDC dc, const runtime::PictureElement& element, runtime::Colour background);

}  // namespace platform_win32
