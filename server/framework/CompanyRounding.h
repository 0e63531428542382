// The company's fraction-handling setting (the company settings row, master query 19): the
// sales-side setting CompLastHasuuWayHanbai for the sales-side slip kinds (50, 60, 80, 90), the
// purchase-side CompLastHasuuWayShiire for every other kind.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/HResult.h"
#include "server/framework/ErrorText.h"

namespace framework {

// The setting for the side of `slipKind`, in the partners' coding: the company stores down and
// up the other way round, so a stored 0 answers 1, 1 answers 0, others as stored. The company
// component that cannot be created is the module's refusal `createRefusal`; no company row is
// the recordset layer's error.
int16_t GetCompanyRounding(const std::string& userContext, ErrorText& errorText,
                           com::HRESULT createRefusal, int16_t slipKind);

// A stored company fraction setting in the partners' coding (0 answers 1, 1 answers 0, others as
// stored), so that one line prices alike whether the company's or a partner's setting rounds it.
int16_t PartnerRoundingCoding(int16_t stored);

}  // namespace framework
