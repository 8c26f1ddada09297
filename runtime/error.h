// Errors of the form runtime. The runtime raises its own failures as a
// runtime::Error. Any other standard exception from a statement (memory
// running out, a platform call's system error) is read as an error too, with
// the number that error_number_of() gives it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace runtime {

namespace error_number {
inline constexpr Long kInvalidCall = 5;
inline constexpr Long kOverflow = 6;
inline constexpr Long kOutOfMemory = 7;
inline constexpr Long kOutOfStringSpace = 14;
inline constexpr Long kInternalError = 51;
inline constexpr Long kEntryPointNotFound = 453;
}  // namespace error_number

// Which kind of object a failing property call went to.
enum class Interface { Form, PictureElement };

class Error : public std::runtime_error {
 public:
  Error(Long number, const std::string& description);
  Long number() const { return number_; }

 private:
  Long number_;
};

[[noreturn]] void raise(Long number, std::string_view description);

// The result check: a negative status of a property call becomes an error.
// It names the object, its interface and the member, and never returns.
[[noreturn]] void raise_failed_call(Status status, const void* object, Interface interface,
                                    std::string_view member);

inline void check_result(Status status, const void* object, Interface interface,
                         std::string_view member) {
  if (status < 0) raise_failed_call(status, object, interface, member);
}

// Narrows a 32-bit value to 16 bits; a value that does not fit is an overflow.
Integer to_integer(Long value);

// The error number for whatever a failed statement threw: a runtime::Error's
// own, kOutOfMemory for std::bad_alloc, kOutOfStringSpace for a text too long
// to make (std::length_error), and kInternalError for anything else.
Long error_number_of(const std::exception& failure);

}  // namespace runtime
