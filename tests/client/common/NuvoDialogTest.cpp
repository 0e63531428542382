// A dialog of the slip screens on the maker's dialog base, driven as a clerk drives it: Enter
// moving on from check boxes and lists, the status line, F1 help, the focus-move message,
// Alt+S on "登録(&S)", and the window layer's other controls (group box, three-state box,
// check list, progress bar, tooltip, cursor, colours).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/common/NuvButton.h"
#include "client/common/NuvEdit.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Dc.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/Static.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/ToolTipCtrl.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;

// Handlers, the moves list and FocusId() tell the controls apart by these ids alone, so each id
// has to stay unique within the dialog.
constexpr int32_t kCode = 19112;
constexpr int32_t kReference = 19174;
constexpr int32_t kPrintCheck = 19150;
constexpr int32_t kCarryCheck = 19151;
constexpr int32_t kFormRadio1 = 19152;
constexpr int32_t kFormRadio2 = 19153;
constexpr int32_t kItems = 19180;
constexpr int32_t kProgress = 19181;
constexpr int32_t kGroup = 19182;
constexpr int32_t kRegister = 19100;
constexpr int32_t kCancel = 19101;
// Not given to any control in OnCreateControls; it reaches the dialog base through
// CDlgFontInfo::statusId.
constexpr int32_t kStatus = 19007;

// A delivery-note-like settings dialog with one control of each kind.
class SettingsDialog : public ui::CNUVODialog {
 public:
  // The handlers are registered here, before DoModal creates the controls, so the focus that
  // OnInitDialog gives to the code field already finds its handler.
  SettingsDialog() {
    // The first parameter carries the handle of the control being left and the high word of the
    // second the key. Both are kept as "id:key"; a handle that belongs to no window is recorded
    // with id 0.
    OnMessage(ui::NUVM_KEYNAVIGATE, [this](ui::WPARAM w, ui::LPARAM l) {
      ui::CWnd* from = ui::CWnd::FromHandle(ui::HwndFromParam(w));
      moves.push_back(std::to_string(from ? from->GetDlgCtrlID() : 0) + ":" +
                      std::to_string(ui::HIWORD(static_cast<uintptr_t>(l))));
      return ui::LRESULT{0};
    });
    // The flag is set before the dialog ends, so the test can tell that this handler ran and not
    // just that DoModal returned IDOK.
    OnEvent<ui::ButtonEvents::Click>(kRegister, [this] {
      registered = true;
      EndDialog(ui::IDOK);
      return true;
    });
    OnEvent<ui::ButtonEvents::Click>(kCancel, [this] {
      EndDialog(ui::IDCANCEL);
      return true;
    });
    // Fires first through code.SetFocus() in OnInitDialog, which is why the status text is already
    // there when the test's steps begin.
    OnEvent<ui::EditEvents::FocusGained>(kCode, [this] {
      SetStatusWindowText("セット商品のコードを入力します。");
      return true;
    });
  }

  // The caption is recognised by its address, and only for the static kind; it gets blue text on a
  // light yellow brush. An empty result for the others means no brush is chosen here.
  std::optional<ui::CBrush> OnCtlColor(ui::CDC* dc, ui::CWnd* control, ui::UINT kind) override {
    if (control == &caption && kind == ui::CTLCOLOR_STATIC) {
      dc->SetTextColor(ui::RGB(0, 0, 160));
      return ui::CBrush(ui::RGB(255, 255, 210));
    }
    return std::nullopt;
  }

  nuvclient::CNuvEdit code;
  nuvclient::CNuvButton reference, registerButton, cancelButton;
  ui::CButton group, printCheck, carryCheck, radio1, radio2;
  ui::CCheckListBox items;
  ui::CProgressCtrl progress;
  ui::CStatic caption;
  // Filled by the NUVM_KEYNAVIGATE handler in the order of the moves; the test reads it after
  // DoModal has returned.
  std::vector<std::string> moves;
  // One control id for each help request, so a request raised twice or for the wrong control shows
  // up in the comparison.
  std::vector<int32_t> helped;
  bool registered = false;

 protected:
  // Rectangles stay empty here because the cell size is only asked for in OnInitDialog, which
  // places everything. The creation order matters: the test expects Enter to go from printCheck to
  // carryCheck, and from items to registerButton, past the progress bar.
  void OnCreateControls() override {
    caption.Create("セットコード(&C):", ui::SS_LEFT, {}, this, 19116);
    code.Create("", 0, {}, this, kCode);
    reference.Create("", 0, {}, this, kReference);
    group.Create("印字要・不要(&G):", ui::BS_GROUPBOX, {}, this, kGroup);
    printCheck.Create("単価を印字する", ui::BS_AUTOCHECKBOX, {}, this, kPrintCheck);
    carryCheck.Create("前回残高", ui::BS_AUTO3STATE, {}, this, kCarryCheck);
    radio1.Create("納品書", ui::BS_AUTORADIOBUTTON, {}, this, kFormRadio1);
    radio2.Create("請求書", ui::BS_AUTORADIOBUTTON, {}, this, kFormRadio2);
    items.Create(0, {}, this, kItems);
    progress.Create(0, {}, this, kProgress);
    registerButton.Create("", 0, {}, this, kRegister);
    cancelButton.Create("", 0, {}, this, kCancel);
  }
  bool OnInitDialog() override {
    ui::CNUVODialog::OnInitDialog();
    // Laid out in "Ｗ" units, as the slip screens' dialogs lay themselves out.
    const ui::CSize cell = GetCharCell();
    // Heights of one and a half cells are written 3 * h / 2, multiplying first to lose less in
    // integer division: with h = 15 that gives 22, while 3 * (h / 2) would give 21.
    const int32_t w = cell.cx;
    const int32_t h = cell.cy;
    caption.MoveWindow(w, h, 8 * w, 3 * h / 2);
    code.MoveWindow(9 * w, h, 8 * w, 3 * h / 2);
    reference.MoveWindow(17 * w, h, 2 * w, 3 * h / 2);
    // The frame runs from 3h to 15h and so encloses both check boxes, both radios and the list,
    // which ends at 14.5h. The progress bar at 16h lies below it.
    group.MoveWindow(w / 2, 3 * h, 24 * w, 12 * h);
    printCheck.MoveWindow(w, 4 * h + h / 2, 10 * w, 3 * h / 2);
    carryCheck.MoveWindow(12 * w, 4 * h + h / 2, 10 * w, 3 * h / 2);
    radio1.MoveWindow(w, 6 * h + h / 2, 6 * w, 3 * h / 2);
    radio2.MoveWindow(8 * w, 6 * h + h / 2, 6 * w, 3 * h / 2);
    items.MoveWindow(w, 8 * h + h / 2, 14 * w, 6 * h);
    progress.MoveWindow(w, 16 * h, 24 * w, h);
    registerButton.MoveWindow(26 * w, h, 7 * w, 3 * h / 2);
    cancelButton.MoveWindow(26 * w, 3 * h, 7 * w, 3 * h / 2);
    // The "&S" makes S the button's mnemonic, which the Alt+S step at the end of the test relies
    // on.
    registerButton.put_Text("登録(&S)");
    cancelButton.put_Text("キャンセル");
    reference.put_Text("…");
    for (const char* item : {"伝票番号", "担当者", "部門", "摘要"})
      items.AddString(item);
    // Needs the strings added above: index 1 is the second item, "担当者".
    items.SetCheck(1, ui::BST_CHECKED);
    // The third state is open to this box because it was created with BS_AUTO3STATE.
    carryCheck.SetCheck(ui::BST_INDETERMINATE);
    // The range comes before the position: 150 fits in 0 to 200 and fills three quarters of the
    // bar, but would lie outside the 0 to 100 that a Windows progress bar starts with.
    progress.SetRange32(0, 200);
    progress.SetPos(150);
    // The rightmost buttons end at 33w and the progress bar at 17h, which leaves one cell free at
    // the right and three below.
    SetDialogSize(34 * w, 20 * h);
    code.SetFocus();
    // As in MFC, false says that the focus has been set here, so the dialog must not move it to
    // its first control.
    return false;
  }
  // Notes which control asked and shows the same text for whichever it was, placed by that
  // control. Returning true marks the request as handled.
  bool OnHelpInfo(ui::HELPINFO* info) override {
    helped.push_back(info->iCtrlId);
    ShowContextHelp("セット商品のコードを入力します。F8で参照できます。",
                    ui::CWnd::FromHandle(info->hItemHandle));
    return true;
  }
};

// Call it just before DoModal, which blocks: the zero timer fires inside the dialog's own event
// loop, when the modal widget exists. The steps are captured by value because this function has
// returned by then. They must end the dialog themselves, or DoModal does not return.
void WhileModal(std::function<void(QWidget*)> steps) {
  QTimer::singleShot(0, [steps] {
    QWidget* modal = QApplication::activeModalWidget();
    modal->activateWindow();
    ProcessEvents();
    steps(modal);
  });
}

// The key goes to whichever widget has the focus at that moment, so a step that needs a certain
// control focuses it first. Events are processed afterwards so that the next line sees the result.
void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, mods);
  ProcessEvents();
}

// Gives -1 when no window of the layer has the focus, a value that matches none of the control
// ids.
int32_t FocusId() {
  ui::CWnd* focus = ui::CWnd::GetFocus();
  return focus ? focus->GetDlgCtrlID() : -1;
}

std::string OutputFile(const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
}

TEST(NuvoDialog, AClerkMovesThroughTheDialogByKeysAndRegistersWithAltS) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scope{answers};
  SettingsDialog dialog;
  ui::CDlgFontInfo info;
  info.dialogId = 19023;
  info.font = ui::GetDefaultGuiFont();
  info.statusId = kStatus;
  // Lets Enter move the focus as Tab does. The steps press Enter, yet the move expected from the
  // check box is reported with VK_TAB.
  info.enterAsTab = 1;
  dialog.SetDlgFontInfo(info);
  // One character too long on purpose of the check below: the dialog keeps the first seven,
  // "J6360XY".
  dialog.SetProgramId("J6360XYZ");
  // The steps collect what they see as text, and one comparison after DoModal checks both the
  // values and their order.
  std::vector<std::string> facts;
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    facts.push_back("status:" + dialog.GetStatusWindowText());
    // F1 on the code field: help by the field, until the next key.
    Key(Qt::Key_F1);
    facts.push_back("help:" + std::to_string(!dialog.GetContextHelpText().empty()));
    // The screen around the dialog, so that the help popup (a window of its own) shows too.
    const QRect area = modal->frameGeometry();
    (void)QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(QString::fromStdString(OutputFile("nuvo-dialog.png")));
    nuvo_test::TypeText(QApplication::focusWidget(), "12");
    ProcessEvents();
    facts.push_back("help after key:" + std::to_string(!dialog.GetContextHelpText().empty()));
    // Enter on a check box and a list moves on as Tab does; the box keeps its state.
    dialog.printCheck.SetFocus();
    ProcessEvents();
    Key(Qt::Key_Return);
    facts.push_back("after check:" + std::to_string(FocusId()));
    facts.push_back("checked:" + std::to_string(dialog.printCheck.GetCheck()));
    dialog.items.SetFocus();
    ProcessEvents();
    Key(Qt::Key_Space);  // turns the current item's box
    Key(Qt::Key_Return);
    facts.push_back("after list:" + std::to_string(FocusId()));
    // A click on a radio selects it.
    QTest::mouseClick(dialog.radio2.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    ProcessEvents();
    facts.push_back("radio2:" + std::to_string(dialog.radio2.GetCheck()));
    // Taken before Alt+S, to show that the Enter presses above moved the focus without closing the
    // dialog.
    facts.push_back("open:" + std::to_string(modal->isVisible()));
    Key(Qt::Key_S, Qt::AltModifier);
    // If Alt+S did not work, the dialog is ended here so that DoModal returns; the additional fact
    // then makes the comparison fail.
    if (modal->isVisible()) {
      facts.push_back("Alt+S left the dialog open");
      dialog.EndDialog(ui::IDCANCEL);
    }
  });
  EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  EXPECT_TRUE(dialog.registered);
  EXPECT_EQ(dialog.GetProgramId(), "J6360XY");
  EXPECT_EQ(facts, (std::vector<std::string>{
                       "status:セット商品のコードを入力します。", "help:1", "help after key:0",
                       "after check:" + std::to_string(kCarryCheck), "checked:0",
                       "after list:" + std::to_string(kRegister), "radio2:1", "open:1"}));
  EXPECT_EQ(dialog.helped, (std::vector<int32_t>{kCode}));
  // The check box and the list reported the keys that moved the focus from them.
  EXPECT_NE(std::find(dialog.moves.begin(), dialog.moves.end(),
                      std::to_string(kPrintCheck) + ":" + std::to_string(ui::VK_TAB)),
            dialog.moves.end())
      << ::testing::PrintToString(dialog.moves);
}

// A form in sticky-note mode: the note cursor over it, and the note of the field under the mouse
// as a tooltip, as the slip views relay their mouse moves.
class NoteForm : public ui::CWnd {
 public:
  NoteForm() {
    // The form answers for its child fields too: the test hovers over a field and finds the note
    // cursor there. Returning 1 says the cursor has been set, 0 leaves the field its own.
    OnMessage(ui::WM_SETCURSOR, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
      if (!noteMode)
        return 0;
      ui::SetCursor(ui::LoadResourceCursor(172));
      return 1;
    });
  }
  // Shows the tooltip each mouse move before it is dispatched. Returning false lets the message go
  // on to the field it was meant for.
  bool PreTranslateMessage(ui::MSG* msg) override {
    if (msg->message == ui::WM_MOUSEMOVE)
      tip.RelayEvent(msg);
    return false;
  }
  ui::CToolTipCtrl tip;
  bool noteMode = true;
};

TEST(WindowLayer, HoverShowsTheNoteCursorAndTheToolTipOfTheFieldUnderTheMouse) {
  NoteForm form;
  ASSERT_TRUE(form.Create(nullptr, 1, {0, 0, 300, 120}));
  form.ShowWindow(ui::SW_SHOW);
  ui::CStatic noted, plain;
  ASSERT_TRUE(noted.Create("フセンあり", ui::SS_LEFT, {10, 10, 120, 30}, &form, 10));
  ASSERT_TRUE(plain.Create("フセンなし", ui::SS_LEFT, {10, 50, 120, 70}, &form, 11));
  ASSERT_TRUE(form.tip.Create(&form, ui::TTS_NOPREFIX));
  // Only this field becomes a tool; the plain one is there to show that the tip goes away over a
  // field without a note.
  ASSERT_TRUE(form.tip.AddTool(&noted, "納期を確認すること"));
  ProcessEvents();

  QTest::mouseMove(noted.widget(), QPoint(5, 5));
  ProcessEvents();
  EXPECT_EQ(form.tip.GetShownText(), "納期を確認すること");
  EXPECT_EQ(noted.widget()->cursor().shape(), Qt::BitmapCursor) << "the note cursor shows";
  // Point (5, 5) of the field goes out as a mouse move, comes back in screen coordinates and must
  // be (5, 5) again once converted to the field.
  ui::CPoint at;
  ASSERT_TRUE(ui::GetCursorPos(&at));
  noted.ScreenToClient(&at);
  EXPECT_EQ(at, (ui::CPoint{5, 5}));

  QTest::mouseMove(plain.widget(), QPoint(5, 5));
  ProcessEvents();
  EXPECT_EQ(form.tip.GetShownText(), "") << "off the noted field the tip goes";
  form.noteMode = false;
  QTest::mouseMove(noted.widget(), QPoint(6, 6));
  ProcessEvents();
  EXPECT_NE(noted.widget()->cursor().shape(), Qt::BitmapCursor) << "the field's own cursor again";
  // The tool stays registered and only loses its text. The move that follows goes to a new point,
  // so the pointer really moves within the field.
  form.tip.UpdateTipText("", &noted);
  QTest::mouseMove(noted.widget(), QPoint(7, 7));
  ProcessEvents();
  EXPECT_EQ(form.tip.GetShownText(), "") << "a tool without text shows nothing";
  EXPECT_EQ(ui::CToolTipCtrl::GetToolText(&noted), "") << "a relayed tool shows only when relayed";

  // A control's tooltip for itself (a hyperlink's address) shows without relaying.
  ui::CToolTipCtrl own;
  ASSERT_TRUE(own.Create(&plain));
  ASSERT_TRUE(own.AddTool(&plain, "https://example.jp/"));
  EXPECT_EQ(ui::CToolTipCtrl::GetToolText(&plain), "https://example.jp/");
  // The changed text is found at once by the static lookup, without adding the tool again.
  own.UpdateTipText("https://example.jp/help", &plain);
  EXPECT_EQ(ui::CToolTipCtrl::GetToolText(&plain), "https://example.jp/help");
}

// Sizes depend on the screen and the font, so they are only checked to be positive; an index that
// is not known must give 0.
TEST(WindowLayer, SystemMetricsAndDialogUnitsFollowTheScreenAndTheFont) {
  EXPECT_GT(ui::GetSystemMetrics(ui::SM_CXSCREEN), 0);
  EXPECT_GT(ui::GetSystemMetrics(ui::SM_CYCAPTION), 0);
  EXPECT_GT(ui::GetSystemMetrics(ui::SM_CXVSCROLL), 0);
  EXPECT_EQ(ui::GetSystemMetrics(9999), 0);
  const ui::CSize base = ui::DialogBaseUnits(ui::GetDefaultGuiFont());
  EXPECT_GT(base.cx, 0);
  EXPECT_GT(base.cy, base.cx);
  // Width sits in the low word and height in the high word: a base of 8 x 16 packs to 16 * 65536 +
  // 8 = 1048584.
  EXPECT_EQ(ui::GetDialogBaseUnits(),
            static_cast<int32_t>(
                ui::MAKELPARAM(static_cast<uint16_t>(base.cx), static_cast<uint16_t>(base.cy))));
  // The credit-limit dialog's 155 x 105 dialog units.
  ui::CRect rect{0, 0, 155, 105};
  ui::DialogUnitsToPixels(ui::GetDefaultGuiFont(), &rect);
  // Four horizontal units make one base width and eight vertical units one base height. With a
  // base of 8 x 16 the rectangle becomes 310 x 210 pixels; fractions are cut off, so a width of 7
  // gives 271.
  EXPECT_EQ(rect.right, 155 * base.cx / 4);
  EXPECT_EQ(rect.bottom, 105 * base.cy / 8);
}

}  // namespace
