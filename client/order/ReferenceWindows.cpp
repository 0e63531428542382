/*
 * Opens reference windows for header items and detail cells and takes the picked record back into
 * the slip. Estimate, department, memo, warehouse and tax code are handled here; the other items
 * and cells are passed on to masters_. Opening and picking are separate steps: the pick arrives
 * later as a message and is matched to its origin by the requesting window and, in the grid, by
 * the remembered cell. quietItem_ is shared by both steps, so that moving the input in code does
 * not open a window again.
 */
#include "client/order/ReferenceWindows.h"

#include <vector>

#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/DetailCellCommit.h"
#include "client/order/FormControls.h"
#include "client/order/GridTables.h"
#include "client/order/HeaderWalk.h"
#include "client/order/MasterAccess.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenConstants.h"
#include "client/order/ScreenMode.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/TotalsDisplay.h"
#include "client/order/ViewState.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/tools/TaxCodes.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

using com::Currency;

// Department and memo text goes through the first editor, the estimate number through the second.
constexpr int32_t kCodeEditor = 19053, kNumberEditor = 19054;
constexpr int32_t kRefType = 2;
// The reader's "one of the values" comparison.
constexpr int32_t kOneOf = 8;

components::WindowHandle Handle(const ui::CWnd& window) {
  return ui::ToWParam(window.GetSafeHwnd());
}

std::string Text(const ado::Recordset& record, std::string_view column) {
  return MasterWindows::FieldText(record, column);
}

// Holds an item number in a slot for a scope, and puts the one before back.
class ScopedItem {
 public:
  // The earlier value comes back, not -1, so scopes can nest; the destructor also restores it when
  // an exception leaves the scope.
  ScopedItem(int32_t& slot, int32_t item) : slot_(slot), before_(slot) { slot_ = item; }
  ~ScopedItem() { slot_ = before_; }
  ScopedItem(const ScopedItem&) = delete;
  ScopedItem& operator=(const ScopedItem&) = delete;

 private:
  int32_t& slot_;
  int32_t before_;
};

}  // namespace

// The context is moved into c_ first, so masters_ is built from c_ and not from the emptied
// parameter. This relies on c_ being declared before masters_.
ReferenceWindows::ReferenceWindows(Context context)
    : c_(std::move(context)),
      masters_({c_.slip, c_.messages, c_.masters, c_.state, c_.form, c_.grid, c_.walk, c_.cells}) {}

int32_t ReferenceWindows::SlipDate() const {
  return c_.slip.working().header.NJuchYmd1;
}

void ReferenceWindows::OnReference() {
  if (c_.state.inputLocked)
    return;
  // Button 0 means the item has no reference button, so the request can only be for a grid cell.
  if (const int32_t button = ButtonOfItem(c_.state.inputItem); button != 0) {
    OpenHeaderReference(button);
    return;
  }
  if (c_.state.inputItem < kItemGrid)
    return;
  int32_t row = -1;
  const std::string key = c_.grid.GetCurCell(&row, nullptr);
  if (row < 0 || key.empty())
    return;
  // The cell's typed text is committed first: the window searches what the cell holds.
  c_.grid.EndEdit();
  OpenCellReference(key, row);
}

// The clerk's switch of each header item whose window may open on entry.
bool ReferenceWindows::OpensOnEntry(int32_t item) const {
  const InputConfig& c = c_.state.input;
  switch (item) {
    case kItemPartner:
      return c.partner == 1;
    case kItemEstimate:
      return c.estimate == 1;
    case kItemDirect:
      return c.direct == 1;
    case kItemStaff:
      return c.staff == 1;
    case kItemDepartment:
      // The reader is checked here because OpenReaderOrList shows a message for a missing
      // department master, which merely entering the item must not do.
      return c.department == 1 && c_.masters.reader(kDepartmentReader) != nullptr;
    case kItemProject2:
      return c.project2 == 1;
    case kItemProject3:
      return c.project3 == 1;
    case kItemMemo:
      return c.memo == 1 && c_.masters.reader(kMemoReader) != nullptr;
    default:
      return false;
  }
}

// Gives -1 for a button that belongs to no item, the same value quietItem_ has when nothing is
// quiet.
int32_t ReferenceWindows::ItemOfButton(int32_t button) {
  switch (button) {
    case ctl::kEstimateRef:
      return kItemEstimate;
    case ctl::kDepartmentRef:
      return kItemDepartment;
    case ctl::kMemoRef:
      return kItemMemo;
    default:
      return MasterWindows::ItemOfButton(button).value_or(-1);
  }
}

int32_t ReferenceWindows::ButtonOfItem(int32_t item) {
  switch (item) {
    case kItemEstimate:
      return ctl::kEstimateRef;
    case kItemDepartment:
      return ctl::kDepartmentRef;
    case kItemMemo:
      return ctl::kMemoRef;
    default:
      return MasterWindows::ButtonOfItem(item);
  }
}

void ReferenceWindows::OnHeaderItemEntered(int32_t item) {
  if (item == quietItem_ || c_.state.prevInputItem == item || !OpensOnEntry(item))
    return;
  const int32_t button = ButtonOfItem(item);
  // Covers the items MasterWindows serves; the department and memo readers were already checked by
  // OpensOnEntry.
  if (MasterWindows::ItemOfButton(button) && !masters_.HasMaster(button))
    return;
  OpenHeaderReference(button);
}

void ReferenceWindows::OpenHeaderReference(int32_t button) {
  const ScopedItem quiet(quietItem_, ItemOfButton(button));
  if (MasterWindows::ItemOfButton(button))
    masters_.OpenHeaderReference(button);
  else
    OpenReaderOrList(button);
}

void ReferenceWindows::OpenReaderOrList(int32_t button) {
  ui::CWnd* opener = c_.form.GetDlgItem(button);
  if (opener == nullptr)
    return;
  // The item being edited is committed before inputItem changes below. Date and partner must then
  // hold, because the readers search at the slip date and the estimate list by the partner's ID;
  // otherwise nothing opens.
  c_.walk.CommitHeaderItem();
  if (!c_.walk.CheckDateAndPartner())
    return;
  if (button == ctl::kEstimateRef) {
    OpenEstimateList();
    return;
  }
  const bool memo = button == ctl::kMemoRef;
  // BeginHeaderItemEdit takes no item argument, so the current item has to be set before it is
  // called.
  c_.state.inputItem = memo ? kItemMemo : kItemDepartment;
  c_.walk.BeginHeaderItemEdit();
  // The window searches the text of the item it belongs to, which the editor now holds.
  const std::string text = c_.form.GetDlgItemText(kCodeEditor);
  components::IMasterReader* reader = c_.masters.reader(memo ? kMemoReader : kDepartmentReader);
  if (reader == nullptr) {
    // Only the missing department master is reported; a missing memo master is passed over
    // silently.
    if (!memo)
      c_.messages.ShowMessage(kMsgNoDepartments, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return;
  }
  try {
    int32_t result = 0;
    // Drops filters left on the reader by earlier use, which would otherwise narrow this window
    // too.
    com::ThrowIfFailedWithInfo(reader->ClearFilter());
    // The memo window is also told the slip's mode, 1 for an order received and 2 otherwise; the
    // department window takes no such option.
    if (memo)
      com::ThrowIfFailedWithInfo(reader->OpenRefWithOptions(
          kRefType, com::Variant(text), c_.mode.orderReceived() == 1 ? 1 : 2, 0, 0, SlipDate(),
          Handle(c_.form), Handle(*opener), &result));
    else
      com::ThrowIfFailedWithInfo(reader->OpenRef(kRefType, com::Variant(text), SlipDate(),
                                                 Handle(c_.form), Handle(*opener), &result));
    // Result 1 means no window was shown, so the item's editing is started again. A pick comes
    // back through OnReferenceChosen.
    if (result == 1) {
      c_.messages.ShowMessage(kMsgNothingToShow, slipkit::kInformationBox);
      c_.walk.BeginHeaderItemEdit();
    }
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
  }
}

// Works in two steps: FindSlips looks for the slips of the header's partner, and only if there are
// some does ShowSlipList let the clerk choose.
void ReferenceWindows::OpenEstimateList() {
  c_.state.inputItem = kItemEstimate;
  c_.walk.BeginHeaderItemEdit();
  // Not tested for null, because OpenReaderOrList has already looked up the same button and
  // returned if it was missing.
  ui::CWnd* button = c_.form.GetDlgItem(ctl::kEstimateRef);
  try {
    auto list =
        slipkit::CreateComponent<components::IPendingSlipList>(components::kClsidPendingSlipList);
    int32_t result = 0;
    com::ThrowIfFailedWithInfo(
        list->FindSlips("J5240", 1, 2, c_.slip.working().header.NJuchLink1OldID, 0, &result));
    if (result == 1) {
      c_.messages.ShowMessage(kMsgNothingToShow, slipkit::kInformationBox);
      c_.walk.BeginHeaderItemEdit();
      return;
    }
    int32_t chosen = 0;
    com::ThrowIfFailedWithInfo(
        list->ShowSlipList(Handle(c_.form), Handle(*button), &chosen, &result));
    // A chosen ID other than 0 needs nothing more here, since OnEstimateChosen takes the pick.
    if (result == 1 && chosen == 0) {
      c_.messages.ShowMessage(kMsgNothingToShow, slipkit::kInformationBox);
      c_.walk.BeginHeaderItemEdit();
    } else if (chosen == 0) {
      // Closed without a pick: the input stays in the estimate number.
      c_.walk.BeginHeaderItemEdit();
    }
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    c_.walk.BeginHeaderItemEdit();
  }
}

// Opens nothing on a read-only form or for a row outside the slip, which also keeps the index into
// the lines in range below.
void ReferenceWindows::OpenCellReference(const std::string& key, int32_t row) {
  if (c_.state.readOnly || row < 0 || row >= OrderSlip::kLines)
    return;
  if (MasterWindows::ServesCell(key)) {
    // The cell is remembered only if its window opened, so that CellChoice can match the pick to
    // it.
    if (masters_.OpenCellReference(key, row)) {
      cellKey_ = key;
      cellRow_ = row;
    }
    return;
  }
  const bool tax = key == "ZEIKUBUN";
  if (!tax && key != "SOUKO")
    return;
  c_.state.inputItem = GridTables::ItemOfColumn(key);
  components::IMasterReader* reader = c_.masters.reader(tax ? kTaxReader : kWarehouseReader);
  if (reader == nullptr)
    return;
  const std::string text = nuvclient::ValueText(c_.grid.GetCellValue(0, key, row));
  try {
    com::ThrowIfFailedWithInfo(reader->ClearFilter());
    if (tax) {
      // The codes offered for the line's kind: the discount's, or the goods'; and the common.
      const int16_t kind = c_.slip.working().lines[static_cast<size_t>(row)].NJucdMkbn;
      com::ThrowIfFailedWithInfo(
          reader->SetFilter("TaxRateWindowClass", kOneOf,
                            com::Variant(kind == kDiscountLine ? int16_t{4} : int16_t{3})));
      com::ThrowIfFailedWithInfo(
          reader->SetFilter("TaxRateWindowClass", kOneOf, com::Variant(int16_t{0})));
    }
    int32_t result = 0;
    // Tax codes hold no versions: their window is opened without a date.
    com::ThrowIfFailedWithInfo(reader->OpenRef(kRefType, com::Variant(text), tax ? 0 : SlipDate(),
                                               Handle(c_.form), Handle(c_.grid), &result));
    if (result == 1) {
      c_.messages.ShowMessage(kMsgNothingToShow, slipkit::kInformationBox);
      c_.grid.SetFocus();
      return;
    }
    // Reached only when the window opened without an error or an empty result; CellChoice refuses
    // a pick for another cell.
    cellKey_ = key;
    cellRow_ = row;
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    c_.grid.SetFocus();
  }
}

// Finds the origin of a pick by comparing window handles, first with the reference buttons and
// then with the grid. A requester that is neither, or a COM error on the way, ends in -1.
ui::LRESULT ReferenceWindows::OnReferenceChosen(ui::HWND requester, ado::Recordset& record) {
  try {
    // A cursor left past the last record is put back on the first, as the fields could not be read
    // there; an empty record set is left alone.
    if (record.RecordCount() != 0 && record.IsEOF())
      record.MoveFirst();
    for (const int32_t button : FormControls::kReferenceButtons) {
      ui::CWnd* opener = c_.form.GetDlgItem(button);
      // The estimate button is skipped because its picks have a message of their own, handled by
      // OnEstimateChosen.
      if (button == ctl::kEstimateRef || opener == nullptr || opener->GetSafeHwnd() != requester)
        continue;
      // Taking the pick makes the item current again, so it stays quiet until the handler returns.
      const ScopedItem quiet(quietItem_, ItemOfButton(button));
      return MasterWindows::ItemOfButton(button) ? masters_.OnHeaderChosen(button, record)
                                                 : HeaderChoice(button, record);
    }
    if (requester == c_.grid.GetSafeHwnd())
      return CellChoice(record);
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
  }
  return -1;
}

// The picked code into the item's editor, as if typed; the walk then takes it on.
ui::LRESULT ReferenceWindows::HeaderChoice(int32_t button, ado::Recordset& record) {
  const bool memo = button == ctl::kMemoRef;
  c_.state.inputItem = memo ? kItemMemo : kItemDepartment;
  // Editing starts before the text is set, so that the editor belongs to this item when the picked
  // code goes in.
  c_.walk.BeginHeaderItemEdit();
  if (memo) {
    c_.form.SetDlgItemText(kCodeEditor, Text(record, "RemString"));
  } else {
    c_.form.SetDlgItemText(kCodeEditor, Text(record, "SoshikiCode"));
    c_.form.SetDlgItemText(ctl::kDepartmentName, Text(record, "SoshikiName"));
  }
  c_.walk.MoveHeaderItem(1);
  return 0;
}

void ReferenceWindows::MoveToCell(const char* key, int32_t row, int32_t item) {
  c_.grid.SetFocus();
  // The current item follows only if the grid accepted the move, so the two do not drift apart.
  if (c_.grid.SetCurCell(0, key, row))
    c_.state.inputItem = item;
  c_.grid.Redraw();
}

ui::LRESULT ReferenceWindows::CellChoice(ado::Recordset& record) {
  int32_t row = -1;
  const std::string key = c_.grid.GetCurCell(&row, nullptr);
  // The cursor must still be on the cell the window was opened from. If it was opened for row 3
  // and the cursor is now on row 4, the pick is refused instead of landing in the wrong line.
  if (row < 0 || row >= OrderSlip::kLines || key != cellKey_ || row != cellRow_)
    return -1;
  // Each opening takes one pick; with the key cleared, a second one no longer matches. The local
  // key goes on serving this call.
  cellKey_.clear();
  if (MasterWindows::ServesCell(key))
    return masters_.OnCellChosen(key, row, record);
  if (key == "ZEIKUBUN")
    return TaxCodeChoice(row, record);
  // The warehouse: the code as if typed, the line's warehouse from the record picked.
  const std::string code = Text(record, "NEmsCode");
  // Read before the grid is changed, because the commit needs both the old and the new value.
  const com::Variant old = c_.grid.GetCellValue(0, key, row);
  com::Variant value(code);
  c_.cells.OnDetailCellChanged(key, row, old, value, 0, false);
  c_.grid.SetCellValue(0, key, row, value);
  // The record's ID and code are set after the commit, so the warehouse actually picked has the
  // last word. Without an ID column the line keeps the ID it has by then.
  OrderSlipLine& line = *c_.slip.GetLineRecord(row);
  if (record.FieldIndex("NEmsOldID") >= 0)
    line.NJucdNEmsSoOldID = record.GetValue("NEmsOldID").ToI4();
  line.NJucdNEmsCode.AssignUtf8(code);
  MoveToCell("IRISU", row, GridTables::ItemOfColumn("IRISU"));
  return 0;
}

ui::LRESULT ReferenceWindows::TaxCodeChoice(int32_t row, ado::Recordset& record) {
  OrderSlipLine& line = *c_.slip.GetLineRecord(row);
  const std::string code = Text(record, "TaxRateCode");
  const Currency rate = record.GetValue("TaxRateRate").ToCy();
  // The clerk is asked only if the picked rate or code differs from the line's. Any answer but yes
  // leaves the line as it was and returns the input to the tax cell.
  if ((rate != line.NJucdTaxRate || code != line.NJucdTaxCode.Utf8()) &&
      c_.messages.ShowMessage(kMsgTaxCodeChanges, ui::MB_YESNO | ui::MB_ICONQUESTION) !=
          ui::IDYES) {
    MoveToCell("ZEIKUBUN", row, GridTables::ItemOfColumn("ZEIKUBUN"));
    return -1;
  }
  if (code != line.NJucdTaxCode.Utf8()) {
    // Codes F0 and H0 set the rate to zero whatever the record says, and take the tax class from
    // the slip. For other codes the rate decides: 0 gives class 0, while 10 gives class 3 with a
    // mark that depends on whether the line is tax-included.
    const bool exempt = code == "F0" || code == "H0";
    line.NJucdTaxRate = exempt ? Currency() : rate;
    std::string mark;
    if (exempt) {
      line.NJucdTax = c_.slip.GetLineTaxClass(row);
      mark = "免税";
    } else if (rate == Currency()) {
      line.NJucdTax = 0;
      mark = "非課税";
    } else {
      line.NJucdTax = 3;
      mark = line.NJucdKomi != 0 ? "税込み" : "税抜き";
    }
    c_.grid.SetCellValue(0, "ZEI", row, com::Variant(mark));
    line.NJucdTaxCode.AssignUtf8(code);
    line.NJucdTaxCodeKbn = nuvtools::TaxCodeKind(c_.taxRateCodes, code);
    // The order matters: the line's tax needs the new rate set above, the totals need the line's
    // new tax, and the display comes after both.
    c_.arithmetic.RecalcLineTax(line.NJucdKingaku, line.NJucdTaxRate, row);
    c_.arithmetic.CalcTotals();
    c_.showLine(row);
    c_.totals.ShowTotals();
  }
  // The code is written even if it did not change. From row 2 the input then goes to row 3; on the
  // last row it stays in that row and moves to the product code.
  c_.grid.SetCellValue(0, "ZEIKUBUN", row, com::Variant(code));
  // The input goes on to the next line's product code.
  MoveToCell("SCODE", row + 1 < OrderSlip::kLines ? row + 1 : row, kItemFirstCell);
  return 0;
}

ui::LRESULT ReferenceWindows::OnEstimateChosen(ui::HWND requester, ado::Recordset& record) {
  ui::CWnd* button = c_.form.GetDlgItem(ctl::kEstimateRef);
  // A requester other than the estimate button is answered with 0 and nothing is changed.
  if (button == nullptr || button->GetSafeHwnd() != requester)
    return 0;
  try {
    if (record.RecordCount() != 0 && record.IsEOF())
      record.MoveFirst();
    // The slip's ID is kept beside the number shown in the editor, and is stored before the walk
    // moves on, so that it is already there for whatever the move sets off.
    c_.state.chosenEstimateId = record.GetValue("SlipID").ToI4();
    const ScopedItem quiet(quietItem_, kItemEstimate);
    c_.state.inputItem = kItemEstimate;
    c_.walk.BeginHeaderItemEdit();
    c_.form.SetDlgItemText(kNumberEditor, std::to_string(record.GetValue("Denno").ToI4()));
    c_.walk.MoveHeaderItem(1);
    return 0;
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    return -1;
  }
}

}  // namespace j5240
