// What the checklist does where the stored data or the outside components fail it: a slip with a
// line it cannot place, an authority that cannot be read, a company without expansion items, a
// slip-class list that cannot be read.
#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/NameListInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/tools/Dates.h"
#include "tests/client/checklist/ChecklistFixture.h"

namespace {

using checklist_test::ChecklistFixture;

class ChecklistFaultsTest : public ChecklistFixture {};

// A slip whose goods line is numbered 250 cannot be shown in the 200 lines of the slip record:
// the slip is refused with the message, and nothing of it is shown; a tax line so numbered is
// skipped as tax lines are.
TEST_F(ChecklistFaultsTest, ASlipWithALineOutsideTheRecordIsRefusedWithTheMessage) {
  const int32_t slip = RegisterSlip(50, 20240515);
  ASSERT_NE(slip, 0);
  StoreConditions("J6361", 20240501, 20240531);
  const struct {
    const char* name;
    int32_t number;
    int16_t kind;
    bool refused;
  } cases[] = {{"goods line 250", 250, 0, true},
               {"goods line -1", -1, 0, true},
               {"goods line 199", 199, 0, false},
               {"tax line 250", 250, 7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Execute("UPDATE NDf SET NDfEda = ? WHERE NDfNHedID = ? AND NDfMkbn = ?",
            {com::Variant(int16_t(c.number)), com::Variant(slip), com::Variant(c.kind)});
    j6361::CJ6361View* view = Open("J6361");
    ASSERT_NE(view, nullptr);
    j6361::CJ6361Doc* doc = view->GetDocument();
    ASSERT_EQ(view->grid().get_RowCount(), 1) << "the slip is still listed";
    const std::vector<std::string> boxes = TakeBoxes();
    if (c.refused) {
      EXPECT_EQ(boxes, std::vector<std::string>{"伝票を読み込めませんでした。"});
      EXPECT_EQ(doc->detailCount(), 0);
      EXPECT_EQ(doc->slip().header.NDfhID, 0);
    } else {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(doc->slip().header.NDfhID, slip);
      EXPECT_GT(doc->detailCount(), 0);
    }
    frames_.back()->SendMessage(ui::WM_CLOSE);
    nuvo_test::ProcessEvents();
    // Back to the line numbers the slip was stored with.
    Execute("UPDATE NDf SET NDfEda = ? WHERE NDfNHedID = ? AND NDfMkbn = ?",
            {com::Variant(int16_t(c.kind == 7 ? 2 : 1)), com::Variant(slip), com::Variant(c.kind)});
  }
}

TEST_F(ChecklistFaultsTest, AClerkWhoseAuthorityCannotBeReadSeesNoGrossProfit) {
  StoreConditions("J6361", 20240501, 20240531);
  ASSERT_NE(RegisterSlip(50, 20240515), 0);
  {
    j6361::CJ6361View* view = Open("J6361");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetDocument()->grossProfitRight()) << "yamada's own right";
    EXPECT_TRUE(view->GetDocument()->approvalRight());
    // suzuki has no row of the sales program's area and none that allows it.
    EXPECT_FALSE(view->GetDocument()->LoadUserAuthority("suzuki"));
    EXPECT_FALSE(view->GetDocument()->LoadUserAuthority("nobody")) << "no row is no right";
    frames_.back()->SendMessage(ui::WM_CLOSE);
    nuvo_test::ProcessEvents();
  }
  com::ClassOverride failing(components::kClsidUserMaster,
                             [](const com::IID&, void**) { return com::E_FAIL; });
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->GetDocument()->grossProfitRight());
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << "the failed lookup is not shown: " << box;
}

TEST_F(ChecklistFaultsTest, ACompanyWithoutExpansionItemsOpensTheChecklist) {
  Execute("DELETE FROM HanExpItem");
  StoreConditions("J6361", 20240501, 20240531);
  ASSERT_NE(RegisterSlip(50, 20240515), 0);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->grid().get_RowCount(), 1);
  EXPECT_EQ(view->GetDocument()->GetExpansionItemName(11), "");
  EXPECT_EQ(view->GetDocument()->GetExpansionItemDigits(11), 0);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(ChecklistFaultsTest, ASlipClassListThatCannotBeReadIsShownAndTheScreenOpens) {
  StoreConditions("P6361", 20240501, 20240531);
  com::ClassOverride failing(components::kClsidNameList,
                             [](const com::IID&, void**) { return com::E_FAIL; });
  j6361::CJ6361View* view = Open("P6361");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->GetDocument()->slipClasses().empty());
  const std::vector<std::string> boxes = TakeBoxes();
  ASSERT_FALSE(boxes.empty()) << "the failure is shown in the COM error box";
  EXPECT_EQ(answers.boxes.size(), 0u);
}

}  // namespace

namespace {

class ChecklistDateFaultsTest : public ChecklistFixture {
 protected:
  static int32_t StoredStart(j6361::CJ6361View* view) {
    nuvrs::CWrapRs& conditions = view->GetDocument()->conditions();
    conditions.first();
    return conditions.get_value("sh_proceedsstart").ToI4();
  }
};

// A period start that is no calendar day, left in the store by an earlier version: the screen
// says so, opens on the default period and stores that, so it opens again next time.
TEST_F(ChecklistDateFaultsTest, AStoredDateThatIsNoCalendarDayIsReportedAndReplaced) {
  StoreConditions("J6361", 20241399, 20240531);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    j6361::CJ6361View* view = Open("J6361");
    ASSERT_NE(view, nullptr);
    const int32_t start = StoredStart(view);
    EXPECT_TRUE(nuvtools::IsValidDate(start)) << start;
    EXPECT_EQ(SlipPaneOf(view)->GetConditions().dateFrom, start);
    const std::vector<std::string> boxes = TakeBoxes();
    EXPECT_EQ(
        std::ranges::count(boxes, "保存されていた条件の日付が正しくないため、初期値に戻しました。"),
        run == 0 ? 1 : 0);
    frames_.back()->SendMessage(ui::WM_CLOSE);
    nuvo_test::ProcessEvents();
  }
}

// 20241399 typed as the period start and Enter: the date control refuses it with its box, the
// field keeps the focus and nothing is stored; cancelled then, the screen keeps the conditions it
// had.
TEST_F(ChecklistDateFaultsTest, ADateTypedAsNoCalendarDayIsRefusedWithTheFieldFocused) {
  StoreConditions("J6361", 20240501, 20240531);
  {
    // A first opening gives the store every item of the conditions.
    j6361::CJ6361View* view = Open("J6361");
    ASSERT_NE(view, nullptr);
    frames_.back()->SendMessage(ui::WM_CLOSE);
    nuvo_test::ProcessEvents();
  }
  bool refused = false;
  j6361::CJ6361View* view = Open("J6361", [&](QWidget* modal) {
    auto edits = modal->findChildren<QLineEdit*>();
    QLineEdit* start = nullptr;
    for (QLineEdit* edit : edits) {
      if (edit->text() == QStringLiteral("2024/05/01"))
        start = edit;
    }
    ASSERT_NE(start, nullptr) << "the period start is a date control";
    start->setFocus();
    start->selectAll();
    nuvo_test::TypeText(start, "20241399");
    QTest::keyClick(start, Qt::Key_Return);
    nuvo_test::ProcessEvents();
    refused = QApplication::activeModalWidget() == modal;
    EXPECT_EQ(QApplication::focusWidget(), start);
    const std::vector<std::string> boxes = TakeBoxes();
    EXPECT_EQ(std::ranges::count(boxes, "日付が正しくありません。"), 1);
    nuvo_test::Press("キャンセル")(modal);
  });
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(refused) << "the dialog stays open";
  EXPECT_EQ(StoredStart(view), 20240501);
  nuvclient::CNuvoHSijiIo store("J6361");
  store.LoadSijiData();
  int32_t kept = 0;
  EXPECT_TRUE(store.GetSijiItemlong(nuvclient::CNuvoHSijiIo::kSearch, "sh_proceedsstart", &kept));
  EXPECT_EQ(kept, 20240501);
}

}  // namespace

namespace {

// The condition dialog is a Japanese form of the keys the list reads, in its tab order, the
// dates as date controls; no internal key shows.
TEST_F(ChecklistDateFaultsTest, TheConditionDialogIsAJapaneseForm) {
  StoreConditions("P6361", 20240501, 20240531);
  std::vector<std::string> captions;
  int dates = 0;
  ASSERT_NE(Open("P6361",
                 [&](QWidget* modal) {
                   for (QLabel* label : modal->findChildren<QLabel*>())
                     captions.push_back(label->text().toStdString());
                   for (QWidget* child : modal->findChildren<QWidget*>())
                     dates +=
                         child->inherits("QLineEdit") && qobject_cast<QLineEdit*>(child)->text() ==
                                                             QStringLiteral("2024/05/01")
                             ? 1
                             : 0;
                   nuvo_test::Press("OK")(modal);
                 }),
            nullptr);
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.front(), "仕入日(D) 開始") << "the mnemonic shown as the letter";
  for (const std::string& caption : captions)
    EXPECT_NE(caption.rfind("sh_", 0), 0u) << caption;
  for (const char* wanted : {"伝票番号(N) 開始", "入力日で絞り込む(I)", "承認の状態(A)", "帳票(F)"})
    EXPECT_NE(std::ranges::find(captions, wanted), captions.end()) << wanted;
  EXPECT_EQ(dates, 1) << "the period start shows as a date";
}

}  // namespace

namespace {

// On a new site the checklist lists on the screen: no preview opens before the clerk asks.
TEST_F(ChecklistDateFaultsTest, ANewSiteListsOnTheScreen) {
  std::remove((std::string(std::getenv("NUVO_HOME")) + "/NUVOHSJ.CFG").c_str());
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetDocument()->GetOutputKind(), 0);
}

}  // namespace
