// The interface of the query class NUVODA.NUVOLedger: the customer ledger (sh_dkbn 2) and the
// supplier ledger (any other sh_dkbn; 0 and 1 also choose the account subject). Included through
// NuvQGenHanInterfaces.h, whose common contract every method keeps.
#pragma once

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOLedger =
    com::MakeGuid("{6CE9ACCD-8309-4250-8124-9D76D3B44E51}");
inline constexpr char kProgIdNUVOLedger[] = "NUVODA.NUVOLedger.1";
inline constexpr char kVersionIndependentProgIdNUVOLedger[] = "NUVODA.NUVOLedger";
inline constexpr char kDescriptionNUVOLedger[] = "NUVO Ledger Class";

class INUVOLedger : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{02BB2952-8CF6-4F94-87B9-53573AB5A13F}");

  // The ledger lines of the period from current and archived slips, each with its party and
  // billing party, sorted by billing party code.
  virtual HRESULT SetDitlCondition(ado::Recordset* pCondition) = 0;
  // One row per billing party: its carried-over balance, the carry-over movement and the
  // period's totals, sorted by billing party code.
  virtual HRESULT SetBalanceCondition(ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
