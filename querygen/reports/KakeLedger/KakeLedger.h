// CKakeLedger: the query class NUVODA.NUVOKakeLedger, the rate ledger (PartnerLedgerQuery.h) with
// its trade partner sub-select (TradePartnerSelect.h) and its rate group sub-select.
#pragma once

#include "platform/ado/Recordset.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CKakeLedger : public QueryClass<CKakeLedger, nuvqgenhan::INUVOKakeLedger> {
 public:
  CKakeLedger() : QueryClass(nuvqgenhan::kProgIdNUVOKakeLedger) {}

  // INUVOKakeLedger (see its interface header).
  com::HRESULT SetCondition(ado::Recordset* pCondition) override;

 private:
  // The derived tables the ledger joins, each appended to the ledger's builder.
  static void BuildCustomerTradeQuery(const ConditionReader& condition, CQCraftman& q);
  static void BuildSupplierTradeQuery(const ConditionReader& condition, CQCraftman& q);
  // The rate groups valid at sh_stddate in the code range sh_kakegroupfrom … sh_kakegroupto; for
  // print order 0 also one group (sh_oldid > 0) and a part of the name (sh_kakegroupmei).
  static void BuildKakeGroupQuery(const ConditionReader& condition, CQCraftman& q);
};

}  // namespace qgen
