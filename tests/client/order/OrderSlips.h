// Order slips put into the order screen's document for the tests: a header of the sample
// company's customer (order received) or supplier (purchase order) and goods lines of its
// products, as the clerk would have typed them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "client/order/J5240Doc.h"
#include "client/order/SlipArithmetic.h"
#include "client/slipkit/RecordLocks.h"
#include "host/BookCheck.h"
#include "platform/com/Currency.h"
#include "platform/database/Session.h"
#include "platform/sample/SampleCompany.h"

namespace order_test {

struct GoodsLine {
  int32_t product = components::sample::kProductNotebook;
  const char* code = "P006";
  int64_t quantity = 1;
  int64_t price = 150;
};

// The document's slip emptied and filled as a new slip dated 2024-05-15.
inline void FillSlip(j5240::CJ5240Doc& doc, std::initializer_list<GoodsLine> lines,
                     int32_t number = 0) {
  namespace sample = components::sample;
  doc.ClearSlip();
  j5240::OrderSlipHeader& h = doc.working().header;
  const bool order = doc.IsOrderReceivedMode() == 1;
  h.NJuchYmd1 = h.NJuchYmd2 = 20240515;
  h.NJuchDenno = number;
  h.NJuchLink1OldID = order ? sample::kCustomerTokyo : sample::kSupplierHokkaido;
  h.NJuchNTmsmTcd.AssignUtf8(order ? "C001" : "S001");
  h.NJuchTanOldID = sample::kEmployeeYamada;
  h.NJuchBmnOldID = sample::kDepartmentSales;
  h.NJuchTax = 1;
  h.NJuchTekmei.AssignUtf8("摘要");
  int n = 0;
  for (const GoodsLine& g : lines) {
    j5240::OrderSlipLine& l = doc.working().lines[n];
    l.NJucdNSmsmOldID = g.product;
    l.NJucdNSmsmScd.AssignUtf8(g.code);
    l.NJucdMei.AssignUtf8(std::string("品名") + g.code);
    l.NJucdNEmsSoOldID = sample::kWarehouseMain;
    l.NJucdNEmsCode.AssignUtf8("0000");
    l.NJucdSuryo = com::Currency::Int(g.quantity);
    l.NJucdTanka = com::Currency::Int(g.price);
    l.NJucdKingaku = com::Currency::Int(g.quantity * g.price);
    l.NJucdTax = 1;
    l.NJucdTaxRate = com::Currency::Text("0.1");
    l.NJucdTaxCode.AssignUtf8("10");
    l.NJucdTaxCodeKbn = 2;
    l.NJucdBiko.AssignUtf8("備考");
    doc.slip().SetLineUsed(n);
    // An order received carries its gross profit, as the screen works it out from the amount.
    if (order)
      doc.arithmetic().CalcLineProfit(n);
    ++n;
  }
  doc.arithmetic().CalcTotals();
}

// Whether another machine's screen is kept out of slip `id` (its lock held here).
inline bool LockedElsewhere(int32_t id) {
  const slipkit::RecordLocks other("J5240", "OTHERPC");
  const slipkit::LockAnswer answer = other.Lock("NJuch", id);
  if (answer.locked)
    other.Unlock(answer.number);
  return !answer.locked;
}

// After a test that wrote slips: the books add up.
inline void ExpectBooksAddUp(database::Session& session) {
  for (const host::BookDifference& difference : host::CheckBooks(session))
    ADD_FAILURE() << host::Describe(difference);
}

}  // namespace order_test
