// The included-tax lines of a sales slip: lines whose amount includes their tax (NDfKomi 1) are
// grouped by tax rate and tax-code kind, the included tax of each group is worked out once under
// the slip's tax method, and one tax line per group (NDfMkbn 7, NDfKomi 1, NDfKu 9) carries that
// tax and its rounding remainder. The slip's total included tax goes into the header's
// NDfhKingaku3.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/tools/TaxCodeRecord.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// For a sales slip (`slipKind` 50) whose tax method, as its customer and the company settle it,
// is neither 0 nor 4: fills `added` with the group tax lines (an NDf layout, in the order of the
// groups' first lines; groups whose tax and remainder are both 0 add none), writes the total
// included tax into the header's current row (not committed) and answers the rows added, less
// one for every included-tax line the client sent that the writing pass will drop (any program
// but "J7420" and "P7420"). Any other slip answers 0 and leaves `added` and the header alone.
// Group tax rounds by the customer's fraction setting (NTmsmHasu). The reader's creation failure
// is raised as its code; NDFREG_E_CREATE_IF without the company information component.
int32_t MakeAddedDetailLines(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                             ado::Recordset& details, ado::RecordsetPtr& added,
                             std::span<const nuvtools::TaxCodeRecord> taxCodes,
                             std::string_view programClass, int16_t vendorType);

// Whether the program may send included-tax lines of its own (the tax adjustment programs).
bool KeepsIncludedTaxLines(std::string_view programClass);

}  // namespace nuvndfregist::regist
