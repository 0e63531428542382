// The interface of the query class NUVODA.NUVOStockRanking: the stock ranking: stock quantity and
// rounded amount per product, largest amount first, and the warning count of its moving-average
// products marked for update. Included through NuvQGenHanInterfaces.h, whose common contract every
// method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOStockRanking =
    com::MakeGuid("{122702DF-F551-4228-A94B-42D65A2FD860}");
inline constexpr char kProgIdNUVOStockRanking[] = "NUVODA.NUVOStockRanking.1";
inline constexpr char kVersionIndependentProgIdNUVOStockRanking[] = "NUVODA.NUVOStockRanking";
inline constexpr char kDescriptionNUVOStockRanking[] = "NUVO StockRanking Class";

class INUVOStockRanking : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{CA675314-4657-4517-802C-8A9B93F104D6}");

  // The ranking; pCondition holds the report's conditions, pCondition2 the rounding kind sh_hasu
  // (E_INVALIDARG for one other than 0, 1, 2).
  virtual HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) = 0;
  // The warning count (one row, RecordCount); pCondition2 is not read.
  virtual HRESULT SetConditionWarnning(ado::Recordset* pCondition, ado::Recordset* pCondition2) = 0;
};

}  // namespace nuvqgenhan
