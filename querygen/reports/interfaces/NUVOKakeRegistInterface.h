// The interface of the query class NUVODA.NUVOKakeRegist: the rate registration list: one page of
// the rate groups of one partner, or of the partners of one rate group, with their registered
// rates. Included through NuvQGenHanInterfaces.h, whose common contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOKakeRegist =
    com::MakeGuid("{EC27A539-7B89-4AD2-982C-2C0DCB6D643D}");
inline constexpr char kProgIdNUVOKakeRegist[] = "NUVODA.NUVOKakeRegist.1";
inline constexpr char kVersionIndependentProgIdNUVOKakeRegist[] = "NUVODA.NUVOKakeRegist";
inline constexpr char kDescriptionNUVOKakeRegist[] = "NUVO KakeRegist Class";

class INUVOKakeRegist : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{043EF8F0-C48D-4A73-9AB5-6F15DE283754}");

  // One page of the list; pCondition holds the filters, pCondition2 the list state. E_INVALIDARG
  // when sh_dkbn, SH_Sort or sh_kake choose no list.
  virtual HRESULT SetCondition(ado::Recordset* pCondition, ado::Recordset* pCondition2) = 0;
};

}  // namespace nuvqgenhan
