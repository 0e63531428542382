// The interface of the query class NUVODA.NUVOComparison: the period comparison report, the
// monthly totals of two periods side by side per combination of up to three keys. Included
// through NuvQGenHanInterfaces.h, whose common contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOComparison =
    com::MakeGuid("{CF634E28-2990-49D8-8F3A-EBA14325E167}");
inline constexpr char kProgIdNUVOComparison[] = "NUVODA.NUVOComparison.1";
inline constexpr char kVersionIndependentProgIdNUVOComparison[] = "NUVODA.NUVOComparison";
inline constexpr char kDescriptionNUVOComparison[] = "NUVO Comparison Class";

class INUVOComparison : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{CCDF75E5-76C3-4B78-94C5-0F96C60BA7E4}");

  // The comparison text: nKkbn 2 the sales side (with net sales and gross profit), any other
  // value the purchase side (account kind sh_kmk, quantity and amount only).
  virtual HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
