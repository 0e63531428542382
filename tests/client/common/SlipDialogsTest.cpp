// The question of the sales slip screen how taken-over lines are marked: each button, a dialog
// closed without one, and the wording by the source slip, saved as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

#include "client/common/GuiFontInfo.h"
#include "client/common/ShukkaDlg.h"
#include "tests/support/UiTestSupport.h"

namespace {

using nuvo_test::ProcessEvents;

// Queues the steps on a zero timer and returns at once, so a test calls this before DoModal, which
// blocks; the timer then fires inside the dialog's own event loop. The steps may capture the
// test's locals by reference, because DoModal runs while those locals are still alive.
void WhileSlipDialogIsUp(std::function<void(QWidget*)> steps) {
  QTimer::singleShot(0, [steps] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr) {
      modal->activateWindow();
      ProcessEvents();
    }
    // A missing dialog is passed on as null, so that the steps fail on their own assertion instead
    // of the timer dropping them silently.
    steps(modal);
  });
}

std::string SlipDialogPicture(const std::string& name) {
  std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
  return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
}

TEST(ShukkaDlg, EachButtonAnswersItsChoiceAndClosingWithoutOneAnswersFour) {
  const struct {
    int16_t source;
    int32_t press;  // 0: Escape
    int32_t choice;
  } cases[] = {{80, 19106, 1}, {80, 19107, 2}, {25, 19108, 3}, {0, 19109, 4}, {80, 0, 4}};
  for (const auto& c : cases) {
    // A new dialog for each case keeps the choice of the previous case from passing for the answer
    // of this one.
    nuvclient::CShukkaDlg dialog;
    dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(nuvclient::CShukkaDlg::kTemplateId, 19010));
    dialog.m_sourceKind = c.source;
    WhileSlipDialogIsUp([&](QWidget* modal) {
      ASSERT_NE(modal, nullptr);
      if (c.press == 0) {
        QTest::keyClick(modal, Qt::Key_Escape);
      } else {
        QTest::mouseClick(dialog.button(c.press).widget(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, 8));
      }
      ProcessEvents();
    });
    dialog.DoModal();
    // Escape with source 80 must leave 4, the same number button 19109 gives, so a caller treats a
    // closed dialog like that button.
    EXPECT_EQ(dialog.m_choice, c.choice) << c.source << " " << c.press;
  }
}

TEST(ShukkaDlg, AnOrderShowsTheShipmentWordingAndAnyOtherSourceTheAcceptanceWording) {
  const struct {
    int16_t source;
    const char* title;
    const char* first;
    const char* back;
    const char* backLabel;
    const char* picture;
  } cases[] = {
      {80, "明細欄の出荷指示", "全点出荷・自動", "受注番号再入力", "受注Noの入力に戻ります。",
       "shukka-order.png"},
      {0, "明細欄の検収指示", "全点検収・自動", "出荷番号再入力", "出荷Noの入力に戻ります。",
       "shukka-shipment.png"},
  };
  for (const auto& c : cases) {
    nuvclient::CShukkaDlg dialog;
    dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(nuvclient::CShukkaDlg::kTemplateId, 19010));
    dialog.m_sourceKind = c.source;
    std::string title, first, back, backLabel, middle;
    WhileSlipDialogIsUp([&](QWidget* modal) {
      ASSERT_NE(modal, nullptr);
      // Texts and picture are taken while the window is up and compared after DoModal has
      // returned. EndDialog comes last and presses no button, which is why the choice checked
      // below is 4.
      title = dialog.GetWindowText();
      first = dialog.button(19106).get_Text();
      back = dialog.button(19109).get_Text();
      backLabel = dialog.GetDlgItemText(19252);
      middle = dialog.GetDlgItemText(19065);
      ASSERT_TRUE(modal->grab().save(QString::fromStdString(SlipDialogPicture(c.picture))));
      dialog.EndDialog(ui::IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(back, c.back);
    EXPECT_EQ(backLabel, c.backLabel);
    EXPECT_EQ(middle, c.source == 80 ? "明細毎に出荷指示をします。" : "明細毎に検収指示をします。");
    EXPECT_EQ(dialog.m_choice, 4);
  }
}

}  // namespace
