// Replaces the global allocator of the test program so that a test can make
// memory run out at a chosen allocation, or count the allocations of a step.
#pragma once

#include <cstddef>

namespace test {

// The next `successes` allocations succeed; the one after throws std::bad_alloc,
// and so does every later one until stop_failing_allocations().
void fail_allocations_after(std::size_t successes);
void stop_failing_allocations();

// Allocations made so far on this thread.
std::size_t allocation_count();

// Makes memory run out for as long as it lives, after `successes` allocations.
class OutOfMemory {
 public:
  explicit OutOfMemory(std::size_t successes = 0) { fail_allocations_after(successes); }
  ~OutOfMemory() { stop_failing_allocations(); }
  OutOfMemory(const OutOfMemory&) = delete;
  OutOfMemory& operator=(const OutOfMemory&) = delete;
};

}  // namespace test
