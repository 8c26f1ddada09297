/*
 * Joins two strings with one allocation sized to their combined length.
 */
#include "runtime/strings.h"

namespace runtime {

String concat(const String& left, const String& right) {
  String joined;
  joined.reserve(left.size() + right.size());
  joined.append(left).append(right);
  return joined;
}

}  // namespace runtime
