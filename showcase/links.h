// Which element of the picture array opens which page of the vendor's site.
#pragma once

#include <span>
#include <string_view>

#include "runtime/types.h"

namespace showcase {

struct Link {
  runtime::Integer index;  // element of `img`
  std::u16string_view url;
};

// The link table, one row per link element.
std::span<const Link> links();

// The row of a link element, or null for any other index.
const Link* link_for(runtime::Integer index);

}  // namespace showcase
