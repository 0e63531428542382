// When each command of the shipment form may be chosen: one table from the form's state to the
// enabled flag of every registered command. The view fills a FormState and asks; commands whose
// handlers are not built into this screen yet stay disabled whatever the table says.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/Types.h"

namespace j9460 {

struct FormState {
  bool readOnly = false;    // a locked or approved slip is shown
  bool frozen = false;      // a registration or print holds the form
  bool storedSlip = false;  // the slip on screen was read from the database
  bool calledMode = false;  // another program opened the screen on one of its slips
  bool noteAllowed = false;
  // A valid customer is on the slip: set by the customer's check and by a load, cleared with
  // the form; the detail lines are drawn only while it is set.
  bool customerValid = false;
  int16_t conditionClass = 0;  // NSykhConditionClass of the slip
  int32_t link1 = 0;           // NSykhLink1OldID of the slip
  int32_t editMode = 0;
  int32_t currentItem = 0;  // the input item the cursor is on
  int32_t currentRow = -1;  // the detail grid's current row, -1 without one
  bool rowUsed = false;     // the current row's line is used
  int16_t rowKind = 0;      // NSykdMkbn of the current row's line
  int32_t usedLineCount = 0;
  int32_t line0Product = 0;        // NSykdNSmsmOldID of line 0
  bool singleRowSelection = true;  // the grid's selection starts and ends on one row
};

class CommandStates {
 public:
  // The table's verdict for `command`; nullopt for a command without an update rule (the host
  // then leaves it enabled), and for an id that is not one of the screen's.
  static std::optional<bool> Rule(ui::UINT command, const FormState& state);
  // Whether the view's handler of `command` is built.
  static bool HasHandler(ui::UINT command);
  // What the menu shows: the rule, and disabled while the handler is missing.
  static bool Enabled(ui::UINT command, const FormState& state);
};

}  // namespace j9460
