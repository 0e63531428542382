// The master row of a customer or supplier as the statement classes look it up: the version
// valid at a reference date (the period's end), through the customer or supplier master
// component, created for the lookup. Our master components read the versions that hold over a
// period; asked for the one day, they answer the version valid on it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"

namespace nsst {

// The customer (`customers`) or supplier `oldId` valid at `date`, on its row; null when the
// master has none. A component that cannot be created raises its code, one without the reader's
// interface E_POINTER; a failing lookup raises its code (COM errors).
ado::RecordsetPtr ReadPartyMaster(const std::string& userContext, bool customers, int32_t oldId,
                                  int32_t date);

}  // namespace nsst
