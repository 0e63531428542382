/*
 * Lets the clerk pick a product set and turns its parts into slip lines. The command measures the
 * free lines, runs the dialog, whose callback fetches the parts from the order server, and on OK
 * passes them to the insertion. The insertion first makes room and then fills one line per part,
 * so checks that refuse the set come before any product is taken.
 */
#include "client/order/SetProductInput.h"

#include <algorithm>
#include <string>

#include "client/common/NuvTbl2.h"
#include "client/common/SetProductDlg.h"
#include "client/order/DetailCellCommit.h"
#include "client/order/FormControls.h"
#include "client/order/LineCommands.h"
#include "client/order/OrderServer.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenConstants.h"
#include "client/order/ScreenMode.h"
#include "client/order/TotalsDisplay.h"
#include "client/order/ViewState.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/rs/CWrapRs.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Wnd.h"

namespace j5240 {

// Counting stops at the last product, so gaps above it are not counted. With the last product at
// index 6, row 3 gives kLines - 7 and row 8 gives kLines - 8.
int32_t SetProductInput::FreeLines(const OrderSlipBlock& block, int32_t row) {
  int32_t free = 0;
  for (int32_t n = OrderSlip::kLines - 1; n >= std::max(row, 0); --n) {
    if (block.lines[n].NJucdNSmsmOldID != 0)
      break;
    ++free;
  }
  return free;
}

void SetProductInput::OnSetProductInput() {
  int32_t row = -1;
  c_.grid.GetCurCell(&row, nullptr);
  if (row < 0 || row >= OrderSlip::kLines)
    return;
  const OrderSlipHeader& header = c_.slip.working().header;
  try {
    // The set is expanded by the order server, which prices the parts for this slip's kind.
    ado::RecordsetPtr parts;
    // The callback stores its answer in the local recordset, which outlives the dialog. It stays
    // null when the server was not asked, hence the test beside IDOK.
    nuvclient::CSetSyohinDlg dialog(nuvclient::CSetSyohinDlg::Setting{
        c_.mode.caption.c_str(), [this, &parts](ado::Recordset& condition, int32_t date) {
          parts = OrderServer::ProductRow(CallerOf(c_.mode), condition, date);
          return parts;
        }});
    dialog.m_nFreeLines = FreeLines(c_.slip.working(), row);
    dialog.m_lSlipDate = header.NJuchYmd1;
    dialog.m_rsCondition = DetailCellCommit::ProductCondition(header, 0);
    dialog.SetDlgFontInfo(nuvclient::CSetSyohinDlg::FontInfo());
    if (dialog.DoModal() == ui::IDOK && parts)
      InsertProductsAsLines(row, *parts, dialog.m_nLines);
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
  }
  // Reached after OK, cancel and a shown COM error alike, so the input returns to the starting
  // row.
  c_.grid.SetFocus();
  c_.grid.SetCurCell(0, "SCODE", row);
}

int SetProductInput::InsertProductsAsLines(int32_t row, ado::Recordset& parts, int32_t count) {
  if (count <= 0)
    return 1;
  OrderSlipBlock& block = c_.slip.working();
  // A bulk order holds a single product line: a set of two parts is refused, and so is one part
  // when another line is taken.
  if (block.header.NJuchKamoku == kBulkOrder && (count > 1 || c_.cells.OtherLineOnBulkOrder(row))) {
    c_.messages.ShowText(LineCommands::kBulkOrderText, ui::MB_OK | ui::MB_ICONINFORMATION);
    return 0;
  }
  // A product on the current row moves down with the lines below it: no part is written over
  // a line the clerk has entered.
  const bool rowInUse = block.lines[row].NJucdNSmsmOldID != 0;
  if (FreeLines(block, row) < count)
    return 0;
  // An empty current row takes the first part itself and needs one line fewer. Three parts at row
  // 4 insert at 4 and 5 when it is empty, and at 4, 5 and 6 when it is in use, which moves its
  // product to row 7.
  for (int32_t i = 0; i < (rowInUse ? count : count - 1); ++i) {
    if (!c_.slip.InsertLine(nullptr, row + i)) {
      c_.messages.ShowText(OrderSlip::kSlipFullText, ui::MB_OK | ui::MB_ICONINFORMATION);
      return 0;
    }
  }
  ado::RecordsetPtr rows(&parts);
  parts.MoveFirst();
  for (int32_t k = 0; k < count && !parts.IsEOF(); ++k, parts.MoveNext()) {
    const int32_t line = row + k;
    // The wrapper and parts share one recordset, so it reads the row MoveNext has reached.
    const nuvrs::CWrapRs part(rows);
    const com::Variant code(parts.GetValue("NSmsmScd").ToText());
    const DetailCellCommit::PartQuantity quantity{parts.GetValue("NDfSuryo").ToCy(),
                                                  parts.GetValue("NDfHako").ToI2()};
    const int taken = c_.cells.TakeProduct(line, part, code, "SURYO", quantity);
    // The line is marked used even when its quantity was refused, because the clerk is sent back
    // to that cell to correct it.
    c_.slip.SetLineUsed(line);
    if (taken == 0) {
      c_.postBackToCell();
      break;
    }
  }
  c_.showLine(-1);
  c_.totals.ShowTotals();
  c_.form.SetDlgItemText(ctl::kLineCount, std::to_string(c_.slip.CountUsedLines()));
  return 1;
}

}  // namespace j5240
