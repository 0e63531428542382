#include "querygen/reports/RankingList/RankingList.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/RankingList/RankingQuery.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVORankingList;

CRankingList::CRankingList()
    : m_query(INUVORankingList::kIid, nuvqgenhan::kProgIdNUVORankingList) {}

CRankingList::~CRankingList() = default;

HRESULT CRankingList::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVORankingList::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CRankingList::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CRankingList::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

HRESULT CRankingList::SetSalesCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] {
    return MakeRankingQuery(RankingSide::kSales, ConditionReader(ado::RecordsetPtr(pCondition)));
  });
}

HRESULT CRankingList::SetPurchaseCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] {
    return MakeRankingQuery(RankingSide::kPurchase, ConditionReader(ado::RecordsetPtr(pCondition)));
  });
}

}  // namespace qgen
