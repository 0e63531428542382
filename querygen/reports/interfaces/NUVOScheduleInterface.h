// The interface of the query class NUVODA.NUVOSchedule: the collection schedule of customers and
// the payment schedule of suppliers, from the statements table NSst. Included through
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

inline constexpr com::CLSID kClsidNUVOSchedule =
    com::MakeGuid("{6912A293-3C9C-4BA9-B270-D8357EC0F2B3}");
inline constexpr char kProgIdNUVOSchedule[] = "NUVODA.NUVOSchedule.1";
inline constexpr char kVersionIndependentProgIdNUVOSchedule[] = "NUVODA.NUVOSchedule";
inline constexpr char kDescriptionNUVOSchedule[] = "NUVOSchedule Class";

class INUVOSchedule : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{040E7780-1BA8-4FFD-B7B7-A2EC3C2266F1}");

  // For each party of statement kind nDkbn (2 customers, 0 suppliers), the statement due in the
  // period beside its newest statement, with the party's master data and up to two keys.
  // E_INVALIDARG for any other kind.
  virtual HRESULT SetCondition(ado::Recordset* pCondition, int16_t nDkbn) = 0;
};

}  // namespace nuvqgenhan
