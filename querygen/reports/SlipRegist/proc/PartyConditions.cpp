/*
 * Appends two SQL fragments to the statement under construction: an in-list gathered from numbered
 * code fields, and a dated join from a customer to its billing customer.
 */
#include "querygen/reports/SlipRegist/proc/PartyConditions.h"

#include <string>
#include <vector>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qproc {

void AddPartyCodeList(qgen::CQCraftman& q, const qgen::ConditionReader& condition,
                      std::string_view fieldPrefix, int32_t count, std::string_view column) {
  std::vector<std::string> codes;
  codes.reserve(count);
  for (int32_t i = 1; i <= count; ++i) {
    // Numbering starts at 1 without padding: sh_customercode with count 12 reads sh_customercode1
    // to sh_customercode12, so the condition row needs all twelve.
    codes.push_back(condition.ReadConditionText(qgen::CQCraftman::Format("%s%d", fieldPrefix, i)));
  }
  q.AddTextInList(qgen::kConnectorAnd, column, codes);
}

void AddBillingCustomerJoin(qgen::CQCraftman& q, std::string_view referenceDate) {
  q.AddConditionFormat(
      qgen::kConnectorNone, "%s %s ON  ( %s%s = %s%s ) AND ( %s%s <= %s AND %s < %s%s ) ",
      " INNER JOIN", " NTmsm NTMSMOCD ", "NTMSM.", "NTmsmOcdOldID", "NTMSMOCD.", "NTmsmOldID",
      "NTMSMOCD.", "NTmsmStartDate", referenceDate, referenceDate, "NTMSMOCD.", "NTmsmEndDate");
}

}  // namespace qproc
