// The shell library's one worker: it gives up at the deadline, a call while
// work it gave up on still runs fails at once and starts nothing, and once
// that work ends the next call runs again.
#include "platform/gtk/shell32/deadline_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Longer than any test runs: a call that waits for it hangs the test.
constexpr std::chrono::milliseconds kNever = std::chrono::hours(1);
constexpr std::chrono::milliseconds kShort = 50ms;
constexpr std::intptr_t kAnswer = 42;

class DeadlineWorkerTest : public testing::Test {
 protected:
  // Work that counts its starts and blocks until the test lets it go.
  std::function<std::intptr_t()> blocked_work() {
    return [let_go = let_go_.get_future().share(), starts = starts_] {
      ++*starts;
      let_go.wait();
      return std::intptr_t{7};
    };
  }

  // Work that counts its starts and ends at once.
  std::function<std::intptr_t()> quick_work() {
    return [starts = starts_] {
      ++*starts;
      return kAnswer;
    };
  }

  // A call whose work blocks, given up on at the deadline.
  void give_up_on_blocked_work() {
    const auto called = std::chrono::steady_clock::now();
    ASSERT_EQ(worker_.run(blocked_work(), kShort), std::nullopt);
    EXPECT_GE(std::chrono::steady_clock::now() - called, kShort);
    ASSERT_EQ(*starts_, 1);
    blocked_ = true;
  }

  // Lets the blocked work end, then calls until one runs its work again.
  std::intptr_t let_go_and_run_again() {
    let_go_.set_value();
    blocked_ = false;
    std::optional<std::intptr_t> result;
    while (!(result = worker_.run(quick_work(), kNever))) std::this_thread::yield();
    return *result;
  }

  // No worker thread stays blocked past its test.
  void TearDown() override {
    if (blocked_) let_go_and_run_again();
  }

  shell32::DeadlineWorker worker_;
  std::shared_ptr<std::atomic<int>> starts_ = std::make_shared<std::atomic<int>>(0);

 private:
  std::promise<void> let_go_;
  bool blocked_ = false;
};

TEST_F(DeadlineWorkerTest, GivesTheResultOfWorkThatEndsInTime) {
  EXPECT_EQ(worker_.run(quick_work(), kNever), kAnswer);
  EXPECT_EQ(worker_.run(quick_work(), kNever), kAnswer);
  EXPECT_EQ(*starts_, 2);
}

TEST_F(DeadlineWorkerTest, GivesUpAtTheDeadlineOnWorkThatBlocks) { give_up_on_blocked_work(); }

// With a deadline that never comes, a call that waited would hang the test.
TEST_F(DeadlineWorkerTest, StartsNothingWhileWorkItGaveUpOnRuns) {
  give_up_on_blocked_work();
  EXPECT_EQ(worker_.run(quick_work(), kNever), std::nullopt);
  EXPECT_EQ(worker_.run(quick_work(), kNever), std::nullopt);
  EXPECT_EQ(*starts_, 1);
}

TEST_F(DeadlineWorkerTest, RunsAgainOnceWorkItGaveUpOnEnds) {
  give_up_on_blocked_work();
  EXPECT_EQ(let_go_and_run_again(), kAnswer);
  EXPECT_EQ(*starts_, 2);
}

}  // namespace
