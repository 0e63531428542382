// The maker's screen classes and components that the slip screens open: the sticky-note dialog,
// the condition store and its dialog, the input settings, the index pane, the pending-slip list
// and the users' rights, each driven by keyboard and mouse and pictured.
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "client/common/IndexWnd.h"
#include "client/common/NuvFUDlg.h"
#include "client/common/NuvoHSijiIo.h"
#include "platform/components/interfaces/NameListInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/win/Profile.h"
#include "tests/platform/components/screens/ScreenSite.h"

namespace {

using nuvo_test::ProcessEvents;

// Drives dialogs, panes and data components through real key presses and clicks, then checks what
// they return, store or send to their owner. Because a modal call blocks until its window closes,
// each test queues its steps with WhileModal first and makes the opening call afterwards; the
// steps then run inside the dialog's own event loop. They share the test's locals by reference, so
// what they collect can be checked once the call returns. Two small window classes stand in for
// the owners and record the messages they receive. Slip and name tests insert their own rows into
// the sample company before they search.
class ScreenDialogsTest : public nuvo_test::ScreenSite {
 protected:
  // Takes the first button whose whole text equals `text`. A missing button is recorded as a
  // failure without leaving the caller; if the dialog then stays open, WhileModal rejects it, so
  // the blocked call still returns.
  static void ClickButton(QWidget* window, const char* text) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      if (button->text() == QString::fromUtf8(text)) {
        QTest::mouseClick(button, Qt::LeftButton);
        ProcessEvents();
        return;
      }
    }
    ADD_FAILURE() << "no button " << text;
  }
};

TEST_F(ScreenDialogsTest, AStickyNoteIsSetRemovedOrLeftAsItWas) {
  struct Case {
    int32_t hasNote;
    const char* typed;  // nullptr: a button instead
    Qt::Key key;
    int32_t answer;
    const char* text;
  };
  // The last two ways out of an existing note meet in kRemoved or part from it: confirming an
  // emptied line counts as removal, while Escape after typing counts as cancelled whatever was
  // typed.
  const Case cases[] = {
      {0, "納期確認", Qt::Key_Return, nuvclient::CNuvFUDlg::kSet, "納期確認"},
      {1, nullptr, Qt::Key_D, nuvclient::CNuvFUDlg::kRemoved, ""},  // Alt+D: はがす
      {1, "書き直し", Qt::Key_Escape, nuvclient::CNuvFUDlg::kCancelled, "前のメモ"},
      {1, "", Qt::Key_Return, nuvclient::CNuvFUDlg::kRemoved, ""},
  };
  bool pictured = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    nuvclient::CNuvFUDlg note(c.hasNote);
    note.SetFusen(com::Variant("前のメモ"));
    WhileModal([&](QWidget* modal) {
      ASSERT_NE(modal, nullptr);
      // nullptr and "" differ here: nullptr leaves the line untouched and goes straight to the Alt
      // key, while "" clears the old memo and types nothing, so Return confirms an empty note.
      if (c.typed != nullptr) {
        // The unchecked cast relies on the dialog opening with the focus in its line edit.
        // Clearing comes first because Type adds to the text already there.
        static_cast<QLineEdit*>(QApplication::focusWidget())->clear();
        Type(c.typed);
      }
      if (!pictured) {
        Picture(modal, "sticky-note.png");
        pictured = true;
      }
      Key(c.key, c.typed == nullptr ? Qt::AltModifier : Qt::NoModifier);
    });
    EXPECT_EQ(note.ShowDialog(ui::CFont()), c.answer);
    if (c.answer != nuvclient::CNuvFUDlg::kCancelled) {
      EXPECT_EQ(note.GetFusen().bstr(), c.text);
    }
  }
}

TEST_F(ScreenDialogsTest, TheConditionStoreKeepsItemsInTheirTypesAndItsDialogChangesThem) {
  {
    // The block ends this store's life before the second one is built, so the values found later
    // cannot come from this object's memory.
    nuvclient::CNuvoHSijiIo store("J6361");
    ASSERT_EQ(store.LoadSijiData(), 0);
    // Starts at a value the store is not expected to give, so an output left unwritten cannot pass
    // for the default 1.
    int32_t output = -1;
    ASSERT_TRUE(store.GetSijiItemlong(nuvclient::CNuvoHSijiIo::kOutput, "s_output", &output));
    EXPECT_EQ(output, 1) << "a preview until the clerk chooses";
    ado::RecordsetPtr conditions = ado::MakeRecordset({{"sh_cyohyo", ado::adSmallInt, 2},
                                                       {"sh_startdate", ado::adInteger, 4},
                                                       {"sh_memo", ado::adVarWChar, 40}});
    // The values follow the column order above. int16_t{0} is spelled out because a plain 0 would
    // be an int and not match the adSmallInt column, whose type is checked after reloading.
    std::vector<com::Variant> values{com::Variant(int16_t{0}), com::Variant(20240501),
                                     com::Variant("月末分")};
    conditions->AppendRow(values);
    ASSERT_EQ(store.PutHSijiData(conditions.get(), nuvclient::CNuvoHSijiIo::kSearch), 0);
    // Changes a single item of the set just stored, from 0 to 1. The second store must read back
    // 1, which shows that the later item change is kept as well as the whole set.
    ASSERT_EQ(store.PutSijiItemShort(nuvclient::CNuvoHSijiIo::kSearch, "sh_cyohyo", 1, 1), 0);
    // A kind the store does not have gives a null recordset, so a caller has to test the pointer
    // before reading from it.
    EXPECT_EQ(store.GetHSijiData(7), nullptr);
  }
  // Another store of the program finds them again, each in its type.
  nuvclient::CNuvoHSijiIo store("J6361");
  store.LoadSijiData();
  const ado::RecordsetPtr kept = store.GetHSijiData(nuvclient::CNuvoHSijiIo::kSearch);
  // The type is checked apart from the value, since the number 1 alone would not tell whether it
  // came back as a 16-bit integer.
  EXPECT_EQ(kept->GetValue("sh_cyohyo").vt(), com::VT_I2);
  EXPECT_EQ(kept->GetValue("sh_cyohyo").i2(), 1);
  EXPECT_EQ(kept->GetValue("sh_startdate").i4(), 20240501);
  EXPECT_EQ(kept->GetValue("sh_memo").bstr(), "月末分");

  // The clerk changes the start date and chooses the print.
  ui::CWnd owner;
  ASSERT_TRUE(owner.Create(nullptr, 1, {0, 0, 300, 100}));
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    // The edits are picked by position: index 1 is the start date, second of the three stored
    // columns. The size check guards that index and stops the steps if the dialog gains or loses a
    // field.
    auto edits = modal->findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 3);
    edits[1]->setFocus();
    // With the old date selected, typing replaces 20240501 instead of adding digits to it.
    edits[1]->selectAll();
    Type("20240601");
    for (QRadioButton* radio : modal->findChildren<QRadioButton*>()) {
      // The click is aimed at the round mark near the left edge. Without a point QTest clicks the
      // widget's centre, which can be empty space when the button is wider than its label.
      if (radio->text().startsWith(QStringLiteral("印刷")))
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    }
    ProcessEvents();
    Picture(modal, "condition-dialog.png");
    Key(Qt::Key_Return);  // on a radio button Enter moves on, as Tab does
    // Enter has only moved the focus, so the dialog is still open and needs this click to store
    // the changes and answer 1.
    ClickButton(modal, "OK");
  });
  EXPECT_EQ(store.OpenDlgHSiji(&owner, 0), 1);
  int32_t output = 0;
  ASSERT_TRUE(store.GetSijiItemlong(nuvclient::CNuvoHSijiIo::kOutput, "s_output", &output));
  EXPECT_EQ(output, 2);
  int32_t start = 0;
  ASSERT_TRUE(store.GetSijiItemlong(nuvclient::CNuvoHSijiIo::kSearch, "sh_startdate", &start));
  EXPECT_EQ(start, 20240601);
  // Cancelled, it stores nothing.
  WhileModal([&](QWidget*) { Key(Qt::Key_Escape); });
  EXPECT_EQ(store.OpenDlgHSiji(&owner, 0), 2);
  // An id that could name another section keeps its conditions in memory only.
  nuvclient::CNuvoHSijiIo odd("J6361]x");
  odd.LoadSijiData();
  EXPECT_EQ(odd.PutSijiItemlong(0, "sh_x", 5, 1), 0);
  // Makes sure there is at least one section to look at; with none, the loop below would pass
  // without checking anything.
  EXPECT_TRUE(win::GetPrivateProfileSectionNames("NUVOHSJ.CFG").size() >= 1);
  for (const std::string& section : win::GetPrivateProfileSectionNames("NUVOHSJ.CFG"))
    EXPECT_EQ(section.find(']'), std::string::npos) << section;
}

TEST_F(ScreenDialogsTest, TheInputSettingsOfferTheSwitchesOfTheFlagsAndWriteThemOnOk) {
  auto settings = Create<components::IInputConfig>(components::kClsidInputConfig);
  // The sales slip screen's flag word with the first project class in use.
  const int32_t flags = 0x1FFB0F7 | 0x10000000;
  // Filled while the dialog is open and compared after it has closed, when the check boxes
  // themselves may no longer exist.
  std::vector<QString> offered;
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    for (QCheckBox* box : modal->findChildren<QCheckBox*>())
      offered.push_back(box->text());
    for (QCheckBox* box : modal->findChildren<QCheckBox*>()) {
      // Toggles just this one box, again on its mark and not at the centre, so the settings
      // written on OK differ from those the dialog opened with.
      if (box->text() == QStringLiteral("商品"))
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    }
    ProcessEvents();
    Picture(modal, "input-settings.png");
    ClickButton(modal, "OK");
  });
  int32_t result = 0;
  ASSERT_EQ(settings->ShowDialog(flags, &result), com::S_OK);
  EXPECT_EQ(result, ui::IDOK);
  // Each default is the opposite of the expected value: a missing first key would read 0 and a
  // missing second one 1. Both checks therefore pass only if OK really wrote the keys.
  EXPECT_EQ(win::GetPrivateProfileInt("NInpConfig", "NSmsm_inp", 0, "NUVO.CFG"), 1);
  EXPECT_EQ(win::GetPrivateProfileInt("NInpConfig", "NTmsm_inp", 1, "NUVO.CFG"), 0);
  EXPECT_NE(std::find(offered.begin(), offered.end(), QStringLiteral("プロジェクト1")),
            offered.end());
  EXPECT_EQ(std::find(offered.begin(), offered.end(), QStringLiteral("仕入先")), offered.end())
      << "the sales screen offers no supplier switch";
}

// The view beside the index pane: it hears the pane's requests.
class PaneView : public ui::CWnd {
 public:
  PaneView() {
    // The handler captures `this`, so it writes into the very object the test holds. Requests are
    // appended in order of arrival, which lets the test compare the whole sequence, repeats
    // included.
    OnMessage(nuvclient::CIndexWnd::kMsgPaneRequest, [this](ui::WPARAM kind, ui::LPARAM value) {
      requests.push_back({static_cast<int32_t>(kind), static_cast<int32_t>(value)});
      return ui::LRESULT{0};
    });
  }
  std::vector<std::pair<int32_t, int32_t>> requests;
};

TEST_F(ScreenDialogsTest, TheIndexPaneListsFoldersAndItemsAndTellsTheViewWhatWasPicked) {
  ui::CWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, 1, {0, 0, 480, 300}));
  frame.ShowWindow(ui::SW_SHOW);
  nuvclient::CIndexWnd pane;
  ASSERT_TRUE(pane.Create(0, {0, 0, 200, 300}, &frame, 0xE900, 3));
  PaneView view;
  ASSERT_TRUE(view.Create(&frame, 0xE901, {200, 0, 480, 300}));
  pane.AddFolder("受入対象伝票の種類", 0);
  pane.AddFolder("作成対象伝票の種類", 1);
  int32_t item = 0;
  for (const char* name : {"見積伝票", "受注伝票", "売上伝票"})
    pane.InsertItem(0, item++, name, 0);
  // Item numbers start again at 0 in each folder, so an item is identified by folder and number
  // together.
  item = 0;
  for (const char* name : {"見積伝票", "受注伝票"})
    pane.InsertItem(1, item++, name, 0);
  pane.SetNotifyWnd(&view);
  // Selecting a folder from code leaves no entry in the view's list although the view is already
  // registered; the sequence checked below begins with the first key press.
  ASSERT_TRUE(pane.SetSelFolder(0));
  // Keys go to the focused widget, so the frame is activated and the pane focused before any are
  // sent.
  frame.widget()->activateWindow();
  pane.SetFocus();
  ProcessEvents();

  // From the folder's line the first Down lands on item 0 and sends {1, 0}, the second on item 1
  // and sends {1, 1}. Return repeats {1, 1}, and Tab sends {6, 0}.
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);  // 受注伝票 of the import folder
  Key(Qt::Key_Tab);     // on to the view
  Picture(frame.widget(), "index-pane.png");
  EXPECT_EQ(pane.GetSelFolder(), 0);
  EXPECT_EQ(pane.GetSelItem(), 1);
  // A click on the export folder's line, the fifth.
  const int line = QFontMetrics(pane.widget()->font()).height() + 6;
  QTest::mouseClick(pane.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 4 * line + line / 2));
  ProcessEvents();
  // Each arrow onto an item picks it, as Return does: the view beside shows what the clerk walks.
  EXPECT_EQ(view.requests,
            (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {1, 1}, {1, 1}, {6, 0}, {5, 1}}));
  // Picking a folder's line moves the folder selection and drops the item selection, hence -1. A
  // folder index out of range is refused.
  EXPECT_EQ(pane.GetSelFolder(), 1);
  EXPECT_EQ(pane.GetSelItem(), -1);
  EXPECT_FALSE(pane.SetSelFolder(7));
}

// The slip form the pending list reports its choice to.
class ChoiceOwner : public ui::CWnd {
 public:
  ChoiceOwner() {
    OnMessage(components::kMsgPendingSlipChosen, [this](ui::WPARAM w, ui::LPARAM l) {
      // By the usual smart-pointer convention Attach takes over the reference the message carries,
      // without adding one, and releases it when the handler ends. The fields are therefore copied
      // out here and the row is not kept.
      const ado::RecordsetPtr row = ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(l));
      button = ui::HwndFromParam(w);
      slip = row->GetValue("SlipID").i4();
      number = row->GetValue("Denno").i4();
      return ui::LRESULT{0};
    });
  }
  ui::HWND button{};
  int32_t slip = 0;
  int32_t number = 0;
};

TEST_F(ScreenDialogsTest, ThePendingOrderSlipsOfACustomerAreListedAndOneIsChosen) {
  // Two open order slips of 大阪物産 and a closed one, and one of another customer.
  session().Execute(
      "INSERT INTO NJuch (NJuchID, NJuchDkbn, NJuchDenno, NJuchYmd1, NJuchLink1OldID, "
      "NJuchCloseDate) VALUES (11, 80, 501, 20240501, 2002, 0), (12, 80, 502, 20240502, 2002, 0), "
      "(13, 80, 503, 20240503, 2002, 20240510), (14, 80, 504, 20240504, 2003, 0)");
  auto list = Create<components::IPendingSlipList>(components::kClsidPendingSlipList);
  int32_t result = -1;
  // Kind 2 asks for order slips. The next argument selects the search: 2 by customer, here 2002,
  // with the number left 0, and 1 by slip number. A result of 0 means something was found.
  ASSERT_EQ(list->FindSlips("J6360", 2, 2, 2002, 0, &result), com::S_OK);
  EXPECT_EQ(result, 0);

  ChoiceOwner owner;
  ASSERT_TRUE(owner.Create(nullptr, 1, {0, 0, 300, 100}));
  // A window of its own, so that its handle differs from the owner's and the message can be seen
  // to name the button and not the form.
  ui::CWnd listButton;
  ASSERT_TRUE(listButton.Create(&owner, 19070, {10, 10, 40, 30}));
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    auto* lines = modal->findChild<QListWidget*>();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->count(), 2) << "the closed slip and the other customer's are not pending";
    Picture(modal, "pending-slips.png");
    // The list opens on its first line, slip 11, so one Down reaches slip 12 with number 502, and
    // Return chooses it.
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
  });
  int32_t selection = 0;
  ASSERT_EQ(list->ShowSlipList(ui::ToWParam(owner.GetSafeHwnd()),
                               ui::ToWParam(listButton.GetSafeHwnd()), &selection, &result),
            com::S_OK);
  // The two calls use `result` differently: here 1 reports a choice made, while from FindSlips 1
  // means that nothing was found.
  EXPECT_EQ(result, 1);
  EXPECT_EQ(selection, 12);
  EXPECT_EQ(owner.button, listButton.GetSafeHwnd()) << "the form hears which button asked";
  EXPECT_EQ(owner.slip, 12);
  EXPECT_EQ(owner.number, 502);

  // By number: a closed slip is found, and answers -1 when chosen.
  ASSERT_EQ(list->FindSlips("J6360", 2, 1, 2002, 503, &result), com::S_OK);
  EXPECT_EQ(result, 0);
  WhileModal([&](QWidget*) { Key(Qt::Key_Return); });
  // No owner and no button are given, so the choice is read from `selection` alone. The -1 lets a
  // caller tell a slip that is no longer open from a usable slip id.
  ASSERT_EQ(list->ShowSlipList(0, 0, &selection, &result), com::S_OK);
  EXPECT_EQ(selection, -1);
  // A number that no slip has is still a successful call; only `result` tells the difference. An
  // unsupported kind, as in the last check, fails with E_INVALIDARG instead.
  ASSERT_EQ(list->FindSlips("J6360", 2, 1, 2002, 999, &result), com::S_OK);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(list->FindSlips("J6360", 3, 2, 2002, 0, &result), com::E_INVALIDARG);
}

// An estimate is used only where a slip of a kind that takes estimates over names it: other
// kinds keep other ids in the same column (a purchase order its arrangement's, a purchase slip
// its arrangement's, a payment slip its offset slip's, a transfer slip a warehouse's).
TEST_F(ScreenDialogsTest, OnlyTheSlipsThatTakeEstimatesOverUseThem) {
  struct Case {
    int32_t estimate;
    const char* slip;  // the slip that names the estimate's id
    // True if the estimate must still be open after `slip` is inserted; choosing it then gives its
    // id, otherwise -1.
    bool pending;
  };
  // Slip kinds 80, 25 and 50 use up the estimate. Kinds 85, 10, 20 and 70 hold the same number in
  // the same column and must leave it pending, so matching on the id without the kind would fail
  // here. Estimate 8 has no slip and serves as the control.
  const Case cases[] = {
      {1, "INSERT INTO NJuch (NJuchDkbn, NJuchNMithID) VALUES (80, 1)", false},
      {2, "INSERT INTO NJuch (NJuchDkbn, NJuchNMithID) VALUES (85, 2)", true},
      {3, "INSERT INTO NSykh (NSykhDkbn, NSykhNMithID) VALUES (25, 3)", false},
      {4, "INSERT INTO NDfh (NDfhDkbn, NDfhNMithID) VALUES (50, 4)", false},
      {5, "INSERT INTO NDfh (NDfhDkbn, NDfhNMithID) VALUES (10, 5)", true},
      {6, "INSERT INTO NDfh (NDfhDkbn, NDfhNMithID) VALUES (20, 6)", true},
      {7, "INSERT INTO NDfh (NDfhDkbn, NDfhNMithID) VALUES (70, 7)", true},
      {8, nullptr, true},
  };
  // All estimates and slips are in place before the first search, so each estimate is judged with
  // the other slips present. Numbers derive from the ids: estimate 3 gets slip number 703.
  for (const Case& c : cases) {
    session().Execute(
        "INSERT INTO NMith (NMithID, NMithDkbn, NMithDenno, NMithYmd1, "
        "NMithNTmsmOldID) VALUES (" +
        std::to_string(c.estimate) + ", 90, " + std::to_string(700 + c.estimate) +
        ", 20240501, 2002)");
    if (c.slip != nullptr)
      session().Execute(c.slip);
  }
  auto list = Create<components::IPendingSlipList>(components::kClsidPendingSlipList);
  int32_t result = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.estimate);
    // The search by number finds used estimates too, so `result` is 0 in every case and only the
    // value answered on choosing tells used from pending.
    ASSERT_EQ(list->FindSlips("J5240", 1, 1, 2002, 700 + c.estimate, &result), com::S_OK);
    ASSERT_EQ(result, 0);
    WhileModal([&](QWidget*) { Key(Qt::Key_Return); });
    int32_t selection = 0;
    ASSERT_EQ(list->ShowSlipList(0, 0, &selection, &result), com::S_OK);
    EXPECT_EQ(selection, c.pending ? c.estimate : -1);
  }
}

// The two shipments share kind and customer, and the second has its end flag set to 1. With one
// line left in the list, Return alone must choose slip 21.
TEST_F(ScreenDialogsTest, TheSalesShipmentsOfACustomerAreListedAsKindSeven) {
  // Two shipments of 大阪物産, one finished; kind 5 is no list.
  session().Execute(
      "INSERT INTO NSykh (NSykhID, NSykhDkbn, NSykhDenno, NSykhYmd1, NSykhLink1OldID, "
      "NSykhDenpEndDateFlg, NSykhDeleteFlg) VALUES (21, 25, 601, 20240501, 2002, 0, 0), "
      "(22, 25, 602, 20240502, 2002, 1, 0)");
  auto list = Create<components::IPendingSlipList>(components::kClsidPendingSlipList);
  int32_t result = -1;
  ASSERT_EQ(list->FindSlips("J6360", 7, 2, 2002, 0, &result), com::S_OK);
  EXPECT_EQ(result, 0);
  WhileModal([&](QWidget* modal) {
    ASSERT_NE(modal, nullptr);
    auto* lines = modal->findChild<QListWidget*>();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->count(), 1) << "the finished shipment is not pending";
    Key(Qt::Key_Return);
  });
  int32_t selection = 0;
  ASSERT_EQ(list->ShowSlipList(0, 0, &selection, &result), com::S_OK);
  EXPECT_EQ(selection, 21);
  EXPECT_EQ(list->FindSlips("J6360", 5, 2, 2002, 0, &result), com::E_INVALIDARG);
}

TEST_F(ScreenDialogsTest, TheNameListsAreTheCompanysOwnByCode) {
  // Clears the sample's names so that the lists can be compared whole. The new rows go in with
  // codes 6, 0, 3, so reading 0, 3, 6 shows sorting by code and not insertion order.
  session().Execute("DELETE FROM NameList");
  session().Execute(
      "INSERT INTO NameList (NameListKind, NameListCode, NameListName) VALUES "
      "(10, 6, '契約'), (10, 0, '掛売'), (10, 3, '委託'), (11, 0, '掛仕入')");
  auto list = Create<components::IOutsideList>(components::kClsidNameList);
  const auto read = [&](int32_t number) {
    ado::RecordsetPtr rows;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
    // must return one. A null recordset is tolerated by the loop and reads as an empty list.
    EXPECT_EQ(list->GetList(4, 0, number, 0, &rows), com::S_OK);
    std::vector<std::pair<int16_t, std::string>> names;
    for (; rows && !rows->IsEOF(); rows->MoveNext())
      names.emplace_back(rows->GetValue("ListCode").ToI2(), rows->GetValue("ListName").ToText());
    return names;
  };
  using Names = std::vector<std::pair<int16_t, std::string>>;
  EXPECT_EQ(read(10), (Names{{0, "掛売"}, {3, "委託"}, {6, "契約"}}));
  EXPECT_EQ(read(11), (Names{{0, "掛仕入"}}));
  EXPECT_EQ(read(12), Names{});
  // 70000 does not fit in 16 bits, yet the call must still succeed and give no names.
  EXPECT_EQ(read(70000), Names{}) << "a number no list has";
}

TEST_F(ScreenDialogsTest, TheUsersAndTheRightToSeeProfit) {
  auto users = Create<components::IUserMaster>(components::kClsidUserMaster);
  ado::RecordsetPtr all;
  ASSERT_EQ(users->GetUserList(&all), com::S_OK);
  // A lower bound, so that further sample users do not break the test.
  EXPECT_GE(all->RecordCount(), 3);
  // The sample's rights: yamada may see profit, suzuki may not; a user without rights neither.
  ado::RecordsetPtr rights;
  ASSERT_EQ(users->GetAuthority("yamada", 0, &rights), com::S_OK);
  EXPECT_EQ(rights->GetValue("UserAuthorityArari").i2(), 1);
  // An unknown user must also get a row with the right set to 0, not an error or an empty set,
  // since the field is read without a check for EOF.
  for (const char* user : {"suzuki", "nobody"}) {
    ASSERT_EQ(users->GetAuthority(user, 0, &rights), com::S_OK);
    EXPECT_EQ(rights->GetValue("UserAuthorityArari").i2(), 0) << user;
  }
}

}  // namespace
