// The consumption tax of a slip's lines summed per tax-rate group, as the tax lines (line kind 7,
// one per group) of a sales, shipment or order slip are made from it.
//
// A group is a rate and a tax-code class. The class of a line is the classification of its
// trimmed tax code against the tax-rate table (nuvtools::TaxCodeKind: 1 old scheme, 2 new). The
// groups come from the tax-rate rows (table 2021): one per row with a rate, followed by one for
// its reduced rate when it has one (NTaxRateReducedTaxFlg 1); a group's class is its row's era (1
// before 2019-10-01, 2 from it). For a group, a goods line is a line of another kind than 7
// without tax included (…Komi 0) of its rate and class: it adds its outside tax (…Sotozei) and
// fraction (…Hasu) to the sums, and the one of the lowest negative tax and the one of the highest
// positive tax are the group's representatives (a tax of 0 never is one; among equal taxes the
// first stays). Under tax methods 1 and 2 the whole units of the fraction sum, rounded down, move
// into the tax sum.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/tools/TaxCodeRecord.h"

namespace ado {
class Recordset;
}
namespace components {
class ITableQueryFactory;
}

namespace framework {

// The columns of one line table the survey reads; `accountKind` empty when it reads none.
struct RateTaxColumns {
  std::string lineKind, included, rate, code, tax, fraction, product, accountKind;
};
// The columns of the line table whose columns begin with `prefix` ("NDf", "NSykd", "NJucd"); the
// account kind (…Ko) only when `withAccountKind`.
RateTaxColumns RateTaxColumnsOf(std::string_view prefix, bool withAccountKind);

struct RateTaxLine {
  std::string code;         // …TaxCode, trimmed
  int32_t product = 0;      // …NSmsmOldID
  int16_t accountKind = 0;  // …Ko, when read
  com::Currency tax;        // …Sotozei
};

struct RateTaxTotal {
  com::Currency rate;
  int16_t era = 0;
  RateTaxLine negative, positive;  // the representatives
  com::Currency taxSum, fractionSum;
  bool hasGoods = false;
  bool hasTaxLine = false;  // a line of kind 7 of the group is there

  // The representative a tax line of the group takes: the negative one when the tax sums below 0.
  const RateTaxLine& Chosen() const { return taxSum < com::Currency() ? negative : positive; }
};

// The groups of the tax-rate rows, in their order, read through the rate period component.
// Its failures are raised as its COM errors.
std::vector<RateTaxTotal> ReadRateTaxTotals(components::ITableQueryFactory& periods,
                                            const std::string& userContext);
// Walks every line of `view` (its cursor is moved) into `total`.
void SurveyRateTaxTotal(RateTaxTotal& total, ado::Recordset& view, const RateTaxColumns& columns,
                        std::span<const nuvtools::TaxCodeRecord> table);
// Under tax methods 1 and 2 the whole units of the fraction sum join the tax sum.
void CarryTaxFraction(RateTaxTotal& total, int16_t taxMethod);

// Appends to `made` (an order line layout, NJucd) the order slip's tax line of `total`, number
// `number`: kind 7, the chosen representative's product and tax code, the group's rate and both
// sums, the order header's slip kind, id and condition class (0 when it has none: a tax line
// without one would drop out of every query of reflected lines), `programClass`, `vendorType`,
// today's input date, every other value 0 or "". The row is updated.
void AppendOrderTaxLine(ado::Recordset& made, const RateTaxTotal& total, int16_t number,
                        const ado::Recordset& orderHeader, std::string_view programClass,
                        int16_t vendorType);

}  // namespace framework
