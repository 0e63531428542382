// A sales slip proposed from an estimate, an order-received slip, a purchase order or a
// shipment: which source lines are taken, what is still open of them, their links, and the
// header's links, refusals and result codes.
#include <gtest/gtest.h>

#include "NDfReadSourceFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

using FromSource = SourceSlipTest;

// Each row becomes the second line of a slip whose first line is plain. The plain line gives every
// proposal at least one goods line, so a row that is left out does not produce a slip without
// lines, which is answered with result 1.
TEST_F(FromSource, OrderLinesBecomeTheirOpenQuantity) {
  struct Row {
    const char* name;
    int16_t kind;
    Values line;
    bool taken;
    const char *quantity, *amount, *cost, *selling;
    int16_t cases, mark, lineClass;
  };
  // For an order received, 10 less 2 and 3 leaves 5, and all amounts halve. A purchase order takes
  // off only the 2: 8 remain, the amount falls to 800, cost and selling amount stay. Cases count
  // only when the open quantity divides evenly: 36 - 12 = 24 is 2 cases of 12, 42 - 12 = 30 is
  // none. With price 0 the amount is scaled, 1000 x 3 / 4 = 750; with an ordered quantity of 0,
  // where no such ratio exists, 500 is kept.
  const Row rows[] = {
      {"order received: delivered and paid out are both taken off",
       80,
       {{"NJucdSuryo", M("10")},
        {"NJucdKingaku", M("1000")},
        {"NJucdGenka", M("600")},
        {"NJucdBaika", M("1200")},
        {"NJucdRuikei", M("2")},
        {"NJucdHaraiRuikei", M("3")}},
       true,
       "5",
       "500",
       "300",
       "600",
       0,
       1,
       0},
      {"purchase order: only the amount follows the quantity",
       85,
       {{"NJucdSuryo", M("10")},
        {"NJucdKingaku", M("1000")},
        {"NJucdGenka", M("600")},
        {"NJucdBaika", M("1200")},
        {"NJucdRuikei", M("2")},
        {"NJucdHaraiRuikei", M("3")}},
       true,
       "8",
       "800",
       "600",
       "1200",
       0,
       0,
       0},
      {"nothing delivered keeps quantity, cases and amounts",
       80,
       {{"NJucdSuryo", M("24")},
        {"NJucdIri", S(12)},
        {"NJucdHako", S(2)},
        {"NJucdKingaku", M("2400")}},
       true,
       "24",
       "2400",
       "60",
       "120",
       2,
       1,
       0},
      {"open quantity of whole cases counts them",
       80,
       {{"NJucdSuryo", M("36")},
        {"NJucdIri", S(12)},
        {"NJucdHako", S(3)},
        {"NJucdRuikei", M("12")}},
       true,
       "24",
       "2400",
       "1440",
       "2880",
       2,
       1,
       0},
      {"open quantity of broken cases counts none",
       80,
       {{"NJucdSuryo", M("42")},
        {"NJucdIri", S(12)},
        {"NJucdHako", S(3)},
        {"NJucdRuikei", M("12")}},
       true,
       "30",
       "3000",
       "1800",
       "3600",
       0,
       1,
       0},
      {"a line other than goods keeps what was delivered",
       80,
       {{"NJucdMkbn", S(1)},
        {"NJucdSuryo", M("10")},
        {"NJucdKingaku", M("1000")},
        {"NJucdRuikei", M("4")}},
       true,
       "10",
       "1000",
       "60",
       "120",
       0,
       0,
       9},
      {"a price of 0 scales the amount",
       80,
       {{"NJucdSuryo", M("4")},
        {"NJucdTanka", M("0")},
        {"NJucdKingaku", M("1000")},
        {"NJucdRuikei", M("1")}},
       true,
       "3",
       "750",
       "180",
       "360",
       0,
       1,
       0},
      {"nothing ordered yet something delivered keeps the amount's size",
       80,
       {{"NJucdSuryo", M("0")},
        {"NJucdTanka", M("0")},
        {"NJucdKingaku", M("500")},
        {"NJucdRuikei", M("-2")}},
       true,
       "2",
       "500",
       "120",
       "240",
       0,
       1,
       0},
      {"a done line is left out", 80, {{"NJucdSumiFlg", S(1)}}, false, "", "", "", "", 0, 0, 0},
      {"a consumption-tax line is left out",
       85,
       {{"NJucdMkbn", S(7)}},
       false,
       "",
       "",
       "",
       "",
       0,
       0,
       0},
  };
  int32_t number = 800;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int32_t order = Order(row.kind, {{"NJuchDenno", L(++number)}});
    const int32_t first = OrderLine(order, row.kind, 1);
    const int32_t line = OrderLine(order, row.kind, 2, row.line);
    const Proposal p = Take(row.kind, number, {});
    ASSERT_EQ(p.hr, com::S_OK) << p.Message();
    // Leaving a line out is no refusal, so the result stays 0.
    EXPECT_EQ(p.Result(), 0);
    EXPECT_EQ(p.L(0, "NDfNJucdID").ToI4(), first);
    EXPECT_EQ(p.L(0, "NDfEda").ToI4(), 0);
    if (!row.taken) {
      // The first line and its tax line.
      EXPECT_EQ(p.L(1, "NDfMkbn").ToI4(), 7);
      continue;
    }
    EXPECT_EQ(p.L(1, "NDfEda").ToI4(), 1);
    EXPECT_EQ(p.L(1, "NDfNJucdID").ToI4(), line);
    EXPECT_EQ(p.L(1, "NDfNSykdID").ToI4(), 0);
    EXPECT_EQ(p.L(1, "NDfSuryo").ToCy(), com::Currency::Text(row.quantity));
    EXPECT_EQ(p.L(1, "NDfKingaku").ToCy(), com::Currency::Text(row.amount));
    EXPECT_EQ(p.L(1, "NDfGenka").ToCy(), com::Currency::Text(row.cost));
    EXPECT_EQ(p.L(1, "NDfBaika").ToCy(), com::Currency::Text(row.selling));
    EXPECT_EQ(p.L(1, "NDfHako").ToI4(), row.cases);
    EXPECT_EQ(p.L(1, "NDfMark").ToI4(), row.mark);
    EXPECT_EQ(p.L(1, "NDfKu").ToI4(), row.lineClass);
    EXPECT_EQ(p.L(1, "NDfBiko").ToText(), "備考");
    EXPECT_EQ(p.L(1, "NDfSumiFlg").ToI4(), 0);
    EXPECT_EQ(p.L(1, "NDfConditionClass").ToI4(), 1);
    EXPECT_EQ(p.L(1, "NDfTankaFlag").ToI4(), 1);
    EXPECT_EQ(p.L(1, "NDfProgramClass").ToText(), "J6360");
    // Year, month and day are stored in separate columns and joined again to a yyyymmdd number, as
    // 2024, 2 and 1 give 20240201.
    EXPECT_EQ(p.L(1, "NDfY").ToI4() * 10000 + p.L(1, "NDfM").ToI4() * 100 + p.L(1, "NDfD").ToI4(),
              kSaleDate);
  }
}

TEST_F(FromSource, EachSourceKindLinksItsLinesAndHeader) {
  const int32_t estimate = Estimate({{"NMithDenno", L(901)}});
  EstimateLine(estimate, 1, {{"NMitdSuryo", M("3")}, {"NMitdKingaku", M("300")}});
  const int32_t order = Order(80, {{"NJuchDenno", L(902)}});
  const int32_t orderLine = OrderLine(order, 80, 1);
  // The shipment belongs to the order, in its header and in its line. The order link of the line
  // reaches the proposal, that of the header does not.
  const int32_t shipment = Shipment({{"NSykhDenno", L(903)}, {"NSykhNJuchID", L(order)}});
  // NSykdRuikei and NSykdRuikei2 both come off the 10, so 7 are open and the amount is 700.
  const int32_t shipmentLine = ShipmentLine(shipment, 1,
                                            {{"NSykdNJucdID", L(orderLine)},
                                             {"NSykdSuryo", M("10")},
                                             {"NSykdKingaku", M("1000")},
                                             {"NSykdRuikei", M("1")},
                                             {"NSykdRuikei2", M("2")},
                                             {"NSykdMark", S(1)}});

  // The caller names a delivery destination here, and taking over an estimate must clear it:
  // NDfhCykOldID is expected to be 0.
  const Proposal fromEstimate = Take(90, 901, {{"NDfhCykOldID", L(sample::kCustomerOsaka)}});
  ASSERT_EQ(fromEstimate.hr, com::S_OK) << fromEstimate.Message();
  EXPECT_EQ(fromEstimate.H("NDfhNMithID").ToI4(), estimate);
  EXPECT_EQ(fromEstimate.H("NDfhTanmei").ToText(), "見積担当");
  EXPECT_EQ(fromEstimate.H("NDfhTekmei").ToText(), "");
  EXPECT_EQ(fromEstimate.H("NDfhCykOldID").ToI4(), 0);
  EXPECT_EQ(fromEstimate.H("NDfhVendorType").ToI4(), 3);
  EXPECT_EQ(fromEstimate.H("NDfhInt1").ToI4(), 11);
  EXPECT_EQ(fromEstimate.H("NDfhChar1").ToText(), "見積の文字");
  EXPECT_EQ(fromEstimate.L(0, "NDfSuryo").ToCy(), com::Currency::Int(3));
  EXPECT_EQ(fromEstimate.L(0, "NDfKingaku").ToCy(), com::Currency::Int(300));
  EXPECT_EQ(fromEstimate.L(0, "NDfNJucdID").ToI4(), 0);
  EXPECT_EQ(fromEstimate.L(0, "NDfNSykdID").ToI4(), 0);
  EXPECT_EQ(fromEstimate.L(0, "NDfMark").ToI4(), 1);

  const Proposal fromOrder = Take(80, 902, {});
  ASSERT_EQ(fromOrder.hr, com::S_OK) << fromOrder.Message();
  EXPECT_EQ(fromOrder.H("NDfhNJuchID").ToI4(), order);
  EXPECT_EQ(fromOrder.H("NDfhTekmei").ToText(), "受注の摘要");
  EXPECT_EQ(fromOrder.H("NDfhNMithID").ToI4(), 0);

  const Proposal fromShipment = Take(25, 903, {});
  ASSERT_EQ(fromShipment.hr, com::S_OK) << fromShipment.Message();
  EXPECT_EQ(fromShipment.H("NDfhNSykhID").ToI4(), shipment);
  EXPECT_EQ(fromShipment.H("NDfhNSykhDenno").ToI4(), 903);
  EXPECT_EQ(fromShipment.H("NDfhNJuchID").ToI4(), 0);  // the caller's, not the shipment's
  // A shipment sets the arrival basis to 3 and clears the arrival date, where an order without a
  // destination keeps the date the caller brought.
  EXPECT_EQ(fromShipment.H("NDfhKijun").ToI4(), 3);
  EXPECT_EQ(fromShipment.H("NDfhYmd3").ToI4(), 0);
  EXPECT_EQ(fromShipment.L(0, "NDfNSykdID").ToI4(), shipmentLine);
  EXPECT_EQ(fromShipment.L(0, "NDfNJucdID").ToI4(), orderLine);
  EXPECT_EQ(fromShipment.L(0, "NDfSuryo").ToCy(), com::Currency::Int(7));
  EXPECT_EQ(fromShipment.L(0, "NDfKingaku").ToCy(), com::Currency::Int(700));
  EXPECT_EQ(fromShipment.L(0, "NDfMark").ToI4(), 0);  // the shipment line's own mark

  // Every source: the person in charge and department of the source on the sales date, the
  // approval and request reset.
  for (const Proposal* p : {&fromEstimate, &fromOrder, &fromShipment}) {
    EXPECT_EQ(p->Result(), 0);
    EXPECT_EQ(p->H("NDfhTanOldID").ToI4(), sample::kEmployeeYamada);
    EXPECT_EQ(p->H("NDfhEmployeeCode").ToText(), "0001");
    EXPECT_EQ(p->H("NDfhBmnOldID").ToI4(), sample::kDepartmentSales);
    EXPECT_EQ(p->H("NDfhSoshikiCode").ToText(), "101");
    EXPECT_EQ(p->H("NDfhRequestFlg").ToI4(), 0);
    EXPECT_EQ(p->H("NDfhCheckDate").ToI4(), 0);
    EXPECT_EQ(p->H("NDfhCheckUserID").ToText(), "");
    EXPECT_EQ(p->H("NDfhLink1OldID").ToI4(), sample::kCustomerTokyo);  // the caller's
  }
}

// Every slip has a line name of its own, which tells which slip was read. Order and purchase order
// share number 811, so the number alone is not enough to find a source.
TEST_F(FromSource, SourceIsFoundByNumberOrByTheCallersLink) {
  const int32_t wanted = Order(80, {{"NJuchDenno", L(811)}});
  OrderLine(wanted, 80, 1, {{"NJucdMei", T("番号で")}});
  const int32_t other = Order(80, {{"NJuchDenno", L(812)}});
  OrderLine(other, 80, 1, {{"NJucdMei", T("IDで")}});
  const int32_t purchase = Order(85, {{"NJuchDenno", L(811)}});
  OrderLine(purchase, 85, 1, {{"NJucdMei", T("発注")}});

  // With a number the caller's link is not read; the kind tells order from purchase order.
  Proposal p = Take(80, 811, {{"NDfhNJuchID", L(other)}});
  ASSERT_EQ(p.hr, com::S_OK) << p.Message();
  EXPECT_EQ(p.L(0, "NDfMei").ToText(), "番号で");
  p = Take(85, 811, {});
  ASSERT_EQ(p.hr, com::S_OK) << p.Message();
  EXPECT_EQ(p.L(0, "NDfMei").ToText(), "発注");
  // With number 0 the source comes from the link in the caller's header instead.
  p = Take(80, 0, {{"NDfhNJuchID", L(other)}});
  ASSERT_EQ(p.hr, com::S_OK) << p.Message();
  EXPECT_EQ(p.L(0, "NDfMei").ToText(), "IDで");
}

TEST_F(FromSource, SourceLinesAreTakenInLineNumberOrder) {
  const int32_t shipment = Shipment({{"NSykhDenno", L(815)}});
  ShipmentLine(shipment, 3, {{"NSykdMei", T("三")}});
  ShipmentLine(shipment, 1, {{"NSykdMei", T("一")}});
  ShipmentLine(shipment, 2, {{"NSykdMei", T("二")}, {"NSykdSumiFlg", S(1)}});
  const Proposal p = Take(25, 815, {});
  ASSERT_EQ(p.hr, com::S_OK) << p.Message();
  EXPECT_EQ(p.L(0, "NDfMei").ToText(), "一");
  EXPECT_EQ(p.L(1, "NDfMei").ToText(), "三");
  EXPECT_EQ(p.L(1, "NDfEda").ToI4(), 1);
}

// A bad line ends the taking of lines but does not fail the call: the HRESULT stays S_OK, what
// came before is kept and totalled, and result 1 tells the caller that the slip is incomplete.
TEST_F(FromSource, ALineThatCannotBeTakenStopsTheLinesWithResultOne) {
  struct Row {
    const char* name;
    int16_t kind;
    Values line;  // the third of five lines
  };
  const Row rows[] = {
      {"a product not valid on the sales date", 80, {{"NJucdNSmsmOldID", L(9999)}}},
      {"a project that starts after the sales date", 80, {{"NJucdPj2ID", L(sample::kProjectFair)}}},
      {"a project the master does not hold", 80, {{"NJucdPj1ID", L(77)}}},
      {"a shipment goods line from a warehouse no longer valid",
       25,
       {{"NSykdNEmsSoOldID", L(999)}}},
  };
  int32_t number = 820;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const bool shipment = row.kind == 25;
    const int32_t source = shipment ? Shipment({{"NSykhDenno", L(++number)}})
                                    : Order(row.kind, {{"NJuchDenno", L(++number)}});
    for (int16_t i = 1; i <= 5; ++i) {
      const Values plain = {};
      if (shipment)
        ShipmentLine(source, i, i == 3 ? row.line : plain);
      else
        OrderLine(source, row.kind, i, i == 3 ? row.line : plain);
    }
    const Proposal p = Take(row.kind, number, {});
    ASSERT_EQ(p.hr, com::S_OK) << p.Message();
    EXPECT_EQ(p.Result(), 1);
    // The two lines before, their tax line, and the totals of them.
    ASSERT_EQ(p.LineCount(), 3);
    EXPECT_EQ(p.L(1, "NDfEda").ToI4(), 1);
    EXPECT_EQ(p.L(2, "NDfMkbn").ToI4(), 7);
    // Two lines of 100 and their tax at 10 %; nothing from the third line on is in the totals.
    EXPECT_EQ(p.H("NDfhKingaku1").ToCy(), com::Currency::Int(200));
    EXPECT_EQ(p.H("NDfhKingaku2").ToCy(), com::Currency::Int(20));
  }
}

TEST_F(FromSource, ProductPeriodsEndOnTheirLastDayUnlessTheProductIsUnstocked) {
  // The notebook's third classification ends on the sales date, which it no longer covers.
  Execute("UPDATE NSmsm SET NSmsmKbnRealEndDate3 = ? WHERE NSmsmOldID = ?",
          {L(kSaleDate), L(sample::kProductNotebook)});
  const int32_t estimate = Estimate({{"NMithDenno", L(551)}});
  EstimateLine(estimate, 1);
  EstimateLine(estimate, 2, {{"NMitdNSmsmOldID", L(sample::kProductNotebook)}});
  Proposal p = Take(90, 551, {});
  ASSERT_EQ(p.hr, com::S_OK) << p.Message();
  EXPECT_EQ(p.Result(), 1);
  EXPECT_EQ(p.L(0, "NDfNSmsmOldID").ToI4(), sample::kProductTissue);

  // Product kind 4 lifts the check of the period. The estimate is the same as before, so this
  // update alone turns result 1 into 0.
  Execute("UPDATE NSmsm SET NSmsmMkbn = 4 WHERE NSmsmOldID = ?", {L(sample::kProductNotebook)});
  p = Take(90, 551, {});
  ASSERT_EQ(p.hr, com::S_OK) << p.Message();
  EXPECT_EQ(p.Result(), 0);
  EXPECT_EQ(p.L(1, "NDfNSmsmOldID").ToI4(), sample::kProductNotebook);
  EXPECT_EQ(p.L(1, "NDfNSmsmScd").ToText(), "P006");
}

// For an order an invalid warehouse is replaced, while a shipment goods line with the same id 999
// stops the lines with result 1.
TEST_F(FromSource, GoodsLineWarehouseFallsBackToTheProductsOrTheDefault) {
  // Pens are kept in Osaka; tissues in the main warehouse "0000".
  Execute("UPDATE NEms SET NEmsRealEndDate = 20240101 WHERE NEmsOldID = 102");
  const int32_t order = Order(80, {{"NJuchDenno", L(831)}});
  OrderLine(order, 80, 1, {{"NJucdNEmsSoOldID", L(999)}});
  OrderLine(order, 80, 2,
            {{"NJucdNEmsSoOldID", L(999)}, {"NJucdNSmsmOldID", L(sample::kProductPen)}});
  // A line other than goods keeps the id 999 as it is and gets no code.
  OrderLine(order, 80, 3, {{"NJucdNEmsSoOldID", L(999)}, {"NJucdMkbn", S(1)}});
  const Proposal p = Take(80, 831, {});
  ASSERT_EQ(p.hr, com::S_OK) << p.Message();
  EXPECT_EQ(p.L(0, "NDfNEmsSoOldID").ToI4(), sample::kWarehouseMain);
  EXPECT_EQ(p.L(0, "NDfNEmsCode").ToText(), "0000");
  // Osaka no longer valid either: the default warehouse.
  EXPECT_EQ(p.L(1, "NDfNEmsSoOldID").ToI4(), sample::kWarehouseMain);
  EXPECT_EQ(p.L(1, "NDfNEmsCode").ToText(), "0000");
  // Only goods lines carry a warehouse.
  EXPECT_EQ(p.L(2, "NDfNEmsSoOldID").ToI4(), 999);
  EXPECT_EQ(p.L(2, "NDfNEmsCode").ToText(), "");
}

// A refusal is an answer, not an error: the call returns S_OK with a header that carries the code,
// and no lines.
TEST_F(FromSource, HeaderRefusalsAnswerTheirResultCodes) {
  struct Row {
    const char* name;
    int16_t kind;
    Values source;
    bool withLine;
    int32_t result;
    bool callerMarked;  // the caller's header gets the code too
  };
  // The date rows test both sides of the boundary: a shipment of the sales date passes, the next
  // day is refused with 2, the only row with that code. kSaleDate + 1 counts on a yyyymmdd number,
  // so it is a real date only while the sales date is not the last of its month. Likewise a
  // project that starts on the sales date itself is valid.
  const Row rows[] = {
      {"a shipment of the sales date is taken", 25, {{"NSykhYmd1", L(kSaleDate)}}, true, 0, false},
      {"a shipment dated after the sale", 25, {{"NSykhYmd1", L(kSaleDate + 1)}}, true, 2, true},
      {"a closed shipment", 25, {{"NSykhDenpEndDateFlg", L(20240212)}}, true, 1, false},
      {"a completed order", 80, {{"NJuchDenku", S(1)}}, true, 1, false},
      {"a header project not started on the sales date",
       80,
       {{"NJuchPj2ID", L(sample::kProjectFair)}},
       true,
       1,
       true},
      {"a header project the master does not hold", 80, {{"NJuchPj3ID", L(55)}}, true, 1, true},
      {"a header project started on the sales date",
       80,
       {{"NJuchPj2ID", L(sample::kProjectNewShop)}},
       true,
       0,
       false},
      {"a source without lines", 80, {}, false, 1, false},
  };
  int32_t number = 840;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int32_t source = 0;
    if (row.kind == 25) {
      source = Shipment({{"NSykhDenno", L(++number)}});
    } else {
      source = Order(row.kind, {{"NJuchDenno", L(++number)}});
    }
    // The row's columns are written by UPDATE after the slip exists. Table and column names cannot
    // be bound as parameters and are joined into the text; the values go in through the
    // placeholders.
    for (const auto& [column, value] : row.source) {
      const std::string table = row.kind == 25 ? "NSykh" : "NJuch";
      Execute("UPDATE " + table + " SET " + std::string(column) + " = ? WHERE " + table + "ID = ?",
              {value, L(source)});
    }
    if (row.withLine) {
      if (row.kind == 25)
        ShipmentLine(source, 1);
      else
        OrderLine(source, row.kind, 1);
    }
    // The test holds on to the caller's recordset because some refusals write their result code
    // into it, which is checked after the call.
    ado::RecordsetPtr caller = Caller();
    const Proposal p = Take(row.kind, number, caller.get());
    ASSERT_EQ(p.hr, com::S_OK) << p.Message();
    EXPECT_EQ(p.Result(), row.result);
    // The call may have moved the cursor of the shared recordset, so it goes back to its row
    // before the value is read.
    caller->MoveFirst();
    EXPECT_EQ(caller->GetValue("NDfhResult").ToI4(), row.callerMarked ? row.result : 0);
    ASSERT_EQ(p.Header()->RecordCount(), 1);
    // One goods line and its tax line, or nothing at all after a refusal.
    EXPECT_EQ(p.LineCount(), row.result == 0 ? 2 : 0);
    if (row.result != 0) {
      EXPECT_EQ(p.H("NDfhKingaku1").ToCy(), com::Currency());
    }  // no totals written
  }
}

// Here the call itself fails, with an error HRESULT and empty output, unlike the refusals above
// that answer with S_OK and a result code.
TEST_F(FromSource, AnUnreflectedOrMissingSourceFailsAndHandsNothingOut) {
  const int32_t order = Order(80, {{"NJuchDenno", L(851)}, {"NJuchConditionClass", S(0)}});
  OrderLine(order, 80, 1);
  // Taken before the first call, so the log checks count only entries made from here on.
  const int64_t logged = ErrorLogCount();

  Proposal p = Take(80, 851, {});
  EXPECT_EQ(p.hr, NDFREG_E_HEAD_INFO);
  EXPECT_EQ(p.Message(), "未反映登録の伝票からは入力できません。");
  EXPECT_TRUE(p.header.IsEmpty());
  EXPECT_TRUE(p.lines.IsEmpty());
  EXPECT_EQ(ErrorLogCount(), logged);  // the class's own refusal is not logged

  // A slip number no order has: the data layer's error, logged with the method's name.
  p = Take(80, 859, {});
  EXPECT_TRUE(com::FAILED(p.hr));
  EXPECT_TRUE(p.header.IsEmpty());
  EXPECT_TRUE(p.lines.IsEmpty());
  EXPECT_EQ(ErrorLogCount(), logged + 1);
  EXPECT_NE(LastLogContext().find("メソッド名:GetNDfNMitNJuc"), std::string::npos);

  // No caller header to start from, or nowhere to put the answer.
  p = Take(80, 851, nullptr);
  // Order 851 would be refused as unreflected, so E_POINTER here shows that the arguments are
  // checked first.
  EXPECT_EQ(p.hr, com::E_POINTER);
  EXPECT_TRUE(p.header.IsEmpty());
  ado::RecordsetPtr caller = Caller();
  Variant header;
  // Calls the reader directly in order to pass null for one of the two output places.
  EXPECT_EQ(CreateReader()->GetNDfNMitNJuc(80, 851, caller.get(), &header, nullptr),
            com::E_POINTER);

  // A source component that cannot be created.
  {
    // The component is unavailable for the length of this block. The error is again not the
    // refusal of the unreflected order, so the component is needed before the slip is judged.
    Unavailable gone(components::kClsidOrderSlipTableComponent);
    p = Take(80, 851, {});
    EXPECT_EQ(p.hr, NDFREG_E_CREATE_IF);
    EXPECT_EQ(p.Message(), "インターフェースの取得に失敗しました。");
  }
}

TEST_F(FromSource, CallersHeaderIsCopiedByColumnNameInAnyOrder) {
  const int32_t order = Order(80, {{"NJuchDenno", L(861)}});
  OrderLine(order, 80, 1);
  // The screen's header with its columns in reverse order.
  ado::RecordsetPtr layout = Caller({{"NDfhKingaku4", M("12.5")}, {"NDfhYunyu", S(4)}});
  // Copying by position would put values into the wrong columns here; only a copy by name
  // satisfies the checks below.
  ado::RecordsetPtr reversed = ado::Recordset::Create();
  // The columns are appended before Open, since the fields of a recordset built in memory are
  // fixed once it is open.
  for (int32_t i = layout->FieldCount() - 1; i >= 0; --i)
    reversed->AppendField(layout->Field(i));
  reversed->Open();
  reversed->AddNew();
  layout->MoveFirst();
  // The values are set by name for the same reason: index i means another column in each of the
  // two recordsets.
  for (int32_t i = 0; i < layout->FieldCount(); ++i)
    reversed->SetValue(layout->Field(i).name, layout->GetValue(i));
  reversed->Update();

  const Proposal p = Take(80, 861, reversed.get());
  ASSERT_EQ(p.hr, com::S_OK) << p.Message();
  EXPECT_EQ(p.Result(), 0);
  EXPECT_EQ(p.H("NDfhYmd1").ToI4(), kSaleDate);
  EXPECT_EQ(p.H("NDfhLink1OldID").ToI4(), sample::kCustomerTokyo);
  EXPECT_EQ(p.H("NDfhKingaku4").ToCy(), com::Currency::Text("12.5"));
  EXPECT_EQ(p.H("NDfhYunyu").ToI4(), 4);
  EXPECT_EQ(p.H("NDfhProgramClass").ToText(), "J6360");
  EXPECT_EQ(p.L(0, "NDfDkbn").ToI4(), 50);
}

// An order received looks up its destination on the sales date, a purchase order on its own slip
// date. Fukuoka, with a slip date of 20240605, is therefore found only for the purchase order.
TEST_F(FromSource, DirectDeliveryAndArrivalDate) {
  // The Osaka customer takes 2 days to deliver to.
  struct Row {
    const char* name;
    int16_t kind;
    // 0 stands for a slip without a destination.
    int32_t destination;
    int32_t orderDate;
    int16_t basis;  // the caller's NDfhKijun
    int32_t cyk;
    const char* code;
    int32_t arrival;
    // What NDfhKijun must be afterwards; only the purchase order row changes it, from 2 to 0.
    int16_t basisAfter;
  };
  // With basis 2 the destination's two days give 20240217, with basis 1 the date becomes 0.
  // 20240301 is the date the caller brought, kept where no destination is found. The purchase
  // order clears both date and basis.
  const Row rows[] = {
      {"order, arrival by the destination's days", 80, sample::kCustomerOsaka, 20240201, 2,
       sample::kCustomerOsaka, "C002", 20240217, 2},
      {"order, arrival basis 1 clears the date", 80, sample::kCustomerOsaka, 20240201, 1,
       sample::kCustomerOsaka, "C002", 0, 1},
      {"order, a destination unknown on the sales date clears it", 80, sample::kCustomerFukuoka,
       20240605, 2, 0, "", 20240301, 2},
      {"purchase order, the destination on its own date", 85, sample::kCustomerFukuoka, 20240605, 2,
       sample::kCustomerFukuoka, "C004", 0, 0},
      {"order without destination keeps the caller's arrival", 80, 0, 20240201, 2, 0, "", 20240301,
       2},
  };
  int32_t number = 870;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int32_t order = Order(row.kind, {{"NJuchDenno", L(++number)},
                                           {"NJuchCykOldID", L(row.destination)},
                                           {"NJuchYmd1", L(row.orderDate)}});
    OrderLine(order, row.kind, 1);
    const Proposal p = Take(row.kind, number, {{"NDfhKijun", S(row.basis)}});
    ASSERT_EQ(p.hr, com::S_OK) << p.Message();
    EXPECT_EQ(p.H("NDfhCykOldID").ToI4(), row.cyk);
    EXPECT_EQ(p.H("NDfhNTmsm3Tcd").ToText(), row.code);
    EXPECT_EQ(p.H("NDfhYmd3").ToI4(), row.arrival);
    EXPECT_EQ(p.H("NDfhKijun").ToI4(), row.basisAfter);
  }
}

}  // namespace
