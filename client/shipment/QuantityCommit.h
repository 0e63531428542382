// The quantity of a detail line: a product line's quantity making its amount, cost amount and
// selling amount, a percentage line's percentage making its discount of the lines above it, and
// the quantity limit of the line's quantity decimals that every quantity passes.
#pragma once

#include <cstdint>

#include "platform/com/Currency.h"
#include "platform/com/Variant.h"

namespace j9460 {

class LineEntry;
class LinePriceCommit;

class QuantityCommit {
 public:
  static constexpr int32_t kQuantityRange = 1801;
  static constexpr int32_t kOrderQuantitySign = 6714;
  // The unit a percentage line shows.
  static constexpr char kPercentUnit[] = "％ﾚｽ";

  QuantityCommit(LineEntry& entry, LinePriceCommit& prices) : e_(entry), prices_(prices) {}

  // True when the quantity was taken; false with the pending return on SURYO.
  bool CommitQuantity(int32_t row, com::Currency quantity, const com::Variant& old);
  // A refusal leaves the pending return on SURYO.
  void CommitDiscountPercent(int32_t row, com::Currency percent, const com::Variant& old);
  // False after message 1801, the return pending on the row (the caller names the column).
  bool CheckLineQuantityLimit(int32_t row, com::Currency quantity);

 private:
  LineEntry& e_;
  LinePriceCommit& prices_;
};

}  // namespace j9460
