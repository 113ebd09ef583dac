/*
 * Points CurrentProduct at the newest ProductInfo; destroying an older one leaves that pointer
 * alone.
 */
#include "app/win/product_info.h"

namespace corvane {
namespace {

ProductInfo* current = nullptr;

}  // namespace

ProductInfo::ProductInfo() { current = this; }

ProductInfo::~ProductInfo() {
  if (current == this) current = nullptr;
}

ProductInfo* CurrentProduct() { return current; }

}  // namespace corvane
