// The order lines and order header a sales slip's lines move, written through the real order
// table component.
//
// Order received 1: line 11 (10 ordered, 3 sold, 7 shipped unsold), line 12 (4 ordered, 2
// shipped unsold), line 13 a line of another kind, line 14 a tax line (open). Order 2 (kind 80)
// was cancelled: line 21 (5 ordered, 5 sold, done). Order 3 has only a tax line; order 4 none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesFailures.h"

namespace {

using ndfregist_test::Column;
using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

struct OrderLinksLine {
  int32_t orderLine = 0;
  // Zero means the sales line has no shipment line, and the balance update then ignores it. The
  // other values used here are plain numbers; the fixture inserts no shipment rows for them.
  int32_t shipmentLine = 0;
  double quantity = 0;
  // 3 marks a closing line, which moves its quantity even when the call is not an approval.
  int16_t instruction = 0;
};

class OrderLinks : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    InsertCompany();
    Insert("NJuch", {{"NJuchID", I4(1)},
                     {"NJuchDkbn", I2(80)},
                     {"NJuchDenku", I2(0)},
                     {"NJuchCloseDate", I4(0)}});
    OrderLine(11, 1, 1, 0, 10, 3, 7);
    OrderLine(12, 1, 2, 0, 4, 0, 2);
    OrderLine(13, 1, 3, 1, 1, 0, 0);
    OrderLine(14, 1, 4, 7, 0, 0, 0);
    // The nonzero close date is what makes this order count as cancelled; order 1 holds 0 there.
    Insert("NJuch", {{"NJuchID", I4(2)}, {"NJuchDkbn", I2(80)}, {"NJuchCloseDate", I4(20240501)}});
    OrderLine(21, 2, 1, 0, 5, 5, 0, 1);
    Insert("NJuch", {{"NJuchID", I4(3)}, {"NJuchDkbn", I2(80)}, {"NJuchDenku", I2(0)}});
    OrderLine(31, 3, 1, 7, 0, 0, 0);
    Insert("NJuch", {{"NJuchID", I4(4)}, {"NJuchDkbn", I2(80)}, {"NJuchDenku", I2(0)}});
    services_ = Services();
  }

  // Stores one order line. A nonzero `done` also sets the done type to 50, so a line that starts
  // out done looks as if sales had finished it. NJucdProgramClass is left unset, which lets the
  // tests read a null there as "never written".
  static void OrderLine(int32_t id, int32_t order, int16_t eda, int16_t kind, double ordered,
                        double sold, double shipped, int16_t done = 0) {
    Insert("NJucd", {{"NJucdID", I4(id)},
                     {"NJucdNHedID", I4(order)},
                     {"NJucdDkbn", I2(80)},
                     {"NJucdEda", I2(eda)},
                     {"NJucdMkbn", I2(kind)},
                     {"NJucdSketa", I2(0)},
                     {"NJucdSuryo", Cy(ordered)},
                     {"NJucdRuikei", Cy(sold)},
                     {"NJucdHaraiRuikei", Cy(shipped)},
                     {"NJucdSumiFlg", I2(done)},
                     {"NJucdSumiFlgType", I2(done != 0 ? 50 : 0)}});
  }
  // Builds the lines in memory only; nothing is stored in NDf. The balance calls take their lines
  // from such a recordset, while RevertOrderLines is given a slip ID and needs stored rows.
  static ado::RecordsetPtr Lines(const std::vector<OrderLinksLine>& lines) {
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeNDfRecordset(rows), com::S_OK);
    for (const OrderLinksLine& line : lines) {
      rows->AddNew();
      rows->SetValue("NDfNJucdID", I4(line.orderLine));
      rows->SetValue("NDfNSykdID", I4(line.shipmentLine));
      rows->SetValue("NDfSuryo", Cy(line.quantity));
      rows->SetValue("NDfSiji", I2(line.instruction));
      rows->SetValue("NDfSketa", I2(0));
      rows->Update();
    }
    return rows;
  }

  // "sold/shipped/done/type" of an order line.
  static std::string State(int32_t line) {
    const std::string where = " FROM NJucd WHERE NJucdID = " + std::to_string(line);
    // The cast drops decimals, so the expected texts hold only for whole quantities, as used
    // throughout this fixture.
    const auto number = [&](const char* column) {
      return std::to_string(
          static_cast<int>(Value(std::string("SELECT ") + column + where).ToCy().ToDouble()));
    };
    const auto flag = [&](const char* column) {
      return std::to_string(Value(std::string("SELECT ") + column + where).ToI2());
    };
    return number("NJucdRuikei") + "/" + number("NJucdHaraiRuikei") + "/" + flag("NJucdSumiFlg") +
           "/" + flag("NJucdSumiFlgType");
  }
  static int Denku(int32_t order) {
    return Value("SELECT NJuchDenku FROM NJuch WHERE NJuchID = " + std::to_string(order)).ToI2();
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

// The steps run in order against the same stored rows, so each expected state builds on the one
// before. Adding, removing or reordering a step changes the expectations of those after it.
TEST_F(OrderLinks, BalanceMovesShippedQuantitiesToSoldAndBack) {
  struct Step {
    const char* name;
    std::vector<OrderLinksLine> lines;
    bool takeBack;
    bool approval;
    std::string line11, line12, line13;
    int denku;
  };
  const std::vector<Step> steps = {
      {"a plain line outside approval moves nothing",
       {{11, 1, 7, 0}},
       false,
       false,
       "3/7/0/0",
       "0/2/0/0",
       "0/0/0/0",
       0},
      {"a line without shipment line is ignored",
       {{11, 0, 7, 0}},
       false,
       true,
       "3/7/0/0",
       "0/2/0/0",
       "0/0/0/0",
       0},
      {"approval moves it; fully sold is done by sales",
       {{11, 1, 7, 0}, {12, 2, 1, 0}, {13, 3, 1, 0}},
       false,
       true,
       "10/0/1/50",
       "1/1/0/0",
       "0/0/1/50",
       0},
      {"a closing line moves outside approval",
       {{12, 2, 1, 3}},
       false,
       false,
       "10/0/1/50",
       "2/0/0/0",
       "0/0/1/50",
       0},
      {"taking back keeps a line still fully delivered done; another kind gets type 25",
       {{11, 1, 7, 0}, {13, 3, 1, 0}},
       true,
       false,
       "3/7/1/50",
       "2/0/0/0",
       "0/0/1/25",
       0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const auto lines = Lines(step.lines);
    EXPECT_EQ(services_->UpdateOrderBalance(1, *lines, "J6360", 3, step.takeBack, step.approval),
              com::S_OK);
    EXPECT_EQ(State(11), step.line11);
    EXPECT_EQ(State(12), step.line12);
    EXPECT_EQ(State(13), step.line13);
    EXPECT_EQ(Denku(1), step.denku);
  }
  EXPECT_EQ(Value("SELECT NJucdProgramClass FROM NJucd WHERE NJucdID = 14").IsNull(), true)
      << "the tax line is never touched";
  EXPECT_EQ(Value("SELECT NJuchProgramClass FROM NJuch WHERE NJuchID = 1").ToText(), "J6360");
}

TEST_F(OrderLinks, FullyDeliveredWithShippedLeftIsDoneByBoth) {
  // 10 ordered: 3 sold and 7 shipped; selling 5 of the shipped reaches 8 + 2 = 10.
  const auto lines = Lines({{11, 1, 5, 0}});
  EXPECT_EQ(services_->UpdateOrderBalance(1, *lines, "J6360", 3, false, true), com::S_OK);
  // Type 2 rather than 50, because part of the delivered quantity is still shipped and unsold.
  EXPECT_EQ(State(11), "8/2/1/2");
  // Taking 6 back: sold and shipped still reach the ordered 10.
  const auto back = Lines({{11, 1, 6, 0}});
  EXPECT_EQ(services_->UpdateOrderBalance(1, *back, "J6360", 3, true, false), com::S_OK);
  EXPECT_EQ(State(11), "2/8/1/2") << "still 10 delivered: the flags stay";
}

TEST_F(OrderLinks, UpdateReplacesStoredQuantities) {
  const auto stored = Lines({{11, 1, 3, 0}, {12, 2, 1, 0}, {13, 3, 1, 0}});
  const auto now = Lines({{11, 1, 5, 0}, {12, 2, 1, 0}});
  EXPECT_EQ(services_->UpdateOrderBalanceOnUpdate(1, *now, *stored, "J6360", 3), com::S_OK);
  EXPECT_EQ(State(11), "5/5/0/0") << "2 more sold";
  EXPECT_EQ(State(12), "0/2/0/0") << "the same quantity writes nothing";
  EXPECT_EQ(State(13), "0/0/0/25") << "a removed line of another kind";
  EXPECT_TRUE(Value("SELECT NJucdProgramClass FROM NJucd WHERE NJucdID = 12").IsNull());
}

TEST_F(OrderLinks, RevertGivesSoldQuantitiesBackAndCollectsThem) {
  InsertHeader(100, 50, {{"NDfhNJuchID", I4(1)}});
  InsertLine(1001, 100, 50, 1, {{"NDfNJucdID", I4(11)}, {"NDfSuryo", Cy(3)}, {"NDfSketa", I2(0)}});
  InsertLine(1002, 100, 50, 2, {{"NDfNJucdID", I4(13)}, {"NDfSuryo", Cy(1)}});
  session()
      .Prepare("UPDATE NJucd SET NJucdSumiFlg = 1, NJucdSumiFlgType = 50 WHERE NJucdID = 13")
      .Execute();
  ado::RecordsetPtr collected;
  ASSERT_EQ(nuvschema::MakeNJucdRecordset(collected), com::S_OK);
  EXPECT_EQ(services_->RevertOrderLines(80, 1, 100, "J6360", 3, *collected), com::S_OK);
  EXPECT_EQ(State(11), "0/7/0/0");
  EXPECT_EQ(State(13), "0/0/0/0");
  ASSERT_EQ(collected->RecordCount(), 2);
  collected->MoveFirst();
  EXPECT_EQ(collected->GetValue("NJucdID").ToI4(), 11);
  // The collected row carries the quantity given back, 3, and not the 10 ordered.
  EXPECT_EQ(collected->GetValue("NJucdSuryo").ToCy().ToDouble(), 3);

  InsertHeader(200, 50, {{"NDfhNJuchID", I4(2)}});
  InsertLine(2001, 200, 50, 1, {{"NDfNJucdID", I4(21)}, {"NDfSuryo", Cy(5)}});
  try {
    services_->RevertOrderLines(80, 2, 200, "J6360", 3, *collected);
    ADD_FAILURE() << "a cancelled order refuses";
  } catch (const framework::StepFailure& failure) {
    EXPECT_EQ(failure.hr(), NDFREG_E_DITL_INFO);
  }
  // The refusal comes with the line unchanged: still 5 sold and done.
  EXPECT_EQ(State(21), "5/0/1/50");
}

TEST_F(OrderLinks, OrderSlipFollowsItsLines) {
  ado::RecordsetPtr header;
  ASSERT_EQ(nuvschema::MakeNJuchRecordset(header), com::S_OK);
  EXPECT_EQ(services_->UpdateOrderSlip(80, "J6360", 3, 0, 3, *header), com::S_OK);
  EXPECT_EQ(Denku(3), 1) << "only tax lines: every line done";
  EXPECT_EQ(header->GetValue("NJuchID").ToI4(), 3);
  // A fresh recordset for each call keeps the row of the previous order out of the checks that
  // follow.
  ASSERT_EQ(nuvschema::MakeNJuchRecordset(header), com::S_OK);
  EXPECT_EQ(services_->UpdateOrderSlip(80, "J6360", 3, 0, 4, *header), com::S_OK);
  EXPECT_EQ(Count("NJuch", "NJuchID = 4"), 0) << "an order without lines is deleted";
  ASSERT_EQ(nuvschema::MakeNJuchRecordset(header), com::S_OK);
  // An order that does not exist is no failure: the call succeeds and hands back no header row.
  EXPECT_EQ(services_->UpdateOrderSlip(80, "J6360", 3, 0, 99, *header), com::S_OK);
  EXPECT_EQ(header->RecordCount(), 0);
}

}  // namespace
