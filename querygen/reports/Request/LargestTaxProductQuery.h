// The largest-tax product of the billing output: for one billing party and period, one row per
// tax rate and last tax-code character of its lines (current and archived alike), naming the
// product and the tax code of the line with the largest tax in that group. Lines counted: slip
// kind sh_dkbn (50 sales to customers, 10 purchases from suppliers), slip class 0, line numbers
// from 10001, header condition class 1, NDfhYmd2 in the period.
//
// Shape: SELECT <billing party>, <rate>, <code class>, ( <top product sub-select> ) AS
// NDfNSmsmOldID, ( <top tax code sub-select> ) AS NDfTaxCode FROM <all lines> NDF_BASE <party>
// WHERE <billing party> AND <lines counted> GROUP BY ... ORDER BY NDF_BASE.NDfTaxRate
// The two sub-selects each pick their own top line, so on a tie the product and the tax code
// may come from different lines. Another slip kind has no select list, party join or GROUP BY:
// E_INVALIDARG.
#pragma once

#include <cstdint>
#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_dkbn, sh_startdate, sh_enddate, sh_ocdoldid. zeikomi -1 (VARIANT_TRUE) ranks sales
// lines by NDfSotozei, any other value by NDfUchizei; purchase lines always by NDfSotozei +
// NDfArari.
std::string MakeLargestTaxProductQuery(const ConditionReader& condition, int16_t zeikomi);

}  // namespace qgen
