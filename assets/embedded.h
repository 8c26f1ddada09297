// The pictures that the program carries inside itself, as their file images.
#pragma once

#include <cstdint>
#include <span>

namespace assets {

enum class EmbeddedPicture {
  ProgramIcon,     // the window and program icon, six images
  HandIcon,        // 20 × 20 hand, the pointer over links
  HandBitmap,      // 19 × 24 hand bitmap, carried but never read
  Logo,            // img 0
  FeaturePanel,    // img 1
  ReadMoreFirst,   // img 2
  ReadMoreSecond,  // img 3
  ReadMoreThird,   // img 4
  Banner,          // img 5
  PromoPanel,      // img 6
};

std::span<const std::uint8_t> bytes(EmbeddedPicture picture);

// The hand's fingertip, in pixels from the icon's top-left corner: where a
// pointer made from the hand icon clicks.
inline constexpr int kHandFingertipX = 5;
inline constexpr int kHandFingertipY = 0;

}  // namespace assets
