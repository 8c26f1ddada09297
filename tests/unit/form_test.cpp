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
bool handler_fails = false;

void record(const char* handler, const EventArgs& args) {
  delivered.push_back(std::string(handler) + " " + std::to_string(args.index ? *args.index : -1));
  if (handler_fails) runtime::raise(runtime::error_number::kInvalidCall, "the handler fails");
}

constexpr runtime::Binding kRecordingBindings[] = {
    {"Form", Event::MouseMove, "Form_MouseMove",
     [](FormApi&, const EventArgs& a) { record("Form_MouseMove", a); }},
    {"img", Event::Click, "img_Click",
     [](FormApi&, const EventArgs& a) { record("img_Click", a); }},
    {"img", Event::MouseMove, "img_MouseMove",
     [](FormApi&, const EventArgs& a) { record("img_MouseMove", a); }},
};

class Routing : public ::testing::Test {
 protected:
  void SetUp() override {
    delivered.clear();
    handler_fails = false;
  }
  runtime::Project project{showcase::frmMain_description(), kRecordingBindings};
  test::FakePlatform platform;
  runtime::Services services{platform};
  runtime::Ref<runtime::Form> form = runtime::make<runtime::Form>(project, services);

  void click(int x, int y) {
    form->button_pressed(x, y, 1);
    form->button_released(x, y, 1);
  }
};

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

TEST_F(Routing, OnlyACompletedLeftClickOnAShownElementRunsTheClickHandler) {
  click(50, 20);                    // img 0
  click(30, 600);                   // img 6
  click(600, 600);                  // background: the window's own click is unbound
  click(260, 20);                   // a hidden holder
  form->button_pressed(50, 20, 1);  // pressed on img 0, released on img 5
  form->button_released(400, 20, 1);
  form->button_pressed(400, 20, 2);  // the right button
  form->button_released(400, 20, 2);
  form->button_released(400, 20, 1);  // a release without a press
  EXPECT_EQ(delivered, (std::vector<std::string>{"img_Click 0", "img_Click 6"}));
}

TEST_F(Routing, AnErrorLeavingAHandlerIsTakenOverByTheRuntime) {
  handler_fails = true;
  EXPECT_NO_THROW(form->mouse_moved(600, 600, 0, 0));
  EXPECT_NO_THROW(click(50, 20));
  EXPECT_EQ(services.event_errors(), 2);
  EXPECT_EQ(services.last_event_error(), runtime::error_number::kInvalidCall);
  EXPECT_EQ(form->references(), 1u);
  handler_fails = false;
  form->mouse_moved(600, 600, 0, 0);
  EXPECT_EQ(delivered.size(), 3u) << "the window goes on taking events";
}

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

TEST_F(PointerProperties, AFailedSetterLeavesThePropertyAsItWas) {
  auto picture = hand();
  ASSERT_EQ(form->set_pointer_shape(99), 0);
  native->pointer_status = -5;
  EXPECT_EQ(form->set_pointer_shape(0), -5);
  EXPECT_EQ(form->set_pointer_image(picture.get()), -5);
  EXPECT_EQ(form->pointer_shape(), 99);
  EXPECT_EQ(form->pointer_image(), nullptr);
}

TEST(Run, ShowsTheWindowRunsTheLoopAndEndsWithItsStatus) {
  test::FakePlatform platform;
  platform.loop_status = 3;
  EXPECT_EQ(runtime::run(showcase::project(), platform), 3);
  EXPECT_TRUE(platform.window_shown_in_loop);
}

TEST(Run, EndsWithAFailureWhenTheWindowCannotBeMade) {
  for (bool out_of_memory : {false, true}) {
    test::FakePlatform platform;
    platform.window_creation_fails = !out_of_memory;
    platform.window_creation_runs_out_of_memory = out_of_memory;
    EXPECT_NE(runtime::run(showcase::project(), platform), 0);
    EXPECT_FALSE(platform.window_shown_in_loop);
  }
}

}  // namespace
