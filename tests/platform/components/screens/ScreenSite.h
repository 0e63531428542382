// The site of the screen components' tests: the sample company, the data components and the
// screen components registered, the offscreen application; and helpers that drive windows as a
// clerk does and keep their pictures.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

#include "support/SiteFixture.h"
#include "support/UiTestSupport.h"

namespace nuvo_test {

class ScreenSite : public SiteFixture {
 protected:
  ScreenSite()
      : SiteFixture(
            Site{.sampleCompany = true,
                 .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH}}) {}

  void SetUp() override {
    SiteFixture::SetUp();
    scope_ = std::make_unique<ui::ScopedInteraction>(answers);
  }
  void TearDown() override {
    scope_.reset();
    ProcessEvents();
    SiteFixture::TearDown();
  }

  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
    ProcessEvents();
  }
  static void Type(const std::string& text) {
    TypeText(QApplication::focusWidget(), text);
    ProcessEvents();
  }
  static std::string OutputFile(const std::string& name) {
    std::filesystem::create_directories(NUVO_TEST_OUTPUT_DIR);
    return std::string(NUVO_TEST_OUTPUT_DIR) + "/" + name;
  }
  // The screen where `window` stands (with what shows over it: popups, help, tooltips).
  static void Picture(QWidget* window, const std::string& name, int extraHeight = 0) {
    const QRect area = window->frameGeometry().adjusted(0, 0, 0, extraHeight);
    EXPECT_TRUE(QGuiApplication::primaryScreen()
                    ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                    .save(QString::fromStdString(OutputFile(name))));
  }
  // Runs `steps` once the modal window about to open shows; a window the steps leave open (a
  // failed expectation) is cancelled, so that the test goes on.
  static void WhileModal(std::function<void(QWidget*)> steps) {
    QTimer::singleShot(0, [steps] {
      QPointer<QWidget> modal = QApplication::activeModalWidget();
      if (modal != nullptr) {
        modal->activateWindow();
        ProcessEvents();
      }
      steps(modal);
      if (modal != nullptr && modal->isVisible()) {
        ADD_FAILURE() << "the steps left the window open";
        if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
          dialog->reject();
      }
    });
  }

  RecordingInteraction answers;

 private:
  std::unique_ptr<ui::ScopedInteraction> scope_;
};

}  // namespace nuvo_test
