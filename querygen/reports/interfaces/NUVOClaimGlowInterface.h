// The interface of the query class NUVODA.NUVOClaimGlow: the billing history report, each billing
// customer valid at a reference date with its latest billing statements. Included through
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

inline constexpr com::CLSID kClsidNUVOClaimGlow =
    com::MakeGuid("{30B5BA88-5F9C-4C7E-B378-324F99216681}");
inline constexpr char kProgIdNUVOClaimGlow[] = "NUVODA.NUVOClaimGlow.1";
inline constexpr char kVersionIndependentProgIdNUVOClaimGlow[] = "NUVODA.NUVOClaimGlow";
inline constexpr char kDescriptionNUVOClaimGlow[] = "NUVO ClaimGlow Class";

class INUVOClaimGlow : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{3D009DAD-9F09-4666-84C4-77F9BC4E5C9D}");

  // The billing history of the customers valid at lStdDate (yyyymmdd), which also limits the
  // collection dates of the unpaid filter; the other conditions come from pCondition.
  virtual HRESULT SetCondition(ado::Recordset* pCondition, int32_t lStdDate) = 0;
};

}  // namespace nuvqgenhan
