// The tax lines (kind 7) of a shipment slip taken over from an order or an estimate: one per tax
// rate and tax code kind of the lines whose prices exclude tax, carrying the group's tax and the
// fractions left by the lines. Under tax kinds 1 and 2 the fractions' whole units move into the
// tax. No tax line under tax kinds 0, 4 and 5, for tax-included lines (NSykdKomi 1), lines of
// kind 4 or of rate 0, nor for a group whose tax and fraction are both 0.
#pragma once

#include "platform/ado/Recordset.h"

namespace nuvnsykregist::read {

// Appends the tax lines to `lines` (layout "NSykdID") for `header`'s first row, walking clones
// so neither recordset's position moves. A group names the product and tax code of its line
// with the largest amount when its tax is above 0, of its smallest otherwise (the first such
// line on a tie).
void AddTaxLines(ado::Recordset& header, ado::Recordset& lines);

}  // namespace nuvnsykregist::read
