// The wrappers of the maker's controls driven as a clerk drives a form: typing, Tab and the
// arrow keys on real Qt widgets, checking the values and events the screens receive.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <filesystem>

#include <string>
#include <vector>

#include "client/common/NuvButton.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvFileSet.h"
#include "client/common/NuvNumSet.h"
#include "platform/com/Currency.h"
#include "platform/ui/Interaction.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;

// A window whose message map a test fills.
class OpenForm : public ui::CWnd {
 public:
  using ui::CWnd::OnMessage;
};

// A form with an event log: every control event it handles is written as "id:event".
class FormTest : public ::testing::Test {
 protected:
  // The form must be shown and active before a test types, because Qt gives the focus, and with it
  // the keys, to widgets of the active window. If the form can't be created, the test body doesn't
  // run.
  void SetUp() override {
    ASSERT_TRUE(form.Create(nullptr, 1, {0, 0, 500, 300}));
    form.ShowWindow(ui::SW_SHOW);
    form.widget()->activateWindow();
    ProcessEvents();
  }
  // The entry joins the control's id and the event's number, so a Click with number 5 on control 1
  // is written as "1:5". The handler takes whatever arguments the event has, which lets one
  // template serve events with different signatures.
  template <class Event>
  void Log(int32_t id) {
    form.GetEventSinkMap().Add<Event>(id, [this, id](auto...) {
      log.push_back(std::to_string(id) + ":" + std::to_string(Event::kId));
      return true;
    });
  }
  // The widget that takes the keys of `control` (its focus proxy or itself).
  static QWidget* KeysOf(ui::CWnd& control) {
    // The widget with the application's focus gets the keys, whichever control was passed; the
    // control's own widget is used when nothing has the focus. A test therefore has to set the
    // focus before it types, or the keys go to another field.
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : control.widget();
  }
  static void Key(ui::CWnd& control, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(KeysOf(control), key, mods);
    ProcessEvents();
  }
  static void Type(ui::CWnd& control, const std::string& text) {
    nuvo_test::TypeText(KeysOf(control), text);
    ProcessEvents();
  }

  OpenForm form;
  std::vector<std::string> log;
};

TEST_F(FormTest, ButtonTakesCaptionIconAndEnabledStateAndReportsClicks) {
  nuvclient::CNuvButton ok;
  ASSERT_TRUE(ok.Create("", 0, {10, 10, 90, 34}, &form, 1));
  Log<ui::ButtonEvents::Click>(1);
  ok.put_Text("登録(&S)");
  EXPECT_EQ(ok.get_Text(), "登録(&S)");
  ok.SetIcon(ui::LoadResourceIcon(151));
  ok.put_ShowIcon(true);
  EXPECT_TRUE(ok.get_ShowIcon());
  EXPECT_EQ(ok.get_hWnd(), ok.GetSafeHwnd());

  QTest::mouseClick(ok.widget(), Qt::LeftButton);
  ProcessEvents();
  ok.put_Enabled(false);
  EXPECT_FALSE(ok.get_Enabled());
  QTest::mouseClick(ok.widget(), Qt::LeftButton);  // greyed: no click
  ProcessEvents();
  // The button was clicked twice but logged once, since the second click came after it was
  // disabled.
  EXPECT_EQ(log, (std::vector<std::string>{"1:5"}));
}

TEST_F(FormTest, CallsOnAWrapperWithoutItsControlRaiseTheDispatchException) {
  // A wrapper is without its control both before Create and after DestroyWindow. Either state must
  // throw and not fall back to a default value.
  nuvclient::CNuvEdit never;
  EXPECT_THROW(never.put_Text("x"), ui::COleDispatchException);
  nuvclient::CNuvEdit edit;
  ASSERT_TRUE(edit.Create("", 0, {10, 10, 90, 30}, &form, 2));
  edit.DestroyWindow();
  EXPECT_THROW((void)edit.get_InputKind(), ui::COleDispatchException);
}

TEST_F(FormTest, EditFieldsKeepToTheirInputKindAndLimits) {
  struct Row {
    const char* what;
    int32_t kind;
    int16_t limitKind;
    int32_t limit;
    int32_t decimals;
    bool fillZero;
    const char* typed;
    const char* text;  // after the input ended with Tab
  };
  // "12a" loses its letter and is filled up to the limit of 4, giving "0012". Decimals are cut and
  // not rounded: "-12.345" with two decimals becomes "-12.34". Characters past a limit are dropped
  // as they are typed, so the first ones stay.
  const Row rows[] = {
      {"warehouse code filled with zeros", 1, 1, 4, 0, true, "12a", "0012"},
      {"code longer than its limit", 1, 1, 4, 0, false, "123456", "1234"},
      {"quantity with 7 digit positions", 4096, 4, 7, 0, false, "12345678", "1234567"},
      {"amount with 2 decimals", 4096, 4, 9, 2, false, "-12.345", "-12.34"},
      {"rate", 256, 4, 5, 2, false, "3.5x", "3.5"},
      {"free text", 2048, 1, 28, 0, false, "得意先A", "得意先A"},
  };
  // This second field gives Tab somewhere to go. The input in the tested field has to end before
  // its text is read, because the zeros are filled in at that point.
  nuvclient::CNuvEdit next;
  ASSERT_TRUE(next.Create("", 0, {10, 40, 200, 60}, &form, 9));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    nuvclient::CNuvEdit edit;
    ASSERT_TRUE(edit.Create("", 0, {10, 10, 200, 30}, &form, 3));
    edit.put_InputKind(row.kind);
    edit.put_Limit(row.limitKind, row.limit);
    edit.put_Decimals(row.decimals);
    edit.put_FillZero(row.fillZero);
    edit.put_ImeMode(1);
    edit.put_MaxBytes(4096);
    EXPECT_EQ(edit.get_Limit(row.limitKind), row.limit);
    edit.SetFocus();
    ProcessEvents();
    Type(edit, row.typed);
    Key(edit, Qt::Key_Tab);
    EXPECT_EQ(edit.get_Text(), row.text);
    edit.DestroyWindow();
  }
}

TEST_F(FormTest, EditFieldReportsFocusAndKeysToTheForm) {
  nuvclient::CNuvEdit code;
  nuvclient::CNuvEdit name;
  ASSERT_TRUE(code.Create("", 0, {10, 10, 90, 30}, &form, 4));
  ASSERT_TRUE(name.Create("", 0, {10, 40, 200, 60}, &form, 5));
  Log<ui::EditEvents::FocusGained>(4);
  Log<ui::EditEvents::FocusLost>(4);
  std::vector<int32_t> keys;
  form.GetEventSinkMap().Add<ui::EditEvents::KeyDown>(4, [&](int32_t key, int32_t, int32_t) {
    keys.push_back(key);
    return true;
  });
  code.SetFocus();
  ProcessEvents();
  // F8 is offered to the form as a key event and leaves the focus where it is, so it adds nothing
  // to the event log.
  Key(code, Qt::Key_F8);  // the reference search of a code field
  code.put_Text("1234");
  // A selection from 0 to -1 covers the whole text, as with the Windows edit control.
  code.SetSel(0, -1);
  EXPECT_EQ(static_cast<QLineEdit*>(code.widget())->selectedText(), "1234");
  Key(code, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), name.widget());
  EXPECT_EQ(log, (std::vector<std::string>{"4:1", "4:2"}));
  ASSERT_FALSE(keys.empty());
  // The virtual-key codes of the function keys are consecutive, so F1 + 7 is F8. Just the first
  // key is checked, since later ones such as Tab may be reported too.
  EXPECT_EQ(keys.front(), static_cast<int32_t>(ui::VK_F1 + 7));
}

TEST_F(FormTest, DateFieldTakesTypedDatesWithinItsRangeAndKeepsAPairInOrder) {
  // Message boxes are recorded here and not shown, as a modal box would hold up the test. The
  // recorder is declared before the scope that uses it and so is destroyed after it.
  nuvo_test::RecordingInteraction answers;
  const ui::ScopedInteraction scope(answers);
  nuvclient::CNuvDateTimeCtrl from;
  nuvclient::CNuvDateTimeCtrl to;
  ASSERT_TRUE(from.Create("", 0, {10, 10, 150, 30}, &form, 6));
  ASSERT_TRUE(to.Create("", 0, {160, 10, 300, 30}, &form, 7));
  for (auto* field : {&from, &to}) {
    field->put_DateStyle(2);
    field->put_InputMode(4);
    EXPECT_TRUE(field->SetRange(19890108, nuvclient::CNuvDateTimeCtrl::kHighestDate));
  }
  // The fields are linked in both directions, 1 naming the link from the first field and 2 the
  // link back. Because of this link a later from date can move the to date.
  EXPECT_TRUE(from.SetPartner(1, to.GetSafeHwnd()));
  EXPECT_TRUE(to.SetPartner(2, from.GetSafeHwnd()));
  // A range whose start lies after its end is refused with false, and the range set before stays
  // in force, as the unchanged upper end shows.
  EXPECT_FALSE(from.SetRange(20250101, 20240101));
  int32_t low = 0, high = 0;
  EXPECT_TRUE(from.GetRange(&low, &high));
  EXPECT_EQ(high, 40001231);

  to.put_Date(20240331);
  EXPECT_EQ(to.get_Date(), 20240331);
  // 30 February throws, and the date held before the call must survive it.
  EXPECT_THROW(to.put_Date(20240230), ui::COleDispatchException);
  EXPECT_EQ(to.get_Date(), 20240331);

  Log<ui::DateEvents::FocusGained>(6);
  Log<ui::DateEvents::FocusLost>(6);
  EXPECT_TRUE(from.SetFocusPart(4));
  ProcessEvents();
  Type(from, "20240415");
  // The to field holds 20240331, which would now lie before 20240415, so it is moved to the same
  // day and the pair stays in order.
  Key(from, Qt::Key_Tab);
  EXPECT_EQ(from.get_Date(), 20240415);
  EXPECT_EQ(to.get_Date(), 20240415) << "the to field follows a from date after it";

  // Outside the range: refused, the field keeps the focus and its date.
  EXPECT_TRUE(from.SetFocusPart(4));
  ProcessEvents();
  Type(from, "19000101");
  Key(from, Qt::Key_Tab);
  EXPECT_EQ(from.get_Date(), 20240415);
  EXPECT_EQ(QApplication::focusWidget(), from.widget());
  EXPECT_EQ(log.front(), "6:1");
  ASSERT_EQ(answers.boxes.size(), 1u) << "the clerk is told why";
  EXPECT_EQ(answers.boxes[0].text, "日付が入力できる範囲を超えています。");
}

TEST_F(FormTest, DateFieldInTheEraStyleReadsEraDates) {
  nuvclient::CNuvDateTimeCtrl date;
  ASSERT_TRUE(date.Create("", 0, {10, 10, 200, 30}, &form, 8));
  date.put_DateStyle(1);
  EXPECT_TRUE(date.SetRange(19890108, 40001231));
  EXPECT_TRUE(date.SetFocusPart(4));
  ProcessEvents();
  // R is the letter of Reiwa, so year 6 is 2018 + 6 = 2024. The field stores the plain number
  // 20240401, and just its shown text uses the era name.
  Type(date, "R6/4/1");
  Key(date, Qt::Key_Tab);
  EXPECT_EQ(date.get_Date(), 20240401);
  EXPECT_NE(date.GetWindowText().find("令和"), std::string::npos) << date.GetWindowText();
}

TEST_F(FormTest, NumberRangeAcceptsOneTo99999999InBothParts) {
  nuvclient::CNuvNumSet range;
  ASSERT_TRUE(range.Create("", 0, {10, 10, 250, 30}, &form, 10));
  range.put_MinValue(com::Currency::Int(1));
  range.put_MaxValue(com::Currency::Int(99999999));
  range.put_Digits(8);
  EXPECT_EQ(range.get_Digits(), 8);

  // Part 0 is the lower value and part 1 the upper; any other index throws, as the check with 2
  // shows. The refused 100000000 is just one above the maximum.
  range.put_Value(0, com::Currency::Int(1));
  range.put_Value(1, com::Currency::Int(99999999));
  EXPECT_EQ(range.get_Value(1), com::Currency::Int(99999999));
  EXPECT_THROW(range.put_Value(1, com::Currency::Int(100000000)), ui::COleDispatchException);
  EXPECT_THROW(range.put_Value(0, com::Currency::Int(-1)), ui::COleDispatchException);
  range.put_Value(0, com::Currency::Int(0));  // 0 empties a part
  EXPECT_EQ(range.get_Value(0), com::Currency::Int(0));
  EXPECT_THROW((void)range.get_Value(2), ui::COleDispatchException);

  std::vector<std::string> parts;
  form.GetEventSinkMap().Add<ui::NumSetEvents::FocusGained>(10, [&](int32_t part) {
    parts.push_back("in" + std::to_string(part));
    return true;
  });
  form.GetEventSinkMap().Add<ui::NumSetEvents::FocusLost>(10, [&](int32_t part) {
    parts.push_back("out" + std::to_string(part));
    return true;
  });
  range.put_Value(0, com::Currency::Int(5));
  range.SetFocus();
  ProcessEvents();
  Key(range, Qt::Key_Tab);  // from part to the to part
  // Tab first moves inside the control, so leaving part 0 and entering part 1 are reported
  // separately although the control as a whole keeps the focus.
  EXPECT_EQ(parts, (std::vector<std::string>{"in0", "out0", "in1"}));
  // The keys go to the focused widget because the upper part has an input widget of its own. Of
  // the nine digits the first eight are kept, which gives 12345678, and the lower part keeps its
  // 5.
  nuvo_test::TypeText(QApplication::focusWidget(), "123456789");  // one digit too many
  Key(range, Qt::Key_Tab);
  EXPECT_EQ(range.get_Value(1), com::Currency::Int(12345678));
  EXPECT_EQ(range.get_Value(0), com::Currency::Int(5));
}

TEST_F(FormTest, AReversedNumberRangeIsRefusedWithABeepAndTheFocusStays) {
  nuvclient::CNuvNumSet range;
  ASSERT_TRUE(range.Create("", 0, {10, 10, 250, 30}, &form, 10));
  ui::CWnd after;
  ASSERT_TRUE(after.Create(&form, 11, {10, 50, 60, 70}));
  // A plain widget takes no focus by default. Without this policy Tab would have nowhere to go,
  // and the focus staying on the range would prove nothing.
  after.widget()->setFocusPolicy(Qt::StrongFocus);
  range.SetFocus();
  ProcessEvents();
  Type(range, "500");
  Key(range, Qt::Key_Tab);
  Type(range, "100");
  Key(range, Qt::Key_Tab);  // 500～100
  // The refused 100 isn't stored, so the upper part still reads as empty, which is 0. The typed
  // text remains visible in the field.
  EXPECT_EQ(range.get_Value(1), com::Currency::Int(0)) << "the reversed bound was taken";
  EXPECT_EQ(ui::CWnd::GetFocus(), &range) << "the range kept the focus";
  auto* part = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(part, nullptr);
  // The refused text is selected, so the 900 typed next replaces it and isn't added behind it.
  EXPECT_EQ(part->selectedText(), QStringLiteral("100"));
  // Corrected, it is taken.
  Type(range, "900");
  Key(range, Qt::Key_Tab);
  EXPECT_EQ(range.get_Value(0), com::Currency::Int(500));
  EXPECT_EQ(range.get_Value(1), com::Currency::Int(900));
}

TEST_F(FormTest, TheDateFieldDropsACalendarDownAndTakesTheDayPicked) {
  nuvclient::CNuvDateTimeCtrl from, to;
  ASSERT_TRUE(from.Create("", 0, {10, 10, 150, 32}, &form, 20));
  ASSERT_TRUE(to.Create("", 0, {170, 10, 310, 32}, &form, 21));
  from.SetRange(20240101, 40001231);
  to.SetRange(20240101, 40001231);
  from.put_Date(20240401);
  to.put_Date(20240401);
  // The pair is linked here through SetPairWindow and SetPairedControl, with the same numbers 1
  // and 2 for the two directions.
  from.SetPairWindow(1, to.GetSafeHwnd());
  to.SetPairedControl(2, from.GetSafeHwnd());
  from.SetFocus();
  ProcessEvents();
  Key(from, Qt::Key_F4);
  QWidget* calendar = QApplication::activePopupWidget();
  ASSERT_NE(calendar, nullptr) << "F4 drops the calendar down";
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  // The calendar is a window of its own and may reach beyond the form, so the picture covers the
  // rectangle that encloses both.
  const QRect area = form.widget()->frameGeometry().united(calendar->frameGeometry());
  (void)QGuiApplication::primaryScreen()
      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
      .save(QString(NUVO_TEST_OUTPUT_DIR) + "/date-calendar.png");
  // The open calendar has the focus and gets these keys: Right goes one day on from 20240401, and
  // Return takes that day and closes the calendar.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ProcessEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(from.get_Date(), 20240402);
  EXPECT_EQ(to.get_Date(), 20240402) << "the to field follows its from field";
  EXPECT_EQ(ui::CWnd::GetFocus(), &from);
  // Escape closes it unchanged; Alt+Down opens it too.
  Key(from, Qt::Key_Down, Qt::AltModifier);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  // Escape goes to the calendar and not to the date field, closing it without taking a day.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ProcessEvents();
  EXPECT_EQ(from.get_Date(), 20240402);
}

TEST_F(FormTest, TheSlipScreensNamesOfTheEditPropertiesReachTheSameControl) {
  nuvclient::CNuvEdit number;
  ASSERT_TRUE(number.Create("", 0, {10, 10, 150, 32}, &form, 30));
  number.put_MaxLength(4096);  // the input style: a number
  number.put_CharKind(4, 9);   // nine digit positions
  number.put_ReadOnly(false);  // no zero fill
  number.put_Alignment(1);     // the numeric header editor stands right-aligned
  EXPECT_EQ(number.get_InputKind(), 4096);
  EXPECT_EQ(number.get_Limit(4), 9);
  EXPECT_FALSE(number.get_FillZero());
  EXPECT_EQ(number.get_Alignment(), 1);
  EXPECT_TRUE(static_cast<QLineEdit*>(number.widget())->alignment() & Qt::AlignRight);
  EXPECT_EQ(number.get_ImeMode(), 1) << "digits are typed without the input method";
  EXPECT_FALSE(number.widget()->testAttribute(Qt::WA_InputMethodEnabled));
  number.put_ImeMode(4);
  EXPECT_EQ(number.get_Alignment(), 1) << "the input-method mode alone leaves the alignment";
  number.put_ImeMode(1);
  // The code editor takes a text field's setting by the same name: hiragana, left-aligned.
  nuvclient::CNuvEdit text;
  ASSERT_TRUE(text.Create("", 0, {160, 10, 300, 32}, &form, 32));
  // On this field, which has no number style, put_Alignment(3) sets the input-method mode to 3 and
  // the text stays left-aligned. On the number field above the same call changed the alignment.
  text.put_Alignment(3);
  EXPECT_EQ(text.get_ImeMode(), 3);
  EXPECT_TRUE(text.widget()->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_TRUE(static_cast<QLineEdit*>(text.widget())->alignment() & Qt::AlignLeft);
  number.SetFocus();
  ProcessEvents();
  // What an input method sends for digits is taken as the digits.
  Type(number, "１２３");
  // The full-width digits are turned into ordinary ones before they reach the text, so code that
  // reads the field sees just "123".
  EXPECT_EQ(number.get_Text(), "123");

  nuvclient::CNuvNumSet range;
  ASSERT_TRUE(range.Create("", 0, {10, 40, 250, 62}, &form, 31));
  range.put_Min(com::Currency::Int(1));
  range.put_Max(com::Currency::Int(99999999));
  // put_Min and put_Max reach the same bounds that get_MinValue and get_MaxValue report, so either
  // set of names may be used.
  EXPECT_EQ(range.get_MinValue(), com::Currency::Int(1));
  EXPECT_EQ(range.get_MaxValue(), com::Currency::Int(99999999));
}

TEST_F(FormTest, FileNameFieldBrowsesThroughTheFileDialogAndKeepsItsNameWhenCancelled) {
  nuvo_test::RecordingInteraction answers;
  ui::ScopedInteraction scoped(answers);
  nuvclient::CNuvFileSet file;
  ASSERT_TRUE(file.Create("", 0, {10, 10, 400, 34}, &form, 11));
  file.put_Caption("取込ファイル");
  // The filter holds NUL characters between its parts, so the length must be given: 3 + 1 + 5 + 2
  // = 11. Without it the string would end at "CSV" and the pattern would be lost.
  file.put_Filter(std::string("CSV\0*.csv\0\0", 11));
  file.put_Mode(3);
  file.put_Text("/data/old.csv");

  answers.fileAnswer = "/data/uriage.csv";
  EXPECT_TRUE(file.Browse());
  EXPECT_EQ(file.get_Text(), "/data/uriage.csv");
  ASSERT_EQ(answers.fileRequests.size(), 1u);
  EXPECT_FALSE(answers.fileRequests[0].save) << "mode 3 opens an existing file";
  EXPECT_EQ(answers.fileRequests[0].title, "取込ファイル");
  EXPECT_EQ(answers.fileRequests[0].initialPath, "/data/old.csv");
  EXPECT_NE(answers.fileRequests[0].filter.find("*.csv"), std::string::npos);

  // An empty answer stands for a cancelled dialog. Browse then returns false and the name chosen
  // before stays in the field.
  answers.fileAnswer.reset();
  file.put_Mode(0);
  EXPECT_FALSE(file.Browse());
  // Mode 0 asks for a file to save, where mode 3 above asked for one to open.
  EXPECT_TRUE(answers.fileRequests[1].save);
  EXPECT_EQ(file.get_Text(), "/data/uriage.csv");
}

TEST_F(FormTest, FileNameFieldTwoLinesHighShowsItsCaptionAboveTheName) {
  // One line high: caption, name and button side by side; two lines: the caption above, so the
  // name keeps the control's width.
  for (const bool twoLines : {false, true}) {
    SCOPED_TRACE(twoLines ? "two lines" : "one line");
    nuvclient::CNuvFileSet file;
    ASSERT_TRUE(file.Create("", 0, {10, 10, 260, twoLines ? 70 : 34}, &form, 11));
    file.put_Caption("汎用データ・ファイル名(&Y)");
    // The layout has to run before the positions are read; the geometry of the child widgets may
    // be out of date until then.
    ProcessEvents();
    auto* name = file.widget()->findChild<QLineEdit*>();
    auto* caption = file.widget()->findChild<QLabel*>();
    ASSERT_NE(name, nullptr);
    ASSERT_NE(caption, nullptr);
    if (twoLines) {
      EXPECT_LE(caption->geometry().bottom(), name->geometry().top());
      // Three quarters leave room for the button beside the name, but not for a caption on the
      // same line.
      EXPECT_GE(name->width(), file.widget()->width() * 3 / 4);
    } else {
      EXPECT_EQ(caption->geometry().center().y(), name->geometry().center().y());
      EXPECT_GT(name->geometry().left(), caption->geometry().right());
    }
  }
}

TEST_F(FormTest, ArrowKeysStepTheDatePartUnderTheCaretAndNavigationIsOfferedToTheForm) {
  nuvclient::CNuvDateTimeCtrl date;
  nuvclient::CNuvEdit next;
  ASSERT_TRUE(date.Create("", 0, {10, 10, 200, 30}, &form, 12));
  ASSERT_TRUE(next.Create("", 0, {10, 40, 200, 60}, &form, 13));
  date.put_DateStyle(2);
  EXPECT_TRUE(date.SetRange(19890108, 40001231));
  date.put_Date(20240131);
  EXPECT_TRUE(date.SetFocusPart(4));
  ProcessEvents();
  auto* field = static_cast<QLineEdit*>(date.widget());
  // The navigation keys reach the form first; it takes Up and leaves the others.
  std::vector<uint32_t> offered;
  form.OnMessage(ui::NUVM_KEYNAVIGATE, [&](ui::WPARAM, ui::LPARAM l) -> ui::LRESULT {
    // The upper half of the message value holds the virtual key. It is added to the list before
    // the result is worked out, so a size of 1 means the first offer, and only an Up at that
    // moment is taken with 1.
    const auto vk = static_cast<uint32_t>(ui::HIWORD(l));
    offered.push_back(vk);
    return vk == ui::VK_UP && offered.size() == 1 ? 1 : 0;
  });
  // The month takes up characters 5 and 6, so the caret at 6 stands between its two digits. The
  // caret's position decides which part the arrow keys change.
  field->setCursorPosition(6);  // in the month of "2024/01/31"
  Key(date, Qt::Key_Up);        // taken by the form
  EXPECT_EQ(date.get_Date(), 20240131);
  field->setCursorPosition(6);
  Key(date, Qt::Key_Up);  // a month on: the day becomes the month's last
  // One month on from 31 January would be 31 February. The day is brought back to the month's
  // last, which is 29 in the leap year 2024.
  EXPECT_EQ(date.get_Date(), 20240229);
  field->setCursorPosition(9);  // the day
  Key(date, Qt::Key_Down);
  EXPECT_EQ(date.get_Date(), 20240228);
  Key(date, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), next.widget());
  // Up appears twice because the form is asked on each press, including the one it took. Return is
  // offered as well, and as the form leaves it, it moves the focus to the next field.
  EXPECT_EQ(offered, (std::vector<uint32_t>{ui::VK_UP, ui::VK_UP, ui::VK_DOWN, ui::VK_RETURN}));
}

// A field the program's walk enters (as Enter or a mnemonic moves the input) selects its whole
// text, so what the clerk types replaces it; so does a date field back from its refusal.
TEST_F(FormTest, AFieldTheWalkEntersSelectsItsWholeTextSoTypingReplacesIt) {
  nuvo_test::RecordingInteraction answers;
  const ui::ScopedInteraction scope(answers);
  nuvclient::CNuvEdit first;
  nuvclient::CNuvEdit memo;
  nuvclient::CNuvDateTimeCtrl date;
  ASSERT_TRUE(first.Create("", 0, {10, 10, 150, 30}, &form, 5));
  ASSERT_TRUE(memo.Create("", 0, {10, 40, 150, 60}, &form, 6));
  ASSERT_TRUE(date.Create("", 0, {10, 70, 150, 90}, &form, 7));
  date.put_DateStyle(2);
  date.put_InputMode(4);
  date.put_Date(20261230);
  memo.SetWindowText("memo");
  first.SetFocus();
  ProcessEvents();

  memo.SetFocus();
  ProcessEvents();
  // Without the selection the typed text would be added to "memo" and not replace it.
  Type(memo, "note");
  EXPECT_EQ(memo.GetWindowText(), "note");

  date.SetFocus();
  ProcessEvents();
  Type(date, "20240531");
  Key(date, Qt::Key_Tab);
  EXPECT_EQ(date.get_Date(), 20240531);

  date.SetFocus();
  ProcessEvents();
  Type(date, "20240230");
  Key(date, Qt::Key_Tab);
  ASSERT_EQ(answers.boxes.size(), 1u) << "no such day";
  EXPECT_EQ(QApplication::focusWidget(), date.widget());
  // The focus isn't set again before typing: the refused date left the field focused with its text
  // selected, so the corrected date replaces it. 29 February is valid, as 2024 is a leap year.
  Type(date, "20240229");
  Key(date, Qt::Key_Tab);
  EXPECT_EQ(date.get_Date(), 20240229);
}

}  // namespace
