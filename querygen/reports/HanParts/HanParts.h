// CHanParts: the query class NUVODA.NUVOHanParts, the texts of the set-parts master: the set
// headers (SetPartsHeaderQueries.h) and the parts of the sets (SetPartsDetailQueries.h).
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/HanParts/SetPartsDetailQueries.h"
#include "querygen/reports/HanParts/SetPartsHeaderQueries.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

// A thin layer between the interface and the text functions: it writes no SQL and names no
// condition field, so a change to a query belongs in those functions. A new method follows the
// same pattern of Condition, text function and Store.
class CHanParts : public QueryClass<CHanParts, nuvqgenhan::INUVOHanParts> {
 public:
  CHanParts() : QueryClass(nuvqgenhan::kProgIdNUVOHanParts) {}

  // INUVOHanParts (see its interface header).
  com::HRESULT SetHanPartsSlipCondition(ado::Recordset* pCondition) override {
    // The lambda captures the argument by reference, and the argument ends with this call, so
    // Store has to run the lambda before it returns.
    return Store([&] { return MakeSetHeaderListQuery(Condition(pCondition)); });
  }
  com::HRESULT SetHanPartsProcHCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeSetHeaderQuery(Condition(pCondition)); });
  }
  com::HRESULT SetHanPartsProcDCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeSetPartsQuery(Condition(pCondition)); });
  }
  com::HRESULT SetHanPartsNextPrevCondition(ado::Recordset* pCondition, int32_t bNext) override {
    // The flag arrives as an integer; comparing it with 0 makes 2 or -1 mean next just as 1 does,
    // and only 0 means previous.
    return Store([&] { return MakeNextPrevSetQuery(Condition(pCondition), bNext != 0); });
  }
  com::HRESULT SetHanPartsStockListCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeSetPartsStockQuery(Condition(pCondition)); });
  }
  com::HRESULT SetHanPartsConditionEx(ado::Recordset* pCondition) override {
    return Store([&] { return MakeSetsWithPartsQuery(Condition(pCondition)); });
  }
};

}  // namespace qgen
