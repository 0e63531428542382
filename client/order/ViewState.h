// What the parts of the order form share about the form's state: why the slip may not be changed,
// where the input is, the host's tag and the layout unit. The view owns one; each part reads and
// writes the members its concept decides.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace slipkit {
class CellCommitSteps;
}

namespace j5240 {

// Input items of the header (the walk's numbers) and the first detail column.
inline constexpr int32_t kItemSlipDate = 0;
inline constexpr int32_t kItemSlipNumber = 1;
inline constexpr int32_t kItemPartner = 2;
inline constexpr int32_t kItemEstimate = 3;
inline constexpr int32_t kItemDirect = 4;
inline constexpr int32_t kItemContact = 5;
inline constexpr int32_t kItemStaff = 6;
inline constexpr int32_t kItemDepartment = 7;
inline constexpr int32_t kItemProject2 = 8;
inline constexpr int32_t kItemProject3 = 9;
inline constexpr int32_t kItemMemo = 10;
inline constexpr int32_t kItemGrid = 11;
inline constexpr int32_t kItemFirstCell = 31;
inline constexpr int32_t kItemSlipTax = 23;
inline constexpr int32_t kItemTaxRate = 24;
inline constexpr int32_t kItemDueDate = 61;

// The company's code settings at the slip date: lengths (0 when not found) and zero filling.
struct CodeFormats {
  int32_t partnerLen = 0;
  bool partnerFill = false;
  int32_t directLen = 0;
  bool directFill = false;
  int32_t productLen = 0;
  bool productFill = false;
  int32_t staffLen = 0;
  bool staffFill = false;
  int32_t departmentLen = 0;
};

// The clerk's input switches (NUVO.CFG [NInpConfig]): 1 opens the item's reference at once.
struct InputConfig {
  int32_t partner = 0;     // NTmsm_inp (order received) or NRmsm_inp (purchase order)
  int32_t estimate = 0;    // NMit_inp, order received only
  int32_t direct = 0;      // NNcd_inp
  int32_t staff = 0;       // NTan_inp
  int32_t department = 0;  // NBu_inp
  int32_t memo = 0;        // NRem_inp
  int32_t product = 0;     // NSmsm_inp
  int32_t warehouse = 0;   // NSouko_inp
  int32_t tax = 0;         // NTax_inp
  int32_t project1 = 0, project2 = 0, project3 = 0;  // NPj1_inp .. NPj3_inp
  int32_t registerWithoutAsking = 0;                 // NRegist_inp
};

struct ViewState {
  // The layout unit: the full-width "Ｗ" of the form's font, and the margins.
  int32_t cw = 0, ch = 0, mx = 0, my = 0;
  bool layoutDone = false;
  bool orderReceived = true;

  bool readOnly = false;        // the slip on the form may not be changed
  bool inputLocked = false;     // a handed-over slip was registered: the whole form is locked
  bool slipLoaded = false;      // a slip read from the server is on the form
  bool slipHandedOver = false;  // a slip the host handed over is on the form
  bool searching = false;       // the slip search's results are paged
  bool stickyMode = false;      // the sticky-note command is armed
  bool approveRight = false;    // the clerk may approve
  bool unapproveRight = false;  // the clerk may withdraw the approval of the slip on the form
  bool autoNumber = false;      // the server numbers the slip at registration
  bool syncRegistration = false;
  bool registering = false;     // the form is frozen while a slip is registered
  bool taxEditable = false;     // the tax block takes input
  bool keepTotals = false;      // the stored slip's own totals stay on the next refresh
  bool cellTyped = false;       // the last detail cell change was typed by the clerk
  bool keepDepartment = false;  // a staff change leaves the slip's department (input items)

  // A refused detail cell: the input goes back to it once the grid finished its own move. The
  // view's, which holds it beside this state; only the parts that commit cells include it.
  slipkit::CellCommitSteps* cellSteps = nullptr;
  // The rounding of a quantity times a price (the sales tools' selector).
  int32_t amountRounding = 1;

  int32_t inputItem = 0;         // the item that has the input
  int32_t prevInputItem = 0;     // the item left last (checked when the focus settled)
  int32_t itemBeforeDue = 0;     // where the due date hands the input back
  int32_t dateAtEntry = 0;       // the slip date when the date item was entered or checked
  int32_t initialSlipDate = 0;   // the date a new slip starts on: the last slip's, or today
  int32_t lastCellRow = 300;     // the row of the detail cell that had the focus last
  int32_t chosenEstimateId = 0;  // the estimate chosen through the estimate reference

  int32_t gridRows = 2;       // the detail layout's rows a line (2, 3 or 4)
  bool gridExtended = false;  // the expansion items have a row of their own

  int32_t hostTag = 0;      // the host's tag of this screen (message 1246)
  std::u16string callerId;  // who handed the slip over
  int32_t callerValue = 0;

  int16_t numbering = 0;  // the mode's numbering setting: 0 automatic, 1 manual
  CodeFormats codes;
  InputConfig input;
  int32_t stockQtySetting = 0;  // ZAIKOSU of the area's file: when the stock inquiry opens
};

}  // namespace j5240
