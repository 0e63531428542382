// The interface of the query class NUVODA.NUVOStocktaking: the stocktaking list (count sheet,
// valuation list or threshold list by sh_stock_type) and its warning count. Included through
// NuvQGenHanInterfaces.h, whose common contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOStocktaking =
    com::MakeGuid("{7A3A728C-0551-440B-B7EF-66A018E78D69}");
inline constexpr char kProgIdNUVOStocktaking[] = "NUVODA.NUVOStocktaking.1";
inline constexpr char kVersionIndependentProgIdNUVOStocktaking[] = "NUVODA.NUVOStocktaking";
inline constexpr char kDescriptionNUVOStocktaking[] = "NUVO Stocktaking Class";

class INUVOStocktaking : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{01A3B100-8B28-434D-84AA-F9745EBED7C3}");

  // The stocktaking list. E_INVALIDARG for a sh_stock_type other than 0, 1, 2, and for kinds 1
  // and 2 a sh_hasu other than 0, 1, 2 or a sh_betu_type without key columns.
  virtual HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) = 0;
  // The warning count (one row, RecordCount).
  virtual HRESULT SetConditionWarnning(ado::Recordset* pCondition, ado::Recordset* pCondition2) = 0;
};

}  // namespace nuvqgenhan
