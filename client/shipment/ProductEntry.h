// A product code and a case count typed into a detail line. The code is looked up in the product
// master and priced for the slip's customer and date by the shipment server, and the line is
// filled from the answer; the case count makes the quantity (pieces per case × cases), which must
// pass the line's limits. A refusal leaves the line as it was, the old value in the cell and the
// input pending to return to it.
#pragma once

#include <cstdint>

#include "client/shipment/ShipmentSlipBlock.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace j9460 {

class LineEntry;
class QuantityCommit;

class ProductEntry {
 public:
  static constexpr int32_t kLineDrawnFrom = 6388, kNoProductCode = 1882, kUnknownProduct = 1755;
  static constexpr int32_t kNotForSale = 1775, kClassOutOfTerm = 2183, kBelowDrawn = 6389;
  // The server's answers: taken, no such product, not for this side, class out of its term.
  static constexpr int16_t kTaken = 0, kNoProduct = 100, kSideRefused = 102, kClassExpired = 105;

  ProductEntry(LineEntry& entry, QuantityCommit& quantities) : e_(entry), quantities_(quantities) {}

  // Where the line's name, unit price and cost come from (the input items' defaults): name 0
  // last used, 1 master; price 0 last, 1 applied; cost 0 last, 1 standard, 2 purchase, 3
  // valuation.
  void SetDefaultSources(int16_t name, int16_t price, int16_t cost) {
    nameSource_ = name;
    priceSource_ = price;
    costSource_ = cost;
  }
  int16_t costSource() const { return costSource_; }

  // True when the code was taken (or did not change), false when refused.
  bool CommitProductCode(int32_t row, const com::Variant& typed, const com::Variant& old);
  bool CommitCaseCount(int32_t row, const com::Variant& typed, const com::Variant& old);
  // The one-row condition the server prices a product (or, with NSetCode, a set) by for the
  // slip's customer at `date`, with this entry's name, price and cost sources.
  ado::RecordsetPtr Condition(const ShipmentSlipHeader& header, int32_t productId,
                              int32_t date) const;

 private:
  bool Refuse(int32_t message, const char* key, int32_t row, const com::Variant& old);
  bool TakeProduct(int32_t row, const com::Variant& typed, const com::Variant& old);
  bool FillLine(int32_t row, const com::Variant& typed);

  LineEntry& e_;
  QuantityCommit& quantities_;
  int16_t nameSource_ = 1;
  int16_t priceSource_ = 1;
  int16_t costSource_ = 1;
};

}  // namespace j9460
