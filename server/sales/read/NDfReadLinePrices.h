// The name, tax-included flag and prices of a product row, on the sales side (kinds 25, 50, 80,
// 90) and the purchase side (kinds 10, 85). The instruction's switches Name, Tanka and (sales
// side) Genka, each 0, ask for the product name, unit price and cost of the party's latest line
// of the product, when that line still fits the product (unit-price digits, product kind and tax
// kind unchanged) and the slip's tax setting and the party's tax convention:
//
//   side      name                  unit price                              cost
//   sales     latest line, else     latest line, else the selling price     latest line, else the
//             the master's          rule (NDfReadSalesPrice)                cost rule
//             (NDfReadCostPrice)
//   purchase  latest line, else     latest line, else the price master,     none (0)
//             the master's          else NSmsmStan with the group rate
//
// The sales side also writes the standard price NSmsmHyo in the line's convention, bounded by
// the unit-price digits (0: ±999,999,999, 1: ±99,999,999.9, 2: ±999,999.99, other: none); the
// purchase side writes NSmsmStan. Both commit the row.
#pragma once

namespace nuvndfregist {

struct ProductLine;

// Failures: NDFREG_E_CREATE_IF when a component cannot be created; component and recordset
// failures pass as COM errors, and the row is not committed.
void SetSalesLinePrices(ProductLine& line);
void SetPurchaseLinePrices(ProductLine& line);

}  // namespace nuvndfregist
