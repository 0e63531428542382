// Approval and withdrawal on the checklist screens, by keys: one slip through the menu, the
// marked rows after the bulk question (Yes without the checks, No with them, Cancel not at all),
// the stamp's double-click, a clerk without the right, and the record locks released on every
// path (a slip held by another process, a refusal of the server, a failing credit check).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "client/checklist/J6361Resources.h"
#include "client/checklist/SlipApproval.h"
#include "client/common/Utility.h"
#include "platform/ui/HostContract.h"
#include "tests/client/checklist/ChecklistFixture.h"
#include "tests/support/ChildProcess.h"

namespace {

using checklist_test::ChecklistFixture;
using nuvo_test::ModalSteps;
namespace sample = components::sample;

struct ScreenCase {
  const char* programId;
  int16_t kind;
};
constexpr ScreenCase kScreens[] = {{"J6361", 50}, {"P6361", 10}, {"P9461", 30}};

class ChecklistApprovalTest : public ChecklistFixture {
 protected:
  // Tokyo's credit limit of 1 yen, and a statement up to `statementEnd` that leaves it owing
  // 100,000 yen.
  static void TokyoOwesOverItsLimit(int32_t statementEnd) {
    Execute("UPDATE NTmsm SET NTmsmYosin = ? WHERE NTmsmOldID = ?",
            {com::Variant(com::Currency::Int(1)), com::Variant(sample::kCustomerTokyo)});
    const com::Variant none(com::Currency{});
    // 100,000 carried over to the end of March and brought in, nothing received or sold: carried
    // on and owed, as a statement adds up.
    const com::Variant owed(com::Currency::Int(100000));
    Execute(
        "INSERT INTO NZan (NZanDkbn, NZanMstOldID, NZanDate, NZanZan1, NZanZan2) VALUES (2, ?, "
        "20240331, ?, ?)",
        {com::Variant(sample::kCustomerTokyo), owed, none});
    Execute(
        "INSERT INTO NSst (NSstDkbn, NSstMstOldID, NSstFrom, NSstTo, NSstSei, NSstNyu, NSstUri, "
        "NSstMiuri, NSstGonyu, NSstKuri, NSstZan) VALUES (2, ?, 20240401, ?, ?, ?, ?, ?, ?, ?, ?)",
        {com::Variant(sample::kCustomerTokyo), com::Variant(statementEnd), owed, none, none, none,
         none, owed, owed});
  }
  static std::string StoredApprover(int32_t id) {
    return Value("SELECT COALESCE(NDfhCheckUserID, '') FROM NDfh WHERE NDfhID = " +
                 std::to_string(id))
        .ToText();
  }
  static int32_t StoredCheckDate(int32_t id) {
    return Value("SELECT NDfhCheckDate FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4();
  }
  // True when another process can take the slip's record lock now (none of ours is left).
  // What another process locks for slip `id`: the record the server locks, the journal slip in
  // place of the slip when there is one.
  static std::vector<std::string> HeldRecord(int32_t id, const char* programId) {
    const int32_t journal =
        Value("SELECT NDfhDfhID FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4();
    return {"record", journal != 0 ? "Dfh" : "NDfh", std::to_string(journal != 0 ? journal : id),
            programId, "OTHERPC"};
  }
  static bool LockableByAnotherProcess(int32_t id) {
    nuvo_test::ChildProcess other(NUVO_LOCK_HOLDER_PATH, HeldRecord(id, "J6361"));
    return other.ReadLine().rfind("held ", 0) == 0;
  }
  // The bulk result dialog read and closed by Enter; its lines into `lines`.
  static std::function<void(QWidget*)> ReadResults(std::vector<std::string>& lines) {
    return [&lines](QWidget* dialog) {
      auto lists = dialog->findChildren<QListWidget*>();
      EXPECT_EQ(lists.size(), 1u);
      if (lists.size() == 1) {
        EXPECT_NE(QApplication::focusWidget(), nullptr) << "the dialog has the keyboard";
        for (int i = 0; i < lists.front()->count(); ++i)
          lines.push_back(lists.front()->item(i)->text().toStdString());
      }
      Picture(dialog, "checklist-bulk-result.png");
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_Return);
      nuvo_test::ProcessEvents();
    };
  }
};

TEST_F(ChecklistApprovalTest, OneSlipIsApprovedAndWithdrawnByKeysOnEachScreen) {
  // yamada approves purchase and shipment slips too, as the sales slips.
  for (const int program : {21, 23}) {
    Execute(
        "INSERT INTO UserAuthority (UserAuthorityUserID, UserAuthorityProgram, "
        "UserAuthorityRights) SELECT UserAuthorityUserID, ?, UserAuthorityRights FROM "
        "UserAuthority WHERE UserAuthorityUserID = 'yamada' AND UserAuthorityProgram = 12",
        {com::Variant(int32_t{program})});
  }
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.programId);
    const int32_t id = RegisterSlip(c.kind, 20240513);
    ASSERT_NE(id, 0);
    StoreConditions(c.programId, 20240501, 20240531);
    j6361::CJ6361View* view = Open(c.programId);
    ASSERT_NE(view, nullptr);
    j6361::CJ6361Doc* doc = view->GetDocument();
    j6361::CDownView* pane = SlipPaneOf(view);
    ASSERT_EQ(doc->slip().header.NDfhID, id);
    ASSERT_TRUE(doc->approvalRight());
    ASSERT_TRUE(view->CanChangeApproval(true)) << doc->editState() << " " << doc->slipRight();
    EXPECT_TRUE(InList(view));
    EXPECT_FALSE(pane->stamp().approved());

    ASSERT_NO_FATAL_FAILURE(Menu("承認"));
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(StoredApprover(id), "yamada") << "the caller approved it";
    EXPECT_GT(StoredCheckDate(id), 0);
    EXPECT_TRUE(doc->IsApproved());
    EXPECT_TRUE(pane->stamp().approved());
    EXPECT_EQ(pane->stamp().nameText(),
              slipkit::ApprovalStamp::DisplayName(doc->GetStampName("yamada")));
    EXPECT_FALSE(pane->stamp().nameText().empty());
    EXPECT_EQ(Cell(view, "APPUSER", 0), doc->GetUserName("yamada"));
    EXPECT_TRUE(InList(view)) << "the keyboard stays in the list";
    Picture(mainFrame_->widget(), std::string("checklist-approved-") + c.programId + ".png");

    ASSERT_NO_FATAL_FAILURE(Menu("承認解除"));
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(StoredApprover(id), "");
    EXPECT_FALSE(pane->stamp().approved());
    EXPECT_EQ(Cell(view, "APPUSER", 0), "");
    EXPECT_TRUE(InList(view));
    EXPECT_TRUE(LockableByAnotherProcess(id));
    frames_.back()->SendMessage(ui::WM_CLOSE);
    nuvo_test::ProcessEvents();
    TakeBoxes();
    frames_.clear();
  }
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

TEST_F(ChecklistApprovalTest, TheStampsDoubleClickRunsTheCommandOnlyWhereItsRuleAllows) {
  const int32_t id = RegisterSlip(50, 20240513);
  ASSERT_NE(id, 0);
  StoreConditions("J6361", 20240501, 20240531);
  const auto doubleClick = [](j6361::CDownView* pane) {
    const ui::CRect seal = pane->stamp().stampRect();
    QWidget* stamp = pane->stamp().widget();
    const QPoint inside = stamp->mapFrom(
        pane->widget(), QPoint((seal.left + seal.right) / 2, (seal.top + seal.bottom) / 2));
    QTest::mouseDClick(stamp, Qt::LeftButton, Qt::NoModifier, inside);
    for (int i = 0; i < 5; ++i)
      nuvo_test::ProcessEvents();
  };
  {
    j6361::CJ6361View* view = Open("J6361");
    ASSERT_NE(view, nullptr);
    doubleClick(SlipPaneOf(view));
    EXPECT_EQ(StoredApprover(id), "yamada");
    EXPECT_TRUE(SlipPaneOf(view)->stamp().approved());
    doubleClick(SlipPaneOf(view));
    EXPECT_EQ(StoredApprover(id), "");
    frames_.back()->SendMessage(ui::WM_CLOSE);
    nuvo_test::ProcessEvents();
    TakeBoxes();
  }
  // suzuki has no approval right: neither the stamp nor the command approves.
  LogIn("suzuki");
  frames_.clear();
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->CanChangeApproval(true));
  doubleClick(SlipPaneOf(view));
  view->ExecuteCommand(j6361::ID_APPROVE);
  nuvo_test::ProcessEvents();
  EXPECT_EQ(StoredApprover(id), "");
  EXPECT_TRUE(TakeBoxes().empty()) << "a disabled command does nothing, not even ask";
  // Past the screen's rule, the server checks the caller's rights itself.
  nuvclient::tagAPPROVALRESULT result;
  EXPECT_FALSE(view->ApproveSlips(true, true, true, result, 0));
  EXPECT_FALSE(result.strMessage.empty());
  EXPECT_EQ(StoredApprover(id), "");
  EXPECT_TRUE(LockableByAnotherProcess(id));
  TakeBoxes();
}

TEST_F(ChecklistApprovalTest, TheBulkQuestionsYesNoAndCancel) {
  // Osaka's first slip lies in the closed period; Tokyo's two are billed and over the credit
  // limit; Osaka's second passes every check.
  std::vector<int32_t> ids;
  ids.push_back(RegisterSlip(50, 20240510, sample::kCustomerOsaka));
  for (const int32_t date : {20240513, 20240514})
    ids.push_back(RegisterSlip(50, date));
  ids.push_back(RegisterSlip(50, 20240515, sample::kCustomerOsaka));
  // Tokyo owes far more than its limit of 1 yen by its statement up to 2024-05-13.
  TokyoOwesOverItsLimit(20240513);
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  j6361::CJ6361Doc* doc = view->GetDocument();
  ASSERT_EQ(view->grid().get_RowCount(), 4);
  const auto approvedRows = [&] {
    int n = 0;
    for (const int32_t id : ids)
      n += StoredApprover(id) == "yamada" ? 1 : 0;
    return n;
  };
  const auto markAll = [&] {
    view->grid().SelectRange(-1, -1, 0, 3);
    nuvo_test::ProcessEvents();
  };

  // Cancel: nothing changes.
  markAll();
  answers.answers = {ui::IDCANCEL};
  ASSERT_NO_FATAL_FAILURE(Menu("承認"));
  ASSERT_EQ(TakeBoxes().size(), 1u);
  EXPECT_EQ(approvedRows(), 0);

  // No: the checks stop the slip in the closed period, the billed one and the one over the
  // credit limit; the last goes through.
  doc->SetDateLimit(20240510);
  markAll();
  std::vector<std::string> lines;
  answers.answers = {ui::IDNO};
  {
    ModalSteps steps({ReadResults(lines)});
    ASSERT_NO_FATAL_FAILURE(Menu("承認"));
    EXPECT_EQ(steps.titles, std::vector<std::string>{"一括承認"});
  }
  const std::vector<std::string> boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("選択した伝票を一括で承認します。\n売上伝票を承認すると"),
            std::string::npos)
      << boxes[0];
  // Each button says what it does.
  for (const char* button : {"［はい］確認を省いて", "［いいえ］確認に通った伝票だけを承認し",
                             "［キャンセル］何も変更しません。"})
    EXPECT_NE(boxes[0].find(button), std::string::npos) << boxes[0];
  ASSERT_EQ(lines.size(), 4u);
  const int messages[] = {5939, 5940, 5944};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NE(lines[i].find(nuvclient::CUtility::LoadMessageText(messages[i])), std::string::npos)
        << lines[i];
    EXPECT_EQ(StoredApprover(ids[i]), "") << i;
    EXPECT_EQ(Cell(view, "APPUSER", static_cast<int32_t>(i)), "") << i;
  }
  EXPECT_EQ(lines[3].find("できません"), std::string::npos) << lines[3];
  EXPECT_EQ(approvedRows(), 1);
  EXPECT_TRUE(InList(view));
  EXPECT_TRUE(InList(view));

  // Yes: every marked slip without the checks, as the clerk chose.
  markAll();
  lines.clear();
  answers.answers = {ui::IDYES};
  {
    ModalSteps steps({ReadResults(lines)});
    ASSERT_NO_FATAL_FAILURE(Menu("承認"));
  }
  TakeBoxes();
  EXPECT_EQ(approvedRows(), 4);
  for (int32_t row = 0; row < 4; ++row)
    EXPECT_EQ(Cell(view, "APPUSER", row), doc->GetUserName("yamada")) << row;
  EXPECT_TRUE(InList(view));

  // And all withdrawn again, with Yes.
  markAll();
  lines.clear();
  answers.answers = {ui::IDYES};
  {
    ModalSteps steps({ReadResults(lines)});
    ASSERT_NO_FATAL_FAILURE(Menu("承認解除"));
    EXPECT_EQ(steps.titles, std::vector<std::string>{"一括承認解除"});
  }
  TakeBoxes();
  EXPECT_EQ(approvedRows(), 0);
  for (const int32_t id : ids)
    EXPECT_TRUE(LockableByAnotherProcess(id));
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

// A single sales slip over its customer's credit limit: the credit-limit dialog shows the
// server's figures; going back leaves the slip as it was, continuing approves it.
TEST_F(ChecklistApprovalTest, TheCreditLimitDialogBeforeASingleApproval) {
  const int32_t id = RegisterSlip(50, 20240513);
  ASSERT_NE(id, 0);
  // Tokyo owes 100,000 yen by its statement up to 2024-05-01, far over its limit of 1 yen.
  TokyoOwesOverItsLimit(20240501);
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);

  struct Case {
    Qt::Key key;
    bool approved;
  };
  for (const Case& c : {Case{Qt::Key_Escape, false}, Case{Qt::Key_Space, true}}) {
    SCOPED_TRACE(c.approved ? "continue" : "back");
    ModalSteps steps({[&](QWidget* dialog) {
      EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget())) << "the dialog has the keys";
      std::string message;
      for (const QLabel* label : dialog->findChildren<QLabel*>())
        message += label->text().toStdString();
      EXPECT_NE(message.find("売上額が取引限度額を超えました。"), std::string::npos);
      Picture(dialog, "checklist-credit-limit.png");
      // The clerk goes back with Escape, or tabs to 続行する and presses Space.
      if (c.approved) {
        for (int i = 0; i < 6 && !FocusedButtonReads("続行する"); ++i)
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(FocusedButtonReads("続行する"));
      }
      QTest::keyClick(QApplication::focusWidget(), c.key);
      nuvo_test::ProcessEvents();
    }});
    ASSERT_NO_FATAL_FAILURE(Menu("承認"));
    ASSERT_EQ(steps.titles.size(), 1u) << "the credit-limit dialog";
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(StoredApprover(id), c.approved ? "yamada" : "");
    EXPECT_TRUE(InList(view)) << "the keyboard back in the list";
  }
  EXPECT_TRUE(LockableByAnotherProcess(id));
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

// Every way one slip of a bulk run can fail leaves no lock of the screen behind and the slip
// unapproved; the run goes on with the next.
TEST_F(ChecklistApprovalTest, EveryLockIsReleasedOnEveryPath) {
  const int32_t held = RegisterSlip(50, 20240513);
  const int32_t free = RegisterSlip(50, 20240514);
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  j6361::CJ6361Doc* doc = view->GetDocument();
  ASSERT_EQ(view->grid().get_RowCount(), 2);

  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> undo;
    bool skipChecks;
    std::string expected;
  };
  std::unique_ptr<nuvo_test::ChildProcess> other;
  const Case cases[] = {
      {"a lock held by another process",
       [&] {
         other = std::make_unique<nuvo_test::ChildProcess>(NUVO_LOCK_HOLDER_PATH,
                                                           HeldRecord(held, "J6360"));
         ASSERT_EQ(other->ReadLine().rfind("held ", 0), 0u);
       },
       [&] { other.reset(); }, true, j6361::kSlipInUseText},
      {"a refusal of the server",
       [&] {
         Execute(
             "UPDATE NDfh SET NDfhCheckDate = 20240513, NDfhCheckUserID = 'suzuki' "
             "WHERE NDfhID = ?",
             {com::Variant(held)});
       },
       [&] {
         Execute("UPDATE NDfh SET NDfhCheckDate = 0, NDfhCheckUserID = '' WHERE NDfhID = ?",
                 {com::Variant(held)});
       },
       true, ""},
      {"a credit check that fails", [&] { Execute("ALTER TABLE NZan RENAME TO NZanAway"); },
       [&] { Execute("ALTER TABLE NZanAway RENAME TO NZan"); }, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(c.arrange());
    ASSERT_TRUE(doc->ReadRowSlip(0));
    ASSERT_EQ(doc->slip().header.NDfhID, held);
    nuvclient::tagAPPROVALRESULT result;
    EXPECT_FALSE(view->ApproveSlips(true, true, c.skipChecks, result, 0));
    if (!c.expected.empty()) {
      EXPECT_EQ(result.strMessage, c.expected);
    }
    EXPECT_FALSE(result.strMessage.empty());
    c.undo();
    EXPECT_NE(StoredApprover(held), "yamada");
    EXPECT_TRUE(LockableByAnotherProcess(held));
    EXPECT_TRUE(LockableByAnotherProcess(free));
  }
  TakeBoxes();
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

// A slip of the closed period: approving it asks about approving, withdrawing asks about taking
// the approval back; No leaves it as it was. A search that finds nothing says so in the list's
// own words.
TEST_F(ChecklistApprovalTest, TheQuestionsAndTheEmptySearchSayWhatTheyMean) {
  const int32_t id = RegisterSlip(50, 20240513);
  ASSERT_NE(id, 0);
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  view->GetDocument()->SetDateLimit(20240520);
  answers.answers = {ui::IDYES};
  ASSERT_NO_FATAL_FAILURE(Menu("承認"));
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"締処理が済んだ伝票です。承認しますか？"});
  ASSERT_EQ(StoredApprover(id), "yamada");
  answers.answers = {ui::IDNO};
  ASSERT_NO_FATAL_FAILURE(Menu("承認解除"));
  EXPECT_EQ(TakeBoxes(),
            std::vector<std::string>{"締処理が済んだ伝票です。承認を取り消しますか？"});
  EXPECT_EQ(StoredApprover(id), "yamada") << "No keeps the approval";
  frames_.back()->SendMessage(ui::WM_CLOSE);
  nuvo_test::ProcessEvents();
  TakeBoxes();

  StoreConditions("J6361", 20230101, 20230131);
  ASSERT_NE(Open("J6361"), nullptr);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"条件に合う伝票がありません。"});
}

// After a bulk run the slip pane shows the slip of the row the cursor box is on, and 次伝票 and
// 前伝票 move the cursor box with the slip they show.
TEST_F(ChecklistApprovalTest, TheCursorAndTheShownSlipStayTogether) {
  std::vector<int32_t> ids;
  for (const int32_t date : {20240513, 20240514, 20240515})
    ids.push_back(RegisterSlip(50, date));
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  j6361::CJ6361Doc* doc = view->GetDocument();
  ASSERT_EQ(view->grid().get_RowCount(), 3);
  const auto cursorRow = [&] {
    int32_t row = -1, area = -1;
    view->grid().GetCurCell(&row, &area);
    return row;
  };
  ASSERT_EQ(cursorRow(), 0);
  view->grid().SelectRange(-1, -1, 0, 2);
  nuvo_test::ProcessEvents();
  std::vector<std::string> lines;
  answers.answers = {ui::IDYES};
  {
    ModalSteps steps({ReadResults(lines)});
    ASSERT_NO_FATAL_FAILURE(Menu("承認"));
  }
  TakeBoxes();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(doc->slip().header.NDfhID, ids[static_cast<size_t>(cursorRow())])
      << "the cursor's row is the shown slip";
  for (const auto& [command, row] :
       {std::pair{"次伝票", 1}, std::pair{"次伝票", 2}, std::pair{"前伝票", 1}}) {
    SCOPED_TRACE(command);
    ASSERT_NO_FATAL_FAILURE(Menu(command));
    EXPECT_EQ(cursorRow(), row);
    EXPECT_EQ(doc->slip().header.NDfhID, ids[static_cast<size_t>(row)]);
  }
  ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down));
  EXPECT_EQ(cursorRow(), 2) << "the arrows go on from the shown slip";
  EXPECT_EQ(doc->slip().header.NDfhID, ids[2]);
  EXPECT_TRUE(InList(view));
  EXPECT_TRUE(host::CheckBooks(session()).empty());
}

}  // namespace
