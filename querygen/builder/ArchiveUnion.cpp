#include "querygen/builder/ArchiveUnion.h"

#include "querygen/builder/QCraftman.h"
#include "querygen/builder/StatementScan.h"

namespace qgen {

std::string ArchiveUnionOf(std::string_view statement,
                           std::initializer_list<std::string_view> current,
                           std::initializer_list<std::string_view> archived) {
  std::string text = FillTableSlots(statement, current);
  text.append("UNION ALL ");
  text.append(FillTableSlots(statement, archived));
  return text;
}

std::string SalesArchiveUnionOf(std::string_view statement) {
  return ArchiveUnionOf(statement, {kCurrentSales.header, kCurrentSales.detail},
                        {kArchivedSales.header, kArchivedSales.detail});
}

void WrapArchiveUnion(CQCraftman& query) {
  const std::string both = SalesArchiveUnionOf(query.GetText());
  query.Init();
  query.Append("( ");
  query.Append(both);
  query.Append(") ");
}

}  // namespace qgen
