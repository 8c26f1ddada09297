// A picture object: one stored picture, held by counted reference. Its pixels
// are decoded when first asked for: a platform that draws from the stored
// bytes never pays for them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/image.h"
#include "runtime/object.h"
#include "runtime/types.h"

namespace runtime {

class Picture : public Object {
 public:
  // Throws runtime::Error when the bytes are not a picture of that type.
  Picture(PictureType type, std::span<const std::uint8_t> stored, HotSpot hot_spot = {});

  PictureType type() const { return type_; }
  // Where a pointer made from this picture clicks.
  HotSpot hot_spot() const { return hot_spot_; }
  // The stored file image, exactly as carried in the program.
  std::span<const std::uint8_t> stored() const { return stored_; }
  // A bitmap has one image; an icon one per size and depth, in stored order.
  const std::vector<Image>& images() const;
  const Image& image() const { return images().front(); }

 private:
  PictureType type_;
  HotSpot hot_spot_;
  std::span<const std::uint8_t> stored_;
  mutable std::vector<Image> images_;  // empty until first asked for
};

}  // namespace runtime
