/*
 * Stores and fetches preference values in the registry, as four-byte numbers, texts or binary
 * data. BuildPath sets the key path first; after that each read or write opens the key under one
 * root, does its work and closes it. All operations share the one key handle and isOpen flag, so
 * the two roots are visited one after the other and never held open together.
 */
#include "settings/win/registry_key.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "app/win/product_info.h"
#include "settings/preference_names.h"
#include "settings/stored_number.h"

namespace corvane {

void RegistryKey::BuildPath(const ProductInfo& product) {
  const std::string text =
      PreferencesKeyPath(product.Company(), product.ProductName(), product.MajorVersion());
  // One byte is kept for the terminator: with MAX_PATH at 260, a longer path is cut to 259
  // characters.
  const std::size_t length = std::min(text.size(), sizeof path - 1);
  text.copy(path, length);
  path[length] = '\0';
}

void RegistryKey::Open(HKEY root) {
  // An open key is kept whatever root is asked for, so Close has to come before a switch to the
  // other root.
  if (isOpen) return;
  const ProductInfo* product = CurrentProduct();
  char* keyClass = product ? const_cast<char*>(product->ProductName()) : nullptr;
  // RegCreateKeyExA creates a missing key, so even a read can leave an empty key behind.
  isOpen = RegCreateKeyExA(root, path, 0, keyClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                           &key, nullptr) == ERROR_SUCCESS;
}

void RegistryKey::Close() {
  // May be called when nothing is open, as the destructor does after ordinary use.
  if (isOpen) RegCloseKey(key);
  isOpen = false;
}

void RegistryKey::SetNumber(HKEY root, const char* name, std::int32_t number) {
  Open(root);
  if (!isOpen) return;
  const auto bytes = EncodeStoredNumber(number);
  RegSetValueExA(key, name, 0, REG_NONE, bytes.data(), static_cast<DWORD>(bytes.size()));
  Close();
}

void RegistryKey::WriteNumber(const char* name, std::int32_t number) {
  SetNumber(HKEY_LOCAL_MACHINE, name, number);
  SetNumber(HKEY_CURRENT_USER, name, number);
}

bool RegistryKey::GetNumber(HKEY root, const char* name, std::int32_t& out) {
  Open(root);
  if (!isOpen) return false;
  std::array<BYTE, kStoredNumberBytes> data{};
  DWORD size = static_cast<DWORD>(data.size());
  const bool found = RegQueryValueExA(key, name, nullptr, nullptr, data.data(), &size) == ERROR_SUCCESS;
  Close();
  if (!found || size > data.size()) return false;
  out = *DecodeStoredNumber(std::span(data.data(), size));
  return true;
}

void RegistryKey::ReadNumber(const char* name, std::int32_t& out, std::int32_t defaultValue) {
  // The default is used only when both roots fail; a number found under the machine root hides the
  // user's.
  if (!GetNumber(HKEY_LOCAL_MACHINE, name, out) && !GetNumber(HKEY_CURRENT_USER, name, out))
    out = defaultValue;
}

void RegistryKey::WriteData(const char* name, const StoredData& data) {
  const DWORD type = data.type == StoredType::Text ? REG_SZ : REG_BINARY;
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    Open(root);
    // A refused root is passed over, so the other one still gets the value.
    if (!isOpen) continue;
    RegSetValueExA(key, name, 0, type, data.bytes.data(), static_cast<DWORD>(data.bytes.size()));
    Close();
  }
}

std::optional<StoredData> RegistryKey::GetData(HKEY root, const char* name, std::size_t maxBytes) {
  Open(root);
  if (!isOpen) return std::nullopt;
  StoredData data;
  data.bytes.resize(maxBytes);
  DWORD type = REG_NONE;
  DWORD size = static_cast<DWORD>(maxBytes);
  // Longer data than maxBytes fails the query itself (ERROR_MORE_DATA).
  const bool found = RegQueryValueExA(key, name, nullptr, &type, data.bytes.data(), &size) == ERROR_SUCCESS;
  Close();
  if (!found || size > maxBytes) return std::nullopt;
  // The buffer started at maxBytes; it is cut to the length really read, so decoders see only
  // stored bytes.
  data.bytes.resize(size);
  data.type = type == REG_SZ ? StoredType::Text : type == REG_BINARY ? StoredType::Binary : StoredType::Other;
  return data;
}

bool RegistryKey::ReadFlag(const char* name, bool defaultValue) {
  std::int32_t number = 0;
  ReadNumber(name, number, defaultValue ? 1 : 0);
  return number != 0;
}

}  // namespace corvane
