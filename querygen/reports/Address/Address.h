// CAddress: the query class NUVODA.NUVOAddress. Both Set…Condition methods build the same text
// afresh from the condition row (AddressSlipQueries.cpp holds the three slip families' texts),
// replace the stored text with it and return S_OK; a failure returns its HRESULT with error
// information and keeps the stored text (QueryClass). Between calls the object holds the last
// text and nothing else.
//
// Shape of the text, shown for sales slips (orders received and shipment slips read one table
// and have no union):
//   ( SELECT NDFH.NDfhYmd1, NDFH.NDfhDenno, NDFH.NDfhID AS SlipID, NDFH.NDfhDenno AS SlipNo,
//   NDFH.NDfhTanmei AS Tanmei, <party> AS NTmsmOldID FROM NDfh NDFH WHERE <kind, state, classes,
//   destination, ranges, input date and user> AND <customer master kind not 2>
//   UNION ALL <the same on OldNDfh> ) ORDER BY NDfhYmd1, NDfhDenno
#pragma once

#include <string>

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CQCraftman;
class ConditionReader;

class CAddress : public QueryClass<CAddress, nuvqgenhan::INUVOAddress> {
 public:
  CAddress() : QueryClass(nuvqgenhan::kProgIdNUVOAddress) {}

  // INUVOAddress (see NuvQGenHanInterfaces.h).
  com::HRESULT SetInvoiceCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeAddressQuery(Condition(pCondition)); });
  }
  com::HRESULT SetTucksealCondition(ado::Recordset* pCondition) override {
    return Store([&] { return MakeAddressQuery(Condition(pCondition)); });
  }

  // The text of the family sh_selectprocessing names, E_INVALIDARG for any other value.
  static std::string MakeAddressQuery(const ConditionReader& condition);
  // Each leaves its finished text in the builder (an untouched builder). Throw E_INVALIDARG when
  // sh_selectdenp names no party to address, and the recordset's failures.
  static void BuildSalesSlipAddressQuery(const ConditionReader& condition, CQCraftman& builder);
  static void BuildOrderSlipAddressQuery(const ConditionReader& condition, CQCraftman& builder);
  static void BuildShipmentSlipAddressQuery(const ConditionReader& condition, CQCraftman& builder);
};

}  // namespace qgen
