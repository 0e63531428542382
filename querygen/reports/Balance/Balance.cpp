/*
 * Runs the balance text builders inside Store, one for receivables and one for payables.
 */
#include "querygen/reports/Balance/Balance.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Balance/BalanceQuery.h"

namespace qgen {

using com::HRESULT;

CBalance::CBalance() : QueryClass(nuvqgenhan::kProgIdNUVOBalance) {}

CBalance::~CBalance() = default;

HRESULT CBalance::SetSalesCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeReceivableBalanceQuery(Condition(pCondition)); });
}

HRESULT CBalance::SetPurchaseCondition(int16_t nKamoku, ado::Recordset* pCondition) {
  // nKamoku both filters slips on NDfhKamoku and picks the carry-over column: 0 sums NZanZan1, 1
  // sums NZanZan2.
  return Store([&] { return MakePayableBalanceQuery(nKamoku, Condition(pCondition)); });
}

}  // namespace qgen
