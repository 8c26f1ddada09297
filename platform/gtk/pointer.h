// The window's pointer: the default one, or a cursor made from a picture's
// first image with its hot spot at the hand's fingertip.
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

  // The cursor for `picture`, made at its first use and kept; null when GDK
  // cannot make one. The cache holds the picture, so its address stays its own.
  GdkCursor* cursor_for(GdkDisplay* display, const runtime::Picture& picture);

 private:
  std::vector<std::pair<runtime::Ref<runtime::Picture>, GdkCursor*>> cursors_;
};

}  // namespace platform_gtk
