// The interface of the query class NUVODA.NUVOBalance: the receivable and payable balance lists.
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

inline constexpr com::CLSID kClsidNUVOBalance =
    com::MakeGuid("{BCA0F3CB-6D2F-454E-9A3F-08F1C16AA273}");
inline constexpr char kProgIdNUVOBalance[] = "NUVODA.NUVOBalance.1";
inline constexpr char kVersionIndependentProgIdNUVOBalance[] = "NUVODA.NUVOBalance";
inline constexpr char kDescriptionNUVOBalance[] = "NUVO Balance Class";

// Per first key, second key and billing party: the balance stored on the carry-over date
// sh_contangodate, the movement after it and before sh_startdate, and the movement from
// sh_startdate through sh_enddate, over current and archived slips.
class INUVOBalance : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{9904CA60-DD7F-4225-A656-6C6C660518E0}");

  // The receivable balance list of customers (sales slips 50, deposit slips 60).
  virtual HRESULT SetSalesCondition(ado::Recordset* pCondition) = 0;
  // The payable balance list of suppliers (purchase slips 10, payment slips 20) of the account
  // nKamoku (its balances in NZanZan1 for account 0, NZanZan2 for any other).
  virtual HRESULT SetPurchaseCondition(int16_t nKamoku, ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
