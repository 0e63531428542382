// The interface of the query class NUVODA.NUVONZmsCalculation: the stock recalculation: the stock
// figures of every product and warehouse computed from the slips, and the carried-over rows of one
// date. Included through NuvQGenHanInterfaces.h, whose common contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVONZmsCalculation =
    com::MakeGuid("{8CA0CA05-03B7-420E-A3B3-5DA42D0FE372}");
inline constexpr char kProgIdNUVONZmsCalculation[] = "NUVODA.NUVONZmsCalculation.1";
inline constexpr char kVersionIndependentProgIdNUVONZmsCalculation[] = "NUVODA.NUVONZmsCalculation";
inline constexpr char kDescriptionNUVONZmsCalculation[] = "NUVO NZmsCalculation Class";

class INUVONZmsCalculation : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{47187616-5E38-44A9-8CFF-9D251274757F}");

  // The stock figures from the slips; movements dated after lZSmb (the stock closing date) change
  // the stock quantity.
  virtual HRESULT SetCondition(int32_t lZSmb) = 0;
  // The carried-over rows of kind 1 dated lZkurDate with the id of their stock row (0 when none).
  virtual HRESULT SetNZkurCalculationCondition(int32_t lZkurDate) = 0;
};

}  // namespace nuvqgenhan
