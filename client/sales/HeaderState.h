// What the header input shares between its parts: the form and the document, the item order,
// the floating editors and the master objects, the clerk's choice of the items entered, the
// company's date bounds and the flags the header entries set and read (the form's flags hold
// the input switches that open a field's window when it is entered).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"

namespace j6360 {

class CJ6360Doc;
class SalesSlipStore;
struct MasterLists;
class SlipFigures;
class HeaderEditors;
class InputOrder;
class SlipReferences;
struct FormFlags;

// The dates the slip may take, from the company's settings.
struct SlipDateBounds {
  int32_t lowest = 0;
  int32_t first = 0;  // the first date of the data period
  int32_t last = 0;   // the last date of the data period
  int32_t closing = 0;
  int32_t secondClosing = 0;
  int32_t project2Start = 0;
  int32_t project3Start = 0;
  // The company's days from the sales date to the arrival date.
  int32_t deliveryDays = 0;
};

struct HeaderState : slipkit::SlipPieces<SalesSlipStore> {
  ui::CWnd& form;
  const MasterLists& lists;
  SlipFigures& figures;
  // The document, for its server calls.
  CJ6360Doc& doc;
  InputOrder& order;
  HeaderEditors& editors;
  SlipReferences& references;
  FormFlags& flags;
  // The hint of the field entered last, as the status bar's first pane shows it.
  std::string hint;
  // The text a reference window was opened with at the entry of a field.
  std::string refText;
  SlipDateBounds bounds;
  bool project2Used = true, project3Used = true;
  bool project2Kept = true, project3Kept = true;
  // The customer of the header is shown on the form.
  bool customerSet = false;
  bool autoNumber = false;
  bool numberOptional = false;
  int16_t defaultDenku = 0;
  int16_t denku = 0;
  int16_t employeeChoice = 0;    // m_nTan
  int16_t departmentChoice = 0;  // m_nBumon: 0 the department follows the employee
  int32_t dateAtFocus = 0;
  int32_t arrivalLimit = 0;
  // The totals and the detail rows are shown again (the view's).
  std::function<void()> showTotals;
  std::function<void()> showRows;
  // A line's tax code set again from its product and the slip; its profit cells shown again.
  std::function<void(int32_t row)> setDefaultTaxCode;
  std::function<void(int32_t row)> showRowProfit;
  // The slip read again with the masters valid at the new sales date and shown: 1, or 0 after
  // a failure the document showed.
  std::function<int()> refreshForSalesDate;
  // The code settings of the new sales date applied to the form.
  std::function<void()> applyCodeFormats;
  // Sends the input back to header item `item`: the code editor takes the focus and the item
  // is entered again.
  std::function<void(int32_t item)> returnTo;
  // The check of a linked slip number (kind 90 estimate, 80 order received, 25 shipment) as the
  // clerk leaves it: 1 the input goes on, 0 it stays.
  std::function<int(int16_t kind)> checkLinkedNumber;
  // The arrival-date field set in `mode` (0 off, 1 the slip's date, 2 computed, 10 switched
  // off by the slip class, 11 read only): the date it set, or 0.
  std::function<int32_t(int mode, bool keepOld)> setArrivalDate;
  // The billing and the arrival date checked as they are left: 1, or 0 after the message.
  std::function<int()> checkBillingDate;
  std::function<int()> checkArrivalDate;
  // The projects of the header and the lines that start after the sales date dropped.
  std::function<void()> dropProjectsBeforeStart;
  // The sales date moved from `former` to `date` on a slip whose masters were read again.
  std::function<void(int32_t former, int32_t date)> salesDateMoved;
  // The next slip number put into an empty number field (`required`: also where numbers are
  // optional).
  std::function<void(bool required)> proposeSlipNumber;
  // The list of the customer's pending slips of `kind` (90 estimates, 80 order-received slips,
  // 25 shipments), opened by a number field entered.
  std::function<void(int16_t kind)> openSlipList;
  // The detail grid of the form (null before the grids are loaded).
  nuvclient::CNuvTbl2* grid = nullptr;
  // The product and warehouse cells of `row` (-1: every row) set to take input as the slip's
  // customer allows.
  std::function<void(int32_t row)> setProductCellAttrs;
  // Cell `key` of the first row made current as a move into it from the header.
  std::function<void(const char* key)> moveIntoGrid;
};

}  // namespace j6360
