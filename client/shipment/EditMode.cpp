/*
 * Lets a series of tests overwrite one result to find the mode a loaded slip opens in, asking for
 * the edit locks midway and giving them back if a later test makes the slip read-only, and turns
 * that mode into its status bar text.
 */
#include "client/shipment/EditMode.h"

#include "client/slipkit/SlipStateTexts.h"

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
  // A slip already found changed, without right or of another program never asks for locks. With
  // rights 3 and state 32 the locks are taken here, then released once the mode becomes
  // kCancelled.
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
  using namespace slipkit;
  // By the mode's number (kEditable 1 to kOtherProgram 9).
  static constexpr std::string_view kTexts[] = {{},
                                                {},
                                                kHeldByAnotherText,
                                                kChangedText,
                                                kClearedText,
                                                kCancelledText,
                                                kApprovedText,
                                                kNoRightText,
                                                kNoRightText,
                                                kOtherProgramText};
  // The position in the table is the mode, so its order must follow EditModeValue.
  return SlipStateText(kTexts, mode);
}

}  // namespace j9460
