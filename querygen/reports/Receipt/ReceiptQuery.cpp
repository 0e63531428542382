/*
 * Assembles the five-branch statement from the texts the branch functions return. The sales
 * builder is set up once and reused for the current and the archive branch, and one shipment
 * builder likewise serves both shipment dates. Key1 is resolved on the sales builder before any
 * branch is built.
 */
#include "querygen/reports/Receipt/ReceiptQuery.h"

#include <initializer_list>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NAzuQCraftman.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/NSykQCraftman.h"
#include "querygen/reports/Receipt/ReceiptSalesBranches.h"
#include "querygen/reports/Receipt/ReceiptSelection.h"
#include "querygen/reports/Receipt/ReceiptStockBranches.h"

namespace qgen {

std::string MakeReceiptQuery(const ConditionReader& condition, int32_t closingDate) {
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");

  // Supplier side (0) for the party keys of the slip branches; no billing-party keys.
  CNAzuQCraftman custody;
  custody.SetCustomerSide(0);
  custody.SetStdDate(endDate);
  custody.BuildJoinCatalogue();
  custody.AddSlipKind(40);
  CNDfQCraftman sales;
  sales.SetCustomerSide(0);
  sales.SetStdDate(endDate);
  sales.BuildJoinCatalogue();
  for (const int16_t kind : std::initializer_list<int16_t>{10, 30, 50, 70})
    sales.AddSlipKind(kind);

  // Must come before the later branches: a Key1 the sales builder has no column for fails here,
  // whereas the later branches may select NULL in its place.
  const SalesBranchTexts salesTexts =
      PrepareSalesBranches(endDate, ReadKey1Columns(sales, condition));

  std::string text = "( ";
  text.append(BuildSalesBranch(sales, 0, salesTexts, closingDate, endDate, condition));
  text.append(") UNION ALL ( ");
  text.append(BuildSalesBranch(sales, 1, salesTexts, closingDate, endDate, condition));
  text.append(") UNION ALL ( ");
  text.append(BuildCustodyBranch(custody, closingDate, endDate, condition));
  text.append(") UNION ALL ( ");
  CNSykQCraftman shipment;
  text.append(
      BuildShipmentBranch(shipment, ShipmentDate::kSlipDate, closingDate, endDate, condition));
  text.append(") UNION ALL ( ");
  text.append(
      BuildShipmentBranch(shipment, ShipmentDate::kClosingDate, closingDate, endDate, condition));
  text.append(") ");
  // A union takes its column names from its first branch, so these are the names given by the
  // sales select list.
  text.append("ORDER BY NEmsSoCode, Key1Code, NSmsmScd, YMD, Dkbn, Denno, OLDID, Eda ");
  return text;
}

}  // namespace qgen
