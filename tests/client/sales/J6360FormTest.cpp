// Units (commands sent, handlers called, slips set up and the cursor put on cells by code; the
// clerk's own road by keys on X is the clerk suite's, tests/clerk):
// The sales slip form driven on a real site: the commands the host offers
// in each slip state, the context menu, the keys the form turns, the reference windows opened
// from a button and from a grid cell and answered, the line arithmetic and tax codes of typed
// cells with their messages, the totals and the tax box for each tax method, and a picture of
// the form holding a slip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/common/ValueText.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "client/sales/FormFlags.h"
#include "client/sales/FormLock.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LineTaxCode.h"
#include "client/sales/RowDisplay.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "host/ScreenSetup.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/controls/GridLayout.h"
#include "platform/ui/controls/GridStyles.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/SiteFixture.h"
#include "tests/support/UiTestSupport.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;

std::string FormPicture(const std::string& name) {
  // Creating a directory that is already there is no error, so each test can ask for its path
  // without caring which one runs first.
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
}

using sales_test::CellText;

// The tests share one pattern: PutLine writes a row into the document, ShowSlip sets the header,
// recalculates and draws, and then a handler is called or a command sent. Results are read from
// three places that must agree: the document line, the grid cell and the message boxes recorded in
// answers.
class J6360FormTest : public sales_test::SalesFormFixture<> {
 protected:
  // Boxes recorded before the test body starts are dropped, so a test that counts messages sees
  // just its own.
  void PrepareForm() override { answers.boxes.clear(); }

  // A product line on `row` as the product entry leaves it: quantity, prices, 10 % outside tax.
  void PutLine(int row, int64_t quantity, int64_t price, int64_t cost) {
    j6360::SalesSlipLine* line = doc_->GetRowPtr(row);
    line->NDfNSmsmOldID = components::sample::kProductNotebook;
    line->NDfNSmsmScd.AssignUtf8("P006");
    line->NDfMei.AssignUtf8("ノートＡ４");
    line->NDfTani.AssignUtf8("冊");
    line->NDfSuryo = Currency::Int(quantity);
    line->NDfTanka = Currency::Int(price);
    line->NDfGentan = Currency::Int(cost);
    // Amount and cost are plain products, with no rounding: 4 pieces at 250 with a cost of 150
    // give 1,000 and 600. A test that needs a fraction overwrites the quantity afterwards.
    line->NDfKingaku = Currency::Int(quantity * price);
    line->NDfGenka = Currency::Int(quantity * cost);
    // Given as text because 0.1 has no exact binary form; the tests compare this rate for
    // equality.
    line->NDfTaxRate = Currency::Text("0.1");
    line->NDfTax = 3;
    line->NDfTaxCode.AssignUtf8("10");
    line->NDfTaxCodeKbn = 2;
    // Comes after the fields are filled, since it is the finished row that has to be judged as
    // used; ShowSlip walks only up to usedRows().
    doc_->UpdateRowUsed(row);
  }
  void ShowSlip(int16_t taxMethod) {
    auto& header = doc_->working().header;
    // A date on which the tax rate box stands at 10 %, in step with the rate PutLine gives each
    // line.
    header.NDfhYmd1 = header.NDfhYmd2 = 20240515;
    header.NDfhLink1OldID = components::sample::kCustomerTokyo;
    header.NDfhTax = taxMethod;
    // The order matters: the header with its tax method must be set before the rows are
    // recalculated, and the rows recalculated before they are drawn. Profit cells are drawn row by
    // row after that, and the totals come last.
    doc_->RecalcAllRows();
    view_->ShowRows(-1);
    for (int row = 0; row < doc_->usedRows(); ++row)
      view_->rows().ShowRowProfit(row);
    view_->ShowTotals();
  }
  std::vector<int32_t> Messages() const {
    // Turns the recorded boxes into message numbers, so that a table can expect 1802 rather than
    // its text. A case expecting a number not listed here has to add it.
    return sales_test::MessageNumbers(answers.boxes,
                                      {1795, 1801, 1802, 1803, 1805, 1807, 1808, 1815});
  }
  std::string Text(int32_t id) const { return view_->GetDlgItemText(id); }
  void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(widget, key, mods);
    // Focus changes and redrawing may be waiting in the event queue after the key; they are worked
    // off before the caller looks at the result.
    ProcessEvents();
  }
};

TEST_F(J6360FormTest, TheHostOffersTheCommandsOfEachSlipState) {
  using F = j6360::FormFlags;
  enum Want { On, Off };
  const struct {
    const char* state;
    // Changes the flags and the document together, because a command's state can depend on both.
    std::function<void(F&, j6360::CJ6360Doc&)> set;
    std::vector<std::pair<ui::UINT, Want>> commands;
  } cases[] = {
      {"new slip",
       [](F&, j6360::CJ6360Doc&) {},
       {{j6360::kCmdRegist, On},
        {j6360::kCmdPrint, Off},
        {j6360::kCmdDeleteSlip, Off},
        {j6360::kCmdCopySlip, Off},
        {j6360::kCmdPrevSlip, On},
        {j6360::kCmdPaste, On},
        {j6360::kCmdClose, On}}},
      {"saved slip",
       [](F& f, j6360::CJ6360Doc& d) {
         f.savedSlip = true;
         // The saved slip needs the flag and the condition class: the new slip above, with
         // neither, is offered no printing, deleting or copying.
         d.working().header.NDfhConditionClass = 1;
       },
       {{j6360::kCmdPrint, On}, {j6360::kCmdDeleteSlip, On}, {j6360::kCmdCopySlip, On}}},
      {"locked form",
       [](F& f, j6360::CJ6360Doc&) {
         f.formLocked = true;
         // Being saved does not help here: deletion, offered for a saved slip in the case above,
         // is off once the form is locked.
         f.savedSlip = true;
       },
       {{j6360::kCmdRegist, On},  // follows the register button, which is enabled
        {j6360::kCmdPaste, Off},
        {j6360::kCmdDeleteSlip, Off},
        {j6360::kCmdReference, On}}},
      {"registering",
       [](F& f, j6360::CJ6360Doc&) { f.busy = true; },
       {{j6360::kCmdRefresh, Off}, {j6360::kCmdReference, Off}, {j6360::kCmdCopy, On}}},
      {"taken over from a shipment",
       [](F& f, j6360::CJ6360Doc& d) {
         // savedSlip is not set in this case. Deleting and printing are offered all the same,
         // while copying and leaving for another slip are not.
         f.fromShipment = true;
         d.working().header.NDfhConditionClass = 1;
       },
       {{j6360::kCmdPrevSlip, Off},
        {j6360::kCmdNextSlip, Off},
        {j6360::kCmdFindSlip, Off},
        {j6360::kCmdCopySlip, Off},
        {j6360::kCmdDeleteSlip, On},
        {j6360::kCmdPrint, On}}},
  };
  for (const auto& c : cases) {
    // The cases share one form and one document. Flags and condition class both go back first, or
    // the class 1 of the saved slip would reach into the locked and registering cases.
    view_->flags() = F{};
    doc_->working().header.NDfhConditionClass = 0;
    c.set(view_->flags(), *doc_);
    for (const auto& [id, want] : c.commands)
      EXPECT_EQ(frame_->QueryCommandState(id).enabled, want == On) << c.state << " " << id;
  }
  // With the register button disabled too, the locked form offers no registration.
  view_->flags() = F{.formLocked = true};
  // The locked case above still offered registration because this button was enabled; the lock
  // flag alone does not take the command away.
  view_->GetDlgItem(19021)->EnableWindow(false);
  EXPECT_FALSE(frame_->QueryCommandState(j6360::kCmdRegist).enabled);
}

TEST_F(J6360FormTest, TheContextMenuIsTheHostsPopupOfTheScreensCommands) {
  view_->flags().savedSlip = false;
  QTest::mouseClick(view_->widget(), Qt::RightButton);
  view_->SendMessage(ui::WM_CONTEXTMENU, 0, 0);
  ProcessEvents();
  // Must stop the test when no popup came, since back() on an empty list is undefined.
  ASSERT_FALSE(answers.popups.empty());
  std::vector<std::string> items;
  // Each entry is flattened to one string: a separator becomes "-", a disabled item gets " (off)",
  // and the shortcut after the tab stays part of the text. Order, captions and states are then
  // checked in a single comparison.
  for (const auto& item : answers.popups.back().items)
    items.push_back(item.separator ? "-" : item.text + (item.enabled ? "" : " (off)"));
  EXPECT_EQ(items, (std::vector<std::string>{"登録(&S)\tF12", "リセット(&R)", "-", "挿入(&I)",
                                             "削除(&D)", "-", "コピー(&C)", "貼り付け(&P)", "-",
                                             "伝票検索(&F)", "-", "フセン(&T) (off)"}));
}

// The help command shows the sales slip entry's topic, or says the site holds no help for it.
TEST_F(J6360FormTest, TheHelpCommandShowsTheScreensTopic) {
  // No help page has been put on the site yet, so nothing is opened and the one box names the
  // topic number.
  view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdHelp, 0), 0);
  EXPECT_TRUE(answers.opened.empty());
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_NE(answers.boxes[0].text.find("13310001"), std::string::npos);

  const std::filesystem::path help = std::filesystem::path(home_.path()) / "Help";
  std::filesystem::create_directories(help);
  // The stream is a temporary and closes at the end of the statement, so the page is complete on
  // disk before the command looks for it.
  std::ofstream(help / "13310001.html") << "<h1>売上伝票入力</h1>";
  view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdHelp, 0), 0);
  EXPECT_EQ(answers.opened, (std::vector<std::string>{(help / "13310001.html").string()}));
  // Still the box of the first try: the second command found the page and added no message.
  EXPECT_EQ(answers.boxes.size(), 1u);
}

TEST_F(J6360FormTest, KeysOnTheTaxBoxMoveOnAndAltDTurnsTheArrivalBox) {
  // The cast gives null when the control is missing or of another class, which the assertions
  // below catch before anything is called on it.
  auto* taxBox = dynamic_cast<ui::CComboBox*>(view_->GetDlgItem(19108));
  auto* arrival = dynamic_cast<ui::CButton*>(view_->GetDlgItem(19105));
  ASSERT_NE(taxBox, nullptr);
  ASSERT_NE(arrival, nullptr);
  // The box and the editor beside it are enabled by hand, because a disabled window can neither
  // take the focus nor hand it on to its neighbour.
  taxBox->EnableWindow(true);
  view_->GetDlgItem(19080)->EnableWindow(true);
  // Keyboard focus belongs to the active window, so the frame is activated before SetFocus.
  mainFrame_->widget()->activateWindow();
  taxBox->SetFocus();
  ProcessEvents();
  const int32_t selected = taxBox->GetCurSel();
  // Even an arrow key moves on as Tab: the selection stays, the editor beside gets the focus.
  Key(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(taxBox->GetCurSel(), selected);
  ui::CWnd* focus = ui::CWnd::GetFocus();
  EXPECT_NE(focus, taxBox);
  // Alt+D on a disabled arrival box does nothing.
  arrival->EnableWindow(false);
  // The key goes to whichever widget has the focus, not to the arrival box: Alt+D is turned by the
  // form from any place.
  Key(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(arrival->GetCheck(), ui::BST_UNCHECKED);
  arrival->EnableWindow(true);
  Key(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(arrival->GetCheck(), ui::BST_CHECKED);
  // The shortcut ticks the box and also moves the focus to it.
  EXPECT_EQ(ui::CWnd::GetFocus(), arrival);
  Key(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(arrival->GetCheck(), ui::BST_UNCHECKED);
}

TEST_F(J6360FormTest, TypedPricesAmountsAndCostsKeepTheLineAndTheGridEqual) {
  enum Check { kOk, kRefused };
  // First case traced: 3 pieces with the price typed as 100 give the amount 300. The unit cost of
  // -60 turns to 60 to match the sign of the price, and the cost becomes 3 x 60 = 180.
  const struct {
    const char* entry;
    int16_t kind, ku, zkbn;
    int64_t quantity, price, cost;
    const char* key;
    // The price limit is 1,000,000,000 itself; one more is refused without a message. The amount
    // has its own limit: 10,000 pieces at 1,000,000 make 10,000,000,000, which is refused with
    // 1802 although the price alone would pass.
    const char* typed;
    // Decides whether the return of the old value is checked. It does not follow from the
    // messages: a price above the limit is refused with none.
    Check result;
    std::vector<int32_t> messages;
    // A typed price of 0 leaves the amount as it was, 3 x 50 = 150, and sets only the unit cost to
    // 0.
    const char* amount;    // NDfKingaku after
    // The cost follows the sign of a typed amount: on the credit line, -500 turns 2 x 40 = 80 into
    // -80 while the unit cost stays 40.
    const char* costSum;   // NDfGenka after
    const char* costUnit;  // NDfGentan after
  } cases[] = {
      {"price 100, cost -60", 0, 0, 0, 3, 50, -60, "TANKA", "100", kOk, {}, "300", "180", "60"},
      {"price 0", 0, 0, 0, 3, 50, 40, "TANKA", "0", kOk, {}, "150", "120", "0"},
      {"price at the limit",
       0,
       0,
       0,
       1,
       50,
       40,
       "TANKA",
       "1000000000",
       kOk,
       {},
       "1000000000",
       "40",
       "40"},
      {"price above the limit",
       0,
       0,
       0,
       1,
       50,
       40,
       "TANKA",
       "1000000001",
       kRefused,
       {},
       "50",
       "40",
       "40"},
      {"amount of ten thousand million",
       0,
       0,
       0,
       10000,
       50,
       40,
       "TANKA",
       "1000000",
       kRefused,
       {1802},
       "500000",
       "400000",
       "40"},
      {"cost beyond the range",
       0,
       0,
       0,
       10000,
       50,
       40,
       "GENTANKA",
       "1000000",
       kRefused,
       {1803},
       "500000",
       "400000",
       "40"},
      {"cost unit price", 0, 0, 0, 4, 50, 40, "GENTANKA", "30", kOk, {}, "200", "120", "30"},
      {"amount of the other sign",
       0,
       0,
       0,
       2,
       50,
       40,
       "URIAGE",
       "-500",
       kRefused,
       {1807},
       "100",
       "80",
       "40"},
      {"credit line amount", 0, 2, 0, 2, 50, 40, "URIAGE", "-500", kOk, {}, "-500", "-80", "40"},
      {"cost of the other sign",
       0,
       0,
       0,
       20,
       50,
       40,
       "GENKA",
       "-50",
       kRefused,
       {1808},
       "1000",
       "800",
       "40"},
      {"cost of the other sign, sign class 1",
       0,
       0,
       1,
       20,
       50,
       40,
       "GENKA",
       "-50",
       kOk,
       {},
       "1000",
       "-50",
       "40"},
      {"discount beyond the range",
       3,
       0,
       0,
       1,
       0,
       0,
       "URIAGE",
       "20000000000",
       kOk,
       {1802},
       "0",
       "0",
       "0"},
  };
  for (const auto& c : cases) {
    answers.boxes.clear();
    doc_->ClearSlip();
    PutLine(0, c.quantity, c.price, c.cost);
    j6360::SalesSlipLine* line = doc_->GetRowPtr(0);
    // Kind, class and sign class are set between PutLine, which does not write them, and ShowSlip,
    // so that the recalculation and the drawing already go by them.
    line->NDfMkbn = c.kind;
    line->NDfKu = c.ku;
    line->NDfNSmsmZkbn = c.zkbn;
    ShowSlip(1);
    // Taken before the new value goes in, because the handler needs it to put a refused cell back.
    const com::Variant old = grid_->GetCellValue(0, c.key, 0);
    const std::string oldText = CellText(*grid_, c.key, 0);
    // The grid already holds the typed value when the handler runs, as after a real entry. A
    // refusal therefore has to write the old value back; leaving the cell alone would not be
    // enough.
    grid_->SetCellValue(0, c.key, 0, com::Variant(Currency::Text(c.typed)));
    view_->OnDetailCellChanged(c.key, 0, old, com::Variant(Currency::Text(c.typed)));
    ProcessEvents();
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(line->NDfKingaku, Currency::Text(c.amount));
    EXPECT_EQ(line->NDfGenka, Currency::Text(c.costSum));
    EXPECT_EQ(line->NDfGentan, Currency::Text(c.costUnit));
    EXPECT_EQ(CellText(*grid_, "URIAGE", 0), c.kind == 3 || c.amount != std::string("0")
                                                 ? Currency::Text(c.amount).ToText()
                                                 : "0");
    if (c.result == kRefused) {
      // The cell has its old value back and the cursor goes back to it.
      EXPECT_EQ(CellText(*grid_, c.key, 0), oldText);
      // The cell to return to is kept by the arithmetic object, so its key is looked at here
      // rather than the grid's cursor.
      EXPECT_EQ(view_->arithmetic().cellSteps.key, c.key);
    }
  }
}

TEST_F(J6360FormTest, LineAmountsRoundByTheCompanysCodeAsTheSlipServerDoes) {
  // The company's code 1 rounds down, 0 up, 2 halves away from zero; another code rounds halves
  // away from zero too, as the slip server rounds it (framework::PartnerRoundingCoding).
  const struct {
    // 1.5 pieces at 3 make 4.5, a tie on which the codes part: 1 gives 4, while 0 and 2 give 5.
    // Code 1 comes a second time after 7 to show that the rounding follows the last code set.
    int16_t code;
    const char* amount;
  } cases[] = {{1, "4"}, {0, "5"}, {2, "5"}, {7, "5"}, {1, "4"}, {-1, "5"}};
  for (const auto& c : cases) {
    view_->SetAmountRounding(c.code);
    doc_->ClearSlip();
    PutLine(0, 1, 3, 2);
    // PutLine takes whole numbers only, so the fraction is written over its quantity. The amount
    // it left is 1 x 3 = 3, and a 4 or 5 can come only from a new calculation.
    doc_->GetRowPtr(0)->NDfSuryo = Currency::Text("1.5");
    ShowSlip(1);
    const com::Variant old = grid_->GetCellValue(0, "TANKA", 0);
    view_->OnDetailCellChanged("TANKA", 0, old, com::Variant(Currency::Int(3)));
    EXPECT_EQ(doc_->GetRowPtr(0)->NDfKingaku, Currency::Text(c.amount)) << c.code;
  }
}

TEST_F(J6360FormTest, ProfitCellsAndTotalsShowOnlyWithTheGrossProfitRight) {
  for (const int16_t right : {1, 0}) {
    doc_->ClearSlip();
    doc_->SetUserAuthorityArari(right);
    // 4 x 250 = 1,000 less 4 x 150 = 600 leaves 400, which is 40 %. The second row sells at cost,
    // so the slip totals are 1,200, 800 and 400, and 400 / 1,200 shows as 33.3.
    PutLine(0, 4, 250, 150);
    PutLine(1, 2, 100, 100);
    ShowSlip(1);
    SCOPED_TRACE(right);
    // The row cells hold their values with or without the right; what a user sees of them is
    // governed by the cell style, checked in the next test. The total fields below are emptied
    // instead.
    EXPECT_EQ(CellText(*grid_, "ARARI", 0), "400");
    EXPECT_EQ(CellText(*grid_, "RIEKIRITSU", 0), "40");
    EXPECT_EQ(Text(19059), "1,200");
    EXPECT_EQ(Text(19061), right == 1 ? "800" : "");
    EXPECT_EQ(Text(19062), right == 1 ? "400" : "");
    EXPECT_EQ(Text(19063), right == 1 ? "33.3" : "");
  }
}

// Without the right the cost and profit columns keep their values back; with it they show as laid
// out, right-aligned and without a reference button.
TEST_F(J6360FormTest, CostColumnsAreKeptBackWithoutTheGrossProfitRightAndKeepTheirLayout) {
  const char* keys[] = {"GENTANKA", "GENKA", "ARARI", "RIEKIRITSU"};
  // Without the right first, then with it, so the second round also proves that the hiding is
  // taken back.
  for (const int16_t right : {0, 1}) {
    doc_->SetUserAuthorityArari(right);
    // Called after the right is set, because laying out the grid is what gives the columns their
    // styles.
    view_->SelectGridLayout(2, false);
    SCOPED_TRACE(right);
    for (const char* key : keys) {
      // Attribute 1 holds the style bits, so each property is tested as a single flag and other
      // bits may be set beside it.
      const auto style = static_cast<uint32_t>(grid_->GetCellAttr(0, key, 1, 0).i4());
      EXPECT_EQ((style & ui::CS_NOSHOW) != 0, right == 0) << key;
      EXPECT_NE(style & ui::CS_RIGHT, 0u) << key;
      EXPECT_EQ(style & ui::CS_REFBUTTON, 0u) << key;
    }
  }
}

// A row's number formats follow its product's decimals and keep what the layout gave the cell
// beside: the limit counts digits, and a stock product's cost price may still go below 0.
TEST_F(J6360FormTest, RowFormatsFollowTheProductsDecimalsAndKeepTheLayoutsFlags) {
  const struct {
    // A discount line has its own quantity format: with 0 quantity decimals on the line it still
    // shows 1. For the other kinds the decimals of the line are taken as they are.
    int16_t kind, quantityDecimals, priceDecimals;
    int32_t suryo, tanka;
    // Two price decimals take the limit down from 11 to 10, while one decimal leaves it at 11.
    const char* priceLimit;
  } cases[] = {
      {0, 0, 0, 0, 0, "11"}, {0, 3, 2, 3, 2, "10"}, {0, 1, 1, 1, 1, "11"}, {3, 0, 2, 1, 2, "11"}};
  for (const auto& c : cases) {
    doc_->ClearSlip();
    PutLine(0, 4, 250, 150);
    j6360::SalesSlipLine* line = doc_->GetRowPtr(0);
    line->NDfMkbn = c.kind;
    line->NDfSketa = c.quantityDecimals;
    line->NDfTketa = c.priceDecimals;
    line->NDfNSmsmZkbn = 0;
    ShowSlip(1);
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.priceDecimals));
    // Reads the flags of the drawn row anew on each call, so it must be used after ShowSlip.
    const auto ex = [&](const char* key) {
      return static_cast<uint32_t>(grid_->GetCellAttr(0, key, ui::kAttrExStyle, 0).i4());
    };
    EXPECT_EQ(ui::DecimalsOf(ex("SURYO")), c.suryo);
    for (const char* key : {"SURYO", "TANKA", "GENTANKA"}) {
      EXPECT_NE(ex(key) & ui::CSEX_LIMITCOUNT_ABS, 0u) << key;
      // CSEX_GEZERO would forbid negative numbers; it must be absent from the cost price and from
      // the other two cells as well.
      EXPECT_EQ(ex(key) & (ui::CSEX_GEZERO | ui::CSEX_MODE_HANKAKU_ALL), 0u) << key;
    }
    // The price formats are compared only for lines that are not discounts, so the price figures
    // in the table's last case are not used.
    if (c.kind != 3) {
      EXPECT_EQ(ui::DecimalsOf(ex("TANKA")), c.tanka);
      EXPECT_EQ(ui::DecimalsOf(ex("GENTANKA")), c.tanka);
      EXPECT_EQ(grid_->GetCellAttr(0, "TANKA", ui::kAttrLimit, 0).i4(), std::stoi(c.priceLimit));
    }
  }
}

TEST_F(J6360FormTest, TotalsAndTheTaxBoxFollowTheTaxMethod) {
  const struct {
    int16_t method, denku, smb;
    bool rows;
    // The line is 4 x 250 = 1,000 with a tax of 100. Method 0 shows no tax and 1,000 as the
    // inclusive total, methods 1 to 3 show 100 and 1,100. Slip class 5 and a slip without rows
    // leave both fields empty.
    const char *tax, *inclusive;
    // Holds for the rate box and the tax editor together. Method 3 shows the tax but keeps both
    // shut, so a visible amount does not mean it can be typed over.
    bool boxOn;
    const char* editor;
  } cases[] = {
      {0, 0, 0, true, "", "1,000", false, ""},
      {1, 0, 0, true, "100", "1,100", true, "100"},
      // Taxed on the invoice with a closing day: the slip's tax lines are shown all the same.
      {1, 0, 1, true, "100", "1,100", true, "100"},
      {2, 0, 0, true, "100", "1,100", true, "100"},
      {3, 0, 0, true, "100", "1,100", false, "100"},
      {2, 5, 0, true, "", "", false, ""},
      {2, 0, 0, false, "", "", false, ""},
  };
  for (const auto& c : cases) {
    doc_->ClearSlip();
    if (c.rows) {
      PutLine(0, 4, 250, 150);
      doc_->GetRowPtr(0)->NDfSotozei = Currency::Int(100);
    }
    // Class and closing-day field are written after ClearSlip and before ShowSlip, which draws the
    // totals from them.
    doc_->working().header.NDfhDenku = c.denku;
    doc_->working().header.NDfhNTmsmSmb = c.smb;
    ShowSlip(c.method);
    SCOPED_TRACE(std::to_string(c.method) + " class " + std::to_string(c.denku));
    EXPECT_EQ(Text(19091), c.tax);
    EXPECT_EQ(Text(19060), c.inclusive);
    EXPECT_EQ(view_->GetDlgItem(19108)->IsWindowEnabled(), c.boxOn);
    EXPECT_EQ(view_->GetDlgItem(19080)->IsWindowEnabled(), c.boxOn);
    EXPECT_EQ(Text(19080), c.editor);
  }
}

TEST_F(J6360FormTest, AnAmountTotalBeyondTheSlipsRangeIsAMessageAndKeepsTheHeader) {
  doc_->ClearSlip();
  PutLine(0, 1, 6'000'000'000, 0);
  // 6,000,000,000 + 4,000,000,000 is 10,000,000,000, the largest total still shown as it is; the
  // tax on top pushes only the inclusive total over the edge, where it is shown as 9,999,999,999.
  PutLine(1, 1, 4'000'000'000, 0);
  ShowSlip(1);
  EXPECT_EQ(Text(19059), "10,000,000,000");  // exactly the limit is a number
  EXPECT_EQ(Text(19060), "9,999,999,999");   // the tax-inclusive total is beyond it
  answers.boxes.clear();
  // Remembered before the third line goes in, because a total out of range must not reach the
  // header.
  const Currency kept = doc_->working().header.NDfhKingaku1;
  // One more makes 10,000,000,001. Only ShowTotals is called after it, so the message can come
  // from no other step.
  PutLine(2, 1, 1, 0);
  view_->ShowTotals();
  EXPECT_EQ(Messages(), std::vector<int32_t>{1805});
  // Screen and header part here: the field shows the highest ten-digit number while the header
  // keeps the last total that fitted.
  EXPECT_EQ(Text(19059), "9,999,999,999");
  EXPECT_EQ(doc_->working().header.NDfhKingaku1, kept);
}

TEST_F(J6360FormTest, TypedTaxCodesAreCheckedAgainstTheMasterAndAskedWhenTheRateChanges) {
  const struct {
    const char* typed;
    // The replies for the question boxes, in the order they come up. An empty queue goes with the
    // cases that expect no question.
    std::deque<int32_t> answers;
    std::vector<int32_t> messages;
    const char* code;
    // The question depends on the rate, not on the code: 14 also has 0.1 and is taken at once,
    // whereas 15 with 0.08 and 00 with 0 are asked about.
    const char* rate;
    const char* text;
  } cases[] = {
      {"10", {}, {}, "10", "0.1", "税抜き"},                // the line's own code: no question
      {"99", {}, {}, "10", "0.1", "税抜き"},                // unknown: refused silently
      {"18", {ui::IDNO}, {1815}, "10", "0.1", "税抜き"},    // declined
      {"18", {ui::IDYES}, {1815}, "18", "0.08", "税抜き"},  // another rate taken
      {"00", {ui::IDYES}, {1815}, "00", "0", "非課税"},
      // The codes the screen itself makes, which the master does not hold, are known as well.
      {"14", {}, {}, "14", "0.1", "税抜き"},
      {"15", {ui::IDYES}, {1815}, "15", "0.08", "税抜き"},
  };
  for (const auto& c : cases) {
    doc_->ClearSlip();
    PutLine(0, 4, 250, 150);
    ShowSlip(1);
    answers.boxes.clear();
    // Filled after the slip is drawn, so the reply is still there when the typed code raises its
    // question.
    answers.answers = c.answers;
    const com::Variant old = grid_->GetCellValue(0, "ZEIKUBUN", 0);
    // Unlike the test of typed prices, the cell is not written first. An accepted code seen in the
    // grid below was therefore put there by the handler.
    view_->OnDetailCellChanged("ZEIKUBUN", 0, old, com::Variant(c.typed));
    SCOPED_TRACE(c.typed);
    const j6360::SalesSlipLine& line = *doc_->GetRowPtr(0);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(line.NDfTaxCode.Utf8(), c.code);
    EXPECT_EQ(CellText(*grid_, "ZEIKUBUN", 0), c.code);
    EXPECT_EQ(line.NDfTaxRate, Currency::Text(c.rate));
    EXPECT_EQ(j6360::LineTaxCode::TaxText(line), c.text);
    // The tax cells of the row take a background the grid can paint, the same in each.
    const com::Variant back = grid_->GetCellAttr(0, "ZEIKUBUN", 10, 0);
    EXPECT_NE(nuvclient::ValueText(back), "0");
    EXPECT_EQ(nuvclient::ValueText(grid_->GetCellAttr(0, "ZEI", 10, 0)),
              nuvclient::ValueText(back));
  }
}

TEST_F(J6360FormTest, TheTaxTextOfALineFollowsCodeRateAndInclusion) {
  // A bare line without document or grid is enough, as the text depends on the three fields set in
  // each case.
  j6360::SalesSlipLine line;
  const struct {
    const char* code;
    const char* rate;
    // Inclusion is looked at last: H0 with the inclusive mark is still tax-free, and the mark
    // decides the text only for the taxed code 10.
    int16_t komi;
    const char* text;
  } cases[] = {{"F0", "0.1", 0, "免税"},
               {"H0", "0", 1, "免税"},
               {"00", "0", 0, "非課税"},
               {"10", "0.1", 1, "税込み"},
               {"10", "0.1", 0, "税抜き"}};
  for (const auto& c : cases) {
    line.NDfTaxCode.AssignUtf8(c.code);
    line.NDfTaxRate = Currency::Text(c.rate);
    line.NDfKomi = c.komi;
    EXPECT_EQ(j6360::LineTaxCode::TaxText(line), c.text) << c.code;
  }
}

// The reference window of the master, as the clerk sees it beside the form.
QWidget* OpenReferenceWindow() {
  // The window is found among the top-level ones by the word in its title. Hidden ones are left
  // out because a closed window may live on for a while; a null result is how the tests tell that
  // it has closed.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
      return w;
  return nullptr;
}

TEST_F(J6360FormTest, AReferenceWindowFromAButtonAndFromACellIsAnsweredIntoItsField) {
  // The customer reference lists the customers of kind 0 and 1, never the direct-delivery
  // destinations (kind 3).
  session().Execute("UPDATE NTmsm SET NTmsmMkbn = 0");
  // The kind is taken from C001, the first code to match the "C00" typed below, so the first
  // customer listed must be C002.
  session().Execute("UPDATE NTmsm SET NTmsmMkbn = 3 WHERE NTmsmTcd = 'C001'");
  session().Execute("UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmScd = 'P001'");
  // Both the header and the date controls get the date; the customer window does not open on a
  // header that fails its check.
  doc_->working().header.NDfhYmd1 = 20240515;
  view_->ShowDefaultDates(20240515);  // the header is checked before the customer window opens
  view_->SetDlgItemText(19099, "C00");
  // The customer button: the window lists customers, the clerk takes the first.
  QTest::mouseClick(view_->GetDlgItem(19014)->widget(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(4, 4));
  ProcessEvents();
  QWidget* window = OpenReferenceWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->grab().save(QString::fromStdString(FormPicture("j6360-reference.png"))));
  // The reference window must be active before the key is sent, or focusWidget() would still be in
  // the form behind it.
  window->activateWindow();
  ProcessEvents();
  Key(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Text(19099), "C002");
  // Enter both takes the first row and closes the window. If it stayed open, the search for the
  // product window below could find the wrong one.
  EXPECT_EQ(OpenReferenceWindow(), nullptr);
  // The product cell of row 0: its reference button opens the product window.
  view_->ShowRows(-1);
  ASSERT_TRUE(grid_->SetCurCell(0, "SCODE", 0));
  // Works on the current cell, hence SetCurCell before it.
  grid_->PressCellButton();
  ProcessEvents();
  window = OpenReferenceWindow();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ProcessEvents();
  Key(QApplication::focusWidget(), Qt::Key_Return);
  // A product kept for purchases (system kind 2) is no sales line's: the first listed is P002.
  EXPECT_EQ(CellText(*grid_, "SCODE", 0), "P002");
  // No step here should raise a box; if one does, its text in the failure tells which check
  // stopped the way.
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(J6360FormTest, DatesGoIntoTheDateControlsAndTheTaxRateBoxFollowsTheSalesDate) {
  auto* box = dynamic_cast<ui::CComboBox*>(view_->GetDlgItem(19108));
  ASSERT_NE(box, nullptr);
  const struct {
    // The first two dates are neighbouring days on either side of the change of Japan's
    // consumption tax from 8 % to 10 %, so an error of one day in the comparison shows.
    int32_t date;
    const char* item;
  } cases[] = {{20190930, "   8%"}, {20191001, "  10%"}, {20240515, "  10%"}};
  for (const auto& c : cases) {
    view_->ShowDefaultDates(c.date);
    // The one call has to fill all three date controls as well as the two header dates checked
    // below.
    for (const int32_t id : {19007, 19009, 19013}) {
      auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(id));
      ASSERT_NE(date, nullptr);
      EXPECT_EQ(date->get_Date(), c.date) << id;
    }
    EXPECT_EQ(doc_->working().header.NDfhYmd1, c.date);
    EXPECT_EQ(doc_->working().header.NDfhYmd2, c.date);
    // GetCurSel gives a negative number when nothing is selected, and that must not go to
    // GetLBText as an index.
    ASSERT_GE(box->GetCurSel(), 0);
    EXPECT_EQ(box->GetLBText(box->GetCurSel()), c.item) << c.date;
  }
}

TEST_F(J6360FormTest, TheFloatingEditorsTakeTypedCodesIntoTheHeaderFields) {
  j6360::HeaderEditors& editors = view_->headerEditors();
  editors.formats.custCodeLen = 4;
  editors.formats.custCodeFill = true;
  editors.formats.empCodeLen = 4;
  // The length 3 is for filling: "5" becomes "005". It does not cut longer input, as seven digits
  // typed into the same item keep six.
  editors.formats.deptCodeLen = 3;
  const struct {
    int32_t item;
    // One editor serves several fields: 19097 takes the customer, the employee and more, and the
    // item code given to CommitHeaderEditor tells which field receives the text.
    int32_t editor;
    const char* typed;
    int32_t field;
    const char* shown;
  } cases[] = {
      {4, 19097, "12", 19099, "0012"},                 // customer codes filled with zeros
      {4, 19097, "C001", 19099, "C001"},               // a code that is not all digits stays
      {10, 19097, "", 19082, "0000"},                  // an empty employee is "0" filled
      {10, 19097, "7", 19082, "7"},                    // without the fill switch it stays
      {11, 19097, "１２３４５６７", 19083, "123456"},  // cut to 6, made half-width
      {11, 19097, "5", 19083, "005"},
      {14, 19097, "至急", 19088, "至急"},
      {3, 19085, "1234", 19101, "1234"},
  };
  for (const auto& c : cases) {
    // Repeated for each case, since the case before has used the same editors and put them away.
    editors.PrepareEditors();
    ui::CWnd* editor = view_->GetDlgItem(c.editor);
    ui::CWnd* field = view_->GetDlgItem(c.field);
    ui::CRect rect;
    field->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates, while MoveWindow places a child within its parent;
    // without the conversion the editor would land beside the field.
    view_->ScreenToClient(&rect);
    editor->MoveWindow(rect);
    editor->SetFocus();
    ProcessEvents();
    nuvo_test::TypeText(editor->widget(), c.typed);
    ProcessEvents();
    view_->inputOrder().curItem = c.item;
    editors.CommitHeaderEditor(c.item);
    EXPECT_EQ(Text(c.field), c.shown) << c.item << " " << c.typed;
    EXPECT_EQ(Text(c.editor), "");  // put away and emptied
  }
  // The typed text must reach the document too, not just the field on the screen.
  EXPECT_EQ(doc_->working().header.NDfhTekmei.Utf8(), "至急");
  // One link at a time: an order number hides the estimate and shipment numbers; "0" brings
  // them back.
  view_->SetDlgItemText(19085, "345");
  editors.CommitHeaderEditor(6);
  EXPECT_TRUE(editors.orderLinked);
  EXPECT_FALSE(view_->GetDlgItem(19092)->IsWindowVisible());
  EXPECT_FALSE(view_->GetDlgItem(19067)->IsWindowEnabled());
  EXPECT_FALSE(view_->GetDlgItem(19252)->IsWindowVisible());
  // An order number of "0" means no link: the field is emptied and the estimate number can be used
  // again.
  view_->SetDlgItemText(19085, "0");
  editors.CommitHeaderEditor(6);
  EXPECT_FALSE(editors.orderLinked);
  EXPECT_EQ(Text(19093), "");
  EXPECT_TRUE(view_->GetDlgItem(19092)->IsWindowVisible());
  EXPECT_TRUE(view_->GetDlgItem(19073)->IsWindowEnabled());
}

TEST_F(J6360FormTest, ALockedFormSaysWhyAndOffersNoChange) {
  // The first argument takes precedence: with 2 the closing-date text appears even though the
  // second is 9, which by itself means approved. The padding spaces belong to the text and are
  // compared as well.
  EXPECT_EQ(j6360::SlipStatusText(2, 9), "仕訳締切日以前の伝票です　");
  EXPECT_EQ(j6360::SlipStatusText(0, 9), "承認済み               　   ");
  EXPECT_EQ(j6360::SlipStatusText(0, 7), "権限がありません       　   ");
  // Codes without a text of their own give an empty string, so the status line stays blank.
  EXPECT_EQ(j6360::SlipStatusText(0, 1), "");
  EXPECT_EQ(j6360::BillingStateText(2), "請求後更新");
  EXPECT_EQ(j6360::BillingStateText(5), "");
  j6360::FormLock& lock = view_->formLock();
  const struct {
    bool fromShipment;
    // A slip that came from another program keeps its reset button under the lock, as the way to
    // leave the screen; on an ordinary slip the button goes dead with the rest.
    bool resetEnabled;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    view_->flags() = j6360::FormFlags{.fromShipment = c.fromShipment};
    // Enabled before each lock, so a disabled button afterwards is the lock's doing and not left
    // from the round before.
    view_->GetDlgItem(19041)->EnableWindow(true);
    lock.SetFormLocked(true, j6360::SlipStatusText(0, 2), false);
    EXPECT_TRUE(view_->flags().formLocked);
    EXPECT_EQ(lock.statusText(), "他の処理が使用中です　　");
    for (const int32_t id : {19014, 19052, 19021, 19007, 19009, 19108, 19080, 19105})
      EXPECT_FALSE(view_->GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_EQ(view_->GetDlgItem(19041)->IsWindowEnabled(), c.resetEnabled);
    // The grid is locked through its area attribute: 325 here against 357 once the form is
    // unlocked below.
    EXPECT_EQ(grid_->GetAreaAttr(0).ToI4(), 325);
    EXPECT_FALSE(frame_->QueryCommandState(j6360::kCmdPaste).enabled);
    EXPECT_FALSE(frame_->QueryCommandState(j6360::kCmdRegist).enabled);
    // Unlocked, a slip whose arrival-date kind allows no change keeps the date read-only.
    lock.SetFormLocked(false, "", false);
    EXPECT_EQ(lock.statusText(), "");
    EXPECT_TRUE(view_->GetDlgItem(19021)->IsWindowEnabled());
    EXPECT_TRUE(view_->GetDlgItem(19041)->IsWindowEnabled());
    EXPECT_FALSE(view_->GetDlgItem(19105)->IsWindowEnabled());
    EXPECT_EQ(grid_->GetAreaAttr(0).ToI4(), 357);
    EXPECT_TRUE(frame_->QueryCommandState(j6360::kCmdPaste).enabled);
  }
  // The last argument speaks for the arrival date: unlocking with false left its box shut, and
  // true opens it.
  lock.SetFormLocked(false, "", true);
  EXPECT_TRUE(view_->GetDlgItem(19105)->IsWindowEnabled());
  // Freezing goes by the busy flag, which by itself takes registration and reference away from the
  // host; the form was unlocked just before.
  lock.FreezeForRegistration();
  EXPECT_TRUE(view_->flags().busy);
  EXPECT_FALSE(view_->GetDlgItem(19000)->IsWindowEnabled());
  EXPECT_FALSE(frame_->QueryCommandState(j6360::kCmdRegist).enabled);
  EXPECT_FALSE(frame_->QueryCommandState(j6360::kCmdReference).enabled);
  // Handed over, a slip another program asked for stays frozen: the reset (which closes such a
  // screen, asking nothing) is left, with the keyboard; no item's hint stands.
  view_->flags().fromShipment = true;
  // The panes have to exist before a hint can be put into the first one.
  lock.CreateStatusPanes();
  mainFrame_->SetPaneText(0, "0：掛売 1：現金 5：仮納品 6：契約");
  // Makes sure the hint really stands, or the empty pane at the end would prove nothing.
  ASSERT_EQ(mainFrame_->GetPaneText(0), "0：掛売 1：現金 5：仮納品 6：契約");
  // Adds the lock to the freeze and opens the reset button alone; the register button stays shut.
  // The focus has to move there too, or the keyboard would be left on a disabled control.
  lock.OfferOnlyTheWayOut();
  EXPECT_TRUE(view_->flags().formLocked);
  EXPECT_TRUE(view_->GetDlgItem(19041)->IsWindowEnabled());
  EXPECT_TRUE(view_->GetDlgItem(19041)->widget()->hasFocus());
  EXPECT_FALSE(view_->GetDlgItem(19021)->IsWindowEnabled());
  EXPECT_FALSE(view_->GetDlgItem(19000)->IsWindowEnabled());
  EXPECT_EQ(mainFrame_->GetPaneText(0), "");
}

TEST_F(J6360FormTest, ThePreviousPricesOfTheCurrentLineOpenFromTheCommand) {
  doc_->ClearSlip();
  PutLine(0, 4, 250, 150);
  ShowSlip(1);
  view_->inputOrder().curItem = 43;  // the unit price
  ASSERT_TRUE(grid_->SetCurCell(0, "TANKA", 0));
  ASSERT_TRUE(frame_->QueryCommandState(j6360::kCmdPrevPrices).enabled);
  std::string title;
  bool open = false;
  // Must be set up before the command is sent: the price window is modal, so SendMessage does not
  // return until it closes. The timer fires inside the window's own event loop, reads the title
  // and closes it with Escape.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
      return;
    // Tells a window that never came from one whose title is empty.
    open = true;
    title = modal->windowTitle().toStdString();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdPrevPrices, 0), 0);
  ProcessEvents();
  EXPECT_TRUE(open);
  EXPECT_EQ(title, "前５回の適用売価参照");
  for (const auto& box : answers.boxes)
    ADD_FAILURE() << box.text;
}

TEST_F(J6360FormTest, APictureOfTheFormHoldingASlipWithLinesAndTotals) {
  doc_->ClearSlip();
  doc_->SetUserAuthorityArari(1);
  PutLine(0, 12, 150, 90);
  PutLine(1, 3, 1200, 800);
  PutLine(2, 40, 98, 60);
  // PutLine writes the same product on every row; the third gets another name and code so the
  // picture shows two different products.
  doc_->GetRowPtr(2)->NDfMei.AssignUtf8("ボールペン黒");
  doc_->GetRowPtr(2)->NDfNSmsmScd.AssignUtf8("P005");
  ShowSlip(1);
  view_->ShowDefaultDates(20240515);
  view_->SetDlgItemText(19099, "C001");
  // The row count is put into its field by hand here, so the check of "3" below confirms how many
  // rows the document counts as used.
  view_->SetDlgItemText(19065, std::to_string(doc_->usedRows()));
  ProcessEvents();
  // 12 x 150 = 1,800, 3 x 1,200 = 3,600 and 40 x 98 = 3,920 add up to 9,320.
  EXPECT_EQ(Text(19059), "9,320");
  EXPECT_EQ(Text(19065), "3");
  const std::string png = FormPicture("j6360-slip.png");
  ASSERT_TRUE(mainFrame_->widget()->grab().save(QString::fromStdString(png)));
  // A rough guard against an empty or nearly empty file; what the picture shows is not compared.
  EXPECT_GT(std::filesystem::file_size(png), 5000u);
}

}  // namespace
