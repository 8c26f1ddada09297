// The skip-on-error mode of a procedure: each statement runs on its own, and a
// statement that fails is abandoned (its temporaries are released as the
// failure unwinds them) while execution goes on right after it. Whatever
// standard exception a statement throws is its failure: none leaves the mode.
#pragma once

#include <exception>

#include "runtime/error.h"

namespace runtime {

class ResumeNext {
 public:
  // Runs one statement and tells whether it completed.
  template <class Statement>
  bool operator()(Statement&& statement) {
    try {
      statement();
      return true;
    } catch (const std::exception& failure) {
      last_error_ = error_number_of(failure);
    }
    return false;
  }

  // The number of the last error skipped, 0 while none. The program's procedures
  // never ask; it is there for the tests and a debugger.
  Long last_error() const { return last_error_; }

 private:
  Long last_error_ = 0;
};

}  // namespace runtime
