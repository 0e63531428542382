// The current slip totals of the billing output: per billing party, the totals of every current
// slip header of condition class 1 (no archive, no dates) under the statement table's names:
// NSstMiuri the trade-kind headers of slip class 0 or 7, NSstGonyu the money-kind headers of any
// class. A header counts under the billing party of its party's row valid at sh_stddate, when
// that billing party is valid then and is its own billing party. No ORDER BY.
//
// The derived table MASTER is written for sh_dkbn 2 (customers) and 0 (suppliers) only: another
// value is refused with E_INVALIDARG.
#pragma once

#include <string>

namespace qgen {

class ConditionReader;

// Reads sh_dkbn, sh_stddate and sh_ocdoldid (which the text does not use).
std::string MakeCurrentSlipTotalsQuery(const ConditionReader& condition);

}  // namespace qgen
