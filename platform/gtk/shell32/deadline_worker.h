// Calls that may block for good (GIO waiting on a session bus that never
// answers), run where they cannot hold their caller past a deadline, one at a
// time: work that overran keeps the one worker thread, and later calls give
// up at once instead of piling up threads behind it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace shell32 {

class DeadlineWorker {
 public:
  DeadlineWorker();

  // The result of `work`, run on a thread of its own, or nothing when
  // `deadline` passes first. Work that overruns goes on alone and its result
  // is dropped, so it must own everything it uses; it must not throw. While
  // it goes on, each call gives nothing at once and starts no work. Throws
  // std::system_error when no thread can be started and std::bad_alloc when
  // memory runs out.
  std::optional<std::intptr_t> run(std::function<std::intptr_t()> work,
                                   std::chrono::milliseconds deadline);

 private:
  struct State;
  // Shared with the worker thread, which may outlive this object.
  std::shared_ptr<State> state_;
};

}  // namespace shell32
