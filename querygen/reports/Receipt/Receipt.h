// CReceipt: the query class NUVODA.NUVOReceipt. SetCondition builds the list's text afresh from
// the condition row and the closing date (ReceiptQuery.h), replaces the stored text with it and
// returns S_OK; a failure returns its HRESULT with error information and keeps the stored text
// (QueryClass). Between calls the object holds the last text and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/Receipt/ReceiptQuery.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CReceipt : public QueryClass<CReceipt, nuvqgenhan::INUVOReceipt> {
 public:
  CReceipt() : QueryClass(nuvqgenhan::kProgIdNUVOReceipt) {}

  // INUVOReceipt (see NuvQGenHanInterfaces.h).
  com::HRESULT SetCondition(ado::Recordset* pCondition, int32_t lNZkrrSmb) override {
    return Store([&] { return MakeReceiptQuery(Condition(pCondition), lNZkrrSmb); });
  }
};

}  // namespace qgen
