// A clerk's day with one shipment, by keys alone on a real site: the order number typed brings
// the order's lines, "全点出荷・自動" ships them whole, a quantity is cut back and Alt+S registers
// (synchronously, the new number noted); the slip is found, changed and registered again, paged
// back to, printed, the printer set up, and deleted. The focused widget is checked after each
// step, the order's backlog after each write, and the books at the end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "client/shipment/FormControls.h"
#include "client/shipment/HeaderEntryState.h"
#include "client/shipment/HeaderParts.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460View.h"
#include "host/BookCheck.h"
#include "host/SiteSetup.h"
#include "platform/ui/Frame.h"
#include "platform/win/Profile.h"
#include "tests/client/shipment/ShipmentEntryFixture.h"
#include "tests/platform/components/screens/FormPrinting.h"
#include "tests/support/ModalSteps.h"

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;

constexpr int32_t kCodeEditor = 1067;
constexpr int32_t kNumberEditor = 1066;
constexpr int32_t kShipDate = 1005;
constexpr int32_t kAllAndRegister = 19106;  // 全点出荷・自動

// The real page setup dialog, so that the clerk's printer setup is seen; the rest answered.
class ShowingPageSetup : public nuvo_test::RecordingInteraction {
 public:
  bool PageSetupDialog(ui::HWND owner, ui::PrintSettings& settings) override {
    return ui::Interaction::PageSetupDialog(owner, settings);
  }
};

// The questions as real boxes, answered by keys; the rest answered as recorded.
class ShowingQuestions : public nuvo_test::RecordingInteraction {
 public:
  int32_t MessageBox(const ui::MessageBoxRequest& request) override {
    boxes.push_back(request);
    return ui::Interaction::MessageBox(request);
  }
};

class J9460ClerkScript : public shipment_test::ShipmentEntryFixture {
 protected:
  void SetUp() override {
    ShipmentEntryFixture::SetUp();
    InsertFourCharacterCodes();
    host::InstallPrintForms(NUVO_SHIPPED_MODULE_DIR);
  }

  // The id of the control with the focus at `step`, which is never nowhere.
  static int32_t FocusedId(const char* step) {
    EXPECT_NE(QApplication::focusWidget(), nullptr) << step;
    return ShipmentFormFixture::FocusedId();
  }
  // Tab presses until control `id` has the focus.
  static void TabToControl(int32_t id, const char* step) {
    for (int i = 0; i < 40 && FocusedId(step) != id; ++i)
      Key(Qt::Key_Tab);
    ASSERT_EQ(FocusedId(step), id) << step;
  }
  // What the order's line has had shipped.
  static std::string Shipped() { return Value("SELECT NJucdHaraiRuikei FROM NJucd").ToText(); }
  static int Count(const std::string& sql) { return Value(sql).ToI4(); }
  // The form as a new slip leaves it: no customer, no line, the input on the ship date.
  void ExpectEmptyForm(const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(doc_->slip().usedLineCount(), 0);
    EXPECT_EQ(doc_->Slip().header.NSykhLink1OldID, 0);
    EXPECT_EQ(doc_->Slip().header.NSykhNJuchID, 0);
    EXPECT_EQ(view_->controls().editCustomer.GetWindowText(), "");
    EXPECT_EQ(view_->controls().editOrderNo.GetWindowText(), "");
    EXPECT_EQ(Cell("SCODE", 0), "");
    EXPECT_EQ(Total(1053), "");
    EXPECT_FALSE(doc_->IsModified());
    EXPECT_EQ(FocusedId(step), kShipDate);
  }
};

TEST_F(J9460ClerkScript, AnOrderIsShippedFoundChangedPrintedAndDeletedByKeysAlone) {
  // Registration while the clerk waits: the screen reads the switch as it opens.
  win::WritePrivateProfileString("NInpConfig", "NSync_inp", "1", "NUVO.CFG");
  view_ = Open();
  ASSERT_NE(view_, nullptr);
  doc_ = view_->GetDocument();
  grid_ = &view_->controls().gridDetail;
  const auto [orderId, orderNumber] = StoredNotebookOrder();
  view_->controls().dateShip.SetFocus();
  ProcessEvents();
  ASSERT_EQ(FocusedId("start"), kShipDate);

  // The customer, then the order number: the order's one slip, then 全点出荷・自動, whose
  // registration the clerk declines to cut a quantity first.
  Key(Qt::Key_Tab);
  ASSERT_EQ(FocusedId("customer"), kCodeEditor);
  Erase();
  Type("C001");
  Key(Qt::Key_Return);
  ASSERT_EQ(view_->header().state().curItem, j9460::kItemEstimateNumber);
  Key(Qt::Key_Tab);
  ASSERT_EQ(view_->header().state().curItem, j9460::kItemOrderNumber);
  ASSERT_EQ(FocusedId("order number"), kNumberEditor);
  Type(std::to_string(orderNumber));
  answers.answers = {ui::IDNO};
  {
    nuvo_test::ModalSteps steps({[](QWidget*) { Key(Qt::Key_Return); },
                                 [](QWidget* dialog) {
                                   SavePicture(*dialog, "j9460-script-shipment-choice");
                                   for (int i = 0; i < 8 && FocusedId("choice") != kAllAndRegister;
                                        ++i)
                                     Key(Qt::Key_Tab);
                                   ASSERT_EQ(FocusedId("choice"), kAllAndRegister);
                                   Key(Qt::Key_Space);
                                 }});
    Key(Qt::Key_Return);
  }
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"伝票を登録します。よろしいですか？"});
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NSykh"), 0) << "declined";
  EXPECT_EQ(doc_->Slip().header.NSykhNJuchID, orderId);
  EXPECT_EQ(Line(0).NSykdSuryo, Currency::Int(10));
  EXPECT_EQ(FocusedId("declined"), kNumberEditor);
  EXPECT_EQ(view_->header().state().curItem, j9460::kItemOrderNumber);

  // The line shipped in part (instruction 2), its quantity cut back to 4, then Alt+S from the
  // cell.
  TabIntoGridTo("SHUKKA@0");
  Type("2");
  Key(Qt::Key_Return);
  EXPECT_EQ(Line(0).NsykdSiji, 2) << testing::PrintToString(TakeBoxes());
  TabIntoGridTo("SURYO@0");
  Type("4");
  Key(Qt::Key_Return);
  EXPECT_TRUE(FocusInGrid());
  EXPECT_EQ(Line(0).NSykdSuryo, Currency::Int(4));
  TakeBoxes();
  answers.answers = {ui::IDYES};
  Key(Qt::Key_S, Qt::AltModifier);
  ExpectEmptyForm("registered");
  SavePicture("j9460-script-registered.png");
  ASSERT_EQ(Count("SELECT COUNT(*) FROM NSykh"), 1) << testing::PrintToString(TakeBoxes());
  const int32_t id = Count("SELECT NSykhID FROM NSykh");
  const int32_t number = Count("SELECT NSykhDenno FROM NSykh");
  EXPECT_EQ(view_->controls().autoNumber.GetWindowText(),
            "先ほどの伝票は、伝票番号[" + std::to_string(number) + "]です");
  EXPECT_EQ(Value("SELECT NSykdSuryo FROM NSykd").ToText(), "4");
  EXPECT_EQ(Shipped(), "4");
  TakeBoxes();

  // 操作 → 伝票検索, F5 in the dialog: the newest slip, the input on its ship date.
  {
    nuvo_test::ModalSteps steps({[](QWidget* dialog) {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_F5);
      ProcessEvents();
    }});
    nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_F);
  }
  EXPECT_EQ(FocusedId("found"), kShipDate);
  ASSERT_EQ(doc_->Slip().header.NSykhID, id);
  EXPECT_EQ(Line(0).NSykdSuryo, Currency::Int(4));

  // Changed to 3 and registered again: no older slip to page on to, the form is empty.
  TabIntoGridTo("SURYO@0");
  Erase();
  Type("3");
  Key(Qt::Key_Return);
  EXPECT_EQ(Line(0).NSykdSuryo, Currency::Int(3)) << testing::PrintToString(TakeBoxes());
  TakeBoxes();
  answers.answers = {ui::IDYES};
  Key(Qt::Key_S, Qt::AltModifier);
  ExpectEmptyForm("changed");
  EXPECT_EQ(
      Value("SELECT NSykdSuryo FROM NSykd WHERE NSykdNHedID = " + std::to_string(id)).ToText(),
      "3");
  EXPECT_EQ(Shipped(), "3");
  TakeBoxes();

  // 操作 → 前伝票, then ファイル → 印刷: the delivery note written, where it went said.
  nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_B);
  EXPECT_EQ(FocusedId("previous"), kShipDate);
  ASSERT_EQ(doc_->Slip().header.NSykhID, id);
  const std::vector<std::string> before = nuvo_test::PrintedFiles();
  nuvo_test::MenuCommand(Qt::Key_F, Qt::Key_P);
  const std::string file = nuvo_test::NewPrintedFile(before);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(view_->GetTopLevelFrame()->GetPaneText(0), "印刷しました：" + file);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%08d", number);
  EXPECT_NE(nuvo_test::PdfText(file).find(std::string("伝票番号：") + digits), std::string::npos);
  forms_test::SavePictures(file, "j9460-script-delivery-note", 1, 1);
  EXPECT_EQ(FocusedId("printed"), kShipDate);

  // ファイル → プリンタの設定: the page setup in Japanese, left by Escape.
  {
    ShowingPageSetup showing;
    ui::ScopedInteraction scope(showing);
    nuvo_test::ModalSteps steps({[](QWidget* dialog) {
      SavePicture(*dialog, "j9460-printer-setup");
      QTest::keyClick(dialog, Qt::Key_Escape);
      ProcessEvents();
    }});
    nuvo_test::MenuCommand(Qt::Key_F, Qt::Key_R);
    ASSERT_EQ(steps.titles.size(), 1u);
  }
  EXPECT_EQ(FocusedId("printer setup"), kShipDate);

  // 操作 → 伝票削除 answered Yes: the order's backlog is whole again.
  answers.answers = {ui::IDYES};
  nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_D);
  EXPECT_EQ(FocusedId("deleted"), kShipDate);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM NSykh WHERE NSykhDeleteFlg = 0"), 0)
      << testing::PrintToString(TakeBoxes());
  EXPECT_EQ(Shipped(), "0");
  TakeBoxes();
  ExpectBooksAddUp();
}

// F12 on the ship date of the one stored slip, both questions answered はい by Return: the slip
// is registered and printed at once, no slip is left to page on to, and the focus that comes
// back to the ship date as each box closes leaves the notice of where the print went readable.
TEST_F(J9460ClerkScript, AStoredSlipRegisteredAndPrintedFromTheShipDateLeavesTheNoticeReadable) {
  win::WritePrivateProfileString("NInpConfig", "NSync_inp", "1", "NUVO.CFG");
  const int32_t id = StoredShipment();
  view_ = Open();
  ASSERT_NE(view_, nullptr);
  doc_ = view_->GetDocument();
  doc_->printEachTime = 1;
  nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_B);
  ASSERT_EQ(doc_->Slip().header.NSykhID, id);
  ASSERT_EQ(FocusedId("previous"), kShipDate);
  ui::CFrameWnd& frame = *view_->GetTopLevelFrame();
  EXPECT_NE(frame.GetPaneText(0), "") << "the ship date's hint";
  const std::vector<std::string> before = nuvo_test::PrintedFiles();
  ShowingQuestions questions;
  {
    ui::ScopedInteraction scope(questions);
    const auto yes = [](QWidget*) { Key(Qt::Key_Return); };
    nuvo_test::ModalSteps steps({yes, yes, yes});
    Key(Qt::Key_F12);
  }
  ProcessEvents();
  std::vector<std::string> asked;
  for (const ui::MessageBoxRequest& box : questions.boxes)
    asked.push_back(box.text);
  EXPECT_EQ(asked, (std::vector<std::string>{"伝票を登録します。よろしいですか？",
                                             "登録後に伝票を印刷しますか？",
                                             "これ以上伝票はありません。"}));
  const std::string file = nuvo_test::NewPrintedFile(before);
  ASSERT_FALSE(file.empty());
  char digits[16];
  std::snprintf(digits, sizeof digits, "%08d",
                Count("SELECT NSykhDenno FROM NSykh WHERE NSykhID = " + std::to_string(id)));
  EXPECT_NE(nuvo_test::PdfText(file).find(std::string("伝票番号：") + digits), std::string::npos);
  EXPECT_EQ(frame.GetPaneText(0), "印刷しました：" + file);
  EXPECT_EQ(FocusedId("registered"), kShipDate);
  SavePicture("j9460-script-print-notice.png");
  EXPECT_TRUE(TakeBoxes().empty());
  ExpectBooksAddUp();
}

// A stored slip registered and printed at once while the clerk waits, the registration started
// away from the ship date or with a slip left to page on to: the form moves on by itself, and
// the hint of the ship date it puts the input on does not hide the notice of where the print
// went; the clerk's next key gives the pane back to the hints.
struct MovingOnCase {
  const char* name;
  int slips;      // stored slips; the newest is registered, paging on to the older
  bool fromCell;  // Alt+S from a quantity cell, else F12 on the ship date
};

class J9460PrintNotice : public J9460ClerkScript,
                         public testing::WithParamInterface<MovingOnCase> {};

TEST_P(J9460PrintNotice, TheNoticeStaysReadableAfterTheFormMovesOn) {
  const MovingOnCase& row = GetParam();
  win::WritePrivateProfileString("NInpConfig", "NSync_inp", "1", "NUVO.CFG");
  std::vector<int32_t> ids;
  for (int i = 0; i < row.slips; ++i)
    ids.push_back(StoredShipment());
  view_ = Open();
  ASSERT_NE(view_, nullptr);
  doc_ = view_->GetDocument();
  grid_ = &view_->controls().gridDetail;
  doc_->printEachTime = 1;
  nuvo_test::MenuCommand(Qt::Key_O, Qt::Key_B);
  ASSERT_EQ(doc_->Slip().header.NSykhID, ids.back());
  ASSERT_EQ(FocusedId("previous"), kShipDate);
  if (row.fromCell)
    TabIntoGridTo("SURYO@0");
  ui::CFrameWnd& frame = *view_->GetTopLevelFrame();
  const std::vector<std::string> before = nuvo_test::PrintedFiles();
  ShowingQuestions questions;
  {
    ui::ScopedInteraction scope(questions);
    // Each box answered by Return: yes to both questions, then the end of the slips if shown.
    const std::function<void(QWidget*)> yes = [](QWidget*) { Key(Qt::Key_Return); };
    nuvo_test::ModalSteps steps(std::vector(row.slips == 1 ? 3 : 2, yes));
    if (row.fromCell)
      Key(Qt::Key_S, Qt::AltModifier);
    else
      Key(Qt::Key_F12);
  }
  ProcessEvents();
  std::vector<std::string> asked;
  for (const ui::MessageBoxRequest& box : questions.boxes)
    asked.push_back(box.text);
  std::vector<std::string> expected{"伝票を登録します。よろしいですか？",
                                    "登録後に伝票を印刷しますか？"};
  if (row.slips == 1)
    expected.push_back("これ以上伝票はありません。");
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(doc_->Slip().header.NSykhID, row.slips == 1 ? 0 : ids.front());
  const std::string file = nuvo_test::NewPrintedFile(before);
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(FocusedId("registered"), kShipDate);
  EXPECT_EQ(frame.GetPaneText(0), "印刷しました：" + file);
  SavePicture(std::string("j9460-print-notice-") + row.name + ".png");

  // The clerk's Tab moves on to the customer, whose hint the pane shows again.
  Key(Qt::Key_Tab);
  EXPECT_EQ(FocusedId("tab"), kCodeEditor);
  EXPECT_NE(frame.GetPaneText(0), "印刷しました：" + file);
  EXPECT_TRUE(TakeBoxes().empty());
  ExpectBooksAddUp();
}

INSTANTIATE_TEST_SUITE_P(Roads, J9460PrintNotice,
                         testing::Values(MovingOnCase{"from-cell", 1, true},
                                         MovingOnCase{"from-cell-paged-on", 2, true}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
