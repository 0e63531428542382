// Closing a checklist: the question while rows are marked, and a print under way that the close
// waits for; the host's list refresh and size question.
#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "client/checklist/J6361Resources.h"
#include "host/ScreenSetup.h"
#include "platform/ui/HostContract.h"
#include "tests/client/checklist/ChecklistFixture.h"

namespace {

using checklist_test::ChecklistFixture;

class ChecklistCloseTest : public ChecklistFixture {
 protected:
  void SetUp() override {
    ChecklistFixture::SetUp();
    for (const int32_t date : {20240513, 20240514, 20240515})
      ids_.push_back(RegisterSlip(50, date));
    StoreConditions("J6361", 20240501, 20240531);
  }
  size_t OpenScreens() const { return mainFrame_->GetChildFrames().size(); }
  void Close() {
    frames_.back()->SendMessage(ui::WM_CLOSE);
    nuvo_test::ProcessEvents();
  }
  std::vector<int32_t> ids_;
};

TEST_F(ChecklistCloseTest, MarkedRowsAskAndNoKeepsTheScreen) {
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->grid().get_RowCount(), 3);
  view->grid().SelectRange(-1, -1, 0, 2);
  nuvo_test::ProcessEvents();
  answers.answers = {ui::IDNO};
  Close();
  EXPECT_EQ(OpenScreens(), 1u);
  EXPECT_EQ(TakeBoxes(),
            std::vector<std::string>{"承認していない伝票があります。画面を閉じますか？"});
  answers.answers = {ui::IDYES};
  Close();
  EXPECT_EQ(OpenScreens(), 0u);
}

TEST_F(ChecklistCloseTest, ARangeTypedSinceTheSearchAsksBeforeItIsLost) {
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  SlipPaneOf(view)->SetConditions({20240601, 20240630, 1, 99999999});
  answers.answers = {ui::IDNO};
  Close();
  EXPECT_EQ(OpenScreens(), 1u);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"入力中の内容は失われます。よろしいですか？"});
  answers.answers = {ui::IDYES};
  Close();
  EXPECT_EQ(OpenScreens(), 0u);
}

TEST_F(ChecklistCloseTest, NothingMarkedAndNoPrintClosesAtOnce) {
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  Close();
  EXPECT_EQ(OpenScreens(), 0u);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(ChecklistCloseTest, ACloseDuringAPrintWaitsForItsEnd) {
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  view->SetPrintRunning(true);
  answers.answers = {ui::IDNO};
  Close();
  EXPECT_EQ(OpenScreens(), 1u) << "the clerk lets the print go on";
  answers.answers = {ui::IDYES};
  Close();
  EXPECT_EQ(OpenScreens(), 1u) << "the print is stopped, the screen waits for its end";
  EXPECT_EQ(TakeBoxes(),
            (std::vector<std::string>{"印刷中です。印刷を中止して画面を閉じますか？",
                                      "印刷中です。印刷を中止して画面を閉じますか？"}));
  view->SetPrintRunning(false);
  // The waiting thread tells the host, which closes the screen.
  for (int i = 0; i < 100000 && OpenScreens() > 0; ++i) {
    nuvo_test::ProcessEvents();
    std::this_thread::yield();
  }
  EXPECT_EQ(OpenScreens(), 0u);
}

// A unit test of the host contract: the host's refresh request and size question, sent as the
// host sends them.
TEST_F(ChecklistCloseTest, TheHostsRefreshKeepsTheSlipItNames) {
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  j6361::CJ6361Doc* doc = view->GetDocument();
  const struct {
    int32_t kind;
    std::vector<int32_t> values;
    int32_t row;
  } cases[] = {{1, {ids_[2]}, 2}, {0, {}, 0}, {7, {0, ids_[1]}, 1}, {3, {ids_[0]}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const ui::HostRequestRecord request{c.kind, c.values.data(),
                                        static_cast<int32_t>(c.values.size())};
    EXPECT_EQ(view->SendMessage(ui::kMsgHostRequest, 0, reinterpret_cast<ui::LPARAM>(&request)), 1);
    EXPECT_EQ(view->currentRow(), c.row);
    EXPECT_EQ(doc->slip().header.NDfhID, doc->RowSlipId(c.row));
  }
  // The slip pane passes the host's messages to the list.
  ui::MinMaxInfo size{};
  SlipPaneOf(view)->SendMessage(ui::kMsgPreferredSize, 0, reinterpret_cast<ui::LPARAM>(&size));
  EXPECT_GT(size.minTrackSize.x, 0);
  EXPECT_GT(size.minTrackSize.y, 0);
  EXPECT_TRUE(TakeBoxes().empty());
}

// The commands as the host's menu shows them, from either pane; a clerk without the approval
// right of the sales slips (suzuki) gets the same list commands.
TEST_F(ChecklistCloseTest, TheMenuFollowsTheListFromEitherPane) {
  for (const char* user : {"yamada", "suzuki"}) {
    SCOPED_TRACE(user);
    LogIn(user);
    frames_.clear();
    j6361::CJ6361View* view = Open("J6361");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument()->approvalRight(), std::string(user) == "yamada");
    // The slip pane copies its own detail lines: one of them selected.
    SlipPaneOf(view)->detailGrid().SelectRange(-1, -1, 0, 0);
    nuvo_test::ProcessEvents();
    for (ui::CView* pane :
         {static_cast<ui::CView*>(view), static_cast<ui::CView*>(SlipPaneOf(view))}) {
      EXPECT_TRUE(pane->QueryCommandState(j6361::ID_EDIT_COPY).enabled);
      EXPECT_TRUE(pane->QueryCommandState(j6361::ID_EDIT_MODIFY).enabled);
      EXPECT_TRUE(pane->QueryCommandState(j6361::ID_NEXT_DENP).enabled);
      EXPECT_FALSE(pane->QueryCommandState(j6361::ID_PREV_DENP).enabled);
      EXPECT_FALSE(pane->QueryCommandState(j6361::ID_EDIT_PASTE).enabled);
      EXPECT_TRUE(pane->QueryCommandState(j6361::ID_EDIT_SIJI).enabled);
      EXPECT_TRUE(pane->QueryCommandState(j6361::ID_SWITCH).enabled);
    }
    // The copy: one tab-terminated line per selected row, the arrival date after the slip date.
    view->grid().SelectRange(-1, -1, 0, 1);
    nuvo_test::ProcessEvents();
    view->ExecuteCommand(j6361::ID_EDIT_COPY);
    const std::string copied = answers.clipboard;
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 2);
    EXPECT_EQ(copied.substr(0, copied.find("\r\n")).back(), '\t');
    EXPECT_NE(copied.find("\t2024/05/13\t"), std::string::npos) << copied;
    frames_.back()->SendMessage(ui::WM_CLOSE);
    answers.answers = {ui::IDYES};
    nuvo_test::ProcessEvents();
    TakeBoxes();
  }
}

// The right button on a row: the host shows the list's menu of twelve entries, the separator
// among them, with the state of each command.
TEST_F(ChecklistCloseTest, TheRightButtonShowsTheListsMenuThroughTheHost) {
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_TRUE(view->grid().GetCellRect(0, "DENNO", 1, &left, &top, &right, &bottom));
  QTest::mouseClick(view->grid().widget(), Qt::RightButton, Qt::NoModifier,
                    QPoint((left + right) / 2, (top + bottom) / 2));
  nuvo_test::ProcessEvents();
  ASSERT_EQ(answers.popups.size(), 1u);
  const std::vector<ui::PopupMenuItem>& items = answers.popups.front().items;
  ASSERT_EQ(items.size(), 12u);
  EXPECT_TRUE(items[5].separator);
  EXPECT_EQ(items[0].id, j6361::ID_EDIT_COPY);
  EXPECT_EQ(items[0].text, "コピー(&C)") << "the menu's own item, its mnemonic with it";
  EXPECT_TRUE(items[0].enabled);
  EXPECT_EQ(items[11].id, j6361::ID_SWITCH);
}

// The modify command asks the host to open the slip in its entry screen: the sales slip screen
// opens beside the checklist.
TEST_F(ChecklistCloseTest, ModifyOpensTheSlipInItsEntryScreen) {
  host::RegisterScreenLibrary("J6360", NUVO_J6360_PATH);
  LogIn("yamada");
  frames_.clear();
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(OpenScreens(), 1u);
  EXPECT_TRUE(view->OpenSlip(0));
  nuvo_test::ProcessEvents();
  ASSERT_EQ(OpenScreens(), 2u);
  EXPECT_EQ(mainFrame_->GetChildFrames().back()->GetWindowText(), "売上伝票");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
}

}  // namespace
