#include "platform/ui/SessionEnd.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QSessionManager>

#include <utility>

namespace ui {

struct SessionEnd::Impl {
  std::function<void()> onCommit;
  QMetaObject::Connection commit;
  QMetaObject::Connection save;

  ~Impl() {
    QObject::disconnect(commit);
    QObject::disconnect(save);
  }
};

SessionEnd::SessionEnd(std::function<void()> onCommit) : impl_(std::make_unique<Impl>()) {
  impl_->onCommit = std::move(onCommit);
#ifndef QT_NO_SESSIONMANAGER
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr)
    return;
  // Qt asks the program to commit its data first, then to save its state, at a checkpoint and
  // before a log-out alike: the program stays as it is (no interaction is asked for).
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
  if (impl_->onCommit)
    impl_->onCommit();
}

}  // namespace ui
