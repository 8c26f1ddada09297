// The vendor's web site and contact address.
#pragma once

#include "showcase/constant_text.h"

namespace showcase {

inline constexpr ConstantText kSiteHost = u"www.quorvell.example";
inline constexpr ConstantText kContactAddress = u"support@quorvell.example";
inline constexpr ConstantText kSiteRoot = ConstantText(u"http://") + kSiteHost;

}  // namespace showcase
