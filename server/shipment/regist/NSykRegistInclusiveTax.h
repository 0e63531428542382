// The adjustment lines of a shipment slip's tax-included goods lines (…Komi 1): the included tax
// of each tax-rate group is settled once more for the whole slip, and a tax line of the group
// (kind 7, NSykdKomi 1) carries that tax (NSykdUchizei), its rounding remainder (NSykdHasu) and
// its difference to the lines' own included tax (NSykdBaitan). Each write of the slip makes them
// afresh; the line build drops the old ones.
//
// The effective tax method, from the company's CompLastUriageUchizeiTax (C), the customer's
// NTmsmTax (T) and the slip's NSykhTax:
//
//   C    T            method        settled tax E of a group (amounts A, rate r)
//   0    0 or 4       T             1: A × r ÷ (1 + r)
//   0    other        3             2: as 1, plus the fractions of the slip's outside-tax lines
//   ≠0   1 or 2       NSykhTax         of the group
//   ≠0   other        T             3: the lines' own included tax;  other: 0
//
// Under method 0 or 4 nothing is settled. E is rounded to whole units by the customer's fraction
// setting NTmsmHasu (0 down, 1 up, 2 and any other value to the nearest).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/framework/IncludedTaxMethod.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// Fills `adjustments` with a new NSykd recordset of one adjustment line per group whose settled
// tax or remainder is not 0 (in the order of the groups' first lines), and sets the header's
// NSykhKingaku3 to the sum of their settled taxes (not updated: the line build updates the row);
// under method 0 or 4 the recordset stays empty and NSykhKingaku3 as it was. Answers the lines
// made less the old adjustment lines (tax lines of NSykdKomi 1) among `lines`.
//
// A line takes part when its NSykdKomi is 1, its rate is not 0, its amount, included tax and
// fraction are not all 0, and its kind is 0 to 3; on a new slip (NSykhID 0) an order line without
// instruction does not. A group's representative (its product and tax code) is its first line,
// replaced by a later one whose amount is above the group's amount sum (below it when the
// settled tax is 0 or less).
//
// The customer's settings are those the call's masters check took for the slip's customer and
// date (as the reading class's partner lookup answers them for a customer that passed that
// check); without them the customer's row comes from the module's reading class (its creation
// failure is raised as a COM error). The company's rule is the call's company settings'; without
// a settings row it is the company information component's (NSYKREG_E_CREATE_IF without it);
// NSYKREG_E_CREATE_SCHEMA without the NSykd layout.
int32_t MakeInclusiveTaxLines(const ShipmentCall& call, ado::Recordset& header,
                              ado::Recordset& lines, ado::RecordsetPtr& adjustments,
                              std::span<const nuvtools::TaxCodeRecord> table,
                              std::string_view programClass, int16_t vendorType);

// The effective tax method of the table above (the sales slip's rule before its slip class).
inline int16_t EffectiveTaxMethod(int16_t slipMethod, int16_t customerMethod, int16_t companyRule) {
  return framework::IncludedTaxMethod(slipMethod, customerMethod, companyRule);
}

}  // namespace nuvnsykregist::regist
