/*
 * Carries out the clerk's commands on whole rows of the detail grid. The grid supplies the
 * selected range, the document changes its lines, and ShowAgain then redraws rows and totals from
 * the document. Each refusal comes before the first change, so a refused command leaves the lines
 * as they were.
 */
#include "client/sales/RowCommands.h"

#include <algorithm>
#include <string>

#include "client/common/NuvTbl2.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "platform/com/Text.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Messages.h"

namespace j6360 {
namespace {

constexpr int32_t kMsgSlipFull = 1810;
constexpr int32_t kMsgDeleteUsed = 1817;
constexpr int32_t kMsgNoProductCode = 1882;

}  // namespace

RowCommands::RowCommands(Context context, CJ6360Doc& doc, nuvclient::CNuvTbl2& grid)
    : c_(std::move(context)), doc_(doc), grid_(grid) {}

bool RowCommands::SelectedRows(int32_t& first, int32_t& last) const {
  int32_t c1 = 0, c2 = 0;
  first = last = -1;
  if (!grid_.GetSelectRange(&c1, &c2, &first, &last) || first < 0 || first >= CJ6360Doc::kLines)
    return false;
  // A selection reaching past the slip stops at its last line.
  last = std::clamp(last, first, CJ6360Doc::kLines - 1);
  return true;
}

bool RowCommands::Selection(int32_t& first, int32_t& last) {
  if (!SelectedRows(first, last))
    return false;
  if (last >= first && last != -1)
    grid_.SelectRange(-1, 0, 0, 0);
  return true;
}

// Uses SelectedRows and not Selection, so the range stays marked after copying.
void RowCommands::Copy() {
  int32_t first = -1, last = -1;
  if (!SelectedRows(first, last))
    return;
  std::u16string text;
  for (int32_t row = first; row <= last; ++row)
    doc_.AppendDetailLineText(text, row, nullptr);
  ui::CurrentInteraction().SetClipboardText(com::text::FromUtf16(text));
}

void RowCommands::Insert() {
  // A product on the last line means the slip is full, which is told before the selection is
  // looked at.
  if (doc_.GetRowPtr(CJ6360Doc::kLines - 1)->NDfNSmsmOldID != 0) {
    doc_.ShowMessage(kMsgSlipFull, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    return;
  }
  int32_t first = -1, last = -1;
  if (!Selection(first, last))
    return;
  // The document refuses a slip whose last line holds anything, so no line is dropped.
  if (!doc_.InsertRow(first))
    return;
  ShowAgain(first);
}

// A line counts only if it has an id from the order or the shipment and that same source is
// approved; an approved order does not hold back a line taken from a shipment.
bool RowCommands::LinkedToClosedSource(int32_t first, int32_t last) const {
  for (int32_t row = first; row <= last; ++row) {
    const SalesSlipLine& line = *doc_.GetRowPtr(row);
    if ((line.NDfNJucdID != 0 && doc_.OrderSourceApproved()) ||
        (line.NDfNSykdID != 0 && doc_.ShipmentSourceApproved()))
      return true;
  }
  return false;
}

// Lines taken over may go only when the servers let their source's lines go (one question
// for the slip's sources); a failed question counts as a refusal (the document has shown it).
bool RowCommands::ServersRefuse(int32_t first, int32_t last) {
  for (int32_t row = first; row <= last; ++row) {
    const SalesSlipLine& line = *doc_.GetRowPtr(row);
    // The first line taken over settles the answer for the whole range, so the servers are asked
    // at most once, and not at all for lines typed by hand.
    if (line.NDfNJucdID != 0 || line.NDfNSykdID != 0)
      return !doc_.CanDeleteRow();
  }
  return false;
}

bool RowCommands::AnyUsed(int32_t first, int32_t last) const {
  for (int32_t row = first; row <= last; ++row)
    if (doc_.usedFlags()[static_cast<size_t>(row)] != 0)
      return true;
  return false;
}

void RowCommands::Delete() {
  int32_t first = -1, last = -1;
  if (!Selection(first, last))
    return;
  // The order matters: the local check comes first and spares the servers a question when it
  // already refuses.
  if (LinkedToClosedSource(first, last) || ServersRefuse(first, last)) {
    doc_.ShowText(kRefusedText, ui::MB_OK | ui::MB_ICONINFORMATION);
    return;
  }
  if (AnyUsed(first, last) &&
      doc_.ShowMessage(kMsgDeleteUsed, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
    return;
  // The index stays at `first` because the following lines move up: for rows 3 to 5, row 3 is
  // deleted three times.
  for (int32_t k = first; k <= last; ++k)
    doc_.DeleteRow(first);
  ShowAgain(first);
  // With no used row left, the two controls that go with the lines are disabled and the editor's
  // text is cleared.
  if (doc_.usedRows() == 0) {
    if (ui::CWnd* box = c_.form.GetDlgItem(19108))
      box->EnableWindow(false);
    if (ui::CWnd* editor = c_.form.GetDlgItem(19080)) {
      editor->SetWindowText("");
      editor->EnableWindow(false);
    }
  }
}

void RowCommands::ShowAgain(int32_t first) {
  c_.showRows(-1);
  c_.showTotals();
  grid_.SetFocus();
  grid_.SetCurCell(0, "SCODE", first);
}

bool RowCommands::CheckProductCodes() {
  for (int32_t row = 0; row < CJ6360Doc::kLines; ++row) {
    const SalesSlipLine& line = *doc_.GetRowPtr(row);
    // Lines without a product are passed over; the check stops at the first product whose code is
    // empty, so one message appears per call.
    if (line.NDfNSmsmOldID == 0 || !line.NDfNSmsmScd.empty())
      continue;
    grid_.SetFocus();
    doc_.ShowMessage(kMsgNoProductCode, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    c_.order.curItem = 31;  // the product code
    grid_.SetCurCell(0, "SCODE", row);
    return false;
  }
  return true;
}

}  // namespace j6360
