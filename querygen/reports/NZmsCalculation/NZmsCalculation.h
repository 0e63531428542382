// CNZmsCalculation: the query class NUVODA.NUVONZmsCalculation, the two texts of a stock
// recalculation run (RecalculationQueries.h). Neither reads a recordset.
#pragma once

#include <cstdint>

#include "querygen/reports/NZmsCalculation/RecalculationQueries.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNZmsCalculation : public QueryClass<CNZmsCalculation, nuvqgenhan::INUVONZmsCalculation> {
 public:
  CNZmsCalculation() : QueryClass(nuvqgenhan::kProgIdNUVONZmsCalculation) {}

  // INUVONZmsCalculation (see its interface header).
  com::HRESULT SetCondition(int32_t lZSmb) override {
    return Store([&] { return MakeStockRecalculationQuery(lZSmb); });
  }
  com::HRESULT SetNZkurCalculationCondition(int32_t lZkurDate) override {
    return Store([&] { return MakeCarriedOverStockQuery(lZkurDate); });
  }
};

}  // namespace qgen
