// The interface of the query class NUVODA.NUVOKakeLedger: the rate ledger: the rates valid at a
// reference date with their trade partner and rate group. Included through NuvQGenHanInterfaces.h,
// whose common contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOKakeLedger =
    com::MakeGuid("{D3746789-57A6-4CD6-8F82-31F553F6F425}");
inline constexpr char kProgIdNUVOKakeLedger[] = "NUVODA.NUVOKakeLedger.1";
inline constexpr char kVersionIndependentProgIdNUVOKakeLedger[] = "NUVODA.NUVOKakeLedger";
inline constexpr char kDescriptionNUVOKakeLedger[] = "NUVO KakeLedger Class";

class INUVOKakeLedger : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{2C83B3AF-BDC6-4CFB-9F4D-2F7B00847856}");

  // The rate ledger of the side sh_kkbn (0 suppliers, 2 customers; E_INVALIDARG for another side).
  virtual HRESULT SetCondition(ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
