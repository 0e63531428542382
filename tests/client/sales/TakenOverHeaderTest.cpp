// Units (the number field set and entered by code; the clerk's own road by keys on X is the clerk
// suite's, tests/clerk):
// A slip taken over is shown whole, as any slip the document holds: the header the server built
// from the source (its employee and department, its projects, its destination, its contact and
// remarks, the dates) stands on the form, not only the lines and totals. On a real site with the
// real fronts, the order-received number typed.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <string>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/sales/FormCommands.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LinkedSlips.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "client/slipkit/ApprovalStamp.h"
#include "host/BookCheck.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/HostContract.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/client/sales/SourceSlipRows.h"
#include "tests/support/ModalSteps.h"

namespace {

namespace sample = components::sample;

// Default date of the form, date in the shipment record and both dates of the stored slip. The
// order is dated 20240501 and the shipment 20240510, so a header that holds this date did not copy
// its source's own.
constexpr int32_t kTakeOverDate = 20240515;

// The tests read the form through Text, Date and GridText and compare it with a literal or with
// the document's header. Where both sides could be blank together, as for the employee, department
// and destination names, a second check demands that the form's text is not empty.
class TakenOverHeaderTest : public sales_test::SalesFormFixture<> {
 protected:
  TakenOverHeaderTest()
      : SalesFormFixture(
            {.moreModules = {NUVO_NJUCREGIST_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH}}) {}

  void PrepareSite() override {
    // The company uses three project classes; the second is the header's project 2.
    session().Execute(
        "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
        "VALUES ('100', '工事', 5, 0), ('200', '企画', 5, 0), ('300', '部内', 5, 0)");
    // The order below names this project by its ID, so PjID is fixed at 201 here. Class '200'
    // makes it a project 2, and its period, the whole of 2024, covers both the order's date and
    // the sales date.
    session().Execute(
        "INSERT INTO Pj (PjID, PjCode, PjName, PjPjClassCode, PjStartDate, PjEndDate) VALUES "
        "(201, 'P2-01', '新店舗計画', '200', 20240101, 20241231)");
  }
  void PrepareForm() override {
    doc_->LoadTaxCodes();
    // With automatic numbering off and the number field emptied, the order test can type a slip
    // number of its own.
    view_->headerState().autoNumber = false;
    view_->SetDlgItemText(19101, "");
    view_->ShowDefaultDates(kTakeOverDate);
    // Messages raised during set-up are dropped, so the loops that end the tests report only what
    // the tests caused.
    answers.boxes.clear();
  }

  std::string Text(int32_t id) const { return view_->GetDlgItemText(id); }
  // A missing control, or one of another type, gives 0, so the comparison with a real date fails
  // instead of dereferencing null.
  int32_t Date(int32_t id) const {
    auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(id));
    return date != nullptr ? date->get_Date() : 0;
  }
  // Reads row 0 only. If the control is not such a grid the answer is empty, which the caller's
  // check for a non-empty name turns into a failure.
  std::string GridText(int32_t id, const char* key) const {
    auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(view_->GetDlgItem(id));
    return grid != nullptr ? sales_test::CellText(*grid, key, 0) : std::string();
  }
};

TEST_F(TakenOverHeaderTest, AnOrderTakenOverShowsTheHeaderItsSlipCarries) {
  // The order of clerk Sato of purchasing, for project 2 P2-01, delivered to Nagoya.
  const int32_t order = sales_test::InsertOrder({.number = 801, .date = 20240501}, 3);
  // The inserted order gets header values that the customer alone would not bring. Only then can
  // the form's contents be traced to the source slip.
  auto source = session().Prepare(
      "UPDATE NJuch SET NJuchTanOldID = ?, NJuchBmnOldID = ?, NJuchPj2ID = 201, "
      "NJuchCykOldID = ?, NJuchTanmei = '佐藤様', NJuchTekmei = '午前中に納品' WHERE NJuchID = ?");
  source.Bind(1, com::Variant(sample::kEmployeeSato));
  source.Bind(2, com::Variant(sample::kDepartmentPurchase));
  source.Bind(3, com::Variant(sample::kCustomerNagoya));
  source.Bind(4, com::Variant(order));
  source.Step();

  sales_test::TypeSlipNumberAndCustomer(*view_);
  ASSERT_EQ(doc_->working().header.NDfhLink1OldID, sample::kCustomerTokyo);
  // The employee is 0001 here and must be 0003 afterwards. Without this check, a form that had
  // shown 0003 from the start would pass as well.
  ASSERT_EQ(Text(19082), "0001") << "the customer's own employee before the take-over";
  sales_test::EnterHeaderItem(*view_, j6360::kItemOrder);
  view_->SetDlgItemText(19085, "801");
  {
    // The steps are set before the move because the dialogs open inside it: first the pending-slip
    // list, where the first entry is taken, then the inspection dialog, where the button is
    // pressed. A changed order of dialogs needs the same change here.
    nuvo_test::ModalSteps steps({nuvo_test::TakeFirst, nuvo_test::Press("明細毎指示")});
    // Setting the field's text takes nothing over; moving on from the field is what starts the
    // take-over of order 801.
    view_->headerNavigation().MoveHeaderItem(1);
  }
  const j6360::SalesSlipHeader& header = doc_->working().header;
  // These two stop the test if nothing was taken over, since the comparisons below would then
  // describe a slip that only has its customer.
  ASSERT_EQ(header.NDfhNJuchID, order);
  ASSERT_EQ(doc_->working().lines[0].NDfSuryo, com::Currency::Int(3));

  EXPECT_EQ(Text(19099), "C001");
  EXPECT_EQ(Text(19093), "801");
  EXPECT_EQ(Text(19082), "0003");
  EXPECT_EQ(Text(19029), header.NDfhMatch2PersonName.Utf8());
  EXPECT_FALSE(Text(19029).empty());
  EXPECT_EQ(Text(19083), header.NDfhSoshikiCode.Utf8());
  EXPECT_EQ(Text(19033), header.NDfhSoshikiName.Utf8());
  EXPECT_FALSE(Text(19033).empty());
  EXPECT_EQ(Text(19084), "P2-01");
  EXPECT_EQ(Text(19040), "新店舗計画");
  EXPECT_EQ(Text(19086), "C003");
  EXPECT_EQ(GridText(19178, "NAME1"), header.NDfhMatch3PersonLastName.Utf8());
  EXPECT_FALSE(GridText(19178, "NAME1").empty());
  EXPECT_EQ(Text(19087), "佐藤様");
  EXPECT_EQ(Text(19088), "午前中に納品");
  EXPECT_EQ(Date(19007), header.NDfhYmd1);
  EXPECT_EQ(Date(19009), header.NDfhYmd2);
  // The slip carries the form's sales date, not the order's 20240501.
  EXPECT_EQ(header.NDfhYmd1, kTakeOverDate);
  EXPECT_EQ(Text(19065), std::to_string(doc_->CountUsedRows())) << "the line count";
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  EXPECT_TRUE(view_->widget()->grab().save(
      QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/j6360-taken-over.png")));
}

// The shipment screen hands a shipment over to be inspected line by line: the slip is shown
// whole and the input goes on into the first line.
TEST_F(TakenOverHeaderTest, AShipmentHandedOverIsShownWholeAndTheInputGoesIntoItsFirstLine) {
  // Number 252 and quantity 7 belong to the source; the request below names the shipment by its
  // ID, so no pending-slip list opens and one modal step is enough.
  const int32_t shipment = sales_test::InsertShipment({.number = 252, .date = 20240510}, 7);
  session().Execute("UPDATE NSykh SET NSykhTekmei = '検品後に請求' WHERE NSykhID = " +
                    std::to_string(shipment));
  ui::HostCallerRecord caller{};
  // Five units are copied without the literal's terminator; the {} above has already zeroed
  // whatever follows them.
  std::copy_n(u"J9461", 5, caller.programId);
  // The request carries this record as a run of 32-bit integers, so field order and sizes are the
  // message's format. Two integers (8 bytes), 14 UTF-16 units (28) and two integers (8) make 44
  // bytes without padding, which gives a count of 11. A field added or resized changes what the
  // receiver reads.
  struct {
    int32_t shipmentId, customerOldId;
    char16_t code[14];
    int32_t date, number;
  } record{shipment, sample::kCustomerTokyo, u"C001", kTakeOverDate, 0};
  ui::HostRequestRecord request{1, reinterpret_cast<const int32_t*>(&record),
                                sizeof record / sizeof(int32_t)};
  {
    nuvo_test::ModalSteps steps({nuvo_test::Press("明細毎指示")});
    // SendMessage returns only after the form has handled the request, so the addresses of these
    // local records stay valid throughout. The dialog is answered within the same call.
    EXPECT_EQ(view_->SendMessage(j6360::kMsgTakeOverRequest, reinterpret_cast<ui::WPARAM>(&caller),
                                 reinterpret_cast<ui::LPARAM>(&request)),
              1);
  }
  const j6360::SalesSlipHeader& header = doc_->working().header;
  ASSERT_EQ(header.NDfhNSykhID, shipment);
  EXPECT_EQ(Text(19099), "C001");
  EXPECT_EQ(Text(19252), "252");
  EXPECT_EQ(Text(19082), "0001");
  EXPECT_EQ(Text(19083), header.NDfhSoshikiCode.Utf8());
  EXPECT_EQ(Text(19088), "検品後に請求");
  EXPECT_EQ(Date(19007), header.NDfhYmd1);
  // Starting at -1 keeps an untouched output from passing for row 0.
  int32_t row = -1;
  const std::string cell = view_->detailGrid()->GetCurCell(&row, nullptr);
  EXPECT_EQ(row, 0);
  EXPECT_FALSE(cell.empty());
  EXPECT_GE(view_->inputOrder().curItem, j6360::kItemFirstColumn) << "the input is in the lines";
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  // This slip is never registered, so the test releases the take-over's locks itself and expects
  // that to succeed.
  EXPECT_TRUE(doc_->UnlockRecords());
}

// A slip another program opens is shown with its own number, its approval stamp, and no way to
// link it to an earlier slip or to end a search it is no part of.
TEST_F(TakenOverHeaderTest, ASlipAnotherProgramOpensShowsItsNumberAndStamp) {
  auto& header = doc_->working().header;
  header.NDfhYmd1 = header.NDfhYmd2 = kTakeOverDate;
  header.NDfhDenno = 4711;
  header.NDfhLink1OldID = sample::kCustomerTokyo;
  header.NDfhNTmsmTcd.AssignUtf8("C001");
  header.NDfhTanOldID = sample::kEmployeeYamada;
  header.NDfhBmnOldID = sample::kDepartmentSales;
  header.NDfhTax = 1;
  header.NDfhTekmei.AssignUtf8("店頭渡し");
  j6360::SalesSlipLine& line = *doc_->GetRowPtr(0);
  line.NDfNSmsmOldID = sample::kProductNotebook;
  line.NDfNSmsmScd.AssignUtf8("P006");
  line.NDfMei.AssignUtf8("ノート");
  line.NDfNEmsSoOldID = sample::kWarehouseMain;
  line.NDfSuryo = com::Currency::Int(2);
  line.NDfTanka = com::Currency::Int(100);
  line.NDfKingaku = com::Currency::Int(200);
  line.NDfTaxRate = com::Currency::Text("0.1");
  line.NDfTax = 3;
  line.NDfTaxCode.AssignUtf8("10");
  line.NDfTaxCodeKbn = 2;
  // The line is filled field by field, so its used mark and then the calculated amounts have to be
  // brought up to date before registration.
  doc_->UpdateRowUsed(0);
  doc_->RecalcAllRows();
  // Must precede RegisterSlip: the approval is stored with the slip, and the stamp checked below
  // depends on it.
  doc_->SetApproveRequest(true);
  ASSERT_EQ(doc_->RegisterSlip(true), 1);
  const int32_t stored[] = {doc_->LastRegisteredId()};
  ASSERT_NE(stored[0], 0);
  // Empties the document, so whatever the form shows afterwards was loaded through the request and
  // is not left over from the slip built above.
  doc_->ClearSlip();
  ui::HostCallerRecord caller{};
  std::copy_n(u"J6361", 5, caller.programId);
  ui::HostRequestRecord open{1, stored};
  answers.boxes.clear();
  EXPECT_EQ(view_->SendMessage(j6360::kMsgTakeOverRequest, reinterpret_cast<ui::WPARAM>(&caller),
                               reinterpret_cast<ui::LPARAM>(&open)),
            1);
  ASSERT_EQ(doc_->working().header.NDfhID, stored[0]);
  // Compared with the number in the loaded header rather than with the 4711 set above.
  EXPECT_EQ(Text(19101), std::to_string(doc_->working().header.NDfhDenno));
  EXPECT_EQ(Text(19100), "0");
  EXPECT_TRUE(view_->GetDlgItem(19100)->IsWindowVisible()) << "no editor over the slip class";
  // The line's 2 × 100.
  EXPECT_EQ(Text(19059), "200");
  EXPECT_EQ(Text(19099), "C001");
  EXPECT_EQ(Text(19088), "店頭渡し");
  EXPECT_TRUE(view_->commands().stamp().approved()) << "the stamp of the approved slip";
  // Each difference found in the books becomes a failure of its own with its description; an empty
  // result passes.
  for (const host::BookDifference& difference : host::CheckBooks(session()))
    ADD_FAILURE() << host::Describe(difference);
  for (const int32_t button : {19067, 19070, 19073, 19072})
    EXPECT_FALSE(view_->GetDlgItem(button)->IsWindowEnabled()) << button;
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  // Creating a directory that already exists is no error, so the tests can share the folder in any
  // order.
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  EXPECT_TRUE(view_->widget()->grab().save(
      QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/j6360-requested-slip.png")));
}

}  // namespace
