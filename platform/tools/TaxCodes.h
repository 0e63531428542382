// The consumption-tax codes of slip lines: how a code is made for a line, which of the two tax
// schemes it belongs to, and its kind in the tax code master.
//
// A tax code is two characters: a side and a rate class.
//
//   side   meaning                                   rate class  rate             scheme (kind)
//   "1"    taxable sale (課税売上)                    "1"         3 %              old (1)
//   "2"    sales return or discount (売上返還)        "2"         5 %              old (1)
//   "3"    taxable purchase (課税仕入)                "3"         8 % standard     old (1)
//   "4"    purchase return or discount (仕入返還)     "4"         10 % standard    new (2)
//   "5"    import (輸入, tax method 5)                "5"         8 % reduced      new (2)
//
// The old scheme is that of dates before 2019-10-01 (kind 1), the new one that of dates from it
// (kind 2, with the reduced rate). "14" is a 10 % sale, "25" a return of a reduced-rate sale,
// "33" a purchase at the old 8 %. A rate that is none of these is classed as the scheme's
// standard rate (the reduced class when the line is marked reduced in the new scheme).
//
// Codes of no rate class: "00" is a line without tax (rate 0, and the lines of kind 4); "F0" and
// "H0" are the master's exempt codes (免税), chosen by the clerk, never made here. Their kind is
// the master's (0 by their form).
//
// Line classes (`NDfKu`) 1 (return) and 2 (discount) take the return sides "2" and "4"; the
// callers that only know the sign pass 1 for a negative line. The account kind (`NDfKo`) and the
// line kind (`NDfMkbn`) do not change the code.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/tools/TaxCodeRecord.h"

namespace nuvtools {

// The first day of the new scheme.
inline constexpr int32_t kNewTaxSchemeDate = 20191001;

// The tax code of a sales-side line: reference date (the scheme is that of the date; a date that
// is not valid falls back to the rate's own scheme as in TaxLineTaxCode), tax method (`NDfhTax`),
// rate, line kind, reduced-rate flag (the product's), line class.
std::string SalesTaxCode(int32_t referenceDate, int16_t taxMethod, com::Currency rate,
                         int16_t lineKind, int16_t reduced, int16_t lineClass);

// The tax code of a purchase-side line: as SalesTaxCode, with the account kind (`NDfKo`); tax
// method 5 (import) makes an import code.
std::string PurchaseTaxCode(int32_t referenceDate, int16_t taxMethod, com::Currency rate,
                            int16_t accountKind, int16_t lineKind, int16_t reduced,
                            int16_t lineClass);

// The tax code of a consumption-tax line that has no representative line: slip kind (10, 20 and
// 85 are the purchase side, every other kind the sales side), tax method, rate, reduced flag (1
// for the new scheme's reduced 8 %), an unused value the callers pass as 0, and the sign flag (1
// for a negative tax). Without a date the scheme follows the rate: 10 % or the reduced flag make
// the new scheme, anything else the old.
std::string TaxLineTaxCode(int16_t slipKind, int16_t taxMethod, com::Currency rate, int16_t reduced,
                           int16_t unused, int16_t negative);

// The kind of a tax code (1 old scheme, 2 new scheme) as the tax code master gives it: the first
// record whose code equals `code` (trailing blanks ignored) and whose kind is 1 or 2 answers;
// otherwise the kind the code's form gives (table above); 0 for an empty or unknown code.
int16_t TaxCodeKind(std::span<const TaxCodeRecord> records, std::string_view code);

// The rate class of a stored tax code (the second character of the codes made here, table
// above) as the company's tax code master gives it: the first record of the code (trailing blanks
// ignored) classes it by its reduced flag ("5") or its rate (3, 5, 8 and 10 % give "1" to "4").
// A code the master does not hold, or holds at another rate, keeps its last character, the class
// of the form ("" for an empty code). A company's codes need not follow the form: the sample
// company's "18" is the reduced 8 % and its "10" the 10 %.
std::string TaxRateClass(std::span<const TaxCodeRecord> records, std::string_view code);

// Whether a stored tax code is one of the reduced rate: the master's reduced flag when it holds
// the code (trailing blanks ignored), else the form's: a side "1" to "5" and the rate class "5".
bool IsReducedRateTaxCode(std::span<const TaxCodeRecord> records, std::string_view code);

// The code of a line without tax.
inline constexpr std::string_view kNoTaxCode = "00";

// The codes of the table above that the makers give (sides "1" to "5", rate classes "1" to
// "5"), each as a tax code master would hold it: named by its side and rate ("課税売上10%",
// "売上返還8%(軽減)"), with its rate, kind, reduced flag and the period its rate was in force.
std::vector<TaxCodeRecord> FormTaxCodes();

// True when the code is one of the new scheme (kind 2 by its form).
bool IsNewSchemeTaxCode(std::string_view code);

}  // namespace nuvtools
