// The one rule by which both platform layers keep the pointers they make from
// pictures: one native pointer per picture, made at its first use and kept as
// long as the cache. A picture whose pointer cannot be made gets none, and the
// next use tries again.
#pragma once

#include <utility>
#include <vector>

#include "runtime/object.h"
#include "runtime/picture.h"

namespace runtime {

template <class Pointer>
class PointerCache {
 public:
  explicit PointerCache(void (*destroy)(Pointer)) : destroy_(destroy) {}
  PointerCache(const PointerCache&) = delete;
  PointerCache& operator=(const PointerCache&) = delete;
  ~PointerCache() {
    for (auto& [picture, pointer] : pointers_) destroy_(pointer);
  }

  // The pointer of `picture`: kept, or made now by `make(picture)`, which
  // gives a null pointer when it cannot make one.
  template <class Make>
  Pointer pointer_for(const Picture& picture, Make&& make) {
    for (const auto& [cached, pointer] : pointers_)
      if (cached.get() == &picture) return pointer;
    pointers_.reserve(pointers_.size() + 1);  // so that keeping the new one cannot fail
    Pointer pointer = make(picture);
    // The cache holds the picture, so that its address is no other picture's
    // while the pointer is kept; counting references never changes a picture.
    if (pointer) pointers_.emplace_back(Ref<Picture>(const_cast<Picture*>(&picture)), pointer);
    return pointer;
  }

 private:
  void (*destroy_)(Pointer);
  std::vector<std::pair<Ref<Picture>, Pointer>> pointers_;
};

}  // namespace runtime
