/*
 * Checks the stored bytes at construction, but decodes them only on the first images() call and
 * keeps the result.
 */
#include "runtime/picture.h"

namespace runtime {

Picture::Picture(PictureType type, std::span<const std::uint8_t> stored, HotSpot hot_spot)
    : type_(type), hot_spot_(hot_spot), stored_(stored) {
  if (type == PictureType::Bitmap)
    check_bitmap(stored);
  else
    check_icon(stored);
}

// An empty cache means not yet decoded; the mutable member lets this const call fill it.
const std::vector<Image>& Picture::images() const {
  if (images_.empty()) {
    if (type_ == PictureType::Bitmap)
      images_.push_back(decode_bitmap(stored_));
    else
      images_ = decode_icon(stored_);
  }
  return images_;
}

}  // namespace runtime
