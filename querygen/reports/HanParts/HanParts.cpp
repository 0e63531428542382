/*
 * Answers the calls of the set-parts query class by wrapping the caller's recordset in a
 * Condition, letting a free function turn it into SQL text and passing that work to Store, whose
 * result goes back to the caller.
 */
#include "querygen/reports/HanParts/HanParts.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/HanParts/SetPartsDetailQueries.h"
#include "querygen/reports/HanParts/SetPartsHeaderQueries.h"

namespace qgen {
CHanParts::CHanParts() : QueryClass(nuvqgenhan::kProgIdNUVOHanParts) {}

CHanParts::~CHanParts() = default;

// The recordset is read inside the lambda, thus when Store runs it and not before.
com::HRESULT CHanParts::SetHanPartsSlipCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeSetHeaderListQuery(Condition(pCondition)); });
}

com::HRESULT CHanParts::SetHanPartsProcHCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeSetHeaderQuery(Condition(pCondition)); });
}

com::HRESULT CHanParts::SetHanPartsProcDCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeSetPartsQuery(Condition(pCondition)); });
}

com::HRESULT CHanParts::SetHanPartsNextPrevCondition(ado::Recordset* pCondition, int32_t bNext) {
  return Store([&] { return MakeNextPrevSetQuery(Condition(pCondition), bNext != 0); });
}

com::HRESULT CHanParts::SetHanPartsStockListCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeSetPartsStockQuery(Condition(pCondition)); });
}

// Reads fields named sh_mcl_..., while the other five methods read sh_as2da_... ones, so a
// recordset filled for those does not serve here.
com::HRESULT CHanParts::SetHanPartsConditionEx(ado::Recordset* pCondition) {
  return Store([&] { return MakeSetsWithPartsQuery(Condition(pCondition)); });
}

}  // namespace qgen
