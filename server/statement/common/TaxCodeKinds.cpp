/*
 * Holds the fixed table of rate kinds with their printed texts, and reads the company's tax code
 * master through a component created for each call.
 */
#include "server/statement/common/TaxCodeKinds.h"

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "server/framework/CompanyTaxCode.h"
#include "server/statement/common/StatementCall.h"

namespace nsst {
namespace {

// The order of the entries is the order callers print in, and the trailing blanks are part of the
// texts.
constexpr TaxCodeKind kKinds[] = {
    {"4", "10.0  ", "10.0%  "}, {"5", "8.0※ ", "8.0%※ "},   {"3", "8.0   ", "8.0%   "},
    {"2", "5.0   ", "5.0%   "}, {"1", "3.0   ", "3.0%   "},
};

}  // namespace

std::span<const TaxCodeKind> SummaryTaxCodeKinds() {
  return kKinds;
}

std::vector<nuvtools::TaxCodeRecord> ReadTaxCodeMaster(const std::string& userContext) {
  const auto master =
      CreateOutside<components::IMasterQuery>(components::kClsidTaxCodeMasterComponent);
  return framework::ReadCompanyTaxCodes(Use(master), userContext);
}

}  // namespace nsst
