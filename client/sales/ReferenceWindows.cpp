/*
 * Opens a master window for a detail cell and puts the record chosen there back into the slip. The
 * two halves meet in the input order: OnGridReference notes the asked item in prevItem, and
 * CellChoice later reads prevItem to know which column the record is for. OnRefSelected tells
 * header choices from grid choices by the window that asked, then hands over to HeaderChoice or
 * CellChoice. A header code goes through the header's own commit. A grid code is written to the
 * cell and to the line, and MoveTo then carries the input on.
 */
#include "client/sales/ReferenceWindows.h"

#include "client/common/NUVOMaster2.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/sales/CellMoves.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/HeaderReferences.h"
#include "client/sales/InputOrder.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LineTaxCode.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipReferences.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/ui/Messages.h"

namespace j6360 {
namespace {

constexpr int32_t kMsgNoMaster = 383;
// The skip-table columns the input goes on from after a choice: the name after a product, the
// warehouse after a project, the line class after a warehouse.
constexpr int kNameColumn = 2, kWarehouseColumn = 6, kKindColumn = 7;

// Two rows share the column "PjCode", so a choice is told apart by its button and never by its
// column: 19035 leads to item 12, 19039 to item 13.
constexpr ReferenceWindows::HeaderTarget kTargets[] = {
    {19014, 19099, 4, "NTmsmTcd"},      {19052, 19086, 8, "NTmsmTcd"},
    {19028, 19082, 10, "EmployeeCode"}, {19032, 19083, 11, "SoshikiCode"},
    {19036, 19088, 14, "RemString"},    {19035, 19084, 12, "PjCode"},
    {19039, 19094, 13, "PjCode"},
};

// The detail columns with a reference and the item each sets.
struct CellReference {
  const char* key;
  int32_t item;
};
// CellChoice switches on these item numbers, so an entry added here needs a case there; without
// one the choice is dropped and the answer is still 0.
constexpr CellReference kCells[] = {
    {"SCODE", 31}, {"ZEIKUBUN", 60}, {"SOUKO", 37}, {"PROJECT", 36}};

// Gives the text without leading and trailing blanks, so "  A01 " becomes "A01". A missing column,
// or one holding only blanks, gives an empty string.
std::string TrimmedColumn(const ado::Recordset& record, const char* column) {
  if (record.FieldIndex(column) < 0)
    return {};
  std::string value = nuvclient::ValueText(record.GetValue(column));
  const size_t end = value.find_last_not_of(' ');
  value.erase(end == std::string::npos ? 0 : end + 1);
  const size_t begin = value.find_first_not_of(' ');
  return begin == std::string::npos ? std::string() : value.substr(begin);
}

// A missing column and a value that does not convert to a 32-bit integer both give 0, so the
// caller can't tell them from a stored 0.
int32_t Number(const ado::Recordset& record, const char* column) {
  com::Variant number;
  if (record.FieldIndex(column) < 0 ||
      com::FAILED(record.GetValue(column).ChangeType(com::VT_I4, number)))
    return 0;
  return number.i4();
}

}  // namespace

// The pointer leads into the static table, so it stays valid and is not to be freed; it is null
// for a button outside the table.
const ReferenceWindows::HeaderTarget* ReferenceWindows::TargetOfButton(int32_t button) {
  for (const HeaderTarget& target : kTargets)
    if (target.button == button)
      return &target;
  return nullptr;
}

const ReferenceWindows::HeaderTarget* ReferenceWindows::TargetOfItem(int32_t item) {
  for (const HeaderTarget& target : kTargets)
    if (target.item == item)
      return &target;
  return nullptr;
}

void ReferenceWindows::OnGridReference(int32_t area, const std::string& key, int32_t row,
                                       ui::HWND anchor) {
  const CellReference* cell = nullptr;
  for (const CellReference& c : kCells)
    if (key == c.key)
      cell = &c;
  nuvclient::CNuvTbl2* grid = c_.grid;
  // Only area 0 has references; a key outside kCells leaves the input order untouched.
  if (area != 0 || cell == nullptr || grid == nullptr)
    return;
  InputOrder& order = c_.order;
  c_.arithmetic->cellSteps.pending = false;
  // Must be set before the window opens, because CellChoice learns from it which column was asked
  // for.
  order.prevItem = cell->item;
  if (!SlipReferences::KindOfColumn(key)) {
    messages_.ShowMessage(kMsgNoMaster, ui::MB_OK | ui::MB_ICONINFORMATION);
    return;
  }
  if (cell->item == 31)
    order.curItem = 31;
  // The cell's present text goes to the window as its starting code.
  const std::string start = nuvclient::ValueText(grid->GetCellValue(0, key, row));
  // Tax codes hold no versions: their window is opened without a date.
  const auto* salesDate = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(c_.form.GetDlgItem(19007));
  const int32_t date = cell->item == 60 || salesDate == nullptr ? 0 : salesDate->get_Date();
  references_.OpenGridRef(cell->item, key, c_.form.GetSafeHwnd(), anchor, date, start, row);
}

ui::LRESULT ReferenceWindows::OnRefSelected(ui::HWND requester, ado::Recordset& record) {
  try {
    // A record set left past its end is put back on its first row before a column is read; an
    // empty one is not moved.
    if (record.RecordCount() != 0 && record.IsEOF())
      record.MoveFirst();
    // Header buttons are compared by window handle, and the first match ends the search before the
    // grid is looked at.
    for (const HeaderTarget& target : kTargets) {
      ui::CWnd* button = c_.form.GetDlgItem(target.button);
      if (button != nullptr && button->GetSafeHwnd() == requester)
        return HeaderChoice(target, record);
    }
    nuvclient::CNuvTbl2* grid = c_.grid;
    // The requester may be a control somewhere inside the grid, so its parents are climbed until
    // the grid itself is met. A requester found in neither place changes nothing and gives 0.
    for (ui::CWnd* w = ui::CWnd::FromHandle(requester); grid != nullptr && w != nullptr;
         w = w->GetParent()) {
      if (w == grid)
        return CellChoice(record);
    }
  } catch (const com::ComError& error) {
    // A master or server that fails while the choice is taken: the clerk sees why.
    messages_.ShowComError(error);
    return -1;
  }
  return 0;
}

// The code goes into the field through the code editor, as if typed; the department's name
// shows beside it.
ui::LRESULT ReferenceWindows::HeaderChoice(const HeaderTarget& target, ado::Recordset& record) {
  const std::string code = TrimmedColumn(record, target.column);
  // When the header references part exists it takes over the whole choice; the steps below serve
  // only a form without it.
  if (HeaderReferences* header = c_.headerReferences.get())
    return header->OnChosen(target.button, code,
                            target.button == 19032 ? TrimmedColumn(record, "SoshikiName") : "");
  c_.form.SetDlgItemText(kCodeEditor, code);
  InputOrder& order = c_.order;
  // The item is set before the commit, and set again at the end so that the order stands on the
  // chosen field whatever the commit did to it.
  order.curItem = target.item;
  c_.headerEditors->CommitHeaderEditor(target.item);
  if (target.button == 19032)
    c_.form.SetDlgItemText(kDepartmentName, TrimmedColumn(record, "SoshikiName"));
  order.curItem = target.item;
  return 0;
}

// With a skip index of 0 or more, the row's input order picks the next cell and `item` is only the
// starting state. With the default -1 the cursor goes straight to the cell of `item`.
void ReferenceWindows::MoveTo(int32_t item, int32_t prevItem, int32_t row, int skipIndex) {
  InputOrder& order = c_.order;
  order.curItem = item;
  order.prevItem = prevItem;
  order.stepping = 1;
  // From the column after the one chosen, the row's own input order decides where it goes on.
  if (skipIndex >= 0) {
    c_.cellMoves->StepOn(skipIndex, row);
    return;
  }
  if (nuvclient::CNuvTbl2* grid = c_.grid)
    grid->SetCurCell(0, ColumnKey(item), row);
}

ui::LRESULT ReferenceWindows::CellChoice(ado::Recordset& record) {
  nuvclient::CNuvTbl2* grid = c_.grid;
  int32_t row = -1;
  // The row is the grid's current one at the time of the choice, not the one OnGridReference was
  // given; a row outside the slip is refused before the line is touched.
  grid->GetCurCell(&row, nullptr);
  if (row < 0 || row >= SalesSlipStore::kLines)
    return -1;
  SalesSlipLine& line = *slip_.GetRowPtr(row);
  switch (c_.order.prevItem) {
    case 60: {
      const std::string code = TrimmedColumn(record, "TaxRateCode");
      // The code is applied before the cell is written, together with the line's former code. A
      // refusal therefore leaves the cell as it was and puts the cursor back on it.
      const LineTaxCode::Result result =
          c_.taxCode->ApplyTaxCode(row, code, line.NDfTaxCode.Utf8());
      if (result == LineTaxCode::Result::kRefused) {
        grid->SetCurCell(0, "ZEIKUBUN", row);
        return -1;
      }
      grid->SetCellValue(0, "ZEIKUBUN", row, com::Variant(code));
      c_.showTotals();
      // After a tax code the input goes to the product code of the next line, from row 4 to row 5;
      // on the last line it stays in the same row.
      MoveTo(31, 60, row + 1 < SalesSlipStore::kLines ? row + 1 : row);
      break;
    }
    case 37: {
      const std::string code = TrimmedColumn(record, "NEmsCode");
      grid->SetCellValue(0, "SOUKO", row, com::Variant(code));
      // The warehouse is written into the line here, id and code together, since this case does
      // not go through detailCellChanged.
      line.NDfNEmsSoOldID = Number(record, "NEmsOldID");
      line.NDfNEmsCode.AssignUtf8(code);
      MoveTo(38, 37, row, kKindColumn);
      break;
    }
    case 31:
    case 36: {
      const bool product = c_.order.prevItem == 31;
      const char* key = product ? "SCODE" : "PROJECT";
      const std::string code = TrimmedColumn(record, product ? "NSmsmScd" : "PjCode");
      // The former value has to be read before the cell is overwritten, because detailCellChanged
      // is given both.
      const com::Variant old = grid->GetCellValue(0, key, row);
      grid->SetCellValue(0, key, row, com::Variant(code));
      c_.detailCellChanged(key, row, old, com::Variant(code));
      MoveTo(product ? 32 : 37, product ? 31 : 36, row, product ? kNameColumn : kWarehouseColumn);
      break;
    }
    default:
      break;
  }
  grid->Redraw();
  return 0;
}

}  // namespace j6360
