// CNPmsLedger: the query class NUVODA.NUVONPmsLedger, the price ledger: the plan of the rate
// ledger (PartnerLedgerQuery.h) with the price rows, the same trade partner sub-select and a
// product sub-select.
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CNPmsLedger : public QueryClass<CNPmsLedger, nuvqgenhan::INUVONPmsLedger> {
 public:
  CNPmsLedger() : QueryClass(nuvqgenhan::kProgIdNUVONPmsLedger) {}

  // INUVONPmsLedger (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition) override;

 private:
  // The derived tables the ledger joins, each appended to the ledger's builder.
  static void BuildCustomerTradeQuery(const ConditionReader& condition, CQCraftman& q);
  static void BuildSupplierTradeQuery(const ConditionReader& condition, CQCraftman& q);
  // The products valid at sh_stddate of the system kinds the side may trade (sh_kkbn), in the code
  // range sh_shohinfrom … sh_shohinto; for print order 0 also with their three classes valid (in
  // the ranges sh_skbnN…), one product (sh_oldid > 0) and a part of the name (sh_hinmei).
  static void BuildProductQuery(const ConditionReader& condition, CQCraftman& q);
};

}  // namespace qgen
