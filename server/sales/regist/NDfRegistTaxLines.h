// Consumption-tax lines per tax rate (NDfMkbn / NJucdMkbn 7). The rate entries come from the
// rate periods (table 2021): one per period with a rate, and one more for its reduced rate; an
// entry's period kind is 1 for a period starting before 2019-10-01, else 2, and it is compared
// with the tax-code kind of a line's code. For each entry the lines of that rate and kind are
// surveyed: their summed outside tax (…Sotozei) and fractions (…Hasu), and the lines with the most
// negative and the most positive tax, whose product and tax code a new tax line takes (the
// negative one when the tax sums below 0). Under tax methods 1 and 2 the whole yen of the summed
// fractions (rounded down) moves into the tax sum.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/com/HResult.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// Appends to the client's lines a tax line for every entry whose ordinary lines (not tax lines,
// NDfKomi 0) exist but that has no tax line (NDfMkbn 7, NDfKomi 0) yet; the header's tax method
// NDfhTax 0, 4 or 5 carries none. The appended line is an empty tax line: rate, the surveyed
// product and code (and NDfKo on a purchase slip), class 9, everything else 0 or "". Answers the
// lines added plus the entries that had lines and a tax line and whose sums both end at 0.
// NDFREG_E_CREATE_IF without the rate period component. Columns the detail layout lacks are left
// out.
int32_t AddMissingTaxLines(const RegistCall& call,
                           std::span<const nuvtools::TaxCodeRecord> taxCodes,
                           ado::Recordset& header, ado::Recordset& details);

// Builds the tax lines of an order slip (NJuchTax not 0) from its current lines, one per entry
// whose tax or fraction sum is not 0, carrying both sums and numbered 10,001 on in entry order,
// and inserts them into the order lines (table 2009). Tax lines among `orderLines` are not looked
// at. NDFREG_E_CREATE_IF without the rate period or order line component.
com::HRESULT InsertOrderTaxLines(const RegistCall& call,
                                 std::span<const nuvtools::TaxCodeRecord> taxCodes,
                                 std::string_view programClass, int16_t vendorType,
                                 ado::Recordset& orderHeader, ado::Recordset& orderLines);
// The tax lines InsertOrderTaxLines inserts, made and not written (an order line layout; no row
// for an order of NJuchTax 0).
ado::RecordsetPtr MakeOrderTaxLines(const RegistCall& call,
                                    std::span<const nuvtools::TaxCodeRecord> taxCodes,
                                    std::string_view programClass, int16_t vendorType,
                                    ado::Recordset& orderHeader, ado::Recordset& orderLines);

}  // namespace nuvndfregist::regist
