// The grids of the report classes whose methods take one condition row and at most a side, kind
// or date beside it.
#include "tests/querygen/reports/ShapeGrid/ReportGrids.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"

namespace qgen_grid {

using namespace nuvqgenhan;  // the interfaces and their ProgIDs

namespace {

// A method of one condition row and nothing else.
template <class I, class F>
MethodGrid RowOnly(std::string name, F f) {
  return Method<I>(std::move(name), 1, {}, {},
                   [f](I* q, const CallArgs& a) { return (q->*f)(a.rows[0]); });
}

}  // namespace

ClassGrid ActualGrid() {
  using I = INUVOActual;
  // Short(0) reads the first list in the braces: when the kind is 85, the call becomes
  // SetCondition(row, 85). An index without a matching list makes at() throw.
  return Class<I>(kProgIdNUVOActual,
                  {Method<I>("SetCondition", 1, {values::Kinds()}, {}, [](I* q, const CallArgs& a) {
                    return q->SetCondition(a.rows[0], a.Short(0));
                  })});
}

ClassGrid AddressGrid() {
  using I = INUVOAddress;
  // The quoted name is only a label for descriptions and reports; the member pointer decides what
  // is called. A mismatch between the two compiles and files results under the wrong method, so
  // change them together.
  return Class<I>(kProgIdNUVOAddress,
                  {RowOnly<I>("SetInvoiceCondition", &I::SetInvoiceCondition),
                   RowOnly<I>("SetTucksealCondition", &I::SetTucksealCondition)});
}

ClassGrid BalanceGrid() {
  using I = INUVOBalance;
  // The sales method depends on its row alone, while the purchase method is also tried with the
  // selectors -1 to 3.
  return Class<I>(
      kProgIdNUVOBalance,
      {RowOnly<I>("SetSalesCondition", &I::SetSalesCondition),
       Method<I>("SetPurchaseCondition", 1, {values::Selector(2)}, {}, [](I* q, const CallArgs& a) {
         // The selector comes before the row here, unlike ActualGrid. The order of the lists in
         // the grid does not fix the order of the arguments; the lambda does.
         return q->SetPurchaseCondition(a.Short(0), a.rows[0]);
       })});
}

ClassGrid BudgetGrid() {
  using I = INUVOBudget;
  // Both methods take the same kinds, but each has its own entry, because sweeps, fields read and
  // outcomes are handled per method.
  return Class<I>(
      kProgIdNUVOBudget,
      {Method<I>("SetBudgetCompCondition", 1, {values::Kinds()}, {},
                 [](I* q, const CallArgs& a) {
                   return q->SetBudgetCompCondition(a.Short(0), a.rows[0]);
                 }),
       Method<I>("SetBudgetChangeCondition", 1, {values::Kinds()}, {}, [](I* q, const CallArgs& a) {
         return q->SetBudgetChangeCondition(a.Short(0), a.rows[0]);
       })});
}

ClassGrid ClaimGlowGrid() {
  using I = INUVOClaimGlow;
  // The argument comes from Dates, not Kinds, although the method shares its name and row-first
  // order with ActualGrid's.
  return Class<I>(kProgIdNUVOClaimGlow,
                  {Method<I>("SetCondition", 1, {values::Dates()}, {}, [](I* q, const CallArgs& a) {
                    // Long is required: narrowed to 16 bits, 20240331 would arrive as -10293, and
                    // the date branches would never see a real date.
                    return q->SetCondition(a.rows[0], a.Long(0));
                  })});
}

ClassGrid ClaimListGrid() {
  using I = INUVOClaimList;
  // Same call shape as ActualGrid, row first and then a 16-bit kind.
  return Class<I>(kProgIdNUVOClaimList,
                  {Method<I>("SetCondition", 1, {values::Kinds()}, {}, [](I* q, const CallArgs& a) {
                    return q->SetCondition(a.rows[0], a.Short(0));
                  })});
}

ClassGrid ComparisonGrid() {
  using I = INUVOComparison;
  // Kind first, then row: the reverse of ClaimListGrid, so the lambda cannot be copied from there
  // unchanged.
  return Class<I>(kProgIdNUVOComparison,
                  {Method<I>("SetCondition", 1, {values::Kinds()}, {}, [](I* q, const CallArgs& a) {
                    return q->SetCondition(a.Short(0), a.rows[0]);
                  })});
}

ClassGrid DailyListGrid() {
  using I = INUVODailyList;
  // Same shape as ComparisonGrid, on a different interface.
  return Class<I>(kProgIdNUVODailyList,
                  {Method<I>("SetCondition", 1, {values::Kinds()}, {}, [](I* q, const CallArgs& a) {
                    return q->SetCondition(a.Short(0), a.rows[0]);
                  })});
}

ClassGrid DetaileListGrid() {
  using I = INUVODetaileList;
  // All entries are called on one object of this class, and the text is fetched through the same
  // GetQueryString whichever method built it. Most methods vary only by the fields of their row;
  // the three with a plain argument spell out a lambda, since RowOnly cannot pass a number.
  return Class<I>(
      kProgIdNUVODetaileList,
      {RowOnly<I>("SetSalesCondition", &I::SetSalesCondition),
       RowOnly<I>("SetDepositCondition", &I::SetDepositCondition),
       RowOnly<I>("SetPurchaseCondition", &I::SetPurchaseCondition),
       RowOnly<I>("SetDebitCondition", &I::SetDebitCondition),
       RowOnly<I>("SetShipmentCondition", &I::SetShipmentCondition),
       RowOnly<I>("SetReceiveCondition", &I::SetReceiveCondition),
       RowOnly<I>("SetOrderCondition", &I::SetOrderCondition),
       RowOnly<I>("SetCrossCondition", &I::SetCrossCondition),
       RowOnly<I>("SetAcceptanceReceivableCondition", &I::SetAcceptanceReceivableCondition),
       RowOnly<I>("SetAcceptancePayableCondition", &I::SetAcceptancePayableCondition),
       Method<I>(
           "SetAccountsCondition", 1, {values::Selector(2)}, {},
           [](I* q, const CallArgs& a) { return q->SetAccountsCondition(a.Short(0), a.rows[0]); }),
       Method<I>("SetCustodyArticleCondition", 1, {values::Kinds()}, {},
                 [](I* q, const CallArgs& a) {
                   // Takes the wide Kinds set instead of a small selector, so codes such as 85 and
                   // 86 are tried as well as 0 to 3.
                   return q->SetCustodyArticleCondition(a.Short(0), a.rows[0]);
                 }),
       RowOnly<I>("SetEstimateCondition", &I::SetEstimateCondition),
       RowOnly<I>("SetTehaiCondition", &I::SetTehaiCondition),
       RowOnly<I>("SetKanseiCondition", &I::SetKanseiCondition),
       RowOnly<I>("SetHShipmentCondition", &I::SetHShipmentCondition),
       Method<I>("SetHanIFRSListCondition", 1, {values::Selector(2)}, {},
                 [](I* q, const CallArgs& a) {
                   // The same selector values as SetAccountsCondition, but passed as 32 bits.
                   // Values from -1 to 3 survive either width, so the accessor matters here only
                   // for matching the argument's type.
                   return q->SetHanIFRSListCondition(a.Long(0), a.rows[0]);
                 })});
}

ClassGrid HanPartsGrid() {
  using I = INUVOHanParts;
  // Five entries depend on the row alone; the next/previous method adds a flag, tried with -1 and
  // 2 as well as 0 and 1.
  return Class<I>(kProgIdNUVOHanParts,
                  {RowOnly<I>("SetHanPartsSlipCondition", &I::SetHanPartsSlipCondition),
                   RowOnly<I>("SetHanPartsProcHCondition", &I::SetHanPartsProcHCondition),
                   RowOnly<I>("SetHanPartsProcDCondition", &I::SetHanPartsProcDCondition),
                   Method<I>("SetHanPartsNextPrevCondition", 1, {values::Flag()}, {},
                             [](I* q, const CallArgs& a) {
                               // Row first, then the flag as a 32-bit number, unlike the flag in
                               // RequestGrid, which goes through Short.
                               return q->SetHanPartsNextPrevCondition(a.rows[0], a.Long(0));
                             }),
                   RowOnly<I>("SetHanPartsStockListCondition", &I::SetHanPartsStockListCondition),
                   RowOnly<I>("SetHanPartsConditionEx", &I::SetHanPartsConditionEx)});
}

ClassGrid KakeLedgerGrid() {
  using I = INUVOKakeLedger;
  // With no plain argument, all variation comes from the condition fields the method is seen to
  // read.
  return Class<I>(kProgIdNUVOKakeLedger, {RowOnly<I>("SetCondition", &I::SetCondition)});
}

ClassGrid KakeRegistGrid() {
  using I = INUVOKakeRegist;
  // The 2 must agree with the lambda's use of rows[1]: CallArgs leaves rows past the declared
  // count null. There are no numbers or texts, so the two rows are the whole input.
  return Class<I>(kProgIdNUVOKakeRegist,
                  {Method<I>("SetCondition", 2, {}, {}, [](I* q, const CallArgs& a) {
                    return q->SetCondition(a.rows[0], a.rows[1]);
                  })});
}

ClassGrid LedgerGrid() {
  using I = INUVOLedger;
  // Two independent entries: the fields learned from one method's reads are not assumed for the
  // other.
  return Class<I>(kProgIdNUVOLedger, {RowOnly<I>("SetDitlCondition", &I::SetDitlCondition),
                                      RowOnly<I>("SetBalanceCondition", &I::SetBalanceCondition)});
}

ClassGrid MonthlyGrid() {
  using I = INUVOMonthly;
  // Combines a kind with two rows. Numbers and rows are indexed separately, so the kind is
  // Short(0) while the rows are rows[0] and rows[1].
  return Class<I>(kProgIdNUVOMonthly,
                  {Method<I>("SetCondition", 2, {values::Kinds()}, {}, [](I* q, const CallArgs& a) {
                    return q->SetCondition(a.Short(0), a.rows[0], a.rows[1]);
                  })});
}

ClassGrid NMonRegistGrid() {
  using I = INUVONMonRegist;
  // Each step of the regist class is its own entry with its own empty starting row; nothing here
  // makes one method's call depend on another having run first.
  return Class<I>(kProgIdNUVONMonRegist,
                  {RowOnly<I>("SetRemoveCondition", &I::SetRemoveCondition),
                   RowOnly<I>("SetCalculationCondition", &I::SetCalculationCondition),
                   RowOnly<I>("SetRegistCondition", &I::SetRegistCondition),
                   RowOnly<I>("SetUpdateHeaderCondition", &I::SetUpdateHeaderCondition)});
}

ClassGrid NPmsLedgerGrid() {
  using I = INUVONPmsLedger;
  return Class<I>(kProgIdNUVONPmsLedger, {RowOnly<I>("SetCondition", &I::SetCondition)});
}

ClassGrid NPmsRegistGrid() {
  using I = INUVONPmsRegist;
  // Each of the two rows has its own field values and its own set of names read, so a field set in
  // the first row stays NULL in the second unless it is set there too.
  return Class<I>(kProgIdNUVONPmsRegist,
                  {Method<I>("SetCondition", 2, {}, {}, [](I* q, const CallArgs& a) {
                    return q->SetCondition(a.rows[0], a.rows[1]);
                  })});
}

ClassGrid NYsnRegistGrid() {
  using I = INUVONYsnRegist;
  // The detail and total methods take an id ahead of the row, tried as -1, 0, 1 and 12345; the
  // regist method takes only the row.
  return Class<I>(kProgIdNUVONYsnRegist,
                  {Method<I>("SetDetailCondition", 1, {values::Ids()}, {},
                             [](I* q, const CallArgs& a) {
                               return q->SetDetailCondition(a.Long(0), a.rows[0]);
                             }),
                   Method<I>("SetTotalCondition", 1, {values::Ids()}, {},
                             [](I* q, const CallArgs& a) {
                               return q->SetTotalCondition(a.Long(0), a.rows[0]);
                             }),
                   RowOnly<I>("SetRegistCondition", &I::SetRegistCondition)});
}

ClassGrid NZanRegistGrid() {
  using I = INUVONZanRegist;
  // A row count of 0 means the remove method reads no recordset, so its lambda must not touch
  // rows, which stay null. The kind is its only input, leaving no condition fields to discover.
  // The second method is an ordinary one-row entry.
  return Class<I>(
      kProgIdNUVONZanRegist,
      {Method<I>("SetRemoveCondition", 0, {values::Kinds()}, {},
                 [](I* q, const CallArgs& a) { return q->SetRemoveCondition(a.Short(0)); }),
       RowOnly<I>("SetGetProcCondition", &I::SetGetProcCondition)});
}

ClassGrid RankingListGrid() {
  using I = INUVORankingList;
  // The two methods differ only in the member called; neither has a plain argument.
  return Class<I>(kProgIdNUVORankingList,
                  {RowOnly<I>("SetSalesCondition", &I::SetSalesCondition),
                   RowOnly<I>("SetPurchaseCondition", &I::SetPurchaseCondition)});
}

ClassGrid ReceiptGrid() {
  using I = INUVOReceipt;
  // Dates includes 0 and -1, so the method is also called with numbers that are no calendar date.
  return Class<I>(kProgIdNUVOReceipt,
                  {Method<I>("SetCondition", 1, {values::Dates()}, {}, [](I* q, const CallArgs& a) {
                    // Read as 32 bits for the same reason as in ClaimGlowGrid; the largest value,
                    // 99991231, still fits.
                    return q->SetCondition(a.rows[0], a.Long(0));
                  })});
}

ClassGrid RequestGrid() {
  using I = INUVORequest;
  return Class<I>(kProgIdNUVORequest,
                  {RowOnly<I>("SetMirrorHeadCondition", &I::SetMirrorHeadCondition),
                   RowOnly<I>("SetMirrorDitlCondition", &I::SetMirrorDitlCondition),
                   RowOnly<I>("SetDitlCondition", &I::SetDitlCondition),
                   Method<I>("SetMaxTaxScdCondition", 1, {values::Flag()}, {},
                             [](I* q, const CallArgs& a) {
                               // Row first, and the flag narrowed to 16 bits, which keeps -1, 0, 1
                               // and 2 unchanged.
                               return q->SetMaxTaxScdCondition(a.rows[0], a.Short(0));
                             }),
                   RowOnly<I>("SetNSstMovedOldCondition", &I::SetNSstMovedOldCondition)});
}

ClassGrid ScheduleGrid() {
  using I = INUVOSchedule;
  // Row first, then the kind, as in ActualGrid.
  return Class<I>(kProgIdNUVOSchedule,
                  {Method<I>("SetCondition", 1, {values::Kinds()}, {}, [](I* q, const CallArgs& a) {
                    return q->SetCondition(a.rows[0], a.Short(0));
                  })});
}

ClassGrid SummaryListGrid() {
  using I = INUVOSummaryList;
  return Class<I>(kProgIdNUVOSummaryList,
                  {RowOnly<I>("SetSalesCondition", &I::SetSalesCondition),
                   RowOnly<I>("SetPurchaseCondition", &I::SetPurchaseCondition),
                   RowOnly<I>("SetShipmentCondition", &I::SetShipmentCondition),
                   RowOnly<I>("SetReceiveCondition", &I::SetReceiveCondition),
                   RowOnly<I>("SetOrderCondition", &I::SetOrderCondition),
                   RowOnly<I>("SetCrossCondition", &I::SetCrossCondition),
                   RowOnly<I>("SetTransferCondition", &I::SetTransferCondition),
                   Method<I>("SetCustodyArticleCondition", 1, {values::Kinds()}, {},
                             [](I* q, const CallArgs& a) {
                               return q->SetCustodyArticleCondition(a.Short(0), a.rows[0]);
                             }),
                   RowOnly<I>("SetEstimateCondition", &I::SetEstimateCondition),
                   RowOnly<I>("SetHShipmentCondition", &I::SetHShipmentCondition),
                   Method<I>("SetHanIFRSListCondition", 1, {values::Selector(2)}, {},
                             [](I* q, const CallArgs& a) {
                               // Selector before row, passed as 32 bits, as in the detail list's
                               // method of the same name.
                               return q->SetHanIFRSListCondition(a.Long(0), a.rows[0]);
                             })});
}

ClassGrid ThisMonthGrid() {
  using I = INUVOThisMonth;
  // Both methods take the kind before the row. They are listed separately so that a code refused
  // by one can still be answered and swept for the other.
  return Class<I>(
      kProgIdNUVOThisMonth,
      {Method<I>("SetCondition", 1, {values::Kinds()}, {},
                 [](I* q, const CallArgs& a) { return q->SetCondition(a.Short(0), a.rows[0]); }),
       Method<I>("SetNYsnCondition", 1, {values::Kinds()}, {}, [](I* q, const CallArgs& a) {
         return q->SetNYsnCondition(a.Short(0), a.rows[0]);
       })});
}

}  // namespace qgen_grid
