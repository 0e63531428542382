#include "client/shipment/EditMode.h"

namespace j9460 {

int16_t DetermineEditMode(const EditModeInput& input, const std::function<bool()>& lock,
                          const std::function<void()>& release) {
  int16_t mode = kEditable;
  if ((input.rights & 2) == 0)
    mode = kNoEditRight;
  if ((input.state & 1) != 0)
    mode = kChanged;
  if ((input.rights & 1) == 0)
    mode = kNoRight;
  if ((input.state & 8) != 0)
    mode = kApproved;
  if (!input.ownProgram)
    mode = kOtherProgram;
  bool locked = false;
  if (mode == kEditable || mode == kApproved) {
    locked = lock();
    if (!locked && mode == kEditable)
      mode = kHeldByAnother;
  }
  if (input.approved)
    mode = kApproved;
  if ((input.state & 32) != 0)
    mode = kCancelled;
  // Only a slip that is changed or approved (its sticky notes) holds the locks.
  if (locked && mode != kEditable && mode != kApproved)
    release();
  return mode;
}

std::string_view EditModeText(int32_t mode) {
  switch (mode) {
    case kHeldByAnother:
      return "他の処理が使用中です　　";
    case kChanged:
      return "削除・修正済み　　　　 　  ";
    case kCleared:
      return "消し込み済み           　   ";
    case kCancelled:
      return "伝票取消済み           　   ";
    case kApproved:
      return "承認済み               　   ";
    case kNoEditRight:
    case kNoRight:
      return "権限がありません       　   ";
    case kOtherProgram:
      return "外部より入力された伝票です  ";
    default:
      return {};
  }
}

}  // namespace j9460
