// The interface of the query class NUVODA.NUVOStockCount: the stock count list: the stock of one
// warehouse by product, or of one product by warehouse, with the masters valid at a reference date.
// Included through NuvQGenHanInterfaces.h, whose common contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOStockCount =
    com::MakeGuid("{AB478C06-B8CE-4150-AAC8-AF3475E4C72D}");
inline constexpr char kProgIdNUVOStockCount[] = "NUVODA.NUVOStockCount.1";
inline constexpr char kVersionIndependentProgIdNUVOStockCount[] = "NUVODA.NUVOStockCount";
inline constexpr char kDescriptionNUVOStockCount[] = "NUVO StockCount Class";

class INUVOStockCount : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{0C1EA6FE-47E8-43CA-AD4C-7452CD47C800}");

  // The stock count under pCondition with the masters valid at lStdDate (yyyymmdd).
  virtual HRESULT SetCondition(ado::Recordset* pCondition, int32_t lStdDate) = 0;
};

}  // namespace nuvqgenhan
