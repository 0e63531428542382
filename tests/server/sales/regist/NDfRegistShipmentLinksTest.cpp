// The shipment lines and header a sales slip's lines move, written through the real shipment
// table component.
//
// Shipment 7 (made from order 1): line 71 goods (10 shipped, 4 invoiced, 2 delivered otherwise:
// 4 in transit), line 72 of another kind, line 73 a tax line. Shipment 8 is closed (its end flag
// holds a date): line 81. Shipment 9 has no lines.
#include <gtest/gtest.h>

#include <functional>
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

// Drives the steps that book a sales slip's lines on the shipment they came from, and checks the
// stored shipment rows afterwards. The fixture stores the shipments, turns short line records into
// slip recordsets and reads the results back with SQL. Booking raises a goods line's invoiced
// quantity and may close the line, an update books the difference to the stored slip, and a revert
// takes the stored slip's quantities off again. The header step then derives the shipment's end
// flag from its lines.
struct ShipmentLinksLine {
  int32_t shipmentLine = 0;
  double quantity = 0;
  int16_t instruction = 0;
};

class ShipmentLinks : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    InsertCompany();
    Insert("NSykh", {{"NSykhID", I4(7)},
                     {"NSykhDkbn", I2(25)},
                     {"NSykhNJuchID", I4(1)},
                     {"NSykhDenpEndDateFlg", I4(0)},
                     {"NSykhKingaku4", Cy(0)}});
    // The last three figures are shipped, invoiced and delivered. The 2 delivered make 4, not 6,
    // the most that a slip can still invoice.
    ShipmentLine(71, 7, 1, 0, 10, 4, 2);
    ShipmentLine(72, 7, 2, 1, 1, 0, 0);
    // No test marks this line done, so it shows whether the header step passes over kind 7.
    ShipmentLine(73, 7, 3, 7, 0, 0, 0);
    Insert("NSykh",
           {{"NSykhID", I4(8)}, {"NSykhDkbn", I2(25)}, {"NSykhDenpEndDateFlg", I4(20240501)}});
    // Done is 1 while the end date stays 0, which is why this line reads 5/1/0 when nothing has
    // written to it.
    ShipmentLine(81, 8, 1, 0, 5, 5, 0, 1);
    Insert("NSykh", {{"NSykhID", I4(9)}, {"NSykhDkbn", I2(25)}, {"NSykhDenpEndDateFlg", I4(0)}});
    services_ = Services();
  }

  // The end date starts at 0 on each line, so a date found later was written by the step under
  // test.
  static void ShipmentLine(int32_t id, int32_t shipment, int16_t eda, int16_t kind, double shipped,
                           double invoiced, double delivered, int16_t done = 0) {
    Insert("NSykd", {{"NSykdID", I4(id)},
                     {"NSykdNHedID", I4(shipment)},
                     {"NSykdDkbn", I2(25)},
                     {"NSykdEda", I2(eda)},
                     {"NSykdMkbn", I2(kind)},
                     {"NSykdSketa", I2(0)},
                     {"NSykdSuryo", Cy(shipped)},
                     {"NSykdRuikei", Cy(invoiced)},
                     {"NSykdRuikei2", Cy(delivered)},
                     {"NSykdSumiFlg", I2(done)},
                     {"NSykdEndUriDate", I4(0)}});
  }
  static ado::RecordsetPtr Lines(const std::vector<ShipmentLinksLine>& lines) {
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeNDfRecordset(rows), com::S_OK);
    for (const ShipmentLinksLine& line : lines) {
      rows->AddNew();
      rows->SetValue("NDfNSykdID", I4(line.shipmentLine));
      rows->SetValue("NDfSuryo", Cy(line.quantity));
      rows->SetValue("NDfSiji", I2(line.instruction));
      rows->SetValue("NDfSketa", I2(0));
      rows->SetValue("NDfMkbn", I2(0));
      rows->Update();
    }
    return rows;
  }
  static ado::RecordsetPtr Touched() {
    ado::RecordsetPtr rows;
    EXPECT_EQ(nuvschema::MakeNSykdRecordset(rows), com::S_OK);
    return rows;
  }
  // "invoiced/done/end date" of a shipment line.
  static std::string State(int32_t line) {
    const std::string where = " FROM NSykd WHERE NSykdID = " + std::to_string(line);
    // The cast to int drops decimals, so the cases keep to whole quantities.
    return std::to_string(static_cast<int>(Value("SELECT NSykdRuikei" + where).ToCy().ToDouble())) +
           "/" + std::to_string(Value("SELECT NSykdSumiFlg" + where).ToI2()) + "/" +
           std::to_string(Value("SELECT NSykdEndUriDate" + where).ToI4());
  }
  // Turns a thrown StepFailure into its code. A step's own return value is dropped, and an
  // exception of another type escapes and fails the test.
  static com::HRESULT Refusal(const std::function<void()>& step) {
    try {
      step();
    } catch (const framework::StepFailure& failure) {
      return failure.hr();
    }
    return com::S_OK;
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

TEST_F(ShipmentLinks, SalesLinesInvoiceWhatIsInTransit) {
  struct Case {
    const char* name;
    ShipmentLinksLine line;
    com::HRESULT result;
    std::string line71;
    std::string line72;
  };
  const std::vector<Case> cases = {
      {"no instruction: unwritten", {71, 4, 0}, com::S_OK, "4/0/0", "0/0/0"},
      {"the whole remainder completes it", {71, 4, 1}, com::S_OK, "8/1/20240520", "0/0/0"},
      {"part of it", {71, 3, 1}, com::S_OK, "7/0/0", "0/0/0"},
      {"one more than the remainder", {71, 5, 1}, NDFREG_E_DITL_INFO, "4/0/0", "0/0/0"},
      {"up to the shipped quantity", {71, 4, 2}, com::S_OK, "8/1/20240520", "0/0/0"},
      {"beyond the shipped quantity", {71, 5, 2}, NDFREG_E_DITL_INFO, "4/0/0", "0/0/0"},
      {"a line of another kind is done", {72, 1, 1}, com::S_OK, "4/0/0", "0/1/20240520"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the stored lines, so each one first restores them. Clearing
    // NSykdProgramClass lets the last check tell an untouched row from one rewritten with the same
    // figures.
    session()
        .Prepare(
            "UPDATE NSykd SET NSykdRuikei = ?, NSykdSumiFlg = 0, NSykdEndUriDate = 0, "
            "NSykdProgramClass = NULL WHERE NSykdID = 71")
        .Bind(1, Cy(4))
        .Execute();
    session()
        .Prepare("UPDATE NSykd SET NSykdSumiFlg = 0, NSykdEndUriDate = 0 WHERE NSykdID = 72")
        .Execute();
    const auto lines = Lines({c.line});
    const auto touched = Touched();
    EXPECT_EQ(Refusal([&] {
                services_->ApplyShipmentLines(25, 7, 20240520, "J6360", 3, *lines, *touched);
              }),
              c.result);
    EXPECT_EQ(State(71), c.line71);
    EXPECT_EQ(State(72), c.line72);
    // A booked line leaves one row in touched, holding the quantity this slip moved and not the
    // running total: 4, not 8, for the whole remainder.
    if (c.result == com::S_OK && c.line.instruction != 0) {
      ASSERT_EQ(touched->RecordCount(), 1);
      touched->MoveFirst();
      EXPECT_EQ(touched->GetValue("NSykdSuryo").ToCy().ToDouble(), c.line.quantity);
    }
    if (c.line.instruction == 0) {
      EXPECT_TRUE(Value("SELECT NSykdProgramClass FROM NSykd WHERE NSykdID = 71").IsNull());
    }
  }
}

TEST_F(ShipmentLinks, ShipmentHeaderFollowsItsOpenLines) {
  ado::RecordsetPtr header;
  ASSERT_EQ(nuvschema::MakeNSykhRecordset(header), com::S_OK);
  EXPECT_EQ(services_->UpdateShipmentSlip(25, "J6360", 3, 7, *header), com::S_OK);
  EXPECT_EQ(Value("SELECT NSykhDenpEndDateFlg FROM NSykh WHERE NSykhID = 7").ToI4(), 0);
  session().Prepare("UPDATE NSykd SET NSykdSumiFlg = 1 WHERE NSykdID IN (71, 72)").Execute();
  // Each call gets a newly made header recordset, so no row of the call before is carried into it.
  ASSERT_EQ(nuvschema::MakeNSykhRecordset(header), com::S_OK);
  EXPECT_EQ(services_->UpdateShipmentSlip(25, "J6360", 3, 7, *header), com::S_OK);
  EXPECT_EQ(Value("SELECT NSykhDenpEndDateFlg FROM NSykh WHERE NSykhID = 7").ToI4(), 1)
      << "an open tax line does not count";
  EXPECT_EQ(Value("SELECT NSykhProgramClass FROM NSykh WHERE NSykhID = 7").ToText(), "J6360");
  ASSERT_EQ(nuvschema::MakeNSykhRecordset(header), com::S_OK);
  EXPECT_EQ(services_->UpdateShipmentSlip(25, "J6360", 3, 8, *header), com::S_OK);
  EXPECT_EQ(Value("SELECT NSykhDenpEndDateFlg FROM NSykh WHERE NSykhID = 8").ToI4(), 20240501)
      << "a closing date stays";
  ASSERT_EQ(nuvschema::MakeNSykhRecordset(header), com::S_OK);
  // With no lines to follow, the step deletes the header row instead of setting its end flag.
  EXPECT_EQ(services_->UpdateShipmentSlip(25, "J6360", 3, 9, *header), com::S_OK);
  EXPECT_EQ(Count("NSykh", "NSykhID = 9"), 0);
  int32_t order = -1;
  EXPECT_EQ(services_->GetShipmentOrderID(7, order), 7);
  EXPECT_EQ(order, 1);
  // Resetting to -1 shows that a lookup returning 0 leaves the argument as it was.
  order = -1;
  EXPECT_EQ(services_->GetShipmentOrderID(9, order), 0);
  EXPECT_EQ(order, -1);
}

TEST_F(ShipmentLinks, DeleteAndUpdateGiveQuantitiesBack) {
  session()
      .Prepare("UPDATE NSykd SET NSykdRuikei = ?, NSykdSumiFlg = 1 WHERE NSykdID = 71")
      .Bind(1, Cy(8))
      .Execute();
  InsertHeader(100, 50, {{"NDfhNSykhID", I4(7)}});
  InsertLine(
      1001, 100, 50, 1,
      {{"NDfNSykdID", I4(71)}, {"NDfSuryo", Cy(4)}, {"NDfSketa", I2(0)}, {"NDfMkbn", I2(0)}});

  // An update to 3 gives one back and opens the line; then deleting gives the rest back.
  const auto now = Lines({{71, 3, 1}});
  auto touched = Touched();
  // The 4 stored for slip 100 comes off and the 3 of the new rows goes on: 8 - 4 + 3 = 7. With 2
  // delivered that is 9 of 10, so the line is open again.
  EXPECT_EQ(services_->ApplyShipmentLinesOnUpdate(25, 7, 20240520, "J6360", 3, *now, 100, *touched),
            com::S_OK);
  EXPECT_EQ(State(71), "7/0/0");
  // The revert takes its quantity from the stored slip line, so that must hold the new 3 first: 7
  // - 3 = 4.
  session().Prepare("UPDATE NDf SET NDfSuryo = ? WHERE NDfID = 1001").Bind(1, Cy(3)).Execute();
  touched = Touched();
  EXPECT_EQ(services_->RevertShipmentLines(25, 7, 100, "J6360", 3, *touched), com::S_OK);
  EXPECT_EQ(State(71), "4/0/0");
  ASSERT_EQ(touched->RecordCount(), 1);

  InsertHeader(200, 50, {{"NDfhNSykhID", I4(8)}});
  InsertLine(2001, 200, 50, 1, {{"NDfNSykdID", I4(81)}, {"NDfSuryo", Cy(5)}, {"NDfMkbn", I2(0)}});
  EXPECT_EQ(Refusal([&] { services_->RevertShipmentLines(25, 8, 200, "J6360", 3, *touched); }),
            NDFREG_E_DITL_INFO);
  const auto removed = Lines({});
  EXPECT_EQ(Refusal([&] {
              services_->ApplyShipmentLinesOnUpdate(25, 8, 20240520, "J6360", 3, *removed, 200,
                                                    *touched);
            }),
            NDFREG_E_DITL_INFO);
  // Neither refused step may have written to the line before it failed.
  EXPECT_EQ(State(81), "5/1/0");
}

}  // namespace
