// Windows: handles, state, messages across threads, timers, keys and control notifications.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <thread>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Static.h"
#include "platform/ui/Wnd.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;
using nuvo_test::ProcessUntil;

// Private window messages start at WM_USER, which keeps this number clear of the system's own
// messages.
constexpr ui::UINT kMsgPing = ui::WM_USER + 1;

// A window that records the messages and notifications it gets.
class RecordingWnd : public ui::CWnd {
 public:
  // Wires the handlers to the control ids the tests use: 10 for an edit, 11 for a combo box and 12
  // for a button. The ping handler returns the sum of both parameters, so a sender can check that
  // the reply really came from it.
  RecordingWnd() {
    OnMessage(kMsgPing, [this](ui::WPARAM w, ui::LPARAM l) {
      pings.push_back({static_cast<int>(w), ui::IsUiThread()});
      return static_cast<ui::LRESULT>(w) + l;
    });
    OnControl(ui::EN_CHANGE, 10, [this] { notes.push_back("change"); });
    OnControl(ui::EN_SETFOCUS, 10, [this] { notes.push_back("focus"); });
    OnControl(ui::CBN_SELCHANGE, 11, [this] { notes.push_back("select"); });
    OnCommand(12, [this] { notes.push_back("click"); });
  }
  void OnTimer(uintptr_t id) override { timers.push_back(id); }

  struct Ping {
    int value;
    bool onUiThread;
  };
  std::vector<Ping> pings;
  std::vector<std::string> notes;
  std::vector<uintptr_t> timers;
};

// The window is shown as well as created, because a child counts as visible only when its parent
// is, and focus and key tests need a window on screen.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create(nullptr, 1, {0, 0, 400, 300}));
    window.ShowWindow(ui::SW_SHOW);
  }
  RecordingWnd window;
};

TEST_F(WindowTest, HandlesNameLivingWindowsOnlyAndAreNeverReused) {
  const ui::HWND first = window.GetSafeHwnd();
  ASSERT_FALSE(ui::IsNull(first));
  EXPECT_EQ(ui::CWnd::FromHandle(first), &window);

  // The handle is copied out of the inner scope so that it outlives its label and can be tried
  // after the window is gone.
  ui::HWND gone{};
  {
    ui::CStatic label;
    ASSERT_TRUE(label.Create("一時", ui::SS_LEFT, {}, &window, 20));
    gone = label.GetSafeHwnd();
    EXPECT_EQ(window.GetDlgItem(20), &label);
  }
  EXPECT_EQ(ui::CWnd::FromHandle(gone), nullptr);
  EXPECT_EQ(window.GetDlgItem(20), nullptr);
  // A dead handle is an ordinary failure for both calls: posting reports false and sending returns
  // 0 at once.
  EXPECT_FALSE(ui::PostMessage(gone, kMsgPing, 1, 0));
  EXPECT_EQ(ui::SendMessage(gone, kMsgPing, 1, 0), 0);

  ui::CStatic next;
  ASSERT_TRUE(next.Create("次", ui::SS_LEFT, {}, &window, 21));
  // Created after the label died, this control would be the first to receive a recycled handle. A
  // fresh value means a stale handle cannot reach the wrong window.
  EXPECT_NE(next.GetSafeHwnd(), gone);
  EXPECT_NE(next.GetSafeHwnd(), first);
}

TEST_F(WindowTest, ChildWindowsKeepTextStateAndIds) {
  ui::CEdit edit;
  ui::CStatic caption;
  ASSERT_TRUE(edit.Create(ui::ES_LEFT, {10, 10, 100, 30}, &window, 10));
  ASSERT_TRUE(caption.Create("得意先名(&N)", ui::SS_LEFT, {}, &window, 30));

  edit.SetWindowText("東京商事𠮷");
  EXPECT_EQ(edit.GetWindowText(), "東京商事𠮷");
  EXPECT_EQ(edit.GetWindowTextLength(), 6);  // UTF-16 units: 𠮷 counts two
  EXPECT_EQ(window.GetDlgItemText(10), "東京商事𠮷");
  // A caption reads back as set, and shows without its access mark.
  EXPECT_EQ(caption.GetWindowText(), "得意先名(&N)");
  EXPECT_EQ(static_cast<QLabel*>(caption.widget())->text().toStdString(), "得意先名(N)");

  // EnableWindow returns whether the window was disabled before the call, not whether it
  // succeeded: false for the first call on an enabled edit, true for the second.
  EXPECT_FALSE(edit.EnableWindow(false));
  EXPECT_FALSE(edit.IsWindowEnabled());
  EXPECT_TRUE(edit.EnableWindow(true));
  EXPECT_TRUE(edit.IsWindowVisible());
  edit.ShowWindow(ui::SW_HIDE);
  EXPECT_FALSE(edit.IsWindowVisible());

  ui::CRect rect;
  // Client coordinates start at the control's own corner: the edges 10 to 100 and 10 to 30 become
  // a width of 90 and a height of 20.
  edit.GetClientRect(&rect);
  EXPECT_EQ(rect, (ui::CRect{0, 0, 90, 20}));
}

TEST_F(WindowTest, PostedMessagesFromWorkerThreadsRunOnTheUiThreadInOrder) {
  const ui::HWND hwnd = window.GetSafeHwnd();
  std::thread worker([hwnd] {
    for (int i = 1; i <= 3; ++i)
      ui::PostMessage(hwnd, kMsgPing, static_cast<ui::WPARAM>(i), 0);
  });
  // Joining first ensures that all three messages are queued, so the empty list below shows they
  // are waiting for the event loop and not merely late.
  worker.join();
  EXPECT_TRUE(window.pings.empty());  // nothing runs before the UI thread takes its events
  ProcessEvents();
  ASSERT_EQ(window.pings.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(window.pings[i].value, i + 1);
    EXPECT_TRUE(window.pings[i].onUiThread);
  }
}

TEST_F(WindowTest, SentMessageFromAWorkerWaitsForTheUiThreadsAnswer) {
  const ui::HWND hwnd = window.GetSafeHwnd();
  ui::LRESULT answer = 0;
  bool done = false;
  std::thread worker([&] {
    // Blocks the worker until the UI thread has run the handler, which returns 40 + 2 = 42.
    answer = ui::SendMessage(hwnd, kMsgPing, 40, 2);
    done = true;  // read by the test only after join
  });
  // Events have to be processed before the join, as the worker cannot finish until its message is
  // answered.
  ASSERT_TRUE(ProcessUntil([&] { return !window.pings.empty(); }));
  worker.join();
  EXPECT_TRUE(done);
  EXPECT_EQ(answer, 42);
  EXPECT_TRUE(window.pings.front().onUiThread);
}

TEST_F(WindowTest, PostedMessageToAWindowThatDiesFirstIsDropped) {
  // Held by pointer so the test can destroy the window between posting the message and processing
  // events.
  auto doomed = std::make_unique<RecordingWnd>();
  ASSERT_TRUE(doomed->Create(&window, 2));
  EXPECT_TRUE(doomed->PostMessage(kMsgPing, 1));
  doomed.reset();
  ProcessEvents();  // must not reach the deleted window
  // The message is dropped, not passed up to the parent of the dead window.
  EXPECT_TRUE(window.pings.empty());
}

TEST_F(WindowTest, TimersSendWmTimerUntilKilled) {
  EXPECT_EQ(window.SetTimer(7, 0), 7u);
  // Waiting for two ticks shows that the timer repeats instead of firing once.
  ASSERT_TRUE(ProcessUntil([&] { return window.timers.size() >= 2; }));
  EXPECT_EQ(window.timers.front(), 7u);
  EXPECT_TRUE(window.KillTimer(7));
  // Ticks that arrived before the kill are discarded, so whatever is recorded from here on came
  // from a timer that should be dead. Killing it a second time reports false.
  window.timers.clear();
  ProcessEvents();
  ProcessEvents();
  EXPECT_TRUE(window.timers.empty());
  EXPECT_FALSE(window.KillTimer(7));
}

TEST_F(WindowTest, ControlsNotifyTheirParent) {
  ui::CEdit edit;
  ui::CComboBox combo;
  ui::CButton button;
  ASSERT_TRUE(edit.Create(ui::ES_LEFT, {}, &window, 10));
  ASSERT_TRUE(combo.Create(ui::CBS_DROPDOWNLIST, {}, &window, 11));
  ASSERT_TRUE(button.Create("登録(&S)", ui::BS_PUSHBUTTON, {}, &window, 12));
  combo.AddString("掛売上");
  combo.AddString("現金売上");

  // The edit reports focus only when its window is active, so the window is activated before
  // SetFocus.
  window.widget()->activateWindow();
  edit.SetFocus();
  ProcessEvents();
  QTest::keyClicks(edit.widget(), "A1");
  // Choosing in code is not the user's choice: no CBN_SELCHANGE.
  combo.SetCurSel(1);
  auto* qcombo = static_cast<QComboBox*>(combo.widget());
  // Raises Qt's signal for a user's choice without changing the combo box itself, which is why the
  // selection read below is still 1, as set in code.
  emit qcombo->activated(0);
  button.Click();
  // Two "change" notes come from the two typed characters, and the single "select" comes from the
  // emitted signal alone.
  EXPECT_EQ(window.notes,
            (std::vector<std::string>{"focus", "change", "change", "select", "click"}));
  EXPECT_EQ(edit.GetWindowText(), "A1");
  EXPECT_EQ(combo.GetCurSel(), 1);
  EXPECT_EQ(combo.GetLBText(1), "現金売上");
  EXPECT_EQ(combo.FindStringExact(-1, "掛売上"), 0);
}

// Both list controls look at every item once after the start, wrapping round, whatever the start.
TEST_F(WindowTest, ListControlsFindAnExactTextAfterAnyStart) {
  ui::CComboBox combo;
  ui::CListBox list;
  ASSERT_TRUE(combo.Create(ui::CBS_DROPDOWNLIST, {}, &window, 11));
  ASSERT_TRUE(list.Create(0, {}, &window, 13));
  // "Tokyo" and "tokyo" are equal to this search because it ignores case, so the starting index
  // decides whether item 0 or item 2 is found.
  for (const char* text : {"Tokyo", "Osaka", "tokyo", "Nagoya"}) {
    combo.AddString(text);
    list.AddString(text);
  }
  struct Case {
    int32_t startAfter;
    const char* text;
    int32_t found;
  };
  // Starting after 0, "Tokyo" is met at 2; starting after 2, the search passes 3 and wraps to 0.
  // Starts outside the list, such as -5 or 6, search from the top. A found value of -1 means no
  // match and is turned into each control's own error code.
  const Case cases[] = {
      {-1, "TOKYO", 0},  {0, "Tokyo", 2},  {2, "tokyo", 0}, {3, "osaka", 1},
      {-5, "Nagoya", 3}, {-5, "Tokyo", 0}, {6, "Tokyo", 0}, {1, "Kyoto", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.startAfter) + " " + c.text);
    EXPECT_EQ(combo.FindStringExact(c.startAfter, c.text), c.found < 0 ? ui::CB_ERR : c.found);
    EXPECT_EQ(list.FindStringExact(c.startAfter, c.text), c.found < 0 ? ui::LB_ERR : c.found);
  }
  ui::CListBox empty;
  ASSERT_TRUE(empty.Create(0, {}, &window, 14));
  EXPECT_EQ(empty.FindStringExact(-1, "Tokyo"), ui::LB_ERR);
}

// What both list controls answer of their items: where a text goes in, the count left after a
// delete, the number a program keeps with an item moving with it, the selection, and -1 for an
// index out of range or a control not created yet.
template <class Control, class TextAt>
void ExpectItemsKeptAlike(ui::CWnd& parent, uint32_t style, TextAt textAt) {
  // The control has no window yet, so additions must fail and reads must give empty results rather
  // than touch a missing widget.
  Control control;
  EXPECT_EQ(control.AddString("A"), -1);
  EXPECT_EQ(control.GetCount(), 0);
  EXPECT_EQ(control.GetItemData(0), -1);
  EXPECT_EQ(textAt(control, 0), "");
  ASSERT_TRUE(control.Create(style, {}, &parent, 15));
  EXPECT_EQ(control.AddString("B"), 0);
  EXPECT_EQ(control.InsertString(0, "A"), 0);
  EXPECT_EQ(control.InsertString(9, "D"), 2);  // past the end: at the end
  EXPECT_EQ(control.InsertString(-1, "E"), 3);
  // The list goes from B to A B, then D and E are appended for the indexes 9 and -1, and C goes in
  // at 2 to give A B C D E.
  EXPECT_EQ(control.InsertString(2, "C"), 2);
  EXPECT_EQ(control.SetItemData(1, 42), 0);
  EXPECT_EQ(control.SetItemData(5, 7), -1);
  // Inserting Z in front moves B from index 1 to 2, and its number 42 must move with it. Deleting
  // Z leaves five items and brings B back to 1.
  EXPECT_EQ(control.InsertString(0, "Z"), 0);
  EXPECT_EQ(control.GetItemData(2), 42);
  EXPECT_EQ(control.DeleteString(0), 5);
  EXPECT_EQ(control.DeleteString(5), -1);
  EXPECT_EQ(control.DeleteString(-1), -1);
  std::vector<std::string> texts;
  for (int32_t i = 0; i < control.GetCount(); ++i)
    texts.push_back(textAt(control, i));
  EXPECT_EQ(texts, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(control.GetItemData(1), 42);
  EXPECT_EQ(control.GetItemData(-1), -1);
  EXPECT_EQ(textAt(control, 5), "");
  EXPECT_EQ(control.SetCurSel(2), 2);
  // A rejected index leaves the current selection as it was.
  EXPECT_EQ(control.SetCurSel(5), -1);
  EXPECT_EQ(control.GetCurSel(), 2);
  // Clearing the selection also returns -1, the same value as a failure, so GetCurSel is needed to
  // tell the two apart.
  EXPECT_EQ(control.SetCurSel(-1), -1);
  EXPECT_EQ(control.GetCurSel(), -1);
  control.ResetContent();
  EXPECT_EQ(control.GetCount(), 0);
  EXPECT_EQ(control.GetItemData(0), -1);
}

TEST_F(WindowTest, ListControlsKeepTheirItemsAlike) {
  {
    SCOPED_TRACE("combo box");
    // The two classes name their text getter differently, so each call passes a small function
    // that reads an item's text.
    ExpectItemsKeptAlike<ui::CComboBox>(
        window, ui::CBS_DROPDOWNLIST,
        [](const ui::CComboBox& c, int32_t i) { return c.GetLBText(i); });
  }
  SCOPED_TRACE("list box");
  ExpectItemsKeptAlike<ui::CListBox>(window, 0,
                                     [](const ui::CListBox& l, int32_t i) { return l.GetText(i); });
}

// A window that eats Enter before its edit sees it and counts F-keys in its message map.
class KeyWnd : public ui::CWnd {
 public:
  KeyWnd() {
    OnMessage(ui::WM_KEYDOWN, [this](ui::WPARAM vk, ui::LPARAM) {
      keys.push_back(static_cast<uint32_t>(vk));
      return 0;
    });
  }
  // Returning true consumes Enter, so it reaches neither the edit nor the WM_KEYDOWN handler
  // above; every other message passes through unchanged.
  bool PreTranslateMessage(ui::MSG* msg) override {
    if (msg->message == ui::WM_KEYDOWN && msg->wParam == ui::VK_RETURN) {
      ++returns;
      return true;
    }
    return false;
  }
  std::vector<uint32_t> keys;
  int returns = 0;
};

TEST(WindowKeys, PreTranslationSeesKeysBeforeTheControlAndOnce) {
  KeyWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, 1, {0, 0, 200, 100}));
  parent.ShowWindow(ui::SW_SHOW);
  ui::CEdit edit;
  ASSERT_TRUE(edit.Create(ui::ES_LEFT, {}, &parent, 10));
  QTest::keyClick(edit.widget(), Qt::Key_Return);
  QTest::keyClicks(edit.widget(), "ab");
  EXPECT_EQ(parent.returns, 1);  // once, though the key passes the edit and its parent
  EXPECT_EQ(edit.GetWindowText(), "ab");
  // Sent to the parent's own widget, so it goes through the message map. Function key codes are
  // consecutive, which makes VK_F1 + 4 the code for F5. The list holds nothing else: Enter was
  // consumed and the letters stayed with the edit.
  QTest::keyClick(parent.widget(), Qt::Key_F5);
  EXPECT_EQ(parent.keys, (std::vector<uint32_t>{ui::VK_F1 + 4}));
}

// A window that keeps the mouse messages its pre-translation sees.
class HoverWnd : public ui::CWnd {
 public:
  // Only observes: returning false lets the move go on to the window it was meant for.
  bool PreTranslateMessage(ui::MSG* msg) override {
    if (msg->message == ui::WM_MOUSEMOVE)
      moves.push_back(
          {msg->hwnd, ui::GET_X_LPARAM(msg->lParam), ui::GET_Y_LPARAM(msg->lParam), msg->wParam});
    return false;
  }
  struct Move {
    ui::HWND hwnd;
    int32_t x;
    int32_t y;
    ui::WPARAM keys;
  };
  std::vector<Move> moves;
};

TEST(WindowMouse, MovesWithoutAButtonReachThePreTranslationOfTheWindowsUnderTheMouse) {
  HoverWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, 1, {0, 0, 300, 200}));
  parent.ShowWindow(ui::SW_SHOW);
  ui::CStatic label;
  ASSERT_TRUE(label.Create("ラベル", ui::SS_LEFT, {20, 30, 120, 50}, &parent, 10));
  // Lets the window finish showing before the mouse moves over it.
  ProcessEvents();
  QTest::mouseMove(label.widget(), QPoint(5, 6));
  ProcessEvents();
  ASSERT_FALSE(parent.moves.empty()) << "a hover without a button never reached the window";
  const HoverWnd::Move& last = parent.moves.back();
  // The parent sees the child's message unaltered: the handle is the label's and the position is
  // relative to the label. In the parent's coordinates the same point would be 25, 36.
  EXPECT_EQ(last.hwnd, label.GetSafeHwnd());
  EXPECT_EQ(last.x, 5);
  EXPECT_EQ(last.y, 6);
  EXPECT_EQ(last.keys, 0u);
}

}  // namespace
