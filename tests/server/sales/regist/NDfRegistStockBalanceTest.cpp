// Stock and arrangement balances of a slip, through the real stock component: the NZms rows of
// each product and warehouse, and the material lines an arrangement's purchase slips consume.
//
// Estimate 500 was arranged 10 units (HanTehai 500). Purchase order 60 (kind 85) was made from
// it: line 601 a material (product 7, warehouse 2, 0.5 a unit, 2 decimals, planned 5), line 602
// a line of another kind. Purchase order 61 was made from no estimate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/schema/EmptyLayouts.h"

namespace {

using ndfregist_test::Column;
using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

// Books slips and purchase orders into the stock figures through UpdateStockBalance, then reads
// the NZms and NJucd rows back. The fixture stores an arrangement's purchase orders, while the
// slip being booked is just a header and line recordset built in memory. A last argument of -1
// books it and 0 takes it back, so several tests run both over the same recordsets and expect the
// figures to return to 0. The last test covers FindEstimateLink, the lookup from a slip to its
// estimate.
struct StockLine {
  int32_t product = 0;
  int32_t warehouse = 0;
  double quantity = 0;
  int16_t lineKind = 0;   // NDfMkbn
  int16_t lineClass = 0;  // NDfKu
  int32_t orderLine = 0;
  int16_t instruction = 0;
};

class StockBalance : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    Insert("HanTehai", {{"HanTehaiID", I4(500)}, {"HanTehaiSuryo", Cy(10)}});
    // NJuchNMithID ties this order to the arranged estimate. Order 61 holds 0 there, so the two
    // serve as the linked and the plain case.
    Insert("NJuch", {{"NJuchID", I4(60)}, {"NJuchDkbn", I2(85)}, {"NJuchNMithID", I4(500)}});
    // Planned 5 is 0.5 a unit times the 10 arranged, so the plan counts as kept until a test
    // alters NJucdSuryo2.
    MaterialLine(601, 60, 7, 5);
    // This line sits in the same order and warehouse as the material and has a quantity of its
    // own, so its kind 1 is what must keep it out of the consumption.
    Insert("NJucd", {{"NJucdID", I4(602)},
                     {"NJucdNHedID", I4(60)},
                     {"NJucdDkbn", I2(85)},
                     {"NJucdMkbn", I2(1)},
                     {"NJucdNSmsmOldID", I4(8)},
                     {"NJucdNEmsSoOldID", I4(2)},
                     {"NJucdSuryo", Cy(1)},
                     {"NJucdSuryo2", Cy(1)},
                     {"NJucdSuryo3", Cy(1)},
                     {"NJucdSketa", I2(0)}});
    Insert("NJuch", {{"NJuchID", I4(61)}, {"NJuchDkbn", I2(85)}, {"NJuchNMithID", I4(0)}});
    services_ = Services();
  }

  // Writes the plan to both NJucdSuryo and NJucdSuryo2. A plan changed by hand is then made by
  // moving NJucdSuryo2 alone.
  static void MaterialLine(int32_t id, int32_t order, int32_t product, double planned) {
    Insert("NJucd", {{"NJucdID", I4(id)},
                     {"NJucdNHedID", I4(order)},
                     {"NJucdDkbn", I2(85)},
                     {"NJucdMkbn", I2(0)},
                     {"NJucdNSmsmOldID", I4(product)},
                     {"NJucdNEmsSoOldID", I4(2)},
                     {"NJucdSuryo", Cy(planned)},
                     {"NJucdSuryo2", Cy(planned)},
                     {"NJucdSuryo3", Cy(0.5)},
                     {"NJucdSketa", I2(2)},
                     {"NJucdHaraiRuikei", Cy(0)}});
  }

  static ado::RecordsetPtr Header(std::vector<Column> more) {
    // The defaults describe a reflected purchase slip (kind 10, condition class 1) tied to no
    // order and no estimate, so a test names just the columns that matter to it.
    std::vector<Column> columns = {{"NDfhID", I4(900)},    {"NDfhOldID", I4(900)},
                                   {"NDfhDkbn", I2(10)},   {"NDfhConditionClass", I2(1)},
                                   {"NDfhNJuchID", I4(0)}, {"NDfhNMithID", I4(0)},
                                   {"NDfhHoho", I2(0)},    {"NDfhYmd1", I4(20240510)}};
    Merge(columns, std::move(more));
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    for (const Column& column : columns)
      header->SetValue(column.first, column.second);
    header->Update();
    return header;
  }
  // Members a test leaves out of a StockLine go in as 0, which gives a goods line with no order
  // line and no instruction.
  static ado::RecordsetPtr Lines(const std::vector<StockLine>& lines) {
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeNDfRecordset(rows), com::S_OK);
    for (const StockLine& line : lines) {
      rows->AddNew();
      rows->SetValue("NDfNSmsmOldID", I4(line.product));
      rows->SetValue("NDfNEmsSoOldID", I4(line.warehouse));
      rows->SetValue("NDfSuryo", Cy(line.quantity));
      rows->SetValue("NDfMkbn", I2(line.lineKind));
      rows->SetValue("NDfKu", I2(line.lineClass));
      rows->SetValue("NDfNJucdID", I4(line.orderLine));
      rows->SetValue("NDfSiji", I2(line.instruction));
      rows->Update();
    }
    return rows;
  }

  // One figure of the stock row of a product in a warehouse (0 when there is none).
  static double Figure(const std::string& column, int32_t product, int32_t warehouse) {
    const com::Variant value =
        Value("SELECT " + column + " FROM NZms WHERE NZmsNSmsmOldID = " + std::to_string(product) +
              " AND NZmsNEmsSoOldID = " + std::to_string(warehouse));
    // Empty and Null both become 0, so an expected 0 holds whether no stock row was made or its
    // figure is 0.
    return value.IsEmpty() || value.IsNull() ? 0.0 : value.ToCy().ToDouble();
  }
  static double HaraiRuikei(int32_t orderLine) {
    const com::Variant value =
        Value("SELECT NJucdHaraiRuikei FROM NJucd WHERE NJucdID = " + std::to_string(orderLine));
    return value.IsEmpty() || value.IsNull() ? 0.0 : value.ToCy().ToDouble();
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

TEST_F(StockBalance, SalesSlipMovesOnlyTheStockBothWays) {
  const auto header = Header({{"NDfhDkbn", I2(50)}});
  // Counting the line of kind 1 as well would move the stock by 13 instead of 4.
  const auto lines = Lines({{.product = 3, .warehouse = 1, .quantity = 4},
                            {.product = 3, .warehouse = 1, .quantity = 9, .lineKind = 1}});
  EXPECT_EQ(services_->UpdateStockBalance(50, *header, *lines, "J6360", 0, -1), com::S_OK);
  EXPECT_EQ(Figure("NZmsZai", 3, 1), -4);
  EXPECT_EQ(Figure("NZmsZai2", 3, 1), 0);
  EXPECT_EQ(services_->UpdateStockBalance(50, *header, *lines, "J6360", 0, 0), com::S_OK);
  EXPECT_EQ(Figure("NZmsZai", 3, 1), 0);
}

TEST_F(StockBalance, PurchaseOrderOfAnEstimateAddsItsGoodsToTheArrangementBacklog) {
  for (const int32_t order : {60, 61}) {
    SCOPED_TRACE(order);
    ado::RecordsetPtr header;
    ASSERT_EQ(nuvschema::MakeNJuchRecordset(header), com::S_OK);
    header->AddNew();
    header->SetValue("NJuchID", I4(order));
    header->SetValue("NJuchDkbn", I2(85));
    header->SetValue("NJuchConditionClass", I2(1));
    // Order 60 names the estimate and order 61 none; this link decides between 6 and 0 in
    // NZmsHzan2.
    header->SetValue("NJuchNMithID", I4(order == 60 ? 500 : 0));
    header->Update();
    ado::RecordsetPtr lines;
    ASSERT_EQ(nuvschema::MakeNJucdRecordset(lines), com::S_OK);
    // The 50 of kind 1 must stay out; counted, it would turn the 6 into 56.
    for (const auto& [kind, quantity] : {std::pair{0, 6.0}, std::pair{1, 50.0}}) {
      lines->AddNew();
      lines->SetValue("NJucdMkbn", I2(kind));
      // The order ID doubles as the product ID, so each order has a stock row of its own and the
      // first pass cannot feed the second.
      lines->SetValue("NJucdNSmsmOldID", I4(order));
      lines->SetValue("NJucdNEmsSoOldID", I4(1));
      lines->SetValue("NJucdSuryo", Cy(quantity));
      lines->Update();
    }
    EXPECT_EQ(services_->UpdateStockBalance(85, *header, *lines, "P5240", 0, -1), com::S_OK);
    // The order backlog itself follows the order's stored lines, not these rows.
    EXPECT_EQ(Figure("NZmsHzan", order, 1), 0);
    EXPECT_EQ(Figure("NZmsHzan2", order, 1), order == 60 ? 6 : 0);
  }
}

TEST_F(StockBalance, ArrangementConsumption) {
  struct Case {
    const char* name;
    double planned;     // the material line's NJucdSuryo2
    bool otherSlip;     // another reflected purchase slip of the estimate exists
    int16_t condition;  // the slip's condition class
    double consumed;    // of the material line
  };
  // A kept plan consumes 0.5 for each of the 4 units received, so 2, whether or not another slip
  // exists. A plan of 6 no longer equals 0.5 x 10, so it is consumed whole by the first slip, and
  // a later one finds nothing left to take. Condition classes 1 and 9 consume, 0 does not.
  const std::vector<Case> cases = {
      {"plan kept: its share of what the first line receives", 5, false, 1, 2},
      {"plan kept, another slip exists: still its share", 5, true, 1, 2},
      {"plan changed by hand: all of it", 6, false, 1, 6},
      {"plan changed, another slip took it", 6, true, 1, 0},
      {"retired version consumes too", 5, false, 9, 2},
      {"unreflected slip consumes nothing", 5, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session()
        .Prepare("UPDATE NJucd SET NJucdSuryo2 = ?, NJucdHaraiRuikei = 0 WHERE NJucdID = 601")
        .Bind(1, Cy(c.planned))
        .Execute();
    session().Prepare("DELETE FROM NZms").Execute();
    // Slip 800 of an earlier case would otherwise still count as the other slip of the estimate.
    session().Prepare("DELETE FROM NDfh").Execute();
    if (c.otherSlip)
      InsertHeader(800, 10, {{"NDfhNMithID", I4(500)}});
    // Slip 900 is not stored in NDfh, so the table holds either slip 800 or nothing when the step
    // looks for another slip.
    const auto header = Header(
        {{"NDfhHoho", I2(1)}, {"NDfhNMithID", I4(500)}, {"NDfhConditionClass", I2(c.condition)}});
    // Only the first line's 4 sets the share; adding the second line would give 0.5 x 5 = 2.5.
    const auto lines = Lines({{.product = 9, .warehouse = 1, .quantity = 4},
                              {.product = 9, .warehouse = 1, .quantity = 1}});
    EXPECT_EQ(services_->UpdateStockBalance(10, *header, *lines, "P6360", 0, -1), com::S_OK);
    EXPECT_EQ(HaraiRuikei(601), c.consumed);
    // Consumption lowers the material's stock, hence the minus. For 0 this yields -0.0, which
    // compares equal to 0.0.
    EXPECT_EQ(Figure("NZmsZai2", 7, 2), -c.consumed);
    EXPECT_EQ(HaraiRuikei(602), 0) << "a line of another kind is no material";
    // Taking the slip back gives the consumption back.
    EXPECT_EQ(services_->UpdateStockBalance(10, *header, *lines, "P6360", 0, 0), com::S_OK);
    EXPECT_EQ(HaraiRuikei(601), 0);
    EXPECT_EQ(Figure("NZmsZai2", 7, 2), 0);
  }
}

TEST_F(StockBalance, PurchaseSlipOfAnEstimateOrderAddsItsGoodsLines) {
  struct Case {
    const char* name;
    int32_t order;
    int16_t condition;
    double stock2;  // NZmsZai2 of product 4 in warehouse 1
  };
  const std::vector<Case> cases = {
      {"estimate's purchase order", 60, 1, 3},
      {"plain purchase order", 61, 1, 0},
      {"retired version", 60, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session().Prepare("DELETE FROM NZms").Execute();
    // The header's own NDfhNMithID stays 0, so the estimate can be reached only through the
    // order's NJuchNMithID.
    const auto header =
        Header({{"NDfhNJuchID", I4(c.order)}, {"NDfhConditionClass", I2(c.condition)}});
    // Only the first line counts for NZmsZai2. The class 2 line is left out there but is still
    // goods to NZmsZai, where 3 + 7 = 10.
    const auto lines = Lines({{.product = 4, .warehouse = 1, .quantity = 3},
                              {.product = 4, .warehouse = 1, .quantity = 5, .lineKind = 1},
                              {.product = 4, .warehouse = 1, .quantity = 7, .lineClass = 2}});
    EXPECT_EQ(services_->UpdateStockBalance(10, *header, *lines, "P6360", 0, -1), com::S_OK);
    EXPECT_EQ(Figure("NZmsZai2", 4, 1), c.stock2);
    // The component's own stock counts every goods line of a reflected slip.
    EXPECT_EQ(Figure("NZmsZai", 4, 1), c.condition == 1 ? 10 : 0);
  }
}

// A line that takes over an order line counts through it: what it receives is the order line's
// received quantity, from which the order's arrangement figures follow on the road that takes it
// over. Only the slip's lines of their own count here, both ways.
TEST_F(StockBalance, LinkedLineCountsThroughItsOrderLineOnlyLinesOfTheirOwnCountHere) {
  const auto header = Header({{"NDfhNJuchID", I4(60)}});
  struct Case {
    const char* name;
    int16_t instruction;
    double quantity;
  };
  const std::vector<Case> cases = {
      {"closing line", 3, 2},
      {"plain line within the open quantity", 0, 3},
      {"plain line beyond it", 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session().Prepare("DELETE FROM NZms").Execute();
    // Both lines use product 4 in warehouse 1, so a linked quantity that was counted would show in
    // the same figure: 5 instead of 2 in the second case.
    const auto lines = Lines({{.product = 4,
                               .warehouse = 1,
                               .quantity = c.quantity,
                               .orderLine = 601,
                               .instruction = c.instruction},
                              {.product = 4, .warehouse = 1, .quantity = 2}});
    EXPECT_EQ(services_->UpdateStockBalance(10, *header, *lines, "P6360", 0, -1), com::S_OK);
    EXPECT_EQ(Figure("NZmsZai2", 4, 1), 2);
    // Warehouse 2 is the order line's own, so this shows that the linked quantity is not booked
    // there either.
    EXPECT_EQ(Figure("NZmsZai2", 4, 2), 0);
    EXPECT_EQ(services_->UpdateStockBalance(10, *header, *lines, "P6360", 0, 0), com::S_OK);
    EXPECT_EQ(Figure("NZmsZai2", 4, 1), 0);
  }
}

TEST_F(StockBalance, EstimateLinkOfAGoodsIssueSlipNamesThePurchaseSlipsEstimate) {
  // This slip is stored, unlike those built by Header, because the lookup is given nothing but its
  // ID.
  InsertHeader(700, 10, {{"NDfhNMithID", I4(500)}});
  InsertLine(7001, 700, 10, 1, {{"NDfMkbn", I2(0)}, {"NDfSuryo", Cy(8)}});
  com::Currency quantity;
  int32_t estimate = 0;
  // Kind 30 is resolved through the purchase slip: 700 leads to estimate 500 and to the 8 on its
  // line.
  EXPECT_EQ(services_->FindEstimateLink(30, 0, 700, quantity, estimate), 1);
  EXPECT_EQ(estimate, 500);
  EXPECT_EQ(quantity.ToDouble(), 8);
  // From here on just the return value is checked; slip 701 does not exist, so no link is found.
  EXPECT_EQ(services_->FindEstimateLink(30, 0, 701, quantity, estimate), 0);
  // Kind 50 has no estimate link, even with an order and a slip that both belong to estimate 500.
  EXPECT_EQ(services_->FindEstimateLink(50, 60, 700, quantity, estimate), 0);
  // Kind 10 is resolved through the order instead, so no slip ID is needed: 60 names an estimate
  // and 61 does not.
  EXPECT_EQ(services_->FindEstimateLink(10, 60, 0, quantity, estimate), 1);
  EXPECT_EQ(services_->FindEstimateLink(10, 61, 0, quantity, estimate), 0);
}

}  // namespace
