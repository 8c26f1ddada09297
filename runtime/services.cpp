/*
 * Binds declared library functions through the platform, keeping each successful address per
 * declaration, and forwards the message box to the platform.
 */
#include "runtime/services.h"

#include <string>

#include "runtime/error.h"

namespace runtime {

void* Services::bind(const Declaration& declaration) {
  // The match is on the declaration's address, not its names, so two declarations of one function
  // are each bound once.
  for (const auto& [bound_declaration, address] : bound_)
    if (bound_declaration == &declaration) return address;
  void* address = platform_.bind_function(declaration.library, declaration.function);
  if (!address)
    raise(error_number::kEntryPointNotFound, "Cannot bind " + std::string(declaration.function) +
                                                 " in " + std::string(declaration.library));
  bound_.emplace_back(&declaration, address);
  return address;
}

Integer Services::message_box(const String& prompt, Long style, const String& title) {
  return platform_.message_box(prompt, style, title);
}

}  // namespace runtime
