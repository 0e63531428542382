// The interface of the query class NUVODA.NUVODetaileList: the detail lists of the reports, one
// row per slip line (the accounts list: one row per billing party), led by the key columns
// Key1ID, Key1Code, Key2ID, Key2Code (and Key3ID, Key3Code in the custody list) under which the
// report groups its rows. Included through NuvQGenHanInterfaces.h, whose common contract every
// method keeps.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVODetaileList =
    com::MakeGuid("{AD036C01-7404-4352-8394-D97B0ABF1DFB}");
inline constexpr char kProgIdNUVODetaileList[] = "NUVODA.NUVODetaileList.1";
inline constexpr char kVersionIndependentProgIdNUVODetaileList[] = "NUVODA.NUVODetaileList";
inline constexpr char kDescriptionNUVODetaileList[] = "NUVO DetaileList Class";

// Every Set…Condition method reads the fields of its list on the current row of pCondition and
// stores one SELECT. Key kinds (sh_goto_type and the like) are QueryKeyKind codes; dates are
// yyyymmdd numbers; range bounds are texts and reach the statement only as quoted literals.
// Values are not checked: a code outside what a list knows gives the text the builders give for
// it. The lists over sales slips read the current and the archived tables in one statement.
class INUVODetaileList : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{D228C4B7-FF0D-490E-A114-ECA855E2E52F}");

  // Sales slip lines (kind 50) under two keys, current and archived slips.
  virtual HRESULT SetSalesCondition(ado::Recordset* pCondition) = 0;
  // Deposit slip lines (kind 60) by receipt kind, current and archived slips.
  virtual HRESULT SetDepositCondition(ado::Recordset* pCondition) = 0;
  // Purchase slip lines (kind 10) of one account, current and archived slips.
  virtual HRESULT SetPurchaseCondition(ado::Recordset* pCondition) = 0;
  // Payment slip lines (kind 20) by payment kind, current and archived slips.
  virtual HRESULT SetDebitCondition(ado::Recordset* pCondition) = 0;
  // Shipment lines of the sales slip tables (kind 30), current and archived slips.
  virtual HRESULT SetShipmentCondition(ado::Recordset* pCondition) = 0;
  // Order-received slip lines (kind 80).
  virtual HRESULT SetReceiveCondition(ado::Recordset* pCondition) = 0;
  // Purchase-order slip lines (kind 85) of the chosen order subjects.
  virtual HRESULT SetOrderCondition(ado::Recordset* pCondition) = 0;
  // Lines of one side of the warehouse-to-warehouse slips (kind 70), current and archived.
  virtual HRESULT SetCrossCondition(ado::Recordset* pCondition) = 0;
  // Bills received: bill lines of deposit slips, current and archived.
  virtual HRESULT SetAcceptanceReceivableCondition(ado::Recordset* pCondition) = 0;
  // Bills issued: bill lines of payment slips, current and archived.
  virtual HRESULT SetAcceptancePayableCondition(ado::Recordset* pCondition) = 0;
  // Balance per billing party: nKamoku 0 and 1 the supplier accounts, 2 the customers; any
  // other nKamoku is refused (E_INVALIDARG) and reads no field.
  virtual HRESULT SetAccountsCondition(int16_t nKamoku, ado::Recordset* pCondition) = 0;
  // Custody slip lines of the slip kind nDkbn up to sh_enddate.
  virtual HRESULT SetCustodyArticleCondition(int16_t nDkbn, ado::Recordset* pCondition) = 0;
  // Estimate lines (kind 90) of the chosen estimate states.
  virtual HRESULT SetEstimateCondition(ado::Recordset* pCondition) = 0;
  // Purchase-order lines made from arrangement slips.
  virtual HRESULT SetTehaiCondition(ado::Recordset* pCondition) = 0;
  // Completion detail lines, each completion and detail slip current or archived.
  // sh_betumeisai_type is the list kind: 50 by completed product, 51 by detail product; any
  // other kind has no order, and the call fails with E_INVALIDARG and keeps the stored text.
  virtual HRESULT SetKanseiCondition(ado::Recordset* pCondition) = 0;
  // Shipment slip lines (NSykh/NSykd, kind 25).
  virtual HRESULT SetHShipmentCondition(ado::Recordset* pCondition) = 0;
  // The IFRS sales list: lKeyType 0 one row per slip, any other value one row per slip line.
  virtual HRESULT SetHanIFRSListCondition(int32_t lKeyType, ado::Recordset* pCondition) = 0;
};

}  // namespace nuvqgenhan
