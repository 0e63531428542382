// Remaining quantities of the order and shipment slips a slip is linked to.
//
// Orders: 1 an approved order received (line 11: 10 ordered, 3 sold, 2 shipped unsold, so 5
// left; line 12: 4 left), 2 an order received not approved (line 21: 10 ordered, 9 sold),
// 3 an approved purchase order (line 31: 10 ordered, 3 bought; what was shipped does not count
// for it, so 7 left), 4 an approved return order received (line 41: -10 ordered, -3 sold, so 7
// left; line 42: -10 ordered, -12 sold, so nothing left), 5 an approved order received (line 51:
// 4 ordered, its delivered columns NULL, so 4 left; line 52: 10 ordered, 12 sold and 3 shipped,
// so nothing left). Shipment 7: line 71 (10 shipped, 4 and 2 sold, so 4 left). Shipment 9: line
// 91 (10 shipped, 8 and 4 sold, so nothing left), line 92 (3 shipped, its sold columns NULL).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/StepFailure.h"

namespace {

using ndfregist_test::Column;
using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

// A slip line: the linked order or shipment line, the quantity, and the line's kinds.
struct RemainLine {
  // 0 in either link means that the line names no order or shipment line. The cases set only the
  // fields they are about, so the defaults here must describe an ordinary line that is compared.
  int32_t orderLine = 0;
  int32_t shipmentLine = 0;
  // Negative for a return. The checks compare its size, so -6 weighs as much as 6.
  double quantity = 0;
  // Only lines of kind 0 are expected to be compared; the cases with 1 and 2 pass with quantities
  // above the remainder.
  int16_t lineKind = 0;     // NDfMkbn
  // Class 2 takes a line out of the comparison with the ordered quantity.
  int16_t lineClass = 0;    // NDfKu
  int16_t instruction = 0;  // NDfSiji
};

// SetUp stores the same orders and shipments for each test. The cases build their own headers and
// lines as recordsets and do not insert them, so a new case needs no clean-up, but a change to a
// stored row here shifts the limits of several cases at once.
class RemainChecks : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    OrderHeader(1, 80, 20240501);
    OrderLine(11, 1, 80, 1, 10, 3, 2);
    OrderLine(12, 1, 80, 2, 4, 0, 0);
    // A check date of 0 is what leaves order 2 unapproved.
    OrderHeader(2, 80, 0);
    OrderLine(21, 2, 80, 1, 10, 9, 0);
    OrderHeader(3, 85, 20240501);
    OrderLine(31, 3, 85, 1, 10, 3, 2);
    OrderHeader(4, 80, 20240501);
    OrderLine(41, 4, 80, 1, -10, -3, 0);
    // -10 less -12 is 2, which has the opposite sign to the order. The case that returns 1 against
    // this line must fail, so the size of the difference cannot be used without looking at its
    // sign.
    OrderLine(42, 4, 80, 2, -10, -12, 0);
    OrderHeader(5, 80, 20240501);
    // Written out because OrderLine fills both delivered columns, and here they have to stay NULL.
    Insert("NJucd", {{"NJucdID", I4(51)},
                     {"NJucdNHedID", I4(5)},
                     {"NJucdDkbn", I2(80)},
                     {"NJucdEda", I2(1)},
                     {"NJucdSuryo", Cy(4)}});
    // 10 - 12 - 3 is -5. The case against this line asks for exactly 5, which would pass if the
    // remainder were taken by its size alone.
    OrderLine(52, 5, 80, 2, 10, 12, 3);
    Insert("NSykh", {{"NSykhID", I4(7)}, {"NSykhDkbn", I2(25)}, {"NSykhYmd1", I4(20240501)}});
    Insert("NSykd", {{"NSykdID", I4(71)},
                     {"NSykdNHedID", I4(7)},
                     {"NSykdDkbn", I2(25)},
                     {"NSykdEda", I2(1)},
                     {"NSykdSuryo", Cy(10)},
                     {"NSykdRuikei", Cy(4)},
                     {"NSykdRuikei2", Cy(2)}});
    Insert("NSykh", {{"NSykhID", I4(9)}, {"NSykhDkbn", I2(25)}, {"NSykhYmd1", I4(20240501)}});
    // 10 - 8 - 4 is -2, and the case against this line asks for 2, so an overdrawn shipment line
    // is caught in the same way as an overdrawn order line.
    Insert("NSykd", {{"NSykdID", I4(91)},
                     {"NSykdNHedID", I4(9)},
                     {"NSykdDkbn", I2(25)},
                     {"NSykdEda", I2(1)},
                     {"NSykdSuryo", Cy(10)},
                     {"NSykdRuikei", Cy(8)},
                     {"NSykdRuikei2", Cy(4)}});
    // The two sold columns are left out so that they stay NULL.
    Insert("NSykd", {{"NSykdID", I4(92)},
                     {"NSykdNHedID", I4(9)},
                     {"NSykdDkbn", I2(25)},
                     {"NSykdEda", I2(2)},
                     {"NSykdSuryo", Cy(3)}});
    services_ = Services();
  }

  // `approved` is the date stored as the order's check date, with 0 for an order not approved.
  static void OrderHeader(int32_t id, int16_t kind, int32_t approved) {
    Insert("NJuch",
           {{"NJuchID", I4(id)}, {"NJuchDkbn", I2(kind)}, {"NJuchCheckDate", I4(approved)}});
  }
  // For kind 80 the remainder is ordered less sold less shipped; for kind 85 the shipped quantity
  // is left out of the sum. Return orders pass negative quantities for both ordered and sold.
  static void OrderLine(int32_t id, int32_t order, int16_t kind, int16_t eda, double ordered,
                        double sold, double shipped) {
    Insert("NJucd", {{"NJucdID", I4(id)},
                     {"NJucdNHedID", I4(order)},
                     {"NJucdDkbn", I2(kind)},
                     {"NJucdEda", I2(eda)},
                     {"NJucdSuryo", Cy(ordered)},
                     {"NJucdRuikei", Cy(sold)},
                     {"NJucdHaraiRuikei", Cy(shipped)}});
  }

  // The slip's header (a sales slip, unapproved and unreflected unless `more` says otherwise).
  static ado::RecordsetPtr Header(std::vector<Column> more) {
    // A complete set of defaults, so that a case lists only the columns in which its slip differs,
    // such as kind 10 for a purchase slip.
    std::vector<Column> columns = {{"NDfhDkbn", I2(50)},
                                   {"NDfhCheckDate", I4(0)},
                                   {"NDfhConditionClass", I2(0)},
                                   {"NDfhNJuchID", I4(0)},
                                   {"NDfhNSykhID", I4(0)}};
    Merge(columns, std::move(more));
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    for (const Column& column : columns)
      header->SetValue(column.first, column.second);
    header->Update();
    return header;
  }
  // An empty list gives a recordset that has the layout but no rows, which the test of slips
  // without rows depends on.
  static ado::RecordsetPtr Lines(const std::vector<RemainLine>& lines) {
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeNDfRecordset(rows), com::S_OK);
    for (const RemainLine& line : lines) {
      rows->AddNew();
      rows->SetValue("NDfNJucdID", I4(line.orderLine));
      rows->SetValue("NDfNSykdID", I4(line.shipmentLine));
      rows->SetValue("NDfSuryo", Cy(line.quantity));
      rows->SetValue("NDfMkbn", I2(line.lineKind));
      rows->SetValue("NDfKu", I2(line.lineClass));
      rows->SetValue("NDfSiji", I2(line.instruction));
      rows->Update();
    }
    return rows;
  }

  struct Case {
    const char* name;
    std::vector<Column> header;
    std::vector<RemainLine> lines;
    // With true any quantity passes, but the order or shipment lines are still read and handed
    // back.
    bool noQuantityTest;
    // True also when the check does not apply to the slip. For the two remainder checks,
    // handedBack tells the cases apart: true with rows means the slip was checked and fits, true
    // with -1 means it was passed over.
    bool fits;
    int handedBack;  // rows handed back; -1 none
  };

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

TEST_F(RemainChecks, OrderRemainder) {
  const std::vector<Column> order1 = {{"NDfhNJuchID", I4(1)}};
  const std::vector<Column> order4 = {{"NDfhNJuchID", I4(4)}};
  const std::vector<Column> order5 = {{"NDfhNJuchID", I4(5)}};
  const std::vector<Case> cases = {
      {"within the remainder", order1, {{.orderLine = 11, .quantity = 5}}, false, true, 2},
      {"above it", order1, {{.orderLine = 11, .quantity = 6}}, false, false, -1},
      {"a return counts by its size",
       order1,
       {{.orderLine = 11, .quantity = -6}},
       false,
       false,
       -1},
      {"a return within it", order1, {{.orderLine = 11, .quantity = -5}}, false, true, 2},
      {"second line over",
       order1,
       {{.orderLine = 11, .quantity = 1}, {.orderLine = 12, .quantity = 5}},
       false,
       false,
       -1},
      {"a line of another kind is not compared",
       order1,
       {{.orderLine = 11, .quantity = 99, .lineKind = 1}},
       false,
       true,
       2},
      {"a line of no order line is not compared", order1, {{.quantity = 99}}, false, true, 2},
      {"no quantity test", order1, {{.orderLine = 11, .quantity = 99}}, true, true, 2},
      {"order not approved",
       {{"NDfhNJuchID", I4(2)}},
       {{.orderLine = 21, .quantity = 99}},
       false,
       true,
       -1},
      {"slip already approved",
       {{"NDfhNJuchID", I4(1)}, {"NDfhCheckDate", I4(20240505)}},
       {{.orderLine = 11, .quantity = 99}},
       false,
       true,
       -1},
      {"purchase slip against its purchase order",
       {{"NDfhDkbn", I2(10)}, {"NDfhNJuchID", I4(3)}},
       {{.orderLine = 31, .quantity = 7}},
       false,
       true,
       1},
      {"purchase slip over it",
       {{"NDfhDkbn", I2(10)}, {"NDfhNJuchID", I4(3)}},
       {{.orderLine = 31, .quantity = 8}},
       false,
       false,
       -1},
      {"other kinds pass",
       {{"NDfhDkbn", I2(30)}, {"NDfhNJuchID", I4(1)}},
       {{.orderLine = 11, .quantity = 99}},
       false,
       true,
       -1},
      {"a line delivered beyond its quantity has nothing left",
       order5,
       {{.orderLine = 52, .quantity = 5}},
       false,
       false,
       -1},
      {"not even for a return", order5, {{.orderLine = 52, .quantity = -1}}, false, false, -1},
      {"a line asking nothing of it", order5, {{.orderLine = 52, .quantity = 0}}, false, true, 2},
      {"NULL delivered counts as none", order5, {{.orderLine = 51, .quantity = 4}}, false, true, 2},
      {"and holds the line to its quantity",
       order5,
       {{.orderLine = 51, .quantity = 5}},
       false,
       false,
       -1},
      {"a return order's remainder", order4, {{.orderLine = 41, .quantity = -7}}, false, true, 2},
      {"counts by its size", order4, {{.orderLine = 41, .quantity = 7}}, false, true, 2},
      {"above it", order4, {{.orderLine = 41, .quantity = -8}}, false, false, -1},
      {"a return order returned beyond its quantity",
       order4,
       {{.orderLine = 42, .quantity = -1}},
       false,
       false,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr header = Header(c.header);
    ado::RecordsetPtr lines = Lines(c.lines);
    // Declared inside the loop, so that rows handed back for one case cannot be counted for the
    // next.
    ado::RecordsetPtr handed;
    EXPECT_EQ(
        services_->CheckOrderRemain(header.get(), lines.get(), c.noQuantityTest, true, &handed),
        c.fits);
    // A null handle is mapped to -1 to keep it apart from a recordset without rows.
    EXPECT_EQ(handed ? handed->RecordCount() : -1, c.handedBack);
  }
}

TEST_F(RemainChecks, UnreflectedSlipAgainstTheOrderedQuantity) {
  const std::vector<Column> order2 = {{"NDfhNJuchID", I4(2)}};
  const std::vector<Case> cases = {
      {"the ordered quantity", order2, {{.orderLine = 21, .quantity = 10}}, false, true, -1},
      {"more than ordered", order2, {{.orderLine = 21, .quantity = -11}}, false, false, -1},
      {"a discount line is not compared",
       order2,
       {{.orderLine = 21, .quantity = 11, .lineClass = 2}},
       false,
       true,
       -1},
      {"nor one of instruction 3",
       order2,
       {{.orderLine = 21, .quantity = 11, .instruction = 3}},
       false,
       true,
       -1},
      {"a reflected slip is not compared",
       {{"NDfhNJuchID", I4(2)}, {"NDfhConditionClass", I2(1)}},
       {{.orderLine = 21, .quantity = 11}},
       false,
       true,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr header = Header(c.header);
    ado::RecordsetPtr lines = Lines(c.lines);
    // Null for the order lines makes the step read them itself. The noQuantityTest and handedBack
    // values of these cases are not used.
    EXPECT_EQ(services_->CheckUnreflectedOrderQty(*header, *lines, nullptr), c.fits);
  }

  // The order lines CheckOrderRemain hands back are used as they are, not read again.
  ado::RecordsetPtr header = Header({{"NDfhNJuchID", I4(1)}});
  ado::RecordsetPtr lines = Lines({{.orderLine = 11, .quantity = 5}});
  ado::RecordsetPtr handed;
  // ASSERT, because the handed rows are dereferenced below.
  ASSERT_TRUE(services_->CheckOrderRemain(header.get(), lines.get(), false, true, &handed));
  ASSERT_TRUE(handed);
  handed->MoveFirst();
  // Changes only the handed rows: 4 is below the slip's 5, while the stored line still says 10.
  // The two calls below differ only in their last argument, so false followed by true shows which
  // source each of them used.
  handed->SetValue("NJucdSuryo", Cy(4));
  handed->Update();
  EXPECT_FALSE(services_->CheckUnreflectedOrderQty(*header, *lines, handed.get()));
  EXPECT_TRUE(services_->CheckUnreflectedOrderQty(*header, *lines, nullptr));
}

TEST_F(RemainChecks, ShipmentRemainder) {
  const std::vector<Column> shipment7 = {{"NDfhNSykhID", I4(7)}};
  const std::vector<Column> shipment9 = {{"NDfhNSykhID", I4(9)}};
  const std::vector<Case> cases = {
      {"within the in-transit remainder",
       shipment7,
       {{.shipmentLine = 71, .quantity = 4}},
       false,
       true,
       1},
      {"above it", shipment7, {{.shipmentLine = 71, .quantity = 5}}, false, false, -1},
      {"a return above it", shipment7, {{.shipmentLine = 71, .quantity = -5}}, false, false, -1},
      {"a line of another kind",
       shipment7,
       {{.shipmentLine = 71, .quantity = 5, .lineKind = 2}},
       false,
       true,
       1},
      {"no quantity test", shipment7, {{.shipmentLine = 71, .quantity = 50}}, true, true, 1},
      {"a reflected slip is held to it when applied, not here",
       {{"NDfhNSykhID", I4(7)}, {"NDfhConditionClass", I2(1)}},
       {{.shipmentLine = 71, .quantity = 50}},
       false,
       true,
       -1},
      {"an approved slip",
       {{"NDfhNSykhID", I4(7)}, {"NDfhCheckDate", I4(20240505)}},
       {{.shipmentLine = 71, .quantity = 50}},
       false,
       true,
       -1},
      {"a shipment that is gone",
       {{"NDfhNSykhID", I4(8)}},
       {{.shipmentLine = 71, .quantity = 50}},
       false,
       true,
       -1},
      {"a purchase slip",
       {{"NDfhDkbn", I2(10)}, {"NDfhNSykhID", I4(7)}},
       {{.shipmentLine = 71, .quantity = 50}},
       false,
       true,
       -1},
      {"a line sold beyond its quantity has nothing left",
       shipment9,
       {{.shipmentLine = 91, .quantity = 2}},
       false,
       false,
       -1},
      {"NULL sold counts as none",
       shipment9,
       {{.shipmentLine = 92, .quantity = 3}},
       false,
       true,
       2},
      {"and holds the line to its quantity",
       shipment9,
       {{.shipmentLine = 92, .quantity = -4}},
       false,
       false,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr header = Header(c.header);
    ado::RecordsetPtr lines = Lines(c.lines);
    ado::RecordsetPtr handed;
    EXPECT_EQ(
        services_->CheckShipmentRemain(header.get(), lines.get(), c.noQuantityTest, true, &handed),
        c.fits);
    // Shipment 7 has one line and shipment 9 has two, and all lines of the shipment come back
    // whichever one the slip links.
    EXPECT_EQ(handed ? handed->RecordCount() : -1, c.handedBack);
  }
}

TEST_F(RemainChecks, SlipWithoutHeaderOrLinesIsAChangedSlip) {
  // Linked to an order and a shipment at once, so the same header serves both checks.
  ado::RecordsetPtr header = Header({{"NDfhNJuchID", I4(1)}, {"NDfhNSykhID", I4(7)}});
  ado::RecordsetPtr noLines = Lines({});
  ado::RecordsetPtr lines = Lines({{.orderLine = 11, .quantity = 1}});
  ado::RecordsetPtr noHeader;
  ASSERT_EQ(nuvschema::MakeNDfhRecordset(noHeader), com::S_OK);
  for (const bool shipment : {false, true}) {
    // Three ways of having no slip: a header without lines, a header recordset without rows, and a
    // null header. Both checks must answer them alike.
    for (const auto& [h, l] : {std::pair{header.get(), noLines.get()},
                               {noHeader.get(), lines.get()},
                               {nullptr, lines.get()}}) {
      SCOPED_TRACE(shipment ? "shipment" : "order");
      try {
        if (shipment) {
          // The quantity test is off and no place is given for the rows, so the refusal cannot
          // depend on either.
          services_->CheckShipmentRemain(h, l, true, false, nullptr);
        } else {
          services_->CheckOrderRemain(h, l, true, false, nullptr);
        }
        // Reached only if nothing was thrown. ADD_FAILURE does not leave the test, so the other
        // combinations still run.
        ADD_FAILURE() << "checked a slip without rows";
      } catch (const framework::StepFailure& failure) {
        EXPECT_EQ(failure.hr(), NDFREG_E_HEAD_INFO);
      }
    }
  }
}

}  // namespace
