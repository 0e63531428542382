// What the parts of the shipment form's header share while a clerk walks it: the item that has
// the input and the one before, the texts kept while an item is typed or a reference window is
// open, the flags the walk and the checks steer by, the clerk's tab stops and the input
// switches that open an item's reference when it is entered. The view owns one; each header
// part gets it with the few other things it uses (HeaderContext).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/PaneNotice.h"
#include "client/slipkit/SlipPieces.h"

namespace slipkit {
struct CustomerRecord;
}

namespace j9460 {

class CJ9460Doc;
class MasterAccess;
class ShipmentSlip;
class SlipArithmetic;
class StartLoads;
using CustomerRecord = slipkit::CustomerRecord;
class CodeFormats;
struct FormControls;
struct FormState;

// The header items by number: each is a field of the form laid over by an editor while it has
// the input (the date is its own control).
enum HeaderItem : int32_t {
  kItemShipDate = 0,
  kItemSlipNumber = 1,
  kItemCustomer = 2,
  kItemEstimateNumber = 3,
  kItemOrderNumber = 4,
  kItemDirectDest = 5,
  kItemContact = 6,
  kItemStaff = 7,
  kItemDept = 8,
  kItemProject2 = 9,
  kItemProject3 = 10,
  kItemMemo = 11,
  kItemClassCode = 12,
  kItemSlipClass = 13,
  kItemBackFromGrid = 14,  // the way back from the detail grid
  kItemTaxAmount = 23,
  kItemTaxKind = 24,
  kItemFirstCell = 30,  // the grid's SHUKKA column; 31 its product code
  kItemProductCell = 31,
};

// NUVO.CFG [NInpConfig]: 1 opens the item's reference when the item is entered from another.
struct HeaderInputSwitches {
  bool customer = false, estimate = false, order = false, directDest = false, staff = false,
       dept = false, memo = false, project2 = false, project3 = false;
};

struct HeaderEntryState {
  int32_t curItem = kItemShipDate;
  int32_t prevItem = kItemShipDate;
  int32_t restoreItem = -1;
  // The text the item had when it got the input, and the field's text before a reference
  // window opened over it.
  std::string prevText;
  std::string itemText;
  // The shipment date taken as the starting point of the date check.
  int32_t loadedShipDate = 0;
  bool estimateEntered = false;
  bool orderEntered = false;
  bool noNumberPrefill = false;
  // The slip ships an order and the clerk chose how (the grid's cell locks follow it).
  bool orderShipping = false;
  // A source slip picked in the pending list: its id is taken over without asking again.
  bool pickedFromRef = false;
  int32_t pickedSlipId = 0;
  // The defaults of staff and department (0 the customer's main, 1 the common choice).
  int16_t defStaffSource = 0;
  int16_t defDeptSource = 0;
  HeaderInputSwitches switches;
};

// The document and the pieces of it the header parts use in place of it: the slip, the boxes,
// the masters, the arithmetic and the customer looked up last.
struct HeaderDocumentPieces : slipkit::SlipPieces<ShipmentSlip> {
  CJ9460Doc& doc;
  MasterAccess& masters;
  SlipArithmetic& arithmetic;
  CustomerRecord& customer;
  StartLoads& loads;
  // How far the slip on the form may be changed (the document's edit mode).
  std::function<int16_t()> editMode;
};

// What a header part may use: the document's pieces, the form and its controls, the form's
// flags, the code settings and the shared header state, and the few view services it calls back.
struct HeaderContext : HeaderDocumentPieces {
  ui::CWnd& form;
  FormControls& controls;
  FormState& flags;
  const CodeFormats& codes;
  HeaderEntryState& s;
  std::function<bool()> autoNumber;
  // The lines drawn again (-1: all), the totals shown again.
  std::function<void(int32_t row)> showLines;
  // The code formats of a new shipment date read again.
  std::function<void(int32_t date)> reloadCodeFormats;
  // The slip refreshed from the masters of its date and shown again, the grid's first visible
  // row kept; false when the refresh failed (it showed why).
  std::function<bool()> reloadKeepingTop;
  // A line's tax code and rates as its product and the slip date give them, its tax and profit
  // worked out again and shown.
  std::function<void(int32_t row)> refreshLineTax;
  const slipkit::PaneNotice& notice;  // leaves the pane to a notice held
};

}  // namespace j9460
