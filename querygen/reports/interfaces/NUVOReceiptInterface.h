// The interface of the query class NUVODA.NUVOReceipt: the goods receipt and issue list. Included
// through NuvQGenHanInterfaces.h, whose common contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOReceipt =
    com::MakeGuid("{F29ABDE4-8468-4A03-8D75-1E16FF343721}");
inline constexpr char kProgIdNUVOReceipt[] = "NUVODA.NUVOReceipt.1";
inline constexpr char kVersionIndependentProgIdNUVOReceipt[] = "NUVODA.NUVOReceipt";
inline constexpr char kDescriptionNUVOReceipt[] = "NUVO Receipt Class";

class INUVOReceipt : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{AFC35CC8-FD66-43AD-84A1-1E7D868F69F8}");

  // Every stock movement of a product in a warehouse dated after the closing date lNZkrrSmb
  // (yyyymmdd, excluded; 0: no lower bound) up to sh_enddate: sales-family slip lines (current
  // and archived), custody lines and shipment lines at their slip date and at their closing date,
  // united and ordered by warehouse, key, product, date, kind, slip and line.
  virtual HRESULT SetCondition(ado::Recordset* pCondition, int32_t lNZkrrSmb) = 0;
};

}  // namespace nuvqgenhan
