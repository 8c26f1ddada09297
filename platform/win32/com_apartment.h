// COM on the user-interface thread, for as long as the program runs: the
// shell's "open" action may hand a URL to a handler that is a COM object.
#pragma once

namespace platform_win32 {

class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialized_;  // only a successful initialisation is undone
};

}  // namespace platform_win32
