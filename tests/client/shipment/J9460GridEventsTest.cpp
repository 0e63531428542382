// Units of the detail grid's events, on a slip whose header is set by code and with the cursor put
// on the cell by code (the clerk's own road into the grid is J9460FreeSlipKeys and the clerk
// suite): F8 on a code cell opens its master's reference and the pick fills the line with the next
// key in the grid; the code cells refuse what their masters do not know; the guide of the cell
// under the cursor; a line's sticky note edited, shown as a tooltip and written at once for a
// registered slip (446 when it cannot be, the note kept); and the credit-limit check with its
// dialog answered both ways.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/common/AreaProfile.h"
#include "client/common/LimitAmount.h"
#include "client/common/NuvTbl2.h"
#include "client/shipment/CellLocks.h"
#include "client/shipment/CreditLimitCheck.h"
#include "client/shipment/DetailCellCommit.h"
#include "client/shipment/DetailGridEvents.h"
#include "client/shipment/HeaderParts.h"
#include "client/shipment/LineCodeCommit.h"
#include "client/slipkit/StickyNoteTips.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/Messages.h"
#include "platform/win/Profile.h"
#include "server/shipment/NSykRegistWrapInterface.h"
#include "tests/client/shipment/ShipmentEntryFixture.h"
#include "tests/support/ModalSteps.h"

namespace {

using com::Currency;
using com::Variant;
using nuvo_test::ProcessEvents;
namespace sample = components::sample;

class J9460GridEvents : public shipment_test::ShipmentEntryFixture {
 protected:
  // The master reference window open now (its title names 参照), or null.
  static QWidget* ReferenceWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
        return w;
    return nullptr;
  }
  // F8 on (`key`, `row`), the record the window stands on taken with Enter.
  void PickByF8(const char* key, int32_t row) {
    grid_->SetFocus();
    grid_->SetCurCell(0, key, row);
    ProcessEvents();
    ASSERT_TRUE(FocusInGrid());
    Key(Qt::Key_F8);
    QWidget* window = ReferenceWindow();
    ASSERT_NE(window, nullptr) << key << " " << testing::PrintToString(TakeBoxes());
    window->activateWindow();
    ProcessEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ProcessEvents();
    ASSERT_EQ(ReferenceWindow(), nullptr);
  }
};

TEST_F(J9460GridEvents, F8OnACodeCellPicksFromItsMasterAndTheNextKeyLandsInTheGrid) {
  FreeSlip();
  PickByF8("SCODE", 0);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_NE(Line().NSykdNSmsmOldID, 0);
  EXPECT_EQ(Cell("SCODE"), Line().NSykdNSmsmScd.Utf8());
  EXPECT_EQ(CurrentCell(), "SCODE@0");
  // The next key the clerk types goes into the grid.
  TypeCell("SURYO", 0, "2");
  EXPECT_EQ(Line().NSykdSuryo, Currency::Int(2));

  PickByF8("SOUKO", 0);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_NE(Line().NSykdNEmsSoOldID, 0);
  EXPECT_EQ(Cell("SOUKO"), Line().NSykdNEmsCode.Utf8());

  // A tax code of another rate is asked about; Yes takes it.
  answers.answers.push_back(ui::IDYES);
  PickByF8("ZEIKUBUN", 0);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(Cell("ZEIKUBUN"), Line().NSykdTaxCode.Utf8());
  answers.answers.clear();
  SavePicture("j9460-references.png");
}

TEST_F(J9460GridEvents, TheProjectCellTakesAKnownProjectWithinItsTerm) {
  // The line's projects are those of project class "100".
  Execute("UPDATE Pj SET PjPjClassCode = '100' WHERE PjCode IN ('PJ-001', 'PJ-002')");
  FreeSlip();
  TypeNotebook(0, "1");
  TakeBoxes();
  j9460::LineCodeCommit& codes = view_->cellCommit().codes();
  // Unknown, then a known one of the slip's date; clearing forgets it without a lookup.
  EXPECT_FALSE(codes.CommitProjectCode(0, Variant("PJ-999"), Variant("")));
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(5367)});
  EXPECT_EQ(Line().NSykdPj1ID, 0);
  EXPECT_TRUE(codes.CommitProjectCode(0, Variant("PJ-001"), Variant("")));
  EXPECT_EQ(Line().NSykdPj1ID, sample::kProjectNewShop);
  EXPECT_EQ(Line().NSykdPj1Code.Utf8(), "PJ-001");
  EXPECT_TRUE(codes.CommitProjectCode(0, Variant(""), Variant("PJ-001")));
  EXPECT_EQ(Line().NSykdPj1ID, 0);
  EXPECT_EQ(Line().NSykdPj1Name.Utf8(), "");
  EXPECT_TRUE(TakeBoxes().empty());
  // A project whose term starts after the slip's date, and one that ended before it (asked;
  // No refuses).
  Execute("UPDATE Pj SET PjStartDate = 20240601 WHERE PjCode = 'PJ-001'");
  EXPECT_FALSE(codes.CommitProjectCode(0, Variant("PJ-001"), Variant("")));
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(5415)});
  Execute("UPDATE Pj SET PjEndDate = 20240520 WHERE PjCode = 'PJ-002'");
  answers.answers.push_back(ui::IDNO);
  EXPECT_FALSE(codes.CommitProjectCode(0, Variant("PJ-002"), Variant("")));
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(5416)});
  EXPECT_EQ(Line().NSykdPj1ID, 0);
  answers.answers.push_back(ui::IDYES);
  EXPECT_TRUE(codes.CommitProjectCode(0, Variant("PJ-002"), Variant("")));
  EXPECT_EQ(Line().NSykdPj1ID, sample::kProjectFair);
}

TEST_F(J9460GridEvents, CodeCellsRefuseWhatTheirMastersDoNotKnow) {
  FreeSlip();
  TypeNotebook(0, "1");
  TakeBoxes();
  // The line under the 10 % code.
  Line().NSykdTaxCode.AssignUtf8("10");
  Line().NSykdTaxCodeKbn = 2;
  Line().NSykdTaxRate = Currency::Text("0.1");
  view_->grid().ShowDetailLines(0);
  const j9460::ShipmentSlipBlock kept = doc_->Slip();
  const std::string warehouse = Cell("SOUKO");
  TypeCell("SOUKO", 0, "9999");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1756)});
  EXPECT_EQ(Cell("SOUKO"), warehouse);
  EXPECT_EQ(CurrentCell(), "SOUKO@0");
  // A tax code of another rate, not confirmed: the old code stays.
  answers.answers.push_back(ui::IDNO);
  const std::string tax = Cell("ZEIKUBUN");
  TypeCell("ZEIKUBUN", 0, "00");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1815)});
  EXPECT_EQ(Cell("ZEIKUBUN"), tax);
  EXPECT_EQ(CurrentCell(), "ZEIKUBUN@0");
  EXPECT_TRUE(doc_->Slip() == kept);
  // Confirmed: a code of rate 0 makes the line not taxed.
  answers.answers.push_back(ui::IDYES);
  TypeCell("ZEIKUBUN", 0, "00");
  EXPECT_EQ(Line().NSykdTaxCode.Utf8(), "00");
  EXPECT_EQ(Line().NSykdTaxRate, Currency());
  EXPECT_EQ(Line().NSykdTax, 0);
  EXPECT_EQ(Cell("ZEI"), "非課税");
  // The last cell of the line taken: the input goes on to the next line's product code.
  EXPECT_EQ(CurrentCell(), "SCODE@1");
}

TEST_F(J9460GridEvents, TheGuideNamesTheCellUnderTheCursor) {
  FreeSlip();
  TypeNotebook(0, "1");
  ui::CFrameWnd* frame = view_->GetTopLevelFrame();
  ASSERT_NE(frame, nullptr);
  for (const char* key : {"SCODE", "SURYO", "TANKA", "ZEIKUBUN"}) {
    SCOPED_TRACE(key);
    grid_->SetFocus();
    grid_->SetCurCell(0, key, 0);
    view_->gridEvents().OnCellShown(0, key, 0);
    EXPECT_EQ(j9460::DetailGridEvents::GuideText(key, 0).empty(), false);
  }
  EXPECT_EQ(j9460::DetailGridEvents::GuideText("SURYO", 3),
            j9460::DetailGridEvents::kDiscountRateHint);
  EXPECT_EQ(j9460::DetailGridEvents::GuideText("GYONO", 0), "");
}

TEST_F(J9460GridEvents, AStickyNoteIsEditedShownAndWrittenAtOnceForARegisteredSlip) {
  FreeSlip();
  TypeNotebook(0, "2");
  TakeBoxes();
  const int32_t id = doc_->QueueRegistration(true);
  ASSERT_GT(id, 0) << testing::PrintToString(TakeBoxes());
  ASSERT_TRUE(doc_->LoadSlipRecordsets(id));
  view_->ShowLoadedSlip();
  view_->grid().ShowDetailLines(-1);
  doc_->slip().RecountUsedLines();
  ASSERT_TRUE(doc_->slip().IsLineUsed(0));
  const auto note = [&](const char* text) {
    nuvo_test::ModalSteps steps({[text](QWidget* dialog) {
      QWidget* edit = QApplication::focusWidget();
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      nuvo_test::TypeText(edit, text);
      ProcessEvents();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      (void)dialog;
    }});
    view_->gridEvents().SetNoteMode(true);
    view_->gridEvents().OnCellClick(0, "FUSEN", 0);
    ProcessEvents();
  };
  note("至急");
  EXPECT_EQ(Line().NSykdFusenFlag, 1);
  EXPECT_EQ(Line().NSykdFusenString.Utf8(), "至急");
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(Value("SELECT NSykdFusenString FROM NSykd WHERE NSykdNHedID = " + std::to_string(id) +
                  " AND NSykdEda = 0")
                .ToText(),
            "至急");
  // The tooltip over the mark says the note.
  ui::CRect mark;
  ASSERT_TRUE(grid_->GetCellRect(0, "FUSEN", 0, &mark.left, &mark.top, &mark.right, &mark.bottom));
  ui::MSG move{};
  move.hwnd = grid_->GetSafeHwnd();
  move.message = ui::WM_MOUSEMOVE;
  move.lParam = ui::MAKELPARAM((mark.left + mark.right) / 2, (mark.top + mark.bottom) / 2);
  EXPECT_EQ(view_->noteTips().FindFusenAt(move), 0);
  // A front that cannot store the note: 446, and the note stays on the line.
  const com::ClassOverride noFront(nuvnsykregist::kClsidNUVONSykRegistWrap,
                                   [](const com::IID&, void**) { return com::E_FAIL; });
  answers.boxes.clear();
  note("再送");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(446)});
  EXPECT_EQ(Line().NSykdFusenString.Utf8(), "再送");
  EXPECT_EQ(Line().NSykdFusenFlag, 1);
  EXPECT_TRUE(FocusInGrid());
}

TEST_F(J9460GridEvents, OverTheCreditLimitTheDialogShowsTheFourFiguresAndAsks) {
  FreeSlip();
  TypeNotebook(0, "3");
  TypeCell("TANKA", 0, "4000");
  TakeBoxes();
  // Within the limit (none set): no dialog.
  EXPECT_TRUE(view_->creditLimit().CheckCreditLimit());
  // A credit limit of 5,000 (amounts are stored in ten-thousandths) against 12,000.
  Execute("UPDATE NTmsm SET NTmsmYosin = 50000000");
  const struct {
    const char* button;
    bool goesOn;
  } cases[] = {{"続行する", true}, {"入力に戻る", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    view_->state().currentItem = 40;
    nuvo_test::ModalSteps steps({[&](QWidget* dialog) {
      if (c.goesOn) {
        std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
        ProcessEvents();
        EXPECT_TRUE(dialog->grab().save(
            QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/j9460-credit-limit.png")));
      }
      nuvo_test::Press(c.button)(dialog);
    }});
    EXPECT_EQ(view_->creditLimit().CheckCreditLimit(), c.goesOn);
    EXPECT_EQ(steps.titles, std::vector<std::string>{"取引限度額チェック"});
    EXPECT_EQ(view_->state().currentItem, c.goesOn ? 40 : -1);
  }
  EXPECT_TRUE(TakeBoxes().empty());
  // "続行する" registers the slip.
  EXPECT_GT(doc_->QueueRegistration(true), 0);
  ExpectBooksAddUp();
}

TEST_F(J9460GridEvents, AShipmentFrontThatCannotBeMadeStopsTheCheckWithItsError) {
  FreeSlip();
  TypeNotebook(0, "3");
  TakeBoxes();
  const com::ClassOverride noFront(nuvnsykregist::kClsidNUVONSykRegistWrap,
                                   [](const com::IID&, void**) { return com::E_FAIL; });
  EXPECT_FALSE(view_->creditLimit().CheckCreditLimit());
  EXPECT_EQ(TakeBoxes().size(), 1u);
}

}  // namespace

namespace {

// The locks of a row as the rules give them, case by case: the columns locked (2) listed.
TEST(J9460CellLocks, EachRuleLocksItsColumns) {
  using j9460::CellLocks;
  struct Case {
    const char* name;
    std::function<void(CellLocks::Settings&, j9460::ShipmentSlipLine&)> prepare;
    bool quantityZero;
    std::vector<int> locked;
  } cases[] = {
      {"no customer",
       [](CellLocks::Settings& s, j9460::ShipmentSlipLine&) { s.customerEntered = false; },
       false,
       {}},
      {"a product line with a quantity", {}, false, {0}},
      {"a product line of quantity 0",
       {},
       true,
       {0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 29}},
      {"a note line",
       [](CellLocks::Settings&, j9460::ShipmentSlipLine& l) { l.NSykdMkbn = 1; },
       false,
       {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 21, 23, 24, 25, 26, 27, 28}},
      {"a line done",
       [](CellLocks::Settings&, j9460::ShipmentSlipLine& l) { l.NSykdSumiFlg = 1; },
       false,
       {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
      {"no gross-profit right",
       [](CellLocks::Settings& s, j9460::ShipmentSlipLine&) { s.grossProfitRight = false; },
       false,
       {0, 12, 15, 17, 18}},
      {"an order line not shipped, shipped line by line",
       [](CellLocks::Settings& s, j9460::ShipmentSlipLine& l) {
         s.orderShipping = true;
         l.NSykdNJucdID = 5;
         l.NsykdSiji = 9;
       },
       false,
       {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
      {"an order line shipped whole",
       [](CellLocks::Settings& s, j9460::ShipmentSlipLine& l) {
         s.orderShipping = true;
         l.NSykdNJucdID = 5;
         l.NsykdSiji = 1;
       },
       false,
       {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
        15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CellLocks::Settings settings;
    settings.customerEntered = true;
    settings.layout = 4;
    settings.wide = true;
    settings.grossProfitRight = true;
    j9460::ShipmentSlipHeader header;
    header.NSykhConditionClass = 1;
    j9460::ShipmentSlipLine line;
    if (c.prepare)
      c.prepare(settings, line);
    const CellLocks::Locks locks = CellLocks::Compute(settings, header, line, c.quantityZero);
    std::vector<int> locked;
    for (int i = 0; i < CellLocks::kColumns; ++i)
      if (locks[static_cast<size_t>(i)] == CellLocks::kLocked)
        locked.push_back(i);
    if (!settings.customerEntered) {
      EXPECT_EQ(locked.size(), static_cast<size_t>(CellLocks::kColumns));
      continue;
    }
    EXPECT_EQ(locked, c.locked);
  }
}

TEST_F(J9460GridEvents, TheCursorGoesToTheProductCodeOfALineWithoutOne) {
  FreeSlip();
  TypeNotebook(0, "1");
  TakeBoxes();
  // Tab out of an empty line's product code: the cursor stays on it.
  grid_->SetFocus();
  grid_->SetCurCell(0, "SCODE", 1);
  ProcessEvents();
  Key(Qt::Key_Tab);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "SCODE@1");
  // On the priced line, Enter from the unit cost passes over the amounts the price makes.
  grid_->SetCurCell(0, "GENTANKA", 0);
  ProcessEvents();
  Key(Qt::Key_Return);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_NE(CurrentCell(), "URIAGE@0");
  EXPECT_NE(CurrentCell(), "GENKA@0");
  EXPECT_TRUE(TakeBoxes().empty());
}

// Enter or Tab from the quantity of a goods line that holds 0 warns once and keeps the cursor
// there; a quantity typed and taken with the same key leaves the cell without a word, and Shift
// goes back as always.
TEST_F(J9460GridEvents, AGoodsLineIsNotLeftForwardWithAQuantityOf0) {
  struct Case {
    const char* name;
    const char* typed;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool warned;
  } cases[] = {
      {"Enter on an empty quantity", "", Qt::Key_Return, Qt::NoModifier, true},
      {"Tab on an empty quantity", "", Qt::Key_Tab, Qt::NoModifier, true},
      {"0 typed and Enter", "0", Qt::Key_Return, Qt::NoModifier, true},
      {"4 typed and Enter", "4", Qt::Key_Return, Qt::NoModifier, false},
      {"4 typed and Tab", "4", Qt::Key_Tab, Qt::NoModifier, false},
      {"Shift+Enter on an empty quantity", "", Qt::Key_Return, Qt::ShiftModifier, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeSlip();
    TypeCell("SCODE", 0, "P006");
    TakeBoxes();
    grid_->SetFocus();
    grid_->SetCurCell(0, "SURYO", 0);
    ProcessEvents();
    ASSERT_EQ(CurrentCell(), "SURYO@0");
    nuvo_test::TypeText(QApplication::focusWidget(), c.typed);
    ProcessEvents();
    Key(c.key, c.mods);
    EXPECT_TRUE(FocusInGrid());
    const auto boxes = TakeBoxes();
    if (c.warned) {
      EXPECT_EQ(boxes, std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1800)});
      EXPECT_EQ(CurrentCell(), "SURYO@0");
      EXPECT_EQ(Line().NSykdSuryo, Currency());
      // The next key lands in the quantity.
      nuvo_test::TypeText(QApplication::focusWidget(), "2");
      ProcessEvents();
      Key(Qt::Key_Return);
      EXPECT_TRUE(TakeBoxes().empty());
      EXPECT_EQ(Line().NSykdSuryo, Currency::Int(2));
    } else {
      EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
    }
    EXPECT_NE(CurrentCell(), "SURYO@0");
    EXPECT_TRUE(FocusInGrid());
  }
}

// The row-start cell is crossed, never stopped at: Tab from a line's last cell goes to the next
// line's product code, Shift+Tab from a product code to the previous line's last cell that takes
// input, and Shift+Tab from the grid's first cell back into the header.
TEST_F(J9460GridEvents, TheRowStartCellIsCrossedInBothDirections) {
  // The tax class cell, passed over unless the clerk asks for it, is each line's last stop.
  win::WritePrivateProfileString("J9460", "TABSTOP38", "1", nuvclient::LastUsedAreaFile());
  view_->ApplyInputItems();
  FreeSlip();
  TypeNotebook(0, "1");
  TypeNotebook(1, "1");
  TakeBoxes();
  grid_->SetFocus();
  grid_->SetCurCell(0, "ZEIKUBUN", 0);
  ProcessEvents();
  ASSERT_EQ(CurrentCell(), "ZEIKUBUN@0");
  Key(Qt::Key_Tab);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "SCODE@1");
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "ZEIKUBUN@0");
  // Enter walks on from the last cell the same way.
  Key(Qt::Key_Return);
  EXPECT_EQ(CurrentCell(), "SCODE@1");
  grid_->SetCurCell(0, "SCODE", 0);
  ProcessEvents();
  // Back in the header on its last item that stops the cursor, the slip class, in its editor.
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_FALSE(FocusInGrid());
  EXPECT_EQ(view_->header().state().curItem, j9460::kItemSlipClass);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), view_->GetDlgItem(1067)->widget());
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Line(0).NSykdSuryo, Currency::Int(1));
  EXPECT_EQ(Line(1).NSykdSuryo, Currency::Int(1));
}

// Layout 4 of a company with project class 1 has a project cell on each line: F8 there picks a
// project of class "100" and the next key lands in the grid.
TEST_F(J9460GridEvents, F8OnTheProjectCellOfALayoutThatHasOnePicksAProject) {
  // The reference lists the projects of class "100" that have started by the ship date, those
  // the line takes: one starting on the ship date among them.
  Execute("UPDATE Pj SET PjPjClassCode = '100', PjStartDate = 20240520 WHERE PjCode = 'PJ-001'");
  // The screen's masters read their rows when made: made again over the changed projects.
  int32_t message = 0;
  ASSERT_TRUE(doc_->masters().CreateMasterAccess(message)) << message;
  ASSERT_TRUE(view_->LoadDetailLayout(4, false));
  FreeSlip();
  TypeNotebook(0, "1");
  TakeBoxes();
  PickByF8("PROJECT", 0);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "PROJECT@0");
  EXPECT_EQ(Line().NSykdPj1ID, sample::kProjectNewShop) << testing::PrintToString(TakeBoxes());
  EXPECT_EQ(Cell("PROJECT"), Line().NSykdPj1Code.Utf8());
  TypeCell("SURYO", 0, "3");
  EXPECT_EQ(Line().NSykdSuryo, Currency::Int(3));
  EXPECT_TRUE(TakeBoxes().empty());
  SavePicture("j9460-project-reference.png");
}

class J9460StockInquiry : public shipment_test::ShipmentEntryFixture {
 protected:
  // The stock master's row of the board in the main warehouse: 100 on hand, 30 on order.
  static void BoardStock() {
    database::Statement insert = session().Prepare(
        "INSERT INTO NZms (NZmsNSmsmOldID, NZmsNEmsSoOldID, NZmsZai, NZmsHzan, NZmsKzan, "
        "NZmsJzan, NZmsShip, NZmsZai2, NZmsHzan2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const Currency zero;
    const std::vector<Variant> values = {Variant(sample::kProductBoard),
                                         Variant(sample::kWarehouseMain),
                                         Variant(Currency::Int(100)),
                                         Variant(Currency::Int(30)),
                                         Variant(zero),
                                         Variant(zero),
                                         Variant(zero),
                                         Variant(zero),
                                         Variant(zero)};
    for (size_t k = 0; k < values.size(); ++k)
      insert.Bind(static_cast<int>(k) + 1, values[k]);
    insert.Execute();
  }
  // The dialog's answer: the quantity `quantity` typed into the focused edit and OK pressed.
  std::function<void(QWidget*)> TypeQuantity(const char* quantity, const char* picture) {
    return [this, quantity, picture](QWidget* dialog) {
      if (picture != nullptr)
        SavePicture(*dialog, picture);
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      EXPECT_TRUE(dialog->isAncestorOf(focus));
      nuvo_test::TypeText(focus, quantity);
      QTest::keyClick(focus, Qt::Key_Tab);
      ProcessEvents();
      nuvo_test::Press("OK")(dialog);
    };
  }
};

// The clerk asks for the stock by the menu, types the quantity in the dialog and confirms: the
// line takes it through the quantity's own commit (amount worked out), the input stands past the
// quantity; the switch the dialog leaves opens it by itself on the next line's quantity.
TEST_F(J9460StockInquiry, TheDialogsQuantityGoesIntoTheLineAndTheSwitchOpensItByItself) {
  BoardStock();
  win::WritePrivateProfileString("J9460", "ZAIKOSU", "1", nuvclient::LastUsedAreaFile());
  FreeSlip();
  TypeCell("SCODE", 0, "P008");
  ASSERT_EQ(Line(0).NSykdNSmsmOldID, sample::kProductBoard) << testing::PrintToString(TakeBoxes());
  for (int k = 0; k < 12 && CurrentCell() != "SURYO@0"; ++k)
    Key(Qt::Key_Tab);
  ASSERT_EQ(CurrentCell(), "SURYO@0");
  {
    nuvo_test::ModalSteps steps({TypeQuantity("12", "j9460-stock")});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_Z);
    ProcessEvents();
  }
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(Line(0).NSykdSuryo, Currency::Int(12));
  EXPECT_EQ(Cell("SURYO", 0), "12");
  EXPECT_NE(Line(0).NSykdKingaku, Currency());
  EXPECT_EQ(Line(0).NSykdNEmsSoOldID, sample::kWarehouseMain);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "TANI@0");

  // Walking into the next line's empty quantity opens the inquiry at once.
  TypeCell("SCODE", 1, "P008");
  {
    nuvo_test::ModalSteps steps({TypeQuantity("3", nullptr)});
    for (int k = 0; k < 12 && CurrentCell() != "TANI@1"; ++k) {
      Key(Qt::Key_Tab);
      ASSERT_TRUE(FocusInGrid()) << CurrentCell();
    }
  }
  EXPECT_EQ(Line(1).NSykdSuryo, Currency::Int(3));
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "TANI@1");
  EXPECT_EQ(win::GetPrivateProfileInt("J9460", "ZAIKOSU", 0, nuvclient::LastUsedAreaFile()), 1);
}

// The correction mode stores the reserved stock the clerk typed and comes back to the normal mode
// with the figures read again; cancelling then leaves the line as it was.
TEST_F(J9460StockInquiry, TheCorrectionModeStoresTheReservedStock) {
  BoardStock();
  FreeSlip();
  TypeCell("SCODE", 0, "P008");
  for (int k = 0; k < 12 && CurrentCell() != "SURYO@0"; ++k)
    Key(Qt::Key_Tab);
  ASSERT_EQ(CurrentCell(), "SURYO@0");
  const j9460::ShipmentSlipLine before = Line(0);
  {
    nuvo_test::ModalSteps steps({[this](QWidget* dialog) {
      nuvo_test::Press("修正")(dialog);
      for (const char* digit : {"2", "5"})  // the first key opens the cell's editor
        nuvo_test::TypeText(QApplication::focusWidget(), digit);
      Key(Qt::Key_Return);
      SavePicture(*dialog, "j9460-stock-correction");
      nuvo_test::Press("登録(&S)")(dialog);
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
      Key(Qt::Key_Escape);
    }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_Z);
  }
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  const std::string where =
      " FROM NZms WHERE NZmsNSmsmOldID = " + std::to_string(sample::kProductBoard) +
      " AND NZmsNEmsSoOldID = " + std::to_string(sample::kWarehouseMain);
  EXPECT_EQ(Value("SELECT NZmsZai2" + where).ToCy(), Currency::Int(25));
  EXPECT_EQ(Value("SELECT NZmsZai" + where).ToCy(), Currency::Int(100));
  EXPECT_EQ(Line(0).NSykdSuryo, before.NSykdSuryo);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(CurrentCell(), "SURYO@0");
}

// A cell the clerk took out of the walk in the input items (TABSTOP12, the warehouse) is passed
// over by Enter after the product code.
TEST_F(J9460GridEvents, ACellTakenOutOfTheInputItemsIsPassedOver) {
  FreeSlip();
  TypeCell("SCODE", 0, "P006");
  EXPECT_EQ(CurrentCell(), "SOUKO@0");
  win::WritePrivateProfileString("J9460", "TABSTOP12", "0", nuvclient::LastUsedAreaFile());
  view_->ApplyInputItems();
  EXPECT_FALSE(view_->inputItems().CellStops()[12]);
  TypeCell("SCODE", 1, "P006");
  EXPECT_TRUE(FocusInGrid());
  EXPECT_NE(CurrentCell(), "SOUKO@1");
  EXPECT_EQ(CurrentCell().substr(CurrentCell().find('@')), "@1");
  TakeBoxes();
}

// With the expansion items shown and each of them a stop, Tab walks a goods line in the order of
// its input items: the quantity and the prices first, the six items after the amounts, then the
// profit and what follows; on every wide layout. Cells shown but passed over hand the input on
// in the same order: the line is left by Tab, never walked round again.
TEST_F(J9460GridEvents, TheWideLayoutsWalkTheQuantityBeforeTheExpansionItems) {
  const std::string file = nuvclient::LastUsedAreaFile();
  for (int32_t stop = 31; stop <= 37; ++stop)
    win::WritePrivateProfileString("J9460", "TABSTOP" + std::to_string(stop), "1", file);
  // Specification, colour and size shown (layouts 3 and 4), each a stop.
  for (int32_t stop = 22; stop <= 25; ++stop)
    win::WritePrivateProfileString("J9460", "TABSTOP" + std::to_string(stop), "1", file);
  view_->ApplyInputItems();
  const std::vector<std::string> start = {"SCODE", "SOUKO", "IRISU", "HAKOSU", "HINMEI"};
  const std::vector<std::string> rest = {"SURYO",  "TANI",       "TANKA",  "GENTANKA", "SITEM1",
                                         "SITEM2", "SITEM3",     "UITEM1", "UITEM2",   "UITEM3",
                                         "ARARI",  "RIEKIRITSU", "BIKOU",  "HKAKAKU",  "NYUKA"};
  const struct {
    int32_t lines;
    std::vector<std::string> between;  // after the name, before the quantity
  } cases[] = {
      {2, {}}, {3, {"KIKAKU", "COLOR", "SIZE"}}, {4, {"KIKAKU", "COLOR", "SIZE", "PROJECT"}}};
  for (const auto& c : cases) {
    const int32_t lines = c.lines;
    SCOPED_TRACE(lines);
    ASSERT_TRUE(view_->LoadDetailLayout(lines, true));
    FreeSlip();
    TypeNotebook(0, "1");
    TakeBoxes();
    grid_->SetFocus();
    grid_->SetCurCell(0, "SCODE", 0);
    ProcessEvents();
    std::vector<std::string> walked;
    for (int32_t step = 0; step < 40 && CurrentCell().ends_with("@0"); ++step) {
      walked.push_back(CurrentCell().substr(0, CurrentCell().size() - 2));
      Key(Qt::Key_Tab);
      ASSERT_TRUE(FocusInGrid());
    }
    std::vector<std::string> expected = start;
    expected.insert(expected.end(), c.between.begin(), c.between.end());
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(walked, expected);
    // The line's last stop hands on to the next line's product code.
    EXPECT_EQ(CurrentCell(), "SCODE@1");
    EXPECT_TRUE(TakeBoxes().empty());
  }
  // Specification, colour and size shown but not stops, and no project cell: passed over from
  // the name on to the quantity.
  for (int32_t stop = 23; stop <= 25; ++stop)
    win::WritePrivateProfileString("J9460", "TABSTOP" + std::to_string(stop), "0", file);
  view_->ApplyInputItems();
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "3E passing over" : "3 passing over");
    ASSERT_TRUE(view_->LoadDetailLayout(3, wide));
    FreeSlip();
    TypeNotebook(0, "1");
    TakeBoxes();
    grid_->SetFocus();
    grid_->SetCurCell(0, "HINMEI", 0);
    ProcessEvents();
    Key(Qt::Key_Tab);
    EXPECT_TRUE(FocusInGrid());
    EXPECT_EQ(CurrentCell(), "SURYO@0");
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(CurrentCell(), "HINMEI@0");
    EXPECT_TRUE(TakeBoxes().empty());
  }
}

}  // namespace
