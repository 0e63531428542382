// CRequest: the query class NUVODA.NUVORequest of the billing output. Each Set…Condition method
// builds its text afresh (one file per text beside this one), replaces the stored text with it
// and returns S_OK; a failure returns its HRESULT with error information and keeps the stored
// text.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/Request/CurrentSlipTotalsQuery.h"
#include "querygen/reports/Request/LargestTaxProductQuery.h"
#include "querygen/reports/Request/StatementHeadQuery.h"
#include "querygen/reports/Request/StatementLineSumsQuery.h"
#include "querygen/reports/Request/StatementSlipLinesQuery.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CRequest : public QueryClass<CRequest, nuvqgenhan::INUVORequest> {
 public:
  CRequest() : QueryClass(nuvqgenhan::kProgIdNUVORequest) {}

  // INUVORequest (see its interface header).
  com::HRESULT SetMirrorHeadCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeStatementHeadQuery(Condition(pCondition)); });
  }
  com::HRESULT SetMirrorDitlCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeStatementLineSumsQuery(Condition(pCondition)); });
  }
  com::HRESULT SetDitlCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeStatementSlipLinesQuery(Condition(pCondition)); });
  }
  com::HRESULT SetMaxTaxScdCondition(ado::Recordset* pCondition, int16_t vbZeikomi) override {
    return Store([&] { return MakeLargestTaxProductQuery(Condition(pCondition), vbZeikomi); });
  }
  com::HRESULT SetNSstMovedOldCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeCurrentSlipTotalsQuery(Condition(pCondition)); });
  }
};

}  // namespace qgen
