#include "client/shipment/CommandStates.h"

#include <algorithm>
#include <iterator>

namespace j9460 {
namespace {

// The price commands: on a price cell of a goods line, the amount of an amount line, the cost of
// an amount line with a cost.
bool OnPriceCell(const FormState& s) {
  if (s.currentRow < 0 || !s.rowUsed)
    return false;
  switch (s.currentItem) {
    case 42:
    case 43:
      return s.rowKind == 0;
    case 45:
      return s.rowKind == 1 || s.rowKind == 2;
    case 46:
      return s.rowKind == 1;
    default:
      return false;
  }
}

// The commands whose handlers the view has; every other command waits for its handler.
constexpr ui::UINT kHandled[] = {
    32802, 32794, 32801,
    // the slip commands and the line commands
    32779, 32790, 32791, 32813, 32814, 32786, 32803, 32810, 32795, 32815, 32805, 32804, 32806,
    32808, 32809, 32799, 32796,
    // the line tools: rate calculation, discount back-calculation, set products
    32797, 32798, 32793,
    // the reference of the header field or detail cell under the cursor
    32811,
    // print and printer setup
    32818, 57606,
    // the input items and the input settings
    32792, 32784};

}  // namespace

std::optional<bool> CommandStates::Rule(ui::UINT command, const FormState& s) {
  const bool editable = !s.readOnly && !s.frozen;
  switch (command) {
    case 32779:  // register
    case 32806:  // paste
    case 32809:  // delete lines
    case 32810:  // reset
    case 32792:  // input items
      return editable;
    case 57606:  // printer setup
    case 32804:  // copy
      return true;
    case 32818:  // print
      return (s.storedSlip || s.calledMode) && !s.frozen && s.conditionClass != 0;
    case 32803:  // refresh
    case 32784:  // input settings
    case 32811:  // reference
      return !s.frozen;
    case 32808:  // insert line
      return editable && s.singleRowSelection;
    case 32786:  // find slip
    case 32813:  // previous slip
    case 32814:  // next slip
      return !s.calledMode;
    case 32815:  // sticky note
      return (s.editMode < 2 || s.editMode == 6) && s.noteAllowed && s.link1 != 0;
    case 32790:  // delete slip
      return (s.storedSlip || s.calledMode) && editable;
    case 32791:  // copy slip
      return s.storedSlip && !s.calledMode;
    case 32795:  // copy the previous slip's lines
      return s.currentRow == 0 && s.usedLineCount == 0 && s.line0Product == 0;
    case 32796:  // stock inquiry
      return (s.currentItem == 39 || s.currentItem == 40) && s.currentRow >= 0 && s.rowKind == 0;
    case 32797:  // rate calculation
    case 32799:  // last five selling prices
      return OnPriceCell(s);
    case 32798:  // discount back-calculation
      return s.currentItem == 45 && s.currentRow >= 0 && s.rowUsed && s.rowKind == 3;
    case 32793:  // set products: onto an empty line's product code
      return editable && s.currentItem == 31 && s.currentRow >= 0 && !s.rowUsed;
    default:  // close, select all, delivery note, help: no rule
      return std::nullopt;
  }
}

bool CommandStates::HasHandler(ui::UINT command) {
  return std::find(std::begin(kHandled), std::end(kHandled), command) != std::end(kHandled);
}

bool CommandStates::Enabled(ui::UINT command, const FormState& state) {
  return HasHandler(command) && Rule(command, state).value_or(true);
}

}  // namespace j9460
