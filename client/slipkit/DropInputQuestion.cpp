/*
 * With nothing typed, ask is not called and no question appears.
 */
#include "client/slipkit/DropInputQuestion.h"

#include "platform/ui/Messages.h"

namespace slipkit {

bool MayDropInput(bool typed, const std::function<int32_t(int32_t message)>& ask) {
  return !typed || ask(kDropInputMessage) == ui::IDYES;
}

}  // namespace slipkit
