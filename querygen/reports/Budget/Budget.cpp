#include "querygen/reports/Budget/Budget.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/Budget/BudgetQueries.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVOBudget;

CBudget::CBudget() : m_query(INUVOBudget::kIid, nuvqgenhan::kProgIdNUVOBudget) {}

CBudget::~CBudget() = default;

HRESULT CBudget::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVOBudget::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CBudget::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CBudget::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

// nKkbn is accepted and not used: both texts read the sales side. The reader holds its own
// reference to the recordset for the length of the call; it throws E_POINTER for a null one.
HRESULT CBudget::SetBudgetCompCondition(int16_t /*nKkbn*/, ado::Recordset* pCondition) {
  return m_query.Replace([&] {
    return MakeBudgetQuery(BudgetText::kComparison, ConditionReader(ado::RecordsetPtr(pCondition)));
  });
}

HRESULT CBudget::SetBudgetChangeCondition(int16_t /*nKkbn*/, ado::Recordset* pCondition) {
  return m_query.Replace([&] {
    return MakeBudgetQuery(BudgetText::kChange, ConditionReader(ado::RecordsetPtr(pCondition)));
  });
}

}  // namespace qgen
