/*
 * Hands Store a lambda for each of the two setters, which passes the single integer unchanged to
 * its text builder; the HRESULT of Store is the result.
 */
#include "querygen/reports/NZmsCalculation/NZmsCalculation.h"

#include "querygen/reports/NZmsCalculation/RecalculationQueries.h"

namespace qgen {

CNZmsCalculation::CNZmsCalculation() : QueryClass(nuvqgenhan::kProgIdNUVONZmsCalculation) {}

CNZmsCalculation::~CNZmsCalculation() = default;

com::HRESULT CNZmsCalculation::SetCondition(int32_t lZSmb) {
  return Store([&] { return MakeStockRecalculationQuery(lZSmb); });
}

com::HRESULT CNZmsCalculation::SetNZkurCalculationCondition(int32_t lZkurDate) {
  return Store([&] { return MakeCarriedOverStockQuery(lZkurDate); });
}

}  // namespace qgen
