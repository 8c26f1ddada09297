// The GTK window pairs presses into double presses as Windows does, whatever
// GDK counts: n quick presses at one place are n / 2 pairs, each pair's second
// press a double press, and the press after a pair a plain one again.
#include "platform/gtk/press_pairing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform_gtk::DoubleClickLimits;
using platform_gtk::Press;
using platform_gtk::PressPairing;

constexpr DoubleClickLimits kLimits{400, 5};
constexpr unsigned kLeft = 1, kRight = 3;

// `p` and `d` mark a plain press and a double press.
std::string pairing_of(const std::vector<Press>& presses) {
  PressPairing pairing;
  std::string marks;
  for (const Press& press : presses) marks += pairing.completes_pair(press, kLimits) ? 'd' : 'p';
  return marks;
}

// `count` presses of the left button at (10, 10), `gap_ms` apart from `start_ms`.
std::vector<Press> quick_presses(int count, std::uint32_t gap_ms = 60,
                                 std::uint32_t start_ms = 1000) {
  std::vector<Press> presses;
  for (int i = 0; i < count; ++i) presses.push_back({kLeft, start_ms + i * gap_ms, 10, 10});
  return presses;
}

TEST(PressPairing, PairsQuickPressesTwoByTwo) {
  const struct {
    int count;
    const char* marks;
  } cases[] = {{1, "p"}, {2, "pd"}, {3, "pdp"}, {4, "pdpd"}, {6, "pdpdpd"}};
  for (const auto& c : cases) EXPECT_EQ(pairing_of(quick_presses(c.count)), c.marks) << c.count;
}

TEST(PressPairing, PairsOnlyWithinTheDoubleClickTimeAndDistance) {
  const struct {
    const char* name;
    Press second;
    const char* marks;
  } cases[] = {
      {"just in time", {kLeft, 1000 + 399, 10, 10}, "pd"},
      {"too late", {kLeft, 1000 + 400, 10, 10}, "pp"},
      {"at the distance", {kLeft, 1060, 15, 5}, "pd"},
      {"too far right", {kLeft, 1060, 16, 10}, "pp"},
      {"too far up", {kLeft, 1060, 10, 4}, "pp"},
      {"another button", {kRight, 1060, 10, 10}, "pp"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pairing_of({{kLeft, 1000, 10, 10}, c.second}), c.marks) << c.name;
}

TEST(PressPairing, APressThatPairsWithNothingStartsTheNextPair) {
  // Too late for the first, then in time for the second: the second and
  // third pair, and the fourth starts again.
  EXPECT_EQ(pairing_of({{kLeft, 0, 10, 10},
                        {kLeft, 1000, 10, 10},
                        {kLeft, 1100, 10, 10},
                        {kLeft, 1200, 10, 10}}),
            "ppdp");
  // A press of another button between two quick left presses breaks the pair.
  EXPECT_EQ(pairing_of({{kLeft, 0, 10, 10}, {kRight, 50, 10, 10}, {kLeft, 100, 10, 10}}), "ppp");
}

TEST(PressPairing, MeasuresTimeAcrossTheTimeStampsWrapAround) {
  EXPECT_EQ(pairing_of(quick_presses(2, 60, 0xFFFFFFF0u)), "pd");
}

}  // namespace
