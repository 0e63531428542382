// The interface of the query class NuvDA.NUVODailyList: the daily list of sales slips (customer
// side) or purchase slips (supplier side). This class alone carries the ProgID prefix "NuvDA".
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

inline constexpr com::CLSID kClsidNUVODailyList =
    com::MakeGuid("{9FE9BB97-9484-42BC-9AAB-EDBAA0C8FD4E}");
inline constexpr char kProgIdNUVODailyList[] = "NuvDA.NUVODailyList.1";
inline constexpr char kVersionIndependentProgIdNUVODailyList[] = "NuvDA.NUVODailyList";
inline constexpr char kDescriptionNUVODailyList[] = "NUVO DailyList Class";

class INUVODailyList : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{A5726199-65B8-4DC8-94CF-8039F38885F9}");

  // The slip lines of the date range, current and archived, of side nKkbn (2 sales; any other
  // value purchases of account subject nKkbn), by the ticked slip classes and one key.
  virtual HRESULT SetCondition(int16_t nKkbn, ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
