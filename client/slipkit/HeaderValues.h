// Reading the answers of masters and servers the way the header shows them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ado {
class Recordset;
}
namespace nuvclient {
class CNuvTbl2;
}

namespace slipkit {

// The text of column `name` of the current row trimmed at both ends; empty when the column is
// missing or null.
std::string ColumnText(const ado::Recordset& rows, std::string_view name);
// The number of column `name`; 0 when it is missing, null or no number.
int32_t ColumnInt(const ado::Recordset& rows, std::string_view name);
// A text fitted to a field of `bytes` bytes of the Japanese code page, cut between characters;
// "0" shows as nothing.
std::string FitText(std::string_view text, size_t bytes);
// The one row of a header grid (customer, direct delivery) emptied.
void EmptyHeaderGrid(nuvclient::CNuvTbl2& grid);
// The partner grid (a customer's or a supplier's) emptied with its captions: no "TEL" or "FAX"
// stands in the box before a partner does. `taxAndBilling` when its layout has the customer's
// tax and billing captions too.
void EmptyPartnerGrid(nuvclient::CNuvTbl2& grid, bool taxAndBilling);
// A header grid with its one row, kept as it is when it has it.
void KeepHeaderGridRow(nuvclient::CNuvTbl2& grid);
// Whether the answer holds no row.
bool NoRow(const ado::Recordset& rows);

}  // namespace slipkit
