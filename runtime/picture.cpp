#include "runtime/picture.h"

namespace runtime {

Picture::Picture(PictureType type, std::span<const std::uint8_t> stored)
    : type_(type), stored_(stored) {
  if (type == PictureType::Bitmap)
    images_.push_back(decode_bitmap(stored));
  else
    images_ = decode_icon(stored);
}

}  // namespace runtime
