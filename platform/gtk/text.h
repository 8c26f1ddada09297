// Text conversions at the edge of GTK: the program's 16-bit text becomes UTF-8
// for GTK and 8-bit text in the locale's code set for the shell.
#pragma once

#include <string>
#include <string_view>

namespace platform_gtk {

// UTF-8 for GTK. An unpaired surrogate becomes U+FFFD.
std::string to_utf8(std::u16string_view text);

// 8-bit text in the locale's code set (set by setlocale). A character the code
// set cannot hold becomes '?'. Throws std::bad_alloc when memory runs out.
std::string to_locale_text(std::u16string_view text);

}  // namespace platform_gtk
