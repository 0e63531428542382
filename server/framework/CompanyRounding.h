// The company's fraction-handling setting (the company settings row, master query 19): the
// sales-side setting CompLastHasuuWayHanbai for the sales-side slip kinds (50, 60, 80, 90), the
// purchase-side CompLastHasuuWayShiire for every other kind.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/HResult.h"
#include "server/framework/ErrorText.h"
#include "server/framework/PartnerRoundingCoding.h"

namespace framework {

// The setting for the side of `slipKind`, in the partners' coding (PartnerRoundingCoding). The
// company component that cannot be created is the module's refusal `createRefusal`; no company row
// is the recordset layer's error.
int16_t GetCompanyRounding(const std::string& userContext, ErrorText& errorText,
                           com::HRESULT createRefusal, int16_t slipKind);

}  // namespace framework
