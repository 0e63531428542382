// What the reader's lookups share: the empty result layouts of the schema library and the
// recordset arguments a lookup cannot do without.
#pragma once

#include <source_location>
#include <string_view>

#include "platform/ado/Recordset.h"

namespace nuvndfregist {

struct ReadCall;

// An empty recordset of the layout (NDfhResult, NDfID, PriceUribi ...). When the schema library
// cannot make it the step refuses with NDFREG_E_CREATE_SCHEMA "空スキーマの作成に失敗しました。".
ado::RecordsetPtr EmptyLayout(ReadCall& call, std::string_view layout,
                              std::source_location where = std::source_location::current());

// The recordset a lookup reads; a missing one fails as the COM error E_POINTER.
ado::Recordset& Required(const ado::RecordsetPtr& argument);

}  // namespace nuvndfregist
