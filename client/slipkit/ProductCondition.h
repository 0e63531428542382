// The condition row a product server prices a product by for a slip: the product, where its
// name, price and cost come from (the clerk's input items), the terms of the slip's partner, the
// slip's date and tax, and for the sales slip its arrival date. Each screen fills the terms from
// its own header.
#pragma once

#include <optional>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace slipkit {

struct ProductTerms {
  com::Variant product;                     // NSmsmOldID
  com::Variant name, price, cost;           // where each is taken from: Name, Tanka, Genka
  com::Variant partnerCode, partnerId;      // NTmsmTcd, NTmsmOldID
  com::Variant branch, rate, kan, hasu;     // the partner's Bno, Kake, Kan, Hasu
  com::Variant date, tax;                   // NDfhYmd1, NDfhTax
  std::optional<com::Variant> arrivalDate;  // NDfhYmd3, the sales slip's
  bool noSet = false;                       // NSetCode and NSetSuryo 0: not a set's part
};

// A new row of the condition's schema holding `terms` (the columns it has); null when the
// schema has no such record.
ado::RecordsetPtr ProductCondition(const ProductTerms& terms);

}  // namespace slipkit
