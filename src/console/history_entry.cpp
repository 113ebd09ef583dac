/*
 * Forwards an entry's reads to its history by position, so the history must outlive the entry, and
 * a none entry must not be read.
 */
#include "console/history_entry.h"

#include "console/history.h"

namespace corvane {

HistoryEntry HistoryEntry::older() const {
  return position_ == 0 ? HistoryEntry() : HistoryEntry(*history_, position_ - 1);
}

std::string_view HistoryEntry::text() const { return history_->text(position_); }

bool HistoryEntry::ok() const { return history_->ok(position_); }

double HistoryEntry::value() const { return history_->value(position_); }

}  // namespace corvane
