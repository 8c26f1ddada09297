// Binding a function of a Windows-named library ("Shell32.dll") to a shared
// library of our own that stands beside the program (libshell32.so).
#pragma once

#include <string_view>

namespace platform_gtk {

// The address of `function` in `library` (a Windows name, "Shell32.dll"):
// in the shared library of that name next to the running program. Null when
// the library or the function is missing, or the library is no complete
// shared object for this machine. A library that yields an address stays
// loaded for the program's life, so the address stays valid.
void* bind_library_function(std::string_view library, std::string_view function);

}  // namespace platform_gtk
