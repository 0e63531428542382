// The company's tax code master, as the tax code rules read it (platform/tools/TaxCodes.h).
#pragma once

#include <vector>

#include "platform/tools/TaxCodeRecord.h"

namespace components {

// Every row of the tax code master (TaxRate) in id order; empty when it has none. Runs on the
// thread's session.
std::vector<nuvtools::TaxCodeRecord> CompanyTaxCodes();

}  // namespace components
