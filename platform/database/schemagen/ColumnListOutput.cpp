/*
 * Writes the named column lists of one group as constexpr arrays of names, skipping the tables of
 * other groups and keeping the order in which tables, lists and columns were declared.
 */
#include "platform/database/schemagen/ColumnListOutput.h"

#include "platform/database/schemagen/OutputFile.h"

namespace schemagen {

std::string ColumnListsText(const SchemaSource& source, const std::string& group) {
  std::string out = GeneratedBanner("The named column lists of the " + group + " tables.");
  out += "#pragma once\n\n#include <string_view>\n\nnamespace nuvschema::columns {\n";
  for (const SourceTable& table : source.tables) {
    if (table.group != group)
      continue;
    for (const SourceColumnList& list : table.lists) {
      out += "\n";
      for (const std::string& line : list.comment)
        out += "// " + CommentText(line) + "\n";
      out += "// Columns of " + table.name + ".\n";
      // The array name leaves out the table, which works because the reader ties a list name to
      // one table. A `columns` line needs at least one column, so the array is not empty.
      out += "inline constexpr std::string_view k" + list.name + "[] = {\n";
      for (const std::string& column : list.columns)
        out += "    \"" + column + "\",\n";
      out += "};\n";
    }
  }
  out += "\n}  // namespace nuvschema::columns\n";
  return out;
}

}  // namespace schemagen
