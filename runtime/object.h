// Objects held by counted reference: the window, its elements and their pictures.
#pragma once

#include <cstdint>
#include <utility>

namespace runtime {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  void add_ref() { ++references_; }
  void release() {
    if (--references_ == 0) delete this;
  }
  // How many references are held: what the tests' leak checks read.
  std::uint32_t references() const { return references_; }

 protected:
  virtual ~Object() = default;

 private:
  std::uint32_t references_ = 0;
};

// A counted reference. An empty one holds nothing; releasing leaves it empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object) {  // NOLINT: taking a reference is implicit, as in assignment
    if (object_) object_->add_ref();
  }
  Ref(const Ref& other) : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  Ref(Ref<U> other) : object_(other.detach()) {}
  ~Ref() { reset(); }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  void reset() {
    if (auto* object = std::exchange(object_, nullptr)) object->release();
  }
  // Hands the reference over to the caller, who releases it later.
  T* detach() { return std::exchange(object_, nullptr); }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

// Makes a new object whose first reference the result holds.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace runtime
