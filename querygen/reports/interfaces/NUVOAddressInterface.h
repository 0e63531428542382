// The interface of the query class NUVODA.NUVOAddress: the slips whose customer an invoice or a
// tack-seal label is addressed to. Included through NuvQGenHanInterfaces.h, whose common contract
// every method keeps.
#pragma once

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOAddress =
    com::MakeGuid("{39151F89-1293-4CF8-AE07-9A83FADDA90C}");
inline constexpr char kProgIdNUVOAddress[] = "NUVODA.NUVOAddress.1";
inline constexpr char kVersionIndependentProgIdNUVOAddress[] = "NUVODA.NUVOAddress";
inline constexpr char kDescriptionNUVOAddress[] = "NUVO Address Class";

// One row per slip header of the family sh_selectprocessing chooses (0 sales slips, current and
// archived; 1 orders received; 3 shipment slips; E_INVALIDARG for any other value) with the
// OldID of the customer to address.
class INUVOAddress : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{2EF47FA3-58EB-457B-8A41-3AE1BFACD565}");

  // The address list of the invoices. E_INVALIDARG when sh_selectdenp is none of 0, 1, 2 (no
  // party to address).
  virtual HRESULT SetInvoiceCondition(ado::Recordset* pCondition) = 0;
  // The address list of the tack-seal labels: the same text and failures as SetInvoiceCondition.
  virtual HRESULT SetTucksealCondition(ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
