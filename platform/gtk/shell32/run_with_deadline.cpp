/*
 * Runs the work on a detached thread and waits on a condition variable until the result is stored
 * or the deadline passes; the shared Outcome keeps the mutex and condition variable alive for a
 * worker that finishes late.
 */
#include "platform/gtk/shell32/run_with_deadline.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace shell32 {
namespace {

// Shared by the caller and the worker; whichever lets go last frees it.
struct Outcome {
  std::mutex mutex;
  std::condition_variable done;
  std::optional<std::intptr_t> result;
};

}  // namespace

std::optional<std::intptr_t> run_with_deadline(std::function<std::intptr_t()> work,
                                               std::chrono::milliseconds deadline) {
  auto outcome = std::make_shared<Outcome>();
  std::thread([outcome, work = std::move(work)] {
    const std::intptr_t result = work();
    const std::lock_guard lock(outcome->mutex);
    outcome->result = result;
    outcome->done.notify_one();
  }).detach();

  std::unique_lock lock(outcome->mutex);
  outcome->done.wait_for(lock, deadline, [&] { return outcome->result.has_value(); });
  // Still under the lock, so an empty result means the deadline passed first.
  return outcome->result;
}

}  // namespace shell32
