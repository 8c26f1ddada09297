// The window description and the element table, and which element lies under a point.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fake_platform.h"
#include "runtime/form.h"
#include "showcase/frm_main_layout.h"
#include "showcase/project.h"

namespace {

using runtime::kTwipsPerPixel;

const runtime::WindowDescription& window() { return showcase::frmMain_description(); }

// Converts twips to pixels by integer division, which drops any remainder. The whole-pixel test
// checks that no element has one.
runtime::PixelRect pixels(const runtime::ElementDescription& e) {
  return {e.left / kTwipsPerPixel, e.top / kTwipsPerPixel, e.width / kTwipsPerPixel,
          e.height / kTwipsPerPixel};
}

// The name followed by the index when there is one: "img" with index 3 gives "img3", while the
// unindexed holders keep their bare names.
std::string label(const runtime::ElementDescription& e) {
  return std::string(e.name) + (e.index ? std::to_string(*e.index) : "");
}

TEST(WindowDescription, HoldsTheWindowSettings) {
  const auto& w = window();
  EXPECT_EQ(w.name, "frmMain");
  EXPECT_EQ(w.caption, u"Demo");
  // The three channels can only add up to 3 × 255 if each one is at its top value, which makes the
  // background white.
  EXPECT_EQ(w.background.red + w.background.green + w.background.blue, 3 * 255);
  EXPECT_EQ(w.client_width, 12000);
  EXPECT_EQ(w.client_height, 9795);
  EXPECT_EQ(w.client_left, 120);
  EXPECT_EQ(w.client_top, 450);
  EXPECT_EQ(w.font.name, "Arial");
  EXPECT_DOUBLE_EQ(w.font.points, 8.25);
  EXPECT_EQ(w.link_topic, "Form1");
  EXPECT_EQ(w.startup_position, 3);
}

TEST(ElementTable, IsStoredInItsOrder) {
  std::vector<std::string> order;
  for (const auto& e : window().elements) order.push_back(label(e));
  EXPECT_EQ(order, (std::vector<std::string>{"imgMouseIcon", "imgMouseIconBMP", "img6", "img5",
                                             "img4", "img3", "img2", "img1", "img0"}));
  // Only the img elements are shown. The two holders, listed first, are hidden.
  for (const auto& e : window().elements) EXPECT_EQ(e.shown, e.name == "img") << label(e);
}

TEST(ElementTable, EveryElementIsItsPictureAtNaturalSizeInWholePixels) {
  test::FakePlatform platform;
  runtime::Services services(platform);
  auto form = runtime::make<runtime::Form>(showcase::project(), services);

  auto check = [](const runtime::ElementDescription& e, const runtime::Image& image) {
    SCOPED_TRACE(label(e));
    // Each position and size must be a whole number of pixels, and the element's size must equal
    // its picture's size in twips.
    for (auto twips : {e.left, e.top, e.width, e.height}) EXPECT_EQ(twips % kTwipsPerPixel, 0);
    EXPECT_EQ(image.width * kTwipsPerPixel, e.width);
    EXPECT_EQ(image.height * kTwipsPerPixel, e.height);
  };
  // The shown elements are the seven img elements. The loop below reaches the two holders, which
  // are not shown, through their names instead.
  for (const auto* shown : form->shown_elements())
    check(shown->description(), shown->picture().image());
  for (const auto& e : window().elements) {
    if (e.index) continue;
    runtime::Ref<runtime::Picture> picture;
    ASSERT_EQ(form->element(e.name)->read_picture(picture), 0);
    check(e, picture->image());
  }
  EXPECT_EQ(form->shown_elements().size(), 7u);
}

TEST(ElementTable, EveryElementLiesInsideTheClientAreaWithItsMargins) {
  const int width = window().client_width / kTwipsPerPixel;
  const int height = window().client_height / kTwipsPerPixel;
  // Each side starts at the full client size, an upper bound, and shrinks to the smallest margin
  // any element leaves on it. Left and top are measured from the origin, right and bottom from the
  // far edges.
  int left = width, top = height, right = width, bottom = height;
  for (const auto& e : window().elements) {
    const auto r = pixels(e);
    left = std::min(left, r.left);
    top = std::min(top, r.top);
    right = std::min(right, width - (r.left + r.width));
    bottom = std::min(bottom, height - (r.top + r.height));
  }
  EXPECT_EQ(left, 8);
  EXPECT_EQ(top, 8);
  EXPECT_EQ(right, 7);
  EXPECT_EQ(bottom, 5);
}

TEST(ElementTable, NoPixelLiesInTwoElementsAndOnlyThePanelTouchesTheReadMoreRow) {
  const auto& elements = window().elements;
  for (std::size_t i = 0; i < elements.size(); ++i)
    for (std::size_t j = i + 1; j < elements.size(); ++j) {
      const auto a = pixels(elements[i]), b = pixels(elements[j]);
      // The gap between two rectangles along each axis; negative means overlap.
      const int gap_x = std::max(b.left - (a.left + a.width), a.left - (b.left + b.width));
      const int gap_y = std::max(b.top - (a.top + a.height), a.top - (b.top + b.height));
      const int gap = std::max(gap_x, gap_y);
      SCOPED_TRACE(label(elements[i]) + " and " + label(elements[j]));
      EXPECT_GE(gap, 0) << "overlap";
      const auto touching = std::set<std::string>{label(elements[i]), label(elements[j])};
      const bool panel_and_read_more =
          touching.count("img1") &&
          (touching.count("img2") || touching.count("img3") || touching.count("img4"));
      // Only the panel may touch the three read-more pictures. Every other pair must keep at least
      // four pixels apart.
      if (panel_and_read_more)
        EXPECT_EQ(gap, 0);
      else
        EXPECT_GE(gap, 4);
    }
}

class HitTest : public ::testing::Test {
 protected:
  test::FakePlatform platform;
  runtime::Services services{platform};
  runtime::Ref<runtime::Form> form = runtime::make<runtime::Form>(showcase::project(), services);

  // The index of the element of `img` under a point, -1 for background.
  int under(int x, int y) const {
    const auto* element = form->element_at(x, y);
    // Only shown img elements are expected back, and each carries an index. A null result stands
    // for the background.
    return element ? *element->description().index : -1;
  }
};

// Left and top edges are inside and right and bottom edges are outside. The panel spans x 8 to 786
// and y 72 to 495, so (787, 495) and (8, 71) are background, and row 496 already belongs to the
// read-more row.
TEST_F(HitTest, TheEdgeBetweenThePanelAndTheReadMoreRow) {
  struct Case {
    int x, y, expected;
  } cases[] = {
      {8, 495, 1},    {786, 495, 1},  {787, 495, -1}, {7, 495, -1},   {15, 496, -1}, {16, 496, 2},
      {220, 496, 2},  {221, 496, -1}, {295, 496, -1}, {296, 496, 3},  {501, 496, 3}, {502, 496, -1},
      {567, 496, -1}, {568, 496, 4},  {792, 496, 4},  {793, 496, -1}, {8, 72, 1},    {8, 71, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(under(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(HitTest, HiddenHoldersAndTheOuterStripsAreBackground) {
  struct Case {
    int x, y;
  } background[] = {
      {232, 16},  {250, 39},  {256, 16},  {275, 35},  // the two holders' places
      {230, 30},  {340, 30},                          // the rest of the gap between logo and banner
      {793, 500}, {799, 510},                         // right of element 4
      {20, 648},  {400, 652},                         // below element 6
      {460, 520}, {700, 600}, {799, 652}, {0, 0},     // right of the promotional panel, corners
  };
  for (const auto& c : background) EXPECT_EQ(under(c.x, c.y), -1) << c.x << "," << c.y;

  struct Inside {
    int x, y, expected;
  } corners[] = {{8, 8, 0},     {207, 67, 0},  {344, 8, 5},  {790, 63, 5},  {16, 515, 2},
                 {296, 513, 3}, {792, 513, 4}, {16, 520, 6}, {459, 647, 6}, {786, 495, 1}};
  for (const auto& c : corners) EXPECT_EQ(under(c.x, c.y), c.expected) << c.x << "," << c.y;
}

}  // namespace
