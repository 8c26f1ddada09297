// Binding a function of a Windows-named library ("Shell32.dll") to a shared
// library of our own that stands beside the program (libshell32.so).
#pragma once

#include <string>
#include <string_view>

namespace platform_gtk {

// "Shell32.dll" -> "libshell32.so"; empty for a name that is not a plain file name.
std::string shared_object_name(std::string_view library);

// The address of `function` in that library next to the running program, or
// null when the library or the function is missing, or the library is not a
// complete shared object for this machine. A library that yields an
// address stays loaded for the program's life, so the address stays valid.
void* bind_library_function(std::string_view library, std::string_view function);

}  // namespace platform_gtk
