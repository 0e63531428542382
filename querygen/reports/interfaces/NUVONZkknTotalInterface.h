// The interface of the query class NUVODA.NUVONZkknTotal: the stock valuation run: the moved
// quantities per product and warehouse, the products to value, and the last, average and
// moving-average prices of the received goods. Included through NuvQGenHanInterfaces.h, whose
// common contract every method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVONZkknTotal =
    com::MakeGuid("{8D9800D2-94C6-45F1-B2F1-7D4C80D238C6}");
inline constexpr char kProgIdNUVONZkknTotal[] = "NUVODA.NUVONZkknTotal.1";
inline constexpr char kVersionIndependentProgIdNUVONZkknTotal[] = "NUVODA.NUVONZkknTotal";
inline constexpr char kDescriptionNUVONZkknTotal[] = "NUVO NZkknTotal Class";

class INUVONZkknTotal : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{2DF9E776-1A26-4ECA-80FC-693E21547A8C}");

  // The quantities moved per product and warehouse between sh_stockday and sh_enddate, split into
  // carried over (before sh_startdate), received, issued, custody and in transit.
  virtual HRESULT SetDataCondition(ado::Recordset* pCondition) = 0;
  // The products (sh_order 0) or products and warehouses (1) that have a stock row; E_INVALIDARG
  // for any other sh_order.
  virtual HRESULT SetListCondition(ado::Recordset* pCondition) = 0;
  // Each product's last receipt line after sh_stockday up to sh_enddate, from the current and the
  // archived slips side by side. nCount > 0 limits it to the nCount product ids of pnId
  // (E_POINTER when pnId is null).
  virtual HRESULT SetLastPriceCondition(ado::Recordset* pCondition, int32_t nCount,
                                        const int32_t* pnId) = 0;
  // Each product's received quantity and ten times its received amount in the same window.
  virtual HRESULT SetAveragePriceCondition(ado::Recordset* pCondition, int32_t nCount,
                                           const int32_t* pnId) = 0;
  // Per product and day: received quantity and amount, shipped quantity.
  virtual HRESULT SetMAveragePriceCondition(ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
