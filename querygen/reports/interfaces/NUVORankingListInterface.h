// The interface of the query class NUVODA.NUVORankingList: the sales and the purchase ranking.
// Included through NuvQGenHanInterfaces.h, whose common contract every method keeps.
#pragma once

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVORankingList =
    com::MakeGuid("{A23C2155-63FF-411B-A509-CE3D091C7DAE}");
inline constexpr char kProgIdNUVORankingList[] = "NUVODA.NUVORankingList.1";
inline constexpr char kVersionIndependentProgIdNUVORankingList[] = "NUVODA.NUVORankingList";
inline constexpr char kDescriptionNUVORankingList[] = "NUVO RankingList Class";

// Both rankings total the slip lines of a period, current and archived slips together, by up to
// three report keys (sh_goto_type, sh_betu_type, sh_betusyukei_type) and order the third key by
// the measure of sh_jyun_type within the first two.
class INUVORankingList : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{654071D7-7C94-4396-A365-4566E776985F}");

  // The sales ranking (slip kind 50, customer masters) of the condition row. E_INVALIDARG when no
  // slip class is chosen (every sh_disp… switch of the method off).
  virtual HRESULT SetSalesCondition(ado::Recordset* pCondition) = 0;
  // The purchase ranking (slip kind 10, supplier masters) of the one account sh_kmk; the same
  // failures.
  virtual HRESULT SetPurchaseCondition(ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
