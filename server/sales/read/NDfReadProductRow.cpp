/*
 * Fills the result row of a slip line from the product master row in a fixed order: copied columns
 * first, then the warehouse, zeroed prices, the prices of the slip's side and last the
 * tax-included flag. Later steps read values back from the result row, not from the master, so
 * they see what earlier steps changed. PriceByProductKind handles sales and purchase kinds; other
 * kinds take the stock unit price directly.
 */
#include "server/sales/read/NDfReadProductRow.h"

#include <span>
#include <string_view>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "schemagen/columns/masters.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLinePrices.h"
#include "server/sales/read/NDfReadProductLine.h"
#include "server/sales/read/NDfReadWarehouses.h"

namespace nuvndfregist {
namespace {

using com::Currency;
using com::Variant;
namespace columns = nuvschema::columns;

// The slip tax setting under which purchase prices carry no tax.
constexpr int16_t kTaxExempt = 5;

void Copy(ProductLine& line, std::string_view column) {
  line.result.SetValue(column, line.master.GetValue(column));
}

void CopyAll(ProductLine& line, std::span<const std::string_view> columns) {
  for (std::string_view column : columns)
    Copy(line, column);
}

// The warehouse "0000" valid at the reference date.
void WriteFallbackWarehouse(ProductLine& line) {
  auto warehouses = CreateComponent<components::ITableQueryFactory>(
      components::kClsidWarehouseMasterComponent, line.call.errorText);
  ado::RecordsetPtr rows = DefaultWarehouseRows(line.call, *warehouses, line.referenceDate);
  // With no such warehouse the cursor stays at the end, and the first GetValue below raises the
  // recordset's error.
  if (!rows->IsEOF())
    rows->MoveFirst();
  for (std::string_view column : columns::kNEmsWarehouse)
    line.result.SetValue(column, rows->GetValue(column));
}

void SetFlag(ProductLine& line, int16_t flag) {
  line.result.SetValue("NSmsmKomi", Variant(flag));
}

// Line kind, prices and flag of a sales- or purchase-side kind, by the row's product kind.
void PriceByProductKind(ProductLine& line, int16_t productKind) {
  // Flag and tax kind come from the result row, so this may run only after the master's settings
  // have been copied there.
  const bool sales = IsSalesSideKind(line.kind);
  const int16_t slipTax = ShortValue(line.instruction, "NDfhTax");
  const int16_t convention = ShortValue(line.instruction, "Kan");
  const int16_t flag = ShortValue(line.result, "NSmsmKomi");
  const bool taxed = ShortValue(line.result, "NSmsmTax") != 0;

  line.result.SetValue("NDfKu", Variant(static_cast<int16_t>(productKind == 0 ? 0 : 9)));
  // Kinds 0 to 2 leave all pricing to the line price functions; the flag rules below are for the
  // remaining kinds.
  if (productKind >= 0 && productKind <= 2) {
    if (sales)
      SetSalesLinePrices(line);
    else
      SetPurchaseLinePrices(line);
    return;
  }
  if (productKind == 3) {
    // Convention 1 turns the flag on and 2 turns it off; any other value keeps the master's.
    // Convention 2 with flag 1, for example, gives 0.
    const auto byConvention = [&] {
      if (convention == 1 && flag == 0)
        SetFlag(line, 1);
      else if (convention == 2 && flag == 1)
        SetFlag(line, 0);
    };
    // On a sales slip, tax setting 0 or an untaxed product leaves the flag alone; on a purchase
    // slip, setting 5 clears it whether or not the product is taxed.
    if (sales) {
      if (slipTax != 0 && taxed)
        byConvention();
    } else if (slipTax == kTaxExempt) {
      if (flag == 1)
        SetFlag(line, 0);
    } else if (taxed) {
      byConvention();
    }
    return;
  }
  // Reached by kinds such as 4. The convention plays no part here: the flag is only cleared, where
  // the tax setting is 0 on the sales side or 5 on the purchase side.
  if (flag == 1 && ((sales && slipTax == 0) || (!sales && slipTax == kTaxExempt)))
    SetFlag(line, 0);
}

}  // namespace

void BuildProductRow(ProductLine& line, int16_t mode) {
  ado::Recordset& result = line.result;
  const ado::Recordset& master = line.master;
  // Kept apart from the kind written to the row: with mode 4 the row says 4, but an ordinary
  // product still gets its warehouse period checked below.
  const int16_t masterKind = ShortValue(master, "NSmsmMkbn");

  CopyAll(line, columns::kNSmsmRowKeys);
  if (mode == 4)
    result.SetValue("NSmsmMkbn", Variant(int16_t{4}));
  else
    Copy(line, "NSmsmMkbn");
  CopyAll(line, columns::kNSmsmRowSettings);
  const int16_t productKind = ShortValue(result, "NSmsmMkbn");
  // Kind 3 has NSmsmSketa fixed at 1, whatever the master holds. The kind is the row's, so mode 4
  // takes the master's value even for a master of kind 3.
  if (productKind == 3)
    result.SetValue("NSmsmSketa", Variant(int16_t{1}));
  else
    Copy(line, "NSmsmSketa");
  Copy(line, "NSmsmKo");
  result.SetValue("ObjectName1", master.GetValue("NSmsmName1"));
  CopyAll(line, columns::kNSmsmRowShape);

  result.SetValue("NEmsOldID", master.GetValue("NSmsmNEmsSoOldID"));
  result.SetValue("NEmsCode", master.GetValue("NSmsmSoukoCode"));
  result.SetValue("NEmsMei", master.GetValue("NSmsmSoukoName"));
  // Only master kind 0 is checked; other kinds keep the master's warehouse even when its period is
  // over.
  if (masterKind == 0 &&
      !PeriodHolds(LongValue(master, "NSmsmSoukoRealStartDate"),
                   LongValue(master, "NSmsmSoukoRealEndDate"), line.referenceDate))
    WriteFallbackWarehouse(line);

  CopyAll(line, columns::kNSmsmRowPacking);
  result.SetValue("NDfKu", Variant(int16_t{0}));
  // Prices start at 0 so that a product kind for which no price is set, such as 3 or 4, does not
  // leave them unset.
  for (std::string_view price : columns::kNSmsmRowPrices)
    result.SetValue(price, Variant(Currency()));
  CopyAll(line, columns::kNSmsmRowLinks);
  result.SetValue("NSmsmKomi2", master.GetValue("NSmsmKomi"));
  CopyAll(line, columns::kNSmsmRowReducedTax);

  // On the other slip kinds NDfKu keeps the 0 set above, and only NSmsmBaika gets a price.
  if (IsSalesSideKind(line.kind) || IsPurchaseSideKind(line.kind))
    PriceByProductKind(line, productKind);
  else
    result.SetValue("NSmsmBaika", master.GetValue("NSmsmZtan"));

  // An untaxed product follows the slip's tax setting and the party's convention.
  if (ShortValue(result, "NSmsmTax") == 0) {
    const int16_t slipTax = ShortValue(line.instruction, "NDfhTax");
    const int16_t convention = ShortValue(line.instruction, "Kan");
    // Runs after pricing, so for an untaxed product it overrides the flag left there, on every
    // slip kind. Setting 5 wins over the convention: 5 with convention 1 gives 0, while setting 1
    // with convention 1 gives 1. Setting 0 changes nothing.
    if (slipTax == kTaxExempt)
      SetFlag(line, 0);
    else if (slipTax != 0 && convention == 1)
      SetFlag(line, 1);
    else if (slipTax != 0 && convention == 2)
      SetFlag(line, 0);
  }
  result.Update();
}

}  // namespace nuvndfregist
