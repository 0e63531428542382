/*
 * Takes a changed detail cell into the slip line: it checks the value, works out the amounts and
 * tax that depend on it, and then stores or refuses it. OnDetailCellChanged puts the value into
 * the grid, picks the handler by column key, lets RecalcExpansionItems follow, and returns what
 * the cell finally holds. The grid's cells and the line record are kept in step by hand, as
 * handlers read from both. Cases and case size lead to OnQuantityChanged, and refusals go through
 * the shared cellSteps, whose pending state sends the cursor back.
 */
#include "client/order/DetailCellCommit.h"

#include <algorithm>
#include <iterator>

#include "client/common/NUVOMaster2.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/J5240Doc.h"
#include "client/order/LineCommands.h"
#include "client/order/OrderServer.h"
#include "client/order/ScreenConstants.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/SlipDisplay.h"
#include "client/order/TaxTables.h"
#include "client/order/TotalsDisplay.h"
#include "client/order/ViewState.h"
#include "client/slipkit/CellCommitSteps.h"
#include "client/slipkit/ProductCondition.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"
#include "platform/com/Text.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

using com::Currency;
using nuvclient::ValueMoney;

using ColumnItem = DetailCellCommit::ColumnItem;
// The number is both the item the form regards as being entered and, for a column stored at once,
// the item it is stored under. HKAKAKU is the exception: it is entered as 57 and stored as 60.
// Columns marked false are stored by their handlers, after the checks.
constexpr ColumnItem kColumns[] = {
    {"SCODE", 31, false},
    {"HINMEI", 32, true},
    {"KIKAKU", 33, true},
    {"COLOR", 34, true},
    {"SIZE", 35, true},
    {"SOUKO", 37, false},
    {"IRISU", 38, false},
    {"HAKOSU", 39, false},
    {"SURYO", 40, false},
    {"TANI", 41, true},
    {"TANKA", 42, false},
    {"GENTANKA", 43, false},
    {"BAITANKA", 44, false},
    {"URIAGE", 45, false},
    {"GENKA", 46, false},
    {"BAIKA", 47, true},
    {"SITEM1", 48, true},
    {"SITEM2", 49, true},
    {"SITEM3", 50, true},
    {"UITEM1", 51, true},
    {"UITEM2", 52, true},
    {"UITEM3", 53, true},
    {"ARARI", 54, false},
    {"RIEKIRITSU", 55, false},
    {"BIKOU", 56, true},
    {"HKAKAKU", 57, true},
    {"HACHU", 58, true},
    {"ZEIKUBUN", 59, false},
    // The line's project leaves the item where it was.
    {"PROJECT", 0, false},
};

}  // namespace

// What the server needs to price product `productId` for this slip's partner and date.
ado::RecordsetPtr DetailCellCommit::ProductCondition(const OrderSlipHeader& header,
                                                     int32_t productId) {
  // The values carry no names, so their order is what gives them their meaning and must not
  // change.
  return slipkit::ProductCondition(
      {com::Variant(productId), com::Variant(int16_t{1}), com::Variant(int16_t{1}),
       com::Variant(int16_t{0}), com::Variant(header.NJuchNTmsmTcd.Utf8()),
       com::Variant(header.NJuchLink1OldID), com::Variant(header.NJuchNTmsmBno),
       com::Variant(header.NJuchNTmsmKake), com::Variant(header.NJuchNTmsmKan),
       com::Variant(header.NJuchNTmsmHasu), com::Variant(header.NJuchYmd1),
       com::Variant(header.NJuchTax)});
}

// The context is moved into c_, and lineCells_ is built from c_, so c_ has to be initialised
// first. The amount and unit price handlers are passed in as callbacks, so a price or amount
// worked out there goes through the same checks as a typed one.
DetailCellCommit::DetailCellCommit(Context context)
    : c_(std::move(context)),
      lineCells_(LineCellHandlers::Context{
          c_.doc.slip(), c_.doc.messages(), c_.doc.tax(), c_.doc.arithmetic(), c_.doc.masters(),
          c_.doc.mode(), c_.doc.taxRateCodes(), c_.state, c_.grid, c_.totals,
          [this](int32_t row) {
            if (c_.showLineProfit)
              c_.showLineProfit(row);
          },
          [this](int32_t row, const com::Variant& typed, const com::Variant& old) {
            return OnAmountChanged(row, typed, old);
          },
          [this](int32_t row, const com::Variant& typed, const com::Variant& old) {
            return OnUnitPriceChanged(row, typed, old);
          }}) {
  // Gives the shared cell steps their way to this grid, the messages and the totals; it must be
  // done before the first cell is refused or taken.
  c_.state.cellSteps->Bind(
      {[this](std::string_view key, int32_t row, const com::Variant& value) {
         c_.grid.SetCellValue(0, key, row, value);
       },
       [this](int32_t message) { c_.doc.ShowMessage(message, slipkit::kWarningBox); },
       [this](std::string_view key, int32_t row) {
         c_.grid.SetFocus();
         c_.grid.SetCurCell(0, key, row);
       },
       [this](int32_t row) { c_.totals.ShowLineCount(row); }, [this] { c_.totals.ShowTotals(); }});
}

// Changes only what the cell shows. The line record needs a Store of its own, which is why the two
// calls usually stand together.
void DetailCellCommit::ShowMoney(const char* key, int32_t row, Currency value) {
  c_.grid.SetCellValue(0, key, row, nuvclient::MoneyCell(value));
}

// Takes the item numbers of kColumns, not the column keys, and leaves the cell's text to the
// caller.
void DetailCellCommit::Store(int item, int32_t row, const com::Variant& value) {
  c_.doc.lineInput().SetHeaderItem(item, row, value);
}

// Refuses without a message number, for callers that show their own text or whose check has
// already spoken.
void DetailCellCommit::Refuse(const char* key, int32_t row, const com::Variant& old) {
  c_.state.cellSteps->Refuse(key, row, old);
}

// The value is both input and output: it comes in as typed and leaves as the cell's final content.
// Rows outside the slip and a locked or read-only form are turned away before anything is touched.
void DetailCellCommit::OnDetailCellChanged(const std::string& key, int32_t row,
                                           const com::Variant& old, com::Variant& value,
                                           int32_t editKey, bool shift) {
  ViewState& s = c_.state;
  if (s.readOnly || s.inputLocked || row < 0 || row >= OrderSlip::kLines)
    return;
  // The handlers read and write the row's cells: the typed value is the cell's from here on,
  // and whatever the cell holds at the end is what the grid keeps.
  c_.grid.SetCellValue(0, key, row, value);
  // An edit key of 0 means the change was not typed, so the form is not marked as typed into.
  if (editKey != 0)
    s.cellTyped = true;
  const auto column =
      std::ranges::find_if(kColumns, [&](const ColumnItem& c) { return key == c.key; });
  // A column not in the table keeps the value in its cell and stores nothing.
  if (column == std::end(kColumns))
    return;
  if (column->item != 0)
    s.inputItem = column->item;
  if (column->storedAtOnce) {
    // The mark becomes a flag: "*" is stored as 1 and any other text as 0.
    if (key == "HACHU")
      Store(58, row,
            com::Variant(static_cast<int16_t>(nuvclient::ValueText(value) == "*" ? 1 : 0)));
    else if (key == "HKAKAKU")
      Store(60, row, value);
    else
      Store(column->item, row, value);
  }
  // Only some handlers report a refusal by their result. The others leave it in
  // cellSteps->pending, so both are looked at below.
  bool refused = false;
  if (key == "SCODE") {
    // An empty code on a line without product is no change at all.
    const bool hasProduct = c_.doc.slip().GetLineRecord(row)->NJucdNSmsmOldID != 0;
    // Clearing the code of a line that has a product does reach the handler, which refuses the
    // empty code.
    if (!nuvclient::ValueText(value).empty() || hasProduct)
      refused = OnProductCodeChanged(row, value, old) == 0;
  } else if (key == "SURYO") {
    Quantity(row, old, value, editKey, shift);
  } else if (key == "TANKA") {
    refused = OnUnitPriceChanged(row, value, old) == 0;
  } else if (key == "GENTANKA") {
    OnUnitCostChanged(row, value, old);
  } else if (key == "URIAGE") {
    OnAmountChanged(row, value, old);
  } else if (key == "GENKA") {
    OnCostAmountChanged(row, value, old);
  } else if (key == "BAITANKA") {
    OnSellingPriceChanged(row, value, old);
  } else if (key == "ARARI" || key == "RIEKIRITSU") {
    lineCells_.OnProfitCellChanged(key == "ARARI" ? 0 : 1, row, value, old);
  } else if (key == "SOUKO") {
    OnWarehouseChanged(row, value, old, true);
  } else if (key == "ZEIKUBUN") {
    lineCells_.OnTaxClassCellChanged(row, value, old);
  } else if (key == "PROJECT") {
    // As with the product code, an empty cell matters only when the line has a project to lose.
    const bool hasProject = c_.doc.slip().GetLineRecord(row)->NJucdPj1ID != 0;
    if (!nuvclient::ValueText(value).empty() || hasProject)
      refused = lineCells_.OnProjectCellChanged(row, value, old) == 0;
  } else if (key == "IRISU") {
    // On a line with expansion items the case size is only stored here, and RecalcExpansionItems
    // works the quantity from it below. The ordinary handler would multiply it by the cases as
    // well. The number of cases is treated the same way.
    if (c_.doc.slip().GetLineRecord(row)->NJucdHanExphID > 0)
      Store(38, row, value);
    else
      OnCaseSizeChanged(row, value, old);
  } else if (key == "HAKOSU") {
    if (c_.doc.slip().GetLineRecord(row)->NJucdHanExphID > 0)
      Store(39, row, value);
    else
      OnCasesChanged(row, value, old);
  }
  // Runs after the handler, because the calculation needs the new value in the line, and is left
  // out once the value was turned down.
  if (!refused && !s.cellSteps->pending)
    RecalcExpansionItems(*column, row, old);
  if (refused || s.cellSteps->pending)
    c_.postBackToCell();
  // A handler may have put the old value back or written a formatted one, so the cell is read
  // again instead of trusting the typed value.
  value = c_.grid.GetCellValue(0, key, row);
}

// A line priced by its expansion items works its quantity again from the changed cell; the
// new quantity passes the line's checks, or the cell's old value comes back with the quantity
// it gave.
void DetailCellCommit::RecalcExpansionItems(const ColumnItem& column, int32_t row,
                                            const com::Variant& old) {
  static constexpr std::string_view kKeys[] = {"IRISU",  "HAKOSU", "SURYO",  "TANKA",  "SITEM1",
                                               "SITEM2", "SITEM3", "UITEM1", "UITEM2", "UITEM3"};
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  // Only a column that feeds the calculation goes on; a change of the remarks, for instance,
  // cannot alter the quantity.
  if (line.NJucdHanExphID <= 0 || std::ranges::find(kKeys, column.key) == std::end(kKeys))
    return;
  // Read before the line is calculated and shown again, as the cell may hold the new quantity
  // afterwards.
  const com::Variant before = c_.grid.GetCellValue(0, "SURYO", row);
  LineInput& input = c_.doc.lineInput();
  if (input.ApplyLineCalculation(row, column.key, false) == 0)
    return;
  if (c_.showLine)
    c_.showLine(row);
  const Currency quantity = line.NJucdSuryo;
  // An unchanged quantity needs no checks: if the cell held 10 and the calculation gives 10 again,
  // the work ends here.
  if (quantity == ValueMoney(before))
    return;
  const com::Variant typed(quantity);
  // OnQuantityChanged stands last because it writes the amounts; the chain stops at the first
  // failure, so it runs only for a quantity that has passed the other checks.
  const bool accepted = c_.doc.CheckBulkOrderQuantity(quantity, line.NJucdSuryo2) != 0 &&
                        CheckProcessed(row, quantity) &&
                        c_.totals.CheckQuantityLimit(row, typed) != 0 &&
                        OnQuantityChanged(row, typed, before) != 0;
  if (accepted) {
    c_.grid.SetCellValue(0, "SURYO", row, typed);
    return;
  }
  // The old value is stored before the calculation is repeated, otherwise the quantity would again
  // be worked from the refused one.
  Store(column.item, row, old);
  input.ApplyLineCalculation(row, column.key, false);
  if (c_.showLine)
    c_.showLine(row);
  Refuse(column.key, row, old);
}

// Says by its result whether the line may go down to this quantity given what has already been
// processed, and shows the message for the kind of slip itself. The caller only has to undo.
bool DetailCellCommit::CheckProcessed(int32_t row, Currency quantity) {
  if (c_.doc.arithmetic().CheckProcessedQuantity(quantity, row) != 0)
    return true;
  c_.doc.ShowMessage(c_.state.orderReceived ? kBelowProcessedOrder : kBelowProcessedPurchase,
                     slipkit::kWarningBox);
  return false;
}

void DetailCellCommit::Quantity(int32_t row, const com::Variant& old, const com::Variant& typed,
                                int32_t editKey, bool shift) {
  // What the cell means depends on the kind of line: a quantity for kinds 0 and 4, a percentage
  // for kind 3. Other kinds ignore the change.
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  const Currency quantity = ValueMoney(typed);
  switch (line.NJucdMkbn) {
    case 0:
    case 4:
      if (quantity == Currency()) {
        // Zero over zero is accepted on a kind 4 line; zero over an existing quantity is refused
        // like on an ordinary line.
        if (line.NJucdMkbn == 4 && ValueMoney(old) == Currency()) {
          Store(40, row, com::Variant(quantity));
          return;
        }
        Refuse("SURYO", row, old);
        // Shift held, or a program's commit over a line that never had a quantity, puts the old
        // value back without a word.
        const bool quiet = shift || (editKey == 0 && line.NJucdSuryo == Currency());
        // With an edit key of 0, a stored quantity of 0 is restored silently, while a stored
        // quantity of 5 brings the message.
        if (!quiet)
          c_.doc.ShowMessage(kZeroQuantity, slipkit::kWarningBox);
        return;
      }
      if (line.NJucdMkbn == 4) {
        // A kind 4 line stores its quantity without the checks and amounts below.
        Store(40, row, com::Variant(quantity));
        return;
      }
      // The three checks come before OnQuantityChanged, which does not repeat them. A new caller
      // of that method has to make them itself, as RecalcExpansionItems and CheckDerivedQuantity
      // do.
      if (c_.doc.CheckBulkOrderQuantity(quantity, line.NJucdSuryo2) == 0) {
        Refuse("SURYO", row, old);
        return;
      }
      if (c_.doc.arithmetic().CheckProcessedQuantity(quantity, row) == 0) {
        c_.doc.ShowMessage(c_.state.orderReceived ? kBelowProcessedOrder : kBelowProcessedPurchase,
                           slipkit::kWarningBox);
        Refuse("SURYO", row, old);
        return;
      }
      if (c_.totals.CheckQuantityLimit(row, typed) == 0) {
        Refuse("SURYO", row, old);
        return;
      }
      OnQuantityChanged(row, typed, old);
      return;
    case 3:
      lineCells_.OnPercentLineQuantityChanged(row, typed, old);
      return;
    default:
      return;
  }
}

// Works out the amounts for a quantity and gives 1 when it was taken, 0 when refused. It stores
// the quantity but does not show it: a typed one is already in the cell, and callers that derive
// one write the cell themselves.
int DetailCellCommit::OnQuantityChanged(int32_t row, const com::Variant& typed,
                                        const com::Variant& old) {
  SlipArithmetic& arithmetic = c_.doc.arithmetic();
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  const Currency quantity = ValueMoney(typed);
  const int32_t rounding = c_.state.amountRounding;
  const bool orderReceived = c_.state.orderReceived;
  // The results are collected here first, so a refusal leaves the line and its amounts as they
  // were. On a purchase the cost and selling amounts are never filled, hence the same condition
  // around their use below.
  com::Variant amount, cost, selling;
  const bool accepted =
      arithmetic.CheckLineAmountRange(quantity, ValueMoney(c_.grid.GetCellValue(0, "TANKA", row)),
                                      rounding, amount) != 0 &&
      (!orderReceived ||
       (arithmetic.CheckCostAmountRange(
            quantity, ValueMoney(c_.grid.GetCellValue(0, "GENTANKA", row)), rounding, cost) != 0 &&
        arithmetic.CheckSellingAmountRange(quantity,
                                           ValueMoney(c_.grid.GetCellValue(0, "BAITANKA", row)),
                                           rounding, selling) != 0));
  if (!accepted) {
    Refuse("SURYO", row, old);
    return 0;
  }
  // The tax follows the new amount at the line's rate. For example, 3 pieces at a price of 100 and
  // a unit cost of 80 put 300 in URIAGE and, on a received order, 240 in GENKA.
  arithmetic.RecalcLineTax(amount.ToCy(), line.NJucdTaxRate, row);
  Store(40, row, com::Variant(quantity));
  c_.grid.SetCellValue(0, "URIAGE", row, nuvclient::MoneyCell(amount.ToCy()));
  Store(45, row, amount);
  if (orderReceived) {
    c_.grid.SetCellValue(0, "GENKA", row, nuvclient::MoneyCell(cost.ToCy()));
    Store(46, row, cost);
    c_.grid.SetCellValue(0, "BAIKA", row, nuvclient::MoneyCell(selling.ToCy()));
    Store(47, row, selling);
    if (c_.showLineProfit)
      c_.showLineProfit(row);
  }
  c_.state.cellSteps->LineTaken(row);
  return 1;
}

// Takes a unit price, brings the sign of the unit cost into line with it and works out the amounts
// again. It gives 1 when the price was taken and 0 when it was refused, and also serves as a
// callback of lineCells_.
int DetailCellCommit::OnUnitPriceChanged(int32_t row, const com::Variant& typed,
                                         const com::Variant& old) {
  SlipArithmetic& arithmetic = c_.doc.arithmetic();
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  const Currency price = ValueMoney(typed);
  // No price: no cost either, and the amount stays as it was.
  if (price == Currency()) {
    c_.grid.SetCellValue(0, "GENTANKA", row, com::Variant(int16_t{0}));
    Store(43, row, com::Variant(Currency()));
    Store(42, row, com::Variant(price));
    return 1;
  }
  Currency unitCost = ValueMoney(c_.grid.GetCellValue(0, "GENTANKA", row));
  // Price and cost must point the same way: a price of -100 over a unit cost of 80 turns the cost
  // into -80. A cost of zero has no sign and stays.
  if ((price > Currency() && unitCost < Currency()) ||
      (price < Currency() && unitCost > Currency())) {
    unitCost = Currency() - unitCost;
    c_.grid.SetCellValue(0, "GENTANKA", row, nuvclient::MoneyCell(unitCost));
    Store(43, row, com::Variant(unitCost));
  }
  const Currency quantity = ValueMoney(c_.grid.GetCellValue(0, "SURYO", row));
  double priceLimit = 0, quantityLimit = 0;
  arithmetic.GetLineValueLimits(row, priceLimit, quantityLimit);
  const double p = price.ToDouble();
  const int32_t rounding = c_.state.amountRounding;
  const bool orderReceived = c_.state.orderReceived;
  com::Variant amount, cost;
  // The limits themselves are excluded, so a price equal to priceLimit is refused. The cost amount
  // counts only on a received order.
  const bool accepted = arithmetic.CheckLineAmountRange(quantity, price, rounding, amount) != 0 &&
                        (!orderReceived || arithmetic.CheckCostAmountRange(quantity, unitCost,
                                                                           rounding, cost) != 0) &&
                        -priceLimit < p && p < priceLimit;
  if (!accepted) {
    Refuse("TANKA", row, old);
    return 0;
  }
  arithmetic.RecalcLineTax(amount.ToCy(), line.NJucdTaxRate, row);
  Store(42, row, com::Variant(price));
  // Written back even though it was typed, since lineCells_ can also call this with a price that
  // is not yet in the cell.
  c_.grid.SetCellValue(0, "TANKA", row, nuvclient::MoneyCell(price));
  c_.grid.SetCellValue(0, "URIAGE", row, nuvclient::MoneyCell(amount.ToCy()));
  Store(45, row, amount);
  if (orderReceived) {
    c_.grid.SetCellValue(0, "GENKA", row, nuvclient::MoneyCell(cost.ToCy()));
    Store(46, row, cost);
    if (c_.showLineProfit)
      c_.showLineProfit(row);
  }
  c_.state.cellSteps->LineTaken(row);
  return 1;
}

// A bulk order carries one product: a line other than `row` holding one closes the slip to more.
bool DetailCellCommit::OtherLineOnBulkOrder(int32_t row) const {
  const OrderSlipBlock& block = c_.doc.working();
  if (block.header.NJuchKamoku != kBulkOrder)
    return false;
  // The row itself is passed over, so the product of a bulk order's only line can still be
  // replaced.
  for (int n = 0; n < OrderSlip::kLines; ++n)
    if (n != row && block.lines[n].NJucdNSmsmOldID != 0)
      return true;
  return false;
}

// Always gives 0, so a caller can refuse and return in one statement. Message 0 skips cellSteps,
// for cases where the error was shown already; the result alone then makes OnDetailCellChanged
// send the cursor back.
int DetailCellCommit::ProductRefused(int32_t row, const com::Variant& old, int32_t message) {
  if (message != 0)
    c_.state.cellSteps->Refuse("SCODE", row, old, message);
  return 0;
}

// Goes from the cheap refusals to the costly ones: the slip and line are asked first, then the
// product master, and last the server. The line is changed only in TakeProduct, so a refusal on
// the way leaves the old product whole.
int DetailCellCommit::OnProductCodeChanged(int32_t row, const com::Variant& typed,
                                           const com::Variant& old) {
  const std::string code = nuvclient::ValueText(typed);
  // The same code again is accepted without a lookup, so prices changed by hand on the line are
  // not overwritten.
  if (code == nuvclient::ValueText(old))
    return 1;
  if (OtherLineOnBulkOrder(row)) {
    c_.doc.ShowMessageText(LineCommands::kBulkOrderText, ui::MB_OK | ui::MB_ICONINFORMATION);
    Refuse("SCODE", row, old);
    return 0;
  }
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  const bool orderReceived = c_.state.orderReceived;
  // A received order counts two running totals. With NJucdRuikei at 0 and NJucdHaraiRuikei at 2
  // the sum is 2, and the product can no longer be changed; a purchase looks at the first only.
  Currency processed = line.NJucdRuikei;
  if (orderReceived)
    processed += line.NJucdHaraiRuikei;
  if (line.NJucdSumiFlg == 1 || processed != Currency())
    return ProductRefused(row, old, orderReceived ? kLineCarriedOrder : kLineCarriedPurchase);
  // Asked after the check for processed lines, so clearing the code of such a line gives the
  // message about its processing.
  if (code.empty())
    return ProductRefused(row, old, kNoProductCode);
  const OrderSlipHeader& header = c_.doc.working().header;
  try {
    // The product master (kind 62) of the document.
    nuvclient::CNUVOMaster2* products = c_.doc.masters().master(3);
    com::Variant found;
    // The code is looked up at the slip's date; without a master object it counts as an unknown
    // product.
    if (products == nullptr ||
        !products->GetMaster(2, com::Variant(code), header.NJuchYmd1, &found))
      return ProductRefused(row, old, kUnknownProduct);
    const ado::RecordsetPtr master = ado::Recordset::FromVariant(found);
    const int32_t productId = master ? nuvtools::LongValue(master->GetValue("NSmsmOldID")) : 0;
    const ado::RecordsetPtr condition = ProductCondition(header, productId);
    const ado::RecordsetPtr product =
        OrderServer::ProductRow(c_.doc.caller(), *condition, header.NJuchYmd1);
    if (!product)
      return ProductRefused(row, old, 0);
    // The server's answer decides: 0 goes on to take the product, while the numbered cases below
    // each refuse with a message of their own. Two kinds of message exist for 102, by the kind of
    // slip.
    switch (nuvtools::LongValue(product->GetValue("NSmsmResult"))) {
      case 0:
        break;
      case 100:
        return ProductRefused(row, old, kUnknownProduct);
      case 101:
        return ProductRefused(row, old, kProductNotAllowed);
      case 102:
        return ProductRefused(row, old, orderReceived ? kProductNotOrdered : kProductNotPurchased);
      case 105:
        return ProductRefused(row, old, kProductOutOfTerm);
      default:
        return 1;
    }
    nuvrs::CWrapRs productRow(product);
    TakeProduct(row, productRow, typed, "IRISU");
    return 1;
  } catch (const com::ComError& error) {
    c_.doc.ShowComError(error);
    return ProductRefused(row, old, 0);
  }
}

// Fills the line from a product in a fixed order: product data, tax class, an optional given
// quantity, expansion items, display, and finally the amounts. It gives 0 when the product was
// taken but its quantity was not.
int DetailCellCommit::TakeProduct(int32_t row, const nuvrs::CWrapRs& product,
                                  const com::Variant& code, const char* expansionKey,
                                  std::optional<PartQuantity> partQuantity) {
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  LineInput& input = c_.doc.lineInput();
  // The record has to be read before SetLineFromProduct, which takes only the row and works from
  // what was read.
  input.ReadProductRecord(product);
  Store(31, row, code);
  input.SetLineFromProduct(row);
  // The product's tax class and reduced-rate flags stay with the line: a new date or partner
  // works its tax class again from them.
  c_.doc.slip().StoreLineTaxClass(row);
  c_.doc.slip().StoreLineReducedTaxFlags(row);
  lineCells_.SetLineDefaultTaxClass(row);
  // Set before the expansion items and the quantity check, so both work with the given quantity
  // and not with the one the line had before.
  if (partQuantity) {
    line.NJucdSuryo = partQuantity->quantity;
    line.NJucdHako = partQuantity->cases;
  }
  // A product priced by its expansion items works its quantity and prices from them first.
  if (line.NJucdHanExphID > 0)
    input.ApplyLineCalculation(row, expansionKey, true);
  // The line must be on display before the quantity is taken: OnQuantityChanged reads TANKA,
  // GENTANKA and BAITANKA from the grid's cells, not from the record, and would otherwise use the
  // prices of the old product.
  if (c_.showLine)
    c_.showLine(row);
  int taken = 1;
  // A quantity already on the line is checked anew, since the new product brings other prices and
  // amounts.
  if (line.NJucdMkbn == 0 && line.NJucdSuryo != Currency()) {
    const com::Variant quantity(line.NJucdSuryo);
    if (c_.totals.CheckQuantityLimit(row, quantity) == 0 ||
        OnQuantityChanged(row, quantity, com::Variant(Currency())) == 0) {
      // The product stays and only the quantity is given up. Zero was passed as the old value for
      // the same reason, so a refusal cannot bring the unfit quantity back.
      Store(40, row, com::Variant(Currency()));
      if (c_.showLine)
        c_.showLine(row);
      c_.state.cellSteps->Mark("SCODE", row);
      taken = 0;
    }
  } else if (line.NJucdMkbn == 1 || line.NJucdMkbn == 2) {
    // These kinds have no quantity to multiply, so only the tax is worked again, from the amount
    // they hold.
    c_.doc.arithmetic().RecalcLineTax(line.NJucdKingaku, line.NJucdTaxRate, row);
  }
  c_.state.cellSteps->LineTaken(row);
  return taken;
}

// Looks the warehouse up at the slip's date and stores its id and code on the line. With refocus
// false a carried line still gets its old code back, but the cell is not marked for the cursor.
int DetailCellCommit::OnWarehouseChanged(int32_t row, const com::Variant& typed,
                                         const com::Variant& old, bool refocus) {
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  const std::string code = nuvclient::ValueText(typed);
  try {
    components::IMasterReader* reader = c_.doc.masters().reader(4);
    if (reader == nullptr)
      throw com::ComError(com::E_POINTER);
    ado::RecordsetPtr rows;
    com::ThrowIfFailedWithInfo(
        reader->GetMasterRs(2, com::Variant(code), c_.doc.working().header.NJuchYmd1, &rows));
    if (!rows || rows->RecordCount() == 0) {
      Refuse("SOUKO", row, old);
      c_.doc.ShowMessage(kUnknownWarehouse, slipkit::kWarningBox);
      return 0;
    }
    // Entering the same code again is allowed even on a processed line, and the lookup then simply
    // renews the stored id.
    if (code != nuvclient::ValueText(old)) {
      // Stock already moved from the old warehouse for this line stays where it was moved.
      Currency processed = line.NJucdRuikei;
      if (c_.state.orderReceived)
        processed += line.NJucdHaraiRuikei;
      if (processed != Currency()) {
        c_.grid.SetCellValue(0, "SOUKO", row, old);
        c_.doc.ShowMessage(
            c_.state.orderReceived ? kWarehouseCarriedOrder : kWarehouseCarriedPurchase,
            slipkit::kWarningBox);
        if (refocus)
          Refuse("SOUKO", row, old);
        return 0;
      }
    }
    rows->MoveFirst();
    c_.grid.SetCellValue(0, "SOUKO", row, typed);
    // The id and the code are stored together from the same lookup; changing only one would leave
    // the line naming two warehouses.
    line.NJucdNEmsSoOldID = nuvtools::LongValue(rows->GetValue("NEmsOldID"));
    line.NJucdNEmsCode.AssignUtf8(code);
    return 1;
  } catch (const com::ComError& error) {
    c_.doc.ShowComError(error);
    Refuse("SOUKO", row, old);
    return 0;
  }
}

// Takes a cost amount typed over the calculated one. The unit cost stays as it was, so the two
// need not agree afterwards.
int DetailCellCommit::OnCostAmountChanged(int32_t row, const com::Variant& typed,
                                          const com::Variant& old) {
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  const Currency cost = ValueMoney(typed);
  const Currency amount = line.NJucdKingaku;
  // With an amount of 1000 a cost of -1 is refused, unless NJucdNSmsmZkbn is 1. An amount of zero
  // or below sets no condition.
  if (line.NJucdNSmsmZkbn != 1 && amount > Currency() && cost < Currency()) {
    c_.state.cellSteps->Refuse("GENKA", row, old, kCostSign);
    return 0;
  }
  c_.doc.arithmetic().RecalcLineTax(amount, line.NJucdTaxRate, row);
  ShowMoney("GENKA", row, cost);
  Store(46, row, com::Variant(cost));
  if (c_.showLineProfit)
    c_.showLineProfit(row);
  c_.totals.ShowTotals();
  return 1;
}

// Takes a unit cost, works the cost amount from it and renews the line amount from the price in
// the same pass.
int DetailCellCommit::OnUnitCostChanged(int32_t row, const com::Variant& typed,
                                        const com::Variant& old) {
  SlipArithmetic& arithmetic = c_.doc.arithmetic();
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  const Currency unitCost = ValueMoney(typed);
  const com::Variant priceCell = c_.grid.GetCellValue(0, "TANKA", row);
  const Currency price = ValueMoney(priceCell);
  if (unitCost == Currency() && price != Currency())
    c_.grid.SetCellValue(0, "GENKA", row, com::Variant(int16_t{0}));
  const Currency quantity = ValueMoney(c_.grid.GetCellValue(0, "SURYO", row));
  const int32_t rounding = c_.state.amountRounding;
  // Starts from the stored amount, which stays in force when there is no unit price: a line with
  // an amount of 500 and a price of 0 keeps its 500 instead of falling to 0.
  com::Variant amount(line.NJucdKingaku), cost;
  bool accepted = true;
  if (price != Currency())
    accepted = arithmetic.CheckLineAmountRange(quantity, price, rounding, amount) != 0;
  double priceLimit = 0, quantityLimit = 0;
  arithmetic.GetLineValueLimits(row, priceLimit, quantityLimit);
  const double u = unitCost.ToDouble();
  // The cost is worked out only if the line amount passed, and is used only after all conditions
  // hold. As with the price, a unit cost equal to the limit is refused.
  accepted = accepted && arithmetic.CheckCostAmountRange(quantity, unitCost, rounding, cost) != 0 &&
             -priceLimit < u && u < priceLimit;
  if (!accepted) {
    Refuse("GENTANKA", row, old);
    return 0;
  }
  arithmetic.RecalcLineTax(amount.ToCy(), line.NJucdTaxRate, row);
  ShowMoney("GENTANKA", row, unitCost);
  Store(43, row, com::Variant(unitCost));
  ShowMoney("URIAGE", row, amount.ToCy());
  Store(45, row, amount);
  ShowMoney("GENKA", row, cost.ToCy());
  Store(46, row, cost);
  if (c_.showLineProfit)
    c_.showLineProfit(row);
  c_.totals.ShowTotals();
  return 1;
}

// Puts a quantity that came from cases and case size through the same checks, in the same order,
// as Quantity does for a typed one. Any result but 0 lets it pass; undoing the cell is left to the
// caller, which knows the column that was typed.
int DetailCellCommit::CheckDerivedQuantity(int32_t row, Currency quantity) {
  const OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  if (c_.doc.CheckBulkOrderQuantity(quantity, line.NJucdSuryo2) == 0)
    return 0;
  if (c_.doc.arithmetic().CheckProcessedQuantity(quantity, row) == 0) {
    c_.doc.ShowMessage(c_.state.orderReceived ? kBelowProcessedOrder : kBelowProcessedPurchase,
                       slipkit::kWarningBox);
    return 0;
  }
  return c_.totals.CheckQuantityLimit(row, com::Variant(quantity));
}

// Multiplies the cases by the case size and takes the product as the line's quantity: 12 cases of
// 24 give 288. The number of cases is stored only after that quantity was accepted.
int DetailCellCommit::OnCasesChanged(int32_t row, const com::Variant& typed,
                                     const com::Variant& old) {
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  const Currency pieces = ValueMoney(c_.grid.GetCellValue(0, "IRISU", row));
  const int32_t cases = nuvtools::LongValue(typed);
  const com::Variant casesValue(static_cast<int16_t>(cases));
  // Zero cases do not mean zero pieces: the quantity may have been typed by itself, so it is left
  // alone.
  if (cases == 0) {
    Store(39, row, casesValue);
    return 1;
  }
  Currency quantity;
  try {
    quantity = Currency::Int(cases) * pieces;
  } catch (const com::ComError&) {
    // The product could not be formed as a currency value, so the limit check is given the amount
    // bound in its place.
    c_.totals.CheckQuantityLimit(row, com::Variant(Currency::Int(SlipArithmetic::kAmountBound)));
    Refuse("HAKOSU", row, old);
    return 0;
  }
  // A kind 4 line has only the quantity limit to meet, and no amounts are worked from it.
  if (line.NJucdMkbn == 4) {
    if (c_.totals.CheckQuantityLimit(row, com::Variant(quantity)) == 0) {
      Refuse("HAKOSU", row, old);
      return 0;
    }
    Store(39, row, casesValue);
    ShowMoney("SURYO", row, quantity);
    Store(40, row, com::Variant(quantity));
    return 1;
  }
  if (CheckDerivedQuantity(row, quantity) == 0) {
    Refuse("HAKOSU", row, old);
    return 0;
  }
  OnQuantityChanged(row, com::Variant(quantity), c_.grid.GetCellValue(0, "SURYO", row));
  // OnQuantityChanged notes a refusal under SURYO, but the clerk typed in HAKOSU. The old number
  // of cases is put back and the key is changed, so the cursor returns to the cell that caused it.
  if (c_.state.cellSteps->pending) {
    c_.grid.SetCellValue(0, "HAKOSU", row, old);
    c_.state.cellSteps->key = "HAKOSU";
    return 0;
  }
  ShowMoney("SURYO", row, quantity);
  Store(39, row, casesValue);
  return 1;
}

// The counterpart of OnCasesChanged for the case size, with the number of cases read from the
// grid.
int DetailCellCommit::OnCaseSizeChanged(int32_t row, const com::Variant& typed,
                                        const com::Variant& old) {
  const int32_t pieces = nuvtools::LongValue(typed);
  const com::Variant piecesValue(static_cast<int16_t>(pieces));
  const int32_t cases = nuvtools::LongValue(c_.grid.GetCellValue(0, "HAKOSU", row));
  // Without both factors there is nothing to multiply. The cases are cleared so that they cannot
  // contradict the quantity, which keeps its value, and the cell is left blank rather than showing
  // 0.
  if (pieces == 0 || cases == 0) {
    Store(38, row, piecesValue);
    Store(39, row, com::Variant(int16_t{0}));
    c_.grid.SetCellValue(0, "HAKOSU", row, com::Variant(std::string()));
    return 1;
  }
  // Widened before multiplying, because two 32-bit values can exceed that range: 100000 times
  // 30000 is 3000000000, above the limit of 2147483647.
  const Currency quantity = Currency::Int(static_cast<int64_t>(pieces) * cases);
  // Both steps have to succeed before the case size is stored, and a refusal in either brings the
  // old one back.
  if (CheckDerivedQuantity(row, quantity) == 0 ||
      OnQuantityChanged(row, com::Variant(quantity), c_.grid.GetCellValue(0, "SURYO", row)) == 0) {
    Refuse("IRISU", row, old);
    return 0;
  }
  ShowMoney("SURYO", row, quantity);
  Store(38, row, piecesValue);
  return 1;
}

// Takes an amount typed directly, by the kind of line. It does not go back to the unit price, so
// quantity times price may differ from the amount afterwards.
int DetailCellCommit::OnAmountChanged(int32_t row, const com::Variant& typed,
                                      const com::Variant& old) {
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  Currency amount = ValueMoney(typed);
  const Currency zero;
  // Zero is opposite to nothing, so an empty quantity or cost never causes a refusal or a change
  // of sign.
  const auto opposite = [&](Currency a, Currency b) {
    return (a > zero && b < zero) || (a < zero && b > zero);
  };
  switch (line.NJucdMkbn) {
    case 0:
      // A quantity of 5 with an amount of -100 is refused when NJucdNSmsmZkbn is 0. Only kind 0
      // has this check, and the rest of its work is shared with kind 1.
      if (opposite(line.NJucdSuryo, amount) && line.NJucdNSmsmZkbn == 0) {
        c_.state.cellSteps->Refuse("URIAGE", row, old, kAmountSign);
        return 0;
      }
      [[fallthrough]];
    case 1:
      // The cost follows the sign of the amount: changing the amount to -1000 over a cost of 600
      // makes the cost -600.
      if (amount != zero && opposite(amount, line.NJucdGenka)) {
        const Currency cost = zero - line.NJucdGenka;
        ShowMoney("GENKA", row, cost);
        Store(46, row, com::Variant(cost));
      }
      c_.doc.arithmetic().RecalcLineTax(amount, line.NJucdTaxRate, row);
      Store(45, row, com::Variant(amount));
      ShowMoney("URIAGE", row, amount);
      if (c_.showLineProfit)
        c_.showLineProfit(row);
      break;
    case 2:
      c_.doc.arithmetic().RecalcLineTax(amount, line.NJucdTaxRate, row);
      Store(45, row, com::Variant(amount));
      ShowMoney("URIAGE", row, amount);
      break;
    case 3: {
      const Currency bound = Currency::Int(SlipArithmetic::kAmountBound);
      // Too large an amount is not refused through cellSteps. The stored amount takes its place
      // and runs through the steps below, which also puts it back in the cell.
      if (amount > bound || amount < zero - bound) {
        c_.doc.ShowMessage(LineCellHandlers::kOutOfRange, slipkit::kWarningBox);
        amount = line.NJucdKingaku;
      }
      // Worked before the profit, which reads the line's NJucdUchizei just below.
      c_.doc.arithmetic().RecalcLineTax(amount, line.NJucdTaxRate, row);
      Store(45, row, com::Variant(amount));
      ShowMoney("URIAGE", row, amount);
      Currency profit = amount;
      // That tax is taken off when NJucdKomi is 1: an amount of -1100 with -100 of it as tax gives
      // a profit of -1000.
      if (line.NJucdKomi == 1)
        profit -= line.NJucdUchizei;
      Store(54, row, com::Variant(profit));
      ShowMoney("ARARI", row, profit);
      break;
    }
    default:
      return 1;
  }
  c_.totals.ShowTotals();
  return 1;
}

// Takes a selling unit price and works out BAIKA from it, so a price of 250 for 4 pieces gives
// 1000. The line amount, its tax and the slip's totals are not touched.
int DetailCellCommit::OnSellingPriceChanged(int32_t row, const com::Variant& typed,
                                            const com::Variant& old) {
  const Currency price = ValueMoney(typed);
  // Without a price only the price is stored, and BAIKA keeps what it shows.
  if (price == Currency()) {
    Store(44, row, com::Variant(price));
    return 1;
  }
  // The range check of the arithmetic says 1804 itself.
  com::Variant selling;
  if (c_.doc.arithmetic().CheckSellingAmountRange(price,
                                                  ValueMoney(c_.grid.GetCellValue(0, "SURYO", row)),
                                                  c_.state.amountRounding, selling) == 0) {
    Refuse("BAITANKA", row, old);
    return 0;
  }
  ShowMoney("BAIKA", row, selling.ToCy());
  Store(44, row, com::Variant(price));
  Store(47, row, selling);
  return 1;
}

void DetailCellCommit::OnRestoreFocus() {
  // cellSteps holds the cell that was marked and reaches the grid through the callbacks bound in
  // the constructor, so nothing about the cell is needed here.
  c_.state.cellSteps->TakeReturn();
}

}  // namespace j5240
