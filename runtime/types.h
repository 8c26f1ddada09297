// The value types that the program's code and the form runtime share.
#pragma once

#include <cstdint>
#include <string>

namespace runtime {

using Integer = std::int16_t;   // a 16-bit signed integer, as event indices and property values
using Long = std::int32_t;      // a 32-bit signed integer
using Boolean = std::int16_t;   // a 16-bit flag: all bits set for true
using Status = std::int32_t;    // the status of a property call; negative means failure
using String = std::u16string;  // text inside the program is 16-bit Unicode

inline constexpr Boolean kTrue = -1;
inline constexpr Boolean kFalse = 0;

// The two kinds of stored picture, numbered as the picture objects report them.
enum class PictureType { Bitmap = 1, Icon = 3 };

// Where a pointer made from a picture clicks, in pixels from its top-left corner.
struct HotSpot {
  int x = 0;
  int y = 0;
};

}  // namespace runtime

// Functions that the program binds by name use the system's calling convention,
// which differs from the C default only on 32-bit Windows.
#if defined(_WIN32) && defined(__i386__)
#define RUNTIME_STDCALL __attribute__((stdcall))
#else
#define RUNTIME_STDCALL
#endif
