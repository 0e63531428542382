/*
 * Turns the parsed schema into two C++ texts: the constexpr catalogue data and the table number
 * constants. CatalogueDataText first lets AppendArrays write the arrays of each table, then lets
 * TableEntry write the kTables entry that refers to them. The two agree only through the array
 * names they build and the emptiness tests they share, so a change to either in one function needs
 * the same change in the other. The functions return text and write no file.
 */
#include "platform/database/schemagen/CatalogueOutput.h"

#include <algorithm>

#include "platform/database/schemagen/OutputFile.h"

namespace schemagen {
namespace {

// The order of the tests matters. An `asStored` column also carries the type copied from its base
// table, so it has to be caught before that type is looked at. The variant and fixed forms come
// next, because the switch below looks only at the SQL type: a fixed text of size 20 gives
// NChar(20), where the switch would give NVarChar(20).
std::string TypeExpression(const SourceColumn& column) {
  if (column.asStored)
    return "kAsStored";
  if (column.type.form == database::AdoForm::kVariant)
    return "Variant()";
  if (column.type.form == database::AdoForm::kFixed)
    return column.type.type == database::SqlType::DateTime
               ? "TimeStamp()"
               : "NChar(" + std::to_string(column.type.size) + ")";
  switch (column.type.type) {
    case database::SqlType::SmallInt:
      return "SmallInt()";
    case database::SqlType::Int:
      return "Int()";
    case database::SqlType::Money:
      return "Money()";
    case database::SqlType::Float:
      return "Float()";
    case database::SqlType::DateTime:
      return "DateTime()";
    case database::SqlType::NVarChar:
      return "NVarChar(" + std::to_string(column.type.size) + ")";
  }
  // Reached only by a value that no case names.
  return "Int()";
}

std::string Quoted(const std::string& name) {
  return "\"" + name + "\"";
}

// An empty `out` marks the first name, which works because a quoted name is at least two
// characters long. The names A and B give "A", "B"; an empty list gives empty text.
std::string NameList(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names)
    out += (out.empty() ? "" : ", ") + Quoted(name);
  return out;
}

// The arrays of one table: its columns (unless it has its twin's), keys and indexes.
void AppendArrays(std::string& out, const SourceTable& table) {
  out += "\n// " + table.name + (table.comment.empty() ? "" : ": " + CommentText(table.comment)) +
         "\n";
  // A table with `like` writes no column array of its own; TableEntry points its entry at the
  // array named after the twin.
  if (table.like.empty()) {
    out += "constexpr ColumnSpec kColumns_" + table.name + "[] = {\n";
    for (const SourceColumn& column : table.columns)
      out += "    {" + Quoted(column.name) + ", " + TypeExpression(column) + "},\n";
    out += "};\n";
  }
  // C++ has no arrays of length zero, so an empty key list writes nothing, and TableEntry leaves
  // out .keys by the same test.
  if (!table.keys.empty())
    out +=
        "constexpr std::string_view kKeys_" + table.name + "[] = {" + NameList(table.keys) + "};\n";
  // These arrays carry the index name without the table name. That is unambiguous because the
  // reader refuses a second index of the same name in any table.
  for (const SourceIndex& index : table.indexes) {
    out += "constexpr std::string_view kIndex_" + index.name + "[] = {" + NameList(index.columns) +
           "};\n";
    if (index.conditions.empty())
      continue;
    out += "constexpr IndexCondition kWhere_" + index.name + "[] = {\n";
    for (const SourceCondition& condition : index.conditions) {
      // The reader lets through only ">", "!=" and "=", so the last branch stands for "=". The
      // values stay one string: Kbn=1,2 becomes {"Kbn", IndexCondition::Op::kOneOf, "1,2"}.
      const char* op = condition.op == ">"    ? "kGreater"
                       : condition.op == "!=" ? "kNotEqual"
                                              : "kOneOf";
      out += "    {" + Quoted(condition.column) + ", IndexCondition::Op::" + op + ", " +
             Quoted(condition.values) + "},\n";
    }
    out += "};\n";
  }
  // Written after the loop above because its entries name the kIndex_ and kWhere_ arrays, which
  // must be declared first.
  if (!table.indexes.empty()) {
    out += "constexpr IndexSpec kIndexes_" + table.name + "[] = {\n";
    for (const SourceIndex& index : table.indexes) {
      out += "    {" + Quoted(index.name) + ", kIndex_" + index.name;
      // The entry is initialised by position, so conditions written without the `true` before them
      // would land in its place. The reader accepts conditions on unique indexes only, which rules
      // that out.
      if (index.unique)
        out += ", true";
      if (!index.conditions.empty())
        out += ", kWhere_" + index.name;
      out += "},\n";
    }
    out += "};\n";
  }
}

// Fields at their default are left out. Designated initialisers must follow the declaration order
// of TableSpec's members, so a new field has to be added at its matching place here.
std::string TableEntry(const SourceTable& table) {
  std::string out = "    {.name = " + Quoted(table.name);
  // 0 means "no number"; the reader refuses a declared number below 1.
  if (table.number != 0)
    out += ", .number = " + std::to_string(table.number);
  if (!table.stored)
    out += ", .stored = false";
  if (!table.base.empty())
    out += ", .base = " + Quoted(table.base);
  out += ", .columns = kColumns_" + (table.like.empty() ? table.name : table.like);
  if (!table.keys.empty())
    out += ", .keys = kKeys_" + table.name;
  if (!table.identity.empty())
    out += ", .identity = " + Quoted(table.identity);
  if (!table.indexes.empty())
    out += ", .indexes = kIndexes_" + table.name;
  return out + "},\n";
}

}  // namespace

std::string CatalogueDataText(const SchemaSource& source) {
  std::string out = GeneratedBanner("The schema catalogue's tables and layouts, as data.");
  out +=
      "#include \"platform/database/SchemaSpec.h\"\n\nnamespace database::schema {\nnamespace {\n";
  std::vector<const SourceTable*> ordered;
  // Two passes put the stored tables before the layouts and keep the declared order within each:
  // L1, T1, L2, T2 becomes T1, T2, L1, L2. The list holds pointers into `source`, which is not
  // changed here.
  for (const bool stored : {true, false}) {
    for (const SourceTable& table : source.tables) {
      if (table.stored == stored)
        ordered.push_back(&table);
    }
  }
  for (const SourceTable* table : ordered)
    AppendArrays(out, *table);
  out += "\nconstexpr TableSpec kTables[] = {\n";
  for (const SourceTable* table : ordered)
    out += TableEntry(*table);
  // The arrays stay in the generated file's unnamed namespace and SchemaTables is written outside
  // it, as the way to reach them. Its span views an array with static lifetime.
  out +=
      "};\n\n}  // namespace\n\nstd::span<const TableSpec> SchemaTables() {\n"
      "  return kTables;\n}\n\n}  // namespace database::schema\n";
  return out;
}

std::string TableNumbersText(const SchemaSource& source) {
  std::vector<const SourceTable*> numbered;
  for (const SourceTable& table : source.tables) {
    if (table.number != 0)
      numbered.push_back(&table);
  }
  // The reader refuses a number used twice, so there are no equal elements whose order std::sort
  // could leave open.
  std::sort(numbered.begin(), numbered.end(),
            [](const SourceTable* a, const SourceTable* b) { return a->number < b->number; });
  std::string out = GeneratedBanner("The numbers of the numbered tables.");
  out += "#pragma once\n\n#include <cstdint>\n\nnamespace database {\n\n";
  for (const SourceTable* table : numbered) {
    out += "inline constexpr int32_t kTable" + table->name + " = " + std::to_string(table->number) +
           ";";
    if (!table->comment.empty())
      out += "  // " + CommentText(table->comment);
    out += "\n";
  }
  out += "\n}  // namespace database\n";
  return out;
}

}  // namespace schemagen
