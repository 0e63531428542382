#include "querygen/builder/ArchiveUnion.h"

#include <string>

#include "querygen/builder/QCraftman.h"
#include "querygen/builder/StatementScan.h"

namespace qgen {

void WrapArchiveUnion(CQCraftman& query) {
  const std::string statement = query.GetText();
  const std::string current = FillTableSlots(statement, {"NDfh", "NDf"});
  const std::string archived = FillTableSlots(statement, {"OldNDfh", "OldNDf"});
  query.Init();
  query.Append("( ");
  query.Append(current);
  query.Append("UNION ALL ");
  query.Append(archived);
  query.Append(") ");
}

}  // namespace qgen
