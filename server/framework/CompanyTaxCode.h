// The tax codes the servers make for a line (nuvtools::SalesTaxCode, PurchaseTaxCode and
// TaxLineTaxCode) follow one form: a side and a rate class ("14" a sale at the new standard rate,
// "25" the return of a reduced-rate sale). A company's tax code master may name its codes
// otherwise: the sample company keeps one code per rate and scheme ("10" the new standard rate,
// "18" the new reduced rate, "08" the old 8 %). A code a server stores is one the company's master
// holds, so the codes it makes are put into the master's terms here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/tools/TaxCodeRecord.h"

namespace components {
class IMasterQuery;
}

namespace framework {

// The company's tax code master as the tax code component's query 21 answers it; none when the
// master holds none. The query's failure is raised as the component's COM error.
std::vector<nuvtools::TaxCodeRecord> ReadCompanyTaxCodes(components::IMasterQuery& taxMaster,
                                                         const std::string& userContext);

// The code of the company's master for a code made by form, at `rate` on `date` (a date that is
// not valid leaves the codes' periods aside), the first found of:
//   - `made` itself, when the master holds it;
//   - the code of the made code's scheme (by its form), rate and reduced flag (rate class 5);
//   - the code of that rate and reduced flag in any scheme;
//   - `made`, when the master holds nothing of the rate (nothing better to store).
// An empty master (a company that keeps none) leaves every code as made.
std::string CompanyTaxCode(std::span<const nuvtools::TaxCodeRecord> master, std::string_view made,
                           com::Currency rate, int32_t date);

// Whether the master holds `code` (trailing blanks ignored) in a period that takes in `date`.
bool MasterHoldsTaxCode(std::span<const nuvtools::TaxCodeRecord> master, std::string_view code,
                        int32_t date);

}  // namespace framework
