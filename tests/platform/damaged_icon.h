// An icon picture that no pointer can be made from, for the platform layers'
// pointer tests: the program's hand icon with its image header wiped.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/object.h"
#include "runtime/picture.h"

namespace test {

class DamagedIcon {
 public:
  DamagedIcon();
  DamagedIcon(const DamagedIcon&) = delete;
  DamagedIcon& operator=(const DamagedIcon&) = delete;

  const runtime::Picture& picture() const { return *picture_; }

 private:
  std::vector<std::uint8_t> bytes_;  // the picture reads them in place
  runtime::Ref<runtime::Picture> picture_;
};

}  // namespace test
