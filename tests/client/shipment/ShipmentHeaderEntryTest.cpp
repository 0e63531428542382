// The shipment form's header as a clerk walks it by keys: the customer typed fills its block and
// the defaults that follow it, a customer that replaces another taxes the lines again, every
// refused code is told with the old value back and the keyboard in the field, a new ship date
// drops a project not started yet, and an order number typed is taken over (or refused with the
// header exactly as before).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "client/common/AreaProfile.h"
#include "client/common/InputChokDlg.h"
#include "client/common/MatchDlg.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/shipment/DetailGridDisplay.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/HeaderChecks.h"
#include "client/shipment/HeaderParts.h"
#include "client/shipment/HeaderWalk.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460View.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/SourceSlipEntry.h"
#include "client/shipment/TaxRates.h"
#include "client/slipkit/RecordLocks.h"
#include "host/BookCheck.h"
#include "host/SampleSlips.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/controls/GridLayout.h"
#include "platform/ui/controls/GridStyles.h"
#include "platform/win/Profile.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "tests/client/shipment/ShipmentFormFixture.h"
#include "tests/support/ModalSteps.h"

namespace {

using nuvo_test::ProcessEvents;
namespace sample = components::sample;

constexpr int32_t kCodeEditor = 1067;
constexpr int32_t kNumberEditor = 1066;
constexpr int32_t kShipDate = 20240510;

std::string CellText(nuvclient::CNuvTbl2& grid, const char* key, int32_t row) {
  const com::Variant value = grid.GetCellValue(0, key, row);
  return value.IsEmpty() ? std::string() : value.ToText();
}

class ShipmentHeaderEntry : public shipment_test::ShipmentFormFixture {
 protected:
  void SetUp() override {
    ShipmentFormFixture::SetUp();
    InsertFourCharacterCodes();
  }

  // The screen opened, the ship date set and the input in the customer field.
  void OpenAtCustomer() {
    view_ = Open();
    ASSERT_NE(view_, nullptr);
    view_->controls().dateShip.put_Date(kShipDate);
    view_->controls().dateShip.SetFocus();
    ProcessEvents();
    ASSERT_EQ(FocusedId(), 1005);
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusedId(), kCodeEditor);
    ASSERT_EQ(header().state().curItem, j9460::kItemCustomer);
  }

  void TypeCustomer(const std::string& code) {
    Erase();
    Type(code);
    Key(Qt::Key_Return);
  }

  j9460::HeaderParts& header() { return view_->header(); }
  j9460::CJ9460Doc& doc() { return *view_->GetDocument(); }
  j9460::ShipmentSlipHeader& slipHeader() { return doc().Slip().header; }
  std::string Field(int32_t id) { return view_->GetDlgItemText(id); }

  // The message numbers of the boxes shown since the last call.
  std::vector<int32_t> Messages(const std::vector<int32_t>& known) {
    std::vector<int32_t> numbers;
    for (const std::string& text : TakeBoxes()) {
      int32_t found = 0;
      for (const int32_t n : known)
        if (text == nuvclient::CUtility::LoadMessageText(n))
          found = n;
      numbers.push_back(found);
    }
    return numbers;
  }

  void ExpectBooksAddUp() {
    for (const host::BookDifference& d : host::CheckBooks(session()))
      ADD_FAILURE() << d.area << " " << d.key << ": " << d.recomputed << " != " << d.stored;
  }

  // Answers the modal windows as they come up, one step each, by keys on the window.
  struct ModalSteps {
    std::vector<std::function<void(QWidget*)>> steps;
    size_t next = 0;
    QWidget* last = nullptr;
  };
  static void AnswerModals(ModalSteps& m) {
    QTimer::singleShot(0, [&m] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal != m.last && m.next < m.steps.size()) {
        m.last = modal;
        modal->activateWindow();
        ProcessEvents();
        m.steps[m.next++](modal);
      }
      if (m.next < m.steps.size())
        AnswerModals(m);
    });
  }
  // Tab through the dialog until control `id` has the focus, then press Space.
  static void PressButtonByKeys(int32_t id) {
    for (int i = 0; i < 8 && FocusedId() != id; ++i)
      Key(Qt::Key_Tab);
    ASSERT_EQ(FocusedId(), id);
    Key(Qt::Key_Space);
  }

  j9460::CJ9460View* view_ = nullptr;
};

TEST_F(ShipmentHeaderEntry, ACustomerTypedFillsItsBlockAndTheDefaultsThatFollowIt) {
  OpenAtCustomer();
  TypeCustomer("C001");
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  EXPECT_EQ(slipHeader().NSykhLink1OldID, sample::kCustomerTokyo);
  EXPECT_EQ(slipHeader().NSykhNTmsmTcd.Utf8(), "C001");
  EXPECT_EQ(Field(1009), "C001");
  nuvclient::CNuvTbl2& block = view_->controls().gridPartner;
  EXPECT_EQ(CellText(block, "NAME1", 0), slipHeader().NSykhMatchPersonLastName.Utf8());
  EXPECT_FALSE(CellText(block, "NAME1", 0).empty());
  EXPECT_EQ(CellText(block, "ZEIH", 0), "消費税:");
  EXPECT_EQ(CellText(block, "ZEI", 0), "請求書一括");
  EXPECT_EQ(CellText(block, "SEIKYUH", 0), "");
  // The customer's staff and department follow it into the header.
  EXPECT_EQ(Field(1025), "0001");
  EXPECT_EQ(slipHeader().NSykhTanOldID, sample::kEmployeeYamada);
  EXPECT_EQ(Field(1032), "101");
  EXPECT_EQ(Field(1034), "営業第一部");
  EXPECT_EQ(slipHeader().NSykhBmnOldID, sample::kDepartmentSales);
  EXPECT_EQ(slipHeader().NSykhYmd1, kShipDate);
  // The walk goes on to the estimate number, in the number editor.
  EXPECT_EQ(FocusedId(), kNumberEditor);
  EXPECT_EQ(header().state().curItem, j9460::kItemEstimateNumber);
  SavePicture("j9460-header-customer");
}

TEST_F(ShipmentHeaderEntry, EachRefusalIsToldWithTheOldValueBackAndTheKeyboardInTheField) {
  Execute(
      "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
      "VALUES ('1', '案件', 6, 0), ('2', '部署別', 6, 0), ('3', '工事', 6, 0)");
  Execute(
      "INSERT INTO Pj (PjID, PjCode, PjName, PjPjClassCode, PjStartDate, PjEndDate) VALUES "
      "(200, 'P200', '春の催事', '200', 20240101, 20240510)");
  OpenAtCustomer();
  TypeCustomer("C001");
  ASSERT_EQ(slipHeader().NSykhLink1OldID, sample::kCustomerTokyo);
  // Back to the customer by keys: the estimate number, then Shift+Tab.
  ASSERT_EQ(header().state().curItem, j9460::kItemEstimateNumber);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(FocusedId(), kCodeEditor);
  ASSERT_EQ(header().state().curItem, j9460::kItemCustomer);
  const struct {
    const char* name;
    const char* code;
    int32_t message;
  } cases[] = {
      {"unknown code", "Z999", 1772},
      // C004 starts on 2024-06-01: not valid at the ship date.
      {"not valid at the ship date", "C004", 1772},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypeCustomer(c.code);
    EXPECT_EQ(Messages({c.message}), std::vector<int32_t>{c.message});
    EXPECT_EQ(Field(1009), "C001");
    EXPECT_EQ(slipHeader().NSykhLink1OldID, sample::kCustomerTokyo);
    EXPECT_EQ(FocusedId(), kCodeEditor);
    EXPECT_EQ(header().state().curItem, j9460::kItemCustomer);
    EXPECT_EQ(view_->controls().editHelper2.GetWindowText(), "C001");
  }
  // Staff and department: walked to by keys, each refusal keeping the slip's own code.
  const struct {
    const char* name;
    int32_t item;
    int32_t field;
    const char* code;
    int32_t message;
    const char* back;
  } others[] = {
      {"unknown staff", j9460::kItemStaff, 1025, "9999", 1793, "0001"},
      {"unknown department", j9460::kItemDept, 1032, "999", 1794, "101"},
      // P200 ends on the ship date: asked, answered No.
      {"project past its end", j9460::kItemProject2, 1036, "P200", 5416, ""},
  };
  for (const auto& c : others) {
    SCOPED_TRACE(c.name);
    while (header().state().curItem < c.item)
      Key(Qt::Key_Return);
    ASSERT_EQ(header().state().curItem, c.item);
    ASSERT_EQ(FocusedId(), kCodeEditor);
    Erase();
    Type(c.code);
    answers.answers = {ui::IDNO};
    Key(Qt::Key_Return);
    EXPECT_EQ(Messages({c.message}), std::vector<int32_t>{c.message});
    EXPECT_EQ(Field(c.field), c.back);
    EXPECT_EQ(FocusedId(), kCodeEditor);
    EXPECT_EQ(header().state().curItem, c.item);
  }
}

TEST_F(ShipmentHeaderEntry, ClearingTheCustomerEmptiesItsBlock) {
  OpenAtCustomer();
  // A refused code on a new slip leaves the block empty.
  TypeCustomer("Z999");
  EXPECT_EQ(Messages({1772}), std::vector<int32_t>{1772});
  EXPECT_EQ(CellText(view_->controls().gridPartner, "NAME1", 0), "");
  EXPECT_EQ(Field(1009), "");
  TypeCustomer("C001");
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(header().state().curItem, j9460::kItemCustomer);
  Erase();
  Key(Qt::Key_Return);
  EXPECT_EQ(Messages({1791}), std::vector<int32_t>{1791});
  EXPECT_EQ(CellText(view_->controls().gridPartner, "NAME1", 0), "");
  EXPECT_EQ(Field(1025), "");
  EXPECT_EQ(Field(1032), "");
  EXPECT_EQ(slipHeader().NSykhLink1OldID, 0);
  EXPECT_EQ(FocusedId(), kCodeEditor);
  EXPECT_EQ(header().state().curItem, j9460::kItemCustomer);
}

TEST_F(ShipmentHeaderEntry, ACustomerWhoseDepartmentIsNotFoundIsTakenWithoutOne) {
  // Suzuki, the staff of C002, belongs to 購買部 (201) from 2024-04-01; that department is gone.
  Execute("DELETE FROM Soshiki WHERE SoshikiCode = '201'");
  OpenAtCustomer();
  TypeCustomer("C002");
  EXPECT_EQ(Messages({2186}), std::vector<int32_t>{2186});
  EXPECT_EQ(slipHeader().NSykhLink1OldID, sample::kCustomerOsaka);
  EXPECT_EQ(slipHeader().NSykhBmnOldID, 0);
  EXPECT_EQ(Field(1032), "");
  EXPECT_EQ(header().state().curItem, j9460::kItemEstimateNumber);
}

TEST_F(ShipmentHeaderEntry, ACustomerThatReplacesAnotherTaxesEveryLineAgain) {
  OpenAtCustomer();
  TypeCustomer("C001");
  j9460::ShipmentSlipLine& line = doc().slip().line(0);
  line.NSykdNSmsmOldID = sample::kProductTissue;
  line.NSykdMkbn = 0;
  line.NSykdKingaku = com::Currency::Int(1000);
  line.NSykdTaxCode.AssignUtf8("10");
  line.NSykdTaxRate = com::Currency::Text("0.1");
  line.NSykdTax = 0;
  doc().slip().SetLineUsed(0);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  TypeCustomer("C002");
  EXPECT_EQ(slipHeader().NSykhLink1OldID, sample::kCustomerOsaka);
  EXPECT_EQ(line.NSykdTax, 3);
  EXPECT_EQ(CellText(view_->controls().gridDetail, "ZEI", 0),
            line.NSykdKomi == 0 ? "税抜き" : "税込み");
}

TEST_F(ShipmentHeaderEntry, ATypedSlipNumberAStoredSlipCarriesIsRefused) {
  view_ = Open();
  ASSERT_NE(view_, nullptr);
  Execute("INSERT INTO NSykh (NSykhDkbn, NSykhDenno, NSykhYmd1) VALUES (25, 4711, 20240501)");
  view_->ShowAutoNumber(1);
  header().state().noNumberPrefill = true;
  view_->controls().dateShip.put_Date(kShipDate);
  view_->controls().dateShip.SetFocus();
  ProcessEvents();
  Key(Qt::Key_Tab);
  ASSERT_EQ(FocusedId(), kNumberEditor);
  ASSERT_EQ(header().state().curItem, j9460::kItemSlipNumber);
  Type("4711");
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::HeaderChecks::kNumberTakenText});
  EXPECT_EQ(slipHeader().NSykhDenno, 0);
  EXPECT_EQ(FocusedId(), kNumberEditor);
  EXPECT_EQ(header().state().curItem, j9460::kItemSlipNumber);
  Erase();
  Type("4712");
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  EXPECT_EQ(slipHeader().NSykhDenno, 4712);
  EXPECT_EQ(header().state().curItem, j9460::kItemCustomer);
}

TEST_F(ShipmentHeaderEntry, AnOrderNumberTypedIsTakenOverAndEveryLineShipsWhole) {
  const auto [orderId, orderNumber] = StoredNotebookOrder();
  OpenAtCustomer();
  TypeCustomer("C001");
  ASSERT_EQ(header().state().curItem, j9460::kItemEstimateNumber);
  Key(Qt::Key_Tab);
  ASSERT_EQ(header().state().curItem, j9460::kItemOrderNumber);
  ASSERT_EQ(FocusedId(), kNumberEditor);
  Type(std::to_string(orderNumber));
  std::vector<std::string> buttons;
  ModalSteps modals{{[](QWidget*) { Key(Qt::Key_Return); },  // the one slip of the number
                     [&buttons](QWidget*) {
                       ui::CWnd* dialog = ui::CWnd::GetFocus()->GetParent();
                       for (const int32_t id : {19106, 19107, 19108, 19109})
                         if (ui::CWnd* button = dialog->GetDlgItem(id))
                           buttons.push_back(button->GetWindowText());
                       PressButtonByKeys(19106);  // 全点出荷・自動
                     }}};
  // The choice registers the slip at once: asked, answered Yes.
  answers.answers = {ui::IDYES};
  AnswerModals(modals);
  Key(Qt::Key_Return);
  EXPECT_EQ(modals.next, 2u);
  EXPECT_EQ(buttons, (std::vector<std::string>{"全点出荷・自動", "全点出荷・入力", "明細毎指示",
                                               "受注番号再入力"}));
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"伝票を登録します。よろしいですか？"});
  doc().StopRegistrationWorker();
  // One shipment of the order, every line of it shipped whole.
  const std::string slip =
      "(SELECT NSykhID FROM NSykh WHERE NSykhNJuchID = " + std::to_string(orderId) + ")";
  EXPECT_EQ(
      Value("SELECT COUNT(*) FROM NSykh WHERE NSykhNJuchID = " + std::to_string(orderId)).ToI4(),
      1);
  EXPECT_EQ(
      Value("SELECT SUM(NSykdSuryo) FROM NSykd WHERE NSykdNHedID = " + slip).ToText(),
      Value("SELECT SUM(NJucdSuryo) FROM NJucd WHERE NJucdNHedID = " + std::to_string(orderId))
          .ToText());
  ExpectBooksAddUp();
}

TEST_F(ShipmentHeaderEntry, ARefusedOrderNumberLeavesTheHeaderExactlyAsItWas) {
  const auto [shipped, shippedNumber] = StoredNotebookOrder();
  Execute("UPDATE NJuch SET NJuchCloseDate = 20240516 WHERE NJuchID = " + std::to_string(shipped));
  const auto [held, heldNumber] = StoredNotebookOrder();
  const auto [unreflected, unreflectedNumber] = StoredNotebookOrder();
  Execute("UPDATE NJuch SET NJuchConditionClass = 0 WHERE NJuchID = " +
          std::to_string(unreflected));
  const slipkit::RecordLocks other("J9460", "PC2");
  const slipkit::LockAnswer lock = other.Lock("NJuch", held);
  ASSERT_TRUE(lock.locked);
  OpenAtCustomer();
  TypeCustomer("C001");
  Key(Qt::Key_Tab);
  ASSERT_EQ(header().state().curItem, j9460::kItemOrderNumber);
  const struct {
    const char* name;
    int32_t number;
    bool listed;  // the pending list shows the slip, to be taken with Enter
    std::string message;
  } cases[] = {
      {"no slip of the number", 987654, false, nuvclient::CUtility::LoadMessageText(2920)},
      {"fully shipped", shippedNumber, true, j9460::SourceSlipEntry::kOrderShippedText},
      {"held by another process", heldNumber, true, nuvclient::CUtility::LoadMessageText(2949)},
      {"not reflected", unreflectedNumber, true,
       "選択した受注伝票は未反映であるため使用できません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const j9460::ShipmentSlipBlock before = doc().Slip();
    const bool approved = doc().orderApproved;
    Erase();
    Type(std::to_string(c.number));
    ModalSteps modals;
    if (c.listed)
      modals.steps.push_back([](QWidget*) { Key(Qt::Key_Return); });
    AnswerModals(modals);
    Key(Qt::Key_Return);
    EXPECT_EQ(modals.next, modals.steps.size());
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{c.message});
    EXPECT_TRUE(doc().Slip() == before);
    EXPECT_EQ(doc().orderApproved, approved);
    EXPECT_EQ(doc().orderLockId, 0);
    EXPECT_EQ(Field(1015), "");
    EXPECT_EQ(FocusedId(), kNumberEditor);
    EXPECT_EQ(header().state().curItem, j9460::kItemOrderNumber);
  }
  // An estimate not yet reflected, by the estimate number.
  Execute(
      "INSERT INTO NMith (NMithDkbn, NMithYmd1, NMithDenno, NMithNTmsmOldID, NMithKamoku, "
      "NMithConditionClass) VALUES (90, 20240510, 501, " +
      std::to_string(sample::kCustomerTokyo) + ", 0, 0)");
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(header().state().curItem, j9460::kItemEstimateNumber);
  const j9460::ShipmentSlipBlock before = doc().Slip();
  Type("501");
  ModalSteps modals{{[](QWidget*) { Key(Qt::Key_Return); }}};
  AnswerModals(modals);
  Key(Qt::Key_Return);
  EXPECT_EQ(modals.next, 1u);
  EXPECT_EQ(TakeBoxes(),
            std::vector<std::string>{"選択した見積伝票は未反映であるため使用できません。"});
  EXPECT_TRUE(doc().Slip() == before);
  EXPECT_EQ(Field(1012), "");
  EXPECT_EQ(FocusedId(), kNumberEditor);
  EXPECT_EQ(header().state().curItem, j9460::kItemEstimateNumber);
  other.Unlock(lock.number);
  // The states set by hand put back: the refusals wrote nothing, so the books add up.
  Execute("UPDATE NJuch SET NJuchCloseDate = 0 WHERE NJuchID = " + std::to_string(shipped));
  Execute("UPDATE NJuch SET NJuchConditionClass = 1 WHERE NJuchID = " +
          std::to_string(unreflected));
  ExpectBooksAddUp();
}

TEST_F(ShipmentHeaderEntry, F8OnTheOrderNumberOpensThePendingListAndThePickIsTakenOver) {
  const auto [orderId, orderNumber] = StoredNotebookOrder();
  OpenAtCustomer();
  TypeCustomer("C001");
  Key(Qt::Key_Tab);
  ASSERT_EQ(header().state().curItem, j9460::kItemOrderNumber);
  // The pick goes in as typed: taken over by its id, then 全点出荷・入力 goes on typing.
  ModalSteps modals{
      {[](QWidget*) { Key(Qt::Key_Return); }, [](QWidget*) { PressButtonByKeys(19107); }}};
  AnswerModals(modals);
  Key(Qt::Key_F8);
  EXPECT_EQ(modals.next, 2u);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  EXPECT_EQ(slipHeader().NSykhNJuchID, orderId);
  EXPECT_EQ(slipHeader().NSykhNJuchDenno, orderNumber);
  EXPECT_EQ(Field(1015), std::to_string(orderNumber));
  EXPECT_EQ(header().state().curItem, j9460::kItemDirectDest);
  // Offscreen, the host's window is not made active again after two nested modal windows.
  mainFrame_->widget()->activateWindow();
  ProcessEvents();
  EXPECT_EQ(FocusedId(), kCodeEditor);
  if (doc().orderLockId != 0)
    j9460::fronts::UnlockSlipRecords(0, doc().orderLockId);
  doc().orderLockId = 0;
}

// A partner of the partner master that a destination may take over: an individual.
void AddSharedPartner() {
  nuvo_test::SiteFixture::session().Execute(
      "INSERT INTO Contact (ContactID, ContactZipCode, ContactAdoj, ContactTav, ContactAddress, "
      "ContactTel, ContactEMail) VALUES (900, '530-0001', '大阪府', '大阪市北区梅田', '1-1', "
      "'06-1111-2222', 'yamada@example.jp')");
  nuvo_test::SiteFixture::session().Execute(
      "INSERT INTO Match (MatchID, MatchOldID, MatchPersonLastName, MatchPerson1stName, "
      "MatchPersonLastNameKana, MatchPerson1stNameKana, MatchPersonality, MatchMainGroupCode, "
      "MatchContactID, MatchRealStartDate, MatchRealEndDate) VALUES "
      "(900, 900, '山田', '太郎', 'ﾔﾏﾀﾞ', 'ﾀﾛｳ', 1, '100', 900, 20190401, 99991231)");
}

QWidget* TopLevel(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == title)
      return w;
  return nullptr;
}

std::string PictureOf(QWidget* window, const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  const std::string path = std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name + ".png";
  window->grab().save(QString::fromStdString(path));
  return path;
}

TEST_F(ShipmentHeaderEntry, AnUnknownDestinationIsRegisteredInTheDialogAndTakenIntoTheSlip) {
  AddSharedPartner();
  OpenAtCustomer();
  TypeCustomer("C001");
  while (header().state().curItem < j9460::kItemDirectDest)
    Key(Qt::Key_Tab);
  ASSERT_EQ(header().state().curItem, j9460::kItemDirectDest);
  ASSERT_EQ(FocusedId(), kCodeEditor);
  Type("D100");
  answers.answers = {ui::IDYES};
  std::vector<std::string> facts;
  ModalSteps modals{{[&](QWidget* modal) {
    nuvclient::CInputChokDlg* dialog = header().checks().openDialog();
    ASSERT_NE(dialog, nullptr);
    facts.push_back("code:" + dialog->GetDlgItemText(nuvclient::chokid::kCode));
    nuvclient::CMatchDlg& partner = *dialog->MatchPage();
    // Tab (or Shift+Tab) until `done`; the keyboard stays in the dialog on the way.
    const auto tabUntil = [&](const std::function<bool()>& done, bool back, const char* what) {
      for (int i = 0; i < 60 && !done(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << what;
        ASSERT_TRUE(modal->isAncestorOf(focus)) << what;
        QTest::keyClick(focus, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        ProcessEvents();
      }
      EXPECT_TRUE(done()) << what;
    };
    const auto at = [&](int32_t position) {
      return [&, position] { return dialog->FocusPosition() == position; };
    };
    const auto onPage = [&](int32_t page) {
      return [&, page] { return dialog->Tabs().GetCurSel() == page; };
    };
    // The postal code: one that no address has, then the Ginza code of the sample rows.
    tabUntil(at(nuvclient::chokfocus::kPostalCode), false, "the postal code");
    Type("999-9999");
    Key(Qt::Key_Tab);
    facts.push_back("no hit:" + CellText(partner.Address(), "NAME1", 0));
    tabUntil(at(nuvclient::chokfocus::kPostalCode), true, "the postal code again");
    Erase();
    Type("104-0061");
    Key(Qt::Key_Tab);
    facts.push_back("hit:" + CellText(partner.Address(), "NAME1", 0));
    PictureOf(modal, "j9460-destination-partner-page");
    // On past the partner's last field to the contact page, and back.
    tabUntil(onPage(1), false, "the contact page");
    facts.push_back("contact page at:" +
                    std::to_string(dialog->FocusPosition() >= nuvclient::chokfocus::kPersonFirst));
    PictureOf(modal, "j9460-destination-contact-page");
    tabUntil(onPage(0), true, "the partner page");
    facts.push_back("partner page at:" +
                    std::to_string(dialog->FocusPosition() >= 0 &&
                                   dialog->FocusPosition() < nuvclient::chokfocus::kPersonFirst));
    // An individual, taking the shared partner over: the page locks.
    dialog->Selector().SetCurSel(0);
    dialog->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(19108, ui::CBN_SELCHANGE), 0);
    ProcessEvents();
    QTest::mouseClick(partner.SharedPartnerButton().widget(), Qt::LeftButton);
    ProcessEvents();
    if (TopLevel(QStringLiteral("取引先の参照")) != nullptr)
      Key(Qt::Key_Return);
    facts.push_back("name:" + CellText(partner.Names(), "NAME0", 0));
    facts.push_back("postal enabled:" + std::to_string(partner.PostalCode().get_Enabled()));
    PictureOf(modal, "j9460-destination-shared-partner");
    if (!dialog->OnRegister())
      dialog->EndDialog(ui::IDCANCEL);
  }}};
  AnswerModals(modals);
  Key(Qt::Key_Return);
  EXPECT_EQ(modals.next, 1u);
  EXPECT_EQ(facts,
            (std::vector<std::string>{"code:D100", "no hit:", "hit:中央区銀座", "contact page at:1",
                                      "partner page at:1", "name:山田", "postal enabled:0"}));
  // The question, and the postal code that no address has.
  EXPECT_EQ(Messages({5419, 1795}), (std::vector<int32_t>{5419, 1795}));
  // Stored in the customer master, linked to the shared partner, and taken into the slip.
  const std::string customer = " FROM NTmsm WHERE NTmsmTcd = 'D100'";
  EXPECT_EQ(Value("SELECT COUNT(*)" + customer).ToI4(), 1);
  EXPECT_EQ(Value("SELECT Hojo1MatchOldID FROM Hojo1 WHERE Hojo1MasterOldID = (SELECT "
                  "NTmsmOldID" +
                  customer + ")")
                .ToI4(),
            900);
  EXPECT_EQ(slipHeader().NSykhNTmsm3Tcd.Utf8(), "D100");
  EXPECT_NE(slipHeader().NSykhCykOldID, 0);
  EXPECT_EQ(CellText(view_->controls().gridDirectDest, "NAME1", 0),
            slipHeader().NSykhMatch3PersonLastName.Utf8());
  EXPECT_EQ(Field(1020), "D100");
  EXPECT_EQ(header().state().curItem, j9460::kItemContact);
  EXPECT_EQ(FocusedId(), kCodeEditor);
  SavePicture("j9460-header-destination");
}

TEST_F(ShipmentHeaderEntry, ANewShipDateDropsAProjectNotStartedAndReselectsTheTaxPeriod) {
  Execute(
      "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
      "VALUES ('1', '案件', 6, 0), ('2', '部署別', 6, 0), ('3', '工事', 6, 0)");
  view_ = Open();
  ASSERT_NE(view_, nullptr);
  // 秋の展示会 (project class 2) starts on 2024-04-01.
  slipHeader().NSykhPj2ID = sample::kProjectFair;
  slipHeader().NSykhPj2Code.AssignUtf8("PJ-002");
  view_->controls().editProject2.SetWindowText("PJ-002");
  view_->controls().dateShip.put_Date(20190901);
  view_->controls().dateShip.SetFocus();
  ProcessEvents();
  Key(Qt::Key_Tab);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  EXPECT_EQ(slipHeader().NSykhPj2ID, 0);
  EXPECT_EQ(slipHeader().NSykhPj2Code.Utf8(), "");
  EXPECT_EQ(Field(1036), "");
  EXPECT_EQ(slipHeader().NSykhYmd1, 20190901);
  // Before the 10 % rate: the 8 % period.
  EXPECT_EQ(doc().taxRates().currentTaxPeriod(), 0);
  EXPECT_EQ(view_->controls().comboTax.GetCurSel(), 0);
  EXPECT_EQ(header().state().curItem, j9460::kItemCustomer);
  EXPECT_EQ(FocusedId(), kCodeEditor);
}

// A slip of 2024/05/10 for 東京商店 holds a notebook (10 %, code 14) and a juice (the reduced 8 %,
// code 15). Its date moved to 2019/09/20, before the rates of 2019-10-01, asks whether the lines
// are taxed again (6757): Yes gives each line the code and rate its product has on the new date
// (the old 8 %, code 13, for both) and its tax and profit at that rate; No keeps them as they were.
TEST_F(ShipmentHeaderEntry, ADateInAnotherTaxPeriodTaxesEachLineByItsProductOnIt) {
  struct Line {
    int32_t product;
    const char* code;
    const char* name;
    int16_t reduced;
    int64_t amount;
    const char* taxCode;
    const char* rate;
  };
  const Line lines[] = {{sample::kProductNotebook, "P006", "ノート A4", 0, 1000, "14", "0.1"},
                        {sample::kProductJuice, "P001", "りんごジュース 1L", 1, 500, "15", "0.08"}};
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "taxed again" : "kept");
    OpenAtCustomer();
    TypeCustomer("C001");
    ASSERT_NE(slipHeader().NSykhTax, 0);
    for (int32_t row = 0; row < 2; ++row) {
      const Line& l = lines[row];
      j9460::ShipmentSlipLine& line = doc().slip().line(row);
      line.NSykdNSmsmOldID = l.product;
      line.NSykdNSmsmScd.AssignUtf8(l.code);
      line.NSykdMei.AssignUtf8(l.name);
      line.NSykdMkbn = 0;
      line.NSykdTax = 1;
      line.NSykdSuryo = com::Currency::Int(1);
      line.NSykdTanka = line.NSykdKingaku = com::Currency::Int(l.amount);
      line.NSykdTaxCode.AssignUtf8(l.taxCode);
      line.NSykdTaxRate = com::Currency::Text(l.rate);
      doc().slip().StoreLineTaxClass(row, 1);
      doc().slip().StoreLineReducedTax(row, l.reduced, l.reduced);
      doc().arithmetic().RecalcLineTax(line.NSykdKingaku, line.NSykdTaxRate, row);
      doc().arithmetic().CalcLineProfit(row);
      doc().slip().SetLineUsed(row);
    }
    view_->grid().ShowDetailLines(-1);
    answers.answers = {yes ? ui::IDYES : ui::IDNO};
    // Back from the estimate number over the customer to the date.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(FocusedId(), 1005);
    view_->controls().dateShip.put_Date(20190920);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Messages({6757}), std::vector<int32_t>{6757});
    EXPECT_EQ(slipHeader().NSykhYmd1, 20190920);
    for (int32_t row = 0; row < 2; ++row) {
      SCOPED_TRACE(lines[row].code);
      const j9460::ShipmentSlipLine& line = doc().slip().line(row);
      const std::string code = yes ? "13" : lines[row].taxCode;
      const com::Currency rate = com::Currency::Text(yes ? "0.08" : lines[row].rate);
      EXPECT_EQ(line.NSykdTaxCode.Utf8(), code);
      EXPECT_EQ(line.NSykdTaxRate, rate);
      EXPECT_EQ(CellText(view_->controls().gridDetail, "ZEIKUBUN", row), code);
      EXPECT_EQ(line.NSykdSotozei + line.NSykdHasu, line.NSykdKingaku * rate);
      EXPECT_EQ(line.NSykdArari, line.NSykdKingaku);
    }
  }
}

TEST_F(ShipmentHeaderEntry, AListThatCannotBeMadeIsShownAsAComErrorAndTheInputStays) {
  OpenAtCustomer();
  TypeCustomer("C001");
  Key(Qt::Key_Tab);
  ASSERT_EQ(header().state().curItem, j9460::kItemOrderNumber);
  const com::ClassOverride noList(components::kClsidPendingSlipList,
                                  [](const com::IID&, void**) { return com::E_FAIL; });
  Key(Qt::Key_F8);
  ASSERT_EQ(answers.boxes.size(), 1u);
  EXPECT_EQ(answers.boxes[0].caption, "販売出荷伝票");
  EXPECT_EQ(answers.boxes[0].text, com::ComError::DescribeHResult(com::E_FAIL));
  answers.boxes.clear();
  EXPECT_EQ(FocusedId(), kNumberEditor);
  EXPECT_EQ(header().state().curItem, j9460::kItemOrderNumber);
}

TEST_F(ShipmentHeaderEntry, TheDialogsFailingPagesAreShownByTheScreenAndNothingIsRegistered) {
  OpenAtCustomer();
  TypeCustomer("C001");
  while (header().state().curItem < j9460::kItemDirectDest)
    Key(Qt::Key_Tab);
  Type("D100");
  answers.answers = {ui::IDYES};
  const com::ClassOverride noBasicInfo(components::kClsidBasicInfo,
                                       [](const com::IID&, void**) { return com::E_FAIL; });
  // Without its pages the dialog ends as cancelled at once: nothing to register.
  Key(Qt::Key_Return);
  ASSERT_EQ(answers.boxes.size(), 2u);
  EXPECT_EQ(answers.boxes[1].caption, "販売出荷伝票");
  EXPECT_EQ(answers.boxes[1].text, "基本情報管理コンポーネントのインスタンス生成に失敗しました。");
  answers.boxes.clear();
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NTmsm WHERE NTmsmTcd = 'D100'").ToI4(), 0);
  EXPECT_EQ(slipHeader().NSykhNTmsm3Tcd.Utf8(), "");
  EXPECT_EQ(Field(1020), "");
  EXPECT_EQ(FocusedId(), kCodeEditor);
  EXPECT_EQ(header().state().curItem, j9460::kItemDirectDest);
}

// The master reference window open now (its title names 参照), or null.
QWidget* ReferenceWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle().contains(QString::fromUtf8("参照")))
      return w;
  return nullptr;
}

TEST_F(ShipmentHeaderEntry, F8OnTheCustomerOpensItsWindowAndTheKeyboardComesBackEitherWay) {
  OpenAtCustomer();
  // Left with Escape: the keyboard back in the customer's editor.
  Key(Qt::Key_F8);
  QWidget* window = ReferenceWindow();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ProcessEvents();
  Key(Qt::Key_Escape);
  EXPECT_EQ(ReferenceWindow(), nullptr);
  EXPECT_EQ(FocusedId(), kCodeEditor);
  EXPECT_EQ(header().state().curItem, j9460::kItemCustomer);
  // Chosen with Enter: the customer taken as if typed, and the walk on at the estimate number.
  Key(Qt::Key_F8);
  window = ReferenceWindow();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ProcessEvents();
  Key(Qt::Key_Return);
  EXPECT_EQ(ReferenceWindow(), nullptr);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  EXPECT_NE(slipHeader().NSykhLink1OldID, 0);
  EXPECT_EQ(Field(1009), slipHeader().NSykhNTmsmTcd.Utf8());
  EXPECT_EQ(FocusedId(), kNumberEditor);
  EXPECT_EQ(header().state().curItem, j9460::kItemEstimateNumber);
}

// F8 on project 2, walked to by keys: the window offers the projects of its class begun by the
// ship date (the project check refuses a later one), and Escape hands the keyboard back.
TEST_F(ShipmentHeaderEntry, F8OnProjectTwoOffersTheProjectsBegunByTheShipDate) {
  // The project classes in use, so the walk stops on project 2.
  Execute(
      "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
      "VALUES ('1', '案件', 6, 0), ('2', '部署別', 6, 0), ('3', '工事', 6, 0)");
  Execute(
      "INSERT INTO Pj (PjID, PjCode, PjName, PjPjClassCode, PjStartDate, PjEndDate) VALUES "
      "(201, 'P201', '春の催事', '200', 20240101, 20241231), "
      "(202, 'P202', '夏の催事', '200', 20240601, 20241231), "
      "(203, 'P203', '当日の催事', '200', 20240510, 20241231)");
  OpenAtCustomer();
  TypeCustomer("C001");
  while (header().state().curItem < j9460::kItemProject2)
    Key(Qt::Key_Return);
  ASSERT_EQ(header().state().curItem, j9460::kItemProject2);
  ASSERT_EQ(FocusedId(), kCodeEditor);
  Key(Qt::Key_F8);
  QWidget* window = ReferenceWindow();
  ASSERT_NE(window, nullptr) << testing::PrintToString(TakeBoxes());
  EXPECT_EQ(nuvo_test::ListedCodes(*window), (std::vector<std::string>{"P201", "P203"}));
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  EXPECT_TRUE(window->grab().save(
      QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/j9460-project2-reference.png")));
  window->activateWindow();
  ProcessEvents();
  Key(Qt::Key_Escape);
  EXPECT_EQ(ReferenceWindow(), nullptr);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  EXPECT_EQ(FocusedId(), kCodeEditor);
  EXPECT_EQ(header().state().curItem, j9460::kItemProject2);
}

}  // namespace

namespace {

// The section as "key=value" lines, in the file's order.
std::string Section(const std::string& section, const std::string& file) {
  std::string text;
  for (const std::string& key : win::GetPrivateProfileKeys(section, file))
    text += key + "=" + win::GetPrivateProfileString(section, key, "", file) + "\n";
  return text;
}

// In a dialog, Tab until the widget `wanted` picks has the keyboard; the keyboard never leaves
// the dialog on the way.
void TabUntil(QWidget* modal, const std::function<bool(QWidget*)>& wanted, const char* what) {
  for (int i = 0; i < 40; ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << what;
    ASSERT_TRUE(modal->isAncestorOf(focus)) << what;
    if (wanted(focus))
      return;
    QTest::keyClick(focus, Qt::Key_Tab);
    ProcessEvents();
  }
  ADD_FAILURE() << "Tab never reached " << what;
}

bool IsArrivalChoice(QWidget* w) {
  auto* box = qobject_cast<QComboBox*>(w);
  return box != nullptr && box->count() == 2 && box->itemText(1) == QString::fromUtf8("作成不要");
}

bool IsOkButton(QWidget* w) {
  auto* button = qobject_cast<QAbstractButton*>(w);
  return button != nullptr && button->text() == QString("OK");
}

// OK of the input items dialog by keys: Tab to the button, Space.
void OkByKeys(QWidget* modal) {
  TabUntil(modal, IsOkButton, "OK");
  ASSERT_TRUE(IsOkButton(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  ProcessEvents();
}

// The input items dialog by keys: the ship date taken out of the walk (the list's first entry
// has the keyboard), the arrival default set to "作成不要", and OK.
void TakeTheDateOutAndMakeNoArrival(QWidget* modal) {
  QWidget* list = QApplication::focusWidget();
  ASSERT_NE(list, nullptr);
  QTest::keyClick(list, Qt::Key_Space);
  ProcessEvents();
  TabUntil(modal, IsArrivalChoice, "the arrival choice");
  ASSERT_TRUE(IsArrivalChoice(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  ProcessEvents();
  OkByKeys(modal);
}

// The clerk opens the input items from the customer field, takes the ship date out of the walk
// and makes no arrival marks: the area's file holds section J9460 as the golden file has it,
// the sales slip's section is untouched, the keyboard is back in the customer field, and
// Shift+Tab there no longer reaches the date; opened again, the screen reads the same.
TEST_F(ShipmentHeaderEntry, TheInputItemsDialogWritesItsSectionAndTheWalkFollows) {
  win::WritePrivateProfileString("J6360", "TABSTOP00", "1", "NUVO.CFG");
  const std::string salesBefore = Section("J6360", "NUVO.CFG");
  OpenAtCustomer();
  EXPECT_TRUE(header().walk().IsSet(j9460::kItemShipDate));
  EXPECT_EQ(view_->inputItems().arrivalDefault(), 0);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(FocusedId(), 1005);
  Key(Qt::Key_Tab);
  ASSERT_EQ(FocusedId(), kCodeEditor);

  nuvo_test::ModalSteps steps({TakeTheDateOutAndMakeNoArrival});
  nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_I);
  ASSERT_EQ(steps.titles.size(), 1u);
  EXPECT_EQ(steps.titles[0], "入力項目の指定");
  EXPECT_EQ(FocusedId(), kCodeEditor);
  EXPECT_EQ(header().state().curItem, j9460::kItemCustomer);

  const std::string written = Section("J9460", nuvclient::LastUsedAreaFile());
  const std::string goldenPath = std::string(NUVO_SHIPMENT_GOLDEN_DIR) + "/input-items-J9460.txt";
  std::ifstream in(goldenPath, std::ios::binary);
  const std::string golden{std::istreambuf_iterator<char>(in), {}};
  if (written != golden) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    std::ofstream(std::string(NUVO_TEST_OUTPUT_DIR) + "/input-items-J9460.txt") << written;
  }
  EXPECT_EQ(written, golden);
  EXPECT_EQ(Section("J6360", "NUVO.CFG"), salesBefore);
  EXPECT_FALSE(header().walk().IsSet(j9460::kItemShipDate));
  EXPECT_EQ(view_->inputItems().arrivalDefault(), 1);

  // The date is passed over now: Shift+Tab keeps the input on the customer.
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(FocusedId(), kCodeEditor);
  EXPECT_EQ(header().state().curItem, j9460::kItemCustomer);

  // Opened again, the screen starts on the customer, the date being passed over.
  j9460::CJ9460View* again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->header().walk().IsSet(j9460::kItemShipDate));
  EXPECT_EQ(again->header().state().curItem, j9460::kItemCustomer);
  EXPECT_EQ(QApplication::focusWidget(), again->GetDlgItem(kCodeEditor)->widget());
  EXPECT_EQ(again->inputItems().tabStops(), view_->inputItems().tabStops());
  EXPECT_EQ(again->inputItems().arrivalDefault(), 1);
}

}  // namespace

namespace {

// A stored tab stop other than 1 is no stop: the dialog shows it unchecked, the screen passes the
// item over, and OK writes it back as 0; a 1 stays a stop.
TEST_F(ShipmentHeaderEntry, AStoredTabStopOtherThanOneIsNoStopAndIsWrittenBackAsZero) {
  OpenAtCustomer();
  const std::string area = nuvclient::LastUsedAreaFile();
  const struct {
    const char* stored;
    bool stop;
    const char* written;
  } cases[] = {{"2", false, "0"},
               {"-1", false, "0"},
               {"10", false, "0"},
               {"0", false, "0"},
               {"1", true, "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("TABSTOP04=") + c.stored);
    // The direct-delivery destination's stop (TABSTOP04), the list's fifth entry.
    win::WritePrivateProfileString("J9460", "TABSTOP04", c.stored, area);
    bool shown = !c.stop;
    nuvo_test::ModalSteps steps({[&](QWidget* modal) {
      auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
      if (list != nullptr && list->count() > 4)
        shown = list->item(4)->checkState() == Qt::Checked;
      else
        ADD_FAILURE() << "the item list has not the keyboard";
      OkByKeys(modal);
    }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_I);
    ASSERT_EQ(steps.titles.size(), 1u);
    EXPECT_EQ(shown, c.stop);
    EXPECT_EQ(win::GetPrivateProfileString("J9460", "TABSTOP04", "", area), c.written);
    EXPECT_EQ(view_->inputItems().tabStops()[4], c.stop ? 1 : 0);
    EXPECT_EQ(FocusedId(), kCodeEditor);
  }
}

}  // namespace

namespace {

// Once the slip's key (date, number, customer) passes, the product and warehouse cells take
// input again, each keeping its own style: the product code its reference button.
TEST_F(ShipmentHeaderEntry, TheSlipKeyPassedOpensTheCodeCellsKeepingTheirStyle) {
  OpenAtCustomer();
  nuvclient::CNuvTbl2& grid = view_->controls().gridDetail;
  const auto style = [&](const char* key) {
    return static_cast<uint32_t>(grid.GetCellAttr(0, key, ui::kAttrStyle, 0).ToI4());
  };
  const uint32_t codeStyle = style("SCODE");
  const uint32_t warehouseStyle = style("SOUKO");
  for (const char* key : {"SCODE", "SOUKO"})
    grid.SetCellAttr(0, key, ui::kAttrStyle, -1,
                     com::Variant(static_cast<int32_t>(style(key) & ~ui::CS_EDITABLE)));
  TypeCustomer("C001");
  ASSERT_EQ(header().state().curItem, j9460::kItemEstimateNumber);
  EXPECT_EQ(style("SCODE"), codeStyle | ui::CS_EDITABLE);
  EXPECT_NE(style("SCODE") & ui::CS_REFBUTTON, 0u);
  EXPECT_EQ(style("SOUKO"), warehouseStyle | ui::CS_EDITABLE);
}

}  // namespace
