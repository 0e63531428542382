// Units (the fields set, the items entered and messages posted by code where a case needs them; the
// clerk's own road by keys on X is the clerk suite's, tests/clerk):
// The header of the sales slip typed on a real site: the floating editors
// over the fields, Enter, Tab and the arrows moving through the items, the customer, employee,
// department, project and direct-delivery codes checked against the masters at the sales date,
// refusals answered through the message handler with the old value back and the caret in the
// field, the destination dialog for a new direct-delivery code, and a loaded slip's header.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

#include "client/common/InputChokDlg.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/sales/CustomerEntry.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderFieldChecks.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipDisplay.h"
#include "client/sales/SlipRegistration.h"
#include "client/sales/SlipTotals.h"
#include "host/ScreenSetup.h"
#include "platform/sample/SampleCompany.h"
#include "platform/tools/Dates.h"
#include "platform/ui/MdiFrame.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;

std::string CellText(nuvclient::CNuvTbl2* grid, const char* key) {
  return sales_test::CellText(*grid, key, 0);
}

class HeaderEntryTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareSite() override {
    // Projects of the second and third classification: one running, one not yet started,
    // one ended on the slip's day.
    session().Execute(
        "INSERT INTO Pj (PjCode, PjName, PjPjClassCode, PjStartDate, PjEndDate) VALUES "
        "('P2-01', '新店舗計画', '200', 20240101, 20241231), "
        "('P2-02', '来期展示会', '200', 20240601, 20250331), "
        "('P2-03', '春の催事', '200', 20240101, 20240515), "
        "('P3-01', '社内研修', '300', 20240101, 99991231)");
    session().Execute(
        "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
        "VALUES ('100', '工事', 5, 0), ('200', '企画', 5, 0), ('300', '部内', 5, 0)");
  }
  void PrepareForm() override {
    // A new slip is numbered by the server: the number field says so and takes no input.
    EXPECT_TRUE(view_->headerState().autoNumber);
    EXPECT_EQ(Text(19101), "自 動  ");
    // These tests type the slip number, as clerks do for the typed-number classes.
    view_->headerState().autoNumber = false;
    view_->SetDlgItemText(19101, "");
    view_->ShowDefaultDates(20240515);
    answers.boxes.clear();
  }

  j6360::HeaderNavigation& nav() { return view_->headerNavigation(); }
  int32_t item() const { return view_->inputOrder().curItem; }
  std::string Text(int32_t id) const { return view_->GetDlgItemText(id); }
  // Enters `item` as a click on its field does.
  void Enter(int32_t item) { sales_test::EnterHeaderItem(*view_, item); }
  void Type(const std::string& text) { sales_test::TypeKeys(text); }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    sales_test::PressKey(key, mods);
  }
  // The message numbers of the boxes shown, 0 for a text of no number; the boxes are cleared.
  std::vector<int32_t> Messages(const std::vector<int32_t>& known) {
    const auto numbers = sales_test::MessageNumbers(answers.boxes, known);
    answers.boxes.clear();
    return numbers;
  }
  // The editor (the code editor unless told) lies over `field`, which is hidden, and has the
  // focus.
  void ExpectEditorOver(int32_t field, int32_t editorId = 19097) {
    ui::CWnd* editor = view_->GetDlgItem(editorId);
    ui::CRect over, under;
    editor->GetWindowRect(&over);
    view_->GetDlgItem(field)->GetWindowRect(&under);
    EXPECT_EQ(over.left, under.left) << field;
    EXPECT_EQ(over.top, under.top) << field;
    EXPECT_FALSE(view_->GetDlgItem(field)->IsWindowVisible()) << field;
    EXPECT_TRUE(editor->widget()->hasFocus() ||
                editor->widget()->isAncestorOf(QApplication::focusWidget()))
        << field;
  }
};

TEST_F(HeaderEntryTest, AClerkWalksTheHeaderWithEnterTabAndArrows) {
  const j6360::SalesSlipHeader& header = doc_->working().header;
  Enter(j6360::kItemSlipClass);
  Type("0");
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemSalesDate);
  // The sales date typed into the date control; the billing date follows it.
  Type("20240516");
  Key(Qt::Key_Tab);
  EXPECT_EQ(header.NDfhYmd1, 20240516);
  EXPECT_EQ(header.NDfhYmd2, 20240516);
  ASSERT_EQ(item(), j6360::kItemBillingDate);
  Key(Qt::Key_Down);
  ASSERT_EQ(item(), j6360::kItemSlipNumber);
  Type("1234");
  Key(Qt::Key_Right);
  EXPECT_EQ(header.NDfhDenno, 1234);
  ASSERT_EQ(item(), j6360::kItemCustomer);
  ExpectEditorOver(19099);
  // The field's hint: its message whole, the reference key with it.
  EXPECT_EQ(view_->headerState().hint,
            "得意先コードを入力します。　［参照］ボタンまたはF8キーで得意先を一覧から選べます。");
  Type("C001");
  Key(Qt::Key_Return);
  EXPECT_EQ(header.NDfhLink1OldID, components::sample::kCustomerTokyo);
  EXPECT_EQ(header.NDfhNTmsmTcd.Utf8(), "C001");
  auto* customerGrid = dynamic_cast<nuvclient::CNuvTbl2*>(view_->GetDlgItem(19177));
  EXPECT_FALSE(CellText(customerGrid, "NAME1").empty());
  EXPECT_EQ(CellText(customerGrid, "TEL"), "TEL：");
  EXPECT_EQ(Text(19082), header.NDfhEmployeeCode.Utf8());
  // The three link numbers are passed with Enter, then the direct-delivery destination.
  ASSERT_EQ(item(), j6360::kItemEstimate);
  Key(Qt::Key_Return);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemDirect);
  Type("C003");
  Key(Qt::Key_Tab);
  EXPECT_EQ(header.NDfhNTmsm3Tcd.Utf8(), "C003");
  EXPECT_EQ(header.NDfhCykOldID, components::sample::kCustomerNagoya);
  auto* directGrid = dynamic_cast<nuvclient::CNuvTbl2*>(view_->GetDlgItem(19178));
  EXPECT_EQ(CellText(directGrid, "NAME1"), header.NDfhMatch3PersonLastName.Utf8());
  EXPECT_FALSE(CellText(directGrid, "NAME1").empty());
  ASSERT_EQ(item(), j6360::kItemContact);
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemEmployee);
  // Suzuki belongs to purchasing (201) from 2024-04-01: the department follows the employee.
  Type("0002");
  Key(Qt::Key_Return);
  EXPECT_EQ(header.NDfhTanOldID, components::sample::kEmployeeSuzuki);
  EXPECT_EQ(header.NDfhSoshikiCode.Utf8(), "201");
  EXPECT_EQ(Text(19083), "201");
  EXPECT_FALSE(Text(19029).empty());
  ASSERT_EQ(item(), j6360::kItemDepartment);
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemProject2);
  Type("P2-01");
  Key(Qt::Key_Return);
  EXPECT_EQ(header.NDfhPj2Code.Utf8(), "P2-01");
  EXPECT_EQ(Text(19040), "新店舗計画");
  ASSERT_EQ(item(), j6360::kItemProject3);
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemRemarks);
  Type("至急");
  Key(Qt::Key_Return);
  EXPECT_EQ(header.NDfhTekmei.Utf8(), "至急");
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemSlipKind);
  // Back again: Shift+Tab, Up, Shift+Enter and Left (the caret at the start) each go one
  // item back.
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(item(), j6360::kItemClassCode);
  Key(Qt::Key_Up);
  EXPECT_EQ(item(), j6360::kItemRemarks);
  Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(item(), j6360::kItemProject3);
  Key(Qt::Key_Left);
  EXPECT_EQ(item(), j6360::kItemProject2);
  EXPECT_EQ(Text(19084), "P2-01");
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  // Forward past the slip kind the detail grid takes the input, on the first line's product
  // code (a line without a product takes nothing else).
  Enter(j6360::kItemSlipKind);
  Key(Qt::Key_Return);
  EXPECT_EQ(item(), 31);
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  const std::string picture = std::string(NUVO_TEST_OUTPUT_DIR) + "/j6360-header.png";
  ASSERT_TRUE(frame_->widget()->grab().save(QString::fromStdString(picture)));
}

TEST_F(HeaderEntryTest, EachRefusedCustomerShowsItsMessageAndPutsTheSlipsCodeBack) {
  j6360::CustomerEntry& customer = view_->customerEntry();
  doc_->working().header.NDfhNTmsmTcd.AssignUtf8("C002");
  int32_t answered = 0;
  customer.fetch = [&](int32_t, int16_t, int16_t, int32_t) {
    ado::RecordsetPtr rows = ado::MakeRecordset({ado::FieldInfo{"NTmsmResult", ado::adInteger}});
    std::vector<com::Variant> row{com::Variant(answered)};
    rows->AppendRow(row);
    rows->MoveFirst();
    return rows;
  };
  const struct {
    int32_t result;
    int32_t message;  // 0: the text naming the code
  } cases[] = {{200, 1772}, {201, 1774}, {202, 0},    {203, 0},    {204, 2215}, {205, 1799},
               {206, 1798}, {207, 2184}, {208, 2185}, {209, 2186}, {210, 2187}, {211, 2188},
               {212, 2189}, {300, 0},    {301, 0},    {305, 0},    {310, 0}};
  for (const auto& c : cases) {
    answered = c.result;
    Enter(j6360::kItemCustomer);
    view_->SetDlgItemText(19099, "C001");
    EXPECT_EQ(customer.CheckCustomerCode(0), 0) << c.result;
    ProcessEvents();
    ASSERT_EQ(answers.boxes.size(), 1u) << c.result;
    if (c.message != 0)
      EXPECT_EQ(answers.boxes[0].text, nuvclient::CUtility::LoadMessageText(c.message)) << c.result;
    else
      EXPECT_NE(answers.boxes[0].text.find(std::to_string(c.result)), std::string::npos);
    answers.boxes.clear();
    EXPECT_EQ(Text(19099), "C002") << c.result;
    EXPECT_EQ(item(), j6360::kItemCustomer);
    ExpectEditorOver(19099);
    EXPECT_EQ(doc_->working().header.NDfhLink1OldID, 0);
  }
}

TEST_F(HeaderEntryTest, CodesTheMastersRefuseAtTheSalesDateGoBackWithTheirMessages) {
  // Customers the master has not at the date: unknown, and C004 before it starts.
  view_->SetDlgItemText(19101, "1");
  for (const char* code : {"C999", "C004"}) {
    Enter(j6360::kItemCustomer);
    Type(code);
    Key(Qt::Key_Return);
    for (const auto& box : answers.boxes)
      EXPECT_EQ(box.text, nuvclient::CUtility::LoadMessageText(1772)) << code;
    EXPECT_EQ(answers.boxes.size(), 1u) << code;
    answers.boxes.clear();
    EXPECT_EQ(Text(19099), "") << code;
    EXPECT_EQ(item(), j6360::kItemCustomer) << code;
  }
  const struct {
    int32_t item;
    int32_t field;
    const char* typed;
    std::vector<int32_t> messages;
  } cases[] = {
      {j6360::kItemEmployee, 19082, "9999", {1793}},
      {j6360::kItemDepartment, 19083, "999", {1794}},
      {j6360::kItemProject2, 19084, "P9-99", {5367}},
      {j6360::kItemProject2, 19084, "P2-02", {5415}},  // starts after the slip's day
      {j6360::kItemProject2, 19084, "P2-03", {5416}},  // ended on it: asked, answered No
  };
  doc_->working().header.NDfhYmd1 = 20240515;
  for (const auto& c : cases) {
    answers.answers = {ui::IDNO};
    Enter(c.item);
    Type(c.typed);
    Key(Qt::Key_Return);
    EXPECT_EQ(Messages({1793, 1794, 5367, 5415, 5416}), c.messages) << c.typed;
    EXPECT_EQ(Text(c.field), "") << c.typed;
    EXPECT_EQ(item(), c.item) << c.typed;
    ExpectEditorOver(c.field);
  }
  // The ended project answered Yes is taken.
  answers.answers = {ui::IDYES};
  Enter(j6360::kItemProject2);
  Type("P2-03");
  Key(Qt::Key_Return);
  EXPECT_EQ(doc_->working().header.NDfhPj2Code.Utf8(), "P2-03");
  EXPECT_EQ(Messages({5416}), std::vector<int32_t>{5416});
}

TEST_F(HeaderEntryTest, ANewDirectDeliveryCodeOpensTheRegistrationDialogWhenItMayBeRegistered) {
  j6360::HeaderFieldChecks& checks = view_->headerChecks();
  const j6360::SalesSlipHeader& header = doc_->working().header;
  // Declined: the field is emptied, the header keeps no destination.
  answers.answers = {ui::IDNO};
  view_->SetDlgItemText(19086, "D100");
  EXPECT_FALSE(checks.LeaveDirectDelivery());
  EXPECT_EQ(Messages({5419}), std::vector<int32_t>{5419});
  EXPECT_EQ(Text(19086), "");
  EXPECT_TRUE(header.NDfhNTmsm3Tcd.empty());
  // Accepted: the dialog opens for the code at the sales date; cancelled, nothing is taken.
  answers.answers = {ui::IDYES};
  std::string dialogCode;
  QTimer::singleShot(0, [&] {
    if (ui::CDialog* dialog = checks.openDialog()) {
      dialogCode = dialog->GetDlgItemText(nuvclient::chokid::kCode);
      dialog->EndDialog(ui::IDCANCEL);
    }
  });
  view_->SetDlgItemText(19086, "D100");
  EXPECT_FALSE(checks.LeaveDirectDelivery());
  EXPECT_EQ(dialogCode, "D100");
  EXPECT_EQ(checks.openDialog(), nullptr);
  EXPECT_EQ(Messages({5419}), std::vector<int32_t>{5419});
  EXPECT_EQ(Text(19086), "");
  // C004 starts on 2024-06-01: a destination not usable at the date, nothing to register.
  view_->SetDlgItemText(19086, "C004");
  EXPECT_FALSE(checks.LeaveDirectDelivery());
  EXPECT_EQ(Messages({2215}), std::vector<int32_t>{2215});
  EXPECT_EQ(Text(19086), "");
}

TEST_F(HeaderEntryTest, AStoredSlipLoadedIntoTheFormShowsEveryHeaderFieldAsStored) {
  doc_->LoadTaxCodes();
  auto& h = doc_->working().header;
  h.NDfhYmd1 = h.NDfhYmd2 = h.NDfhInputDate = 20240515;
  h.NDfhLink1OldID = components::sample::kCustomerOsaka;
  h.NDfhNTmsmTcd.AssignUtf8("C002");
  h.NDfhMatchPersonLastName.AssignUtf8("大阪物産");
  h.NDfhContactAddress1.AssignUtf8("大阪府大阪市北区梅田3-3");
  h.NDfhContactTel.AssignUtf8("06-1234-5678");
  h.NDfhNTmsmOcdOldID = components::sample::kCustomerOsaka;
  h.NDfhTax = 2;
  h.NDfhTanmei.AssignUtf8("田中様");
  h.NDfhTanOldID = components::sample::kEmployeeYamada;
  h.NDfhEmployeeCode.AssignUtf8("0001");
  h.NDfhMatch2PersonName.AssignUtf8("山田 太郎");
  h.NDfhBmnOldID = components::sample::kDepartmentSales;
  h.NDfhSoshikiCode.AssignUtf8("101");
  h.NDfhSoshikiName.AssignUtf8("営業第一部");
  h.NDfhCykOldID = components::sample::kCustomerNagoya;
  h.NDfhNTmsm3Tcd.AssignUtf8("C003");
  h.NDfhMatch3PersonLastName.AssignUtf8("名古屋支店");
  h.NDfhTekmei.AssignUtf8("午前着");
  h.NDfhBunrui.AssignUtf8("A1");
  h.NDfhDenkun.AssignUtf8("7");
  j6360::SalesSlipLine* line = doc_->GetRowPtr(0);
  line->NDfNSmsmOldID = components::sample::kProductNotebook;
  line->NDfNSmsmScd.AssignUtf8("P006");
  line->NDfMei.AssignUtf8("ノート");
  line->NDfNEmsSoOldID = components::sample::kWarehouseMain;
  line->NDfSuryo = com::Currency::Int(2);
  line->NDfTanka = com::Currency::Int(150);
  line->NDfKingaku = com::Currency::Int(300);
  line->NDfTaxRate = com::Currency::Text("0.1");
  line->NDfTax = 1;
  line->NDfTaxCode.AssignUtf8("10");
  line->NDfTaxCodeKbn = 2;
  doc_->UpdateRowUsed(0);
  doc_->RecalcAllRows();
  doc_->CalcTaxLines();
  doc_->PrepareRowDates();
  h.NDfhKingaku1 = doc_->SumRowAmounts();
  doc_->AssignTaxLineProducts();
  doc_->NumberLines();
  const j6360::RegisteredSlip stored =
      j6360::SlipRegistration::Register(doc_->working(), doc_->computerName());
  doc_->ClearSlip();
  ASSERT_TRUE(doc_->LoadSlip(0, stored.id));
  view_->slipDisplay().ShowSlip();
  ProcessEvents();
  // Its line and totals come with it.
  EXPECT_EQ(CellText(view_->detailGrid(), "SCODE"), "P006");
  EXPECT_EQ(Text(19065), "1");
  EXPECT_EQ(Text(19059), "300");
  // The header as the server read it back, on the form.
  const j6360::SalesSlipHeader& loaded = doc_->working().header;
  const struct {
    int32_t field;
    std::string shown;
  } fields[] = {{19100, "0"},
                {19101, std::to_string(stored.number)},
                {19099, "C002"},
                {19086, "C003"},
                {19087, "田中様"},
                {19082, "0001"},
                {19029, loaded.NDfhMatch2PersonName.Utf8()},
                {19083, "101"},
                {19033, loaded.NDfhSoshikiName.Utf8()},
                {19088, "午前着"},
                {19089, "A1"},
                {19090, "7"}};
  for (const auto& f : fields)
    EXPECT_EQ(Text(f.field), f.shown) << f.field;
  EXPECT_FALSE(loaded.NDfhMatch2PersonName.empty());
  EXPECT_FALSE(loaded.NDfhSoshikiName.empty());
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(19007));
  EXPECT_EQ(date->get_Date(), 20240515);
  auto* customerGrid = dynamic_cast<nuvclient::CNuvTbl2*>(view_->GetDlgItem(19177));
  EXPECT_EQ(CellText(customerGrid, "NAME1"), loaded.NDfhMatchPersonLastName.Utf8());
  EXPECT_FALSE(CellText(customerGrid, "NAME1").empty());
  EXPECT_EQ(CellText(customerGrid, "TELNO"), loaded.NDfhContactTel.Utf8());
  // The server keeps the customer's own tax calculation mode (C002: by invoice).
  EXPECT_EQ(loaded.NDfhTax, 1);
  EXPECT_EQ(CellText(customerGrid, "ZEI"), "請求書一括");
  EXPECT_EQ(CellText(customerGrid, "SEIKYU"), "");  // its own billing destination
  auto* directGrid = dynamic_cast<nuvclient::CNuvTbl2*>(view_->GetDlgItem(19178));
  EXPECT_EQ(CellText(directGrid, "NAME1"), loaded.NDfhMatch3PersonLastName.Utf8());
  EXPECT_TRUE(view_->headerState().customerSet);
  EXPECT_FALSE(view_->flags().formLocked);
  EXPECT_TRUE(view_->GetDlgItem(19007)->IsWindowEnabled());
  // Approved, the slip is shown locked with both date controls disabled.
  doc_->working().header.NDfhCheckDate = 20240516;
  doc_->working().header.NDfhCheckUserID.AssignUtf8("yamada");
  view_->slipDisplay().ShowSlip();
  EXPECT_TRUE(view_->flags().formLocked);
  EXPECT_FALSE(view_->GetDlgItem(19007)->IsWindowEnabled());
  EXPECT_FALSE(view_->GetDlgItem(19009)->IsWindowEnabled());
  EXPECT_EQ(Text(19099), "C002");
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(HeaderEntryTest, SalesDatesOutsideTheCompanysPeriodsAreRefusedWithTheDateToUse) {
  const j6360::SlipDateBounds& bounds = view_->headerState().bounds;
  ASSERT_EQ(bounds.closing, 20240131);
  ASSERT_GT(bounds.last, 20240515);
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(19007));
  const struct {
    int32_t typed;
    int32_t message;  // 0: taken
    int32_t shown;
  } cases[] = {
      {20190331, 1822, 20240201},  // before the first day of the data
      {20240131, 4987, 20240201},  // on the closing date: the day after it is offered
      {nuvtools::AddDays(bounds.last, 1), 1823, bounds.last},
      {20240201, 0, 20240201},
  };
  auto* billing = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(19009));
  for (const auto& c : cases) {
    // A billing date equal to the sales date shown follows it (leaving the named slip class
    // unchanged sets no date).
    billing->put_Date(date->get_Date());
    view_->inputOrder().curItem = j6360::kItemSlipClass;
    view_->SetDlgItemText(19100, "0");
    nav().MoveHeaderItem(1);
    ASSERT_EQ(item(), j6360::kItemSalesDate);
    Type(std::to_string(c.typed));
    Key(Qt::Key_Return);
    EXPECT_EQ(date->get_Date(), c.shown) << c.typed;
    if (c.message != 0) {
      EXPECT_EQ(Messages({c.message}), std::vector<int32_t>{c.message}) << c.typed;
      EXPECT_EQ(item(), j6360::kItemSalesDate) << c.typed;
    } else {
      EXPECT_TRUE(answers.boxes.empty()) << c.typed;
      EXPECT_EQ(item(), j6360::kItemBillingDate);
      EXPECT_EQ(doc_->working().header.NDfhYmd1, c.typed);
      EXPECT_EQ(billing->get_Date(), c.typed);  // the billing date follows
    }
  }
}

TEST_F(HeaderEntryTest, AClickOnAHeaderFieldEntersItAfterTheChecksOfTheItemLeft) {
  const auto click = [&](int32_t field) {
    QTest::mouseClick(view_->GetDlgItem(field)->widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(4, 4));
    ProcessEvents();
  };
  // Without a slip number the header cannot be left for the employee: the input goes to the
  // number, where the clerk types it.
  click(19082);
  EXPECT_EQ(Messages({1789}), std::vector<int32_t>{1789});
  ASSERT_EQ(item(), j6360::kItemSlipNumber);
  ExpectEditorOver(19101, 19085);
  Type("55");
  click(19099);
  ASSERT_EQ(item(), j6360::kItemCustomer);
  ExpectEditorOver(19099);
  Type("C001");
  // Leaving the customer for the employee takes the customer first.
  click(19082);
  EXPECT_EQ(doc_->working().header.NDfhLink1OldID, components::sample::kCustomerTokyo);
  ASSERT_EQ(item(), j6360::kItemEmployee);
  ExpectEditorOver(19082);
  EXPECT_TRUE(view_->GetDlgItem(19099)->IsWindowVisible());
  EXPECT_EQ(Text(19099), "C001");
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  // On an approved slip a click is not taken: the field stays as it is and the input where it
  // was.
  doc_->working().header.NDfhCheckDate = 20240515;
  doc_->working().header.NDfhCheckUserID.AssignUtf8("yamada");
  click(19088);
  EXPECT_TRUE(view_->GetDlgItem(19088)->IsWindowVisible());
  EXPECT_EQ(item(), j6360::kItemEmployee);
}

TEST_F(HeaderEntryTest, ADestinationRegisteredInTheDialogIsTakenIntoTheSlip) {
  j6360::HeaderFieldChecks& checks = view_->headerChecks();
  answers.answers = {ui::IDYES};
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<nuvclient::CInputChokDlg*>(checks.openDialog());
    ASSERT_NE(dialog, nullptr);
    QApplication::activeModalWidget()->activateWindow();
    ProcessEvents();
    dialog->MoveFocus(-1, 1);  // the company name; the abbreviation follows it
    ProcessEvents();
    Type("しんじゅくや");
    Key(Qt::Key_Tab);
    const bool registered = dialog->OnRegister();
    EXPECT_TRUE(registered);
    if (!registered)
      dialog->EndDialog(ui::IDCANCEL);
  });
  view_->SetDlgItemText(19086, "D100");
  EXPECT_TRUE(checks.LeaveDirectDelivery());

  const j6360::SalesSlipHeader& header = doc_->working().header;
  EXPECT_EQ(header.NDfhNTmsm3Tcd.Utf8(), "D100");
  EXPECT_GT(header.NDfhCykOldID, 0);
  EXPECT_EQ(Text(19086), "D100");
  auto* directGrid = dynamic_cast<nuvclient::CNuvTbl2*>(view_->GetDlgItem(19178));
  EXPECT_EQ(CellText(directGrid, "NAME1"), header.NDfhMatch3PersonLastName.Utf8());
  EXPECT_FALSE(header.NDfhMatch3PersonLastName.empty());
  EXPECT_EQ(Messages({5419}), std::vector<int32_t>{5419});
}

TEST_F(HeaderEntryTest, AChangedCustomerRetaxesTheProductLinesAndTheFirstCustomerNone) {
  session().Execute("UPDATE NTmsm SET NTmsmKan = 1 WHERE NTmsmTcd = 'C002'");
  doc_->LoadTaxCodes();
  const struct {
    int row;
    int32_t product;
    int16_t kind;
  } lines[] = {{0, components::sample::kProductNotebook, 0},
               {1, components::sample::kProductNotebook, 4},
               {2, 0, 0}};
  for (const auto& l : lines) {
    j6360::SalesSlipLine& line = *doc_->GetRowPtr(l.row);
    line.NDfNSmsmOldID = l.product;
    line.NDfMkbn = l.kind;
    line.NDfSuryo = com::Currency::Int(2);
    line.NDfKingaku = com::Currency::Int(300);
    line.NDfTaxRate = com::Currency::Text("0.1");
    line.NDfTax = 1;
    line.NDfKomi = 0;
    doc_->SetProductTaxKind(1);
    doc_->SaveRowTaxKind(l.row);
    doc_->UpdateRowUsed(l.row);
  }
  view_->SetDlgItemText(19101, "1");
  const auto typeCustomer = [&](const char* code) {
    Enter(j6360::kItemCustomer);
    Type(code);
    Key(Qt::Key_Return);
  };
  typeCustomer("C001");
  ASSERT_EQ(doc_->working().header.NDfhLink1OldID, components::sample::kCustomerTokyo);
  for (const auto& l : lines)
    EXPECT_EQ(doc_->GetRowPtr(l.row)->NDfTax, 1) << "first customer, row " << l.row;
  typeCustomer("C002");
  ASSERT_EQ(doc_->working().header.NDfhLink1OldID, components::sample::kCustomerOsaka);
  // The product line takes the new customer's tax inclusion; a line of kind 4 and a line
  // without product stay as they were.
  const j6360::SalesSlipLine& product = *doc_->GetRowPtr(0);
  EXPECT_EQ(product.NDfKomi, 1);
  EXPECT_EQ(product.NDfTax, 3);
  EXPECT_EQ(doc_->GetRowPtr(1)->NDfTax, 1);
  EXPECT_EQ(doc_->GetRowPtr(1)->NDfKomi, 0);
  EXPECT_EQ(doc_->GetRowPtr(2)->NDfTax, 1);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(HeaderEntryTest, TheCustomerFieldOpensItsReferenceAtOnceWhenTheClerkAsksForIt) {
  const auto referenceWindow = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
        return w;
    return static_cast<QWidget*>(nullptr);
  };
  // The reference lists customers of kind 0 and 1.
  session().Execute("UPDATE NTmsm SET NTmsmMkbn = 0");
  win::WritePrivateProfileString("NInpConfig", "NTmsm_inp", "1", "NUVO.CFG");
  view_->flags().inputSwitches.Read();
  view_->inputOrder().prevItem = j6360::kItemSlipNumber;
  Enter(j6360::kItemCustomer);
  QWidget* window = referenceWindow();
  ASSERT_NE(window, nullptr);
  window->close();
  ProcessEvents();
  // Back into the field from its own window: not opened again.
  view_->inputOrder().prevItem = j6360::kItemCustomer;
  Enter(j6360::kItemCustomer);
  EXPECT_EQ(referenceWindow(), nullptr);
  // Without the switch the field opens nothing.
  win::WritePrivateProfileString("NInpConfig", "NTmsm_inp", "0", "NUVO.CFG");
  view_->flags().inputSwitches.Read();
  view_->inputOrder().prevItem = j6360::kItemSlipNumber;
  Enter(j6360::kItemCustomer);
  EXPECT_EQ(referenceWindow(), nullptr);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(HeaderEntryTest, AnItemLeftForADateControlIsCheckedAgainAndTakesTheInputBack) {
  // The employee field was left with a code no employee has.
  view_->SetDlgItemText(19082, "9999");
  view_->inputOrder().prevItem = j6360::kItemEmployee;
  view_->inputOrder().curItem = j6360::kItemSalesDate;
  view_->PostMessage(1174);
  ProcessEvents();
  EXPECT_EQ(Messages({1793}), std::vector<int32_t>{1793});
  EXPECT_EQ(item(), j6360::kItemEmployee);
  ExpectEditorOver(19082);
  EXPECT_EQ(view_->inputOrder().prevItem, j6360::kItemEmployee);
  // A sound item left asks nothing and leaves the input where it went.
  view_->inputOrder().prevItem = j6360::kItemContact;
  view_->inputOrder().curItem = j6360::kItemSalesDate;
  view_->PostMessage(1174);
  ProcessEvents();
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_EQ(item(), j6360::kItemSalesDate);
}

}  // namespace
