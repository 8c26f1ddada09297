#include "platform/gtk/shell32/deadline_worker.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace shell32 {

struct DeadlineWorker::State {
  std::mutex mutex;
  std::condition_variable finished;
  bool busy = false;  // a worker thread runs; only it clears this, when its work ends
  std::optional<std::intptr_t> result;
};

DeadlineWorker::DeadlineWorker() : state_(std::make_shared<State>()) {}

std::optional<std::intptr_t> DeadlineWorker::run(std::function<std::intptr_t()> work,
                                                 std::chrono::milliseconds deadline) {
  std::unique_lock lock(state_->mutex);
  if (state_->busy) return std::nullopt;
  state_->result.reset();
  std::thread([state = state_, work = std::move(work)] {
    const std::intptr_t result = work();
    const std::lock_guard lock(state->mutex);
    state->result = result;
    state->busy = false;
    state->finished.notify_all();
  }).detach();
  // Set only once the thread runs, and under the lock that its end waits for.
  state_->busy = true;

  state_->finished.wait_for(lock, deadline, [this] { return !state_->busy; });
  return state_->result;
}

}  // namespace shell32
