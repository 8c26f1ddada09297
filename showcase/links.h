// Which element of the picture array opens which page of the vendor's site.
#pragma once

#include <string_view>

#include "runtime/types.h"

namespace showcase {

struct Link {
  runtime::Integer index;  // element of `img`
  std::u16string_view url;
};

// The row of a link element, or null for any other index.
const Link* link_for(runtime::Integer index);

}  // namespace showcase
