// Consumption-tax lines per tax-rate group (line kind 7, one per group) on shipment slips
// (NSykd) and on the order-received slips they ship from (NJucd).
//
// A group is a rate and a tax-code class. The class of a line is the classification of its
// trimmed tax code against the tax-rate table (nuvtools::TaxCodeKind: 1 old scheme, 2 new). The
// rate list comes from the tax-rate rows (table 2021): one total per row with a rate, followed by
// one for its reduced rate when it has one; a total's class is its row's era (1 before
// 2019-10-01, 2 from it). For a total, a goods line is a line of another kind than 7 without tax
// included (…Komi 0) of its rate and class: it adds its outside tax (…Sotozei) and fraction
// (…Hasu) to the total's sums, and the one of the lowest negative tax and the one of the highest
// positive tax are the total's representatives (a tax of 0 never is one; among equal taxes the
// first stays). Under tax methods 1 and 2 the whole units of the fraction sum, rounded down, move
// into the tax sum.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// The tax-rate table (the tax code master, query 21) the classification reads, kept by the
// registering object: read at its first use, and again at the next use while it stays empty.
class TaxRateTable {
 public:
  // The table, read with the caller's user context as it is now when it holds no entry. The
  // component's failures (its creation included) are raised as COM errors.
  std::span<const nuvtools::TaxCodeRecord> Get(const ShipmentCall& call);

 private:
  std::vector<nuvtools::TaxCodeRecord> records_;
};

// The class of a tax code (trailing blanks ignored).
int16_t TaxCodeClass(std::span<const nuvtools::TaxCodeRecord> table, std::string_view code);

// Gives the current line of `lines` (a tax line that carries tax) the product and tax code of a
// goods line of its group: the one of the highest tax (the lowest when the tax line's own tax is
// negative), among equal taxes the one of the higher (lower) amount, the first of all ties. On a
// new slip (the built header's NSykhID 0) an order line without instruction (NSykdNJucdID not 0,
// NsykdSiji 0) is no candidate. Without a candidate: the product of the slip's first line and a
// tax code composed for the line's rate. The row is updated; the cursor stays on it.
void CompleteTaxLine(const ShipmentCall& call, const ado::Recordset& header, ado::Recordset& lines,
                     std::span<const nuvtools::TaxCodeRecord> table);

// Starts a new tax line on `lines` (AddNew; the caller sets what differs and updates it): slip
// kind 25, kind 7, `product`, `taxCode` and `rate`, the header's condition class, `programClass`,
// `vendorType`, today's input date, every other value 0 or "".
void StartTaxLineRow(ado::Recordset& lines, int32_t product, std::string_view taxCode,
                     com::Currency rate, const ado::Recordset& header,
                     const com::Variant& programClass, int16_t vendorType);

// Appends an empty tax line to `lines` for every total that has goods lines and no tax line
// (empty ones count) and answers how many it appended. A slip of tax method (NSykhTax) 0, 4 or 5
// gets none. The new line carries the total's rate and the product and tax code of its
// representative (the positive one when the tax sum is 0 or more, else the negative one; product
// 0 and no code without one), kind 7, slip kind 25, the header's condition class and program
// class, `vendorType`, today's input date, every other value 0 or "". NSYKREG_E_CREATE_IF without
// the tax-rate list.
int32_t AddMissingTaxLines(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                           int16_t vendorType, std::span<const nuvtools::TaxCodeRecord> table);

// Inserts into the order lines (table 2009) the tax lines of an order-received slip whose old
// tax lines the caller has deleted: one per total whose tax or fraction sum is not 0, carrying
// both sums and the representative's product and code, numbered 10001 on in list order, with
// the order header's slip kind, id and condition class, `programClass` and `vendorType`. An
// order of tax method (NJuchTax) 0 gets none. The tax-rate table is read afresh for the call.
// NSYKREG_E_CREATE_IF without the tax-rate list or the order writer, NSYKREG_E_CREATE_SCHEMA
// without the NJucd layout; the writer's failure is raised as its COM error.
void RegenerateOrderTaxLines(const ShipmentCall& call, std::string_view programClass,
                             int16_t vendorType, ado::Recordset& orderHeader,
                             ado::Recordset& orderLines);
// The tax lines RegenerateOrderTaxLines inserts, made and not written (an order line layout; no
// row for tax method 0). Tax lines among `orderLines` are not counted.
ado::RecordsetPtr MakeOrderTaxLines(const ShipmentCall& call, std::string_view programClass,
                                    int16_t vendorType, ado::Recordset& orderHeader,
                                    ado::Recordset& orderLines);

}  // namespace nuvnsykregist::regist
