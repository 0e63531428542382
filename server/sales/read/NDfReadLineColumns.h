// What the lines of a slip kind carry, for the stored line reader and the line refresh. The
// columns both copy or fill are listed in the schema (nuvschema::columns::kNDfLine...).
#pragma once

#include <cstdint>

namespace nuvndfregist {

// Payments and receipts carry no products, warehouses or tax codes.
constexpr bool IsMoneySlip(int16_t kind) {
  return kind == 20 || kind == 60;
}
constexpr bool HasTaxCodes(int16_t kind) {
  return kind == 10 || kind == 50;
}
constexpr bool HasLineProjects(int16_t kind) {
  return kind == 10 || kind == 20 || kind == 30 || kind == 50 || kind == 60;
}

}  // namespace nuvndfregist
