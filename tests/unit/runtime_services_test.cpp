// The runtime's small services: narrowing, the result check, strings, slots,
// the skip-on-error mode and declared functions.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "allocation_faults.h"
#include "fake_form.h"
#include "fake_platform.h"
#include "runtime/error.h"
#include "runtime/resume_next.h"
#include "runtime/services.h"
#include "runtime/strings.h"
#include "showcase/frm_main.h"

namespace {

using runtime::Integer;
using runtime::Long;
using runtime::Ref;
using runtime::String;

// An object that reports how many of its kind are alive.
struct Tracked : runtime::Object {
  // The count is shared by every Tracked and the tests compare exact values, so a Tracked left
  // alive by one test would shift the counts that a later test sees.
  static inline int alive = 0;
  Tracked() { ++alive; }
  ~Tracked() override { --alive; }
};

// Returns the number of the runtime::Error that step throws, or 0 when step finishes; any other
// exception leaves this helper and reaches the test framework.
Long error_of(const std::function<void()>& step) {
  try {
    step();
  } catch (const runtime::Error& failure) {
    return failure.number();
  }
  return 0;
}

// The cases sit on both sides of the 16-bit Integer range: 32767 and -32768 fit, while 32768 and
// -32769 are one past each end and raise overflow.
TEST(Narrowing, KeepsEveryValueThatFitsAndRaisesOverflowOtherwise) {
  struct Case {
    Long value;
    bool fits;
  } cases[] = {{0, true},       {99, true},         {-1, true},
               {32767, true},   {-32768, true},     {32768, false},
               {-32769, false}, {INT32_MAX, false}, {INT32_MIN, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    if (c.fits) {
      EXPECT_EQ(runtime::to_integer(c.value), static_cast<Integer>(c.value));
    } else {
      EXPECT_EQ(error_of([&] { runtime::to_integer(c.value); }), runtime::error_number::kOverflow);
    }
  }
}

// Zero and positive statuses pass. A negative status is raised with the status itself as the error
// number; the cast makes 0x80004005 a negative Status.
TEST(ResultCheck, RaisesTheStatusOfAFailedCallOnlyWhenNegative) {
  int object = 0;
  for (runtime::Status status : {0, 1, 0x7FFFFFFF}) {
    EXPECT_NO_THROW(
        runtime::check_result(status, &object, runtime::Interface::Form, "MousePointer"));
  }
  for (runtime::Status status : {-1, static_cast<runtime::Status>(0x80004005), INT32_MIN}) {
    EXPECT_EQ(error_of([&] {
                runtime::check_result(status, &object, runtime::Interface::Form, "MousePointer");
              }),
              status);
  }
}

// The result is new: the last check shows that the left operand is unchanged, and an empty operand
// gives back a copy of the other.
TEST(Strings, ConcatenationIsANewStringWithTheLeftOperandFirst) {
  const String left = u"Error.", right = u"\r\nPlease";
  EXPECT_EQ(runtime::concat(left, right), u"Error.\r\nPlease");
  EXPECT_EQ(runtime::concat(String(), right), right);
  EXPECT_EQ(runtime::concat(left, String()), left);
  EXPECT_EQ(left, u"Error.");
}

// While no_memory is in scope, concat is expected to let std::bad_alloc through as it is.
TEST(Strings, ConcatenationReportsMemoryRunningOut) {
  const String long_text(100, u'x');
  test::OutOfMemory no_memory;
  EXPECT_THROW(runtime::concat(long_text, long_text), std::bad_alloc);
}

// The texts are long enough to live on the heap, so release has real storage to free. It takes
// slots of mixed types in one call and passes over the empty Ref.
TEST(Release, EmptiesEverySlotAndSkipsEmptyOnes) {
  String text = u"a string long enough to live on the heap";
  std::string ansi = "also long enough to live on the heap, surely";
  Ref<Tracked> object = runtime::make<Tracked>();
  Ref<Tracked> empty;
  ASSERT_EQ(Tracked::alive, 1);

  runtime::release(text, ansi, object, empty);

  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(ansi.empty());
  EXPECT_FALSE(object);
  EXPECT_EQ(Tracked::alive, 0);
  // The slots are already empty, so this second release must change nothing.
  runtime::release(text, object);  // releasing again is harmless
  EXPECT_EQ(Tracked::alive, 0);
}

// Each call runs one statement and returns whether it completed. A raise abandons the rest of that
// statement, and unwinding destroys its temporary, so alive drops from 2 to 1 while the local
// stays.
TEST(ResumeNext, AFailedStatementIsAbandonedAndExecutionGoesOnAfterIt) {
  runtime::ResumeNext on_error;
  std::vector<int> ran;
  Ref<Tracked> local = runtime::make<Tracked>();

  on_error([&] { ran.push_back(1); });
  const bool completed = on_error([&] {
    Ref<Tracked> temporary = runtime::make<Tracked>();
    ran.push_back(2);
    runtime::raise(runtime::error_number::kInvalidCall, "fails");
    ran.push_back(99);  // never reached
  });
  EXPECT_EQ(Tracked::alive, 1) << "the statement's temporary is released, the local is kept";
  on_error([&] { ran.push_back(3); });

  EXPECT_FALSE(completed);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(on_error.last_error(), runtime::error_number::kInvalidCall);
}

// A runtime::Error keeps its own number, such as 453. Reserving past max_size throws
// std::length_error, which becomes kOutOfStringSpace. std::system_error and any other standard
// exception become kInternalError.
TEST(ResumeNext, EveryStandardExceptionIsAFailedStatementWithAFittingNumber) {
  struct Case {
    const char* what;
    std::function<void()> statement;
    Long number;
  } cases[] = {
      {"runtime error", [] { runtime::raise(453, "not bound"); }, 453},
      {"memory", [] { throw std::bad_alloc(); }, runtime::error_number::kOutOfMemory},
      {"text too long", [] { String().reserve(String().max_size() + 1); },
       runtime::error_number::kOutOfStringSpace},
      {"system call",
       [] { throw std::system_error(std::make_error_code(std::errc::io_error), "a call"); },
       runtime::error_number::kInternalError},
      {"anything else", [] { throw std::out_of_range("index"); },
       runtime::error_number::kInternalError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    runtime::ResumeNext on_error;
    bool next_ran = false;
    EXPECT_FALSE(on_error(c.statement));
    on_error([&] { next_ran = true; });
    EXPECT_TRUE(next_ran);
    EXPECT_EQ(on_error.last_error(), c.number);
  }
}

// A window whose pointer-image setter fails with a system error, not a status.
class SystemErrorForm : public test::FakeForm {
 public:
  using FakeForm::FakeForm;
  // The override throws instead of returning a failing Status, so the handler's error path has to
  // deal with an exception that is not a runtime::Error.
  runtime::Status set_pointer_image(runtime::Picture*) override {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                            "the cursor");
  }
};

// A platform whose message box fails the same way.
class SystemErrorPlatform : public test::FakePlatform {
 public:
  runtime::Integer message_box(std::u16string_view, Long, std::u16string_view) override {
    throw std::system_error(std::make_error_code(std::errc::not_enough_memory), "the box");
  }
};

// Neither handler may let the system errors escape. Afterwards references() must be 1, so the
// handlers keep no reference to the form beyond form itself.
TEST(ResumeNext, NoStandardExceptionLeavesTheHandlers) {
  SystemErrorPlatform platform;
  runtime::Services services{platform};
  auto form = runtime::make<SystemErrorForm>(services);
  EXPECT_NO_THROW(showcase::frmMain::img_MouseMove(*form, 2, 0, 0, 0, 0));
  EXPECT_EQ(form->shape, runtime::kPointerCustom) << "the next statement still runs";

  platform.shell_result = 0;
  EXPECT_NO_THROW(showcase::frmMain::img_Click(*form, 2));
  EXPECT_EQ(showcase::frmMain::OpenLink(*form, u"http://x"), runtime::kFalse);
  EXPECT_EQ(form->references(), 1u);
}

// no_memory lives inside the statement, so only the String built there is affected, and ResumeNext
// records the failure as kOutOfMemory.
TEST(ResumeNext, MemoryRunningOutIsAnErrorLikeAnyOther) {
  runtime::ResumeNext on_error;
  const bool completed = on_error([] {
    test::OutOfMemory no_memory;
    String copy(200, u'x');
  });
  EXPECT_FALSE(completed);
  EXPECT_EQ(on_error.last_error(), runtime::error_number::kOutOfMemory);
}

// kShell names its library and entry point; Services binds it by name on the first call. The fake
// platform counts bind_attempts and records each shell call.
class DeclaredFunctions : public ::testing::Test {
 protected:
  using Procedure = std::intptr_t (*)(void*, const char*, const char*, const char*, const char*,
                                      std::int32_t);
  static constexpr runtime::Declared<Procedure> kShell{{"Shell32.dll", "ShellExecuteA"}};
  test::FakePlatform platform;
  runtime::Services services{platform};
};

TEST_F(DeclaredFunctions, AreBoundByNameOnceAndKept) {
  for (int call = 0; call < 3; ++call)
    services.call(kShell, nullptr, "open", "x", nullptr, nullptr, 1);
  EXPECT_EQ(platform.bind_attempts, 1);
  EXPECT_EQ(platform.shell_calls.size(), 3u);
}

// A failed binding is not remembered, so each call binds again and raises kEntryPointNotFound
// without calling. After binding is allowed, the third attempt succeeds and is kept: 3 attempts in
// all and 2 calls made.
TEST_F(DeclaredFunctions, AFailedBindingRaisesInsteadOfCallingAndIsTriedAgain) {
  platform.shell_can_be_bound = false;
  for (int call = 1; call <= 2; ++call) {
    EXPECT_EQ(error_of([&] { services.call(kShell, nullptr, "open", "x", nullptr, nullptr, 1); }),
              runtime::error_number::kEntryPointNotFound);
    EXPECT_EQ(platform.bind_attempts, call);
  }
  EXPECT_TRUE(platform.shell_calls.empty());

  platform.shell_can_be_bound = true;
  services.call(kShell, nullptr, "open", "x", nullptr, nullptr, 1);
  services.call(kShell, nullptr, "open", "x", nullptr, nullptr, 1);
  EXPECT_EQ(platform.bind_attempts, 3);
  EXPECT_EQ(platform.shell_calls.size(), 2u);
}

}  // namespace
