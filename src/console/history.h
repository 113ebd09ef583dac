#pragma once
// The console's lines, newest first, each kept as it was added and never changed, with no limit
// but memory. A line costs about its text: the texts of a block of lines share one buffer, and
// each line adds one packed text end and its value.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/history_entry.h"
#include "console/result_text.h"

namespace corvane {

class History {
 public:
  // Makes room for one more entry with a text of textSize characters, so that adding it next
  // cannot fail. On bad_alloc the entries are as they were.
  void reserveNext(std::size_t textSize);
  // Adds outcome as the newest entry. On bad_alloc nothing is added.
  void add(const LineOutcome& outcome);

  std::size_t size() const { return size_; }
  HistoryEntry newest() const { return size_ ? HistoryEntry(*this, size_ - 1) : HistoryEntry(); }

  // By position from the oldest (0).
  std::string_view text(std::size_t position) const;
  bool ok(std::size_t position) const;
  double value(std::size_t position) const;

 private:
  static constexpr std::size_t kBlockEntries = 1024;

  struct Block {
    std::string texts;  // the block's texts one after another
    std::vector<std::uint32_t> ends;  // per entry: end of its text in texts, shifted left, ok below
    std::vector<double> values;
  };

  const Block& blockOf(std::size_t position) const { return *blocks_[position / kBlockEntries]; }

  std::vector<std::unique_ptr<Block>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace corvane
