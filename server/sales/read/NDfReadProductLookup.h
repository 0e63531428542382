// The product of a slip line (the body of GetNDfNSmsm for an instruction whose NSetCode is 0):
// one row of the layout "NSmsmResult" whose NSmsmResult says whether the slip may use the
// product, and when it may (0) the product row with its prices:
//
//   code  meaning
//   100   no product version at the reference date (the row holds nothing else)
//   101   product kind not allowed: kind 85 NSmsmMkbn 3, or Hoho 3 and NSmsmMkbn not 0; kinds
//         other than 10, 25, 50, 80, 85, 90 NSmsmMkbn not 0
//   102   the product's system class NSmsmSyskbn excludes the slip's side (2 sales, 1 other)
//   103   kinds other than the listed ones: stock class NSmsmZkbn not 0
//   105   a classification period does not hold the reference date (product kind 4 exempt)
//   106   kind 50: the product is not valid at the second date NDfhYmd3 (a valid date)
//   107   kind 50: a classification is not valid at NDfhYmd3 (product kind 4 exempt)
//
// 105 to 107 are tested in that order and a later one replaces an earlier one. Every row with a
// product carries NSmsmTaxRateShi, the purchase-side tax rate of its tax kind at the slip date.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

// NDFREG_E_CREATE_IF when the product master reader cannot be created, NDFREG_E_CREATE_SCHEMA
// when the layout cannot be made; component and recordset failures pass as COM errors.
ado::RecordsetPtr LookupProduct(ReadCall& call, int16_t kind, const ado::Recordset& instruction,
                                int32_t referenceDate);

// Shared with the set expansion: whether each of the three classification periods of the
// product holds `date`, and NSmsmTaxRateShi of the row from its product's tax kind.
bool ClassificationsHold(const ado::Recordset& product, int32_t date);
void WritePurchaseTaxRate(ReadCall& call, const ado::Recordset& product,
                          const ado::Recordset& instruction, ado::Recordset& result);

}  // namespace nuvndfregist
