#include "platform/ui/SessionEnd.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QSessionManager>

#include <utility>

namespace ui {

struct SessionEnd::Impl {
  std::function<void()> onEnd;
  QMetaObject::Connection commit;
  QMetaObject::Connection save;

  ~Impl() {
    QObject::disconnect(commit);
    QObject::disconnect(save);
  }
};

SessionEnd::SessionEnd(std::function<void()> onEnd) : impl_(std::make_unique<Impl>()) {
  impl_->onEnd = std::move(onEnd);
#ifndef QT_NO_SESSIONMANAGER
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr)
    return;
  // Qt asks the program to commit its data first, then to save its state; the data is what
  // matters here (no interaction is asked for: nobody may be left to answer).
  impl_->commit =
      QObject::connect(app, &QGuiApplication::commitDataRequest, [this](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
        Request();
      });
  impl_->save = QObject::connect(
      app, &QGuiApplication::saveStateRequest,
      [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
#endif
}

SessionEnd::~SessionEnd() = default;

void SessionEnd::Request() {
  if (impl_->onEnd)
    impl_->onEnd();
}

}  // namespace ui
