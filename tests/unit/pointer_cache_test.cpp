// The rule by which both platform layers keep the pointers they make from
// pictures.
#include "runtime/pointer_cache.h"

#include <gtest/gtest.h>

#include "fake_form.h"

namespace {

// Pointers handed to the cache's destroy function, in the order it destroyed them.
std::vector<int> destroyed;

TEST(PointerCache, MakesOnePointerPerPictureTriesAgainAfterAFailureAndDestroysWhatItKept) {
  destroyed.clear();
  auto hand = test::hand_picture();
  auto other = test::hand_picture();
  const auto references = hand->references();
  int made = 0;
  bool fails = true;
  // A 0 from the maker counts as a failure. Nothing is kept, the picture gets no extra reference,
  // and the next call tries again.
  auto make = [&](const runtime::Picture&) { return fails ? 0 : ++made; };
  {
    runtime::PointerCache<int> cache([](int pointer) { destroyed.push_back(pointer); });
    EXPECT_EQ(cache.pointer_for(*hand, make), 0) << "a pointer that cannot be made";
    EXPECT_EQ(hand->references(), references) << "is not kept";
    fails = false;
    EXPECT_EQ(cache.pointer_for(*hand, make), 1);
    // A second request for the same picture returns the kept pointer without calling the maker.
    // The other picture, though made the same way, is a separate object and gets its own pointer.
    EXPECT_EQ(cache.pointer_for(*hand, make), 1);
    EXPECT_EQ(cache.pointer_for(*other, make), 2);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(hand->references(), references + 1) << "the cache holds the picture";
    EXPECT_TRUE(destroyed.empty());
  }
  // Leaving the block destroys both kept pointers in the order they were made and drops the
  // picture references the cache held.
  EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
  EXPECT_EQ(hand->references(), references);
}

}  // namespace
