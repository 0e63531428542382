// The tax code kinds the statements print by: the last character of a line's tax code, the rate
// class of the system's tax codes (platform/tools/TaxCodes.h: side, then rate class). A
// statement's rate groups carry the kind (NSstTaxCodeKbnRight); the per-rate summary prints one
// entry per kind with its rate texts, and the reduced kind marks a rate with "※".
//
//   kind  rate            rate text   with percent sign
//   "4"   10 %            "10.0  "    "10.0%  "
//   "5"   8 % reduced     "8.0※ "     "8.0%※ "
//   "3"   8 %             "8.0   "    "8.0%   "
//   "2"   5 %             "5.0   "    "5.0%   "
//   "1"   3 %             "3.0   "    "3.0%   "
//
// in that order (the order of the summary). A code "00" (no tax) or an exempt code ("F0", "H0")
// has no kind of these.
#pragma once

#include <span>
#include <string_view>

namespace nsst {

struct TaxCodeKind {
  std::string_view kind;
  std::string_view rateText;
  std::string_view rateTextWithPercent;
};

// The kinds in the order of the per-rate summary.
std::span<const TaxCodeKind> SummaryTaxCodeKinds();

// The kind of the reduced rate.
inline constexpr std::string_view kReducedTaxCodeKind = "5";

// Whether a tax code (trailing blanks ignored) is one of the reduced rate: two characters, a
// side "1" to "5" and the reduced rate class.
bool IsReducedRateTaxCode(std::string_view code);

}  // namespace nsst
