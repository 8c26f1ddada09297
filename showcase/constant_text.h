// 16-bit text constants that can be joined at compile time, so that each URL
// and message is one constant while the site host is written only once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace showcase {

template <std::size_t Size>  // Size counts the terminating zero
struct ConstantText {
  char16_t chars[Size]{};

  constexpr ConstantText() = default;
  constexpr ConstantText(const char16_t (&literal)[Size]) {  // NOLINT: literals convert
    std::copy_n(literal, Size, chars);
  }
  constexpr std::u16string_view view() const { return {chars, Size - 1}; }
  constexpr operator std::u16string_view() const { return view(); }  // NOLINT
};

template <std::size_t Left, std::size_t Right>
constexpr ConstantText<Left + Right - 1> operator+(const ConstantText<Left>& left,
                                                   const ConstantText<Right>& right) {
  ConstantText<Left + Right - 1> joined;
  std::copy_n(left.chars, Left - 1, joined.chars);
  std::copy_n(right.chars, Right, joined.chars + Left - 1);
  return joined;
}

}  // namespace showcase
