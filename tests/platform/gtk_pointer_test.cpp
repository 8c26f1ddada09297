// The GTK layer's pointers made from pictures, through a real window of the
// program's own form: the hand icon becomes the window's cursor, and an icon
// that cannot become one is refused without touching the cursor shown.
// Needs a display: run_in_session.py gives it a private one.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <memory>

#include "damaged_icon.h"
#include "platform/gtk/gtk_platform.h"
#include "platform/gtk/window.h"
#include "runtime/form.h"
#include "runtime/services.h"
#include "showcase/project.h"

namespace {

using runtime::kPointerCustom;
using runtime::kPointerDefault;

class GtkPointer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(form->element("imgMouseIcon"));
    ASSERT_EQ(form->element("imgMouseIcon")->read_picture(hand), 0);
    window->show();  // the cursor reaches the drawing area once it is realized
  }

  // What the form's drawing area shows: null is the default pointer.
  GdkCursor* shown_cursor() const {
    GtkWindow* toplevel = dynamic_cast<platform_gtk::Window&>(*window).handle();
    GtkWidget* area = gtk_bin_get_child(GTK_BIN(toplevel));
    return gdk_window_get_cursor(gtk_widget_get_window(area));
  }

  platform_gtk::GtkPlatform platform;
  runtime::Services services{platform};
  runtime::Ref<runtime::Form> form = runtime::make<runtime::Form>(showcase::project(), services);
  std::unique_ptr<runtime::NativeWindow> window = platform.create_window(*form);
  runtime::Ref<runtime::Picture> hand;  // the program's own, with its hot spot
  test::DamagedIcon damaged;
};

TEST_F(GtkPointer, TheProgramsHandIconBecomesTheCursor) {
  ASSERT_EQ(window->apply_pointer(kPointerCustom, hand.get()), 0);
  EXPECT_NE(shown_cursor(), nullptr);
}

TEST_F(GtkPointer, AnIconThatCannotBecomeACursorIsRefusedAndChangesNothing) {
  ASSERT_EQ(window->apply_pointer(kPointerCustom, hand.get()), 0);
  GdkCursor* const hand_cursor = shown_cursor();
  ASSERT_NE(hand_cursor, nullptr);

  // Refused every time: a failure is kept neither as a cursor nor as the answer.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    EXPECT_EQ(window->apply_pointer(kPointerCustom, &damaged.picture()),
              runtime::status::kInvalidPicture);
    EXPECT_EQ(shown_cursor(), hand_cursor);
  }

  // The window goes on taking pointers, the hand's kept cursor included.
  EXPECT_EQ(window->apply_pointer(kPointerDefault, hand.get()), 0);
  EXPECT_EQ(shown_cursor(), nullptr);
  EXPECT_EQ(window->apply_pointer(kPointerCustom, hand.get()), 0);
  EXPECT_EQ(shown_cursor(), hand_cursor);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fputs("gtk_pointer_tests: cannot open the display\n", stderr);
    return 1;
  }
  return RUN_ALL_TESTS();
}
