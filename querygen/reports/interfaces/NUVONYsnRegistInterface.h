// The interface of the query class NUVODA.NUVONYsnRegist: the texts with which the budget
// programs list and total the budgets (NYsn) beside the actual figures of a year earlier (NMon).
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

inline constexpr com::CLSID kClsidNUVONYsnRegist =
    com::MakeGuid("{6E7BFD52-35D3-464F-88C6-9E217EF99140}");
inline constexpr char kProgIdNUVONYsnRegist[] = "NUVODA.NUVONYsnRegist.1";
inline constexpr char kVersionIndependentProgIdNUVONYsnRegist[] = "NUVODA.NUVONYsnRegist";
inline constexpr char kDescriptionNUVONYsnRegist[] = "NUVO NYsnRegist Class";

class INUVONYsnRegist : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{9C7FFC67-9396-4F49-95F2-04CAC320D9CE}");

  // Every master of one data kind valid for a period, with its budget and its actual figures
  // month by month. lNYsnHDID is not used: the text reads every budget header.
  virtual HRESULT SetDetailCondition(int32_t lNYsnHDID, ado::Recordset* pCondition) = 0;
  // The same figures summed over all masters, month by month; E_INVALIDARG for a data kind or
  // product choice without a template. lNYsnHDID is not used.
  virtual HRESULT SetTotalCondition(int32_t lNYsnHDID, ado::Recordset* pCondition) = 0;
  // The stored budget summed by account kind and month, optionally for one master.
  virtual HRESULT SetRegistCondition(ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
