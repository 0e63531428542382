// The interface of the query class NUVODA.NUVOBudget: the sales budget of a period (NYsn) against
// the actual sales of the same period (NMon), as period totals or month by month. Included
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

inline constexpr com::CLSID kClsidNUVOBudget =
    com::MakeGuid("{95FC3648-DB9A-4AA1-95CE-E55FC2901710}");
inline constexpr char kProgIdNUVOBudget[] = "NUVODA.NUVOBudget.1";
inline constexpr char kVersionIndependentProgIdNUVOBudget[] = "NUVODA.NUVOBudget";
inline constexpr char kDescriptionNUVOBudget[] = "NUVO Budget Class";

class INUVOBudget : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{8F6E7E05-7595-4587-A7CD-942CE8E137A1}");

  // Budget and actual rows (DType 0 and 1) per key combination, with the period's totals and the
  // last month's figures. nKkbn is not used: both texts read the sales side.
  virtual HRESULT SetBudgetCompCondition(int16_t nKkbn, ado::Recordset* pCondition) = 0;
  // Budget and actual figures month by month, nothing summed. nKkbn is not used.
  virtual HRESULT SetBudgetChangeCondition(int16_t nKkbn, ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
