// Whole stored tables as text, for the tests that check a call left the database as it was (or
// changed it at all): every stored table of the schema catalogue, row by row.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace ndfregist_test {

inline std::string Cell(const com::Variant& value) {
  if (value.vt() == com::VT_NULL || value.vt() == com::VT_EMPTY)
    return "NULL";
  try {
    return value.ToText();
  } catch (const com::ComError&) {
    return "vt" + std::to_string(value.vt());
  }
}

// The rows `select` reads, one line each.
inline std::string Rows(const std::string& select) {
  std::string dump;
  database::Statement rows = database::Database::ThreadSession()->Prepare(select);
  while (rows.Step()) {
    for (int column = 0; column < rows.ColumnCount(); ++column)
      dump += Cell(rows.Get(column)) + "|";
    dump += "\n";
  }
  return dump;
}

// "SELECT * FROM <table>" in the order of all its columns: PostgreSQL hands back an updated row
// after the others, so a dump in stored order would differ after a write that changed nothing.
inline std::string SelectAllOrdered(const database::TableDefinition& table) {
  std::string select = "SELECT * FROM " + table.name;
  for (size_t c = 1; c <= table.columns.size(); ++c)
    select += (c == 1 ? " ORDER BY " : ", ") + std::to_string(c);
  return select;
}

// Every stored table, row by row, but the tables `except`.
inline std::string Tables(const std::vector<std::string>& except = {}) {
  std::string dump;
  for (const auto& table : database::SchemaCatalogue::Instance().definitions()) {
    if (!table.stored || std::find(except.begin(), except.end(), table.name) != except.end())
      continue;
    dump += "[" + table.name + "]\n" + Rows(SelectAllOrdered(table));
  }
  return dump;
}

}  // namespace ndfregist_test
