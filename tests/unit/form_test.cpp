// The window made from its description: routing of mouse input to the bound
// handlers, the handing over of a handler's error, the pointer properties, and
// the program's run from start to close.
#include "runtime/form.h"

#include <gtest/gtest.h>

#include "fake_platform.h"
#include "runtime/error.h"
#include "runtime/run.h"
#include "showcase/frm_main_layout.h"
#include "showcase/project.h"

namespace {

using runtime::Event;
using runtime::EventArgs;
using runtime::FormApi;

// Every handler call, as "handler index" (index -1 when the event has none).
std::vector<std::string> delivered;
// When set, `record` raises only after it has logged the call, so a failing handler still leaves
// its entry in `delivered`.
bool handler_fails = false;

// Logs "handler index", with -1 when the event carries no index. For example, a move over img 2
// logs "img_MouseMove 2". Raising after the push is why the error test counts three entries from
// two failing calls and one passing call.
void record(const char* handler, const EventArgs& args) {
  delivered.push_back(std::string(handler) + " " + std::to_string(args.index ? *args.index : -1));
  if (handler_fails) runtime::raise(runtime::error_number::kInvalidCall, "the handler fails");
}

// Only the window's MouseMove and the img elements' Click and MouseMove are bound. A click on the
// background therefore finds no handler and records nothing, while a move over it records
// "Form_MouseMove -1".
constexpr runtime::Binding kRecordingBindings[] = {
    {"Form", Event::MouseMove, [](FormApi&, const EventArgs& a) { record("Form_MouseMove", a); }},
    {"img", Event::Click, [](FormApi&, const EventArgs& a) { record("img_Click", a); }},
    {"img", Event::MouseMove, [](FormApi&, const EventArgs& a) { record("img_MouseMove", a); }},
};

// Members are built in the order they are declared: project, platform, services (which takes the
// platform), then the form from the project and the services. Moving `form` above any of them
// would build it from unbuilt members.
class Routing : public ::testing::Test {
 protected:
  void SetUp() override {
    // `delivered` and `handler_fails` are globals that outlive each test, so every test starts
    // them afresh.
    delivered.clear();
    handler_fails = false;
  }
  runtime::Project project{showcase::frmMain_description(), kRecordingBindings};
  test::FakePlatform platform;
  runtime::Services services{platform};
  runtime::Ref<runtime::Form> form = runtime::make<runtime::Form>(project, services);

  static constexpr runtime::Integer kLeft = runtime::mouse::kLeftButton;
  static constexpr runtime::Integer kRight = runtime::mouse::kRightButton;

  // A press and a release at the same point, with `true` for the last argument of the release. The
  // shrunk-window test passes `false` there for a release at a point the window does not show.
  void click(int x, int y) {
    form->button_pressed(x, y, kLeft);
    form->button_released(x, y, kLeft, true);
  }
};

// Every movement gives exactly one entry. The two hidden holders' places fall to the window's own
// handler, as does the background. Rows 495 and 496 sit on either side of the edge between img 1
// and img 2. The button and shift values do not change which handler runs.
TEST_F(Routing, EachMovementRunsExactlyOneHandler) {
  form->mouse_moved(600, 600, 0, 0);  // background
  form->mouse_moved(50, 20, 0, 0);    // img 0
  form->mouse_moved(240, 20, 0, 0);   // imgMouseIconBMP's place
  form->mouse_moved(260, 20, 0, 0);   // imgMouseIcon's place
  form->mouse_moved(100, 495, 0, 0);  // img 1, its last row
  form->mouse_moved(100, 496, 0, 0);  // img 2, just below
  form->mouse_moved(100, 300, 1, 2);  // img 1, with a button and a shift key held
  form->mouse_moved(30, 600, 0, 0);   // img 6
  EXPECT_EQ(delivered,
            (std::vector<std::string>{"Form_MouseMove -1", "img_MouseMove 0", "Form_MouseMove -1",
                                      "Form_MouseMove -1", "img_MouseMove 1", "img_MouseMove 2",
                                      "img_MouseMove 1", "img_MouseMove 6"}));
}

// Only two of these give a click. Of the rest, the background has no Click binding and the holder
// is hidden. The press on img 0 is released over img 5, the right button never clicks, and the
// last release has no matching press.
TEST_F(Routing, OnlyACompletedLeftClickOnAShownElementRunsTheClickHandler) {
  click(50, 20);                        // img 0
  click(30, 600);                       // img 6
  click(600, 600);                      // background: the window's own click is unbound
  click(260, 20);                       // a hidden holder
  form->button_pressed(50, 20, kLeft);  // pressed on img 0, released on img 5
  form->button_released(400, 20, kLeft, true);
  form->button_pressed(400, 20, kRight);
  form->button_released(400, 20, kRight, true);
  form->button_released(400, 20, kLeft, true);  // a release without a press
  EXPECT_EQ(delivered, (std::vector<std::string>{"img_Click 0", "img_Click 6"}));
}

TEST_F(Routing, AReleaseWhereTheWindowDoesNotShowThePointIsNoClick) {
  // The window shrunk to 120 x 80: (180, 20) lies outside it, yet on img 0's place.
  form->button_pressed(40, 20, kLeft);
  // Both releases lie over an element, and even over the pressed one, yet `false` makes neither a
  // click. The plain click after them shows img 0 still takes clicks.
  form->button_released(180, 20, kLeft, false);
  // Also inside the client area, under another window.
  form->button_pressed(40, 20, kLeft);
  form->button_released(41, 20, kLeft, false);
  EXPECT_EQ(delivered, std::vector<std::string>{});
  click(40, 20);
  EXPECT_EQ(delivered, std::vector<std::string>{"img_Click 0"});
}

// A double press on the element that the press just before it clicked gives no second click. In
// every other case it counts as an ordinary press: on another element, after a press that clicked
// nothing, or when a plain press follows. A right-button double press neither clicks nor disturbs
// the next left click.
TEST_F(Routing, TheSecondPressOfADoubleClickIsNoClickOnTheElementJustClicked) {
  const int logo_x = 50, banner_x = 400, background_x = 300, y = 20;
  // What the system reports, in order: p press, d double press, r release.
  struct Case {
    const char* what;
    // Lower-case letters stand for the left button and upper-case letters for the right button.
    std::vector<std::pair<char, int>> input;  // (event, x)
    std::vector<std::string> clicks;
  } cases[] = {
      {"double click, second press replaced (Win32)",
       {{'p', logo_x}, {'r', logo_x}, {'d', logo_x}, {'r', logo_x}},
       {"img_Click 0"}},
      {"double click, second press followed by the double press (GTK)",
       {{'p', logo_x}, {'r', logo_x}, {'p', logo_x}, {'d', logo_x}, {'r', logo_x}},
       {"img_Click 0"}},
      {"triple click: the third press is a plain one",
       {{'p', logo_x}, {'r', logo_x}, {'d', logo_x}, {'r', logo_x}, {'p', logo_x}, {'r', logo_x}},
       {"img_Click 0", "img_Click 0"}},
      {"two quick clicks on two elements",
       {{'p', logo_x}, {'r', logo_x}, {'d', banner_x}, {'r', banner_x}},
       {"img_Click 0", "img_Click 5"}},
      {"the first press clicked the background",
       {{'p', background_x}, {'r', background_x}, {'d', logo_x}, {'r', logo_x}},
       {"img_Click 0"}},
      {"the first press was dragged off its element",
       {{'p', logo_x}, {'r', banner_x}, {'d', logo_x}, {'r', logo_x}},
       {"img_Click 0"}},
      {"a double press of the right button",
       {{'p', logo_x}, {'r', logo_x}, {'D', logo_x}, {'R', logo_x}, {'p', logo_x}, {'r', logo_x}},
       {"img_Click 0", "img_Click 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    delivered.clear();
    // A fresh window for each case, so no pending press or last clicked element carries over from
    // the case before.
    form = runtime::make<runtime::Form>(project, services);
    for (const auto& [event, x] : c.input) {
      switch (event) {
        case 'p':
          form->button_pressed(x, y, kLeft);
          break;
        case 'd':
          form->button_double_pressed(x, y, kLeft);
          break;
        case 'r':
          form->button_released(x, y, kLeft, true);
          break;
        case 'D':
          form->button_double_pressed(x, y, kRight);
          break;
        case 'R':
          form->button_released(x, y, kRight, true);
          break;
      }
    }
    EXPECT_EQ(delivered, c.clicks);
  }
}

TEST_F(Routing, AnErrorLeavingAHandlerIsTakenOverByTheRuntime) {
  // Both the move and the click raise from their handlers. Neither call may throw, the services
  // count two errors and keep the last number, and the window holds a single reference again
  // afterwards.
  handler_fails = true;
  EXPECT_NO_THROW(form->mouse_moved(600, 600, 0, 0));
  EXPECT_NO_THROW(click(50, 20));
  EXPECT_EQ(services.event_errors(), 2);
  EXPECT_EQ(services.last_event_error(), runtime::error_number::kInvalidCall);
  EXPECT_EQ(form->references(), 1u);
  handler_fails = false;
  form->mouse_moved(600, 600, 0, 0);
  // Three entries: the two failing calls, which logged before raising, and the one after
  // `handler_fails` is cleared.
  EXPECT_EQ(delivered.size(), 3u) << "the window goes on taking events";
}

// Runs on the project's real description and bindings, with the form attached to a fake native
// window. The setters' effect can then be read from `applied_image` and `applied_shape`.
class PointerProperties : public ::testing::Test {
 protected:
  void SetUp() override {
    native = std::make_unique<test::FakeNativeWindow>();
    form->attach(native.get());
  }
  test::FakePlatform platform;
  runtime::Services services{platform};
  runtime::Ref<runtime::Form> form = runtime::make<runtime::Form>(showcase::project(), services);
  std::unique_ptr<test::FakeNativeWindow> native;

  // Reads the picture held by the hidden element imgMouseIcon, which the pointer tests use as the
  // hand image.
  runtime::Ref<runtime::Picture> hand() {
    runtime::Ref<runtime::Picture> picture;
    form->element("imgMouseIcon")->read_picture(picture);
    return picture;
  }
};

TEST_F(PointerProperties, StartWithTheDefaultShapeAndNoImage) {
  EXPECT_EQ(form->pointer_shape(), 0);
  EXPECT_EQ(form->pointer_image(), nullptr);
}

// The count grows by one while the test keeps its own `picture` alive, so the window holds a
// reference of its own. Both the image and the shape reach the native window.
TEST_F(PointerProperties, TheWindowKeepsItsOwnReferenceToTheImage) {
  auto picture = hand();
  const auto before = picture->references();
  ASSERT_EQ(form->set_pointer_image(picture.get()), 0);
  EXPECT_EQ(picture->references(), before + 1);
  EXPECT_EQ(form->pointer_image(), picture.get());
  EXPECT_EQ(native->applied_image, picture.get());
  ASSERT_EQ(form->set_pointer_shape(99), 0);
  EXPECT_EQ(native->applied_shape, 99);
}

// Only shape 0 and shape 99 are taken. Each refused value returns kInvalidPropertyValue and leaves
// both the stored and the applied shape at 99.
TEST_F(PointerProperties, OnlyTheDefaultAndTheCustomShapeAreTaken) {
  ASSERT_EQ(form->set_pointer_shape(99), 0);
  for (runtime::Integer shape : {1, 2, 15, 98, 100, -1}) {
    EXPECT_EQ(form->set_pointer_shape(shape), runtime::status::kInvalidPropertyValue) << shape;
    EXPECT_EQ(form->pointer_shape(), 99);
    EXPECT_EQ(native->applied_shape, 99) << "a refused shape never reaches the window";
  }
}

// The other holder's picture is a bitmap, and a bitmap is refused as a pointer image.
TEST_F(PointerProperties, OnlyAnIconPictureIsTakenAsThePointerImage) {
  runtime::Ref<runtime::Picture> bitmap;
  form->element("imgMouseIconBMP")->read_picture(bitmap);
  ASSERT_EQ(bitmap->type(), runtime::PictureType::Bitmap);
  EXPECT_EQ(form->set_pointer_image(bitmap.get()), runtime::status::kInvalidPicture);
  EXPECT_EQ(form->pointer_image(), nullptr);
  EXPECT_EQ(native->applied_image, nullptr) << "a refused picture never reaches the window";
}

TEST_F(PointerProperties, AFailedSetterLeavesThePropertyAsItWas) {
  auto picture = hand();
  ASSERT_EQ(form->set_pointer_shape(99), 0);
  // A nonzero `pointer_status` makes the native window's pointer calls fail. The form hands back
  // that status unchanged and keeps the shape at 99 and the image empty.
  native->pointer_status = -5;
  EXPECT_EQ(form->set_pointer_shape(0), -5);
  EXPECT_EQ(form->set_pointer_image(picture.get()), -5);
  EXPECT_EQ(form->pointer_shape(), 99);
  EXPECT_EQ(form->pointer_image(), nullptr);
}

// `run` returns whatever status the platform's loop ends with, here 3, and the window must have
// been shown by the time the loop ran.
TEST(Run, ShowsTheWindowRunsTheLoopAndEndsWithItsStatus) {
  test::FakePlatform platform;
  platform.loop_status = 3;
  EXPECT_EQ(runtime::run(showcase::project(), platform), 3);
  EXPECT_TRUE(platform.window_shown_in_loop);
}

TEST(Run, EndsWithAFailureWhenTheWindowCannotBeMade) {
  // Both ways of failing to make the window, a plain failure and running out of memory, give a
  // nonzero status, and no window is ever shown.
  for (bool out_of_memory : {false, true}) {
    test::FakePlatform platform;
    platform.window_creation_fails = !out_of_memory;
    platform.window_creation_runs_out_of_memory = out_of_memory;
    EXPECT_NE(runtime::run(showcase::project(), platform), 0);
    EXPECT_FALSE(platform.window_shown_in_loop);
  }
}

}  // namespace
