/*
 * Appends the shared billing-party conditions to a text whose WHERE is already open, using the
 * column names the caller supplies for its own aliases.
 */
#include "querygen/reports/Request/BillingPartySelection.h"

#include "querygen/builder/BillingParties.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

void AddBillingPartySelection(CQCraftman& q, const ConditionReader& condition,
                              const BillingPartyColumns& columns, int16_t requestDay) {
  billing::AddBillingPartyChoice(q, condition, columns.oldId, columns.code);
  q.AddShortCompare(kConnectorAnd, kOpEqual, columns.day, requestDay);
  if (columns.form.empty())
    return;
  // The form number is read only when a form type is set, so type 0 admits parties of every form.
  if (condition.ReadConditionNumber("sh_paper_type") != 0) {
    const auto form = condition.ReadConditionLowShort("sh_paper_no");
    q.AddShortCompare(kConnectorAnd, kOpEqual, columns.form, form);
  }
}

}  // namespace qgen
