/*
 * Assembles a ledger query strictly from left to right out of the fixed fragments and builder
 * callbacks in a PartnerLedger. The order matters because each join fragment closes the derived
 * table written just before it. A refused side throws out of the function, so no partial text is
 * returned.
 */
#include "querygen/reports/common/PartnerLedgerQuery.h"

#include <cstdint>

#include "querygen/builder/BuilderError.h"

namespace qgen {

std::string MakePartnerLedgerQuery(const PartnerLedger& ledger, const ConditionReader& condition) {
  CQCraftman q;
  const int32_t date = condition.ReadConditionNumber("sh_stddate");
  // Set before the callbacks run, since they write into this same builder and may depend on its
  // reference date.
  q.SetStdDate(date);
  q.Append(ledger.selectList);
  const int32_t sideCode = condition.ReadConditionNumber("sh_kkbn");
  if (sideCode == side::kSuppliers) {
    ledger.supplierTrade(condition, q);
  } else if (sideCode == side::kCustomers) {
    ledger.customerTrade(condition, q);
  } else {
    // The parentheses after "INNER JOIN ( " would stay empty: no query.
    ThrowInvalidArgument(
        CQCraftman::Format("sh_kkbn %d is no side (0 suppliers, 2 customers)", sideCode));
  }
  q.Append(ledger.tradeJoin);
  ledger.secondTable(condition, q);
  q.Append(ledger.secondJoin);

  // The side and the row's two validity windows; the windows end without a blank.
  q.AddShortCompare(kConnectorWhere, kOpEqual, CQCraftman::Format("%sDkbn", ledger.table),
                    static_cast<int16_t>(sideCode));
  // The start day is included and the end day is not: a row from 20240401 to 20250401 is valid on
  // 20250331 but no longer on 20250401.
  q.AddConditionFormat(kConnectorAnd, "( %sStartDate <= %ld AND %ld < %sEndDate )", ledger.table,
                       date, date, ledger.table);
  q.AddConditionFormat(kConnectorAnd, "( %sRealStartDate <= %ld AND %ld < %sRealEndDate )",
                       ledger.table, date, date, ledger.table);

  // Other values leave the rows without an ORDER BY instead of being refused.
  switch (condition.ReadConditionNumber("sh_prtorder")) {
    case 0:
      q.AddConditionFormat(kConnectorNone, "ORDER BY %s ASC, %s ASC ", ledger.tradeCode,
                           ledger.secondCode);
      break;
    case 1:
      q.AddConditionFormat(kConnectorNone, "ORDER BY %s ASC, %s ASC ", ledger.secondCode,
                           ledger.tradeCode);
      break;
    default:
      break;
  }
  return q.GetText();
}

}  // namespace qgen
