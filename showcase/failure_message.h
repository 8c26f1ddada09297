// The message shown when the shell cannot open a page.
#pragma once

#include "runtime/types.h"
#include "showcase/site.h"

namespace showcase {

inline constexpr ConstantText kFailureLine1 =
    u"Error.Check your default application:web browser,email client software or other default "
    u"applications.";
inline constexpr ConstantText kLineBreak = u"\r\n";
inline constexpr auto kFailureLine2 = ConstantText(u"Please,visit web page: ") + kSiteHost +
                                      ConstantText(u", or email us to ") + kContactAddress;
inline constexpr ConstantText kFailureTitle = u"";

inline constexpr runtime::Long kInformationStyle = 64;  // information icon, OK only, app-modal

}  // namespace showcase
