// Pairs mouse presses into double presses the way Windows does, for GTK,
// which counts them differently: GDK reports a third quick press as a triple
// press and starts again at the fourth, so four quick clicks would be two
// clicks, a double press and a plain one. Windows pairs them: the first and
// second press make a double click, the third is a plain press again and
// pairs with the fourth, and so on.
#pragma once

#include <cstdint>
#include <optional>

namespace platform_gtk {

// The desktop's double-click time and distance.
struct DoubleClickLimits {
  std::uint32_t time_ms;
  int distance;  // in pixels, either way along each axis
};

struct Press {
  unsigned button;
  std::uint32_t time_ms;  // the event's time stamp, which wraps around
  int x, y;               // on the screen
};

class PressPairing {
 public:
  // Whether `press` is the second press of a pair: a press of the same button
  // within the time and distance of a first, plain press. A press that ends a
  // pair is no first press of the next one.
  bool completes_pair(const Press& press, const DoubleClickLimits& limits);

 private:
  std::optional<Press> first_;  // the plain press that the next one may pair with
};

}  // namespace platform_gtk
