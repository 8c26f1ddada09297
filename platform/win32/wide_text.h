// The program's 16-bit text as the W functions take it: on Windows wchar_t is
// a UTF-16 code unit too, so this copies unit by unit and adds the terminator.
#pragma once

#include <string>
#include <string_view>

namespace platform_win32 {

inline std::wstring wide(std::u16string_view text) { return {text.begin(), text.end()}; }

}  // namespace platform_win32
