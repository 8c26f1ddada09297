/*
 * Turns runtime failures into runtime::Error exceptions that carry an error number, and maps any
 * caught standard exception back to such a number. raise() and raise_failed_call() always throw;
 * to_integer() throws only when the value does not fit.
 */
#include "runtime/error.h"

#include <cstdio>
#include <limits>
#include <new>

namespace runtime {

Error::Error(Long number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

void raise(Long number, std::string_view description) {
  throw Error(number, std::string(description));
}

namespace {
std::string_view interface_name(Interface interface) {
  switch (interface) {
    case Interface::Form:
      return "Form";
    case Interface::PictureElement:
      return "PictureElement";
  }
  // Reached only for a value outside the two enumerators.
  return "?";
}
}  // namespace

void raise_failed_call(Status status, const void* object, Interface interface,
                       std::string_view member) {
  char text[160];
  // The %.*s forms print string_views, which need not end in a null. The status prints as its
  // 32-bit pattern, so a negative status shows as eight hex digits. Text longer than the buffer is
  // cut short.
  std::snprintf(text, sizeof text, "%.*s.%.*s of object %p failed with status 0x%08lX",
                static_cast<int>(interface_name(interface).size()),
                interface_name(interface).data(), static_cast<int>(member.size()), member.data(),
                object, static_cast<unsigned long>(static_cast<std::uint32_t>(status)));
  throw Error(status, text);
}

Integer to_integer(Long value) {
  // For example, 40000 raises Overflow, while -32768 and 32767 pass unchanged.
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
    raise(error_number::kOverflow, "Overflow");
  return static_cast<Integer>(value);
}

Long error_number_of(const std::exception& failure) {
  if (auto* error = dynamic_cast<const Error*>(&failure)) return error->number();
  if (dynamic_cast<const std::bad_alloc*>(&failure)) return error_number::kOutOfMemory;
  if (dynamic_cast<const std::length_error*>(&failure)) return error_number::kOutOfStringSpace;
  return error_number::kInternalError;
}

}  // namespace runtime
