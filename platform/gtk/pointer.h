// The window's pointers made from pictures: one cursor per picture, made from
// its first image with the picture's hot spot, at its first use, and kept.
#pragma once

#include <gdk/gdk.h>

#include <utility>
#include <vector>

#include "runtime/object.h"
#include "runtime/picture.h"

namespace platform_gtk {

class PointerCursors {
 public:
  PointerCursors() = default;
  PointerCursors(const PointerCursors&) = delete;
  PointerCursors& operator=(const PointerCursors&) = delete;
  ~PointerCursors();

  // The cursor for `picture`; null when GDK cannot make one. The cache holds
  // the picture, so that its address stays its own while the cursor is kept.
  GdkCursor* cursor_for(GdkDisplay* display, const runtime::Picture& picture);

 private:
  std::vector<std::pair<runtime::Ref<runtime::Picture>, GdkCursor*>> cursors_;
};

}  // namespace platform_gtk
