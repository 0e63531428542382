// How the main job's steps fill the recordsets they hand to the servers, as a screen fills them.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/com/Variant.h"

namespace ado {
class Recordset;
}

namespace host {

using ColumnValues = std::initializer_list<std::pair<std::string_view, com::Variant>>;

// Appends one row holding `values`, each by its column name.
void AddRow(ado::Recordset& rows, ColumnValues values);

}  // namespace host
