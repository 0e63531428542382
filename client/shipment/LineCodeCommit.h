// The code cells of a detail line that the screen looks up itself: the warehouse (at the
// shipment date), the project (its term around the shipment date) and the tax class (its rate
// and kind). The master's row goes into the line; a code it does not know, or one the clerk does
// not confirm, is refused with the old code back and the input pending to return to it.
#pragma once

#include <cstdint>

#include "platform/com/Variant.h"

namespace j9460 {

class LineEntry;

class LineCodeCommit {
 public:
  static constexpr int32_t kUnknownWarehouse = 1756, kUnknownProject = 5367;
  static constexpr int32_t kProjectNotStarted = 5415, kProjectEnded = 5416;
  static constexpr int32_t kTaxRateChanges = 1815;

  explicit LineCodeCommit(LineEntry& entry) : e_(entry) {}

  // A refusal leaves the pending return on SOUKO.
  void CommitWarehouseCode(int32_t row, const com::Variant& typed, const com::Variant& old);
  // True when taken (or nothing had to change); false when refused.
  bool CommitProjectCode(int32_t row, const com::Variant& typed, const com::Variant& old);
  // A refusal leaves the pending return on ZEIKUBUN; a code taken sends the input on to the
  // next line's product code.
  void CommitTaxClass(int32_t row, const com::Variant& typed, const com::Variant& old);

 private:
  LineEntry& e_;
};

}  // namespace j9460
