/*
 * Replaces global new and delete with malloc and free plus per-thread bookkeeping. Each allocation
 * that passes the failure check is counted. While failing is set, each allocation spends one
 * success until none remain, and every allocation after that throws std::bad_alloc. The state is
 * thread_local, so other threads allocate normally.
 */
#include "allocation_faults.h"

#include <cstdlib>
#include <new>

namespace {
thread_local bool failing = false;
thread_local std::size_t successes_left = 0;
thread_local std::size_t allocations = 0;

void* allocate(std::size_t size) {
  if (failing) {
    if (successes_left == 0) throw std::bad_alloc();
    --successes_left;
  }
  ++allocations;
  // A request for 0 bytes still asks malloc for one byte.
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
}  // namespace

namespace test {
void fail_allocations_after(std::size_t successes) {
  failing = true;
  successes_left = successes;
}
void stop_failing_allocations() { failing = false; }
std::size_t allocation_count() { return allocations; }
}  // namespace test

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
