/*
 * Builds the statements that fetch whole stock, valuation or carried-over rows by product and
 * warehouse ids. Both public functions fill a local CQCraftman, check the arrays before reading
 * them, let AddPairs write the pair conditions and return the finished text.
 */
#include "querygen/reports/NZmsRegist/StockUpdateSelections.h"

#include <vector>

#include "platform/com/HResult.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

// Called only for a count above 0, so null arrays are accepted when no pair is asked for.
void RequireArray(const int32_t* ids, std::string_view what) {
  if (ids == nullptr) {
    throw com::ComError(com::E_POINTER,
                        CQCraftman::Format("no %s id array for the pairs asked for", what));
  }
}

// The pairs, the first after `firstConnector`, each further one after "OR ".
void AddPairs(CQCraftman& q, int32_t firstConnector, std::string_view productColumn,
              std::string_view warehouseColumn, int32_t nCount, const int32_t* products,
              const int32_t* warehouses) {
  // Pairs (5, 1) and (7, 2) give ( product 5 AND warehouse 1 ) OR ( product 7 AND warehouse 2 );
  // the brackets keep each product with its own warehouse.
  for (int32_t i = 0; i < nCount; ++i) {
    q.AddCondition(i == 0 ? firstConnector : kConnectorOr, "( ");
    q.AddCompare(kConnectorNone, kOpEqual, productColumn, products[i]);
    q.AddCompare(kConnectorAnd, kOpEqual, warehouseColumn, warehouses[i]);
    q.Append(") ");
  }
}

}  // namespace

std::string MakeStockRowSelection(int32_t nCount, const int32_t* products,
                                  const int32_t* warehouses) {
  CQCraftman q;
  q.Append("SELECT * FROM NZms ");
  if (nCount > 0) {
    RequireArray(products, "product");
    RequireArray(warehouses, "warehouse");
    AddPairs(q, kConnectorWhere, "NZmsNSmsmOldID", "NZmsNEmsSoOldID", nCount, products, warehouses);
  }
  return q.GetText();
}

std::string MakeValuationRowSelection(const StockRowTable& table, int32_t nCount,
                                      const int32_t* products, const int32_t* warehouses) {
  CQCraftman q;
  q.AddConditionFormat(kConnectorNone, "SELECT * FROM %s ", table.table);
  if (nCount > 0)
    RequireArray(products, "product");
  // Only the first warehouse id chooses the form; with no pair there is none to read.
  if (nCount > 0 && warehouses != nullptr && warehouses[0] != 0) {
    q.AddCompare(kConnectorWhere, kOpEqual, table.kindColumn, 1);
    // AND binds tighter than OR: without this outer bracket the kind condition would hold for the
    // first pair only, and later pairs could match rows of kind 0.
    q.AddCondition(kConnectorAnd, "( ");
    AddPairs(q, kConnectorNone, table.productColumn, table.warehouseColumn, nCount, products,
             warehouses);
    q.Append(") ");
  } else {
    // A null warehouse array also ends here and is not an error, unlike in MakeStockRowSelection.
    q.AddCompare(kConnectorWhere, kOpEqual, table.kindColumn, 0);
    // The pointers are used only for a positive count; an empty list adds no product condition.
    const std::vector<int32_t> ids =
        nCount > 0 ? std::vector<int32_t>(products, products + nCount) : std::vector<int32_t>();
    q.AddInList(kConnectorAnd, table.productColumn, ids);
  }
  return q.GetText();
}

}  // namespace qgen
