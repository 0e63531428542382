// Qt's own buttons and dialogs read in Japanese, as the application loads Qt's translation: a
// question's buttons are はい and いいえ, and the page setup's labels and buttons are Japanese.
// Each window is saved as a picture (in $NUVO_TEST_PICTURES, or the build's test output).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Interaction.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PageSettings.h"
#include "tests/support/UiTestSupport.h"

namespace {

std::string PicturePath(const std::string& name) {
  const char* knob = std::getenv("NUVO_TEST_PICTURES");
  const std::filesystem::path dir = knob != nullptr && *knob != '\0' ? knob : NUVO_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// The texts of the buttons and labels of `window`, as shown.
std::vector<QString> Texts(QWidget* window) {
  std::vector<QString> texts;
  for (auto* button : window->findChildren<QAbstractButton*>())
    if (button->isVisible())
      texts.push_back(button->text().remove('&'));
  for (auto* label : window->findChildren<QLabel*>())
    if (label->isVisible() && !label->text().isEmpty())
      texts.push_back(label->text().remove('&'));
  return texts;
}

bool Has(const std::vector<QString>& texts, const char* text) {
  for (const QString& t : texts)
    if (t.contains(QString::fromUtf8(text)))
      return true;
  return false;
}

// Runs `look` on the modal window once it shows, then ends it with Escape.
void WhenShown(std::function<void(QWidget*)> look) {
  QTimer::singleShot(0, [look] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    look(modal);
    QTest::keyClick(modal, Qt::Key_Escape);
  });
}

TEST(JapaneseButtons, AQuestionAnswersWithはいAndいいえ) {
  std::vector<QString> texts;
  WhenShown([&texts](QWidget* box) {
    texts = Texts(box);
    EXPECT_TRUE(box->grab().save(QString::fromStdString(PicturePath("question.png"))));
  });
  ui::MessageBoxRequest request{};
  request.text = "入力中の内容は失われます。よろしいですか？";
  request.caption = "売上伝票";
  request.type = ui::MB_YESNO | ui::MB_ICONQUESTION;
  ui::Interaction defaults;
  defaults.MessageBox(request);
  EXPECT_TRUE(Has(texts, "はい"));
  EXPECT_TRUE(Has(texts, "いいえ"));
  EXPECT_FALSE(Has(texts, "Yes"));
  EXPECT_FALSE(Has(texts, "No"));
}

TEST(JapaneseButtons, ThePageSetupReadsInJapanese) {
  std::vector<QString> texts;
  WhenShown([&texts](QWidget* dialog) {
    texts = Texts(dialog);
    EXPECT_TRUE(dialog->grab().save(QString::fromStdString(PicturePath("page-setup.png"))));
  });
  ui::PrintSettings settings;
  ui::Interaction defaults;
  EXPECT_FALSE(defaults.PageSetupDialog(ui::HWND{}, settings)) << "Escape changes nothing";
  EXPECT_TRUE(Has(texts, "キャンセル"));
  EXPECT_FALSE(Has(texts, "Cancel"));
  EXPECT_FALSE(Has(texts, "Orientation"));
}

}  // namespace
