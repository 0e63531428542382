/*
 * Writes the record structs of a group and, for all groups together, the tables that pair column
 * names with member pointers. Both texts take a record's columns from table.Members, so each
 * pointer names a member that the struct has. MemberDeclaration is shared with the form output,
 * which differs only in the type it passes for texts.
 */
#include "platform/database/schemagen/RecordOutput.h"

#include "platform/database/schemagen/OutputFile.h"

namespace schemagen {
namespace {

// The leading :: makes the name start at the global namespace, since it is used inside
// nuvschema::detail.
std::string Qualified(const SourceRecord& record) {
  return "::" + record.ns + "::" + record.name;
}

}  // namespace

std::string MemberDeclaration(const SourceColumn& column, const std::string& textType) {
  switch (column.type.type) {
    case database::SqlType::SmallInt:
      return "int16_t " + column.name + " = 0;";
    case database::SqlType::Int:
      return "int32_t " + column.name + " = 0;";
    // Written without an initialiser, so its starting value is left to com::Currency's own default
    // constructor.
    case database::SqlType::Money:
      return "com::Currency " + column.name + ";";
    case database::SqlType::Float:
    case database::SqlType::DateTime:
      return "double " + column.name + " = 0.0;";
    case database::SqlType::NVarChar:
      return textType + " " + column.name + ";";
  }
  return "int32_t " + column.name + " = 0;";
}

std::string RecordsText(const SchemaSource& source, const std::string& group) {
  std::string out = GeneratedBanner("The record structs of the " + group + " tables.");
  out += "#pragma once\n";
  bool first = true;
  for (const SourceTable& table : source.tables) {
    if (table.group != group)
      continue;
    for (const SourceRecord& record : table.records) {
      if (first)
        out += "\n#include <cstdint>\n#include <string>\n\n#include \"platform/com/Currency.h\"\n";
      first = false;
      // Each record opens and closes its own namespace, because records of one group may name
      // different ones.
      out += "\nnamespace " + record.ns + " {\n\n";
      for (const std::string& line : record.comment)
        out += "// " + CommentText(line) + "\n";
      out += "struct " + record.name + " {\n";
      for (const SourceColumn* column : table.Members(record)) {
        out += "  " + MemberDeclaration(*column, "std::string");
        if (!column->comment.empty())
          out += "  // " + CommentText(column->comment);
        out += "\n";
      }
      out += "};\n\n}  // namespace " + record.ns + "\n";
    }
  }
  return out;
}

std::string RecordMembersText(const SchemaSource& source) {
  std::string out = GeneratedBanner(
      "The member tables of the record structs: per column, the member that holds it.");
  out += "#pragma once\n\n#include \"platform/schema/RecordFields.h\"\n";
  // Groups without records are included too, so the header of each group has to be generated.
  for (const std::string& group : source.groups)
    out += "#include \"schemagen/records/" + group + ".h\"\n";
  out += "\nnamespace nuvschema::detail {\n";
  for (const SourceTable& table : source.tables) {
    for (const SourceRecord& record : table.records) {
      const std::string type = Qualified(record);
      out += "\n// " + record.name + ": " + table.name + "\n";
      out += "inline constexpr RecordField<" + type + "> k" + record.name + "Fields[] = {\n";
      // A column NDfID of a record R in nuvschema gives {"NDfID", &::nuvschema::R::NDfID}.
      for (const SourceColumn* column : table.Members(record))
        out += "    {\"" + column->name + "\", &" + type + "::" + column->name + "},\n";
      out += "};\n";
    }
  }
  out += "\n}  // namespace nuvschema::detail\n";
  return out;
}

}  // namespace schemagen
