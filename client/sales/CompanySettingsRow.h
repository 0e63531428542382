// The company's settings row ("CompLast..." columns) as the login user reads it through the
// company settings component.
#pragma once

#include "platform/ado/Recordset.h"

namespace j6360 {

// The row, current; null when the company has none. Failures go to the caller (com::ComError
// with the component's text).
ado::RecordsetPtr ReadCompanySettingsRow();

}  // namespace j6360
