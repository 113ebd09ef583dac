#pragma once
// Fault injection for the console tests: the program replaces the global operator new so that a
// chosen allocation fails with bad_alloc.

namespace corvane::test {

// While it lives, the allocation numbered `index` from its construction on (0 = the next one)
// throws bad_alloc; the others succeed.
class FailingAllocation {
 public:
  explicit FailingAllocation(long index);
  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  // Whether the allocation has come (and failed) so far.
  bool happened() const;
};

}  // namespace corvane::test
