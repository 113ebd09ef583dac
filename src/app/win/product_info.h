#pragma once
// The product's constant texts, and the one object of the process that carries them.
#include <windows.h>

#include "settings/win/registry_key.h"

namespace corvane {

class ProductInfo {
 public:
  // Makes this object the one that CurrentProduct returns.
  ProductInfo();
  virtual ~ProductInfo();
  ProductInfo(const ProductInfo&) = delete;
  ProductInfo& operator=(const ProductInfo&) = delete;

  virtual const char* Company() const = 0;
  virtual const char* WebAddress() const = 0;
  virtual const char* ProductName() const = 0;
  virtual const char* Version() const = 0;
  virtual const char* MajorVersion() const = 0;
  virtual const char* Title() const = 0;
  virtual const char* ProductId() const = 0;

  RegistryKey registryKey;       // the preferences key; SetInstance builds its path
  HINSTANCE instance = nullptr;  // loads icons, menus, dialogs and accelerators
};

// The object constructed last and not yet destroyed; null when there is none.
ProductInfo* CurrentProduct();

}  // namespace corvane
