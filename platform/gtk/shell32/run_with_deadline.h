// A call that may block for good (GIO waiting on a session bus that never
// answers), run where it cannot hold its caller past a deadline.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace shell32 {

// The result of `work`, run on a thread of its own, or nothing when
// `deadline` passes first. Work that overruns goes on alone and its result is
// dropped, so it must own everything it uses. Throws std::system_error when no
// thread can be started and std::bad_alloc when memory runs out.
std::optional<std::intptr_t> run_with_deadline(std::function<std::intptr_t()> work,
                                               std::chrono::milliseconds deadline);

}  // namespace shell32
