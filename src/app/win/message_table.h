#pragma once
// Window procedures written as tables: one small handler per message.
#include <windows.h>

#include <span>

namespace corvane {

using MessageHandler = LRESULT (*)(HWND window, WPARAM wParam, LPARAM lParam);

struct MessageRow {
  UINT message;
  MessageHandler handler;
};

inline const MessageRow* FindMessageRow(std::span<const MessageRow> rows, UINT message) {
  for (const MessageRow& row : rows) {
    if (row.message == message) return &row;
  }
  return nullptr;
}

// The row's result, or the default window procedure's for a message no row names.
inline LRESULT CallMessageTable(std::span<const MessageRow> rows, HWND window, UINT message,
                                WPARAM wParam, LPARAM lParam) {
  const MessageRow* row = FindMessageRow(rows, message);
  return row ? row->handler(window, wParam, lParam)
             : DefWindowProcA(window, message, wParam, lParam);
}

// For dialog procedures: the row's result, or FALSE (left to the dialog manager) for a message no
// row names.
inline INT_PTR CallDialogTable(std::span<const MessageRow> rows, HWND dialog, UINT message,
                               WPARAM wParam, LPARAM lParam) {
  const MessageRow* row = FindMessageRow(rows, message);
  return row ? row->handler(dialog, wParam, lParam) : FALSE;
}

inline LRESULT IgnoreMessage(HWND, WPARAM, LPARAM) { return 0; }

}  // namespace corvane
