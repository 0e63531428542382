/*
 * Expands a set product into separate detail lines of the sales slip. The command gives the dialog
 * the free rows, the slip date and the slip's conditions; InsertSetRows then opens blank rows at
 * the cursor and takes the components one by one. FillRow copies a component into its line, and
 * EnterAmounts puts its quantity through the line entry and arithmetic parts. All of them change
 * the store's working slip, and the grid and totals are shown from it afterwards. The rows have to
 * be opened first, because filling writes over whatever the row holds.
 */
#include "client/sales/SetProductCommand.h"

#include <algorithm>

#include "client/common/NuvTbl2.h"
#include "client/sales/InputItemCommand.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/LineEntry.h"
#include "client/sales/LineTaxCode.h"
#include "client/sales/RowDisplay.h"
#include "client/sales/ScreenConstants.h"
#include "client/slipkit/ProductCondition.h"
#include "platform/ui/Gdi.h"

namespace j6360 {

// Walks up from the last row and stops at the first product it meets, so gaps higher up do not
// count. With the lowest product three rows above the last, the answer is 3. A negative `row` is
// taken as 0.
int32_t SetProductCommand::FreeRows(int32_t row) {
  int32_t free = 0;
  for (int32_t n = CJ6360Doc::kLines - 1; n >= std::max(row, 0); --n) {
    if (slip_.GetRowPtr(n)->NDfNSmsmOldID != 0)
      break;
    ++free;
  }
  return free;
}

// The list is positional: a 32-bit zero, three input-item defaults narrowed to 16 bits, then the
// header fields. Changing the order or a type changes what the expansion is asked for.
ado::RecordsetPtr SetProductCommand::ConditionRow() const {
  const SalesSlipHeader& h = slip_.working().header;
  const InputItemCommand& items = (*c_.inputItems);
  const auto source = [&](size_t choice) {
    return com::Variant(static_cast<int16_t>(items.defaults()[choice]));
  };
  return slipkit::ProductCondition({com::Variant(int32_t{0}), source(3), source(4), source(5),
                                    com::Variant(h.NDfhNTmsmTcd.Utf8()),
                                    com::Variant(h.NDfhLink1OldID), com::Variant(h.NDfhNTmsmBno),
                                    com::Variant(h.NDfhNTmsmKake), com::Variant(h.NDfhNTmsmKan),
                                    com::Variant(h.NDfhNTmsmHasu), com::Variant(h.NDfhYmd1),
                                    com::Variant(h.NDfhTax), com::Variant(h.NDfhYmd3)});
}

void SetProductCommand::OnInputSethin() {
  nuvclient::CNuvTbl2* grid = c_.grid;
  int32_t row = -1;
  if (grid == nullptr)
    return;
  grid->GetCurCell(&row, nullptr);
  if (row < 0 || row >= CJ6360Doc::kLines)
    return;
  try {
    nuvclient::CSetSyohinDlg dialog;
    dialog.m_nFreeLines = FreeRows(row);
    dialog.m_lSlipDate = slip_.working().header.NDfhYmd1;
    dialog.m_rsCondition = ConditionRow();
    dialog.SetDlgFontInfo(nuvclient::CSetSyohinDlg::FontInfo());
    // The span only views the dialog's own array, cut to the lines it filled, so the rows must be
    // written while the dialog still exists.
    if (dialog.DoModal() == ui::IDOK)
      InsertSetRows(row, std::span(dialog.m_aLines).first(static_cast<size_t>(dialog.m_nLines)));
  } catch (const com::ComError& error) {
    messages_.ShowComError(error);
  }
  // Reached after OK, after a cancel and after a reported error alike, so the cursor returns to
  // the product code of the row the command began on.
  grid->SetCurCell(0, "SCODE", row);
}

bool SetProductCommand::InsertSetRows(int32_t row,
                                      std::span<const nuvclient::SetComponentLine> lines) {
  const int32_t n = static_cast<int32_t>(lines.size());
  if (n == 0)
    return true;
  // A product on the current row moves down with the rows below it, so no component is
  // written over it.
  const bool rowInUse = slip_.GetRowPtr(row)->NDfNSmsmOldID != 0;
  // An empty current row takes one component itself. For three components it needs two inserts and
  // ends as the third blank row; a row with a product needs three and ends just below them.
  const int32_t inserts = rowInUse ? n : n - 1;
  // Tested before the first insert, so a set that is too long moves no row.
  if (FreeRows(row) < n)
    return false;
  for (int32_t i = 0; i < inserts; ++i)
    if (!slip_.InsertRow(row + i)) {
      // FreeRows looks at the product id alone, while InsertRow refuses when the last line holds
      // any data, so an insert can still be refused here.
      messages_.ShowText(SalesSlipStore::kSlipFullText, ui::MB_OK | ui::MB_ICONEXCLAMATION);
      return false;
    }
  // Each component is filled and entered before the next is begun. After a refusal the lines
  // already written stay, and the display below still runs for them.
  for (int32_t i = 0; i < n; ++i) {
    FillRow(row + i, lines[static_cast<size_t>(i)]);
    if (!EnterAmounts(row + i, lines[static_cast<size_t>(i)].cases))
      break;
  }
  // The count comes before the totals and the row-count control, which must reflect the new lines.
  slip_.RecountUsedRows();
  c_.showRows(-1);
  c_.showTotals();
  c_.form.SetDlgItemText(19065, std::to_string(slip_.CountUsedRows()));
  // The components' own items, whatever the row display showed of the rows before.
  for (int32_t i = 0; i < n; ++i)
    c_.rows->ShowExtraItems(row + i);
  if (nuvclient::CNuvTbl2* grid = c_.grid)
    grid->Redraw();
  return true;
}

void SetProductCommand::FillRow(int32_t row, const nuvclient::SetComponentLine& c) {
  SalesSlipLine& line = *slip_.GetRowPtr(row);
  line.NDfNSmsmOldID = c.productOldId;
  line.NDfNSmsmScd.AssignUtf8(c.productCode);
  line.NDfMkbn = c.productKind;
  line.NDfMei.AssignUtf8(c.name);
  line.NDfKikaku.AssignUtf8(c.standard);
  line.NDfColor.AssignUtf8(c.colour);
  line.NDfSize.AssignUtf8(c.size);
  line.NDfTani.AssignUtf8(c.unit);
  line.NDfIri = c.piecesPerCase;
  line.NDfNEmsSoOldID = c.warehouseOldId;
  line.NDfNEmsCode.AssignUtf8(c.warehouseCode);
  line.NDfTketa = c.priceDecimals;
  line.NDfSketa = c.quantityDecimals;
  line.NDfKomi = c.taxIncluded;
  line.NDfNSmsmKomi = c.taxIncluded;
  line.NDfHyo = c.standardPrice;
  line.NDfGentan = c.costPrice;
  line.NDfTanka = c.sellingPrice;
  line.NDfKu = c.lineKind;
  line.NDfHako = c.cases;
  line.NDfSuryo = c.quantity;
  line.NDfSItem1 = c.items[0];
  line.NDfSItem2 = c.items[1];
  line.NDfSItem3 = c.items[2];
  line.NDfHanExphID = c.salesAccount;
  line.NDfNSmsmReducedTaxHan = c.reducedTaxSales;
  line.NDfNSmsmReducedTaxShi = c.reducedTaxPurchase;
  line.NDfPj1ID = 0;
  line.NDfPj1Code.AssignUtf8("");
  line.NDfPj1Name.AssignUtf8("");
  // Each code passes through the store's product block: the Set call puts it there and the Save
  // call copies it to the row. Saving first would give the row the codes of the product before it.
  slip_.SetProductTaxKind(c.taxKind);
  slip_.SaveRowTaxKind(row);
  slip_.SetProductKomi2(c.taxIncluded2);
  slip_.SaveRowKomi2(row);
  slip_.SetProductReducedTax(c.reducedTaxSales, c.reducedTaxPurchase);
  slip_.SaveRowReducedTax(row);
  // The same field decides in EnterAmounts that such a line is not entered by cases.
  if (line.NDfHanExphID >= 1)
    calls_.CalcRowByExpression(row, "SURYO", false);
  c_.taxCode->SetDefaultTaxCode(row);
  // Whether a line is used depends on its kind and quantity, so this follows their assignment.
  slip_.UpdateRowUsed(row);
  c_.showRows(row);
}

// The component's quantity and cases entered as if typed. False when a quantity the line takes
// is still refused: the insertion stops there, the cursor asked back to the line.
bool SetProductCommand::EnterAmounts(int32_t row, int16_t cases) {
  SalesSlipLine& line = *slip_.GetRowPtr(row);
  LineArithmetic& arithmetic = (*c_.arithmetic);
  LineEntry& entry = (*c_.lineEntry);
  if (line.NDfSuryo != com::Currency()) {
    // A quantity beyond what a line holds is left at 0 for the clerk (1801 shown); the next
    // components go on.
    if (!arithmetic.CheckQuantityLimit(row, line.NDfSuryo)) {
      line.NDfSuryo = com::Currency();
      line.NDfHako = 0;
    } else if (!entry.EnterQuantity(row, line.NDfSuryo, com::Currency())) {
      line.NDfSuryo = com::Currency();
      c_.showRows(row);
      // Posted rather than sent, so the message waits in the queue until the running command has
      // finished moving the cursor itself.
      c_.form.PostMessage(kMsgReturnToCell);
      return false;
    }
  }
  entry.ShowProductRow(row);
  if (line.NDfMkbn == 1 || line.NDfMkbn == 2)
    figures_.CalcRowAmount(line.NDfKingaku, line.NDfTaxRate, row);
  if (line.NDfMkbn == 1)
    c_.rows->ShowRowProfit(row);
  if (line.NDfMkbn == 0) {
    // With cases 2 and no expression the cases are entered; with cases 0, or with an expression,
    // the line's quantity is entered instead.
    const bool byCases = line.NDfHanExphID < 1 && cases >= 1;
    const bool entered = byCases ? entry.EnterCases(row, com::Currency::Int(cases), com::Currency())
                                 : entry.EnterQuantity(row, line.NDfSuryo, com::Currency());
    // Unlike the refusal above, this one clears the quantity in the line and its cell and lets the
    // next component follow.
    if (!entered) {
      line.NDfSuryo = com::Currency();
      c_.grid->SetCellValue(0, "SURYO", row, com::Variant(com::Currency()));
    }
  }
  arithmetic.cellSteps.pending = false;
  line.NDfTankaFlag = 1;
  // Repeated after FillRow's call because the quantity may have been cleared or changed since.
  slip_.UpdateRowUsed(row);
  return true;
}

}  // namespace j6360
