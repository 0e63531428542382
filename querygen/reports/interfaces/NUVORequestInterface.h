// The interface of the query class NUVODA.NUVORequest: the five queries of the billing output,
// for customers' billing statements (sh_dkbn 2: sales 50 and receipts 60) or the same output for
// suppliers (any other sh_dkbn: purchases 10 and payments 20). Included through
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

inline constexpr com::CLSID kClsidNUVORequest =
    com::MakeGuid("{8490E9DB-C51A-42CE-84D9-E132823EE966}");
inline constexpr char kProgIdNUVORequest[] = "NUVODA.NUVORequest.1";
inline constexpr char kVersionIndependentProgIdNUVORequest[] = "NUVODA.NUVORequest";
inline constexpr char kDescriptionNUVORequest[] = "NUVO Request Class";

class INUVORequest : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{C2EFAA60-DF98-40E6-9B90-DED4A4FFCD29}");

  // The statement head: one row per billing party with its master data, carry-over balance and
  // nine sums of slip amounts around the billing period (current and archived slips).
  virtual HRESULT SetMirrorHeadCondition(ado::Recordset* pCondition) = 0;
  // The line sums of the billing period per slip kind, tax rate or line kind, tax code class and
  // account, the current and the archived half each grouped by itself.
  virtual HRESULT SetMirrorDitlCondition(ado::Recordset* pCondition) = 0;
  // The slip lines a statement lists, with party, billing party and print sort keys.
  virtual HRESULT SetDitlCondition(ado::Recordset* pCondition) = 0;
  // Per tax rate and tax code class of one billing party's lines, the product and tax code of
  // the line with the largest tax; vbZeikomi -1 (VARIANT_TRUE) ranks sales lines by their
  // outside tax, any other value by their inside tax.
  virtual HRESULT SetMaxTaxScdCondition(ado::Recordset* pCondition, int16_t vbZeikomi) = 0;
  // Per billing party, the totals of all current slip headers under the statement table's names.
  virtual HRESULT SetNSstMovedOldCondition(ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
