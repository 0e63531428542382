// What the reader's lookups share: the empty result layouts of the schema library and the
// recordset arguments a lookup cannot do without.
#pragma once

#include <source_location>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "server/framework/EmptyLayout.h"

namespace nuvndfregist {

struct ReadCall;

// An empty recordset of the layout (NDfhResult, NDfID, PriceUribi ...). When the schema library
// cannot make it the step refuses with NDFREG_E_CREATE_SCHEMA "空スキーマの作成に失敗しました。".
using framework::EmptyLayout;

// The recordset a lookup reads; a missing one fails as the COM error E_POINTER.
ado::Recordset& Required(const ado::RecordsetPtr& argument);

}  // namespace nuvndfregist
