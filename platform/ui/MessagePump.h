// Inside the layer only: the object on the user-interface thread that runs posted and sent
// messages and tasks. The Application makes one; while it lives PostMessage works.
#pragma once

#include <QObject>

namespace ui::detail {

class MessagePump : public QObject {
 public:
  MessagePump();
  ~MessagePump() override;

 protected:
  bool event(QEvent* event) override;
};

}  // namespace ui::detail
