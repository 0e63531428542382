// The interface of the query class NUVODA.NUVOStockSummary: the stock summary: stock figures,
// undelivered quantities, backlogs and rounded amounts per group of up to three keys, and its
// warning count. Included through NuvQGenHanInterfaces.h, whose common contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOStockSummary =
    com::MakeGuid("{0C5DDF2C-E271-4B70-AEE0-74655AFB1FB5}");
inline constexpr char kProgIdNUVOStockSummary[] = "NUVODA.NUVOStockSummary.1";
inline constexpr char kVersionIndependentProgIdNUVOStockSummary[] = "NUVODA.NUVOStockSummary";
inline constexpr char kDescriptionNUVOStockSummary[] = "NUVO StockSummary Class";

class INUVOStockSummary : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{A619F4EC-4069-4EF0-9D10-9FD26E68B28F}");

  // The summary. E_INVALIDARG for a sh_hasu other than 0, 1, 2, a sh_bunruino other than 1, 2, 3
  // or a sh_dispranking other than 0, 1 (none of them gives a query).
  virtual HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) = 0;
  // The warning count (one row, RecordCount).
  virtual HRESULT SetConditionWarnning(ado::Recordset* pCondition, ado::Recordset* pCondition2) = 0;
};

}  // namespace nuvqgenhan
