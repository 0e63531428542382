// The project ids a slip names, gathered before the project cache is loaded: each row of the
// header and of the lines carries its classifications' ids in columns of its own family
// (…Pj1ID to …Pj3ID). Only a 4-byte integer above 0 names a project: NULL, 0 and a value held
// as another type (a 2-byte integer from a client) name none.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"

namespace framework {

// Appends the ids of `columns` of every row of `rows`, row by row in column order (duplicates
// kept), and leaves the rows on their first; an empty recordset adds nothing. A column the rows
// lack raises the recordset's error.
void AppendProjectIds(ado::Recordset& rows, std::span<const std::string_view> columns,
                      std::vector<int32_t>& ids);

}  // namespace framework
