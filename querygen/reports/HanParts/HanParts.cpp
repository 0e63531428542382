#include "querygen/reports/HanParts/HanParts.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/HanParts/SetPartsDetailQueries.h"
#include "querygen/reports/HanParts/SetPartsHeaderQueries.h"

namespace qgen {
namespace {

ConditionReader Reader(ado::Recordset* condition) {
  return ConditionReader(ado::RecordsetPtr(condition));
}

}  // namespace

CHanParts::CHanParts() : QueryClassFrame(nuvqgenhan::kProgIdNUVOHanParts) {}

CHanParts::~CHanParts() = default;

com::HRESULT CHanParts::SetHanPartsSlipCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeSetHeaderListQuery(Reader(pCondition)); });
}

com::HRESULT CHanParts::SetHanPartsProcHCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeSetHeaderQuery(Reader(pCondition)); });
}

com::HRESULT CHanParts::SetHanPartsProcDCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeSetPartsQuery(Reader(pCondition)); });
}

com::HRESULT CHanParts::SetHanPartsNextPrevCondition(ado::Recordset* pCondition, int32_t bNext) {
  return Store([&] { return MakeNextPrevSetQuery(Reader(pCondition), bNext != 0); });
}

com::HRESULT CHanParts::SetHanPartsStockListCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeSetPartsStockQuery(Reader(pCondition)); });
}

com::HRESULT CHanParts::SetHanPartsConditionEx(ado::Recordset* pCondition) {
  return Store([&] { return MakeSetsWithPartsQuery(Reader(pCondition)); });
}

}  // namespace qgen
