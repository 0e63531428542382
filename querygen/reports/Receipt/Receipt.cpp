/*
 * Turns a condition row and a closing date into the stored list text, doing the reading and
 * building inside the lambda given to Store.
 */
#include "querygen/reports/Receipt/Receipt.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Receipt/ReceiptQuery.h"

namespace qgen {

using com::HRESULT;

CReceipt::CReceipt() : QueryClass(nuvqgenhan::kProgIdNUVOReceipt) {}

CReceipt::~CReceipt() = default;

HRESULT CReceipt::SetCondition(ado::Recordset* pCondition, int32_t lNZkrrSmb) {
  return Store([&] { return MakeReceiptQuery(Condition(pCondition), lNZkrrSmb); });
}

}  // namespace qgen
