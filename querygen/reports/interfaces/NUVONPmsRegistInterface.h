// The interface of the query class NUVODA.NUVONPmsRegist: the price registration list: one page of
// the products of one partner, or of the partners of one product, with their registered prices.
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

inline constexpr com::CLSID kClsidNUVONPmsRegist =
    com::MakeGuid("{0E0B5BF8-2528-4926-A034-ED0EB2B17ABD}");
inline constexpr char kProgIdNUVONPmsRegist[] = "NUVODA.NUVONPmsRegist.1";
inline constexpr char kVersionIndependentProgIdNUVONPmsRegist[] = "NUVODA.NUVONPmsRegist";
inline constexpr char kDescriptionNUVONPmsRegist[] = "NUVO NPmsRegist Class";

class INUVONPmsRegist : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{1FE9294C-D755-436E-AB7D-61A8B198A52C}");

  // One page of the list; pCondition holds the filters, pCondition2 the list state. E_INVALIDARG
  // when sh_dkbn, SH_Sort or SH_NPms choose no list.
  virtual HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) = 0;
};

}  // namespace nuvqgenhan
