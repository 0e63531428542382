/*
 * Writes the declarations and the definitions of the field table getters as two separate texts.
 * Both walk the tables in the same order and skip those without a getter name, so each getter
 * declared in one text is defined in the other.
 */
#include "platform/database/schemagen/FieldTableOutput.h"

#include "platform/database/schemagen/OutputFile.h"

namespace schemagen {
namespace {

const char* TreatmentName(Treatment treatment) {
  switch (treatment) {
    case Treatment::kCopy:
      return "kCopy";
    case Treatment::kLeave:
      return "kLeave";
    case Treatment::kFixed:
      return "kFixed";
  }
  // Reached only by a value that no case names.
  return "kCopy";
}

const char* RoleName(ColumnRole role) {
  switch (role) {
    case ColumnRole::kProgramClass:
      return "kProgramClassColumn";
    case ColumnRole::kVendorType:
      return "kVendorTypeColumn";
    case ColumnRole::kOther:
      return "kOtherColumn";
  }
  return "kOtherColumn";
}

}  // namespace

std::string FieldTableDeclarationsText(const SchemaSource& source) {
  std::string out = GeneratedBanner("The getters of the servers' field tables.");
  out +=
      "#pragma once\n\n#include \"server/framework/FieldTableEntry.h\"\n\nnamespace framework "
      "{\n\n";
  for (const SourceTable& table : source.tables) {
    // The column count goes into a comment for the reader of the header; the generated code does
    // not use it.
    if (!table.fieldTable.empty())
      out += "FieldTable " + table.fieldTable + "();  // " + table.name + ", " +
             std::to_string(table.columns.size()) + " columns\n";
  }
  out += "\n}  // namespace framework\n";
  return out;
}

std::string FieldTableDefinitionsText(const SchemaSource& source) {
  std::string out = GeneratedBanner("The servers' field tables (included by FieldTables.cpp).");
  out += "namespace framework {\nnamespace {\n";
  for (const SourceTable& table : source.tables) {
    if (table.fieldTable.empty())
      continue;
    out += "\nconstexpr FieldTableEntry kFields_" + table.name + "[] = {\n";
    for (const SourceColumn& column : table.columns) {
      // The closing 0 is written for each column, whatever its treatment. A column ID with
      // insert=leave gives {"ID", kLeave, kCopy, kOtherColumn, 0}.
      out += "    {\"" + column.name + "\", " + TreatmentName(column.insert) + ", " +
             TreatmentName(column.update) + ", " + RoleName(column.role) + ", 0},\n";
    }
    out += "};\n";
  }
  out += "\n}  // namespace\n";
  // A second walk, because the getters must stand outside the unnamed namespace that holds the
  // arrays, to match their declarations in the header.
  for (const SourceTable& table : source.tables) {
    if (!table.fieldTable.empty())
      out += "\nFieldTable " + table.fieldTable + "() {\n  return kFields_" + table.name + ";\n}\n";
  }
  out += "\n}  // namespace framework\n";
  return out;
}

}  // namespace schemagen
