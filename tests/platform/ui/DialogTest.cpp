// Modal dialogs with data exchange: the members go in, the keys end the dialog, a refused value
// keeps it open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Static.h"
#include "tests/support/UiTestSupport.h"

namespace {

// The values are public members: a test reads them after DoModal returns, when the controls no
// longer exist.
class QuantityDialog : public ui::CDialog {
 public:
  QuantityDialog() : ui::CDialog(19004) {}
  int32_t quantity = 5;
  std::string memo = "初期値";
  int32_t confirmed = 0;

 protected:
  // The numbers 10, 11 and 12 tie each control to its line in DoDataExchange and must change
  // together with it. The rectangles are empty because LayoutRows does the placing.
  void OnCreateControls() override {
    quantityEdit.Create(ui::ES_RIGHT, {}, this, 10);
    memoEdit.Create(ui::ES_LEFT, {}, this, 11);
    confirm.Create("確認(&K)", ui::BS_AUTOCHECKBOX, {}, this, 12);
    ok.Create("OK", ui::BS_DEFPUSHBUTTON, {}, this, ui::IDOK);
    cancel.Create("キャンセル", ui::BS_PUSHBUTTON, {}, this, ui::IDCANCEL);
    LayoutRows({{&quantityEdit, &memoEdit, &confirm}, {&ok, &cancel}});
  }
  // Runs in both directions, filling the controls at the start and reading them on OK. Each check
  // stands right after the transfer of its own value, so a refusal concerns the field just read.
  // The memo limit counts characters, not bytes: the initial memo has 3 characters but takes 9
  // bytes in UTF-8.
  void DoDataExchange(ui::CDataExchange* dx) override {
    ui::DDX_Text(dx, 10, quantity);
    ui::DDV_MinMaxInt(dx, quantity, 1, 999);
    ui::DDX_Text(dx, 11, memo);
    ui::DDV_MaxChars(dx, memo, 4);
    ui::DDX_Check(dx, 12, confirmed);
  }

 public:
  ui::CEdit quantityEdit, memoEdit;
  ui::CButton confirm, ok, cancel;
};

// Runs `steps` inside the dialog's modal loop, once it shows.
void WhileModal(std::function<void(QWidget*)> steps) {
  // Has to be called before DoModal, which blocks: the timer fires only once the modal loop
  // handles events. Locals that the steps capture by reference must live until DoModal returns.
  QTimer::singleShot(0, [steps] { steps(QApplication::activeModalWidget()); });
}

// Members are destroyed in reverse order, so the dialog goes first, then the scope, and last the
// recorder the scope refers to.
class DialogTest : public ::testing::Test {
 protected:
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  QuantityDialog dialog;
};

TEST_F(DialogTest, MembersShowInTheControlsAndEnterReadsThemBack) {
  WhileModal([this](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(dialog.quantityEdit.GetWindowText(), "5");
    EXPECT_EQ(dialog.memoEdit.GetWindowText(), "初期値");
    auto* quantity = static_cast<QLineEdit*>(dialog.quantityEdit.widget());
    // Typing replaces the selected text; without the selection, 12 would be added to the 5 already
    // there.
    quantity->selectAll();
    QTest::keyClicks(quantity, "12");
    QTest::keyClick(dialog.confirm.widget(), Qt::Key_Space);
    QTest::keyClick(quantity, Qt::Key_Return);  // the default button
  });
  EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  EXPECT_EQ(dialog.quantity, 12);
  EXPECT_EQ(dialog.confirmed, 1);
  EXPECT_FALSE(dialog.IsWindow());  // the window went, the members stay
  EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(DialogTest, EscapeCancelsWithoutReadingTheControls) {
  WhileModal([this](QWidget* modal) {
    // The typed text reaches only the control. Cancelling skips the exchange, so the member keeps
    // its 5.
    QTest::keyClicks(dialog.quantityEdit.widget(), "99");
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
  EXPECT_EQ(dialog.quantity, 5);
}

TEST_F(DialogTest, ARefusedValueKeepsTheDialogOpenAndSaysWhy) {
  struct Case {
    const char* quantity;
    const char* memo;
    const char* message;
  };
  // Each case breaks one rule: text that is no number, 1000 as the first value above 999, and a
  // memo of five characters beside a valid quantity.
  const Case cases[] = {{"abc", "", "整数を入力してください。"},
                        {"1000", "", "1 から 999 までの整数を入力してください。"},
                        {"3", "五文字以上", "4 文字以内で入力してください。"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    answers.boxes.clear();
    // A new dialog for each case, so no value carries over from the one before.
    QuantityDialog d;
    bool stillOpen = false;
    WhileModal([&](QWidget* modal) {
      d.quantityEdit.SetWindowText(c.quantity);
      d.memoEdit.SetWindowText(c.memo);
      // The outcome is read right after the click. The dialog must still be visible then, and
      // EndDialog closes it because DoModal would otherwise not return.
      d.ok.Click();
      stillOpen = modal->isVisible();
      d.EndDialog(ui::IDCANCEL);
    });
    EXPECT_EQ(d.DoModal(), ui::IDCANCEL);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, c.message);
    EXPECT_EQ(answers.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONEXCLAMATION);
  }
}

// The key rewritten before the dialog sees it: Enter in the quantity field moves on as Tab does
// (the screens' dialogs turn Enter into Tab in PreTranslateMessage).
class EnterAsTabDialog : public QuantityDialog {
 public:
  // Changes the message in place before the base class sees it. The window comparison limits this
  // to the quantity field, so Enter keeps its meaning in the other controls.
  bool PreTranslateMessage(ui::MSG* msg) override {
    if (msg->message == ui::WM_KEYDOWN && msg->wParam == ui::VK_RETURN &&
        msg->hwnd == quantityEdit.GetSafeHwnd())
      msg->wParam = ui::VK_TAB;
    return QuantityDialog::PreTranslateMessage(msg);
  }
};

TEST(DialogKeys, AKeyRewrittenBeforeTheDialogSeesItActsAsTheNewKey) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  EnterAsTabDialog dialog;
  std::string focusAfterEnter;
  bool openAfterEnter = false;
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    modal->activateWindow();
    // Lets the activation take effect before the focus is set and the key is sent.
    nuvo_test::ProcessEvents();
    dialog.quantityEdit.SetFocus();
    QTest::keyClick(dialog.quantityEdit.widget(), Qt::Key_Return);
    ui::CWnd* focus = ui::CWnd::GetFocus();
    // Falls back to the control's number or "none", so a failure tells where the focus went.
    focusAfterEnter = focus == &dialog.memoEdit ? "memo"
                      : focus                   ? std::to_string(focus->GetDlgCtrlID())
                                                : "none";
    openAfterEnter = modal->isVisible();
    // Ends the dialog with IDCANCEL; had Enter already pressed the default button, DoModal would
    // return IDOK.
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL) << "Enter did not end the dialog";
  EXPECT_TRUE(openAfterEnter);
  EXPECT_EQ(focusAfterEnter, "memo");
}

// A caption's access key takes the focus to the control after it; one shown as it is
// (SS_NOPREFIX) takes none.
class CaptionedDialog : public ui::CDialog {
 public:
  CaptionedDialog() : ui::CDialog(19005) {}

 protected:
  // The order of creation is what the test relies on: the memo caption comes directly before the
  // memo field. The plain caption is followed by the cancel button, so an access key wrongly taken
  // from it would move the focus there.
  void OnCreateControls() override {
    quantityEdit.Create(ui::ES_RIGHT, {}, this, 10);
    memoCaption.Create("メモ(&M):", ui::SS_LEFT, {}, this, 20);
    memoEdit.Create(ui::ES_LEFT, {}, this, 11);
    plainCaption.Create("数量(&Q)", ui::SS_LEFT | ui::SS_NOPREFIX, {}, this, 21);
    cancel.Create("キャンセル", ui::BS_PUSHBUTTON, {}, this, ui::IDCANCEL);
    LayoutRows({{&quantityEdit, &memoCaption, &memoEdit, &plainCaption}, {&cancel}});
  }

 public:
  ui::CEdit quantityEdit, memoEdit;
  ui::CStatic memoCaption, plainCaption;
  ui::CButton cancel;
};

TEST(DialogKeys, ACaptionsAccessKeyFocusesTheControlAfterIt) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  CaptionedDialog dialog;
  std::string afterAltM, afterAltQ;
  // Reads the focus as a control number, and is called inside the modal loop because the controls
  // are gone after DoModal.
  const auto focused = [] {
    ui::CWnd* focus = ui::CWnd::GetFocus();
    return focus != nullptr ? std::to_string(focus->GetDlgCtrlID()) : std::string("none");
  };
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    modal->activateWindow();
    dialog.quantityEdit.SetFocus();
    nuvo_test::ProcessEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    afterAltM = focused();
    // Back to control 10 first, so that "10" after Alt+Q means the focus did not move.
    dialog.quantityEdit.SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    afterAltQ = focused();
    EXPECT_EQ(dialog.memoCaption.GetWindowText(), "メモ(&M):");  // read back as set
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
  EXPECT_EQ(afterAltM, "11");
  EXPECT_EQ(afterAltQ, "10");
}

}  // namespace
