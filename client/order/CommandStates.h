// Whether each command of the order form is offered: one rule per command over the form's state,
// the slip's edit state and the current line. A command whose rule says "unchanged" keeps the
// state its menu shows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/ui/Types.h"

namespace j5240 {

struct ViewState;

class CommandStates {
 public:
  // What the rules read besides the form's state.
  struct Slip {
    int16_t editState = 0;
    int32_t partnerId = 0;       // NJuchLink1OldID
    int16_t conditionClass = 0;  // NJuchConditionClass
    int16_t orderType = 0;       // NJuchKamoku (3 bulk order)
    bool purchaseOrder = false;
    // The detail grid's current row and its line, when there is one.
    bool hasRow = false;
    bool lineUsed = false;
    int16_t lineKind = 0;
    bool codeEmpty = false;  // the row's product code cell holds nothing
    // The grid's selection covers whole rows of one line only (its third and fourth values).
    bool singleRowSelected = true;
    // A print or preview of the screen holds its image.
    bool printRunning = false;
  };

  // The commands the rules decide.
  static std::span<const ui::UINT> Commands();
  // Enabled or not; nullopt leaves the command as it was (or is not one of Commands()).
  static std::optional<bool> Enabled(ui::UINT id, const ViewState& state, const Slip& slip);
};

}  // namespace j5240
