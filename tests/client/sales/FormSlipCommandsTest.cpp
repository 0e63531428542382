// Units (the commands sent, the slip set up and the cursor put on a line by code; the clerk's own
// road by keys on X is the clerk suite's, tests/clerk):
// The sales slip form's commands on whole rows, discount lines, the credit-limit check and slips
// made from linked slips, driven on a real site with the real servers: the
// rows and amounts the document holds after each command, the source slips locked while taken
// over (another process finds them held) and released when the link is undone, and pictures of
// the credit-limit and discount dialogs as the form opens them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/sales/CreditLimitCheck.h"
#include "client/sales/DiscountCommand.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/InputItemCommand.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LinkedSlips.h"
#include "client/sales/ReferenceWindows.h"
#include "client/sales/RowCommands.h"
#include "client/sales/RowDisplay.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "host/ScreenSetup.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableWriter.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Button.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/MdiFrame.h"
#include "platform/win/Profile.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/client/sales/SourceSlipRows.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using com::Variant;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kSaleDate = 20240215;

void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  sales_test::PressKey(key, mods);
}

void Retype(const std::string& text) {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  Key(Qt::Key_Delete);
  nuvo_test::TypeText(edit, text);
  ProcessEvents();
}

void Picture(QWidget* window, const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  const QRect area = window->frameGeometry();
  EXPECT_TRUE(QGuiApplication::primaryScreen()
                  ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                  .save(QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name)));
}

using nuvo_test::ModalSteps;
using nuvo_test::Press;
using nuvo_test::TakeFirst;

using sales_test::CellText;

class FormSlipCommandsTest : public sales_test::SalesFormFixture<> {
 protected:
  using Columns = sales_test::Columns;

  FormSlipCommandsTest()
      : SalesFormFixture(
            {.moreModules = {NUVO_NJUCREGIST_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH}}) {}

  void PrepareForm() override {
    doc_->LoadTaxCodes();
    PrepareHeader();
    answers.boxes.clear();
  }
  void PrepareHeader() {
    auto& header = doc_->working().header;
    header.NDfhYmd1 = header.NDfhYmd2 = kSaleDate;
    header.NDfhLink1OldID = sample::kCustomerTokyo;
    header.NDfhNTmsmTcd.AssignUtf8("C001");
    header.NDfhTanOldID = sample::kEmployeeYamada;
    header.NDfhBmnOldID = sample::kDepartmentSales;
    header.NDfhTax = 1;
    // The input has left the header for the grid.
    view_->inputOrder().curItem = j6360::kItemFirstGrid;
  }

  // A goods line: `quantity` notebooks at `price`, cost `cost`, 10 % outside tax.
  void PutLine(int row, int64_t quantity, int64_t price, int64_t cost) {
    j6360::SalesSlipLine* line = doc_->GetRowPtr(row);
    line->NDfNSmsmOldID = sample::kProductNotebook;
    line->NDfNSmsmScd.AssignUtf8("P006");
    line->NDfMei.AssignUtf8("ノートＡ４");
    line->NDfSuryo = Currency::Int(quantity);
    line->NDfTanka = Currency::Int(price);
    line->NDfGentan = Currency::Int(cost);
    line->NDfKingaku = Currency::Int(quantity * price);
    line->NDfGenka = Currency::Int(quantity * cost);
    line->NDfTaxRate = line->NDfTaxRateShi = Currency::Text("0.1");
    line->NDfTax = 3;
    line->NDfTaxCode.AssignUtf8("10");
    line->NDfTaxCodeKbn = 2;
    doc_->UpdateRowUsed(row);
  }
  void PutDiscountLine(int row) {
    j6360::SalesSlipLine* line = doc_->GetRowPtr(row);
    line->NDfMkbn = 3;
    line->NDfNSmsmOldID = sample::kProductNotebook;
    line->NDfNSmsmScd.AssignUtf8("P006");
    line->NDfMei.AssignUtf8("値引");
    line->NDfTaxRate = line->NDfTaxRateShi = Currency::Text("0.1");
    line->NDfTax = 3;
    line->NDfTaxCode.AssignUtf8("10");
    line->NDfTaxCodeKbn = 2;
    doc_->UpdateRowUsed(row);
  }
  void ShowSlip() {
    doc_->RecalcAllRows();
    view_->ShowRows(-1);
    for (int row = 0; row < j6360::CJ6360Doc::kLines; ++row)
      if (doc_->GetRowPtr(row)->NDfMkbn != 0 || doc_->GetRowPtr(row)->NDfNSmsmOldID != 0)
        view_->rows().ShowRowProfit(row);
    view_->ShowTotals();
  }
  void Command(ui::UINT id) {
    view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(static_cast<uint16_t>(id), 0), 0);
    ProcessEvents();
  }
  std::vector<int32_t> Messages() const {
    return sales_test::MessageNumbers(
        answers.boxes,
        {475, 1795, 1802, 1810, 1817, 1882, 2920, 2938, 2949, 6311, 6312, 6313, 6552}, -1);
  }

  static int32_t Insert(const std::string& table, const Columns& columns) {
    return sales_test::InsertRow(table, columns);
  }
  static Columns Line(const std::string& prefix, int16_t kind, int quantity) {
    return sales_test::SourceLine(prefix, kind, 0, quantity);
  }
  static int32_t Order(int32_t number, int quantity) {
    return sales_test::InsertOrder({.number = number, .date = 20240201}, quantity);
  }
  static int32_t Shipment(int32_t number, int quantity) {
    return sales_test::InsertShipment({.number = number, .date = 20240210}, quantity);
  }
  static int32_t Estimate(int32_t number, int quantity) {
    const int32_t id = Insert("NMith", {{"NMithDkbn", Variant(int16_t{90})},
                                        {"NMithYmd1", Variant(int32_t{20240201})},
                                        {"NMithDenno", Variant(number)},
                                        {"NMithNTmsmOldID", Variant(sample::kCustomerTokyo)},
                                        {"NMithTanOldID", Variant(sample::kEmployeeYamada)},
                                        {"NMithBmnOldID", Variant(sample::kDepartmentSales)},
                                        {"NMithTax", Variant(int16_t{1})},
                                        {"NMithConditionClass", Variant(int16_t{1})},
                                        {"NMithPj2ID", Variant(int32_t{0})},
                                        {"NMithPj3ID", Variant(int32_t{0})}});
    Columns line = Line("NMitd", 90, quantity);
    std::erase_if(line, [](const auto& column) {
      return column.first == "NMitdSumiFlg" || column.first == "NMitdRuikei";
    });
    line.emplace_back("NMitdNMithID", Variant(id));
    Insert("NMitd", line);
    return id;
  }
  static std::string OtherProcessLocks(const std::string& table, int32_t id) {
    return sales_test::OtherProcessLocks(table, id);
  }
};

TEST_F(FormSlipCommandsTest, RowsAreCopiedInsertedAndDeletedThroughTheCommands) {
  for (int row = 0; row < 10; ++row)
    PutLine(row, row + 1, 100, 60);
  ShowSlip();
  // Copy rows 2 to 4: one text of three lines.
  grid_->SelectRange(-1, -1, 2, 4);
  Command(j6360::kCmdCopy);
  EXPECT_EQ(std::count(answers.clipboard.begin(), answers.clipboard.end(), '\n'), 3)
      << answers.clipboard;
  // Delete rows 5 to 7 after the question: row 8 moves up to 5, the used count follows.
  answers.answers = {ui::IDYES};
  grid_->SelectRange(-1, -1, 5, 7);
  Command(j6360::kCmdDelete);
  EXPECT_EQ(Messages(), std::vector<int32_t>{1817});
  EXPECT_EQ(doc_->GetRowPtr(5)->NDfSuryo, Currency::Int(9));
  EXPECT_EQ(doc_->usedRows(), 7);
  EXPECT_EQ(view_->GetDlgItemText(19065), "7");
  EXPECT_EQ(doc_->working().header.NDfhKingaku1, Currency::Int(100 * (1 + 2 + 3 + 4 + 5 + 9 + 10)));
  // "No" keeps the rows; unused rows go without a question.
  answers.boxes.clear();
  answers.answers = {ui::IDNO};
  grid_->SelectRange(-1, -1, 0, 0);
  Command(j6360::kCmdDelete);
  EXPECT_EQ(doc_->usedRows(), 7);
  grid_->SelectRange(-1, -1, 50, 52);
  Command(j6360::kCmdDelete);
  EXPECT_EQ(Messages(), std::vector<int32_t>{1817});
  // Insert at row 1: an empty sales line, the rest one place down.
  grid_->SelectRange(-1, -1, 1, 1);
  Command(j6360::kCmdInsert);
  EXPECT_EQ(doc_->GetRowPtr(1)->NDfNSmsmOldID, 0);
  EXPECT_EQ(doc_->GetRowPtr(1)->NDfDkbn, 50);
  EXPECT_EQ(doc_->GetRowPtr(2)->NDfSuryo, Currency::Int(2));
  int32_t row = -1;
  EXPECT_EQ(grid_->GetCurCell(&row, nullptr), "SCODE");
  EXPECT_EQ(row, 1);
  // A product in the last row: 1810 and nothing moves.
  answers.boxes.clear();
  PutLine(199, 1, 100, 60);
  const j6360::SalesSlip before = doc_->working();
  grid_->SelectRange(-1, -1, 3, 3);
  Command(j6360::kCmdInsert);
  EXPECT_EQ(Messages(), std::vector<int32_t>{1810});
  EXPECT_EQ(doc_->working(), before);
  // Nothing selected: nothing happens.
  grid_->ClearSelection();
  Command(j6360::kCmdInsert);
  EXPECT_EQ(doc_->working(), before);
  // A line with a product but no code stops registration on its code cell.
  doc_->GetRowPtr(4)->NDfNSmsmScd.AssignUtf8("");
  answers.boxes.clear();
  EXPECT_FALSE(view_->rowCommands().CheckProductCodes());
  EXPECT_EQ(Messages(), std::vector<int32_t>{1882});
  EXPECT_EQ(view_->inputOrder().curItem, 31);
  EXPECT_EQ(grid_->GetCurCell(&row, nullptr), "SCODE");
  EXPECT_EQ(row, 4);
  // Deleting every used row turns the tax box off.
  answers.boxes.clear();
  answers.answers = {ui::IDYES};
  grid_->SelectRange(-1, -1, 0, 199);
  Command(j6360::kCmdDelete);
  EXPECT_EQ(doc_->usedRows(), 0);
  EXPECT_FALSE(view_->GetDlgItem(19108)->IsWindowEnabled());
  EXPECT_FALSE(view_->GetDlgItem(19080)->IsWindowEnabled());
}

TEST_F(FormSlipCommandsTest, LinesTakenOverFromAnApprovedOrderAreNotDeleted) {
  const int32_t order = Order(801, 3);
  session().Execute("UPDATE NJuch SET NJuchCheckDate = 20240202, NJuchCheckUserID = 'yamada'");
  doc_->working().header.NDfhNJuchID = order;
  ASSERT_EQ(doc_->TakeOverLinkedSlip(80, 0), 0);
  ShowSlip();
  const j6360::SalesSlip before = doc_->working();
  grid_->SelectRange(-1, -1, 0, 0);
  Command(j6360::kCmdDelete);
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].text, j6360::RowCommands::kRefusedText);
  EXPECT_EQ(doc_->working(), before);
  EXPECT_TRUE(doc_->UnlockRecords());
}

TEST_F(FormSlipCommandsTest, ADiscountRateTakesItsShareOfTheLinesAbove) {
  PutLine(0, 10, 1000, 600);
  PutLine(1, 5, 1000, 600);
  doc_->GetRowPtr(1)->NDfNSykdID = 77;  // taken from a shipment line not instructed
  doc_->GetRowPtr(1)->NDfSiji = 9;
  PutLine(2, 5, 1000, 600);
  PutDiscountLine(3);
  PutDiscountLine(0 + 4);
  ShowSlip();
  const struct {
    int row;
    const char* rate;
    int64_t amount;
    const char* unit;
  } cases[] = {{3, "10", -1500, "％ﾚｽ"}, {3, "0", -1500, ""}, {4, "100", -13500, "％ﾚｽ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    view_->discount().EnterDiscountRate(c.row, Currency::Text(c.rate),
                                        doc_->GetRowPtr(c.row)->NDfSuryo);
    EXPECT_EQ(doc_->GetRowPtr(c.row)->NDfKingaku, Currency::Int(c.amount));
    EXPECT_EQ(doc_->GetRowPtr(c.row)->NDfSuryo, Currency::Text(c.rate));
    EXPECT_EQ(doc_->GetRowPtr(c.row)->NDfTani.Utf8(), c.unit);
  }
  // A share beyond the amount limit is refused and the cell returns.
  PutLine(0, 9000000, 1000, 600);
  view_->discount().EnterDiscountRate(3, Currency::Int(200), Currency());
  EXPECT_EQ(Messages(), std::vector<int32_t>{1802});
  EXPECT_TRUE(view_->arithmetic().cellSteps.pending);
  EXPECT_EQ(view_->arithmetic().cellSteps.key, "SURYO");
  EXPECT_EQ(doc_->GetRowPtr(3)->NDfSuryo, Currency());
}

TEST_F(FormSlipCommandsTest, TheDiscountIsReverseCalculatedForEachBase) {
  doc_->SetUserAuthorityArari(1);
  win::WritePrivateProfileString("AREA", "LastUsedAreaID", "2", "NUVO.CFG");
  const struct {
    Qt::Key access;
    const char* target;
    int32_t figure;  // the caption that shows the figure after the discount
    const char* shown;
  } cases[] = {{Qt::Key_A, "13000", 19059, "13,000"},
               {Qt::Key_B, "15400", 19060, "15,400"},
               {Qt::Key_C, "4000", 19062, "4,000"},
               {Qt::Key_D, "30", 19063, "30.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    doc_->ClearSlip();
    PrepareHeader();
    PutLine(0, 10, 1000, 600);
    PutLine(1, 5, 1000, 600);
    PutDiscountLine(2);
    ShowSlip();
    view_->inputOrder().curItem = 46;  // the amount
    ASSERT_TRUE(grid_->SetCurCell(0, "URIAGE", 2));
    ASSERT_TRUE(frame_->QueryCommandState(j6360::kCmdDiscountReverse).enabled);
    ModalSteps steps({[&](QWidget* dialog) {
      if (c.access == Qt::Key_A)
        Picture(dialog, "j6360-discount-dialog.png");
      Key(c.access, Qt::AltModifier);
      Key(Qt::Key_Tab);
      Retype(c.target);
      Key(Qt::Key_Tab);
      Key(Qt::Key_Space);
    }});
    Command(j6360::kCmdDiscountReverse);
    EXPECT_EQ(steps.titles, std::vector<std::string>{"値引額の逆算"});
    EXPECT_EQ(view_->GetDlgItemText(c.figure), c.shown);
    EXPECT_LT(doc_->GetRowPtr(2)->NDfKingaku, Currency());
    for (const auto& box : answers.boxes)
      ADD_FAILURE() << box.text;
  }
  // Cancel leaves the slip as it was.
  const j6360::SalesSlip before = doc_->working();
  ModalSteps cancel({[](QWidget*) { Key(Qt::Key_Escape); }});
  Command(j6360::kCmdDiscountReverse);
  EXPECT_EQ(doc_->working(), before);
}

TEST_F(FormSlipCommandsTest, TheCreditLimitDialogIsAnsweredBothWays) {
  PutLine(0, 10, 1000, 600);
  ShowSlip();
  // Within the limit (none set): no dialog.
  EXPECT_TRUE(view_->creditLimit().Check());
  // A credit limit of 5,000 (amounts are stored in ten-thousandths) against a sale of 11,000.
  session().Execute("UPDATE NTmsm SET NTmsmYosin = 50000000");
  const struct {
    const char* button;
    bool goesOn;
  } cases[] = {{"続行する", true}, {"入力に戻る", false}};
  for (const auto& c : cases) {
    view_->inputOrder().curItem = 31;
    ModalSteps steps({[&](QWidget* dialog) {
      if (c.goesOn)
        Picture(dialog, "j6360-credit-limit-dialog.png");
      Press(c.button)(dialog);
    }});
    EXPECT_EQ(view_->creditLimit().Check(), c.goesOn);
    EXPECT_EQ(steps.titles, std::vector<std::string>{"取引限度額チェック"});
    EXPECT_EQ(view_->inputOrder().curItem, c.goesOn ? 31 : -1);
  }
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(FormSlipCommandsTest, SlipsAreTakenOverFromTheNumberFields) {
  const int32_t order = Order(801, 3);
  const int32_t shipment = Shipment(251, 4);
  const int32_t estimate = Estimate(501, 6);
  j6360::LinkedSlips& linked = view_->linkedSlips();
  // An order-received slip typed by number, inspected line by line.
  view_->SetDlgItemText(19093, "801");
  {
    ModalSteps steps({TakeFirst, Press("明細毎指示")});
    EXPECT_EQ(linked.CheckLinkedNumber(80), 1);
  }
  EXPECT_EQ(doc_->working().header.NDfhNJuchID, order);
  EXPECT_EQ(doc_->working().header.NDfhNJuchDenno, 801);
  EXPECT_EQ(doc_->working().lines[0].NDfSuryo, Currency::Int(3));
  EXPECT_EQ(doc_->working().lines[0].NDfSiji, 9);
  EXPECT_TRUE(linked.takenOver());
  EXPECT_EQ(OtherProcessLocks("NJuch", order), "busy");
  // The same number again changes nothing.
  EXPECT_EQ(linked.CheckLinkedNumber(80), 1);
  // "0" undoes the link: rows cleared, the source's lock released.
  view_->SetDlgItemText(19093, "0");
  EXPECT_EQ(linked.CheckLinkedNumber(80), 1);
  EXPECT_EQ(doc_->working().header.NDfhNJuchID, 0);
  EXPECT_EQ(doc_->working().lines[0].NDfNSmsmOldID, 0);
  EXPECT_EQ(doc_->usedRows(), 0);
  EXPECT_EQ(OtherProcessLocks("NJuch", order), "held");
  // A shipment taken whole: the slip arrives with it, no arrival date of its own.
  const auto arrivalBox = [this] {
    auto* box = dynamic_cast<ui::CButton*>(view_->GetDlgItem(19105));
    return std::pair{box->IsWindowEnabled(), box->GetCheck() == ui::BST_CHECKED};
  };
  doc_->working().header.NDfhKijun = 1;  // the customer's arrival dates are typed by hand
  view_->SetDlgItemText(19252, "251");
  {
    ModalSteps steps({TakeFirst, Press("全点検収・入力")});
    EXPECT_EQ(linked.CheckLinkedNumber(25), 1);
  }
  EXPECT_EQ(doc_->working().header.NDfhNSykhID, shipment);
  EXPECT_EQ(doc_->working().lines[0].NDfSuryo, Currency::Int(4));
  EXPECT_EQ(doc_->working().lines[0].NDfSiji, 1);
  EXPECT_EQ(OtherProcessLocks("NSykh", shipment), "busy");
  EXPECT_EQ(arrivalBox(), std::pair(false, false));
  // Back to the number: the link and its lock are gone, the arrival date the customer's again.
  view_->SetDlgItemText(19252, "");
  EXPECT_EQ(linked.CheckLinkedNumber(25), 1);
  EXPECT_EQ(OtherProcessLocks("NSykh", shipment), "held");
  EXPECT_TRUE(arrivalBox().first) << "the clerk may give the slip an arrival date again";
  EXPECT_EQ(doc_->working().header.NDfhKijun, 1);
  // An estimate: no inspection, no lock; the input goes to the first product code.
  view_->SetDlgItemText(19092, "501");
  {
    ModalSteps steps({TakeFirst});
    EXPECT_EQ(linked.CheckLinkedNumber(90), 1);
  }
  EXPECT_EQ(doc_->working().header.NDfhNMithID, estimate);
  EXPECT_EQ(doc_->working().lines[0].NDfSuryo, Currency::Int(6));
  EXPECT_EQ(view_->inputOrder().curItem, 31);
  // A number nobody has: the message, the field back to the held number, the input stays.
  view_->SetDlgItemText(19093, "999");
  EXPECT_EQ(linked.CheckLinkedNumber(80), 0);
  EXPECT_EQ(Messages().back(), 2920);
  EXPECT_EQ(view_->GetDlgItemText(19093), "0");
  EXPECT_EQ(view_->inputOrder().curItem, 6);
  // The same number typed and left with the header walk: the same check, the input stays.
  answers.boxes.clear();
  view_->SetDlgItemText(19085, "999");
  view_->headerNavigation().MoveHeaderItem(1);
  EXPECT_EQ(Messages(), std::vector<int32_t>{2920});
  EXPECT_EQ(view_->inputOrder().curItem, 6);
}

TEST_F(FormSlipCommandsTest, AnotherProgramAsksForAShipmentOrASlipThroughTheHost) {
  const int32_t shipment = Shipment(252, 7);
  // The caller's id fills its field without a terminator: it is cut, never read past.
  ui::HostCallerRecord caller{};
  const std::u16string longId = u"J9461XXXXXXXXXXXXXXXX";
  std::copy_n(longId.begin(), 16, caller.programId);
  caller.value = 42;
  EXPECT_EQ(j6360::LinkedSlips::ReadCaller(reinterpret_cast<ui::WPARAM>(&caller))->programId,
            u"J9461XXXXXXXXXXX");
  EXPECT_EQ(view_->SendMessage(j6360::kMsgTakeOverRequest, 0, 0), 0);

  std::fill(std::begin(caller.programId), std::end(caller.programId), u'\0');
  std::copy_n(u"J9461", 5, caller.programId);
  struct {
    int32_t shipmentId, customerOldId;
    char16_t code[14];
    int32_t date, number;
  } record{shipment, sample::kCustomerTokyo, u"C001", 20240215, 0};
  // A record its sender does not count as whole is not read.
  ui::HostRequestRecord request{1, reinterpret_cast<const int32_t*>(&record), 2};
  EXPECT_EQ(view_->SendMessage(j6360::kMsgTakeOverRequest, reinterpret_cast<ui::WPARAM>(&caller),
                               reinterpret_cast<ui::LPARAM>(&request)),
            0);
  EXPECT_EQ(doc_->working().header.NDfhNSykhID, 0);
  request.count = sizeof record / sizeof(int32_t);
  {
    ModalSteps steps({Press("全点検収・入力")});
    EXPECT_EQ(view_->SendMessage(j6360::kMsgTakeOverRequest, reinterpret_cast<ui::WPARAM>(&caller),
                                 reinterpret_cast<ui::LPARAM>(&request)),
              1);
  }
  EXPECT_EQ(doc_->working().header.NDfhNSykhID, shipment);
  EXPECT_EQ(doc_->working().lines[0].NDfSuryo, Currency::Int(7));
  EXPECT_TRUE(view_->flags().fromShipment);
  EXPECT_EQ(view_->flags().callerValue, 42);
  EXPECT_EQ(OtherProcessLocks("NSykh", shipment), "busy");
  EXPECT_TRUE(doc_->UnlockRecords());

  // Any other caller opens one sales slip by id; a slip that is not there is refused.
  std::fill(std::begin(caller.programId), std::end(caller.programId), u'\0');
  std::copy_n(u"J6361", 5, caller.programId);
  const int32_t missing[] = {987654};
  ui::HostRequestRecord open{1, missing};
  answers.boxes.clear();
  EXPECT_EQ(view_->SendMessage(j6360::kMsgTakeOverRequest, reinterpret_cast<ui::WPARAM>(&caller),
                               reinterpret_cast<ui::LPARAM>(&open)),
            0);
  EXPECT_EQ(Messages().back(), 475);

  // An approved slip opens locked: the servers' edit state decides, never the request.
  doc_->ClearSlip();
  PrepareHeader();
  PutLine(0, 2, 100, 60);
  doc_->GetRowPtr(0)->NDfNEmsSoOldID = sample::kWarehouseMain;
  doc_->RecalcAllRows();
  answers.boxes.clear();
  doc_->SetApproveRequest(true);
  ASSERT_EQ(doc_->RegisterSlip(true), 1);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  const int32_t stored[] = {doc_->LastRegisteredId()};
  ASSERT_NE(stored[0], 0);
  doc_->ClearSlip();
  ui::HostRequestRecord openStored{1, stored};
  answers.boxes.clear();
  EXPECT_EQ(view_->SendMessage(j6360::kMsgTakeOverRequest, reinterpret_cast<ui::WPARAM>(&caller),
                               reinterpret_cast<ui::LPARAM>(&openStored)),
            1);
  EXPECT_EQ(doc_->working().header.NDfhID, stored[0]);
  EXPECT_TRUE(doc_->IsApproved());
  EXPECT_TRUE(view_->flags().formLocked);
  EXPECT_TRUE(view_->flags().savedSlip);
  EXPECT_EQ(view_->flags().callerId, u"J6361");
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(FormSlipCommandsTest, ASlipAnotherProgramAsksForBringsTheScreenOverTheHostsOthers) {
  doc_->ClearSlip();
  PrepareHeader();
  PutLine(0, 2, 100, 60);
  doc_->GetRowPtr(0)->NDfNEmsSoOldID = sample::kWarehouseMain;
  doc_->RecalcAllRows();
  ASSERT_EQ(doc_->RegisterSlip(true), 1);
  const int32_t stored[] = {doc_->LastRegisteredId()};
  doc_->ClearSlip();
  ui::CMDIChildWnd* other = mainFrame_->OpenScreen("J6360");
  ASSERT_NE(other, nullptr) << mainFrame_->lastError();
  ProcessEvents();
  ASSERT_EQ(mainFrame_->MDIGetActive(), other);
  ui::HostCallerRecord caller{};
  std::copy_n(u"J6361", 5, caller.programId);
  ui::HostRequestRecord open{1, stored};
  EXPECT_EQ(view_->SendMessage(j6360::kMsgTakeOverRequest, reinterpret_cast<ui::WPARAM>(&caller),
                               reinterpret_cast<ui::LPARAM>(&open)),
            1);
  EXPECT_EQ(mainFrame_->MDIGetActive(), frame_);
  EXPECT_EQ(doc_->working().header.NDfhID, stored[0]);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(FormSlipCommandsTest, ASlipChosenFromTheListBesideItsFieldIsTakenOver) {
  Order(801, 2);
  const int32_t second = Order(802, 5);
  Order(803, 1);
  session().Execute("UPDATE NJuch SET NJuchCloseDate = 20240205 WHERE NJuchDenno = 801");
  // A customer without estimates: message 1795, nothing shown (asked before an order
  // is linked: a linked order covers the estimate field and its button).
  answers.boxes.clear();
  QTest::mouseClick(view_->GetDlgItem(19067)->widget(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(4, 4));
  ProcessEvents();
  EXPECT_EQ(Messages(), std::vector<int32_t>{1795});
  // The list shows the customer's open order-received slips; the clerk takes the first (802).
  {
    ModalSteps steps({TakeFirst, Press("全点出荷・入力")});
    QTest::mouseClick(view_->GetDlgItem(19070)->widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(4, 4));
    ProcessEvents();
    EXPECT_EQ(steps.titles.size(), 2u);
  }
  EXPECT_EQ(doc_->working().header.NDfhNJuchID, second);
  EXPECT_EQ(view_->GetDlgItemText(19093), "802");
  EXPECT_EQ(doc_->working().lines[0].NDfSuryo, Currency::Int(5));
  EXPECT_EQ(doc_->working().lines[0].NDfSiji, 1);
  EXPECT_FALSE(view_->linkedSlips().listChosen());
  // The input moved on past the covered shipment number to the direct delivery.
  EXPECT_EQ(view_->inputOrder().curItem, 8);
  // Closing the list without a choice keeps the field and the link.
  {
    ModalSteps steps({[](QWidget*) { Key(Qt::Key_Escape); }});
    QTest::mouseClick(view_->GetDlgItem(19070)->widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(4, 4));
    ProcessEvents();
  }
  EXPECT_EQ(view_->GetDlgItemText(19093), "802");
  EXPECT_EQ(doc_->working().header.NDfhNJuchID, second);
  EXPECT_TRUE(doc_->UnlockRecords());
}

// The reference window open on the screen, if any.
QWidget* ReferenceWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
      return w;
  return nullptr;
}

// Takes the first record the open reference window lists.
void TakeFirstReference() {
  QWidget* window = ReferenceWindow();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ProcessEvents();
  Key(Qt::Key_Return);
  EXPECT_EQ(ReferenceWindow(), nullptr);
}

TEST_F(FormSlipCommandsTest, EachReferenceWindowReturnsItsChoiceWhereItWasAskedFor) {
  session().Execute("UPDATE NTmsm SET NTmsmMkbn = 0");
  view_->ShowDefaultDates(kSaleDate);  // a choice is checked at the sales date as it moves on
  const struct {
    int32_t button;
    int32_t field;
    const char* shown;
  } header[] = {{19014, 19099, "C001"}, {19028, 19082, "0001"}, {19032, 19083, "101"}};
  for (const auto& c : header) {
    SCOPED_TRACE(c.button);
    QTest::mouseClick(view_->GetDlgItem(c.button)->widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(4, 4));
    ProcessEvents();
    TakeFirstReference();
    EXPECT_EQ(view_->GetDlgItemText(c.field), c.shown);
  }
  EXPECT_FALSE(view_->GetDlgItemText(19033).empty()) << "the department's name beside its code";
  // The reference command opens the window of the current item; on a locked form nothing.
  // (The field holds another employee, whom the window opens on; it is emptied while the
  // window is open: an emptied editor is committed as "0", which no employee has.)
  view_->SetDlgItemText(19082, "0002");
  view_->inputOrder().curItem = 10;
  view_->headerNavigation().EnterHeaderField();
  Command(j6360::kCmdReference);
  view_->SetDlgItemText(19082, "");
  TakeFirstReference();
  EXPECT_EQ(view_->GetDlgItemText(19082), "0002");
  view_->flags().formLocked = true;
  Command(j6360::kCmdReference);
  EXPECT_EQ(ReferenceWindow(), nullptr);
  view_->flags().formLocked = false;
  PutLine(0, 2, 100, 60);
  ShowSlip();
  const struct {
    const char* key;
    const char* shown;
    const char* next;
  } cells[] = {{"SOUKO", "0000", "KU"}, {"ZEIKUBUN", "10", "SCODE"}};
  for (const auto& c : cells) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(grid_->SetCurCell(0, c.key, 0));
    view_->referenceWindows().OnGridReference(0, c.key, 0, grid_->GetSafeHwnd());
    ProcessEvents();
    TakeFirstReference();
    EXPECT_EQ(CellText(*grid_, c.key, 0), c.shown);
    int32_t row = -1;
    EXPECT_EQ(grid_->GetCurCell(&row, nullptr), c.next);
  }
  EXPECT_EQ(doc_->GetRowPtr(0)->NDfNEmsCode.Utf8(), "0000");
  EXPECT_NE(doc_->GetRowPtr(0)->NDfNEmsSoOldID, 0);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

// A product chosen in the window of its cell goes into the line as typed, and the input goes
// on from the name as the line's input order says: over the name when the clerk's input items
// pass it over (the skip table of each row is filled from those items).
TEST_F(FormSlipCommandsTest, AProductChosenForACellGoesOnAsTheLinesInputOrderSays) {
  view_->ShowDefaultDates(kSaleDate);
  const struct {
    const char* nameTyped;  // the name column's input setting
    const char* next;
    int32_t item;
  } cases[] = {{"1", "HINMEI", 32}, {"0", "SOUKO", 37}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nameTyped);
    win::WritePrivateProfileString("J6360", "TABSTOP13", c.nameTyped, "NUVO.CFG");
    view_->inputItems().LoadInputItems();
    doc_->ClearSlip();
    PrepareHeader();
    view_->ShowRows(-1);
    ASSERT_TRUE(grid_->SetCurCell(0, "SCODE", 0));
    view_->referenceWindows().OnGridReference(0, "SCODE", 0, grid_->GetSafeHwnd());
    ProcessEvents();
    TakeFirstReference();
    EXPECT_NE(doc_->GetRowPtr(0)->NDfNSmsmOldID, 0) << "the product is on the line";
    int32_t row = -1;
    EXPECT_EQ(grid_->GetCurCell(&row, nullptr), c.next);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(view_->inputOrder().curItem, c.item);
  }
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(FormSlipCommandsTest, ASlipMadeFromAnOrderCarriesItsQuantityBackWhenRegisteredAndApproved) {
  const int32_t order = Order(801, 3);
  view_->SetDlgItemText(19093, "801");
  {
    ModalSteps steps({TakeFirst, Press("全点出荷・入力")});
    ASSERT_EQ(view_->linkedSlips().CheckLinkedNumber(80), 1);
  }
  EXPECT_EQ(OtherProcessLocks("NJuch", order), "busy");
  doc_->SetApproveRequest(true);
  ASSERT_EQ(doc_->RegisterSlip(true), 1);
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
  auto line =
      session().Prepare("SELECT NJucdRuikei, NJucdSumiFlg FROM NJucd WHERE NJucdNHedID = ?");
  line.Bind(1, Variant(order));
  ASSERT_TRUE(line.Step());
  EXPECT_EQ(line.Get(0).ToCy(), Currency::Int(3));
  EXPECT_EQ(line.Get(1).ToI4(), 1);
  EXPECT_EQ(OtherProcessLocks("NJuch", order), "held");
}

}  // namespace
