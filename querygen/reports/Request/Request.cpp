/*
 * Connects each interface method to the function that writes its SQL text, with Store keeping the
 * result and turning failures into an HRESULT.
 */
#include "querygen/reports/Request/Request.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Request/CurrentSlipTotalsQuery.h"
#include "querygen/reports/Request/LargestTaxProductQuery.h"
#include "querygen/reports/Request/StatementHeadQuery.h"
#include "querygen/reports/Request/StatementLineSumsQuery.h"
#include "querygen/reports/Request/StatementSlipLinesQuery.h"

namespace qgen {
CRequest::CRequest() : QueryClass(nuvqgenhan::kProgIdNUVORequest) {}

CRequest::~CRequest() = default;

com::HRESULT CRequest::SetMirrorHeadCondition(ado::Recordset* pCondition) {
  // The recordset is wrapped inside the lambda, so a failure while wrapping or reading it goes
  // through Store like one while building the text.
  return Store([&] { return MakeStatementHeadQuery(Condition(pCondition)); });
}

com::HRESULT CRequest::SetMirrorDitlCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeStatementLineSumsQuery(Condition(pCondition)); });
}

com::HRESULT CRequest::SetDitlCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeStatementSlipLinesQuery(Condition(pCondition)); });
}

com::HRESULT CRequest::SetMaxTaxScdCondition(ado::Recordset* pCondition, int16_t vbZeikomi) {
  // The flag is passed on as the raw 16-bit value, since the query tests for exactly -1.
  return Store([&] { return MakeLargestTaxProductQuery(Condition(pCondition), vbZeikomi); });
}

com::HRESULT CRequest::SetNSstMovedOldCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeCurrentSlipTotalsQuery(Condition(pCondition)); });
}

}  // namespace qgen
