#include "server/statement/common/TaxCodeKinds.h"

namespace nsst {
namespace {

constexpr TaxCodeKind kKinds[] = {
    {"4", "10.0  ", "10.0%  "}, {"5", "8.0※ ", "8.0%※ "},   {"3", "8.0   ", "8.0%   "},
    {"2", "5.0   ", "5.0%   "}, {"1", "3.0   ", "3.0%   "},
};

}  // namespace

std::span<const TaxCodeKind> SummaryTaxCodeKinds() {
  return kKinds;
}

bool IsReducedRateTaxCode(std::string_view code) {
  while (!code.empty() && code.back() == ' ')
    code.remove_suffix(1);
  return code.size() == 2 && code[0] >= '1' && code[0] <= '5' &&
         code.substr(1) == kReducedTaxCodeKind;
}

}  // namespace nsst
