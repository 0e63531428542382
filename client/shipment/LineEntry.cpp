/*
 * Gives the cell commits one set of operations on the grid, the slip line, the messages and the
 * calculations. Refusals and the follow-up of a taken value go through steps_, which reaches back
 * into this object by the callbacks set up in the constructor. The pending return is also kept
 * there: a refusal records it, and TakeReturn later moves the input. A value reaches the line
 * through Store and the screen through SetCell, and Put does both.
 */
#include "client/shipment/LineEntry.h"

#include "client/common/NuvTbl2.h"
#include "client/shipment/DetailGridDisplay.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/SlipItems.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"
#include "platform/ui/Wnd.h"

namespace j9460 {

// The callbacks capture this object's address, so a LineEntry must not be copied or moved: the
// steps of the copy would still act on the first one. They are given by position and have to
// follow the order of the CellCommitSteps members.
LineEntry::LineEntry(Context context)
    : c_(std::move(context)),
      steps_({[this](std::string_view key, int32_t row, const com::Variant& value) {
                SetCell(key, row, value);
              },
              [this](int32_t message) { Warn(message); },
              [this](std::string_view key, int32_t row) {
                c_.grid.SetFocus();
                c_.grid.SetCurCell(0, key, row);
              },
              [this](int32_t row) { c_.display.UpdateLineCount(row); },
              [this] {
                // Without a totals function bound, the request does nothing.
                if (c_.showTotals)
                  c_.showTotals();
              }}) {}

ShipmentSlipLine& LineEntry::line(int32_t row) {
  return c_.slip.line(row);
}

com::Variant LineEntry::Cell(std::string_view key, int32_t row) {
  return c_.grid.GetCellValue(0, std::string(key), row);
}

bool LineEntry::ToNumber(const com::Variant& value, com::Currency& out) {
  if (value.IsEmpty() || value.IsNull()) {
    out = com::Currency();
    return true;
  }
  // Empty text is settled here because COM's own conversion to currency refuses it. So "" gives 0
  // and true, while "abc" gives false and leaves out untouched.
  if (value.vt() == com::VT_BSTR && value.bstr().empty()) {
    out = com::Currency();
    return true;
  }
  com::Variant number;
  if (com::FAILED(value.ChangeType(com::VT_CY, number)))
    return false;
  out = number.cy();
  return true;
}

com::Currency LineEntry::CellMoney(std::string_view key, int32_t row) {
  com::Currency value;
  // A display cell the screen wrote holds a number; anything else counts as none.
  return ToNumber(Cell(key, row), value) ? value : com::Currency();
}

void LineEntry::SetCell(std::string_view key, int32_t row, const com::Variant& value) {
  c_.grid.SetCellValue(0, std::string(key), row, value);
}

// Turns the COM error of a value that does not fit into false, so a commit can refuse it without a
// catch of its own.
bool LineEntry::Store(int32_t item, int32_t row, const com::Variant& value) {
  try {
    SetSlipItem(c_.slip.working(), item, row, value);
    return true;
  } catch (const com::ComError&) {
    return false;
  }
}

// Store's result is not passed on; a caller that has to know whether the line took the value calls
// Store itself.
void LineEntry::Put(std::string_view key, int32_t item, int32_t row, const com::Variant& value) {
  SetCell(key, row, value);
  Store(item, row, value);
}

void LineEntry::PutAmounts(int32_t row, com::Currency amount, com::Currency cost) {
  // Uses the rate the line holds now, so a new rate must be stored before this is called.
  c_.arithmetic.RecalcLineTax(amount, line(row).NSykdTaxRate, row);
  Put("URIAGE", 45, row, com::Variant(amount));
  Put("GENKA", 46, row, com::Variant(cost));
}

void LineEntry::Refuse(std::string_view key, int32_t row, const com::Variant& old) {
  steps_.Refuse(key, row, old);
}

void LineEntry::RefuseWith(int32_t message, std::string_view key, int32_t row,
                           const com::Variant& old) {
  steps_.Refuse(key, row, old, message);
}

// Refuse and RefuseWith do not call this themselves; posting the return is a separate step.
void LineEntry::PostReturn() {
  if (c_.postReturn)
    c_.postReturn();
}

bool LineEntry::TakeReturn() {
  return steps_.TakeReturn(true);
}

void LineEntry::Warn(int32_t message) {
  c_.messages.ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

void LineEntry::Inform(std::string_view text) {
  c_.messages.ShowText(text, ui::MB_OK | ui::MB_ICONINFORMATION);
}

// Any answer other than Yes counts as no.
bool LineEntry::AskYes(int32_t message) {
  return c_.messages.ShowMessage(message, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
}

bool LineEntry::AskYes(std::string_view text) {
  return c_.messages.ShowText(text, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
}

void LineEntry::ShowLineProfit(int32_t row) {
  // Works the profit out into NSykdArari, which the next statement reads, so the line's amounts
  // must be up to date by now.
  c_.arithmetic.CalcLineProfit(row);
  SetCell("ARARI", row, com::Variant(line(row).NSykdArari));
  c_.display.ShowLineProfitRate(row);
}

void LineEntry::UpdateLineCount(int32_t row) {
  c_.display.UpdateLineCount(row);
}

void LineEntry::LineTaken(int32_t row) {
  steps_.LineTaken(row);
}

void LineEntry::ShowTotals() {
  steps_.ShowTotals();
}

}  // namespace j9460
