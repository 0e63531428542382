// The union of current and archived slips that the reports over the slip tables read: one
// statement template whose FROM clause names its tables by slots "%s" (header first), written
// once over the current tables and once over the archived ones, joined by "UNION ALL ". Only the
// slots are filled (FillTableSlots): every other character, values from the condition included,
// stays as it is, and a template whose slots do not match the names throws E_INVALIDARG.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qgen {

class CQCraftman;

// The sales slip tables, current or archived.
struct SalesTables {
  std::string_view header;
  std::string_view detail;
};

inline constexpr SalesTables kCurrentSales{"NDfh", "NDf"};
inline constexpr SalesTables kArchivedSales{"OldNDfh", "OldNDf"};

// The template filled with `current`, "UNION ALL ", the template filled with `archived`.
std::string ArchiveUnionOf(std::string_view statement,
                           std::initializer_list<std::string_view> current,
                           std::initializer_list<std::string_view> archived);
// The same over the sales slip tables: the current ones, then the archived ones.
std::string SalesArchiveUnionOf(std::string_view statement);

// The statement built so far becomes "( " + SalesArchiveUnionOf(statement) + ") ", so one
// statement reads current and archived sales slips.
void WrapArchiveUnion(CQCraftman& query);

}  // namespace qgen
