// Paging through the stored shipment slips of one kind by NSykhID, with the shipment screen's
// search conditions (IShipmentSlipNavigation in SlipInterfaces.h says what each narrows). The
// statement is one SELECT of the header table: the header conditions compare columns with bound
// values, the customer and line conditions are subqueries on NTmsm, NSykd and NSmsm, and the name
// conditions are LIKE patterns whose wildcards the text cannot carry:
//
//   SELECT <NSykh columns> FROM NSykh WHERE NSykhDkbn = ? [AND NSykhID < ? | > ?]
//     [AND NSykhYmd1 >= ?] ... [AND NSykhLink1OldID IN (SELECT NTmsmOldID FROM NTmsm WHERE ...)]
//     [AND NSykhID IN (SELECT NSykdNHedID FROM NSykd WHERE ...)]
//   ORDER BY NSykhID DESC | ASC LIMIT 1
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"

namespace components {

class ShipmentSlipNavigation {
 public:
  // The slip of `kind` with the highest NSykhID: zero or one NSykh row.
  static ado::RecordsetPtr Last(int16_t kind);
  // The nearest slip before (`forward` false) or after the condition row's NSykhID that meets
  // its conditions: zero or one NSykh row.
  static ado::RecordsetPtr Neighbour(int16_t kind, const ado::Recordset& conditions, bool forward);

  // `text` as a LIKE pattern (with ESCAPE '\') that matches any text containing it literally.
  static std::string ContainsPattern(std::string_view text);
};

}  // namespace components
