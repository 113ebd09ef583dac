#pragma once
// One lane: a single evaluation. The top value stays in a register; the values below it live in
// a stack whose first slot takes the empty top of the first push, so a run of depth d uses d slots.
namespace corvane {

class ScalarLanes {
 public:
  explicit ScalarLanes(double* stack) : below_(stack) {}

  double top() const { return top_; }

  void pushNumber(double n) {
    *below_++ = top_;
    top_ = n;
  }
  template <typename H>
  void push(const double* v, H h) {
    *below_++ = top_;
    top_ = h(*v);
  }
  template <typename F>
  void apply(F f) {
    top_ = f(top_);
  }
  template <typename H, typename F>
  void combineWith(const double* v, H h, F f) {
    top_ = f(top_, h(*v));
  }
  template <typename F>
  void combine(F f) {
    top_ = f(*--below_, top_);
  }
  void copy(int k) {
    const double value = k == 0 ? top_ : below_[-k];
    *below_++ = top_;
    top_ = value;
  }
  void nip(int k) { below_ -= k; }
  template <typename F>
  void combineThree(F f) {
    below_ -= 2;
    top_ = f(below_[0], below_[1], top_);
  }

 private:
  double* below_;
  double top_ = 0;
};

}  // namespace corvane
