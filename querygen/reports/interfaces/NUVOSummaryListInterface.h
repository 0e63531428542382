// The interface of the query class NUVODA.NUVOSummaryList: the summary lists, slip lines totalled
// (or, for estimates, listed) under up to three report keys. Included through
// NuvQGenHanInterfaces.h, whose common contract every method keeps.
//
// Every text begins with the key columns Key1ID, Key1Code, Key2ID, Key2Code (and, where a third
// key exists, Key3ID, Key3Code), by which the report groups its rows. The lists over sales slips
// read the current tables (NDfh, NDf) and the archive tables (OldNDfh, OldNDf) alike, joined by
// "UNION ALL ".
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOSummaryList =
    com::MakeGuid("{D2314E4F-DE81-45F4-AA92-7822C7B51CCF}");
inline constexpr char kProgIdNUVOSummaryList[] = "NUVODA.NUVOSummaryList.1";
inline constexpr char kVersionIndependentProgIdNUVOSummaryList[] = "NUVODA.NUVOSummaryList";
inline constexpr char kDescriptionNUVOSummaryList[] = "NUVO SummaryList Class";

class INUVOSummaryList : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{B7B70D1F-6160-4340-A700-B61FEDA11C16}");

  // Sales slip lines (kind 50) totalled under three keys; billing customer, tax and slip class
  // switches, the arrival-basis shipment filter.
  virtual HRESULT SetSalesCondition(ado::Recordset* pCondition) = 0;
  // Purchase slip lines (kind 10) totalled per account item and three keys, supplier side.
  virtual HRESULT SetPurchaseCondition(ado::Recordset* pCondition) = 0;
  // Shipment lines of the sales slip tables (kind 30) totalled under three keys.
  virtual HRESULT SetShipmentCondition(ado::Recordset* pCondition) = 0;
  // Order-received lines (kind 80) with their remainders, totalled under three keys.
  virtual HRESULT SetReceiveCondition(ado::Recordset* pCondition) = 0;
  // Purchase-order lines (kind 85) with their remainders, totalled under three keys.
  virtual HRESULT SetOrderCondition(ado::Recordset* pCondition) = 0;
  // Warehouse moves (kind 70) crossed by a warehouse, a second key, the opposite warehouse and the
  // product. E_INVALIDARG when sh_goto_type is neither warehouse (34, 35).
  virtual HRESULT SetCrossCondition(ado::Recordset* pCondition) = 0;
  // Per supplier, the transfers and fees of one day's payment slips from one bank account, with
  // the supplier's transfer destination.
  virtual HRESULT SetTransferCondition(ado::Recordset* pCondition) = 0;
  // Custody article quantities of slip kind nDkbn per warehouse, keys and slip, split before and
  // within the period.
  virtual HRESULT SetCustodyArticleCondition(int16_t nDkbn, ado::Recordset* pCondition) = 0;
  // Estimate headers (kind 90) ordered by three keys.
  virtual HRESULT SetEstimateCondition(ado::Recordset* pCondition) = 0;
  // Lines of the shipment slips (NSykh, NSykd, kind 25) totalled under three keys.
  virtual HRESULT SetHShipmentCondition(ado::Recordset* pCondition) = 0;
  // Arrival-basis sales lines not yet arrived at the period's end, totalled under three keys of
  // the customer side (lKeyType 0) or the product side (any other value; 1 also joins the
  // product group master).
  virtual HRESULT SetHanIFRSListCondition(int32_t lKeyType, ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
