// The commands that change a stored slip, and the slip number a clerk types: approval and its
// withdrawal by a clerk with the right and refused to one without; deletion refused while a line
// has been carried on, done after the question otherwise; a typed number a stored slip carries
// refused with the input kept in the number.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/FormControls.h"
#include "client/order/HeaderWalk.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "client/order/RegisterCommand.h"
#include "client/order/SlipBrowsing.h"
#include "client/order/SlipCommands.h"
#include "client/order/SlipDisplay.h"
#include "client/slipkit/ApprovalStamp.h"
#include "platform/ui/Interaction.h"
#include "tests/client/order/OrderSlips.h"
#include "tests/client/order/OrderViewFixture.h"

namespace {

using nuvo_test::ProcessEvents;

constexpr ui::UINT kApproveCommand = 32800;  // 承認

class J5240SlipCommandsTest : public order_test::OrderFormTest {
 protected:
  void TearDown() override {
    if (doc_ != nullptr)
      doc_->queue().WaitUntilEmpty();
    if (!HasFatalFailure())
      order_test::ExpectBooksAddUp(session());
    OrderFormTest::TearDown();
  }
  // The screen opened again by `user`.
  void Reopen(const std::string& user) {
    LogIn(user);
    frames_.clear();
    view_ = OpenForm(GetParam());
    ASSERT_NE(view_, nullptr);
    doc_ = view_->GetDocument();
    TakeBoxes();
  }
  // A slip of one line registered at once; its id.
  int32_t RegisterOne(int32_t number = 0) { return Register({{}}, number); }
  // A slip of `lines` registered at once; its id.
  int32_t Register(std::initializer_list<order_test::GoodsLine> lines, int32_t number = 0) {
    order_test::FillSlip(*doc_, lines, number);
    std::string refusal;
    EXPECT_TRUE(doc_->PrepareRegistration(false, refusal)) << refusal;
    EXPECT_EQ(doc_->QueueRegistration(true), 1);
    doc_->queue().WaitUntilEmpty();
    ProcessEvents();
    const int32_t id = doc_->lastRegisteredSlipId();
    doc_->ClearSlip();
    view_->ResetForNewSlip();
    TakeBoxes();
    return id;
  }
  // Slip `id` read and shown as paging shows it.
  void Show(int32_t id) {
    ASSERT_EQ(doc_->LoadSlipRecordsets(id), 1);
    doc_->ComputeEditState();
    view_->ShowLoadedSlip(false);
    ProcessEvents();
  }
  slipkit::ApprovalStamp& Stamp() const {
    return *dynamic_cast<slipkit::ApprovalStamp*>(view_->GetDlgItem(j5240::ctl::kStamp));
  }
  static int32_t Int(const std::string& sql) { return Value(sql).ToI4(); }
  static std::string Approver(int32_t id) {
    return Value("SELECT COALESCE(NJuchCheckUserID, '') FROM NJuch WHERE NJuchID = " +
                 std::to_string(id))
        .ToText();
  }
};

// A stored slip read back shows what it holds: each line's amount and the slip's totals.
TEST_P(J5240SlipCommandsTest, AStoredSlipShowsItsAmountsAndTotals) {
  const int32_t id = Register({{.quantity = 3, .price = 150}, {.quantity = 2, .price = 1000}});
  ASSERT_NE(id, 0);
  Show(id);
  nuvclient::CNuvTbl2& grid = *view_->detailGrid();
  EXPECT_EQ(nuvclient::ValueText(grid.GetCellValue(0, "URIAGE", 0)), "450");
  EXPECT_EQ(nuvclient::ValueText(grid.GetCellValue(0, "URIAGE", 1)), "2000");
  EXPECT_EQ(view_->GetDlgItemText(j5240::ctl::kLineCount), "2");
  EXPECT_EQ(view_->GetDlgItemText(j5240::ctl::kAmountTotal), "2,450");
  if (orderReceived()) {
    EXPECT_EQ(view_->GetDlgItemText(j5240::ctl::kTaxTotal), "245");
    EXPECT_EQ(view_->GetDlgItemText(j5240::ctl::kWithTaxTotal), "2,695");
  }
  // The columns the form shows at once lie whole left of the grid's scroll bar: the amount, and
  // on an order received the profit rate.
  int32_t barLeft = grid.widget()->width();
  for (const QScrollBar* bar : grid.widget()->findChildren<QScrollBar*>())
    if (bar->orientation() == Qt::Vertical && bar->isVisible())
      barLeft = std::min(barLeft, bar->geometry().left());
  for (const char* key : {"URIAGE", "RIEKIRITSU"}) {
    if (!orderReceived() && std::string(key) == "RIEKIRITSU")
      continue;
    SCOPED_TRACE(key);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(grid.GetCellRect(0, key, 0, &left, &top, &right, &bottom));
    EXPECT_LE(right, barLeft);
  }
  SavePicture(*view_->GetTopLevelFrame()->widget(), std::string("stored-") + GetParam() + ".png");
}

// A unit test of the approval command's handler (SlipCommands::OnApprove), called while the
// command is offered: a stored slip shown to a clerk with the right offers 承認, which approves
// it; on the approved slip it is offered again and withdraws the approval.
TEST_P(J5240SlipCommandsTest, OnApproveApprovesAndWithdrawsAStoredSlip) {
  GrantOrderApproval();
  // The right is read as the screen opens.
  Reopen("yamada");
  const int32_t id = RegisterOne();
  ASSERT_NE(id, 0);
  Show(id);
  ui::CMDIChildWnd* frame = frames_.back();
  ASSERT_TRUE(frame->QueryCommandState(kApproveCommand).enabled);
  view_->slipCommands().OnApprove();
  ProcessEvents();
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(Approver(id), "yamada");
  EXPECT_EQ(doc_->slip().IsApprovedSlip(), 1);
  EXPECT_TRUE(Stamp().approved());
  SavePicture(*view_->GetTopLevelFrame()->widget(), std::string("approved-") + GetParam() + ".png");

  ASSERT_TRUE(frame->QueryCommandState(kApproveCommand).enabled);
  view_->slipCommands().OnApprove();
  ProcessEvents();
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(Approver(id), "");
  EXPECT_EQ(doc_->slip().IsApprovedSlip(), 0);
  EXPECT_FALSE(Stamp().approved());
}

// Past the form's command rule, the server checks the caller's right itself.
TEST_P(J5240SlipCommandsTest, AClerkWithoutTheRightCannotApprove) {
  const int32_t id = RegisterOne();
  Reopen("suzuki");
  Show(id);
  EXPECT_FALSE(view_->state().approveRight);
  EXPECT_FALSE(frames_.back()->QueryCommandState(kApproveCommand).enabled);
  view_->slipCommands().OnApprove();
  ProcessEvents();
  EXPECT_FALSE(TakeBoxes().empty());
  EXPECT_EQ(Approver(id), "");
}

// By keys: the stored slip paged to through 操作, then 承認 from the same menu approves it (the
// menu passes over disabled items, so it is reached only while offered), and again withdraws it.
TEST_P(J5240SlipCommandsTest, AStoredSlipIsApprovedAndWithdrawnFromTheMenuByKeys) {
  GrantOrderApproval();
  Reopen("yamada");
  const int32_t id = RegisterOne();
  ASSERT_NE(id, 0);
  view_->SetFocus();
  ProcessEvents();
  MenuByKeys(Qt::Key_O, "前伝票(&B)");
  ASSERT_EQ(doc_->working().header.NJuchID, id);
  MenuByKeys(Qt::Key_O, "承認");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(Approver(id), "yamada");
  EXPECT_TRUE(Stamp().approved());
  MenuByKeys(Qt::Key_O, "承認");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(Approver(id), "");
  EXPECT_FALSE(Stamp().approved());
  EXPECT_NE(QApplication::focusWidget(), nullptr);
}

TEST_P(J5240SlipCommandsTest, ASlipWithACarriedLineIsNotDeletedACleanOneIs) {
  const int32_t id = RegisterOne();
  Show(id);
  j5240::OrderSlipLine& line = doc_->working().lines[0];
  line.NJucdRuikei = com::Currency::Int(1);
  EXPECT_EQ(view_->slipCommands().OnDeleteSlip(), 0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{
                             j5240::CJ5240Doc::GetMessageText(orderReceived() ? 2945 : 2946)});
  EXPECT_EQ(Int("SELECT COUNT(*) FROM NJuch WHERE NJuchID = " + std::to_string(id)), 1);
  // Shipped 5 and taken back 5: nothing carried on an order received; a purchase order counts
  // only what was received.
  line.NJucdRuikei = com::Currency::Int(5);
  line.NJucdHaraiRuikei = com::Currency::Int(-5);
  answers.answers = {ui::IDNO};
  EXPECT_EQ(view_->slipCommands().OnDeleteSlip(), 0);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{
                             j5240::CJ5240Doc::GetMessageText(orderReceived() ? 1818 : 2946)});
  line.NJucdRuikei = line.NJucdHaraiRuikei = com::Currency();

  answers.answers = {ui::IDYES};
  EXPECT_EQ(view_->slipCommands().OnDeleteSlip(), 1);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1818)});
  EXPECT_EQ(Int("SELECT COUNT(*) FROM NJuch WHERE NJuchID = " + std::to_string(id)), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM NJucd WHERE NJucdNHedID = " + std::to_string(id)), 0);
  EXPECT_EQ(doc_->working().header.NJuchID, 0);
  EXPECT_FALSE(view_->state().slipLoaded);
}

// Manual numbering: a number a stored slip of the kind carries is refused as it is typed and
// at registration; the input stays in the number.
TEST_P(J5240SlipCommandsTest, ATypedNumberInUseIsRefused) {
  RegisterOne(777);
  view_->state().autoNumber = false;
  view_->walk().SetSetting(j5240::kItemSlipNumber, true);
  view_->ResetForNewSlip();
  view_->state().autoNumber = false;
  ProcessEvents();
  ASSERT_EQ(FocusedId(*view_), 19001);
  Key(Qt::Key_Return);
  ASSERT_EQ(view_->state().inputItem, 1);
  nuvo_test::TypeText(QApplication::focusWidget(), "777");
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1834)});
  EXPECT_EQ(view_->state().inputItem, 1);
  EXPECT_EQ(FocusedId(*view_), 19054);
  // Registration refuses it too, before anything is queued.
  const int32_t stored = Int("SELECT COUNT(*) FROM NJuch");
  Key(Qt::Key_S, Qt::AltModifier);
  doc_->queue().WaitUntilEmpty();
  ProcessEvents();
  const std::vector<std::string> boxes = TakeBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), j5240::CJ5240Doc::GetMessageText(1834));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM NJuch"), stored);
  EXPECT_EQ(view_->state().inputItem, 1);
  // Another number goes on to the partner.
  Key(Qt::Key_A, Qt::ControlModifier);
  nuvo_test::TypeText(QApplication::focusWidget(), "778");
  Key(Qt::Key_Return);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(view_->state().inputItem, 2);
}

// A stored slip reached by paging, once deleted or registered, gives way to the slip before it;
// with none before, the search ends and the form takes a new slip.
TEST_P(J5240SlipCommandsTest, AfterAStoredSlipTheFormMovesToTheSlipBeforeIt) {
  const std::string kind = std::to_string(doc_->slipKind());
  const int32_t first = RegisterOne();
  const int32_t second = RegisterOne();
  const int32_t third = RegisterOne();
  view_->browsing().OnPrevSlip();
  ProcessEvents();
  ASSERT_EQ(doc_->working().header.NJuchID, third);
  ASSERT_TRUE(view_->browsing().storedSlipShown());
  TakeBoxes();

  // Registered with a new memo: stored, and the slip before it is shown.
  view_->state().syncRegistration = true;
  view_->state().input.registerWithoutAsking = 1;
  doc_->working().header.NJuchTekmei.AssignUtf8("変更後");
  ASSERT_EQ(view_->registerCommand().RegisterSlip(), 1);
  doc_->queue().WaitUntilEmpty();
  ProcessEvents();
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
  EXPECT_EQ(
      Value("SELECT NJuchTekmei FROM NJuch WHERE NJuchID = " + std::to_string(third)).ToText(),
      "変更後");
  EXPECT_EQ(doc_->working().header.NJuchID, second);
  EXPECT_TRUE(view_->browsing().storedSlipShown());
  EXPECT_NE(QApplication::focusWidget(), nullptr);

  // Deleted: gone, and the slip before it is shown.
  answers.answers = {ui::IDYES};
  ASSERT_EQ(view_->slipCommands().OnDeleteSlip(), 1);
  ProcessEvents();
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1818)});
  EXPECT_EQ(Int("SELECT COUNT(*) FROM NJuch WHERE NJuchID = " + std::to_string(second)), 0);
  EXPECT_EQ(doc_->working().header.NJuchID, first);
  EXPECT_TRUE(view_->state().slipLoaded);

  // The oldest of the kind deleted: nothing before it, the search ends.
  const int32_t older =
      Int("SELECT COALESCE(MAX(NJuchID), 0) FROM NJuch WHERE NJuchDkbn = " + kind +
          " AND NJuchID < " + std::to_string(first));
  answers.answers = {ui::IDYES};
  ASSERT_EQ(view_->slipCommands().OnDeleteSlip(), 1);
  ProcessEvents();
  const std::vector<std::string> boxes = TakeBoxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0], j5240::CJ5240Doc::GetMessageText(1818));
  if (older != 0) {
    EXPECT_EQ(doc_->working().header.NJuchID, older);
  } else {
    EXPECT_EQ(boxes, (std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1818),
                                               j5240::CJ5240Doc::GetMessageText(1788)}));
    EXPECT_FALSE(view_->browsing().storedSlipShown());
    EXPECT_EQ(doc_->working().header.NJuchID, 0);
  }
  EXPECT_NE(QApplication::focusWidget(), nullptr);
}

// A slip the host handed over and the clerk deleted: the host hears of it and may close.
TEST_P(J5240SlipCommandsTest, ADeletedHandedOverSlipIsReportedToTheHost) {
  const int32_t id = RegisterOne();
  Show(id);
  view_->state().slipHandedOver = true;
  view_->state().callerId = u"J9460";
  answers.answers = {ui::IDYES};
  ASSERT_EQ(view_->slipCommands().OnDeleteSlip(), 1);
  ProcessEvents();
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(1818)});
  EXPECT_EQ(Int("SELECT COUNT(*) FROM NJuch WHERE NJuchID = " + std::to_string(id)), 0);
  ASSERT_EQ(host_->slips.size(), 1u);
  EXPECT_EQ(host_->slips[0].ids[0], id);
  EXPECT_EQ(host_->slips[0].ids[1], id);
  EXPECT_EQ(host_->slips[0].programId, "J9460");
  EXPECT_EQ(host_->closes.size(), 1u);
}

// An update of a stored purchase order printed at every registration asks whether to print it
// again, unless the company prints only approved orders and this update does not approve it.
TEST_P(J5240SlipCommandsTest, AnUpdateAsksWhetherToPrintThePurchaseOrderAgain) {
  GrantOrderApproval();
  struct Case {
    const char* name;
    bool issue;
    int16_t approvalMode;
    bool approving;
    bool asked;
  } cases[] = {
      {"printed at every registration", true, 0, false, true},
      {"approved orders only, not approving", true, 1, false, false},
      {"approved orders only, approving", true, 1, true, true},
      {"not printed at registration", false, 0, false, false},
  };
  view_->state().syncRegistration = true;
  view_->state().input.registerWithoutAsking = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t id = RegisterOne();
    Show(id);
    session().Execute("UPDATE CompLast SET CompLastDenApproveModeCyumon = " +
                      std::to_string(c.approvalMode));
    doc_->SetIssueOrderFormOnRegistration(c.issue);
    doc_->working().header.NJuchTekmei.AssignUtf8(c.name);
    answers.answers = {ui::IDNO};
    if (c.approving)
      view_->slipCommands().OnApprove();
    else
      EXPECT_EQ(view_->registerCommand().RegisterSlip(), 1);
    doc_->queue().WaitUntilEmpty();
    ProcessEvents();
    const bool asked = c.asked && !orderReceived();
    EXPECT_EQ(TakeBoxes(), asked ? std::vector<std::string>{j5240::CJ5240Doc::GetMessageText(2256)}
                                 : std::vector<std::string>{});
    EXPECT_EQ(Value("SELECT NJuchTekmei FROM NJuch WHERE NJuchID = " + std::to_string(id)).ToText(),
              c.name);
    EXPECT_EQ(Approver(id), c.approving ? "yamada" : "");
  }
}

// The questions of these commands as the clerk sees them: the screen's caption, the text, and
// the buttons はい and いいえ. Each is saved as a picture.
TEST_P(J5240SlipCommandsTest, TheQuestionsReadInJapanese) {
  for (const int32_t message : {1819, 1818, 2256, 1820}) {
    SCOPED_TRACE(message);
    std::vector<QString> buttons;
    QString title;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      for (auto* button : box->findChildren<QAbstractButton*>())
        if (button->isVisible())
          buttons.push_back(button->text().remove('&'));
      SavePicture(*box,
                  std::string("question-") + GetParam() + "-" + std::to_string(message) + ".png");
      QTest::keyClick(box, Qt::Key_Escape);
    });
    const std::string text = j5240::CJ5240Doc::GetMessageText(message);
    ASSERT_FALSE(text.empty());
    ui::MessageBoxRequest request{};
    request.text = text;
    request.caption = orderReceived() ? "受注伝票" : "発注伝票";
    request.type = ui::MB_YESNO | ui::MB_ICONQUESTION;
    ui::Interaction shown;
    shown.MessageBox(request);
    const auto has = [&buttons](const char* text) {
      return std::any_of(buttons.begin(), buttons.end(), [text](const QString& b) {
        return b.startsWith(QString::fromUtf8(text));
      });
    };
    EXPECT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(has("はい"));
    EXPECT_TRUE(has("いいえ"));
    EXPECT_EQ(title.toStdString(), request.caption);
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, J5240SlipCommandsTest, ::testing::Values("J5240", "P5240"));

}  // namespace
