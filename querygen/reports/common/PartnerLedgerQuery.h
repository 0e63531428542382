// The plan the rate and price ledgers share: the master rows (Kake or NPms) valid at sh_stddate of
// one side (sh_kkbn 0 suppliers, 2 customers), joined to their trade partner (a derived table
// "Trade") and to a second derived table (the rate group or the product), ordered by partner code
// and the second table's code or the other way round (sh_prtorder 0 or 1).
#pragma once

#include <string>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

// Appends one derived table's select to the ledger's builder.
using DerivedTableBuilder = void (*)(const ConditionReader& condition, CQCraftman& q);

struct PartnerLedger {
  std::string_view table;  // "Kake" or "NPms": the prefix of the side and window columns
  std::string_view selectList;
  DerivedTableBuilder supplierTrade;
  DerivedTableBuilder customerTrade;
  std::string_view tradeJoin;  // closes Trade and opens the second table
  DerivedTableBuilder secondTable;
  std::string_view secondJoin;  // closes the second table
  std::string_view tradeCode;   // the order columns
  std::string_view secondCode;
};

// Throws E_INVALIDARG for a side other than 0 and 2: no partner table could be joined.
std::string MakePartnerLedgerQuery(const PartnerLedger& ledger, const ConditionReader& condition);

}  // namespace qgen
