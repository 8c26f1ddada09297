// The window's pointers made from pictures: one cursor per picture, made from
// its first image (colour pixels and transparency mask) with the picture's hot
// spot, at its first use, and kept.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "runtime/object.h"
#include "runtime/picture.h"

namespace platform_win32 {

class PointerCursors {
 public:
  PointerCursors() = default;
  PointerCursors(const PointerCursors&) = delete;
  PointerCursors& operator=(const PointerCursors&) = delete;
  ~PointerCursors();

  // The cursor for `picture`; null when the picture is no icon or the system
  // cannot make one. The cache holds the picture, so that its address stays
  // its own while the cursor is kept.
  HCURSOR cursor_for(const runtime::Picture& picture);

 private:
  std::vector<std::pair<runtime::Ref<runtime::Picture>, HCURSOR>> cursors_;
};

}  // namespace platform_win32
