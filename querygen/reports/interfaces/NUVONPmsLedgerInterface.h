// The interface of the query class NUVODA.NUVONPmsLedger: the price ledger: the partner prices
// valid at a reference date with their trade partner and product. Included through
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

inline constexpr com::CLSID kClsidNUVONPmsLedger =
    com::MakeGuid("{F91120A7-EF56-4CCC-91C7-1E5AD0E59551}");
inline constexpr char kProgIdNUVONPmsLedger[] = "NUVODA.NUVONPmsLedger.1";
inline constexpr char kVersionIndependentProgIdNUVONPmsLedger[] = "NUVODA.NUVONPmsLedger";
inline constexpr char kDescriptionNUVONPmsLedger[] = "NUVO NPmsLedger Class";

class INUVONPmsLedger : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{4EFF292E-A6D7-433A-9DB5-46A2C56F5528}");

  // The price ledger of the side sh_kkbn (0 suppliers, 2 customers; E_INVALIDARG for another side).
  virtual HRESULT SetCondition(ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
