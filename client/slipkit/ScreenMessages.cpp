/*
 * Each box goes through OwnerWindow(), so the owner is asked for anew at every call and a box
 * follows the form as it comes and goes; numbered messages become text first and then take the
 * same path as free text.
 */
#include "client/slipkit/ScreenMessages.h"

#include "client/common/MessageBoxes.h"
#include "client/common/Utility.h"
#include "client/slipkit/ScreenBoxes.h"

namespace slipkit {

int32_t ScreenMessages::ShowMessage(int32_t number, uint32_t type) const {
  return ShowText(MessageText(number), type);
}

int32_t ScreenMessages::ShowText(std::string_view text, uint32_t type) const {
  return nuvclient::ShowTextBox(OwnerWindow(), caption_, text, type);
}

void ScreenMessages::ShowComError(const com::ComError& error) const {
  ShowComErrorBox(OwnerWindow(), caption_, error);
}

std::string ScreenMessages::MessageText(int32_t number) {
  return nuvclient::CUtility::LoadMessageText(number);
}

}  // namespace slipkit
