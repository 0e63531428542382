// Units (keys sent to the focused widget offscreen, with the cursor put on a cell and some commands
// (close, reset, reference) sent by code where a case needs them; the clerk's own road by keys on X
// is the clerk suite's, tests/clerk):
// The sales slip form worked by keys, on a real site with the form
// opened by the host: after every step a widget of the form has the focus and the next key
// typed lands where the clerk expects it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "client/common/DeliveryNoteSettings.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipPrint.h"
#include "host/BookCheck.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/Frame.h"
#include "platform/win/Folders.h"
#include "tests/client/sales/FormKeys.h"
#include "tests/client/sales/SalesFormFixture.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;
namespace sample = components::sample;

// `window` as the clerk sees it, saved for a person to look at (in $NUVO_TEST_PICTURES, or the
// build's test output).
void SavePicture(QWidget& window, const std::string& name) {
  const char* knob = std::getenv("NUVO_TEST_PICTURES");
  const std::filesystem::path dir = knob != nullptr && *knob != '\0'
                                        ? std::filesystem::path(knob)
                                        : std::filesystem::path(NUVO_TEST_OUTPUT_DIR) / "clerk";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(window.grab().save(QString::fromStdString((dir / name).string())));
}

class ClerkKeyboardTest : public sales_test::SalesFormFixture<> {
 protected:
  void PrepareForm() override {
    sales_test::StartTypedNumberSlip(*view_, 20240515);
    answers.boxes.clear();
  }
  void TearDown() override {
    sales_test::CloseReference();
    for (const host::BookDifference& difference : host::CheckBooks(session()))
      ADD_FAILURE() << host::Describe(difference);
    SalesFormFixture::TearDown();
  }
  int32_t item() const { return view_->inputOrder().curItem; }
  void Type(const std::string& text) {
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "typing " << text;
    sales_test::TypeEachKey(text);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "key " << key;
    sales_test::PressKey(key, mods);
  }
  bool FocusInGrid() const {
    QWidget* focus = QApplication::focusWidget();
    QWidget* grid = grid_->widget();
    return focus != nullptr && (focus == grid || grid->isAncestorOf(focus));
  }
  std::string Current() const { return sales_test::CurrentCell(*grid_); }
  // A command of the host's menus by its mnemonics: Alt and the menu's letter open it, the
  // item's letter runs the command.
  void Menu(Qt::Key menu, Qt::Key item) { nuvo_test::MenuCommand(menu, item); }
  // From the header item after the customer, Enter on to the first line; there notebooks (P006),
  // the warehouse, class, pieces and cases kept, and `quantity` of them.
  void TypeNotebooks(const std::string& quantity) {
    for (int i = 0; i < 12 && Current() != "SCODE@0"; ++i)
      Key(Qt::Key_Return);
    ASSERT_EQ(Current(), "SCODE@0");
    Type("P006");
    Key(Qt::Key_Return);
    for (int i = 0; i < 4; ++i)
      Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    ASSERT_EQ(Current(), "SURYO@0");
    Type(quantity);
    Key(Qt::Key_Return);
  }
  // 操作 → 伝票検索, then F5 in the search dialog: the first of all slips comes onto the form.
  void FindFirstSlip() {
    nuvo_test::ModalSteps search({[](QWidget* dialog) {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_F5);
      nuvo_test::ProcessEvents();
    }});
    Menu(Qt::Key_O, Qt::Key_F);
  }
  // The slips queued for the worker registered, and what it posted back handled.
  void Drain() {
    doc_->queue().WaitUntilEmpty();
    ProcessEvents();
  }
  // The focused widget, as a clerk's next key would find it: on the form, not nowhere nor on
  // the menu bar.
  void FocusHeld(const char* step) const {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << step;
    EXPECT_TRUE(view_->widget()->isAncestorOf(focus))
        << step << ": " << focus->metaObject()->className();
  }
  void Picture(const std::string& name) const { SavePicture(*mainFrame_->widget(), name); }
  // What a cell of the one row of a header box shows: the text written into it, else its
  // layout's caption; "" when the box has no row.
  static std::string BoxText(nuvclient::CNuvTbl2& box, const char* key) {
    if (box.get_RowCount() < 1)
      return {};
    const std::string written = sales_test::CellText(box, key, 0);
    return written.empty() ? box.GetCellAttr(0, key, ui::kAttrFixedText, 0).ToText() : written;
  }
};

TEST_F(ClerkKeyboardTest, AProductChosenInItsReferenceWindowHandsTheKeyboardBackToTheGrid) {
  sales_test::TypeSlipNumberAndCustomer(*view_);
  sales_test::EnterGridCell(*view_, "SCODE", 0);
  ASSERT_TRUE(FocusInGrid());
  view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdReference, 0), 0);
  ProcessEvents();
  sales_test::TakeReference();
  EXPECT_NE(doc_->GetRowPtr(0)->NDfNSmsmScd.Utf8(), "");
  EXPECT_EQ(Current(), "HINMEI@0");
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(FocusInGrid()) << QApplication::focusWidget()->metaObject()->className();
  // The next key lands on the name cell: Enter takes the input on along the line.
  Key(Qt::Key_Return);
  EXPECT_NE(Current(), "HINMEI@0");
  EXPECT_TRUE(FocusInGrid());
}

// Each window a key opens hands the keyboard back when it goes, chosen or not: F8 on the
// product code, the warehouse and the customer field (the master reference windows, chosen
// with Enter or left with Escape), and 操作 → 在庫数の照会 on a quantity (a dialog of
// client/common, left with Escape). The widget that has the focus then is the grid, or the
// header's code editor, and the current item is the one the clerk expects.
TEST_F(ClerkKeyboardTest, EveryWindowAKeyOpensHandsTheKeyboardBack) {
  enum class Close { kChoose, kEscape };
  const struct {
    const char* name;
    const char* cell;  // nullptr: the customer field
    std::function<void()> open;
    Close close;
    const char* after;  // the current cell after, "" for the header
  } cases[] = {
      {"customer, escape", nullptr, [this] { Key(Qt::Key_F8); }, Close::kEscape, ""},
      {"customer, choose", nullptr, [this] { Key(Qt::Key_F8); }, Close::kChoose, ""},
      {"product, escape", "SCODE", [this] { Key(Qt::Key_F8); }, Close::kEscape, "SCODE@0"},
      {"warehouse, choose", "SOUKO", [this] { Key(Qt::Key_F8); }, Close::kChoose, nullptr},
      {"stock inquiry, escape", "SURYO", [this] { Menu(Qt::Key_O, Qt::Key_Z); }, Close::kEscape,
       "SURYO@0"},
  };
  sales_test::TypeSlipNumberAndCustomer(*view_);
  bool lineTyped = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.cell != nullptr && !lineTyped) {
      // The line the cells' windows are opened on: boards (P008), whose stock is kept.
      sales_test::EnterGridCell(*view_, "SCODE", 0);
      Type("P008");
      Key(Qt::Key_Return);
      lineTyped = true;
    }
    if (c.cell != nullptr) {
      sales_test::EnterGridCell(*view_, c.cell, 0);
    } else {
      sales_test::EnterHeaderItem(*view_, j6360::kItemCustomer);
    }
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    answers.boxes.clear();
    if (std::string(c.name).rfind("stock", 0) == 0) {
      nuvo_test::ModalSteps escape({[](QWidget* dialog) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_Escape);
        nuvo_test::ProcessEvents();
      }});
      c.open();
      ProcessEvents();
      EXPECT_TRUE(answers.boxes.empty()) << answers.boxes.front().text;
    } else {
      c.open();
      ASSERT_NE(sales_test::ReferenceWindow(), nullptr);
      if (c.close == Close::kChoose) {
        sales_test::TakeReference();
      } else {
        QWidget* window = sales_test::ReferenceWindow();
        window->activateWindow();
        ProcessEvents();
        Key(Qt::Key_Escape);
        ASSERT_EQ(sales_test::ReferenceWindow(), nullptr);
      }
    }
    ProcessEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (c.cell != nullptr) {
      EXPECT_TRUE(FocusInGrid()) << focus->metaObject()->className();
      if (c.after != nullptr) {
        EXPECT_EQ(Current(), c.after);
      }
    } else {
      // The code editor over the customer field, or the number editor over the estimate number
      // the choice moved on to.
      const bool chosen = c.close == Close::kChoose;
      EXPECT_EQ(focus, view_->GetDlgItem(chosen ? 19085 : 19097)->widget());
      EXPECT_EQ(item(), chosen ? j6360::kItemEstimate : j6360::kItemCustomer);
    }
    Picture(std::string("back-from-") + (c.cell != nullptr ? c.cell : "customer") + ".png");
  }
}

// Every road out of the screen with a customer typed asks before the input goes: No keeps the
// screen, its input and the keyboard on the form; Yes closes it.
TEST_F(ClerkKeyboardTest, ClosingWithTypedInputAsksFirstOnEveryRoad) {
  enum class Road { kCloseBox, kFileClose, kHostExit };
  const struct {
    const char* name;
    Road road;
    int32_t answer;
  } cases[] = {{"close box, no", Road::kCloseBox, ui::IDNO},
               {"file close, no", Road::kFileClose, ui::IDNO},
               {"host exit, no", Road::kHostExit, ui::IDNO},
               {"file close, yes", Road::kFileClose, ui::IDYES}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (frame_ == nullptr) {
      OpenForm();
      PrepareForm();
    }
    sales_test::TypeSlipNumberAndCustomer(*view_);
    sales_test::EnterGridCell(*view_, "SCODE", 0);
    answers.boxes.clear();
    answers.answers = {c.answer};
    switch (c.road) {
      case Road::kCloseBox:
        frame_->SendMessage(ui::WM_CLOSE);
        break;
      case Road::kFileClose:
        view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdClose, 0), 0);
        break;
      case Road::kHostExit:
        mainFrame_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::ID_APP_EXIT, 0), 0);
        break;
    }
    ProcessEvents();
    EXPECT_EQ(sales_test::MessageNumbers(answers.boxes, {1820}), std::vector<int32_t>{1820});
    if (c.answer == ui::IDNO) {
      ASSERT_EQ(mainFrame_->screens().size(), 1u) << "the screen stays";
      EXPECT_EQ(doc_->working().header.NDfhLink1OldID, sample::kCustomerTokyo);
      EXPECT_TRUE(FocusInGrid());
    } else {
      EXPECT_TRUE(mainFrame_->screens().empty());
      frame_ = nullptr;
    }
  }
}

// A screen opened and left as it was closes at once, asking nothing.
TEST_F(ClerkKeyboardTest, ClosingAnUntouchedFormAsksNothing) {
  view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdClose, 0), 0);
  ProcessEvents();
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_TRUE(mainFrame_->screens().empty());
}

// The customer's employee brings the department's name valid at the sales date: 営業部 was
// renamed 営業第一部 on 2024-04-01, in the department master and in the employee's rows.
TEST_F(ClerkKeyboardTest, TheEmployeesDepartmentIsNamedAsAtTheSalesDate) {
  const struct {
    int32_t date;
    const char* department;
  } cases[] = {{20240515, "営業第一部"}, {20240315, "営業部"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    answers.answers = {ui::IDYES};
    view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdReset, 0), 0);
    ProcessEvents();
    view_->ShowDefaultDates(c.date);
    sales_test::TypeSlipNumberAndCustomer(*view_);
    EXPECT_EQ(view_->GetDlgItemText(19083), "101");
    EXPECT_EQ(view_->GetDlgItemText(19033), c.department);
    EXPECT_EQ(doc_->working().header.NDfhSoshikiName.Utf8(), c.department);
  }
}

// A new slip's customer box and direct-delivery box are empty, whichever way the previous
// customer left the form.
// The opened form tells nothing yet: the notice above 伝区 and the customer box are empty, no
// caption of the box stands there before a customer does.
TEST_F(ClerkKeyboardTest, TheOpenedFormShowsNoNoticeAndAnEmptyCustomerBox) {
  auto* customer = dynamic_cast<nuvclient::CNuvTbl2*>(view_->GetDlgItem(19177));
  ASSERT_NE(customer, nullptr);
  EXPECT_EQ(view_->GetDlgItemText(19246), "");
  for (const char* key : {"TEL", "FAX", "ZEIH", "SEIKYUH", "NAME1"})
    EXPECT_EQ(BoxText(*customer, key), "") << key;
}

TEST_F(ClerkKeyboardTest, ANewSlipShowsNoCustomerOfTheSlipBefore) {
  auto* customer = dynamic_cast<nuvclient::CNuvTbl2*>(view_->GetDlgItem(19177));
  auto* direct = dynamic_cast<nuvclient::CNuvTbl2*>(view_->GetDlgItem(19178));
  ASSERT_NE(customer, nullptr);
  ASSERT_NE(direct, nullptr);
  enum class Road { kRegistered, kReset, kUnknownCode };
  const struct {
    const char* name;
    Road road;
  } cases[] = {{"registered", Road::kRegistered},
               {"reset", Road::kReset},
               {"unknown code", Road::kUnknownCode}};
  int32_t number = 7;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view_->SetDlgItemText(19101, std::to_string(number++));
    // An unknown code typed on the new slip the reset left: refused, the field back to the
    // slip's own (none).
    if (c.road != Road::kUnknownCode) {
      view_->SetDlgItemText(19099, "C001");
      sales_test::EnterHeaderItem(*view_, j6360::kItemCustomer);
      view_->headerNavigation().MoveHeaderItem(1);
      ProcessEvents();
      ASSERT_NE(BoxText(*customer, "NAME1"), "");
      ASSERT_EQ(BoxText(*customer, "TEL"), "TEL：");
    }
    answers.boxes.clear();
    switch (c.road) {
      case Road::kRegistered:
        sales_test::EnterGridCell(*view_, "SCODE", 0);
        Type("P006");
        Key(Qt::Key_Return);
        ASSERT_EQ(Current(), "SOUKO@0");
        for (int i = 0; i < 4; ++i)
          Key(Qt::Key_Tab);
        Key(Qt::Key_Return);
        ASSERT_EQ(Current(), "SURYO@0");
        Type("2");
        Key(Qt::Key_Return);
        answers.answers = {ui::IDYES};
        Key(Qt::Key_F12);
        Drain();
        ASSERT_EQ(doc_->working().header.NDfhLink1OldID, 0) << "registered";
        break;
      case Road::kReset:
        answers.answers = {ui::IDYES};
        view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdReset, 0), 0);
        ProcessEvents();
        break;
      case Road::kUnknownCode:
        sales_test::EnterHeaderItem(*view_, j6360::kItemCustomer);
        Key(Qt::Key_A, Qt::ControlModifier);
        Type("ZZZZ");
        Key(Qt::Key_Return);
        EXPECT_EQ(sales_test::MessageNumbers(answers.boxes, {1772}), std::vector<int32_t>{1772});
        break;
    }
    EXPECT_EQ(view_->GetDlgItemText(19099), "");
    for (const char* key : {"NAME1", "ADRESS1", "TELNO", "ZEI", "TEL", "FAX", "ZEIH", "SEIKYUH"})
      EXPECT_EQ(BoxText(*customer, key), "") << key;
    EXPECT_EQ(BoxText(*direct, "NAME1"), "");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    answers.boxes.clear();
  }
}

// The No column numbers the lines from the first frame of a freshly opened form, and again on
// the new slip a reset leaves.
TEST_F(ClerkKeyboardTest, TheLinesAreNumberedFromTheStart) {
  const auto numbered = [this](const char* when) {
    SCOPED_TRACE(when);
    grid_->widget()->grab();  // the rows shown are drawn
    const int32_t top = grid_->get_TopRow();
    for (const int32_t row : {top, top + 1, top + 4})
      EXPECT_EQ(sales_test::CellText(*grid_, "GYONO", row), std::to_string(row + 1)) << row;
  };
  numbered("opened");
  answers.answers = {ui::IDYES};
  view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdReset, 0), 0);
  ProcessEvents();
  numbered("reset");
}

// A code typed into its cell is shown whole, in each layout of the grid: the editor is wide
// enough for the code while the cell is narrower (the warehouse under its reference button).
TEST_F(ClerkKeyboardTest, ACodeIsShownWholeWhileItIsTyped) {
  sales_test::TypeSlipNumberAndCustomer(*view_);
  const struct {
    int16_t lines;
    bool wide;
  } layouts[] = {{2, false}, {3, false}, {4, false}, {2, true}, {3, true}, {4, true}};
  for (const auto& layout : layouts) {
    SCOPED_TRACE(std::to_string(layout.lines) + (layout.wide ? " wide" : ""));
    view_->SelectGridLayout(layout.lines, layout.wide);
    ProcessEvents();
    for (const char* key : {"SOUKO", "SCODE"}) {
      SCOPED_TRACE(key);
      sales_test::EnterGridCell(*view_, key, 1);
      Type(std::string(key) == "SOUKO" ? "0001" : "ABCDEFGHIJKLM");
      auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(editor, nullptr);
      EXPECT_LE(editor->fontMetrics().horizontalAdvance(editor->text()) + 4,
                editor->contentsRect().width())
          << editor->text().toStdString();
      if (layout.lines == 2 && !layout.wide)
        Picture(std::string("code-typed-") + key + ".png");
      Key(Qt::Key_Escape);
    }
  }
}

// The status pane follows the clerk: the whole hint of the header item or cell the input is
// on (both of its lines), the product code's hint once the input comes over from the header,
// and nothing of the screen once it has closed.
TEST_F(ClerkKeyboardTest, TheStatusPaneShowsTheWholeHintOfWhereTheInputIs) {
  const auto pane = [this](int32_t index) { return mainFrame_->GetPaneText(index); };
  const auto hint = [](int32_t message) { return nuvclient::CUtility::LoadHintText(message); };
  sales_test::TypeSlipNumberAndCustomer(*view_);
  EXPECT_EQ(pane(0), hint(2414)) << "the estimate number";
  EXPECT_NE(pane(0).find("見積伝票から作るときに"), std::string::npos) << "its second line";
  sales_test::EnterHeaderItem(*view_, j6360::kItemRemarks);
  EXPECT_EQ(pane(0), hint(2420));
  for (int i = 0; i < 3; ++i)  // remarks, class code, slip kind
    Key(Qt::Key_Return);
  ASSERT_EQ(Current(), "SCODE@0");
  ASSERT_TRUE(FocusInGrid());
  EXPECT_EQ(pane(0), hint(2424));
  EXPECT_NE(pane(0).find("F8キー"), std::string::npos);
  Picture("hint-product-code.png");
  Type("P006");
  Key(Qt::Key_Return);
  ASSERT_EQ(Current(), "SOUKO@0");
  EXPECT_EQ(pane(0), hint(2429));
  EXPECT_EQ(pane(2), "未請求");
  answers.answers = {ui::IDYES};
  view_->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(j6360::kCmdClose, 0), 0);
  ProcessEvents();
  ASSERT_TRUE(mainFrame_->screens().empty());
  frame_ = nullptr;
  for (int32_t index : {0, 1, 2})
    EXPECT_EQ(pane(index), "") << index;
}

// A slip's whole life by the keyboard alone: typed and registered (F12), found again (操作 →
// 伝票検索, F5 in the search), changed and registered again, approved (操作 → 承認), printed
// (ファイル → 印刷) and deleted (操作 → 伝票削除); after every step a widget has the focus.
TEST_F(ClerkKeyboardTest, ASlipIsEnteredFoundChangedApprovedPrintedAndDeletedByKeys) {
  const auto storedQuantity = [this] {
    return Value(
               "SELECT NDfSuryo FROM NDf WHERE NDfEda = 0 AND NDfMkbn = 0 AND NDfNHedID = "
               "(SELECT MAX(NDfhID) FROM NDfh WHERE NDfhConditionClass IN (0, 1))")
        .ToCy();
  };
  FocusHeld("opened");
  // Entered: the customer and one line of notebooks, then F12.
  sales_test::TypeSlipNumberAndCustomer(*view_);
  FocusHeld("customer");
  TypeNotebooks("3");
  answers.boxes.clear();
  answers.answers = {ui::IDYES};
  Key(Qt::Key_F12);
  FocusHeld("registered");
  Drain();
  ASSERT_EQ(Value("SELECT COUNT(*) FROM NDfh").ToI4(), 1) << "stored by the worker";
  EXPECT_EQ(storedQuantity(), com::Currency::Int(3));
  Picture("life-1-registered.png");

  // Found: the search dialog, F5 searches all slips; the slip is on the form.
  FindFirstSlip();
  ProcessEvents();
  FocusHeld("found");
  ASSERT_TRUE(view_->flags().savedSlip);
  Picture("life-2-found.png");

  // Changed: the quantity made 5 and registered again.
  sales_test::EnterGridCell(*view_, "SURYO", 0);
  Type("5");
  Key(Qt::Key_Return);
  answers.answers = {ui::IDYES, ui::IDNO};
  Key(Qt::Key_F12);
  Drain();
  FocusHeld("changed");
  EXPECT_EQ(storedQuantity(), com::Currency::Int(5));
  Picture("life-3-changed.png");

  // Approved: found again, then 操作 → 承認.
  FindFirstSlip();
  ASSERT_TRUE(view_->flags().savedSlip);
  FocusHeld("found again");
  answers.boxes.clear();
  Menu(Qt::Key_O, Qt::Key_A);
  FocusHeld("approved");
  ASSERT_TRUE(doc_->IsApproved()) << sales_test::BoxTexts(answers.boxes).size();
  Picture("life-4-approved.png");

  // Printed: ファイル → 印刷 writes the slip's PDF.
  const auto folder = std::filesystem::path(win::DocumentsFolder()) / "Nuv" / "NUVO" / "Print";
  const auto printed = [&folder] {
    return std::filesystem::exists(folder)
               ? std::distance(std::filesystem::directory_iterator(folder),
                               std::filesystem::directory_iterator())
               : 0;
  };
  const auto before = printed();
  Menu(Qt::Key_F, Qt::Key_P);
  ProcessEvents();
  FocusHeld("printed");
  EXPECT_EQ(printed(), before + 1);

  // Deleted: the approval withdrawn (操作 → 承認 again), then 操作 → 伝票削除, answered yes.
  Menu(Qt::Key_O, Qt::Key_A);
  ASSERT_FALSE(doc_->IsApproved());
  FocusHeld("withdrawn");
  answers.boxes.clear();
  answers.answers = {ui::IDYES};
  Menu(Qt::Key_O, Qt::Key_D);
  Drain();
  FocusHeld("deleted");
  EXPECT_EQ(sales_test::MessageNumbers(answers.boxes, {1818}).front(), 1818);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDfh WHERE NDfhConditionClass IN (0, 1)").ToI4(), 0)
      << "no slip stands";
  Picture("life-5-deleted.png");
}

// The customer box shows its captions as written ("TEL：", "FAX：", "消費税：", "請求先：")
// and its values whole, each within its cell.
TEST_F(ClerkKeyboardTest, TheCustomerBoxShowsItsCaptionsAndValuesWhole) {
  auto* customer = dynamic_cast<nuvclient::CNuvTbl2*>(view_->GetDlgItem(19177));
  ASSERT_NE(customer, nullptr);
  view_->SetDlgItemText(19101, "7");
  view_->SetDlgItemText(19099, "C003");  // billed to C002: the billing caption shows too
  sales_test::EnterHeaderItem(*view_, j6360::kItemCustomer);
  view_->headerNavigation().MoveHeaderItem(1);
  ProcessEvents();
  const QFontMetrics metrics(customer->widget()->font());
  const struct {
    const char* key;
    const char* shown;  // "" for a value of the customer's
  } cells[] = {{"TEL", "TEL："},     {"TELNO", ""}, {"FAX", "FAX："},        {"FAXNO", ""},
               {"ZEIH", "消費税："}, {"ZEI", ""},   {"SEIKYUH", "請求先："}, {"SEIKYU", ""}};
  for (const auto& c : cells) {
    SCOPED_TRACE(c.key);
    const std::string text = BoxText(*customer, c.key);
    if (*c.shown != '\0') {
      EXPECT_EQ(text, c.shown);
    }
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(customer->GetCellTextRect(0, c.key, 0, &left, &top, &right, &bottom));
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), right - left) << text;
  }
  SavePicture(*customer->widget(), "customer-box.png");
}

// A sales date no calendar has is refused with a word, and the date control keeps the keyboard
// for the clerk to mend it.
TEST_F(ClerkKeyboardTest, AnImpossibleDateIsRefusedWithAMessage) {
  sales_test::EnterHeaderItem(*view_, j6360::kItemSlipClass);
  Type("0");
  Key(Qt::Key_Return);
  ASSERT_EQ(item(), j6360::kItemSalesDate);
  QWidget* date = QApplication::focusWidget();
  ASSERT_NE(date, nullptr);
  answers.boxes.clear();
  Type("20240231");
  Key(Qt::Key_Tab);
  EXPECT_EQ(sales_test::BoxTexts(answers.boxes),
            std::vector<std::string>{"日付が正しくありません。"});
  EXPECT_EQ(item(), j6360::kItemSalesDate);
  EXPECT_EQ(QApplication::focusWidget(), date);
  answers.boxes.clear();
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("20240229");
  Key(Qt::Key_Tab);
  EXPECT_TRUE(answers.boxes.empty());
  EXPECT_EQ(item(), j6360::kItemBillingDate);
}

// F12 and Alt+S register from wherever the input stands, a header field or a cell, and Alt+S
// never opens the host's menu instead.
TEST_F(ClerkKeyboardTest, F12AndAltSRegisterFromAnyFieldOrCell) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int32_t headerItem;  // 0: the quantity cell
  } cases[] = {{"Alt+S in the quantity cell", Qt::Key_S, Qt::AltModifier, 0},
               {"Alt+S in the contact field", Qt::Key_S, Qt::AltModifier, j6360::kItemContact},
               {"F12 in the remarks field", Qt::Key_F12, Qt::NoModifier, j6360::kItemRemarks}};
  int32_t number = 7;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view_->SetDlgItemText(19101, std::to_string(number));
    view_->SetDlgItemText(19099, "C001");
    sales_test::EnterHeaderItem(*view_, j6360::kItemCustomer);
    view_->headerNavigation().MoveHeaderItem(1);
    ProcessEvents();
    TypeNotebooks("2");
    if (c.headerItem != 0)
      sales_test::EnterHeaderItem(*view_, c.headerItem);
    else
      sales_test::EnterGridCell(*view_, "SURYO", 0);
    answers.answers = {ui::IDYES};
    Key(c.key, c.mods);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
    Drain();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM NDfh WHERE NDfhDenno = " + std::to_string(number)).ToI4(),
              1);
    FocusHeld(c.name);
    ++number;
  }
}

// An update says that the slip was stored, as a new slip's number is told.
TEST_F(ClerkKeyboardTest, AnUpdatedSlipIsReportedStored) {
  sales_test::TypeSlipNumberAndCustomer(*view_);
  TypeNotebooks("3");
  answers.answers = {ui::IDYES};
  Key(Qt::Key_F12);
  Drain();
  EXPECT_EQ(view_->GetDlgItemText(19246), "先ほどの伝票は、伝票番号[7]です");
  FindFirstSlip();
  ASSERT_TRUE(view_->flags().savedSlip);
  sales_test::EnterGridCell(*view_, "SURYO", 0);
  Type("4");
  Key(Qt::Key_Return);
  answers.answers = {ui::IDYES, ui::IDNO};
  Key(Qt::Key_F12);
  Drain();
  EXPECT_EQ(view_->GetDlgItemText(19246), "伝票番号[7]を更新しました");
}

// A product typed without its quantity is refused naming the line and what it lacks.
TEST_F(ClerkKeyboardTest, AProductWithoutAQuantityIsNamedWhenTheSlipIsRegistered) {
  sales_test::TypeSlipNumberAndCustomer(*view_);
  sales_test::EnterGridCell(*view_, "SCODE", 0);
  Type("P006");
  Key(Qt::Key_Return);
  answers.boxes.clear();
  answers.answers = {ui::IDYES};
  Key(Qt::Key_F12);
  ASSERT_FALSE(answers.boxes.empty());
  EXPECT_EQ(answers.boxes.back().text, "明細が入力されていません。\n1行目：数量が0です。");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDfh").ToI4(), 0);
  EXPECT_NE(QApplication::focusWidget(), nullptr);
}

// A new slip registered by F12 from a cell with a note each time: the form empties for the next
// slip and puts the input on its first item, whose hint leaves the notice of where the note went
// readable; the clerk's next key gives the pane back to the hints.
TEST_F(ClerkKeyboardTest, TheNoticeOfANotePrintedAfterARegistrationStaysReadable) {
  nuvclient::DeliveryNoteSettings settings;
  settings.issueEachTime = 1;
  settings.Save();
  view_->print().ReloadSettings();
  sales_test::TypeSlipNumberAndCustomer(*view_);
  TypeNotebooks("3");
  answers.boxes.clear();
  answers.answers = {ui::IDYES};
  const std::vector<std::string> before = nuvo_test::PrintedFiles();
  Key(Qt::Key_F12);
  Drain();
  FocusHeld("registered");
  const int32_t first = item();
  const std::string file = nuvo_test::NewPrintedFile(before);
  ASSERT_FALSE(file.empty());
  ui::CFrameWnd& frame = *view_->GetTopLevelFrame();
  EXPECT_EQ(frame.GetPaneText(0), "印刷しました：" + file);
  Picture("print-notice.png");

  Key(Qt::Key_Return);
  FocusHeld("moved on");
  EXPECT_NE(item(), first);
  EXPECT_NE(frame.GetPaneText(0), "印刷しました：" + file);

  // Found again, changed from its quantity cell and registered with the note said yes to: the
  // form moves on past the stored slip, the notice stays.
  FindFirstSlip();
  ASSERT_TRUE(view_->flags().savedSlip);
  sales_test::EnterGridCell(*view_, "SURYO", 0);
  Type("5");
  Key(Qt::Key_Return);
  answers.boxes.clear();
  answers.answers = {ui::IDYES, ui::IDYES};
  const std::vector<std::string> beforeUpdate = nuvo_test::PrintedFiles();
  Key(Qt::Key_F12);
  Drain();
  FocusHeld("updated");
  const std::string updated = nuvo_test::NewPrintedFile(beforeUpdate);
  ASSERT_FALSE(updated.empty()) << sales_test::BoxTexts(answers.boxes).size();
  EXPECT_EQ(frame.GetPaneText(0), "印刷しました：" + updated);
  Picture("print-notice-updated.png");
}

// The form as the host opens it, before anyone sizes a window: it takes the host's room.
class OpenedFormTest : public sales_test::SalesFormFixture<> {
 protected:
  OpenedFormTest() : SalesFormFixture({.windows = sales_test::FormWindows::kAsOpened}) {}
};

TEST_F(OpenedFormTest, TheSlipWindowOpensUsingTheHostsRoom) {
  QWidget* sub = frame_->subWindow();
  ASSERT_NE(sub, nullptr);
  ASSERT_NE(sub->parentWidget(), nullptr);
  const QSize room = sub->parentWidget()->size();
  EXPECT_GE(sub->width(), room.width());
  EXPECT_GE(sub->height(), room.height());
  EXPECT_EQ(sub->pos(), QPoint(0, 0));
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  SavePicture(*mainFrame_->widget(), "opened-as-the-host-opens-it.png");
}

}  // namespace
