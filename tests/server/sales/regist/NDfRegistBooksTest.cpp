// Roads of the sales slip server that once left the books wrong while answering S_OK, each
// driven through the retrying fronts on the sample company as a clerk would: after every call the
// book check (host/BookCheck.h) finds no difference, and what the road must leave is checked
// where the check cannot see it (an order put back as it was, a stamp, a tax code).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "SlipTables.h"
#include "platform/ado/DataType.h"
#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/Statement.h"
#include "platform/database/TableNumbers.h"
#include "support/BooksSite.h"
#include "support/RacingLocks.h"
#include "support/RacingReads.h"

namespace books_test {
namespace {

using ndfregist_test::Rows;

class SalesBooks : public BooksSite {
 protected:
  int32_t Insert(int16_t kind, const ClientSlip& slip) {
    int32_t id = 0;
    EXPECT_EQ(fronts().InsertSlip(kind, slip, id), com::S_OK) << LastError();
    return id;
  }
  ClientSlip Read(int32_t id, int16_t kind) {
    ClientSlip slip;
    EXPECT_EQ(fronts().ReadSlip(id, kind, slip), com::S_OK) << LastError();
    return slip;
  }
  int32_t Update(int32_t id, int16_t kind, const ClientSlip& slip) {
    int32_t newId = 0;
    EXPECT_EQ(fronts().UpdateSlip(id, Journal(id), kind, slip, newId), com::S_OK) << LastError();
    return newId;
  }
  int32_t InsertOrder(int16_t kind, int32_t partner, const std::vector<Goods>& goods) {
    int32_t id = 0;
    EXPECT_EQ(fronts().InsertOrder(kind, OrderSlip(kind, partner, goods), id), com::S_OK)
        << LastError();
    return id;
  }
  static int32_t Journal(int32_t slipId) {
    return Value("SELECT NDfhDfhID FROM NDfh WHERE NDfhID = " + std::to_string(slipId)).ToI4();
  }
  static std::vector<int32_t> OrderLines(int32_t orderId) {
    std::vector<int32_t> ids;
    database::Statement rows =
        session().Prepare("SELECT NJucdID FROM NJucd WHERE NJucdMkbn = 0 AND NJucdNHedID = " +
                          std::to_string(orderId) + " ORDER BY NJucdEda");
    while (rows.Step())
      ids.push_back(rows.Get(0).ToI4());
    return ids;
  }
  // "quantity|sold|done|" of an order line.
  static std::string OrderLine(int32_t lineId) {
    return Rows(
        "SELECT CAST(NJucdSuryo / 10000 AS INTEGER), CAST(NJucdRuikei / 10000 AS INTEGER), "
        "NJucdSumiFlg FROM NJucd WHERE NJucdID = " +
        std::to_string(lineId));
  }
  // A figure of a stock row, in whole units (0 without the row).
  static int64_t Figure(const char* column, int32_t product, int32_t warehouse) {
    const Variant value = Value(std::string("SELECT ") + column +
                                " FROM NZms WHERE NZmsNSmsmOldID = " + std::to_string(product) +
                                " AND NZmsNEmsSoOldID = " + std::to_string(warehouse));
    return value.IsEmpty() || value.IsNull() ? 0 : value.ToCy().ToInt64();
  }
  // Every monthly total that holds an amount, row by row.
  static std::string MonthlyTotals() {
    return Rows(
        "SELECT NMonKkbn, NMonDkbn, NMonOldID, NMonYm, NMonXuris, NMonXurig, NMonXuria, "
        "NMonXurij, NMonXuriz FROM NMon WHERE NMonXuris <> 0 OR NMonXurig <> 0 OR NMonXuria <> 0 "
        "OR NMonXurij <> 0 OR NMonXuriz <> 0 ORDER BY 1, 2, 3, 4");
  }
  // A sales slip of the customer of order `orderId` taking over its lines.
  static ClientSlip FromOrder(int16_t kind, int32_t orderId, int32_t partner,
                              const std::vector<Goods>& taken) {
    ClientSlip slip = SalesSideSlip(kind, partner);
    slip.header->SetValue("NDfhNJuchID", Variant(orderId));
    slip.header->Update();
    for (const Goods& goods : taken)
      AddGoods(slip, goods);
    return slip;
  }
};

// A payment whose offset line made a deposit slip, saved again without the offset line: the
// deposit is retired with the old version and the new one names no counter slip, so approving
// the payment leaves the deposit retired.
TEST_F(SalesBooks, PaymentSavedWithoutItsOffsetLineNamesNoCounterSlip) {
  for (const int16_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    SetApprovalMode(mode);
    ClientSlip payment = SalesSideSlip(20, sample::kSupplierHokkaido);
    AddSettlement(payment, 1000);
    AddSettlement(payment, 300, sample::kCustomerOsaka);
    const int32_t id = Insert(20, payment);
    const int32_t deposit =
        Value("SELECT NDfhNMithID FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4();
    ASSERT_NE(deposit, 0);

    ClientSlip changed = Read(id, 20);
    changed.lines->MoveFirst();
    while (!changed.lines->IsEOF()) {
      if (changed.lines->GetValue("NDfKu").ToI4() == 4)
        changed.lines->Delete();
      changed.lines->MoveNext();
    }
    const int32_t newId = Update(id, 20, changed);
    EXPECT_EQ(Value("SELECT NDfhNMithID FROM NDfh WHERE NDfhID = " + std::to_string(newId)).ToI4(),
              0);
    EXPECT_EQ(BookDifferences(), "");

    ASSERT_EQ(fronts().ApproveSlip(newId, 20, true), com::S_OK) << LastError();
    EXPECT_GE(Value("SELECT NDfhConditionClass FROM NDfh WHERE NDfhID = " + std::to_string(deposit))
                  .ToI4(),
              9)
        << "the retired deposit slip came back";
    EXPECT_EQ(BookDifferences(), "");
  }
}

// A client header that carries the id of an approved slip (a copy of it, say) makes a new slip:
// nothing lends it an approval it never had, whatever the approval mode.
TEST_F(SalesBooks, NewSlipCarryingAnApprovedSlipsIdIsStoredUnapproved) {
  for (const int16_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    SetApprovalMode(mode);
    ClientSlip first = SalesSideSlip(50, sample::kCustomerTokyo);
    AddGoods(first, {});
    const int32_t approved = Insert(50, first);
    ASSERT_EQ(fronts().ApproveSlip(approved, 50, true), com::S_OK) << LastError();

    ClientSlip copy = SalesSideSlip(50, sample::kCustomerTokyo);
    AddGoods(copy, {});
    copy.header->SetValue("NDfhID", Variant(approved));
    copy.header->Update();
    const int32_t id = Insert(50, copy);
    EXPECT_EQ(Rows("SELECT NDfhCheckDate, NDfhCheckUserID, NDfhConditionClass FROM NDfh WHERE "
                   "NDfhID = " +
                   std::to_string(id)),
              "0||" + std::to_string(mode == 0 ? 1 : 0) + "|\n");
    EXPECT_EQ(fronts().DeleteSlip(id, 0, 50), com::S_OK) << LastError();
    EXPECT_EQ(BookDifferences(), "");
  }
}

// An order of 10 of which 4 are sold through a slip awaiting approval: the approval takes the 4
// off the order backlog and its withdrawal puts them back; the delete leaves the order's 10.
TEST_F(SalesBooks, ApprovalTakesTheSoldQuantityOffTheBacklogAndWithdrawalPutsItBack) {
  const int32_t order = InsertOrder(80, sample::kCustomerOsaka, {{.quantity = 10}});
  const int32_t line = OrderLines(order).front();
  const auto backlog = [] {
    return Figure("NZmsJzan", sample::kProductTea, sample::kWarehouseMain);
  };
  ASSERT_EQ(backlog(), 10);
  Execute("UPDATE CompLast SET CompLastDenApproveModeUriage = 1");
  const int32_t id = Insert(50, FromOrder(50, order, sample::kCustomerOsaka,
                                          {{.quantity = 4, .orderLine = line, .instruction = 2}}));
  EXPECT_EQ(backlog(), 10);
  EXPECT_EQ(BookDifferences(), "");
  const struct {
    const char* name;
    bool approve;
    int64_t backlog;
  } steps[] = {{"approved", true, 6},
               {"withdrawn", false, 10},
               {"again", true, 6},
               {"and again withdrawn", false, 10}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_EQ(fronts().ApproveSlip(id, 50, step.approve), com::S_OK) << LastError();
    EXPECT_EQ(backlog(), step.backlog);
    EXPECT_EQ(BookDifferences(), "");
  }
  ASSERT_EQ(fronts().DeleteSlip(id, Journal(id), 50), com::S_OK) << LastError();
  EXPECT_EQ(backlog(), 10);
  EXPECT_EQ(OrderLine(line), "10|0|0|\n");
  EXPECT_EQ(BookDifferences(), "");
}

// A slip that took 4 of an order line saved again without the order link, or linked to another
// order: the old order line gets its 4 back at once, not only when the slip is deleted.
TEST_F(SalesBooks, UpdateThatDropsOrChangesTheOrderLinkGivesTheOldOrderLineBack) {
  const int32_t first = InsertOrder(80, sample::kCustomerOsaka, {{.quantity = 10}});
  const int32_t second = InsertOrder(80, sample::kCustomerOsaka, {{.quantity = 8}});
  const int32_t firstLine = OrderLines(first).front();
  const int32_t secondLine = OrderLines(second).front();
  for (const bool relink : {false, true}) {
    SCOPED_TRACE(relink ? "linked to another order" : "link dropped");
    const int32_t id =
        Insert(50, FromOrder(50, first, sample::kCustomerOsaka,
                             {{.quantity = 4, .orderLine = firstLine, .instruction = 2}}));
    EXPECT_EQ(OrderLine(firstLine), "10|4|0|\n");
    ClientSlip changed =
        relink ? FromOrder(50, second, sample::kCustomerOsaka,
                           {{.quantity = 3, .orderLine = secondLine, .instruction = 2}})
               : SalesSideSlip(50, sample::kCustomerOsaka);
    if (!relink)
      AddGoods(changed, {.quantity = 4});
    changed.header->SetValue("NDfhID", Variant(id));
    changed.header->SetValue("NDfhOldID", Read(id, 50).header->GetValue("NDfhOldID"));
    changed.header->Update();
    const int32_t newId = Update(id, 50, changed);
    EXPECT_EQ(OrderLine(firstLine), "10|0|0|\n");
    EXPECT_EQ(OrderLine(secondLine), relink ? "8|3|0|\n" : "8|0|0|\n");
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(fronts().DeleteSlip(newId, Journal(newId), 50), com::S_OK) << LastError();
    EXPECT_EQ(OrderLine(firstLine), "10|0|0|\n");
    EXPECT_EQ(OrderLine(secondLine), "8|0|0|\n");
    EXPECT_EQ(BookDifferences(), "");
  }
}

// Goods shipped on a shipment slip left the stock when they were shipped: the sales slip that
// invoices them moves no stock on its insert, update, approval, withdrawal or delete.
TEST_F(SalesBooks, LinesInvoicedFromAShipmentMoveNoStock) {
  const int32_t order = InsertOrder(80, sample::kCustomerOsaka, {{.quantity = 10}});
  const int32_t line = OrderLines(order).front();
  // A shipment of 6 of the order line, as the shipment server leaves it: 6 shipped and not yet
  // invoiced on the order line, out of its backlog and out of stock, in transit.
  const auto [shipment, shipmentLine] =
      StoreShipment(order, sample::kCustomerOsaka, line, sample::kProductTea, 6, true);
  ASSERT_EQ(BookDifferences(), "");
  const auto stock = [] { return Figure("NZmsZai", sample::kProductTea, sample::kWarehouseMain); };
  const int64_t shipped = stock();

  const auto invoice = [&](int64_t quantity) {
    ClientSlip slip = FromOrder(50, order, sample::kCustomerOsaka,
                                {{.quantity = quantity, .orderLine = line, .instruction = 2}});
    slip.header->SetValue("NDfhNSykhID", Variant(shipment));
    slip.header->Update();
    slip.lines->MoveFirst();
    slip.lines->SetValue("NDfNSykdID", Variant(shipmentLine));
    slip.lines->Update();
    return slip;
  };
  for (const int16_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Execute("UPDATE CompLast SET CompLastDenApproveModeUriage = " + std::to_string(mode));
    const int32_t id = Insert(50, invoice(4));
    EXPECT_EQ(stock(), shipped);
    EXPECT_EQ(BookDifferences(), "");
    ClientSlip changed = invoice(5);
    changed.header->SetValue("NDfhID", Variant(id));
    changed.header->SetValue("NDfhOldID", Read(id, 50).header->GetValue("NDfhOldID"));
    changed.header->Update();
    const int32_t newId = Update(id, 50, changed);
    EXPECT_EQ(stock(), shipped);
    EXPECT_EQ(BookDifferences(), "");
    if (mode == 1) {
      ASSERT_EQ(fronts().ApproveSlip(newId, 50, true), com::S_OK) << LastError();
      EXPECT_EQ(stock(), shipped);
      EXPECT_EQ(BookDifferences(), "");
      ASSERT_EQ(fronts().ApproveSlip(newId, 50, false), com::S_OK) << LastError();
      EXPECT_EQ(stock(), shipped);
    }
    ASSERT_EQ(fronts().DeleteSlip(newId, Journal(newId), 50), com::S_OK) << LastError();
    EXPECT_EQ(stock(), shipped);
    EXPECT_EQ(BookDifferences(), "");
  }
}

// A sales slip that leaves an order line out releases it: deleted when nothing was delivered of
// it. A line a shipment slip names is not deleted, though nothing of it counts as delivered yet
// (the shipment awaits approval): it is closed at what was delivered, as a line shipments
// delivered is, so the shipment never names a line that is gone; the slip's delete opens it
// again.
TEST_F(SalesBooks, AReleasedOrderLineThatAShipmentNamesIsClosedNotDeleted) {
  const int32_t order =
      InsertOrder(80, sample::kCustomerOsaka, {{.quantity = 10}, {.quantity = 5}});
  const std::vector<int32_t> lines = OrderLines(order);
  ASSERT_EQ(lines.size(), 2U);
  // A shipment of 3 of the second line awaiting approval, as the shipment server stores it.
  StoreShipment(order, sample::kCustomerOsaka, lines[1], sample::kProductTea, 3, false);
  ASSERT_EQ(BookDifferences(), "");

  const int32_t id =
      Insert(50, FromOrder(50, order, sample::kCustomerOsaka,
                           {{.quantity = 4, .orderLine = lines[0], .instruction = 2}}));
  EXPECT_EQ(OrderLine(lines[1]), "0|0|1|\n") << "the line left out is closed at what was delivered";
  EXPECT_EQ(BookDifferences(), "");
  ASSERT_EQ(fronts().DeleteSlip(id, Journal(id), 50), com::S_OK) << LastError();
  EXPECT_EQ(OrderLine(lines[1]), "5|0|0|\n");
  EXPECT_EQ(BookDifferences(), "");
}

// The tax codes the server makes are the company's own: a tax adjustment of the company's codes
// keeps them, and a sales slip proposed from an order carries the codes of its lines.
TEST_F(SalesBooks, TaxCodesTheServerMakesAreCodesOfTheCompanysMaster) {
  const std::string held = Rows("SELECT TaxRateCode FROM TaxRate ORDER BY TaxRateCode");
  const auto inMaster = [&](const std::string& codes) {
    size_t start = 0;
    while (start < codes.size()) {
      const size_t end = codes.find('\n', start);
      const std::string code = codes.substr(start, end - start);
      if (held.find(code + "|\n") == std::string::npos)
        return code;
      start = end + 1;
    }
    return std::string();
  };

  ASSERT_EQ(fronts().InsertTaxAdjustment(TaxAdjustRows(
                sample::kCustomerOsaka, {{"0.08", "18", 80, 0}, {"0.1", "10", -20, 0}})),
            com::S_OK)
      << LastError();
  const std::string adjusted = Rows(
      "SELECT NDfTaxCode FROM NDf WHERE NDfNHedID = (SELECT MAX(NDfhID) FROM NDfh) ORDER BY "
      "NDfEda");
  EXPECT_EQ(adjusted, "18|\n10|\n");

  const int32_t order = InsertOrder(
      80, sample::kCustomerOsaka,
      {{.product = sample::kProductTea, .quantity = 2}, {.product = sample::kProductNotebook}});
  ClientSlip start = SalesSideSlip(50, sample::kCustomerOsaka);
  start.header->SetValue("NDfhNJuchID", Variant(order));
  start.header->Update();
  Variant header, lines;
  ASSERT_EQ(fronts().sales().GetNDfNMitNJuc(80, 0, start.header.get(), &header, &lines), com::S_OK)
      << LastError();
  const ado::RecordsetPtr proposed = ado::Recordset::FromVariant(lines);
  ASSERT_TRUE(proposed);
  std::string codes;
  for (proposed->MoveFirst(); !proposed->IsEOF(); proposed->MoveNext())
    codes += proposed->GetValue("NDfTaxCode").ToText() + "\n";
  EXPECT_EQ(inMaster(codes), "") << codes;
  EXPECT_NE(codes.find("18\n"), std::string::npos) << codes;
  EXPECT_NE(codes.find("10\n"), std::string::npos) << codes;
}

// Selling 15 of an order line of 10 and leaving the other line out raises the first to 15 and
// releases the second; the slip's delete puts the order back as it was, the released line under
// its own id.
TEST_F(SalesBooks, DeleteOfASlipTakenFromAnOrderPutsTheOrderBack) {
  const int32_t order =
      InsertOrder(80, sample::kCustomerOsaka, {{.quantity = 10}, {.quantity = 5}});
  const std::vector<int32_t> lines = OrderLines(order);
  ASSERT_EQ(lines.size(), 2U);
  const std::string orderLines =
      "SELECT NJucdID, NJucdEda, NJucdMkbn, NJucdSuryo, NJucdRuikei, NJucdSumiFlg, "
      "NJucdSumiFlgType, NJucdKingaku, NJucdZan, NJucdSotozei, NJucdTaxCode FROM NJucd WHERE "
      "NJucdNHedID = " +
      std::to_string(order) + " ORDER BY NJucdID";
  const std::string before = Rows(orderLines);
  const std::string backlog = Rows("SELECT NZmsJzan FROM NZms ORDER BY 1");
  const int32_t id =
      Insert(50, FromOrder(50, order, sample::kCustomerOsaka,
                           {{.quantity = 15, .orderLine = lines[0], .instruction = 2}}));
  EXPECT_EQ(OrderLine(lines[0]), "15|15|1|\n");
  EXPECT_EQ(OrderLine(lines[1]), "") << "the line left out is released";
  EXPECT_EQ(BookDifferences(), "");

  ASSERT_EQ(fronts().DeleteSlip(id, Journal(id), 50), com::S_OK) << LastError();
  EXPECT_EQ(Rows(orderLines), before);
  EXPECT_EQ(Rows("SELECT NZmsJzan FROM NZms ORDER BY 1"), backlog);
  EXPECT_EQ(BookDifferences(), "");
}

// A slip that changes the quantity of the order line it takes over has the order's totals
// worked out again; its delete puts the lines back and so the totals: they are the lines' (a
// tax of the amounts and rates would be a tax no tax line of the order holds).
TEST_F(SalesBooks, DeleteOfASlipThatChangedAnOrderLinePutsTheOrdersTotalsBack) {
  const struct {
    const char* name;
    int64_t quantity;
    int16_t instruction;
  } cases[] = {
      {"more than ordered raises the line", 15, 2},
      {"a correction cuts the line", 4, 3},
      {"the whole quantity cuts the line to it", 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t order = InsertOrder(
        80, sample::kCustomerOsaka,
        {{.product = sample::kProductTea, .quantity = 5}, {.quantity = 10, .price = 273}});
    const std::string totals =
        "SELECT NJuchKingaku1, NJuchKingaku2, NJuchKingaku3 FROM NJuch WHERE NJuchID = " +
        std::to_string(order);
    const std::string before = Rows(totals);
    const int32_t id = Insert(50, FromOrder(50, order, sample::kCustomerOsaka,
                                            {{.quantity = c.quantity,
                                              .price = 273,
                                              .orderLine = OrderLines(order)[1],
                                              .instruction = c.instruction}}));
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(fronts().DeleteSlip(id, Journal(id), 50), com::S_OK) << LastError();
    EXPECT_EQ(Rows(totals), before);
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(fronts().DeleteOrder(order, 80), com::S_OK) << LastError();
  }
}

// The header's amount, tax and included tax are what the slip's lines and tax lines give,
// whatever the client's header says: on insert, on update and on the counter slip of an offset
// line. Totals beyond what a slip can hold are refused and nothing is stored.
TEST_F(SalesBooks, HeaderTotalsAreTheLinesTotals) {
  const std::string stored =
      "SELECT NDfhKingaku1, NDfhKingaku2, NDfhKingaku3 FROM NDfh WHERE NDfhID = ";
  const auto header = [](ClientSlip& slip, const char* column, int64_t value) {
    slip.header->MoveFirst();
    slip.header->SetValue(column, Variant(Currency::Int(value)));
    slip.header->Update();
  };
  const struct {
    const char* name;
    int16_t kind;
    std::function<void(ClientSlip&)> fill;
    std::string totals;  // amount|tax|included tax| as stored
  } cases[] = {
      {"an amount of 5,000 over one line of 100", 50,
       [&](ClientSlip& s) {
         AddGoods(s, {});
         header(s, "NDfhKingaku1", 5000);
       },
       "100|0|0|\n"},
      {"a tax of 361 without tax lines", 50,
       [&](ClientSlip& s) {
         AddGoods(s, {});
         header(s, "NDfhKingaku2", 361);
       },
       "100|0|0|\n"},
      {"tax lines of 8 and 15 under a tax of 0", 50,
       [&](ClientSlip& s) {
         AddGoods(s, {.product = sample::kProductTea});
         AddGoods(s, {.product = sample::kProductNotebook, .price = 150});
         AddTaxLine(s, sample::kProductTea, Currency::Int(8));
         AddTaxLine(s, sample::kProductNotebook, Currency::Int(15));
         header(s, "NDfhKingaku2", 0);
       },
       "250|23|0|\n"},
      {"a purchase's included tax of 50 over its line's 9", 10,
       [&](ClientSlip& s) {
         AddGoods(s, {.product = sample::kProductNotebook, .price = 99});
         s.lines->SetValue("NDfKomi", Variant(int16_t{1}));
         s.lines->SetValue("NDfUchizei", Variant(Currency::Int(9)));
         s.lines->Update();
         header(s, "NDfhKingaku3", 50);
       },
       "99|0|9|\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClientSlip slip =
        SalesSideSlip(c.kind, c.kind == 50 ? sample::kCustomerTokyo : sample::kSupplierHokkaido);
    c.fill(slip);
    const int32_t id = Insert(c.kind, slip);
    EXPECT_EQ(Rows(stored + std::to_string(id)), c.totals);
    EXPECT_EQ(BookDifferences(), "");
    // Sent back as read, with a header amount of its own: the update keeps the lines' totals.
    ClientSlip read = Read(id, c.kind);
    header(read, "NDfhKingaku1", 777);
    const int32_t newId = Update(id, c.kind, read);
    EXPECT_EQ(Rows(stored + std::to_string(newId)), c.totals);
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(fronts().DeleteSlip(newId, Journal(newId), c.kind), com::S_OK) << LastError();
  }

  // A payment with a header tax of its own: the deposit its offset line makes holds that line's
  // amount and nothing else.
  ClientSlip payment = SalesSideSlip(20, sample::kSupplierHokkaido);
  AddSettlement(payment, 1000);
  AddSettlement(payment, 300, sample::kCustomerOsaka);
  header(payment, "NDfhKingaku2", 70);
  header(payment, "NDfhKingaku3", 40);
  const int32_t paid = Insert(20, payment);
  EXPECT_EQ(Rows(stored + std::to_string(paid)), "1300|0|0|\n");
  EXPECT_EQ(Rows("SELECT NDfhKingaku1, NDfhKingaku2, NDfhKingaku3 FROM NDfh WHERE NDfhDkbn = 60"),
            "300|0|0|\n");
  EXPECT_EQ(BookDifferences(), "");

  // Beyond what a slip's total holds: a header amount of 10,000,000,000 over one line of 100, and
  // two lines of 6,000,000,000 whatever the header says. Nothing is stored.
  const std::string before = Rows("SELECT COUNT(*) FROM NDfh");
  ClientSlip beyond = SalesSideSlip(50, sample::kCustomerTokyo);
  AddGoods(beyond, {});
  header(beyond, "NDfhKingaku1", 10'000'000'000);
  int32_t id = 0;
  EXPECT_EQ(fronts().InsertSlip(50, beyond, id), nuvndfregist::NDFREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(), "伝票の合計が計算できる範囲を超えています。");
  ClientSlip large = SalesSideSlip(50, sample::kCustomerTokyo);
  for (int n = 0; n < 2; ++n)
    AddGoods(large, {.product = sample::kProductNotebook, .quantity = 6'000'000, .price = 1000});
  header(large, "NDfhKingaku1", 100);
  EXPECT_EQ(fronts().InsertSlip(50, large, id), nuvndfregist::NDFREG_E_DITL_INFO);
  EXPECT_EQ(LastError(), "伝票の合計が計算できる範囲を超えています。");
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM NDfh"), before);
}

// A delete whose caller names no journal slip (0) still retires the slip's own.
TEST_F(SalesBooks, DeleteNamingNoJournalSlipRetiresTheSlipsOwn) {
  ClientSlip slip = SalesSideSlip(50, sample::kCustomerTokyo);
  AddGoods(slip, {});
  const int32_t id = Insert(50, slip);
  const int32_t journal = Journal(id);
  ASSERT_NE(journal, 0);
  ASSERT_EQ(fronts().DeleteSlip(id, 0, 50), com::S_OK) << LastError();
  EXPECT_EQ(
      Value("SELECT DfhConditionClass FROM Dfh WHERE DfhID = " + std::to_string(journal)).ToI4(),
      9);
  EXPECT_EQ(BookDifferences(), "");
}

// Where the company takes the included tax per slip, the server's included-tax line holds the
// tax of the rate's whole amount, which may differ from the sum of the lines' own: the slip's net
// amount and gross profit take the slip's tax. Three notebooks of 105 and two teas of 110 with
// their tax inside: rounded up line by line the tax comes to 30 and 18, per slip to 29 and 17;
// rounded down to 27 and 16, per slip to 28 and 16. A tax adjustment of included tax takes its
// tax off the net amount whole.
TEST_F(SalesBooks, IncludedTaxTakenPerSlipKeepsTheBooksOnEveryRoad) {
  Execute("UPDATE CompLast SET CompLastUriageUchizeiTax = 1");
  const std::string start = MonthlyTotals();
  const struct {
    const char* name;
    int32_t customer;
    bool roundUp;
    int slipTax, updatedTax;  // the slip's included tax as inserted and as updated
  } cases[] = {{"rounded up", sample::kCustomerTokyo, true, 29 + 17, 39 + 17},
               {"rounded down", sample::kCustomerOsaka, false, 28 + 16, 38 + 16}};
  const std::string slipTax = "SELECT NDfhKingaku3 FROM NDfh WHERE NDfhID = ";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClientSlip slip = SalesSideSlip(50, c.customer);
    for (const auto& [product, price, count] :
         {std::tuple{sample::kProductNotebook, 105, 3}, {sample::kProductTea, 110, 2}}) {
      for (int n = 0; n < count; ++n) {
        AddGoods(slip, {.product = product, .price = price});
        IncludeTax(slip, c.roundUp);
      }
    }
    const int32_t id = Insert(50, slip);
    ASSERT_EQ(Value(slipTax + std::to_string(id)).ToCy(), Currency::Int(c.slipTax));
    EXPECT_EQ(BookDifferences(), "");

    // Saved again with the first notebook line doubled: 210, of which 19.09 is tax.
    ClientSlip changed = Read(id, 50);
    changed.lines->MoveFirst();
    while (!changed.lines->IsEOF()) {
      if (changed.lines->GetValue("NDfMkbn").ToI4() == 7)
        changed.lines->Delete();
      changed.lines->MoveNext();
    }
    changed.lines->MoveFirst();
    changed.lines->SetValue("NDfSuryo", Variant(Currency::Int(2)));
    changed.lines->SetValue("NDfKingaku", Variant(Currency::Int(210)));
    changed.lines->Update();
    IncludeTax(changed, c.roundUp);
    changed.header->MoveFirst();
    changed.header->SetValue("NDfhKingaku1", Variant(Currency::Int(4 * 105 + 2 * 110)));
    changed.header->Update();
    const int32_t newId = Update(id, 50, changed);
    ASSERT_EQ(Value(slipTax + std::to_string(newId)).ToCy(), Currency::Int(c.updatedTax));
    EXPECT_EQ(BookDifferences(), "");

    ASSERT_EQ(fronts().DeleteSlip(newId, Journal(newId), 50), com::S_OK) << LastError();
    EXPECT_EQ(BookDifferences(), "");
    EXPECT_EQ(MonthlyTotals(), start);

    ASSERT_EQ(fronts().InsertTaxAdjustment(TaxAdjustRows(
                  c.customer, {{"0.1", "10", 0, 7}, {"0.08", "18", 0, -3}, {"0.1", "10", 5, 0}})),
              com::S_OK)
        << LastError();
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(fronts().DeleteTaxAdjustments(c.customer), com::S_OK) << LastError();
    EXPECT_EQ(BookDifferences(), "");
    EXPECT_EQ(MonthlyTotals(), start);
  }
}

// A tax adjustment is stored reflected whatever the approval mode. Where approval is needed,
// its withdrawal takes it out of the monthly totals and its approval puts it back, so that its
// delete leaves the totals where they started.
TEST_F(SalesBooks, TaxAdjustmentCountsInTheMonthlyTotalsWhileReflected) {
  const std::string start = MonthlyTotals();
  SetApprovalMode(1);
  ASSERT_EQ(fronts().InsertTaxAdjustment(TaxAdjustRows(
                sample::kCustomerTokyo, {{"0.1", "10", 0, 12}, {"0.08", "18", 6, 0}})),
            com::S_OK)
      << LastError();
  const int32_t id = Value("SELECT MAX(NDfhID) FROM NDfh WHERE NDfhDenku = 7").ToI4();
  const std::string reflected = MonthlyTotals();
  EXPECT_NE(reflected, start);
  EXPECT_EQ(BookDifferences(), "");
  const struct {
    const char* name;
    bool approve;
    int16_t condition;  // NDfhConditionClass after the step
  } steps[] = {{"approved", true, 1},
               {"withdrawn", false, 0},
               {"approved again", true, 1},
               {"withdrawn again", false, 0}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_EQ(fronts().ApproveSlip(id, 50, step.approve), com::S_OK) << LastError();
    EXPECT_EQ(
        Value("SELECT NDfhConditionClass FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4(),
        step.condition);
    EXPECT_EQ(MonthlyTotals(), step.condition == 1 ? reflected : start);
    EXPECT_EQ(BookDifferences(), "");
  }
  ASSERT_EQ(fronts().DeleteSlip(id, Journal(id), 50), com::S_OK) << LastError();
  EXPECT_EQ(BookDifferences(), "");
  EXPECT_EQ(MonthlyTotals(), start);
}

// A sales slip taken from an order, and the order, each call raced by another committed while the
// first asks for its first program lock (which may give its transaction up): a version is
// replaced or deleted once, what the order sold is never given back or taken over twice, and the
// books add up.
TEST_F(SalesBooks, ACallCommittedWhileAnotherAsksForItsFirstProgramLockBreaksNoBooks) {
  struct Slips {
    int32_t order = 0;
    int32_t sale = 0;
    ClientSlip sold;      // a sales slip taking 3 of the order's line over
    ClientSlip saleRead;  // the sales slip as read before the race (one per caller)
    ClientSlip otherSaleRead;
    ClientSlip orderRead;  // the order as read before the race (one per caller)
    ClientSlip otherOrderRead;
  };
  using Call = std::function<com::HRESULT(Slips&)>;
  const Call insertSale = [this](Slips& s) {
    int32_t id = 0;
    return fronts().InsertSlip(50, s.sold, id);
  };
  const Call updateSale = [this](Slips& s) {
    int32_t replaced = 0;
    return fronts().UpdateSlip(s.sale, Journal(s.sale), 50, s.saleRead, replaced);
  };
  const Call otherSaleUpdate = [this](Slips& s) {
    int32_t replaced = 0;
    return fronts().UpdateSlip(s.sale, Journal(s.sale), 50, s.otherSaleRead, replaced);
  };
  const Call deleteSale = [this](Slips& s) {
    return fronts().DeleteSlip(s.sale, Journal(s.sale), 50);
  };
  const Call updateOrder = [this](Slips& s) {
    return fronts().UpdateOrder(s.order, 80, s.orderRead);
  };
  const Call otherOrderUpdate = [this](Slips& s) {
    return fronts().UpdateOrder(s.order, 80, s.otherOrderRead);
  };
  const Call deleteOrder = [this](Slips& s) { return fronts().DeleteOrder(s.order, 80); };
  const Call arrival = [this](Slips& s) {
    com::IDispatch* out = nullptr;
    const int32_t date =
        Value("SELECT NDfhYmd1 FROM NDfh WHERE NDfhID = " + std::to_string(s.sale)).ToI4();
    const com::HRESULT hr =
        fronts().sales().UpdateArrivalDate(50, s.sale, date, "PC1", "J6360", 0, "", &out);
    return BusinessCode(hr, out);
  };
  enum class Through { One, Both, Either };
  struct Case {
    const char* name;
    bool sold;  // a sales slip taken from the order first
    Call call;
    Call competitor;
    Through through;
  };
  const Case cases[] = {
      {"a sales slip's update raced by its delete", true, updateSale, deleteSale, Through::One},
      {"a sales slip's delete raced by its update", true, deleteSale, updateSale, Through::One},
      {"a sales slip's update raced by another", true, updateSale, otherSaleUpdate, Through::One},
      {"a sales slip's update raced by another made from its order", true, updateSale, insertSale,
       Through::Both},
      {"a sales slip's arrival date raced by its delete", true, arrival, deleteSale, Through::One},
      {"a sales slip's arrival date raced by its update", true, arrival, updateSale, Through::One},
      {"a sales slip's delete raced by its arrival date", true, deleteSale, arrival, Through::Both},
      {"a sales slip made from an order raced by the order's delete", false, insertSale,
       deleteOrder, Through::One},
      {"a sales slip made from an order raced by the order's update", false, insertSale,
       updateOrder, Through::Both},
      {"an order's update raced by a sales slip made from it", false, updateOrder, insertSale,
       Through::Either},
      {"an order's update raced by another", true, updateOrder, otherOrderUpdate, Through::Either},
      {"an order's update raced by its delete", false, updateOrder, deleteOrder, Through::One},
  };
  nuvo_test::LockRace locks;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    locks.Disarm();
    Slips slips;
    slips.order = InsertOrder(80, sample::kCustomerOsaka, {{.quantity = 10}});
    const std::vector<int32_t> lines = OrderLines(slips.order);
    ASSERT_EQ(lines.size(), 1U);
    const auto sold = [&] {
      return FromOrder(50, slips.order, sample::kCustomerOsaka,
                       {{.quantity = 3, .orderLine = lines[0], .instruction = 2}});
    };
    if (c.sold) {
      slips.sale = Insert(50, sold());
      // On the arrival basis, whose slips take an arrival date.
      Execute("UPDATE NDfh SET NDfhKijun = 1 WHERE NDfhID = " + std::to_string(slips.sale));
      slips.saleRead = Read(slips.sale, 50);
      slips.otherSaleRead = Read(slips.sale, 50);
    }
    slips.sold = sold();
    ASSERT_EQ(fronts().ReadOrder(slips.order, 80, slips.orderRead), com::S_OK) << LastError();
    ASSERT_EQ(fronts().ReadOrder(slips.order, 80, slips.otherOrderRead), com::S_OK) << LastError();
    std::optional<com::HRESULT> competed;
    locks.Arm([&] { competed = c.competitor(slips); });
    const com::HRESULT hr = c.call(slips);
    EXPECT_TRUE(locks.Asked());
    locks.Disarm();
    if (competed && c.through != Through::Either) {
      EXPECT_EQ(com::SUCCEEDED(hr) + com::SUCCEEDED(*competed), c.through == Through::Both ? 2 : 1)
          << std::hex << hr << " " << *competed << " " << LastError();
    } else if (!competed) {
      EXPECT_EQ(hr, com::S_OK) << LastError();
    }
    EXPECT_EQ(BookDifferences(), "");
    // What the live sales slips sold of the order is what its line counts as sold (none when it
    // is gone).
    EXPECT_EQ(Rows("SELECT COALESCE((SELECT CAST(NJucdRuikei / 10000 AS INTEGER) FROM NJucd WHERE "
                   "NJucdID = " +
                   std::to_string(lines[0]) + "), 0)"),
              Rows("SELECT CAST(COALESCE(SUM(NDfSuryo), 0) / 10000 AS INTEGER) FROM NDf INNER JOIN "
                   "NDfh ON NDfhID = NDfNHedID WHERE NDfhConditionClass = 1 AND NDfNJucdID = " +
                   std::to_string(lines[0])));
  }
}

// The delete of a sales slip taken from an order raced by the order's close, committed after the
// delete has counted the order as open and before it gives the order back what the slip took:
// the link road reads the order as it then stands and refuses to give a closed order anything
// back, so the slip stays and the books add up. Where the delete holds the whole database by
// then (SQLite), the close comes after it and both go through.
TEST_F(SalesBooks, ADeleteRacedByTheCloseOfItsOrderGivesNothingBackToAClosedOrder) {
  nuvo_test::ReadRace reads(components::kClsidOrderSlipTableComponent, database::kTableNJuch,
                            nuvo_test::RaceAt::AfterCount);
  const int32_t order = InsertOrder(80, sample::kCustomerOsaka, {{.quantity = 10}});
  const std::vector<int32_t> lines = OrderLines(order);
  const int32_t sale =
      Insert(50, FromOrder(50, order, sample::kCustomerOsaka,
                           {{.quantity = 4, .orderLine = lines[0], .instruction = 2}}));
  const auto closeOrder = [&] { return fronts().CloseOrder(order, 80, Variant::Date(0.0), true); };
  std::optional<com::HRESULT> competed;
  reads.Arm([&] { competed = closeOrder(); });
  const com::HRESULT hr = fronts().DeleteSlip(sale, Journal(sale), 50);
  const std::string error = LastError();
  EXPECT_TRUE(reads.Asked());
  reads.Disarm();
  if (competed) {
    EXPECT_EQ(*competed, com::S_OK);
    EXPECT_EQ(hr, nuvndfregist::NDFREG_E_DITL_INFO);
    EXPECT_EQ(error, "基となる伝票が取消処理されているときは数量の変更、削除はできません。");
    EXPECT_EQ(OrderLine(lines[0]), "10|4|0|\n");
  } else {
    EXPECT_EQ(hr, com::S_OK) << error;
    EXPECT_EQ(closeOrder(), com::S_OK) << LastError();
  }
  EXPECT_EQ(BookDifferences(), "");
}

}  // namespace
}  // namespace books_test
