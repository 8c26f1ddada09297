// The pointer over the pictures and over the window's background.
#include <gtest/gtest.h>

#include <climits>

#include "allocation_faults.h"
#include "fake_form.h"
#include "fake_platform.h"
#include "runtime/form.h"
#include "showcase/frm_main.h"
#include "showcase/links.h"
#include "showcase/project.h"

namespace {

using runtime::Integer;
using showcase::frmMain;
using Calls = std::vector<std::string>;

// Over a link the fake form records, in order: the lookup of the holder, the image setter, and the
// custom shape 99.
const Calls kHandCalls = {"element imgMouseIcon", "image", "shape 99"};
const Calls kDefaultCalls = {"shape 0"};

class Pointer : public ::testing::Test {
 protected:
  test::FakePlatform platform;
  runtime::Services services{platform};
  runtime::Ref<test::FakeForm> form = runtime::make<test::FakeForm>(services);

  // Clears the record, then moves over element `index` with no shift key at (120, 240). The result
  // is only the calls this one move made.
  Calls move_over(Integer index, Integer button = 0) {
    form->calls.clear();
    frmMain::img_MouseMove(*form, index, button, 0, 120, 240);
    return form->calls;
  }
};

TEST_F(Pointer, LinkElementsGetTheHandImageBeforeTheCustomShape) {
  for (Integer index : {0, 2, 3, 4, 5}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(move_over(index), kHandCalls);
    EXPECT_EQ(form->shape, 99);
    // The image set is the holder's own picture.
    EXPECT_EQ(form->image.get(), form->holder->picture.get());
  }
  EXPECT_EQ(move_over(3, 1), kHandCalls) << "a button held makes no difference";
}

TEST_F(Pointer, AnyOtherElementGetsTheDefaultShapeAndKeepsTheImage) {
  move_over(2);
  // Indexes outside the elements, negative ones and the 16-bit extremes included, take the same
  // default path.
  for (Integer index : {1, 6, -1, 7, SHRT_MIN, SHRT_MAX}) {
    SCOPED_TRACE(index);
    // Only the shape is set back to 0. The hand set by the first move stays as the image.
    EXPECT_EQ(move_over(index), kDefaultCalls);
    EXPECT_EQ(form->shape, 0);
    EXPECT_EQ(form->image.get(), form->holder->picture.get());
  }
}

TEST_F(Pointer, TheHandElementsAreExactlyTheLinkElements) {
  // Walks every 16-bit index, so the hand shows exactly for the indexes that have a link.
  for (int value = SHRT_MIN; value <= SHRT_MAX; ++value) {
    const auto index = static_cast<Integer>(value);
    const bool hand = move_over(index).back() == "shape 99";
    ASSERT_EQ(hand, showcase::link_for(index) != nullptr) << index;
  }
}

TEST_F(Pointer, EveryFailureRowResumesWhereItShould) {
  struct Case {
    const char* what;
    // A nonzero status makes that step of the fake fail.
    runtime::Status read, image, shape;
    Integer start_shape;
    Integer index;
    Integer expected_shape;
    bool image_set;
  } cases[] = {
      {"the picture read fails", -1, 0, 0, 0, 2, 99, false},
      {"the image setter fails", 0, -1, 0, 0, 2, 99, false},
      {"the shape setter fails over a link", 0, 0, -1, 0, 2, 0, true},
      {"the shape setter fails elsewhere", 0, 0, -1, 99, 1, 99, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh form per case, so an image set in one case cannot show in the next. No case may let
    // an error out of the element handler.
    form = runtime::make<test::FakeForm>(services);
    form->shape = c.start_shape;
    form->holder->read_status = c.read;
    form->image_status = c.image;
    form->shape_status = c.shape;
    EXPECT_NO_THROW(move_over(c.index));
    EXPECT_EQ(form->shape, c.expected_shape);
    EXPECT_EQ(static_cast<bool>(form->image), c.image_set);
  }
}

TEST_F(Pointer, AFailedPictureReadKeepsTheHandAlreadySetAndStillGivesTheCustomShape) {
  move_over(2);
  move_over(1);  // the default shape; the window keeps the hand as its image
  form->holder->read_status = -1;
  // The image setter is skipped when the read fails, but the hand kept from before stays and the
  // shape is still set.
  EXPECT_EQ(move_over(3), (Calls{"element imgMouseIcon", "shape 99"}));
  EXPECT_EQ(form->image.get(), form->holder->picture.get());
  EXPECT_EQ(form->shape, 99);
}

TEST_F(Pointer, AMissingHolderStillGivesTheCustomShape) {
  form->holder.reset();
  // Without a holder, the lookup is still recorded but no image is set.
  EXPECT_EQ(move_over(0), (Calls{"element imgMouseIcon", "shape 99"}));
  EXPECT_EQ(form->shape, 99);
}

TEST_F(Pointer, NoReferenceIsLeftBehindOnSuccessOrFailure) {
  auto holder = form->holder;
  auto hand = holder->picture;
  move_over(0);  // the window now keeps a reference to the hand
  const auto window_refs = form->references();
  const auto holder_refs = holder->references();
  const auto hand_refs = hand->references();
  for (int round = 0; round < 3; ++round) {
    // Round 0 succeeds, round 1 fails the read, and round 2 fails both setters. In round 2 the
    // background handler's error may escape.
    holder->read_status = round == 1 ? -1 : 0;
    form->image_status = round == 2 ? -1 : 0;
    form->shape_status = round == 2 ? -1 : 0;
    // Moves over indexes 0 to 7, a mix of links and other elements, a thousand times.
    for (int event = 0; event < 1000; ++event) move_over(static_cast<Integer>(event % 8));
    try {
      frmMain::Form_MouseMove(*form, 0, 0, 0, 0);
    } catch (const runtime::Error&) {
      // a failing setter lets the error out; the references must still be back
    }
  }
  // After every round, the counts are back to those taken once the hand was set.
  EXPECT_EQ(form->references(), window_refs);
  EXPECT_EQ(holder->references(), holder_refs);
  EXPECT_EQ(hand->references(), hand_refs);
}

TEST_F(Pointer, TheBackgroundGetsTheDefaultShapeEveryTime) {
  move_over(0);
  for (int i = 0; i < 2; ++i) {
    form->calls.clear();
    // The shape is set to 0 again even when it is already 0.
    frmMain::Form_MouseMove(*form, 1, 2, 3, 4);
    EXPECT_EQ(form->calls, kDefaultCalls);
    EXPECT_EQ(form->shape, 0);
  }
  EXPECT_TRUE(form->image) << "the image stays once set";
}

TEST_F(Pointer, AFailingSetterOverTheBackgroundLetsTheErrorOutAndReleasesTheWindow) {
  form->shape = 99;
  form->shape_status = static_cast<runtime::Status>(0x80004005);
  try {
    frmMain::Form_MouseMove(*form, 0, 0, 0, 0);
    ADD_FAILURE() << "the error should leave the handler";
  } catch (const runtime::Error& failure) {
    // The error carries the failing status as its number. The stored shape stays at 99, and the
    // handler has let go of the window's reference.
    EXPECT_EQ(failure.number(), form->shape_status);
  }
  EXPECT_EQ(form->shape, 99);
  EXPECT_EQ(form->references(), 1u);
}

// The real window, with its real bindings, against the fake platform.
class PointerOnTheWindow : public ::testing::Test {
 protected:
  // The form sends its pointer calls to the fake native window kept alongside it.
  void SetUp() override { form->attach(&native); }
  test::FakePlatform platform;
  runtime::Services services{platform};
  test::FakeNativeWindow native;
  runtime::Ref<runtime::Form> form = runtime::make<runtime::Form>(showcase::project(), services);
};

TEST_F(PointerOnTheWindow, FollowsTheMouseAcrossElementsAndBackground) {
  struct Step {
    int x, y;
    Integer shape;
  } road[] = {
      {600, 600, 0},   // background
      {50, 20, 99},    // the logo
      {260, 20, 0},    // a hidden holder's place
      {100, 500, 99},  // the first read-more picture
      {100, 495, 0},   // straight up onto the feature panel
      {400, 20, 99},   // the banner
      {30, 600, 0},    // the promotional panel
  };
  for (const auto& step : road) {
    form->mouse_moved(step.x, step.y, 0, 0);
    EXPECT_EQ(native.applied_shape, step.shape) << step.x << "," << step.y;
    EXPECT_EQ(form->pointer_shape(), step.shape);
  }
  EXPECT_NE(form->pointer_image(), nullptr);
  EXPECT_EQ(services.event_errors(), 0);
}

TEST_F(PointerOnTheWindow, AFailingSetterOverTheBackgroundReachesTheRuntime) {
  // Every native pointer call now fails. Only the background handler's failure reaches the
  // runtime, so one error is counted.
  native.pointer_status = -1;
  form->mouse_moved(600, 600, 0, 0);
  form->mouse_moved(50, 20, 0, 0);  // the link handler skips its failures
  EXPECT_EQ(services.event_errors(), 1);
  EXPECT_EQ(form->references(), 1u);
}

TEST_F(PointerOnTheWindow, MovingOverALinkAllocatesNothingOnceTheHandIsSet) {
  // This first move sets the hand. The allocation count is taken after it, and the loop then moves
  // between a link, the panel and the background.
  form->mouse_moved(50, 20, 0, 0);
  const auto before = test::allocation_count();
  for (int i = 0; i < 100; ++i) {
    form->mouse_moved(50 + i % 10, 20, 0, 0);
    form->mouse_moved(100, 300, 0, 0);
    form->mouse_moved(600, 600, 0, 0);
  }
  EXPECT_EQ(test::allocation_count(), before);
}

}  // namespace
