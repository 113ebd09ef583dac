#pragma once
// Up to kBlockLanes lanes: one block of a batch. Every variable but the batch variable has one
// value for the whole block; the batch variable has the block's values, one per lane. Each stack
// entry is a block of lanes, and each step is one tight loop over them.
#include <algorithm>
#include <cstddef>

namespace corvane {

inline constexpr std::size_t kBlockLanes = 128;

class BlockLanes {
 public:
  // stack holds room for as many blocks as the run's depth; batch is the batch variable's value
  // (null when there is none), values its count values in this block.
  BlockLanes(double* stack, const double* batch, const double* values, std::size_t count)
      : next_(stack), batch_(batch), values_(values), count_(count) {}

  const double* top() const { return next_ - kBlockLanes; }

  void pushNumber(double n) { std::fill_n(nextBlock(), count_, n); }
  template <typename H>
  void push(const double* v, H h) {
    double* const t = nextBlock();
    if (v == batch_) {
      for (std::size_t i = 0; i < count_; ++i) t[i] = h(values_[i]);
    } else {
      std::fill_n(t, count_, h(*v));  // a routine gives the same value for the same argument
    }
  }
  template <typename F>
  void apply(F f) {
    double* const t = next_ - kBlockLanes;
    for (std::size_t i = 0; i < count_; ++i) t[i] = f(t[i]);
  }
  template <typename H, typename F>
  void combineWith(const double* v, H h, F f) {
    double* const t = next_ - kBlockLanes;
    if (v == batch_) {
      for (std::size_t i = 0; i < count_; ++i) t[i] = f(t[i], h(values_[i]));
    } else {
      const double a = h(*v);
      for (std::size_t i = 0; i < count_; ++i) t[i] = f(t[i], a);
    }
  }
  template <typename F>
  void combine(F f) {
    next_ -= kBlockLanes;
    double* const a = next_ - kBlockLanes;
    const double* const b = next_;
    for (std::size_t i = 0; i < count_; ++i) a[i] = f(a[i], b[i]);
  }
  void copy(int k) {
    const double* const value = next_ - (static_cast<std::size_t>(k) + 1) * kBlockLanes;
    std::copy_n(value, count_, nextBlock());
  }
  void nip(int k) {
    double* const kept = next_ - (static_cast<std::size_t>(k) + 1) * kBlockLanes;
    std::copy_n(next_ - kBlockLanes, count_, kept);
    next_ = kept + kBlockLanes;
  }
  template <typename F>
  void combineThree(F f) {
    next_ -= 2 * kBlockLanes;
    double* const a = next_ - kBlockLanes;
    const double* const b = next_;
    const double* const c = next_ + kBlockLanes;
    for (std::size_t i = 0; i < count_; ++i) a[i] = f(a[i], b[i], c[i]);
  }

 private:
  double* nextBlock() {
    double* const block = next_;
    next_ += kBlockLanes;
    return block;
  }

  double* next_;  // the first block above the top one
  const double* batch_;
  const double* values_;
  std::size_t count_;
};

}  // namespace corvane
