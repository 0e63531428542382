// The own company's record in force, as the company components and the screens' name source read
// it.
#pragma once

#include <cstdint>

#include "platform/ado/Recordset.h"

namespace components {

// MyComp's record in force on `date`, the latest whose MyCompStartDate is on or before it (the
// ones that started before it were replaced by it): a recordset of MyComp's fields holding that
// one row, or no row when none has started. Runs on the thread's session.
ado::RecordsetPtr OwnCompanyRecord(int32_t date);

}  // namespace components
