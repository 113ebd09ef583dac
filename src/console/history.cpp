#include "console/history.h"

#include <limits>
#include <new>

namespace corvane {
namespace {

// Text ends are packed with the ok flag into 32 bits.
constexpr std::size_t kMaxBlockText = std::numeric_limits<std::uint32_t>::max() >> 1;

}  // namespace

void History::reserveNext(std::size_t textSize) {
  if (textSize > kMaxBlockText) throw std::bad_alloc();  // never a console line
  const bool full = !blocks_.empty() && (blocks_.back()->ends.size() == kBlockEntries ||
                                         blocks_.back()->texts.size() + textSize > kMaxBlockText);
  if (blocks_.empty() || full) {
    auto block = std::make_unique<Block>();
    // Reserved whole, so that adding to them cannot throw.
    block->ends.reserve(kBlockEntries);
    block->values.reserve(kBlockEntries);
    blocks_.push_back(std::move(block));
    // The block before is complete: its text buffer gives back what it grew beyond its texts.
    if (blocks_.size() > 1) blocks_[blocks_.size() - 2]->texts.shrink_to_fit();
  }
  std::string& texts = blocks_.back()->texts;
  texts.reserve(texts.size() + textSize);
}

void History::add(const LineOutcome& outcome) {
  reserveNext(outcome.text.size());
  Block& block = *blocks_.back();
  block.texts += outcome.text;
  const auto end = static_cast<std::uint32_t>(block.texts.size());
  block.ends.push_back(end << 1 | (outcome.ok ? 1u : 0u));
  block.values.push_back(outcome.value);
  ++size_;
}

std::string_view History::text(std::size_t position) const {
  const Block& block = blockOf(position);
  const std::size_t slot = position % kBlockEntries;
  const std::size_t begin = slot == 0 ? 0 : block.ends[slot - 1] >> 1;
  return std::string_view(block.texts).substr(begin, (block.ends[slot] >> 1) - begin);
}

bool History::ok(std::size_t position) const {
  return (blockOf(position).ends[position % kBlockEntries] & 1u) != 0;
}

double History::value(std::size_t position) const {
  return blockOf(position).values[position % kBlockEntries];
}

}  // namespace corvane
