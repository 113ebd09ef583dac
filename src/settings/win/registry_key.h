#pragma once
// The preferences key. It exists under the machine root and under the user root: every value is
// written to both and read from the machine root first. Every operation that opens the key closes
// it again before it returns.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "settings/kept_view.h"

namespace corvane {

class ProductInfo;

class RegistryKey {
 public:
  RegistryKey() = default;
  ~RegistryKey() { Close(); }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  // Software\<Company>\<ProductName>\<MajorVersion>.x, cut to what the buffer holds.
  void BuildPath(const ProductInfo& product);

  // Opens the key under root, creating it when missing; a refused root leaves isOpen false.
  void Open(HKEY root);
  void Close();

  // Four little-endian bytes of type REG_NONE; a root that cannot be opened is skipped.
  void SetNumber(HKEY root, const char* name, std::int32_t number);
  void WriteNumber(const char* name, std::int32_t number);

  // True when the value exists with at most four bytes, whatever its type.
  bool GetNumber(HKEY root, const char* name, std::int32_t& out);
  void ReadNumber(const char* name, std::int32_t& out, std::int32_t defaultValue);
  bool ReadFlag(const char* name, bool defaultValue);

  // Data typed as a text (REG_SZ) or as bytes (REG_BINARY), under both roots.
  void WriteData(const char* name, const StoredData& data);
  // The value under root when it exists with at most maxBytes of data; none otherwise.
  std::optional<StoredData> GetData(HKEY root, const char* name, std::size_t maxBytes);
  // The first value, from the machine root and then the user root, that decode takes.
  template <class Decoded>
  std::optional<Decoded> ReadData(const char* name, std::size_t maxBytes,
                                  std::optional<Decoded> (*decode)(const StoredData&)) {
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
      if (const std::optional<StoredData> data = GetData(root, name, maxBytes)) {
        if (std::optional<Decoded> decoded = decode(*data)) return decoded;
      }
    }
    return std::nullopt;
  }

  // A window's normal rectangle as "<base>_x", "_y", "_dx", "_dy".
  void SaveWindowPlacement(const char* baseName, HWND window, bool withPosition, bool withSize);
  // Moves and sizes the window once to the stored rectangle, clamped so it stays reachable;
  // neither shows nor hides it. A part not stored comes from fallback (a normal rectangle, relative
  // to the work area), else from the window's own.
  void RestoreWindowPlacement(const char* baseName, HWND window, bool withPosition, bool withSize,
                              const std::optional<RECT>& fallback = std::nullopt);

  char path[MAX_PATH] = {};
  bool isOpen = false;
  HKEY key = nullptr;
};

}  // namespace corvane
