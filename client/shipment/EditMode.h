// Whether a stored shipment slip just loaded may be changed (`EditMode`): 0 a new slip, 1 a
// stored slip to update, else the reason it is shown read-only. The rules apply in order, a
// later one overriding an earlier: no edit right (7), deleted or changed (3), no right to see it
// (8), approved by status (6), entered by another program (9), held by another process (2),
// cancelled (5). An approved slip keeps its edit locks: its sticky notes are still written.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace j9460 {

enum EditModeValue : int16_t {
  kNewSlip = 0,
  kEditable = 1,
  kHeldByAnother = 2,
  kChanged = 3,
  kCleared = 4,  // drawn on by a later slip
  kCancelled = 5,
  kApproved = 6,
  kNoEditRight = 7,
  kNoRight = 8,
  kOtherProgram = 9,
};

struct EditModeInput {
  int32_t rights = 0;  // NSykRight: bit 0 may see, bit 1 may change
  int32_t state = 0;   // NSykSts: bit 0 changed, bit 3 approved, bit 5 cancelled
  bool ownProgram = true;
  bool approved = false;  // NSykhCheckDate above 0 and NSykhCheckUserID not empty
};

// The mode; `lock` takes the edit locks (true when granted) and `release` lets go of what was
// taken, each called only where the slip needs them.
int16_t DetermineEditMode(const EditModeInput& input, const std::function<bool()>& lock,
                          const std::function<void()>& release);

// The status bar's text of a read-only slip's mode (its trailing blanks are the form's); empty
// for a mode without one.
std::string_view EditModeText(int32_t mode);

}  // namespace j9460
