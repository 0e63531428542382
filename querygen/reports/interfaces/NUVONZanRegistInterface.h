// The interface of the query class NUVODA.NUVONZanRegist: the texts of the run that renews the
// balance carry-over table NZan. Included through NuvQGenHanInterfaces.h, whose common contract
// every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVONZanRegist =
    com::MakeGuid("{2FCDF4D0-422E-46AB-82BA-60B6ECE2748B}");
inline constexpr char kProgIdNUVONZanRegist[] = "NUVODA.NUVONZanRegist.1";
inline constexpr char kVersionIndependentProgIdNUVONZanRegist[] = "NUVODA.NUVONZanRegist";
inline constexpr char kDescriptionNUVONZanRegist[] = "NUVO NZanRegist Class";

class INUVONZanRegist : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{225FCB73-C37F-45D3-BD67-4A5DF520A8EF}");

  // DELETE: every balance row of side nNZanDkbn (2 customers, 0 suppliers). Reads no recordset;
  // cannot fail.
  virtual HRESULT SetRemoveCondition(int16_t nNZanDkbn) = 0;
  // The party rows of side sh_dkbn (2 customers, 1 and 0 suppliers' account subjects) with their
  // balance at the carry-over date. E_INVALIDARG for any other side.
  virtual HRESULT SetGetProcCondition(ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
