/*
 * Replaces the global operator new and delete of the program with versions over malloc and free,
 * so that a test can make one chosen allocation throw. Constructing a FailingAllocation arms a
 * shared atomic countdown that Allocate consults, and its destructor disarms it.
 */
#include "failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocationsBeforeFailure{-1};  // -1: none fails
std::atomic<bool> failed{false};

void* Allocate(std::size_t size) {
  long left = allocationsBeforeFailure.load();
  // With index 2 the counter goes 2, 1, 0, -1: two allocations pass, the third reads 0 and throws,
  // later ones read -1 and pass. A failed exchange reloads left, so two threads cannot take the
  // same number.
  while (left >= 0 && !allocationsBeforeFailure.compare_exchange_weak(left, left - 1)) {
  }
  if (left == 0) {
    failed = true;
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would pass for a lack of memory, so at least one byte is
  // requested.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace corvane::test {

FailingAllocation::FailingAllocation(long index) {
  failed = false;
  allocationsBeforeFailure = index;
}

FailingAllocation::~FailingAllocation() { allocationsBeforeFailure = -1; }

bool FailingAllocation::happened() const { return failed; }

}  // namespace corvane::test
