// The interface of the query class NUVODA.NUVONZmsLedger: the stock ledger list: the stock rows
// with their masters valid at a reference date and the carried-over quantity of one date. Included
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

inline constexpr com::CLSID kClsidNUVONZmsLedger =
    com::MakeGuid("{04ED65E5-E4B7-4CE3-962A-CE1F1A6AB219}");
inline constexpr char kProgIdNUVONZmsLedger[] = "NUVODA.NUVONZmsLedger.1";
inline constexpr char kVersionIndependentProgIdNUVONZmsLedger[] = "NUVODA.NUVONZmsLedger";
inline constexpr char kDescriptionNUVONZmsLedger[] = "NUVO NZmsLedger Class";

class INUVONZmsLedger : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{CD5BA686-DCD6-48A2-861D-BC62E42759BA}");

  // The stock ledger under the conditions of pCondition.
  virtual HRESULT SetCondition(ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
