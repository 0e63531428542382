// The interface of the query class NUVODA.NUVOMonthly: the monthly trend report, the figures of
// the monthly totals month by month per combination of up to three keys, with the months of a
// comparison period when the report shows a ratio. Included through NuvQGenHanInterfaces.h, whose
// common contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOMonthly =
    com::MakeGuid("{9054B2B3-E303-43C1-AE71-7199F7A56F6A}");
inline constexpr char kProgIdNUVOMonthly[] = "NUVODA.NUVOMonthly.1";
inline constexpr char kVersionIndependentProgIdNUVOMonthly[] = "NUVODA.NUVOMonthly";
inline constexpr char kDescriptionNUVOMonthly[] = "NUVO Monthly Class";

class INUVOMonthly : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{F747E7E0-3199-47A7-B85D-1EFF037B1844}");

  // The trend text: nKkbn 2 the sales side (account kind 2), any other value the purchase side
  // (account kind sh_kmk); pCondition the selection, pCondition2 the report's item settings (a
  // null one is a missing recordset: E_POINTER).
  virtual HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition,
                               ado::Recordset* pCondition2) = 0;
};

}  // namespace nuvqgenhan
