// CBalance: the query class NUVODA.NUVOBalance. Each Set…Condition method builds its balance list
// afresh from the condition row (BalanceQuery.h), replaces the stored text with it and returns
// S_OK; a failure returns its HRESULT with error information and keeps the stored text
// (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Balance/BalanceQuery.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CBalance : public QueryClass<CBalance, nuvqgenhan::INUVOBalance> {
 public:
  CBalance() : QueryClass(nuvqgenhan::kProgIdNUVOBalance) {}

  // INUVOBalance (see NuvQGenHanInterfaces.h).
  com::HRESULT SetSalesCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeReceivableBalanceQuery(Condition(pCondition)); });
  }
  com::HRESULT SetPurchaseCondition(int16_t nKamoku, ado::Recordset* pCondition) override {
    return Store([&] { return MakePayableBalanceQuery(nKamoku, Condition(pCondition)); });
  }
};

}  // namespace qgen
