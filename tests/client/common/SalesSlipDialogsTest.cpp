// The sales slip screen's dialogs driven as a clerk drives them, each to each of its answers, on
// the offscreen platform; a picture of each under test-output.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "client/common/LimitAmount.h"
#include "client/common/NebikiDlg.h"
#include "client/common/TankakeDlg.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Resources.h"
#include "platform/win/Profile.h"
#include "support/TempHome.h"
#include "tests/support/UiTestSupport.h"

namespace nuvo_test {
// Declared outside the unnamed namespace below, because a declaration inside it would name a
// different function, local to this source.
void AddScreenTables(ui::ResourceModule& module);
}

namespace {

using com::Currency;
using nuvo_test::ProcessEvents;

// The module is built and filled on the first call and lives until the program ends, so the
// pointer handed to each CLimitAmount stays valid across the cases.
const ui::ResourceModule& ScreenTables() {
  static const auto module = [] {
    auto m = std::make_unique<ui::ResourceModule>("screen");
    nuvo_test::AddScreenTables(*m);
    return m;
  }();
  return *module;
}

// The text must match the button's exactly, and the first match is clicked. It returns straight
// after the click, since that may have closed the window whose buttons are being walked. Without a
// match the test fails but the steps go on.
void ClickButton(QWidget* window, const char* text) {
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() == QString::fromUtf8(text)) {
      QTest::mouseClick(button, Qt::LeftButton);
      ProcessEvents();
      return;
    }
  }
  ADD_FAILURE() << "no button " << text;
}

class SlipDialogsTest : public ::testing::Test {
 protected:
  SlipDialogsTest() : scope_(answers) {}

  // Static, like the other helpers, so that the lambdas in the case tables can call it without
  // capturing the fixture.
  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
    ProcessEvents();
  }
  static void Type(const std::string& text) {
    nuvo_test::TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
  }
  // Null when the focus is on something other than a line edit, such as a radio button; Retype
  // checks for that before it types.
  static QLineEdit* FocusedEdit() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
  // Returns the first line edit found under the window, so it suits dialogs with a single value
  // field.
  static QLineEdit* ValueEdit(QWidget* modal) { return modal->findChild<QLineEdit*>(); }
  // Replaces the whole text of the focused field; an empty argument leaves the field empty. A
  // failed assertion leaves only this helper, and the calling steps carry on.
  static void Retype(const std::string& text) {
    ASSERT_NE(FocusedEdit(), nullptr);
    FocusedEdit()->selectAll();
    Key(Qt::Key_Delete);
    Type(text);
  }
  // Grabs the window's area, frame included, from the screen, so the window has to be visible and
  // uncovered at that moment.
  static void Picture(QWidget* window, const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    const QRect area = window->frameGeometry();
    EXPECT_TRUE(QGuiApplication::primaryScreen()
                    ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                    .save(QString::fromStdString(std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name)));
  }
  // Queued before DoModal and run inside its event loop. The steps may close or even delete the
  // dialog, so it is held in a QPointer, which turns null on deletion. A window still open
  // afterwards counts as a failure and is closed, so that DoModal returns and the remaining cases
  // can run.
  static void WhileModal(std::function<void(QWidget*)> steps) {
    QTimer::singleShot(0, [steps] {
      QPointer<QWidget> modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      modal->activateWindow();
      ProcessEvents();
      steps(modal);
      if (modal != nullptr && modal->isVisible()) {
        ADD_FAILURE() << "the steps left the window open";
        modal->close();
      }
    });
  }
  // Reads back the kind the dialog remembers for area 2. "none" stands for a missing entry, so it
  // cannot be mistaken for a stored kind.
  static std::string AreaDefault() {
    return win::GetPrivateProfileString("J6360", "NEBIKI_DEF", "none", "NUVO0002.CFG");
  }

  nuvo_test::TempHome home_;
  // Must be declared before scope_, which is built from it: members are constructed in the order
  // of declaration and destroyed in reverse.
  nuvo_test::RecordingInteraction answers;

 private:
  ui::ScopedInteraction scope_;
};

TEST(SlipDialogFigures, DiscountFiguresShowAndReadAsTheClerkTypesThem) {
  struct Case {
    int64_t raw;
    const char* amount;
    const char* rate;
  };
  // Raw values count ten-thousandths, so 125000 is 12.5. The amount drops its trailing zeros,
  // while the rate keeps at least one decimal: 120000 shows as "12" and as "12.0".
  const Case shown[] = {
      {120000, "12", "12.0"},
      {125000, "12.5", "12.5"},
      {-3000, "-0.3", "-0.3"},
      {0, "0", "0.0"},
      {99999990000, "9999999", "9999999.0"},
      {12345, "1.2345", "1.2345"},
  };
  for (const Case& c : shown) {
    EXPECT_EQ(nuvclient::CNebikiDlg::FormatAmount(Currency::FromRaw(c.raw)), c.amount);
    EXPECT_EQ(nuvclient::CNebikiDlg::FormatRate(Currency::FromRaw(c.raw)), c.rate);
  }
  // Grouping commas are passed over, so "1,234" reads as 12340000 raw. Empty text, letters, an
  // exponent and a number too large for the type all read as 0 rather than as an error.
  const std::pair<const char*, int64_t> typed[] = {
      {"9000", 90000000},
      {"1,234", 12340000},
      {"99.9", 999000},
      {"-5", -50000},
      {"", 0},
      {"abc", 0},
      {"1e5", 0},
      {"99999999999999999999", 0},
  };
  for (const auto& [text, raw] : typed)
    EXPECT_EQ(nuvclient::CNebikiDlg::ParseTyped(text).raw(), raw) << text;
}

TEST_F(SlipDialogsTest, TheDiscountDialogHandsBackTheChosenFigureAndItsTarget) {
  // Area 2 is what leads the dialog to NUVO0002.CFG, where each case stores its starting kind; it
  // has to be in place before the first dialog is made.
  win::WritePrivateProfileString("AREA", "LastUsedAreaID", "2", "NUVO.CFG");
  // A target counts through the figures handed to SetFigures from 0, so 3 is the rate. The stored
  // kind is written before the dialog opens, and the kept kind is what must be in the profile
  // afterwards.
  struct Case {
    const char* name;
    bool showProfit;
    const char* storedKind;
    std::function<void(QWidget*)> steps;
    int32_t answer;
    int32_t target;
    int64_t resultRaw;
    const char* keptKind;
  };
  const Case cases[] = {
      {"amount total typed", true, "0",
       [](QWidget*) {
         // No click is needed first, because the dialog opens with the focus in the value field.
         Retype("9000");
         Key(Qt::Key_Tab);  // on to OK
         Key(Qt::Key_Space);
       },
       ui::IDOK, 0, 90000000, "0"},
      {"a target kept while the clerk looks at another figure", true, "0",
       [](QWidget* modal) {
         Retype("12000");
         // The typed 12000 belongs to its own target: the other radio shows its figure of 16500,
         // and coming back brings 12000 again, not the original 15000.
         Key(Qt::Key_B, Qt::AltModifier);  // 税込合計
         EXPECT_EQ(ValueEdit(modal)->text(), "16500");
         Key(Qt::Key_A, Qt::AltModifier);  // back to 金額合計
         EXPECT_EQ(ValueEdit(modal)->text(), "12000");
         // The mnemonic leaves the focus on the radio button, so it takes one Tab to reach the
         // value and a second one to reach OK.
         Key(Qt::Key_Tab);  // into the value
         ASSERT_EQ(FocusedEdit(), ValueEdit(modal));
         Key(Qt::Key_Tab);
         Key(Qt::Key_Space);
       },
       ui::IDOK, 0, 120000000, "0"},
      {"100 % refused, 99.9 taken", true, "3",
       [](QWidget*) {
         // The stored kind 3 opens the dialog on the rate, with the figure 12 shown in the rate's
         // form.
         EXPECT_EQ(FocusedEdit()->text(), "12.0");
         Retype("100");
         // Leaving the field is what triggers the refusal: the message box is recorded, the value
         // falls back to "0" and the focus returns, so Retype can go on at once.
         Key(Qt::Key_Tab);
         ASSERT_NE(FocusedEdit(), nullptr) << "the rate goes back to the clerk";
         EXPECT_EQ(FocusedEdit()->text(), "0");
         Retype("99.9");
         Key(Qt::Key_Tab);
         Key(Qt::Key_Space);
       },
       ui::IDOK, 3, 999000, "3"},
      {"cancel keeps the kind remembered", false, "2",
       [](QWidget* modal) {
         // Without the profit figures just two choices stay enabled. The stored kind 2 is not
         // among them, so the dialog starts on the amount total instead.
         int enabled = 0;
         for (QRadioButton* radio : modal->findChildren<QRadioButton*>()) {
           enabled += radio->isEnabled() ? 1 : 0;
           if (radio->text() == QString::fromUtf8("金額合計(&A)")) {
             EXPECT_TRUE(radio->isChecked()) << "a figure the clerk may not see is never chosen";
           }
         }
         EXPECT_EQ(enabled, 2);
         Retype("5");
         // Cancelling writes nothing: the profile still holds "2", although the dialog stood on
         // another kind and 5 had been typed.
         Key(Qt::Key_Escape);
       },
       ui::IDCANCEL, 0, 0, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is shared by all the cases; without clearing it, the count of boxes below would
    // include those of earlier cases.
    answers.boxes.clear();
    win::WritePrivateProfileString("J6360", "NEBIKI_DEF", c.storedKind, "NUVO0002.CFG");
    nuvclient::CNebikiDlg dialog(nullptr);
    dialog.SetFigures(
        {Currency::Int(15000), Currency::Int(16500), Currency::Int(4000), Currency::Int(12)});
    dialog.SetShowProfit(c.showProfit);
    WhileModal(c.steps);
    EXPECT_EQ(dialog.DoModal(), c.answer);
    EXPECT_EQ(AreaDefault(), c.keptKind);
    // Target and result are compared only after OK, so the zeros in the cancel case's row are not
    // checked.
    if (c.answer == ui::IDOK) {
      EXPECT_EQ(dialog.Target(), c.target);
      EXPECT_EQ(dialog.Result().raw(), c.resultRaw);
    }
    // Only the case with target 3 types 100, so exactly one box is due there and none in the
    // others.
    if (c.target == 3) {
      ASSERT_EQ(answers.boxes.size(), 1u);
      EXPECT_EQ(answers.boxes[0].text, "利益率100％は指定できません。");
      EXPECT_EQ(answers.boxes[0].caption, "売上伝票");
    } else {
      EXPECT_TRUE(answers.boxes.empty());
    }
  }
}

TEST_F(SlipDialogsTest, TheDiscountDialogShowsEveryFigureUncut) {
  nuvclient::CNebikiDlg dialog(nullptr);
  // Ten-digit totals and a long negative figure make the labels as wide as the test needs; the
  // profit has to be shown as well, or its labels would be skipped as hidden.
  dialog.SetFigures({Currency::Int(9999999999), Currency::Int(9999999999),
                     Currency::Int(-999999999), Currency::Double(12.5)});
  dialog.SetShowProfit(true);
  ui::CDlgFontInfo info;
  info.font = ui::GetDefaultGuiFont();
  info.statusId = nuvclient::CNebikiDlg::kStatusLine;
  dialog.SetDlgFontInfo(info);
  WhileModal([&dialog](QWidget* modal) {
    for (QLabel* label : modal->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty())
        continue;
      // The text's width in the label's own font must fit the label's width, or its end would be
      // cut off on the screen.
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
          << label->text().toStdString();
    }
    EXPECT_EQ(dialog.GetStatusWindowText(), "値引後の値を入力します。");
    Picture(modal, "discount-dialog.png");
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
}

TEST(SlipDialogFigures, ARatePriceIsThePriceTimesTheRateOverAHundred) {
  using nuvclient::CTankakeDlg;
  // An empty or unreadable rate counts as 0 and still gives a price, whereas a product too large
  // for the type gives no value at all. 1234 at 85.5 % is 1055.07, raw 10550700.
  const std::tuple<int64_t, const char*, std::optional<int64_t>> computed[] = {
      {1500 * 10000LL, "80.0", 1200 * 10000LL},
      {1234 * 10000LL, "85.5", 10550700},  // 1055.07
      {333 * 10000LL, "33.3", 1108890},    // 110.889
      {1500 * 10000LL, "", 0},
      {1500 * 10000LL, "abc", 0},
      {-2000 * 10000LL, "50", -1000 * 10000LL},
      {std::numeric_limits<int64_t>::max(), "100.1", std::nullopt},
  };
  for (const auto& [price, rate, expected] : computed) {
    const std::optional<Currency> result = CTankakeDlg::Compute(Currency::FromRaw(price), rate);
    // Asserted rather than expected, because the comparison below reads the result and must not do
    // so when it is empty.
    ASSERT_EQ(result.has_value(), expected.has_value()) << rate;
    if (expected) {
      EXPECT_EQ(result->raw(), *expected) << rate;
    }
  }
  // The second value is the number of decimals shown, filled up with zeros: raw 15000000 is
  // "1500", "1500.0" or "1500.00" for 0, 1 or 2.
  const std::tuple<int64_t, int16_t, const char*> prices[] = {
      {15000000, 0, "1500"},    {15000000, 1, "1500.0"},  {15000000, 2, "1500.00"},
      {15050000, 2, "1505.00"}, {15005000, 2, "1500.50"}, {15001200, 2, "1500.12"},
      {15005000, 1, "1500.5"},  {-5000, 2, "-0.50"},
  };
  for (const auto& [raw, decimals, text] : prices)
    EXPECT_EQ(CTankakeDlg::FormatPrice(Currency::FromRaw(raw), decimals), text);
  // The rate is given in tenths of a percent, so 855 reads "85.5".
  EXPECT_EQ(CTankakeDlg::FormatRate(1000), "100.0");
  EXPECT_EQ(CTankakeDlg::FormatRate(855), "85.5");
  EXPECT_EQ(CTankakeDlg::FormatRate(0), "0.0");
  // What the field shows once the clerk leaves it: a whole number gains ".0" and an empty field
  // becomes "0.0".
  const std::pair<const char*, const char*> left[] = {
      {"", "0.0"}, {"85", "85.0"}, {"85.5", "85.5"}, {"85.0", "85.0"}};
  for (const auto& [typed, shown] : left)
    EXPECT_EQ(CTankakeDlg::NormaliseRate(typed), shown);
}

TEST_F(SlipDialogsTest, TheRateDialogReturnsThePriceOfTheCheckedChoice) {
  using nuvclient::CTankakeDlg;
  struct Case {
    const char* name;
    int16_t choice;
    bool costAllowed;
    std::function<void(QWidget*)> steps;
    int32_t answer;
    int64_t resultRaw;
  };
  const Case cases[] = {
      {"selling price 3 at 80 %", 3, true,
       [](QWidget* modal) {
         // Unlike in the discount dialog, the steps click into the value field before typing.
         // Choice 3 is the price of 1500, and 80 % of it is 1200.
         QTest::mouseClick(ValueEdit(modal), Qt::LeftButton);  // into the rate
         ProcessEvents();
         Retype("80");
         Key(Qt::Key_Tab);  // on to OK
         Key(Qt::Key_Space);
       },
       ui::IDOK, 1200 * 10000LL},
      {"an empty rate gives 0", 0, true,
       [](QWidget* modal) {
         QTest::mouseClick(ValueEdit(modal), Qt::LeftButton);  // into the rate
         ProcessEvents();
         Retype("");
         Key(Qt::Key_Tab);
         // The empty field is filled with "0.0" when Tab leaves it, and the price handed back is
         // then 0.
         EXPECT_EQ(ValueEdit(modal)->text(), "0.0");
         Key(Qt::Key_Space);
       },
       ui::IDOK, 0},
      {"the cost the clerk may not see is never chosen", CTankakeDlg::kCost, false,
       [](QWidget* modal) {
         // The case asks for the cost without the right to see it, so the dialog falls back to the
         // standard price: 2000 at 85.5 % gives 1710. The cost of 900 must not appear in any label
         // either.
         for (QRadioButton* radio : modal->findChildren<QRadioButton*>()) {
           if (radio->text() == QString::fromUtf8("原      価(&G)")) {
             EXPECT_FALSE(radio->isEnabled());
           }
           if (radio->text() == QString::fromUtf8("標準価格(&A)")) {
             EXPECT_TRUE(radio->isChecked());
           }
         }
         for (QLabel* label : modal->findChildren<QLabel*>())
           EXPECT_NE(label->text(), "900") << "the cost stays hidden";
         ClickButton(modal, "OK");
       },
       ui::IDOK, 2000 * 10000LL * 855 / 1000},
      {"cancel", 1, true, [](QWidget*) { Key(Qt::Key_Escape); }, ui::IDCANCEL, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTankakeDlg dialog;
    CTankakeDlg::Inputs inputs;
    inputs.choice = c.choice;
    inputs.rateTenths = 855;
    // A choice is an index into these prices, counted from 0: choice 3 picks 1500, and the last
    // one, 900, is the cost.
    inputs.prices = {Currency::Int(2000), Currency::Int(1800), Currency::Int(1700),
                     Currency::Int(1500), Currency::Int(1400), Currency::Int(1300),
                     Currency::Int(900)};
    dialog.SetInputs(inputs);
    dialog.SetCostAllowed(c.costAllowed);
    WhileModal(c.steps);
    EXPECT_EQ(dialog.DoModal(), c.answer);
    if (c.answer == ui::IDOK) {
      EXPECT_EQ(dialog.Result().raw(), c.resultRaw);
    }
  }
}

TEST_F(SlipDialogsTest, TheRateDialogShowsEveryPriceUncut) {
  nuvclient::CTankakeDlg dialog;
  nuvclient::CTankakeDlg::Inputs inputs;
  inputs.choice = 2;
  inputs.rateTenths = 1000;
  // Long, fractional, zero and negative prices together; with two decimals the first one grows to
  // "999999999.00", the widest text its label has to hold.
  inputs.prices = {Currency::Int(999999999), Currency::Int(12345678), Currency::Double(1234.5),
                   Currency::Int(80),        Currency::Int(0),        Currency::Int(-50),
                   Currency::Int(7777777)};
  inputs.priceDecimals = 2;
  dialog.SetInputs(inputs);
  dialog.SetCostAllowed(true);
  ui::CDlgFontInfo info;
  info.font = ui::GetDefaultGuiFont();
  info.statusId = 19007;
  dialog.SetDlgFontInfo(info);
  WhileModal([](QWidget* modal) {
    for (QLabel* label : modal->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->text().isEmpty()) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
      }
    }
    Picture(modal, "rate-dialog.png");
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
}

TEST_F(SlipDialogsTest, TheCreditLimitDialogGoesOnOnlyWhenTheClerkSaysSo) {
  struct Case {
    const char* name;
    std::function<void(QWidget*)> leave;
    int32_t answer;
  };
  // Only the first button answers IDOK. The other button, Escape and closing the frame must all
  // count as going back to the input.
  const Case cases[] = {
      {"続行する", [](QWidget* modal) { ClickButton(modal, "続行する"); }, ui::IDOK},
      {"入力に戻る", [](QWidget* modal) { ClickButton(modal, "入力に戻る"); }, ui::IDCANCEL},
      {"Escape", [](QWidget*) { Key(Qt::Key_Escape); }, ui::IDCANCEL},
      {"closed by its frame", [](QWidget* modal) { modal->close(); }, ui::IDCANCEL},
  };
  // Kept outside the loop so that only the first case takes the picture; the dialog looks the same
  // in the others.
  bool pictured = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nuvclient::CLimitAmount dialog(&ScreenTables());
    // The open limit is the server's, shown as given even where A-B-C differs.
    dialog.SetAmounts({.cyYosin = Currency::Int(5000000),
                       .cyZan = Currency::Int(3250000),
                       .cySZan = Currency::Int(120000),
                       .cyAmount = Currency::Int(-1234567)});
    ui::CDlgFontInfo info;
    info.font = ui::GetDefaultGuiFont();
    info.statusId = 19008;
    dialog.SetDlgFontInfo(info);
    WhileModal([&](QWidget* modal) {
      // Subtracting the other amounts from 5000000 would give 1630000, so finding -1234567 here
      // shows that the grid displays the given figure and does not work it out again.
      EXPECT_EQ(dialog.AmountsGrid().GetCellValue(0, "AMOUNT", 0).cy(), Currency::Int(-1234567));
      EXPECT_EQ(dialog.AmountsGrid().GetCellValue(0, "YOSIN", 0).cy(), Currency::Int(5000000));
      EXPECT_EQ(dialog.AmountsGrid().GetCellValue(0, "ZAN", 0).cy(), Currency::Int(3250000));
      EXPECT_EQ(dialog.AmountsGrid().GetCellValue(0, "SZAN", 0).cy(), Currency::Int(120000));
      if (!pictured) {
        Picture(modal, "credit-limit-dialog.png");
        pictured = true;
      }
      c.leave(modal);
    });
    EXPECT_EQ(dialog.DoModal(), c.answer);
  }
}

}  // namespace
