// Answers the modal windows a call opens, one step each, in the order they open; the titles of
// the windows answered are kept. A step left when it goes is a failure.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/UiTestSupport.h"

namespace nuvo_test {

class ModalSteps {
 public:
  explicit ModalSteps(std::vector<std::function<void(QWidget*)>> steps)
      : steps_(steps.begin(), steps.end()) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  ~ModalSteps() { EXPECT_TRUE(steps_.empty()) << steps_.size() << " windows never opened"; }
  std::vector<std::string> titles;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_ || steps_.empty())
      return;
    last_ = modal;
    titles.push_back(modal->windowTitle().toStdString());
    auto step = std::move(steps_.front());
    steps_.pop_front();
    modal->activateWindow();
    ProcessEvents();
    step(modal);
  }
  std::deque<std::function<void(QWidget*)>> steps_;
  QPointer<QWidget> last_;
  QTimer timer_;
};

// A step taking the first row of the list window (a pending-slip list).
inline void TakeFirst(QWidget* list) {
  auto* rows = list->findChild<QListWidget*>();
  ASSERT_NE(rows, nullptr);
  ASSERT_GT(rows->count(), 0);
  rows->setCurrentRow(0);
  rows->setFocus();
  QTest::keyClick(rows, Qt::Key_Return);
  ProcessEvents();
}

// A step pressing the window's button showing `text`.
inline std::function<void(QWidget*)> Press(const char* text) {
  return [text](QWidget* modal) {
    for (QWidget* button : modal->findChildren<QWidget*>()) {
      const QVariant label = button->property("text");
      if (label.isValid() && label.toString() == QString::fromUtf8(text)) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        ProcessEvents();
        return;
      }
    }
    ADD_FAILURE() << "no button " << text;
    QTest::keyClick(modal, Qt::Key_Escape);
  };
}

}  // namespace nuvo_test
