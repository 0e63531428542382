// The tax code kinds the statements print by: the rate class of a line's tax code in the
// company's tax code master (nuvtools::TaxRateClass; for a code the master does not class, its
// last character, the rate class of the system's tax codes, platform/tools/TaxCodes.h). A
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
//
// Which codes are of the reduced rate is the company's master's too (nuvtools::
// IsReducedRateTaxCode): a company names its codes as it likes, the sample company's reduced 8 %
// is "18". A run reads the master when it starts (ReadTaxCodeMaster) and asks it for every line.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tools/TaxCodeRecord.h"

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

// The company's tax code master as the tax code component's query 21 answers it (none when the
// company keeps none: every code is then taken by its form). A failure to create the component
// or of its query raises its COM error.
std::vector<nuvtools::TaxCodeRecord> ReadTaxCodeMaster(const std::string& userContext);

}  // namespace nsst
