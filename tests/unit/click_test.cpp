// Clicks on the picture array: the link table, opening a page through the
// shell, and the failure message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "allocation_faults.h"
#include "fake_form.h"
#include "fake_platform.h"
#include "showcase/frm_main.h"
#include "showcase/links.h"

namespace {

using runtime::Integer;
using showcase::frmMain;
using ::testing::AnyOf;
using ::testing::Each;
using ::testing::Not;
using ::testing::StartsWith;

// The exact text the failure box must show, compared character for character, CR LF included.
const std::u16string kExpectedPrompt =
    u"Error.Check your default application:web browser,email client software or other default "
    u"applications.\r\nPlease,visit web page: www.quorvell.example, or email us to "
    u"support@quorvell.example";

// Each test gets a fresh fake platform and fake form. Members are built in declaration order, so
// the platform exists before services wraps it.
class Clicks : public ::testing::Test {
 protected:
  test::FakePlatform platform;
  runtime::Services services{platform};
  runtime::Ref<test::FakeForm> form = runtime::make<test::FakeForm>(services);

  std::vector<std::string> opened() const {
    std::vector<std::string> files;
    for (const auto& call : platform.shell_calls) files.push_back(call.file);
    return files;
  }
  // Calls OpenLink directly with any text, without going through the link table.
  runtime::Boolean open(std::u16string_view url) { return frmMain::OpenLink(*form, url); }
};

TEST_F(Clicks, EachLinkElementOpensExactlyItsPage) {
  const std::pair<Integer, std::string> pages[] = {
      {0, "http://www.quorvell.example"},
      {2, "http://www.quorvell.example/zurbel.htm"},
      {3, "http://www.quorvell.example/calvenor.htm"},
      {4, "http://www.quorvell.example/temorVask.htm"},
      {5, "http://www.quorvell.example/order.htm"},
  };
  for (const auto& [index, url] : pages) {
    // Clearing the record before each index lets every click be checked for exactly one call of
    // its own.
    platform.shell_calls.clear();
    frmMain::img_Click(*form, index);
    ASSERT_EQ(platform.shell_calls.size(), 1u) << index;
    const auto& call = platform.shell_calls[0];
    EXPECT_EQ(call.file, url);
    EXPECT_EQ(call.verb, "open");
    EXPECT_EQ(call.owner, nullptr);
    EXPECT_TRUE(call.parameters_null);
    EXPECT_TRUE(call.directory_null);
    EXPECT_EQ(call.show, 1);
  }
  EXPECT_TRUE(platform.message_boxes.empty());
  // A count of 1 shows the clicks left no extra reference to the form behind.
  EXPECT_EQ(form->references(), 1u);
}

TEST_F(Clicks, TheLinkTableHasARowForEachLinkElementOnly) {
  std::vector<Integer> keys;
  // Asks the table about every 16-bit index, so a row anywhere outside 0 and 2 to 5 would also
  // show up.
  for (int index = SHRT_MIN; index <= SHRT_MAX; ++index)
    if (showcase::link_for(static_cast<Integer>(index)))
      keys.push_back(static_cast<Integer>(index));
  EXPECT_EQ(keys, (std::vector<Integer>{0, 2, 3, 4, 5}));
}

TEST_F(Clicks, AnyOtherIndexOpensNothingAndShowsNothing) {
  // Covers the gap at 1, the neighbours just past the table and both 16-bit extremes.
  for (Integer index : {1, 6, -1, 7, SHRT_MIN, SHRT_MAX}) frmMain::img_Click(*form, index);
  EXPECT_TRUE(platform.shell_calls.empty());
  EXPECT_TRUE(platform.message_boxes.empty());
}

TEST_F(Clicks, LeaveThePointerAloneOnEveryIndexWhetherThePageOpensOrNot) {
  // Clicks all 65536 indexes once with the shell succeeding and once with it failing. Only the
  // five link indexes reach the shell, giving 5 + 5 calls, and each failed open adds one box.
  for (std::intptr_t result : {42, 0}) {
    platform.shell_result = result;
    for (int value = SHRT_MIN; value <= SHRT_MAX; ++value)
      frmMain::img_Click(*form, static_cast<Integer>(value));
  }
  // No call on the form may set the pointer shape or image, whatever the click's outcome.
  EXPECT_THAT(form->calls, Each(Not(AnyOf(StartsWith("shape"), StartsWith("image")))));
  EXPECT_EQ(platform.shell_calls.size(), 10u);
  EXPECT_EQ(platform.message_boxes.size(), 5u);
}

TEST_F(Clicks, ShellResultsAbove32AreSuccessAndEverythingElseShowsTheMessageOnce) {
  struct Case {
    std::intptr_t result;
    bool opened;
  } cases[] = {{33, true},  {42, true}, {INT32_MAX, true}, {32, false},
               {31, false}, {0, false}, {-1, false},       {INT32_MIN, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    platform.message_boxes.clear();
    platform.shell_result = c.result;
    EXPECT_EQ(open(u"http://www.quorvell.example"), c.opened ? runtime::kTrue : runtime::kFalse);
    EXPECT_EQ(platform.message_boxes.size(), c.opened ? 0u : 1u);
  }
}

TEST_F(Clicks, TheFailureMessageIsAnInformationBoxWithAnEmptyTitle) {
  // 2 is not above 32, so the open fails and the box is shown.
  platform.shell_result = 2;
  frmMain::img_Click(*form, 3);
  ASSERT_EQ(platform.message_boxes.size(), 1u);
  const auto& box = platform.message_boxes[0];
  EXPECT_EQ(box.prompt, kExpectedPrompt);
  EXPECT_EQ(box.style, 64);
  EXPECT_EQ(box.title, u"");

  frmMain::img_Click(*form, 3);
  EXPECT_EQ(platform.message_boxes.size(), 2u) << "a later click tries again";
  EXPECT_EQ(platform.shell_calls.size(), 2u);
}

TEST_F(Clicks, AShellThatCannotBeBoundShowsTheMessageAndIsBoundAnewNextTime) {
  // A failed bind is not remembered, so each open tries to bind again; once binding works, the
  // bound function is reused.
  platform.shell_can_be_bound = false;
  EXPECT_EQ(open(u"http://www.quorvell.example"), runtime::kFalse);
  EXPECT_EQ(open(u"http://www.quorvell.example"), runtime::kFalse);
  EXPECT_EQ(platform.bind_attempts, 2);
  EXPECT_EQ(platform.message_boxes.size(), 2u);
  EXPECT_TRUE(platform.shell_calls.empty());

  platform.shell_can_be_bound = true;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(open(u"http://www.quorvell.example"), runtime::kTrue);
  EXPECT_EQ(platform.bind_attempts, 3) << "bound once for many calls";
}

// Also keeps what each conversion to 8-bit text was given, a failing one included.
class ConversionsSeen : public test::FakePlatform {
 public:
  std::string to_ansi(std::u16string_view text) override {
    // Records the text before the base call can throw, which is how the text of a failing
    // conversion stays in given.
    given.emplace_back(text);
    return FakePlatform::to_ansi(text);
  }
  std::vector<std::u16string> given;
};

TEST(OpenLink, ConvertsTheUrlBeforeTheVerbAndEitherFailureCountsAsAFailedShellCall) {
  const std::u16string url = u"http://www.quorvell.example/order.htm";
  struct Case {
    int failing;  // 1-based, 0 for none
    std::vector<std::u16string> given;
    bool opened;
  } cases[] = {
      {0, {url, u"open"}, true},
      {1, {url}, false},
      {2, {url, u"open"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    // Each case builds its own platform, so the conversion count starts again from zero.
    ConversionsSeen platform;
    runtime::Services services{platform};
    auto form = runtime::make<test::FakeForm>(services);
    platform.ansi_conversion_that_fails = c.failing;
    EXPECT_EQ(frmMain::OpenLink(*form, url), c.opened ? runtime::kTrue : runtime::kFalse);
    EXPECT_EQ(platform.given, c.given);
    EXPECT_EQ(platform.shell_calls.size(), c.opened ? 1u : 0u);
    EXPECT_EQ(platform.message_boxes.size(), c.opened ? 0u : 1u);
  }
}

TEST_F(Clicks, AMessageBoxThatFailsGivesFalseAndNothingMore) {
  // Result 0 forces the failure path so the box is reached. Its raised error must end in OpenLink
  // returning false and must not escape img_Click.
  platform.shell_result = 0;
  platform.message_box_fails = true;
  EXPECT_EQ(open(u"http://www.quorvell.example"), runtime::kFalse);
  EXPECT_NO_THROW(frmMain::img_Click(*form, 0));
  // Both calls still reached the shell before the box failed.
  EXPECT_EQ(platform.shell_calls.size(), 2u);
}

TEST_F(Clicks, TheUrlIsHandedOverUnchangedAndTheCallersTextIsUntouched) {
  const runtime::String url = u"";
  const runtime::String odd = u"not a url at all; $(rm -rf) \"quoted\"";
  const runtime::String before = odd;
  // An empty URL goes through as an empty file. Text that looks like shell syntax goes through
  // verbatim, with no quoting or escaping added.
  open(url);
  open(odd);
  EXPECT_EQ(odd, before);
  ASSERT_EQ(platform.shell_calls.size(), 2u);
  EXPECT_EQ(platform.shell_calls[0].file, "");
  EXPECT_EQ(platform.shell_calls[1].file, "not a url at all; $(rm -rf) \"quoted\"");
}

TEST_F(Clicks, MemoryRunningOutWhileCopyingTheUrlLeavesOpenLinkAndEndsTheClickQuietly) {
  {
    test::OutOfMemory no_memory;
    // With every allocation failing, OpenLink lets bad_alloc out while img_Click absorbs it.
    // Neither call reaches the shell or shows a box.
    EXPECT_THROW(open(u"http://www.quorvell.example/calvenor.htm"), std::bad_alloc);
    EXPECT_NO_THROW(frmMain::img_Click(*form, 3));
  }
  EXPECT_TRUE(platform.shell_calls.empty());
  EXPECT_TRUE(platform.message_boxes.empty());
  // A count back at 1 shows the failed calls released every reference they took to the form.
  EXPECT_EQ(form->references(), 1u);
}

TEST_F(Clicks, MemoryRunningOutAtAnyStepNeverEscapesAClickNorRepeatsAnything) {
  platform.shell_result = 0;  // the failure message path allocates the most
  // Moves the failure one allocation later each round, so it lands on each of the first 40
  // allocations of a failing click in turn.
  for (std::size_t successes = 0; successes < 40; ++successes) {
    SCOPED_TRACE(successes);
    platform.shell_calls.clear();
    platform.message_boxes.clear();
    {
      test::OutOfMemory no_memory(successes);
      EXPECT_NO_THROW(frmMain::img_Click(*form, 5));
    }
    // A failure may end the click early, but never makes it call the shell or show the box a
    // second time.
    EXPECT_LE(platform.shell_calls.size(), 1u);
    EXPECT_LE(platform.message_boxes.size(), 1u);
    EXPECT_EQ(form->references(), 1u);
  }
}

}  // namespace
