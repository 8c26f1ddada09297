/*
 * Builds a new icon picture on each call from one shared 4x4, 8-bit file whose left half is white
 * and right half transparent.
 */
#include "fake_form.h"

#include "picture_files.h"

namespace test {

runtime::Ref<runtime::Picture> hand_picture() {
  static const auto file = icon_file(4, 8, [](int x, int) -> Rgba {
    return x < 2 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
  });
  return runtime::make<runtime::Picture>(runtime::PictureType::Icon, file);
}

}  // namespace test
