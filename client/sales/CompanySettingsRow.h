// The company's settings row ("CompLast..." columns) as the sales slip screen reads it: from the
// company data component, the screen's one source of the company settings.
#pragma once

#include "platform/ado/Recordset.h"

namespace j6360 {

// The row, current; null when the company has none. Failures go to the caller (com::ComError
// with the component's text; E_FAIL when the component cannot be created).
ado::RecordsetPtr ReadCompanySettingsRow();

}  // namespace j6360
