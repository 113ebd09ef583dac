#pragma once
// Counts the heap allocations of the whole benchmark program (global operator new is replaced).
#include <cstddef>

namespace corvane::bench {

struct AllocationCount {
  std::size_t allocations = 0;
  std::size_t bytes = 0;
};

AllocationCount CurrentAllocations();

// Allocations made between construction and the call of elapsed().
class AllocationMeter {
 public:
  AllocationMeter() : start_(CurrentAllocations()) {}
  AllocationCount elapsed() const {
    const AllocationCount now = CurrentAllocations();
    return {now.allocations - start_.allocations, now.bytes - start_.bytes};
  }

 private:
  AllocationCount start_;
};

}  // namespace corvane::bench
