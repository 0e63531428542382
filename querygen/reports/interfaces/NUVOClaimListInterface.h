// The interface of the query class NUVODA.NUVOClaimList: the statement list report, the billing
// statements of customers or the payment statements of suppliers of one statement period.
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

inline constexpr com::CLSID kClsidNUVOClaimList =
    com::MakeGuid("{7865EF5C-DC75-4F0E-BC1C-9500DCC399B5}");
inline constexpr char kProgIdNUVOClaimList[] = "NUVODA.NUVOClaimList.1";
inline constexpr char kVersionIndependentProgIdNUVOClaimList[] = "NUVODA.NUVOClaimList";
inline constexpr char kDescriptionNUVOClaimList[] = "NUVO ClaimList Class";

class INUVOClaimList : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{8EE851D8-6A91-43E9-AC5E-061A5D055B48}");

  // The statements of kind nDkbn (2 customers' billing statements, 0 suppliers' payment
  // statements) of the period in pCondition. E_INVALIDARG for any other kind.
  virtual HRESULT SetCondition(ado::Recordset* pCondition, int16_t nDkbn) = 0;
};

}  // namespace nuvqgenhan
