/*
 * Lets the clerk choose a set in a dialog and writes its components as detail lines from the
 * current row on. OnInputSethin checks the row, runs the dialog and passes the lines to WriteSet,
 * which makes room and calls WriteComponent for each. A component becomes the entry's current
 * product, fills its line from there and then goes through the same quantity commits as typed
 * input. The entry's product and its pending return are shared state, so components are written
 * strictly one after another. The grid is shown again at the end.
 */
#include "client/shipment/SetProductEntry.h"

#include "client/common/GuiFontInfo.h"
#include "client/common/NuvTbl2.h"
#include "client/shipment/DetailCellCommit.h"
#include "client/shipment/DetailGridDisplay.h"
#include "client/shipment/LineEntry.h"
#include "client/shipment/LineLookups.h"
#include "client/shipment/MasterAccess.h"
#include "client/shipment/SetProductDlg.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/Snapshots.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/NuvoDialog.h"

namespace j9460 {
namespace {

using com::Currency;
using com::Variant;

constexpr int32_t kLastRow = ShipmentSlipBlock::kLines - 1;
constexpr int16_t kGoods = 0;
// Paired by index with the items array in ShowWrittenRows; both must keep the same order.
constexpr const char* kItemCells[] = {"SITEM1", "SITEM2", "SITEM3", "UITEM1", "UITEM2", "UITEM3"};

// Either an id or a code is enough to make a row occupied.
bool HoldsProduct(const ShipmentSlipLine& line) {
  return line.NSykdNSmsmOldID != 0 || !line.NSykdNSmsmScd.empty();
}

}  // namespace

// Counts upward from the last row and stops at the first row holding a product, so a gap above a
// filled line does not count. If only the last four rows are empty, a row higher up gets 4 and the
// second row from the end gets 2; a product in the last row gives 0.
int32_t SetProductEntry::FreeRows(const ShipmentSlip& slip, int32_t row) {
  int32_t free = 0;
  for (int32_t r = kLastRow; r >= row && r >= 0 && !HoldsProduct(slip.line(r)); --r)
    ++free;
  return free;
}

// Recasts a component as the product record that StoreLineProduct and SetLineFromProduct work
// from. A field left out here keeps the record's default and never reaches the line.
ProductRecord SetProductEntry::ProductOf(const nuvclient::SetComponentLine& c) {
  ProductRecord p;
  p.NSmsmResult = c.result;
  p.NSmsmID = c.productId;
  p.NSmsmScd.AssignUtf8(c.productCode);
  p.NSmsmOldID = c.productOldId;
  p.ObjectName1.AssignUtf8(c.name);
  p.NSmsmKikaku.AssignUtf8(c.standard);
  p.NSmsmColor.AssignUtf8(c.colour);
  p.NSmsmSize.AssignUtf8(c.size);
  p.NSmsmSyskbn = c.systemKind;
  p.NSmsmMkbn = c.productKind;
  p.NSmsmTani.AssignUtf8(c.unit);
  p.NSmsmIri = c.piecesPerCase;
  p.NEmsCode.AssignUtf8(c.warehouseCode);
  p.NEmsOldID = c.warehouseOldId;
  p.NEmsMei.AssignUtf8(c.warehouseName);
  p.NSmsmTax = c.taxKind;
  p.NSmsmKomi = c.taxIncluded;
  p.NSmsmTketa = c.priceDecimals;
  p.NSmsmSketa = c.quantityDecimals;
  p.NSmsmHyo = c.standardPrice;
  p.NSmsmGen = c.costPrice;
  p.NSmsmBaika = c.sellingPrice;
  p.NDfKu = c.lineKind;
  p.NSmsmHExp = c.salesAccount;
  p.NSmsmSExp = c.purchaseAccount;
  p.NSmsmSItem1 = c.items[0];
  p.NSmsmSItem2 = c.items[1];
  p.NSmsmSItem3 = c.items[2];
  p.NSmsmKomi2 = c.taxIncluded2;
  p.NSmsmReducedTaxHan = c.reducedTaxSales;
  p.NSmsmReducedTaxShi = c.reducedTaxPurchase;
  p.NSmsmTaxRateShi = c.purchaseTaxRate;
  p.NDfHako = c.cases;
  p.NDfSuryo = c.quantity;
  return p;
}

// Passes product id 0, as the set is only chosen later, in the dialog.
ado::RecordsetPtr SetProductEntry::Condition() const {
  LineEntry& entry = c_.commit.entry();
  return c_.commit.products().Condition(c_.commit.entry().slip().header(), 0, entry.shipDate());
}

void SetProductEntry::OnInputSethin() {
  int32_t row = -1;
  c_.grid.GetCurCell(&row, nullptr);
  if (row < 0 || row > kLastRow)
    return;
  // A set goes onto an empty row only: the menu offers it nowhere else, and a key must not
  // write over a line.
  if (HoldsProduct(c_.commit.entry().slip().line(row))) {
    c_.grid.SetFocus();
    return;
  }
  CSetSyohinDlg dialog;
  try {
    // Built before the dialog opens, so a failure shows its message and leaves the slip untouched.
    dialog.m_rsCondition = Condition();
  } catch (const com::ComError& error) {
    c_.commit.entry().messages().ShowComError(error);
    return;
  }
  dialog.m_lRefDateFrom = 0;
  dialog.m_lRefDateTo = c_.commit.entry().masters().latestTermEndDate();
  dialog.m_nFreeLines = FreeRows(c_.commit.entry().slip(), row);
  dialog.m_lSlipDate = c_.commit.entry().shipDate();
  dialog.SetDlgFontInfo(
      nuvclient::GuiFontInfo(CSetSyohinDlg::kDialogId, CSetSyohinDlg::kHelpId, true));
  if (dialog.DoModal() == ui::IDOK && dialog.m_nLines > 0)
    WriteSet(row, std::span(dialog.m_aLines).first(static_cast<size_t>(dialog.m_nLines)));
  // After the rows are shown again (which leaves the grid without a current cell).
  c_.grid.SetFocus();
  // The row's code cell becomes current whether the dialog was accepted or cancelled.
  c_.grid.SetCurCell(0, "SCODE", row);
}

bool SetProductEntry::WriteSet(int32_t row,
                               std::span<const nuvclient::SetComponentLine> components) {
  const auto n = static_cast<int32_t>(components.size());
  if (n == 0)
    return true;
  // The dialog let no set through that does not fit: the rows pushed off the end are empty.
  if (n > FreeRows(c_.commit.entry().slip(), row))
    return false;
  // One insert fewer than there are components, since the empty current row takes one itself.
  // Three components at row 5 insert at 5 and 6 and then fill rows 5, 6 and 7.
  for (int32_t k = 0; k + 1 < n; ++k)
    c_.commit.entry().slip().InsertLine(nullptr, row + k);
  bool written = true;
  // Declared outside the loop because it is also the number of rows tried. If the second of three
  // is refused, k is 2, so the refused row is counted and the third is never written.
  int32_t k = 0;
  for (; k < n && written; ++k)
    written = WriteComponent(row + k, components[static_cast<size_t>(k)]);
  // Every row is shown again, a refused one too: the rows below moved, and the commits read
  // their prices from the cells.
  ShowWrittenRows(row, k);
  return written;
}

bool SetProductEntry::WriteComponent(int32_t row, const nuvclient::SetComponentLine& component) {
  LineEntry& entry = c_.commit.entry();
  DetailGridDisplay& display = entry.display();
  QuantityCommit& quantities = c_.commit.quantities();
  // Must come first: the steps that follow take the product from the entry, not from the
  // component.
  c_.commit.entry().product() = ProductOf(component);
  c_.commit.entry().slip().StoreLineProduct(row, c_.commit.entry().product());
  c_.commit.entry().lookups().SetLineFromProduct(row);
  display.ClearLineProject(row);
  ShipmentSlipLine& line = entry.line(row);
  line.NSykdProgramClass.Assign(u"J9460");
  // A line with a sales formula gets its quantity from the formula before the quantity is checked
  // below.
  if (line.NSykdHanExphID > 0)
    c_.commit.entry().lookups().EvaluateLineFormula(row, "SURYO", false);
  display.ApplyLineCellFormats(row);
  // Must precede the commits: CommitQuantity reads the unit price, cost and selling price from the
  // grid cells, and would otherwise compute with what the cells held before.
  display.ShowDetailLines(row);
  if (line.NSykdSuryo != Currency()) {
    if (!quantities.CheckLineQuantityLimit(row, line.NSykdSuryo)) {
      // The limit's message was shown: the component stays without a quantity it cannot hold.
      entry.Store(40, row, Variant(Currency()));
      // CheckLineQuantityLimit marked a pending return; dropping it lets the remaining components
      // be written.
      entry.ClearReturn();
    } else if (!quantities.CommitQuantity(row, line.NSykdSuryo, Variant(int16_t{0}))) {
      // The refusal left the return pending on the quantity: the clerk types one it takes.
      entry.Store(40, row, Variant(Currency()));
      display.ShowDetailLines(row);
      // The return stays pending here, and the false result stops WriteSet at this component.
      entry.PostReturn();
      return false;
    }
  }
  display.RefreshLineTaxCode(row);
  display.RedisplayLine(row);
  // The tax code is shown only when both the customer and the line have a tax setting other than
  // 0.
  if (c_.commit.entry().customer().NTmsmTax != 0 && line.NSykdTax != 0) {
    entry.SetCell("ZEIKUBUN", row, Variant(line.NSykdTaxCode.Utf8()));
    display.ColourTaxCells(row, line.NSykdTaxCode.Utf8());
  }
  // These kinds take their tax from the line's amount as it stands; goods lines go through
  // CommitLineQuantity instead.
  if (line.NSykdMkbn == 1 || line.NSykdMkbn == 2) {
    c_.commit.entry().arithmetic().RecalcLineTax(line.NSykdKingaku, line.NSykdTaxRate, row);
    if (line.NSykdMkbn == 1)
      entry.ShowLineProfit(row);
  }
  if (line.NSykdMkbn == kGoods)
    CommitLineQuantity(row, component);
  entry.UpdateLineCount(row);
  return true;
}

// The component's cases (or its quantity) through the commit a typed one takes; one it refuses
// leaves the line without a quantity and the writing goes on.
void SetProductEntry::CommitLineQuantity(int32_t row, const nuvclient::SetComponentLine& c) {
  LineEntry& entry = c_.commit.entry();
  ShipmentSlipLine& line = entry.line(row);
  // The case count decides only when no formula is set. With 3 cases and formula id 0 the quantity
  // follows from the cases; with a formula id above 0 the line's own quantity is committed.
  const bool byCases = line.NSykdHanExphID <= 0 && c.cases > 0;
  const bool taken =
      byCases
          ? c_.commit.products().CommitCaseCount(row, Variant(line.NSykdHako), Variant(int16_t{0}))
          : c_.commit.quantities().CommitQuantity(row, line.NSykdSuryo, Variant(int16_t{0}));
  if (taken)
    return;
  // Line and cell are cleared together so that they agree, and the pending return is dropped
  // because WriteComponent carries on.
  line.NSykdSuryo = Currency();
  entry.SetCell("SURYO", row, Variant(Currency()));
  entry.ClearReturn();
}

void SetProductEntry::ShowWrittenRows(int32_t row, int32_t count) {
  LineEntry& entry = c_.commit.entry();
  // Row -1 stands for the whole grid, needed because the inserts moved the lines below the set.
  entry.display().ShowDetailLines(-1);
  entry.ShowTotals();
  entry.UpdateLineCount(row);
  for (int32_t r = row; r < row + count; ++r) {
    const ShipmentSlipLine& line = entry.line(r);
    const Currency items[] = {line.NSykdSItem1, line.NSykdSItem2, line.NSykdSItem3,
                              line.NSykdUItem1, line.NSykdUItem2, line.NSykdUItem3};
    // Goods lines show their six item values; on other kinds the cells are blanked, so no zeros
    // appear there.
    for (size_t k = 0; k < std::size(kItemCells); ++k)
      entry.SetCell(kItemCells[k], r,
                    line.NSykdMkbn == kGoods ? Variant(items[k]) : Variant(std::string()));
  }
  c_.grid.Redraw();
}

}  // namespace j9460
