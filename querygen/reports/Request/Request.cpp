#include "querygen/reports/Request/Request.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Request/CurrentSlipTotalsQuery.h"
#include "querygen/reports/Request/LargestTaxProductQuery.h"
#include "querygen/reports/Request/StatementHeadQuery.h"
#include "querygen/reports/Request/StatementLineSumsQuery.h"
#include "querygen/reports/Request/StatementSlipLinesQuery.h"

namespace qgen {
namespace {

// The reader holds its own reference to the recordset for the length of the call; it throws
// E_POINTER for a null one.
ConditionReader Reader(ado::Recordset* condition) {
  return ConditionReader(ado::RecordsetPtr(condition));
}

}  // namespace

CRequest::CRequest() : QueryClassShell(nuvqgenhan::kProgIdNUVORequest) {}

CRequest::~CRequest() = default;

com::HRESULT CRequest::SetMirrorHeadCondition(ado::Recordset* pCondition) {
  return Replace([&] { return MakeStatementHeadQuery(Reader(pCondition)); });
}

com::HRESULT CRequest::SetMirrorDitlCondition(ado::Recordset* pCondition) {
  return Replace([&] { return MakeStatementLineSumsQuery(Reader(pCondition)); });
}

com::HRESULT CRequest::SetDitlCondition(ado::Recordset* pCondition) {
  return Replace([&] { return MakeStatementSlipLinesQuery(Reader(pCondition)); });
}

com::HRESULT CRequest::SetMaxTaxScdCondition(ado::Recordset* pCondition, int16_t vbZeikomi) {
  return Replace([&] { return MakeLargestTaxProductQuery(Reader(pCondition), vbZeikomi); });
}

com::HRESULT CRequest::SetNSstMovedOldCondition(ado::Recordset* pCondition) {
  return Replace([&] { return MakeCurrentSlipTotalsQuery(Reader(pCondition)); });
}

}  // namespace qgen
