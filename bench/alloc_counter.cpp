/*
 * Replaces the program's global operator new and delete so that heap requests made through them
 * are counted. The throwing forms go straight through CountedAllocate, the nothrow forms turn its
 * exception into a null pointer, and the deletes hand the block to free without touching the
 * counters. The totals therefore only grow, and a stretch of code is measured by subtracting an
 * earlier reading from a later one.
 */
#include "alloc_counter.h"

#include <cstdlib>
#include <new>

namespace {

// Single-threaded benchmarks: plain counters keep the measured code's cost unchanged.
std::size_t allocationCount = 0;
std::size_t allocatedBytes = 0;

void* CountedAllocate(std::size_t size, std::size_t alignment) {
  // Counted before the attempt, so a failed request counts too, with the bytes asked for rather
  // than the rounded size.
  ++allocationCount;
  allocatedBytes += size;
  // aligned_alloc wants a multiple of the alignment: 100 bytes at alignment 64 become 128.
  // malloc(0) may return null, which the check below would take for exhausted memory, so it asks
  // for one byte.
  void* block = alignment > alignof(std::max_align_t)
                    ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                    : std::malloc(size == 0 ? 1 : size);
  if (!block) throw std::bad_alloc();
  return block;
}

}  // namespace

namespace corvane::bench {

AllocationCount CurrentAllocations() { return {allocationCount, allocatedBytes}; }

}  // namespace corvane::bench

void* operator new(std::size_t size) { return CountedAllocate(size, 0); }
void* operator new[](std::size_t size) { return CountedAllocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return CountedAllocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return CountedAllocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try { return CountedAllocate(size, 0); } catch (const std::bad_alloc&) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try { return CountedAllocate(size, 0); } catch (const std::bad_alloc&) { return nullptr; }
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
