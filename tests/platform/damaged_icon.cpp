#include "damaged_icon.h"

#include <algorithm>
#include <cstddef>

#include "assets/embedded.h"

namespace test {
namespace {

// Where an icon file's directory says its first image starts.
std::size_t first_image_offset(const std::vector<std::uint8_t>& icon) {
  return icon[18] | icon[19] << 8 | icon[20] << 16 | static_cast<std::size_t>(icon[21]) << 24;
}

constexpr std::size_t kImageHeaderSize = 40;

}  // namespace

DamagedIcon::DamagedIcon() {
  const auto hand = assets::bytes(assets::EmbeddedPicture::HandIcon);
  bytes_.assign(hand.begin(), hand.end());
  // A picture checks its bytes when it is made and decodes them at first use,
  // so the damage comes in between: the layer gets an icon it cannot read.
  picture_ = runtime::make<runtime::Picture>(runtime::PictureType::Icon, bytes_);
  const auto header = bytes_.begin() + static_cast<std::ptrdiff_t>(first_image_offset(bytes_));
  std::fill(header, header + kImageHeaderSize, std::uint8_t{0});
}

}  // namespace test
