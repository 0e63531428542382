// What an approval hands the stock update for lines linked to order or shipment lines, seen in
// the stock rows the real stock component keeps. The sales slip (reflected) has line 1 (product
// 5, warehouse 1, 2 units, order line 601) and line 2 (product 6, warehouse 1, 3 units, linked to
// nothing). Order line 601 keeps its goods in warehouse 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/schema/EmptyLayouts.h"

namespace {

using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

// The slip, order and shipment exist only as recordsets in memory, while the stock rows are real,
// so each test reads the effect of one step from NZms. Stock starts without rows, and the sign of
// a result shows whether the step took the goods out or put them back. The order and shipment
// steps share the same arguments: the state comes after the four or five recordset pointers' place
// in the call, and the last one tells before from after.
class ApprovalStock : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    services_ = Services();
    ASSERT_EQ(nuvschema::MakeNDfhRecordset(header_), com::S_OK);
    header_->AddNew();
    header_->SetValue("NDfhID", I4(100));
    header_->SetValue("NDfhDkbn", I2(50));
    header_->SetValue("NDfhConditionClass", I2(1));
    header_->Update();
    ASSERT_EQ(nuvschema::MakeNDfRecordset(lines_), com::S_OK);
    AddLine(5, 2, 601, 0);
    AddLine(6, 3, 0, 0);
    ASSERT_EQ(nuvschema::MakeNJuchRecordset(orderHeader_), com::S_OK);
    orderHeader_->AddNew();
    orderHeader_->SetValue("NJuchID", I4(60));
    orderHeader_->Update();
    ASSERT_EQ(nuvschema::MakeNJucdRecordset(orderLines_), com::S_OK);
    orderLines_->AddNew();
    orderLines_->SetValue("NJucdID", I4(601));
    // Warehouse 4 differs from the slip line's warehouse 1, so the stock row shows which of the
    // two was used.
    orderLines_->SetValue("NJucdNEmsSoOldID", I4(4));
    orderLines_->Update();
    ASSERT_EQ(nuvschema::MakeNSykhRecordset(shipmentHeader_), com::S_OK);
    shipmentHeader_->AddNew();
    shipmentHeader_->SetValue("NSykhID", I4(7));
    shipmentHeader_->Update();
    ASSERT_EQ(nuvschema::MakeNSykdRecordset(shipmentLines_), com::S_OK);
    shipmentLines_->AddNew();
    shipmentLines_->SetValue("NSykdID", I4(71));
    shipmentLines_->Update();
  }
  // Lines are entered in warehouse 1. A link of 0 means that the line comes from no order or
  // shipment line.
  void AddLine(int32_t product, double quantity, int32_t orderLine, int32_t shipmentLine) {
    lines_->AddNew();
    lines_->SetValue("NDfNSmsmOldID", I4(product));
    lines_->SetValue("NDfNEmsSoOldID", I4(1));
    lines_->SetValue("NDfSuryo", Cy(quantity));
    lines_->SetValue("NDfMkbn", I2(0));
    lines_->SetValue("NDfNJucdID", I4(orderLine));
    lines_->SetValue("NDfNSykdID", I4(shipmentLine));
    lines_->Update();
  }
  static double Stock(int32_t product, int32_t warehouse) {
    const com::Variant value =
        Value("SELECT NZmsZai FROM NZms WHERE NZmsNSmsmOldID = " + std::to_string(product) +
              " AND NZmsNEmsSoOldID = " + std::to_string(warehouse));
    // A product without a stock row counts as 0, so a 0 here means either no row or a row at zero.
    return value.IsEmpty() || value.IsNull() ? 0.0 : value.ToCy().ToDouble();
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
  ado::RecordsetPtr header_, lines_, orderHeader_, orderLines_, shipmentHeader_, shipmentLines_;
};

TEST_F(ApprovalStock, BeforeStepCountsLinkedLinesInTheOrderLinesWarehouse) {
  EXPECT_EQ(services_->UpdateStockForOrderLines(50, header_.get(), lines_.get(), orderHeader_.get(),
                                                orderLines_.get(), 1, "J6360", 0, -1, false),
            com::S_OK);
  // Its own side (0) gives the sale's stock back, the linked line in warehouse 4.
  EXPECT_EQ(Stock(5, 4), 2);
  EXPECT_EQ(Stock(5, 1), 0);
  EXPECT_EQ(Stock(6, 1), 3);
  lines_->MoveFirst();
  // The warehouse is exchanged for the stock update only; the caller's recordset must still hold 1
  // afterwards.
  EXPECT_EQ(lines_->GetValue("NDfNEmsSoOldID").ToI4(), 1) << "the slip's own lines keep theirs";
}

// Null order recordsets switch the warehouse exchange off, so even the line linked to 601 is
// counted in warehouse 1. The sign turns only for a reflected slip before the change.
TEST_F(ApprovalStock, WithoutOrderLinesTheSlipsLinesGoUnchanged) {
  struct Case {
    const char* name;
    int16_t state;
    bool afterStep;
    double stock;  // of product 6 in warehouse 1
  };
  const std::vector<Case> cases = {{"reflected, before: the opposite", 1, false, 3},
                                   {"reflected, after: as given", 1, true, -3},
                                   {"unreflected, before: as given", 0, false, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stock adds up over calls, so each case starts without rows.
    session().Prepare("DELETE FROM NZms").Execute();
    EXPECT_EQ(services_->UpdateStockForOrderLines(50, header_.get(), lines_.get(), nullptr, nullptr,
                                                  c.state, "J6360", 0, -1, c.afterStep),
              com::S_OK);
    EXPECT_EQ(Stock(6, 1), c.stock);
    // Product 5 has 2 units against 3 of product 6, so its stock is two thirds of the expected
    // value, with the same sign: 3 gives 2 and -3 gives -2.
    EXPECT_EQ(Stock(5, 1), c.stock / 3 * 2);
  }
}

TEST_F(ApprovalStock, LinesInvoicingAShipmentNeverCountTheOthersGoWithTheSwitch) {
  // Line 1 invoices shipment line 71: the shipment took its goods out of stock.
  lines_->MoveFirst();
  // The link is set on the first line only, so the two lines differ in whether a shipment has
  // already counted them.
  lines_->SetValue("NDfNSykdID", I4(71));
  lines_->Update();
  // With switch -1 the other line reaches the stock, before the change and after it alike.
  EXPECT_EQ(
      services_->UpdateStockForShipmentLines(50, header_.get(), lines_.get(), shipmentHeader_.get(),
                                             shipmentLines_.get(), 1, "J6360", 0, -1, false),
      com::S_OK);
  EXPECT_EQ(Stock(5, 1), 0);
  // In the order step the same state before the change gives +3; here it is -3.
  EXPECT_EQ(Stock(6, 1), -3);
  EXPECT_EQ(
      services_->UpdateStockForShipmentLines(50, header_.get(), lines_.get(), shipmentHeader_.get(),
                                             shipmentLines_.get(), 1, "J6360", 0, -1, true),
      com::S_OK);
  EXPECT_EQ(Stock(5, 1), 0);
  // The second call takes out another 3, so -3 becomes -6 and the two calls do not cancel out.
  EXPECT_EQ(Stock(6, 1), -6);
  header_->MoveFirst();
  EXPECT_EQ(header_->GetValue("NDfhID").ToI4(), 100) << "the slip's header is left alone";
}

// A missing slip header is reported by throwing a ComError, not by the returned result.
TEST_F(ApprovalStock, MissingSlipRecordsetIsAPointerError) {
  try {
    services_->UpdateStockForOrderLines(50, nullptr, lines_.get(), nullptr, nullptr, 1, "J6360", 0,
                                        -1, false);
    // Reached only if nothing was thrown, which would otherwise let the test pass unnoticed.
    ADD_FAILURE() << "no header";
  } catch (const com::ComError& error) {
    EXPECT_EQ(error.hr(), com::E_POINTER);
  }
}

}  // namespace
