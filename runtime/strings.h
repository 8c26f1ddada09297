// String services: joining 16-bit text and emptying slots that hold strings or
// object references. Copying is the string's own copy; all three allocate, and
// a failed allocation throws std::bad_alloc.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

namespace runtime {

// A new string: the left operand first, then the right.
String concat(const String& left, const String& right);

// Empties each slot and gives back its memory; an empty slot is left as it is.
inline void release_one(String& text) { String().swap(text); }
inline void release_one(std::string& text) { std::string().swap(text); }
template <class T>
void release_one(Ref<T>& object) {
  object.reset();
}

template <class... Slots>
void release(Slots&... slots) {
  (release_one(slots), ...);
}

}  // namespace runtime
