/*
 * Each press is checked against the stored first press, and the stored press is then cleared on a
 * pair or replaced otherwise, so presses pair off two at a time.
 */
#include "platform/gtk/press_pairing.h"

#include <cstdlib>

namespace platform_gtk {

bool PressPairing::completes_pair(const Press& press, const DoubleClickLimits& limits) {
  // Unsigned subtraction measures across the time stamp's wrap-around.
  const bool paired = first_ && first_->button == press.button &&
                      press.time_ms - first_->time_ms < limits.time_ms &&
                      std::abs(press.x - first_->x) <= limits.distance &&
                      std::abs(press.y - first_->y) <= limits.distance;
  if (paired)
    first_.reset();
  else
    first_ = press;
  return paired;
}

}  // namespace platform_gtk
