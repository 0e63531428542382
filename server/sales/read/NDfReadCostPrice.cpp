/*
 * Picks a product's cost from one of three sources and then brings it to the tax basis of the
 * line. GetCostPrice reads the switch and tax setting from the instruction, the product from the
 * master row and the tax flags from the result row, so the line's tax columns must be filled
 * before it is called. Both lookup helpers fall back to the master cost, and the tax step treats
 * the cost alike whatever its source.
 */
#include "server/sales/read/NDfReadCostPrice.h"

#include <optional>
#include <string_view>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "schemagen/columns/totals.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadPriceTax.h"
#include "server/sales/read/NDfReadProductLine.h"

namespace nuvndfregist {
namespace {

using com::Currency;
using nuvtools::AmountValue;

// NSmsmHyoka indexes the figure columns, so the range check guards the array access. A value of 2
// reads the third figure; a value of 5 leaves the cost at zero, which the last line turns into the
// master cost, as it does a negative figure.
Currency ValuationCost(ProductLine& line, int32_t product) {
  auto valuations =
      TryCreateComponent<components::ITableQueryFactory>(components::kClsidStockValuationComponent);
  ado::RecordsetPtr rows = framework::ComponentQuery::Rows(Use(valuations), database::kTableNZkkn2)
                               .Equal("NZkkn2NSmsmOldID", com::Variant(product))
                               .Open(line.call.userContext, 3, 3, 3);
  Currency cost;
  if (rows && !rows->IsEOF()) {
    rows->MoveFirst();
    const int16_t method = ShortValue(line.master, "NSmsmHyoka");
    if (method >= 0 && method <= 3)
      cost = AmountValue(*rows, nuvschema::columns::kNZkkn2ValuationFigures[method]);
  }
  return cost > Currency() ? cost : AmountValue(line.master, "NSmsmGen");
}

Currency StandardCost(ProductLine& line, int32_t product) {
  auto stocks = CreateComponent<components::IStockMasterReader>(
      components::kClsidStockMasterComponent, line.call.errorText);
  ado::RecordsetPtr rows;
  framework::CheckComResult(stocks->ReadValuations(0, 0, product, 0, rows));
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  // No stock row for the product is an ordinary case, unlike the null recordset above, which is
  // raised as an error.
  if (rows->RecordCount() <= 0)
    return AmountValue(line.master, "NSmsmGen");
  rows->MoveFirst();
  const Currency cost = AmountValue(*rows, "NZkknStan");
  // Only a missing figure falls back here; a negative standard cost is kept.
  return cost == Currency() ? AmountValue(line.master, "NSmsmGen") : cost;
}

}  // namespace

// With switch 3, a product whose NSmsmMkbn is not 0 also ends up in the standard cost branch.
Currency GetCostPrice(ProductLine& line) {
  const ado::Recordset& instruction = line.instruction;
  const int16_t costSwitch = ShortValue(instruction, "Genka");
  const int32_t product = LongValue(line.master, "NSmsmOldID");
  Currency cost;
  if (costSwitch == 0 || costSwitch == 1)
    cost = AmountValue(line.master, "NSmsmGen");
  else if (costSwitch == 3 && ShortValue(line.master, "NSmsmMkbn") == 0)
    cost = ValuationCost(line, product);
  else
    cost = StandardCost(line, product);

  const int16_t taxKind = ShortValue(line.result, "NSmsmTax");
  if (taxKind == 0)
    return cost;
  const PriceTaxTerms terms{LongValue(instruction, "NDfhYmd1"), ShortValue(instruction, "Hasu"),
                            taxKind, ShortValue(line.result, "NSmsmTketa"),
                            ShortValue(line.result, "NSmsmReducedTaxShi")};
  const int16_t masterIncluded = ShortValue(line.master, "NSmsmKomi");
  const int16_t lineIncluded = ShortValue(line.result, "NSmsmKomi");
  if (ShortValue(instruction, "NDfhTax") == 0) {
    if (masterIncluded == 1)
      cost = RemoveTaxFromPrice(line.call, terms, cost);
  } else if (lineIncluded == 0 && masterIncluded == 1) {
    cost = RemoveTaxFromPrice(line.call, terms, cost);
  } else if (lineIncluded == 1 && masterIncluded == 0) {
    cost = AddTaxToPrice(line.call, terms, cost);
  }
  return cost;
}

}  // namespace nuvndfregist
