// The trade partner sub-select of the rate and price ledgers: the customers (NTmsm) or suppliers
// (NRmsm) valid at the reference date with their id, code, short name and the two parts of their
// long name (Match, reached through Hojo1), optionally narrowed by their three classifications, a
// name pattern and one partner id (print order 1 only) and by a code range (always). The ledger
// writes it between its "INNER JOIN ( " and ") AS Trade ON ( ".
#pragma once

#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

enum class PartnerSide { kSupplier, kCustomer };

// What differs between the two ledgers: the prefix of the output aliases ("Kake" gives
// KakeTradeOldID ...), the classification bound fields (from, to; classes 1 to 3) and the name
// field.
struct TradeLedgerFields {
  std::string_view aliasPrefix;
  std::string_view classFields[3][2];
  std::string_view nameField;
};

// Appends the sub-select to the ledger's builder, whose reference date the ledger has set from
// sh_stddate. Reads sh_stddate, sh_prtorder, the classification bounds, the name and sh_oldid
// (print order 1 only), sh_tokuito and sh_tokuifrom. Uses no connector that reads or sets the
// builder's WHERE flag.
void AppendTradePartnerSelect(CQCraftman& q, const ConditionReader& condition, PartnerSide side,
                              const TradeLedgerFields& ledger);

}  // namespace qgen
