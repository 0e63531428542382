// Units (the fields set, the items entered and the reference command sent by code; the clerk's own
// road by keys on X is the clerk suite's, tests/clerk):
// The reference buttons beside the header fields and what a choice in their windows does, on a
// real site with the screen opened by the host frame: the header checked before a window opens,
// the chosen record taken as if typed and the input moved on, refused choices leaving the input
// on the field; the employee and direct-delivery checks through their components (answers
// scripted where the real masters cannot give them); clicks on the linked number fields; and the
// reference command in a detail cell committing the cell before its window opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/sales/CellCommit.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderFieldChecks.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderReferences.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "host/BookCheck.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/controls/GridStyles.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/DestinationRows.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/GoodsLines.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::HRESULT;
using com::Variant;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kDate = 20240515;

void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  sales_test::PressKey(key, mods);
}

using sales_test::CloseReference;
using sales_test::ReferenceWindow;
using sales_test::TakeReference;

// The direct-delivery answer of the master code query: one row with `result`, or no row.
class ScriptedPartners : public com::Object<ScriptedPartners, components::IMasterCodeQuery> {
 public:
  explicit ScriptedPartners(std::optional<int32_t> result) : result_(result) {}
  HRESULT OpenPartner(int16_t, int16_t, int32_t, const std::string& code, int32_t,
                      ado::RecordsetPtr& rows) override {
    rows = sales_test::DestinationRows(code, result_, 2, 99991231);
    return com::S_OK;
  }
  HRESULT Open(int16_t, int32_t, const std::string&, int32_t, ado::RecordsetPtr&) override {
    return com::E_NOTIMPL;
  }

 private:
  std::optional<int32_t> result_;
};

// A registration checker for which every code is taken until a later date.
class TakenCodes : public com::Object<TakenCodes, components::IMasterRegistration> {
 public:
  HRESULT CheckCodePeriod(const std::string&, int32_t, Variant* next, int16_t* free) override {
    *next = Variant(int32_t{20250101});
    *free = 0;
    return com::S_OK;
  }
  HRESULT RegisterCustomer(ado::Recordset*, ado::Recordset*, ado::Recordset*, ado::Recordset*,
                           ado::Recordset*, ado::Recordset*, int32_t, const std::string&,
                           const std::string&, int32_t, Variant*, int16_t*) override {
    return com::E_NOTIMPL;
  }
  HRESULT GetMasterRecord(int16_t, int32_t, int32_t, ado::RecordsetPtr&) override {
    return com::E_NOTIMPL;
  }
};

class HeaderReferenceTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareSite() override {
    // Project 2 "P2-02" starts after the sales date.
    session().Execute(
        "INSERT INTO Pj (PjCode, PjName, PjPjClassCode, PjStartDate, PjEndDate) VALUES "
        "('P2-01', '新店舗計画', '200', 20240101, 20241231), "
        "('P2-02', '来期展示会', '200', 20240601, 20250331)");
    session().Execute(
        "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
        "VALUES ('100', '工事', 5, 0), ('200', '企画', 5, 0), ('300', '部内', 5, 0)");
    session().Execute("UPDATE NTmsm SET NTmsmMkbn = 0");
    // P001 is kept for sales only, P002 for purchases only (the sales server refuses it).
    session().Execute("UPDATE NSmsm SET NSmsmSyskbn = 1 WHERE NSmsmScd = 'P001'");
    session().Execute("UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmScd = 'P002'");
  }
  void PrepareForm() override {
    // These tests type the slip number, as clerks do for the typed-number classes.
    view_->headerState().autoNumber = false;
    view_->SetDlgItemText(19101, "");
    view_->ShowDefaultDates(kDate);
    answers.boxes.clear();
  }
  void TearDown() override {
    CloseReference();
    SalesFormFixture::TearDown();
  }

  j6360::HeaderNavigation& nav() { return view_->headerNavigation(); }
  int32_t item() const { return view_->inputOrder().curItem; }
  std::string Text(int32_t id) const { return view_->GetDlgItemText(id); }
  const j6360::SalesSlipHeader& header() const { return doc_->working().header; }
  void Enter(int32_t item) { sales_test::EnterHeaderItem(*view_, item); }
  void Click(int32_t id) {
    QTest::mouseClick(view_->GetDlgItem(id)->widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(4, 4));
    ProcessEvents();
  }
  // Slip number 7 and customer C001 typed; the input goes on to the estimate number.
  void TypeNumberAndCustomer() {
    sales_test::TypeSlipNumberAndCustomer(*view_);
    ASSERT_EQ(header().NDfhLink1OldID, sample::kCustomerTokyo);
    ASSERT_EQ(item(), j6360::kItemEstimate);
  }
  // The message numbers of the boxes shown (0 for a text of no number); the boxes are cleared.
  std::vector<int32_t> Messages() {
    const auto numbers =
        sales_test::MessageNumbers(answers.boxes, {737, 1772, 1789, 1793, 1797, 2215, 4987, 5415});
    answers.boxes.clear();
    return numbers;
  }
  std::string Picture(const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
  }
};

TEST_F(HeaderReferenceTest, TheCustomerWindowOpensOnlyOnceTheHeaderBeforeItStands) {
  auto* salesDate = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(19007));
  const struct {
    const char* number;
    int32_t date;
    int32_t current;
    const char* customer;
    std::vector<int32_t> messages;
    bool opens;
    int32_t itemAfter;
  } cases[] = {
      {"", kDate, j6360::kItemSlipNumber, "", {1789}, false, j6360::kItemSlipNumber},
      {"7", 20240131, j6360::kItemSlipNumber, "", {4987}, false, j6360::kItemSalesDate},
      {"7", kDate, j6360::kItemCustomer, "C999", {1772}, false, j6360::kItemCustomer},
      // A code typed into the field while another item is current is the window's search text.
      {"7", kDate, j6360::kItemSlipNumber, "C00", {}, true, j6360::kItemCustomer},
  };
  // The product codes wait for a customer.
  const int32_t productStyle = grid_->GetCellAttr(0, "SCODE", 1, -1).ToI4();
  grid_->SetCellAttr(0, "SCODE", 1, -1,
                     Variant(static_cast<int32_t>(productStyle & ~ui::CS_EDITABLE)));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.customer);
    view_->SetDlgItemText(19101, c.number);
    view_->SetDlgItemText(19099, c.customer);
    salesDate->put_Date(c.date);
    Enter(c.current);
    Click(19014);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(ReferenceWindow() != nullptr, c.opens);
    EXPECT_EQ(item(), c.itemAfter);
    if (c.opens) {
      EXPECT_NE(grid_->GetCellAttr(0, "SCODE", 1, -1).ToI4() & ui::CS_EDITABLE, 0)
          << "the product codes take input for the customer";
      EXPECT_EQ(Text(19097), "C00") << "the code editor over the field holds the search text";
      EXPECT_EQ(Text(19099), "C00");
      EXPECT_FALSE(view_->GetDlgItem(19099)->IsWindowVisible());
    }
    CloseReference();
  }
}

TEST_F(HeaderReferenceTest, AChosenRecordGoesInAsTypedAndTheInputMovesOn) {
  view_->SetDlgItemText(19101, "7");
  Enter(j6360::kItemSlipNumber);
  // The customer: taken, the customer grid filled, the input on the estimate number.
  Click(19014);
  TakeReference();
  EXPECT_EQ(header().NDfhNTmsmTcd.Utf8(), "C001");
  EXPECT_EQ(header().NDfhLink1OldID, sample::kCustomerTokyo);
  EXPECT_EQ(item(), j6360::kItemEstimate);
  EXPECT_TRUE(view_->GetDlgItem(19099)->IsWindowVisible());
  // The employee (the second listed): checked by the move, the department follows, the input
  // on the department.
  ASSERT_EQ(header().NDfhEmployeeCode.Utf8(), "0001") << "the customer's employee";
  view_->SetDlgItemText(19082, "");  // the window lists every employee
  Click(19028);
  ASSERT_NE(ReferenceWindow(), nullptr);
  ReferenceWindow()->activateWindow();
  ProcessEvents();
  Key(Qt::Key_Down);
  TakeReference();
  EXPECT_EQ(header().NDfhEmployeeCode.Utf8(), "0002");
  EXPECT_NE(header().NDfhTanOldID, sample::kEmployeeYamada);
  EXPECT_EQ(Text(19082), "0002");
  EXPECT_EQ(Text(19083), header().NDfhSoshikiCode.Utf8());
  EXPECT_FALSE(header().NDfhSoshikiCode.empty());
  EXPECT_EQ(item(), j6360::kItemDepartment);
  // The department (the window stands on the one that followed): code and name, the input on
  // project 2.
  const std::string followed = header().NDfhSoshikiCode.Utf8();
  view_->SetDlgItemText(19033, "");
  Click(19032);
  TakeReference();
  EXPECT_EQ(Text(19083), followed);
  EXPECT_EQ(header().NDfhSoshikiCode.Utf8(), followed);
  EXPECT_FALSE(Text(19033).empty());
  EXPECT_EQ(item(), j6360::kItemProject2);
  // The customer already shown chosen again: nothing changes but the input moves on.
  Click(19014);
  TakeReference();
  EXPECT_EQ(header().NDfhLink1OldID, sample::kCustomerTokyo);
  EXPECT_EQ(item(), j6360::kItemEstimate);
  EXPECT_EQ(Messages(), std::vector<int32_t>{});
  ASSERT_TRUE(
      view_->widget()->grab().save(QString::fromStdString(Picture("j6360-header-references.png"))));
}

// No customer of the destination kind: the window has nothing to show, says so, and the code
// editor and the field keep the text the field showed before the button was pressed.
TEST_F(HeaderReferenceTest, AWindowWithNothingToShowSaysSoAndGivesTheTextBack) {
  TypeNumberAndCustomer();
  view_->SetDlgItemText(19086, "");
  Enter(j6360::kItemDirect);
  answers.boxes.clear();
  Click(19052);
  EXPECT_EQ(sales_test::MessageNumbers(answers.boxes, {1795}), std::vector<int32_t>{1795});
  answers.boxes.clear();
  EXPECT_EQ(ReferenceWindow(), nullptr);
  EXPECT_EQ(Text(19097), "");
  EXPECT_EQ(Text(19086), "");
  EXPECT_EQ(item(), j6360::kItemDirect);
}

TEST_F(HeaderReferenceTest, ARefusedChoiceLeavesTheInputOnItsField) {
  TypeNumberAndCustomer();
  const struct {
    int32_t button;
    int32_t field;
    int32_t item;
    const char* code;
    int32_t message;
  } cases[] = {
      {19014, 19099, j6360::kItemCustomer, "C004", 1772},  // starts after the sales date
      {19052, 19086, j6360::kItemDirect, "C004", 2215},
      {19035, 19084, j6360::kItemProject2, "P2-02", 5415},
  };
  j6360::HeaderReferences& references = *view_->headerReferences();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const std::string before = Text(c.field);
    Enter(c.item);
    EXPECT_EQ(references.OnChosen(c.button, c.code, ""), -1);
    ProcessEvents();
    EXPECT_EQ(Messages(), std::vector<int32_t>{c.message});
    EXPECT_EQ(item(), c.item);
    EXPECT_EQ(Text(c.field), before);
    EXPECT_EQ(Text(19097), before) << "the editor over the field again";
  }
  EXPECT_EQ(header().NDfhLink1OldID, sample::kCustomerTokyo);
  EXPECT_TRUE(header().NDfhNTmsm3Tcd.empty());
  EXPECT_EQ(header().NDfhPj2ID, 0);
  // Project 2's window does not open before the company's first project 2 date.
  view_->headerState().bounds.project2Start = 20240601;
  Enter(j6360::kItemEmployee);
  Click(19035);
  EXPECT_EQ(ReferenceWindow(), nullptr);
  EXPECT_EQ(item(), j6360::kItemEmployee);
  EXPECT_EQ(Messages(), std::vector<int32_t>{});
}

// F8 on the project 2 field and on a product cell, by keys: each window offers what the slip then
// takes (the projects begun by the sales date; every product but those kept for purchases), and
// Escape hands the keyboard back where it was.
TEST_F(HeaderReferenceTest, F8OffersOnlyTheProjectsAndProductsTheSlipTakes) {
  TypeNumberAndCustomer();
  Enter(j6360::kItemProject2);
  ASSERT_EQ(QApplication::focusWidget(), view_->GetDlgItem(19097)->widget());
  Key(Qt::Key_F8);
  ASSERT_NE(ReferenceWindow(), nullptr) << testing::PrintToString(Messages());
  EXPECT_EQ(sales_test::ReferenceCodes(), std::vector<std::string>{"P2-01"});
  ASSERT_TRUE(ReferenceWindow()->grab().save(
      QString::fromStdString(Picture("j6360-project2-reference.png"))));
  ReferenceWindow()->activateWindow();
  ProcessEvents();
  Key(Qt::Key_Escape);
  ASSERT_EQ(ReferenceWindow(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), view_->GetDlgItem(19097)->widget());
  EXPECT_EQ(item(), j6360::kItemProject2);

  sales_test::EnterGridCell(*view_, "SCODE", 0);
  nuvclient::CNuvTbl2& grid = *view_->detailGrid();
  const auto inGrid = [&grid] {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == grid.widget() || grid.widget()->isAncestorOf(focus));
  };
  ASSERT_TRUE(inGrid());
  Key(Qt::Key_F8);
  ASSERT_NE(ReferenceWindow(), nullptr) << testing::PrintToString(Messages());
  const std::vector<std::string> codes = sales_test::ReferenceCodes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), "P001"), codes.end()) << "sold only";
  EXPECT_NE(std::find(codes.begin(), codes.end(), "P006"), codes.end()) << "both sides";
  EXPECT_EQ(std::find(codes.begin(), codes.end(), "P002"), codes.end()) << "bought only";
  ASSERT_TRUE(ReferenceWindow()->grab().save(
      QString::fromStdString(Picture("j6360-product-reference.png"))));
  ReferenceWindow()->activateWindow();
  ProcessEvents();
  Key(Qt::Key_Escape);
  ASSERT_EQ(ReferenceWindow(), nullptr);
  EXPECT_TRUE(inGrid());
  EXPECT_EQ(sales_test::CurrentCell(grid), "SCODE@0");
  EXPECT_EQ(Messages(), std::vector<int32_t>{});
}

TEST_F(HeaderReferenceTest, TheDirectDeliveryCheckFollowsTheMasterCodeQuerysAnswer) {
  TypeNumberAndCustomer();
  j6360::HeaderFieldChecks& checks = view_->headerChecks();
  const struct {
    std::optional<int32_t> result;  // nullopt: no row
    std::vector<int32_t> messages;
    bool taken;
  } cases[] = {
      {std::nullopt, {}, false}, {201, {1797}, false}, {202, {2215}, false},
      {305, {1797}, false},      {0, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result.value_or(-1));
    com::ClassOverride provider(
        components::kClsidMasterCodeQueryComponent, [&](const com::IID& iid, void** out) {
          return com::MakeObject<ScriptedPartners>(c.result)->QueryInterface(iid, out);
        });
    Enter(j6360::kItemDirect);
    view_->SetDlgItemText(19086, "D777");
    EXPECT_EQ(checks.LeaveDirectDelivery(), c.taken);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Text(19086), c.taken ? "D777" : "");
    EXPECT_EQ(header().NDfhCykOldID, c.taken ? 4242 : 0);
    EXPECT_EQ(item(), j6360::kItemDirect);
  }
  // An unknown code that the checker says is taken at the date: 737 with the date, nothing kept.
  view_->SetDlgItemText(19086, "");
  ASSERT_TRUE(checks.LeaveDirectDelivery());
  com::ClassOverride checker(components::kClsidMasterRegistration,
                             [](const com::IID& iid, void** out) {
                               return com::MakeObject<TakenCodes>()->QueryInterface(iid, out);
                             });
  answers.answers = {ui::IDYES};
  view_->SetDlgItemText(19086, "D100");
  EXPECT_FALSE(checks.LeaveDirectDelivery());
  ASSERT_EQ(answers.boxes.size(), 2u);
  EXPECT_NE(answers.boxes[1].text.find("2024年5月15日"), std::string::npos)
      << answers.boxes[1].text;
  EXPECT_EQ(Text(19086), "");
  EXPECT_TRUE(header().NDfhNTmsm3Tcd.empty());
}

TEST_F(HeaderReferenceTest, TheEmployeeCheckAsksTheEmployeeRecordReader) {
  TypeNumberAndCustomer();
  Enter(j6360::kItemEmployee);
  view_->SetDlgItemText(19082, "0002");
  {
    // The reader cannot be made: the failure is shown and the employee is not taken.
    com::ClassOverride missing(components::kClsidEmployeeRecordComponent,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    EXPECT_FALSE(view_->headerChecks().LeaveEmployee());
    EXPECT_EQ(answers.boxes.size(), 1u);
    answers.boxes.clear();
    EXPECT_NE(header().NDfhEmployeeCode.Utf8(), "0002");
  }
  EXPECT_TRUE(view_->headerChecks().LeaveEmployee());
  EXPECT_EQ(header().NDfhEmployeeCode.Utf8(), "0002");
  EXPECT_NE(header().NDfhTanOldID, 0);
  EXPECT_FALSE(Text(19029).empty());
  view_->SetDlgItemText(19082, "0099");
  EXPECT_FALSE(view_->headerChecks().LeaveEmployee());
  EXPECT_EQ(Messages(), std::vector<int32_t>{1793});
  EXPECT_EQ(Text(19082), "0002");
}

TEST_F(HeaderReferenceTest, AClickOnALinkedNumberFieldEntersItWhileNoOtherSlipIsNamed) {
  TypeNumberAndCustomer();
  const struct {
    const char* estimate;
    const char* order;
    const char* slipClass;
    bool savedSlip;
    int32_t clicked;
    int32_t itemAfter;
  } cases[] = {
      {"", "", "0", false, 19092, j6360::kItemEstimate},
      {"", "", "0", false, 19093, j6360::kItemOrder},
      {"", "", "0", false, 19252, j6360::kItemShipment},
      {"12", "", "0", false, 19093, j6360::kItemCustomer},
      {"", "801", "0", false, 19092, j6360::kItemCustomer},
      {"", "801", "0", false, 19252, j6360::kItemCustomer},
      {"", "", "6", false, 19092, j6360::kItemCustomer},
      {"", "", "5", false, 19252, j6360::kItemCustomer},
      {"", "", "5", false, 19093, j6360::kItemOrder},
      {"", "", "0", true, 19092, j6360::kItemCustomer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.clicked) + " " + c.estimate + "/" + c.order + " class " +
                 c.slipClass);
    view_->SetDlgItemText(19100, c.slipClass);
    ASSERT_TRUE(nav().LeaveSlipClass());
    view_->SetDlgItemText(19092, c.estimate);
    view_->SetDlgItemText(19093, c.order);
    view_->flags().savedSlip = c.savedSlip;
    Enter(j6360::kItemCustomer);
    Click(c.clicked);
    EXPECT_EQ(item(), c.itemAfter);
    EXPECT_EQ(Messages(), std::vector<int32_t>{});
    view_->flags().savedSlip = false;
  }
}

// The remarks button offers the company's stock remarks; the one chosen goes into the remarks
// as typed and the server stores it with the slip. With the remarks switch on, entering the
// field opens the window at once.
TEST_F(HeaderReferenceTest, TheRemarksWindowOffersTheStockRemarksAndTheSlipKeepsTheOneChosen) {
  TypeNumberAndCustomer();
  view_->SetDlgItemText(19088, "");
  Click(19036);
  QWidget* window = ReferenceWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(), "摘要の参照");
  EXPECT_EQ(item(), j6360::kItemRemarks);
  window->activateWindow();
  ProcessEvents();
  Key(Qt::Key_Down);
  ASSERT_TRUE(window->grab().save(QString::fromStdString(Picture("j6360-remarks-window.png"))));
  TakeReference();
  EXPECT_EQ(Text(19088), "代金引換");
  EXPECT_EQ(header().NDfhTekmei.Utf8(), "代金引換");
  EXPECT_NE(item(), j6360::kItemRemarks) << "the input moved on";
  EXPECT_EQ(Messages(), std::vector<int32_t>{});

  // Stored by the server with the slip.
  sales_test::PutGoodsLine(
      *doc_, 0, {.product = sample::kProductNotebook, .code = "P006", .quantity = 2, .price = 150});
  doc_->GetRowPtr(0)->NDfNEmsSoOldID = sample::kWarehouseMain;
  doc_->RecalcAllRows();
  doc_->working().header.NDfhKingaku1 = doc_->SumRowAmounts();
  ASSERT_EQ(doc_->RegisterSlip(true), 1);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  ASSERT_NE(doc_->LastRegisteredId(), 0);
  const Variant stored = Value("SELECT NDfhTekmei FROM NDfh WHERE NDfhID = " +
                               std::to_string(doc_->LastRegisteredId()));
  ASSERT_EQ(stored.vt(), com::VT_BSTR);
  EXPECT_EQ(stored.bstr(), "代金引換");
  for (const host::BookDifference& difference : host::CheckBooks(session()))
    ADD_FAILURE() << host::Describe(difference);

  // The switch on: the field opens its window as it is entered, except coming back from it.
  win::WritePrivateProfileString("NInpConfig", "NRem_inp", "1", "NUVO.CFG");
  view_->flags().inputSwitches.Read();
  view_->inputOrder().prevItem = j6360::kItemDepartment;
  view_->SetDlgItemText(19088, "");  // the window lists every remark
  Enter(j6360::kItemRemarks);
  ASSERT_NE(ReferenceWindow(), nullptr);
  TakeReference();
  EXPECT_EQ(header().NDfhTekmei.Utf8(), "午前中にお届け");
  view_->inputOrder().prevItem = j6360::kItemRemarks;
  Enter(j6360::kItemRemarks);
  EXPECT_EQ(ReferenceWindow(), nullptr);
  EXPECT_EQ(Messages(), std::vector<int32_t>{});
}

// Without stock remarks the window has nothing to show: 1795, and the editor keeps its text.
TEST_F(HeaderReferenceTest, NoStockRemarksSayNothingToShowAndKeepTheTextTyped) {
  session().Execute("DELETE FROM Rem");
  TypeNumberAndCustomer();
  Enter(j6360::kItemRemarks);
  view_->SetDlgItemText(19097, "手書きの摘要");
  answers.boxes.clear();
  Click(19036);
  EXPECT_EQ(sales_test::MessageNumbers(answers.boxes, {1795}), std::vector<int32_t>{1795});
  answers.boxes.clear();
  EXPECT_EQ(ReferenceWindow(), nullptr);
  EXPECT_EQ(Text(19097), "手書きの摘要");
  EXPECT_EQ(item(), j6360::kItemRemarks);
}

TEST_F(HeaderReferenceTest, TheReferenceCommandInACellCommitsTheCellBeforeItsWindowOpens) {
  TypeNumberAndCustomer();
  nuvclient::CNuvTbl2* grid = view_->detailGrid();
  view_->ShowRows(-1);
  const auto product = [this] { return doc_->GetRowPtr(0)->NDfNSmsmScd.Utf8(); };
  const auto warehouse = [this] { return doc_->GetRowPtr(0)->NDfNEmsCode.Utf8(); };
  const auto taxCode = [this] { return doc_->GetRowPtr(0)->NDfTaxCode.Utf8(); };
  const struct {
    const char* key;
    const char* typed;
    std::function<std::string()> field;
    std::optional<std::string> kept;  // the line's field after the commit (none: as it was)
    std::vector<int32_t> messages;
  } cases[] = {{"SCODE", "ZZZ", product, "", {0}},
               {"SCODE", "P006", product, "P006", {}},
               // A code the master does not know stays out and its cell current for the window.
               {"SOUKO", "9999", warehouse, std::nullopt, {1756}},
               {"ZEIKUBUN", "ZZ", taxCode, std::nullopt, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.typed);
    const std::string kept = c.kept.value_or(c.field());
    mainFrame_->widget()->activateWindow();
    grid->SetFocus();
    ProcessEvents();
    ASSERT_TRUE(grid->SetCurCell(0, c.key, 0));
    ProcessEvents();
    nuvo_test::TypeText(QApplication::focusWidget(), c.typed);
    ProcessEvents();
    view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdReference, 0), 0);
    ProcessEvents();
    EXPECT_EQ(c.field(), kept);
    EXPECT_EQ(sales_test::MessageNumbers(answers.boxes, {1756}), c.messages);
    answers.boxes.clear();
    EXPECT_EQ(sales_test::CurrentCell(*grid), std::string(c.key) + "@0");
    EXPECT_EQ(sales_test::CellText(*grid, c.key, 0), kept);
    EXPECT_FALSE(view_->arithmetic().cellSteps.pending) << "no return request left behind";
    EXPECT_FALSE(view_->cellCommit().gridRefFlag);
    EXPECT_NE(ReferenceWindow(), nullptr) << "the cell's window follows the commit";
    CloseReference();
  }
}

// The editor commits an emptied employee code as zeros; no employee has that code, so the slip's
// employee is cleared rather than refused.
TEST_F(HeaderReferenceTest, AnEmptiedEmployeeEditorClearsTheSlipsEmployee) {
  TypeNumberAndCustomer();
  Enter(j6360::kItemEmployee);
  view_->SetDlgItemText(19082, "0002");
  ASSERT_TRUE(view_->headerChecks().LeaveEmployee());
  Enter(j6360::kItemEmployee);
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_Delete);
  Key(Qt::Key_Return);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(header().NDfhTanOldID, 0);
  EXPECT_EQ(header().NDfhEmployeeCode.Utf8(), "");
  EXPECT_TRUE(Text(19029).empty());
  EXPECT_NE(item(), j6360::kItemEmployee);
}

}  // namespace
