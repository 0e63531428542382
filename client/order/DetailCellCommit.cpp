#include "client/order/DetailCellCommit.h"

#include <algorithm>
#include <iterator>

#include "client/common/NUVOMaster2.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/J5240Doc.h"
#include "client/order/OrderServer.h"
#include "client/order/SlipDisplay.h"
#include "client/order/TotalsDisplay.h"
#include "client/order/ViewState.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

using com::Currency;
using nuvclient::ValueMoney;

constexpr uint32_t kWarning = ui::MB_OK | ui::MB_ICONEXCLAMATION;

// The item each editable column stores into its line, and whether the typed value is stored
// before anything else (the texts and the values no other cell depends on).
struct ColumnItem {
  const char* key;
  int item;
  bool storedAtOnce;
};
constexpr ColumnItem kColumns[] = {
    {"SCODE", 31, false},    {"HINMEI", 32, true},  {"KIKAKU", 33, true}, {"COLOR", 34, true},
    {"SIZE", 35, true},      {"SOUKO", 37, false},  {"IRISU", 38, false}, {"HAKOSU", 39, false},
    {"SURYO", 40, false},    {"TANI", 41, true},    {"TANKA", 42, false}, {"GENTANKA", 43, false},
    {"BAITANKA", 44, false}, {"URIAGE", 45, false}, {"GENKA", 46, false}, {"BAIKA", 47, true},
    {"SITEM1", 48, true},    {"SITEM2", 49, true},  {"SITEM3", 50, true}, {"UITEM1", 51, true},
    {"UITEM2", 52, true},    {"UITEM3", 53, true},  {"ARARI", 54, false}, {"RIEKIRITSU", 55, false},
    {"BIKOU", 56, true},     {"HKAKAKU", 57, true}, {"HACHU", 58, true},  {"ZEIKUBUN", 59, false},
};

com::Variant Money(Currency value) {
  return com::Variant(nuvclient::ValueText(com::Variant(value)));
}

// What the server needs to price product `productId` for this slip's partner and date.
ado::RecordsetPtr ProductCondition(const OrderSlipHeader& header, int32_t productId) {
  ado::RecordsetPtr condition = database::SchemaCatalogue::Instance().EmptyRecordset("NSmsmOldID");
  condition->AddNew();
  const auto set = [&](std::string_view name, const com::Variant& value) {
    if (condition->FieldIndex(name) >= 0)
      condition->SetValue(name, value);
  };
  set("NSmsmOldID", com::Variant(productId));
  set("Name", com::Variant(int16_t{1}));
  set("Tanka", com::Variant(int16_t{1}));
  set("Genka", com::Variant(int16_t{0}));
  set("NTmsmTcd", com::Variant(header.NJuchNTmsmTcd.Utf8()));
  set("NTmsmOldID", com::Variant(header.NJuchLink1OldID));
  set("Bno", com::Variant(header.NJuchNTmsmBno));
  set("Kake", com::Variant(header.NJuchNTmsmKake));
  set("Kan", com::Variant(header.NJuchNTmsmKan));
  set("Hasu", com::Variant(header.NJuchNTmsmHasu));
  set("NDfhYmd1", com::Variant(header.NJuchYmd1));
  set("NDfhTax", com::Variant(header.NJuchTax));
  condition->Update();
  return condition;
}

}  // namespace

void DetailCellCommit::Store(int item, int32_t row, const com::Variant& value) {
  c_.doc.lineInput().SetHeaderItem(item, row, value);
}

void DetailCellCommit::Refuse(const char* key, int32_t row, const com::Variant& old) {
  c_.grid.SetCellValue(0, key, row, old);
  c_.state.backToCell = true;
  c_.state.backKey = key;
  c_.state.backRow = row;
}

void DetailCellCommit::OnDetailCellChanged(const std::string& key, int32_t row,
                                           const com::Variant& old, com::Variant& value,
                                           int32_t editKey, bool shift) {
  ViewState& s = c_.state;
  if (s.readOnly || s.inputLocked || row < 0 || row >= OrderSlip::kLines)
    return;
  // The handlers read and write the row's cells: the typed value is the cell's from here on,
  // and whatever the cell holds at the end is what the grid keeps.
  c_.grid.SetCellValue(0, key, row, value);
  if (editKey != 0)
    s.cellTyped = true;
  const auto column =
      std::ranges::find_if(kColumns, [&](const ColumnItem& c) { return key == c.key; });
  if (column == std::end(kColumns))
    return;
  s.inputItem = column->item;
  if (column->storedAtOnce) {
    if (key == "HACHU")
      Store(58, row,
            com::Variant(static_cast<int16_t>(nuvclient::ValueText(value) == "*" ? 1 : 0)));
    else if (key == "HKAKAKU")
      Store(60, row, value);
    else
      Store(column->item, row, value);
  }
  bool refused = false;
  if (key == "SCODE") {
    // An empty code on a line without product is no change at all.
    const bool hasProduct = c_.doc.slip().GetLineRecord(row)->NJucdNSmsmOldID != 0;
    if (!nuvclient::ValueText(value).empty() || hasProduct)
      refused = OnProductCodeChanged(row, value, old) == 0;
  } else if (key == "SURYO") {
    Quantity(row, old, value, editKey, shift);
  } else if (key == "TANKA") {
    refused = OnUnitPriceChanged(row, value, old) == 0;
  }
  if (refused || s.backToCell)
    c_.postBackToCell();
  value = c_.grid.GetCellValue(0, key, row);
}

void DetailCellCommit::Quantity(int32_t row, const com::Variant& old, const com::Variant& typed,
                                int32_t editKey, bool shift) {
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  const Currency quantity = ValueMoney(typed);
  switch (line.NJucdMkbn) {
    case 0:
    case 4:
      if (quantity == Currency()) {
        if (line.NJucdMkbn == 4 && ValueMoney(old) == Currency()) {
          Store(40, row, com::Variant(quantity));
          return;
        }
        Refuse("SURYO", row, old);
        // Shift held, or a program's commit over a line that never had a quantity, puts the old
        // value back without a word.
        const bool quiet = shift || (editKey == 0 && line.NJucdSuryo == Currency());
        if (!quiet)
          c_.doc.ShowMessage(kZeroQuantity, kWarning);
        return;
      }
      if (line.NJucdMkbn == 4) {
        Store(40, row, com::Variant(quantity));
        return;
      }
      if (c_.doc.CheckBulkOrderQuantity(quantity, line.NJucdSuryo2) == 0) {
        Refuse("SURYO", row, old);
        return;
      }
      if (c_.doc.arithmetic().CheckProcessedQuantity(quantity, row) == 0) {
        c_.doc.ShowMessage(c_.state.orderReceived ? kBelowProcessedOrder : kBelowProcessedPurchase,
                           kWarning);
        Refuse("SURYO", row, old);
        return;
      }
      if (c_.totals.CheckQuantityLimit(row, typed) == 0) {
        Refuse("SURYO", row, old);
        return;
      }
      OnQuantityChanged(row, typed, old);
      return;
    default:
      return;
  }
}

int DetailCellCommit::OnQuantityChanged(int32_t row, const com::Variant& typed,
                                        const com::Variant& old) {
  SlipArithmetic& arithmetic = c_.doc.arithmetic();
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  const Currency quantity = ValueMoney(typed);
  const int32_t rounding = c_.state.amountRounding;
  const bool orderReceived = c_.state.orderReceived;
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
  arithmetic.RecalcLineTax(amount.ToCy(), line.NJucdTaxRate, row);
  Store(40, row, com::Variant(quantity));
  c_.grid.SetCellValue(0, "URIAGE", row, Money(amount.ToCy()));
  Store(45, row, amount);
  if (orderReceived) {
    c_.grid.SetCellValue(0, "GENKA", row, Money(cost.ToCy()));
    Store(46, row, cost);
    c_.grid.SetCellValue(0, "BAIKA", row, Money(selling.ToCy()));
    Store(47, row, selling);
    if (c_.showLineProfit)
      c_.showLineProfit(row);
  }
  c_.totals.ShowLineCount(row);
  c_.totals.ShowTotals();
  return 1;
}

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
  if ((price > Currency() && unitCost < Currency()) ||
      (price < Currency() && unitCost > Currency())) {
    unitCost = Currency() - unitCost;
    c_.grid.SetCellValue(0, "GENTANKA", row, Money(unitCost));
    Store(43, row, com::Variant(unitCost));
  }
  const Currency quantity = ValueMoney(c_.grid.GetCellValue(0, "SURYO", row));
  double priceLimit = 0, quantityLimit = 0;
  arithmetic.GetLineValueLimits(row, priceLimit, quantityLimit);
  const double p = price.ToDouble();
  const int32_t rounding = c_.state.amountRounding;
  const bool orderReceived = c_.state.orderReceived;
  com::Variant amount, cost;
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
  c_.grid.SetCellValue(0, "TANKA", row, Money(price));
  c_.grid.SetCellValue(0, "URIAGE", row, Money(amount.ToCy()));
  Store(45, row, amount);
  if (orderReceived) {
    c_.grid.SetCellValue(0, "GENKA", row, Money(cost.ToCy()));
    Store(46, row, cost);
    if (c_.showLineProfit)
      c_.showLineProfit(row);
  }
  c_.totals.ShowLineCount(row);
  c_.totals.ShowTotals();
  return 1;
}

int DetailCellCommit::ProductRefused(int32_t row, const com::Variant& old, int32_t message) {
  if (message != 0)
    c_.doc.ShowMessage(message, kWarning);
  Refuse("SCODE", row, old);
  return 0;
}

int DetailCellCommit::OnProductCodeChanged(int32_t row, const com::Variant& typed,
                                           const com::Variant& old) {
  const std::string code = nuvclient::ValueText(typed);
  if (code == nuvclient::ValueText(old))
    return 1;
  OrderSlipLine& line = *c_.doc.slip().GetLineRecord(row);
  const bool orderReceived = c_.state.orderReceived;
  Currency processed = line.NJucdRuikei;
  if (orderReceived)
    processed += line.NJucdHaraiRuikei;
  if (line.NJucdSumiFlg == 1 || processed != Currency())
    return ProductRefused(row, old, orderReceived ? kLineCarriedOrder : kLineCarriedPurchase);
  if (code.empty())
    return ProductRefused(row, old, kNoProductCode);
  const OrderSlipHeader& header = c_.doc.working().header;
  try {
    // The product master (kind 62) of the document.
    nuvclient::CNUVOMaster2* products = c_.doc.masters().master(3);
    com::Variant found;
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
    LineInput& input = c_.doc.lineInput();
    input.ReadProductRecord(productRow);
    Store(31, row, typed);
    input.SetLineFromProduct(row);
    const ProductSnapshot& p = input.product();
    line.NJucdTaxRate =
        c_.doc.tax().GetTaxRateForDate(line.NJucdTax, header.NJuchYmd1,
                                       orderReceived ? p.NSmsmReducedTaxHan : p.NSmsmReducedTaxShi);
  } catch (const com::ComError& error) {
    c_.doc.ShowComError(error);
    return ProductRefused(row, old, 0);
  }
  if (c_.showLine)
    c_.showLine(row);
  if (line.NJucdMkbn == 0 && line.NJucdSuryo != Currency()) {
    const com::Variant quantity(line.NJucdSuryo);
    if (c_.totals.CheckQuantityLimit(row, quantity) == 0 ||
        OnQuantityChanged(row, quantity, com::Variant(Currency())) == 0) {
      Store(40, row, com::Variant(Currency()));
      if (c_.showLine)
        c_.showLine(row);
      c_.state.backToCell = true;
      c_.state.backKey = "SCODE";
      c_.state.backRow = row;
      return 1;
    }
  } else if (line.NJucdMkbn == 1 || line.NJucdMkbn == 2) {
    c_.doc.arithmetic().RecalcLineTax(line.NJucdKingaku, line.NJucdTaxRate, row);
  }
  c_.totals.ShowLineCount(row);
  c_.totals.ShowTotals();
  return 1;
}

void DetailCellCommit::OnRestoreFocus() {
  ViewState& s = c_.state;
  if (!s.backToCell)
    return;
  s.backToCell = false;
  c_.grid.SetFocus();
  c_.grid.SetCurCell(0, s.backKey, s.backRow);
}

}  // namespace j5240
