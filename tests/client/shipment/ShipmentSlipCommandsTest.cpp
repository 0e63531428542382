// Units of the shipment form's commands on the slip and on its lines, on a real site; slips are set
// up, the cursor placed and the command state noted by code where a case needs it (the clerk's
// roads to them are in J9460FreeSlipKeys, J9460ClerkScript and the clerk suite): register from the
// keyboard and the form empty for the next slip, paging through the stored slips, a change
// registered, the slip deleted (and refused while a sales slip draws from it), copied into a new
// slip, the lines inserted, deleted, copied and pasted into another slip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "client/shipment/CommandStates.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460View.h"
#include "client/shipment/SearchDlg.h"
#include "client/shipment/SlipCommands.h"
#include "host/BookCheck.h"
#include "platform/ui/Messages.h"
#include "platform/win/Profile.h"
#include "tests/client/shipment/ShipmentFormFixture.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TableSnapshot.h"

namespace {

using j9460::ShipmentSlipBlock;

class ShipmentSlipCommands : public shipment_test::ShipmentFormFixture {
 protected:
  void TearDown() override {
    for (const host::BookDifference& d : host::CheckBooks(session()))
      ADD_FAILURE() << host::Describe(d);
    ShipmentFormFixture::TearDown();
  }

  // The form opened with the shipment of 4 of 10 notebooks built from a new order on it, as a
  // new slip the clerk typed.
  j9460::CJ9460View* OpenWithNewShipment() {
    j9460::CJ9460View* view = Open();
    if (view == nullptr)
      return nullptr;
    j9460::CJ9460Doc* doc = view->GetDocument();
    const ShipmentSlipBlock block = TakenOverSlip(*doc);
    doc->ClearSlip();
    doc->Slip() = block;
    doc->slip().RecountUsedLines();
    view->ShowLoadedSlip();
    view->state().storedSlip = false;
    view->controls().dateShip.SetFocus();
    nuvo_test::ProcessEvents();
    return view;
  }

  // The register command answered Yes, the worker let finish what it was given.
  void RegisterAnswered(j9460::CJ9460View* view) {
    answers.answers = {ui::IDYES};
    Command(view, 32779);
    view->GetDocument()->StopRegistrationWorker();
  }
  static void Command(j9460::CJ9460View* view, ui::UINT id) {
    view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(id, 0), 0);
    nuvo_test::ProcessEvents();
  }
  // The focused widget is `control` (or inside it), never nowhere.
  static void ExpectFocus(ui::CWnd& control, const char* step) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << step;
    EXPECT_TRUE(focus == control.widget() || control.widget()->isAncestorOf(focus))
        << step << ": " << focus->metaObject()->className();
  }
  static int Count(const std::string& sql) { return Value(sql).ToI4(); }

  static void TabTo(int32_t id) {
    for (int i = 0; i < 30; ++i) {
      if (ui::CWnd* focus = ui::CWnd::GetFocus(); focus != nullptr && focus->GetDlgCtrlID() == id)
        return;
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      nuvo_test::ProcessEvents();
    }
    ADD_FAILURE() << "control " << id << " never took the focus";
  }
  static void SavePicture(QWidget& widget, const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    EXPECT_TRUE(widget.grab().save(
        QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name + ".png")));
  }
  // 操作 → 伝票検索 by its command, the customer name typed into the dialog, then F5.
  void SearchByCustomerName(j9460::CJ9460View* view, const std::string& name) {
    nuvo_test::ModalSteps search({[&](QWidget* dialog) {
      TabTo(j9460::CSearchDlg::kCustomerName);
      nuvo_test::TypeText(QApplication::focusWidget(), name);
      nuvo_test::ProcessEvents();
      SavePicture(*dialog, "j9460-search-dialog");
      QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : dialog,
                      Qt::Key_F5);
      nuvo_test::ProcessEvents();
    }});
    Command(view, 32786);
  }
};

// The search's product window, opened by keys from the dialog, lists what a shipment may hold:
// a product kept for purchases (which the server refuses on this side) is not offered, one kept
// for sales is; Escape hands the keyboard back to the dialog.
TEST_F(ShipmentSlipCommands, TheSearchsProductWindowOffersTheProductsAShipmentTakes) {
  Execute("UPDATE NSmsm SET NSmsmSyskbn = 2 WHERE NSmsmScd = 'P005'");
  Execute("UPDATE NSmsm SET NSmsmSyskbn = 1 WHERE NSmsmScd = 'P001'");
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  view->controls().dateShip.SetFocus();
  nuvo_test::ProcessEvents();
  std::vector<std::string> listed;
  {
    nuvo_test::ModalSteps search({[&](QWidget* dialog) {
      TabTo(j9460::CSearchDlg::kProductRef);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      nuvo_test::ProcessEvents();
      QWidget* window = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w != dialog && w->isVisible() && w->findChild<QListWidget*>() != nullptr)
          window = w;
      ASSERT_NE(window, nullptr) << testing::PrintToString(TakeBoxes());
      listed = nuvo_test::ListedCodes(*window);
      SavePicture(*window, "j9460-search-product-reference");
      window->activateWindow();
      nuvo_test::ProcessEvents();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      nuvo_test::ProcessEvents();
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      nuvo_test::ProcessEvents();
    }});
    Command(view, 32786);  // 操作 → 伝票検索
  }
  ExpectFocus(view->controls().dateShip, "search cancelled");
  EXPECT_NE(std::find(listed.begin(), listed.end(), "P001"), listed.end()) << "sold only";
  EXPECT_NE(std::find(listed.begin(), listed.end(), "P006"), listed.end()) << "both sides";
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "P005"), listed.end()) << "bought only";
  TakeBoxes();
}

TEST_F(ShipmentSlipCommands, AltSRegistersFromAFieldOrACellAndTheFormIsEmptyAtOnce) {
  for (const bool inGrid : {false, true}) {
    SCOPED_TRACE(inGrid ? "from a cell" : "from the ship date");
    j9460::CJ9460View* view = OpenWithNewShipment();
    ASSERT_NE(view, nullptr);
    j9460::CJ9460Doc* doc = view->GetDocument();
    const int before = Count("SELECT COUNT(*) FROM NSykh");
    if (inGrid) {
      view->controls().gridDetail.SetFocus();
      view->controls().gridDetail.SetCurCell(0, "SURYO", 0);
      nuvo_test::ProcessEvents();
      ExpectFocus(view->controls().gridDetail, "before");
    } else {
      ExpectFocus(view->controls().dateShip, "before");
    }
    answers.answers = {ui::IDYES};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    nuvo_test::ProcessEvents();
    // The form is empty at once, before the worker has stored the slip.
    EXPECT_EQ(doc->slip().usedLineCount(), 0);
    EXPECT_EQ(doc->Slip().header.NSykhLink1OldID, 0);
    EXPECT_EQ(view->controls().editCustomer.GetWindowText(), "");
    EXPECT_FALSE(doc->IsModified());
    ExpectFocus(view->controls().dateShip, "after registering");
    doc->StopRegistrationWorker();
    nuvo_test::ProcessEvents();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM NSykh"), before + 1);
    // The order's line shows the 4 shipped of its 10.
    EXPECT_EQ(Value("SELECT NJucdHaraiRuikei FROM NJucd ORDER BY NJucdID DESC LIMIT 1").ToText(),
              "4");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1819)});
  }
}

// The clerk's road by keys alone, the focus checked after each step. The order's lines come onto
// the form as the shipment server takes them over (the typed order number's road).
TEST_F(ShipmentSlipCommands, AClerkRegistersFindsChangesAndDeletesByKeysAlone) {
  win::WritePrivateProfileString("NInpConfig", "NSync_inp", "1", "NUVO.CFG");
  j9460::CJ9460View* view = OpenWithNewShipment();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  ExpectFocus(view->controls().dateShip, "start");
  answers.answers = {ui::IDYES};
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
  nuvo_test::ProcessEvents();
  ExpectFocus(view->controls().dateShip, "registered");
  EXPECT_EQ(doc->slip().usedLineCount(), 0);
  EXPECT_EQ(view->controls().editCustomer.GetWindowText(), "");
  ASSERT_EQ(Count("SELECT COUNT(*) FROM NSykh"), 1);
  const int32_t id = Count("SELECT NSykhID FROM NSykh");
  const int32_t number = Count("SELECT NSykhDenno FROM NSykh");
  EXPECT_EQ(view->controls().autoNumber.GetWindowText(),
            "先ほどの伝票は、伝票番号[" + std::to_string(number) + "]です");
  EXPECT_EQ(Value("SELECT NJucdHaraiRuikei FROM NJucd").ToText(), "4");
  TakeBoxes();

  // 操作 → 伝票検索, F5 in the dialog: the newest slip.
  {
    nuvo_test::ModalSteps search({[](QWidget* dialog) {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_F5);
      nuvo_test::ProcessEvents();
    }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_F);
  }
  ExpectFocus(view->controls().dateShip, "found");
  ASSERT_EQ(doc->Slip().header.NSykhID, id);
  SavePicture(*mainFrame_->widget(), "j9460-found-slip");

  // A change registered by Alt+S; no older slip to page on to ends the browsing.
  doc->Slip().header.NSykhTekmei.AssignUtf8("午前着");
  answers.answers = {ui::IDYES};
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
  nuvo_test::ProcessEvents();
  ExpectFocus(view->controls().dateShip, "changed");
  EXPECT_EQ(Value("SELECT NSykhTekmei FROM NSykh").ToText(), "午前着");
  EXPECT_FALSE(view->state().storedSlip);
  TakeBoxes();

  // 操作 → 前伝票, then 操作 → 伝票削除 answered Yes.
  nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_B);
  ExpectFocus(view->controls().dateShip, "previous");
  ASSERT_EQ(doc->Slip().header.NSykhID, id);
  answers.answers = {ui::IDYES};
  nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_D);
  ExpectFocus(view->controls().dateShip, "deleted");
  EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1818),
                                                   j9460::CJ9460Doc::LoadMessageText(1788)}));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NSykh WHERE NSykhDeleteFlg = 0"), 0);
  EXPECT_EQ(Value("SELECT NJucdHaraiRuikei FROM NJucd").ToText(), "0");
}

TEST_F(ShipmentSlipCommands, TheLinesOfTheClerksPreviousSlipComeWithoutItsIdsOrLinks) {
  j9460::CJ9460View* view = OpenWithNewShipment();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  const ShipmentSlipBlock original = doc->Slip();
  RegisterAnswered(view);
  ASSERT_EQ(Count("SELECT COUNT(*) FROM NSykh"), 1);
  // A new slip of the same customer, its lines empty.
  doc->Slip().header = original.header;
  doc->Slip().header.NSykhID = 0;
  doc->Slip().header.NSykhNJuchID = 0;
  Command(view, 32795);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1819)});
  const j9460::ShipmentSlipLine& line = doc->Slip().lines[0];
  EXPECT_EQ(line.NSykdNSmsmOldID, original.lines[0].NSykdNSmsmOldID);
  EXPECT_EQ(line.NSykdSuryo, original.lines[0].NSykdSuryo);
  EXPECT_EQ(line.NSykdID, 0);
  EXPECT_EQ(line.NSykdNHedID, 0);
  EXPECT_EQ(line.NSykdNJucdID, 0);
  EXPECT_GT(doc->slip().usedLineCount(), 0);
  ExpectFocus(view->controls().gridDetail, "copied");
  // Registered, it is a second slip that ships nothing of the order.
  RegisterAnswered(view);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NSykd WHERE NSykdMkbn = 0"), 2);
  EXPECT_EQ(Value("SELECT NJucdHaraiRuikei FROM NJucd").ToText(), "4");
}

TEST_F(ShipmentSlipCommands, TheLastPricesOfTheLinesProductAreShownAndTheFocusComesBack) {
  j9460::CJ9460View* view = OpenWithNewShipment();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  const ShipmentSlipBlock original = doc->Slip();
  RegisterAnswered(view);
  doc->Slip() = original;
  doc->slip().RecountUsedLines();
  view->ShowLoadedSlip();
  nuvclient::CNuvTbl2& grid = view->controls().gridDetail;
  grid.SetFocus();
  grid.SetCurCell(0, "SCODE", 0);
  nuvo_test::ProcessEvents();
  bool shown = false;
  {
    nuvo_test::ModalSteps prices({[&](QWidget* dialog) {
      shown = true;
      SavePicture(*dialog, "j9460-last-prices");
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_Escape);
      nuvo_test::ProcessEvents();
    }});
    Command(view, 32799);
  }
  EXPECT_TRUE(shown);
  ExpectFocus(grid, "after the prices");
}

TEST_F(ShipmentSlipCommands, ARegistrationInCalledModeHoldsTheFormUntilTheHostClosesIt) {
  j9460::CJ9460View* view = OpenWithNewShipment();
  ASSERT_NE(view, nullptr);
  view->state().calledMode = true;
  answers.answers = {ui::IDYES};
  // The command alone, no event after it: once the worker's notice comes, the form tells its host
  // it may close, and the host closes it (the view is gone then).
  view->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(32779, 0), 0);
  EXPECT_TRUE(view->state().frozen);
  EXPECT_FALSE(view->controls().btnRegister.IsWindowEnabled());
  EXPECT_FALSE(view->controls().gridDetail.IsWindowEnabled());
  EXPECT_FALSE(j9460::CommandStates::Enabled(32779, view->state()));
  // The form is not emptied: the caller reads the registered slip's id from it.
  EXPECT_GT(view->GetDocument()->slip().usedLineCount(), 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!mainFrame_->screens().empty() && std::chrono::steady_clock::now() < deadline)
    nuvo_test::ProcessEvents();
  EXPECT_TRUE(mainFrame_->screens().empty()) << "the host did not close the form";
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NSykh"), 1);
}

TEST_F(ShipmentSlipCommands, AStoredSlipIsFoundChangedAndDeleted) {
  j9460::CJ9460View* view = OpenWithNewShipment();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  RegisterAnswered(view);
  ASSERT_EQ(Count("SELECT COUNT(*) FROM NSykh"), 1) << testing::PrintToString(TakeBoxes());
  const int32_t id = Count("SELECT NSykhID FROM NSykh");
  TakeBoxes();

  // Previous from a new slip without lines: the newest slip, no question.
  Command(view, 32813);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  EXPECT_EQ(doc->Slip().header.NSykhID, id);
  EXPECT_TRUE(view->state().storedSlip);
  EXPECT_EQ(doc->editMode, 1);
  ExpectFocus(view->controls().dateShip, "found");

  // Changed and registered: stored, and the form pages on; no older slip ends the browsing.
  doc->Slip().header.NSykhTekmei.AssignUtf8("至急");
  RegisterAnswered(view);
  nuvo_test::ProcessEvents();
  EXPECT_EQ(Value("SELECT NSykhTekmei FROM NSykh WHERE NSykhID = " + std::to_string(id)).ToText(),
            "至急");
  EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1819),
                                                   j9460::CJ9460Doc::LoadMessageText(1788)}));
  EXPECT_FALSE(view->state().storedSlip);
  ExpectFocus(view->controls().dateShip, "after the change");

  // Found again and deleted: the order's line has its 10 open again.
  Command(view, 32813);
  ASSERT_EQ(doc->Slip().header.NSykhID, id);
  answers.answers = {ui::IDYES};
  Command(view, 32790);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NSykh WHERE NSykhDeleteFlg = 0"), 0);
  EXPECT_EQ(Value("SELECT NJucdHaraiRuikei FROM NJucd").ToText(), "0");
  EXPECT_FALSE(view->state().storedSlip);
  EXPECT_EQ(doc->slip().usedLineCount(), 0);
  ExpectFocus(view->controls().dateShip, "after deleting");
}

TEST_F(ShipmentSlipCommands, ACustomerNameWithQuotesAndPercentFindsOnlyItself) {
  j9460::CJ9460View* view = OpenWithNewShipment();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  RegisterAnswered(view);
  const int32_t id = Count("SELECT NSykhID FROM NSykh");
  const std::string customer = "(SELECT NSykhLink1OldID FROM NSykh)";
  Execute("UPDATE NTmsm SET NTmsmPersonLastName = 'O''Neil \"1000\" 商事' WHERE NTmsmOldID = " +
          customer);
  TakeBoxes();
  // A percent sign is no wildcard: "100%" does not find "1000".
  SearchByCustomerName(view, "'Neil \"100%\"");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1749)});
  EXPECT_FALSE(view->state().storedSlip);
  ExpectFocus(view->controls().dateShip, "nothing found");
  Execute("UPDATE NTmsm SET NTmsmPersonLastName = 'O''Neil \"100%\" 商事' WHERE NTmsmOldID = " +
          customer);
  SearchByCustomerName(view, "'Neil \"100%\"");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  EXPECT_TRUE(view->state().storedSlip);
  EXPECT_EQ(doc->Slip().header.NSykhID, id);
  EXPECT_EQ(view->slipCommands().searchCondition().partnerName.Utf8(), "'Neil \"100%\"");
  ExpectFocus(view->controls().dateShip, "found");
  // The search command while browsing ends the browsing.
  Command(view, 32786);
  EXPECT_FALSE(view->state().storedSlip);
  EXPECT_EQ(doc->Slip().header.NSykhID, 0);
  ExpectFocus(view->controls().dateShip, "end of search");
}

TEST_F(ShipmentSlipCommands, ASlipASalesSlipDrawsFromIsNotDeleted) {
  j9460::CJ9460View* view = OpenWithNewShipment();
  ASSERT_NE(view, nullptr);
  RegisterAnswered(view);
  // What a sales slip taking the shipment over leaves on its line.
  Execute("UPDATE NSykd SET NSykdRuikei = 4 WHERE NSykdMkbn = 0");
  TakeBoxes();
  Command(view, 32813);
  const nuvo_test::TableSnapshot before = nuvo_test::SnapshotTables();
  answers.answers = {ui::IDYES, ui::IDYES};
  Command(view, 32790);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(6514)});
  EXPECT_EQ(nuvo_test::TableChanges(before, nuvo_test::SnapshotTables()), "");
  EXPECT_TRUE(view->state().storedSlip);
  Execute("UPDATE NSykd SET NSykdRuikei = 0");
}

TEST_F(ShipmentSlipCommands, ACopiedSlipIsANewSlipWithoutTheOriginalsIdsOrLinks) {
  j9460::CJ9460View* view = OpenWithNewShipment();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  RegisterAnswered(view);
  Command(view, 32813);
  ASSERT_TRUE(view->state().storedSlip);
  Command(view, 32791);
  const ShipmentSlipBlock& copy = doc->Slip();
  EXPECT_FALSE(view->state().storedSlip);
  EXPECT_EQ(doc->editMode, 0);
  EXPECT_EQ(copy.header.NSykhID, 0);
  EXPECT_EQ(copy.header.NSykhDenno, 0);
  EXPECT_EQ(copy.header.NSykhNJuchID, 0);
  EXPECT_EQ(copy.header.NSykhNJuchDenno, 0);
  EXPECT_NE(copy.header.NSykhLink1OldID, 0);
  for (int i = 0; i < ShipmentSlipBlock::kLines; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(copy.lines[i].NSykdID, 0);
    EXPECT_EQ(copy.lines[i].NSykdNJucdID, 0);
    EXPECT_EQ(copy.lines[i].NSykdNHedID, 0);
  }
  EXPECT_EQ(doc->editSlipLockId, 0);
  EXPECT_EQ(doc->editOrderLockId, 0);
  ExpectFocus(view->controls().dateShip, "copied");
  RegisterAnswered(view);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NSykh"), 2);
  // The copy ships nothing of the order: its line still has the first slip's 4 shipped.
  EXPECT_EQ(Value("SELECT NJucdHaraiRuikei FROM NJucd").ToText(), "4");
}

TEST_F(ShipmentSlipCommands, ResetAsksBeforeTypedInputGoesAndKeepsItOnNo) {
  j9460::CJ9460View* view = OpenWithNewShipment();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  answers.answers = {ui::IDNO};
  Command(view, 32810);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1820)});
  EXPECT_GT(doc->slip().usedLineCount(), 0);
  answers.answers = {ui::IDYES};
  Command(view, 32810);
  EXPECT_EQ(doc->slip().usedLineCount(), 0);
  EXPECT_EQ(doc->Slip().header.NSykhLink1OldID, 0);
  ExpectFocus(view->controls().dateShip, "reset");
}

TEST_F(ShipmentSlipCommands, LinesAreInsertedDeletedAndPastedIntoAnotherSlip) {
  j9460::CJ9460View* view = OpenWithNewShipment();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  nuvclient::CNuvTbl2& grid = view->controls().gridDetail;
  const std::u16string product(doc->Slip().lines[0].NSykdNSmsmScd.view());
  ASSERT_FALSE(product.empty());
  // Insert before line 0: the notebooks move down one.
  grid.SelectRange(-1, -1, 0, 0);
  Command(view, 32808);
  EXPECT_EQ(doc->Slip().lines[0].NSykdNSmsmOldID, 0);
  EXPECT_EQ(std::u16string(doc->Slip().lines[1].NSykdNSmsmScd.view()), product);
  ExpectFocus(grid, "inserted");
  // Deleting the empty line asks nothing.
  grid.SelectRange(-1, -1, 0, 0);
  Command(view, 32809);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  EXPECT_EQ(std::u16string(doc->Slip().lines[0].NSykdNSmsmScd.view()), product);
  // Copied, then pasted into a second slip of the same customer.
  grid.SelectRange(-1, -1, 0, 0);
  Command(view, 32804);
  ASSERT_FALSE(answers.clipboard.empty());
  j9460::CJ9460View* other = Open();
  ASSERT_NE(other, nullptr);
  j9460::CJ9460Doc* otherDoc = other->GetDocument();
  otherDoc->Slip().header = doc->Slip().header;
  otherDoc->Slip().header.NSykhID = 0;
  otherDoc->Slip().header.NSykhNJuchID = 0;
  other->state().currentItem = 31;
  other->controls().gridDetail.SelectRange(-1, -1, 2, 2);
  Command(other, 32806);
  const j9460::ShipmentSlipLine& pasted = otherDoc->Slip().lines[2];
  EXPECT_EQ(std::u16string(pasted.NSykdNSmsmScd.view()), product);
  EXPECT_EQ(pasted.NSykdID, 0);
  EXPECT_EQ(pasted.NSykdNJucdID, 0);
  EXPECT_TRUE(otherDoc->slip().IsLineUsed(2));
  ExpectFocus(other->controls().gridDetail, "pasted");
  // Deleting a used line asks, and No keeps it.
  grid.SelectRange(-1, -1, 0, 0);
  answers.answers = {ui::IDNO};
  Command(view, 32809);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::CJ9460Doc::LoadMessageText(1817)});
  EXPECT_EQ(std::u16string(doc->Slip().lines[0].NSykdNSmsmScd.view()), product);
}

// A line copied by a clerk who sees costs, pasted by one who may not: the pasted line takes the
// product's unit cost from the masters, and its cost and gross profit follow from it as when the
// clerk enters the cost, whatever the copied line carried.
TEST_F(ShipmentSlipCommands, APasteByAClerkWhoMayNotSeeCostsWorksTheCostAndProfitOut) {
  j9460::CJ9460View* view = OpenWithNewShipment();
  ASSERT_NE(view, nullptr);
  j9460::ShipmentSlipLine& copied = view->GetDocument()->slip().line(0);
  ASSERT_NE(copied.NSykdNSmsmOldID, 0);
  copied.NSykdGentan = com::Currency::Int(1);
  copied.NSykdGenka = copied.NSykdSuryo;
  copied.NSykdArari = com::Currency::Int(7);
  view->controls().gridDetail.SelectRange(-1, -1, 0, 0);
  Command(view, 32804);
  ASSERT_FALSE(answers.clipboard.empty());
  Execute("UPDATE UserAuthority SET UserAuthorityArari = 0");
  j9460::CJ9460View* other = Open();
  ASSERT_NE(other, nullptr);
  j9460::CJ9460Doc* otherDoc = other->GetDocument();
  ASSERT_EQ(otherDoc->loads().grossProfitRight(), 0);
  otherDoc->Slip().header = view->GetDocument()->Slip().header;
  otherDoc->Slip().header.NSykhID = 0;
  otherDoc->Slip().header.NSykhNJuchID = 0;
  other->state().currentItem = 31;
  other->state().customerValid = true;
  other->controls().gridDetail.SelectRange(-1, -1, 0, 0);
  Command(other, 32806);
  const j9460::ShipmentSlipLine& pasted = otherDoc->Slip().lines[0];
  ASSERT_EQ(pasted.NSykdNSmsmOldID, copied.NSykdNSmsmOldID);
  const com::Currency masterCost = Value("SELECT NSmsmGen FROM NSmsm WHERE NSmsmOldID = " +
                                         std::to_string(pasted.NSykdNSmsmOldID))
                                       .ToCy();
  EXPECT_EQ(pasted.NSykdGentan, masterCost);
  EXPECT_EQ(pasted.NSykdGenka, masterCost * pasted.NSykdSuryo);
  EXPECT_EQ(pasted.NSykdArari, pasted.NSykdKingaku - pasted.NSykdUchizei - pasted.NSykdGenka);
  EXPECT_NE(pasted.NSykdArari, com::Currency::Int(7));
}

TEST_F(ShipmentSlipCommands, LineValueChecksRefuseTheFirstFailingLine) {
  struct Case {
    const char* name;
    void (*set)(j9460::ShipmentSlipLine&);
    int32_t message;
  };
  using C = com::Currency;
  const Case cases[] = {
      {"negative pieces per case", [](auto& l) { l.NSykdIri = -1; }, 5666},
      {"negative quantity with cases",
       [](auto& l) {
         l.NSykdIri = 2;
         l.NSykdHako = 1;
         l.NSykdSuryo = C::Int(-2);
       },
       5667},
      {"negative quantity without cases",
       [](auto& l) {
         l.NSykdSuryo = C::Int(-2);
         l.NSykdKingaku = C::Int(-200);
         l.NSykdGenka = C::Int(-100);
       },
       0},
      {"negative price", [](auto& l) { l.NSykdTanka = C::Int(-1); }, 5668},
      {"negative price of an unstocked product",
       [](auto& l) {
         l.NSykdNSmsmZkbn = 1;
         l.NSykdTanka = C::Int(-1);
         l.NSykdHyo2 = C::Int(-1);
       },
       0},
      {"negative cost price", [](auto& l) { l.NSykdGentan = C::Int(-1); }, 5669},
      {"amount against quantity", [](auto& l) { l.NSykdKingaku = C::Int(-5); }, 5670},
      {"cost against quantity", [](auto& l) { l.NSykdGenka = C::Int(-5); }, 5671},
      {"amount against cost",
       [](auto& l) {
         l.NSykdMkbn = 1;
         l.NSykdKingaku = C::Int(5);
         l.NSykdGenka = C::Int(-5);
       },
       1808},
      {"negative list price", [](auto& l) { l.NSykdHyo2 = C::Int(-1); }, 5672},
  };
  j9460::CJ9460View* view = Open();
  ASSERT_NE(view, nullptr);
  j9460::CJ9460Doc* doc = view->GetDocument();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc->ClearSlip();
    j9460::ShipmentSlipLine& line = doc->Slip().lines[3];
    line.NSykdNSmsmOldID = 1;
    line.NSykdSuryo = C::Int(2);
    line.NSykdKingaku = C::Int(200);
    line.NSykdGenka = C::Int(100);
    c.set(line);
    int32_t row = -1;
    EXPECT_EQ(view->slipCommands().CheckLineValues(row), c.message);
    EXPECT_EQ(row, c.message == 0 ? -1 : 3);
  }
}

}  // namespace
