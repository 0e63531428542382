// Whole tables as text, to see that a road followed by its inverse leaves every table as before:
// every stored table but the numbering series, rows in the order of all their columns, without
// the columns whose names end in "UpdateTime" (every write moves them).
#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace nsyk_test {

inline std::string Cell(const com::Variant& value) {
  if (value.IsNull() || value.IsEmpty())
    return "NULL";
  try {
    return value.ToText();
  } catch (const com::ComError&) {
    return "vt" + std::to_string(value.vt());
  }
}

// Whether a column (its table, its name in lower case) is left out of a snapshot too.
using ColumnFilter = std::function<bool(const std::string& table, const std::string& column)>;

// The tables, but those named in `skipped`, without the columns `omitted` names.
inline std::string Snapshot(const std::set<std::string>& skipped = {},
                            const ColumnFilter& omitted = {}) {
  std::string dump;
  database::Session& session = *database::Database::ThreadSession();
  for (const auto& table : database::SchemaCatalogue::Instance().definitions()) {
    if (!table.stored || table.name == "NDen" || skipped.contains(table.name))
      continue;
    std::string select = "SELECT * FROM " + table.name;
    for (size_t c = 1; c <= table.columns.size(); ++c)
      select += (c == 1 ? " ORDER BY " : ", ") + std::to_string(c);
    database::Statement rows = session.Prepare(select);
    dump += "[" + table.name + "]\n";
    while (rows.Step()) {
      for (int column = 0; column < rows.ColumnCount(); ++column) {
        // PostgreSQL names its columns in lower case.
        std::string name = rows.ColumnName(column);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name.ends_with("updatetime") || (omitted && omitted(table.name, name)))
          continue;
        dump += Cell(rows.Get(column)) + "|";
      }
      dump += "\n";
    }
  }
  return dump;
}

// What differs between two snapshots, table by table: "-" a row only `before` has, "+" one only
// `after` has ("" when they are the same).
inline std::string SnapshotChanges(const std::string& before, const std::string& after) {
  const auto tables = [](const std::string& dump) {
    std::map<std::string, std::multiset<std::string>> rows;
    std::string table;
    size_t at = 0;
    while (at < dump.size()) {
      const size_t end = dump.find('\n', at);
      const std::string line = dump.substr(at, end - at);
      at = end == std::string::npos ? dump.size() : end + 1;
      if (line.starts_with("["))
        table = line;
      else
        rows[table].insert(line);
    }
    return rows;
  };
  const auto was = tables(before);
  const auto is = tables(after);
  std::set<std::string> names;
  for (const auto& [name, rows] : was)
    names.insert(name);
  for (const auto& [name, rows] : is)
    names.insert(name);
  std::string out;
  for (const std::string& name : names) {
    const auto a = was.find(name);
    const auto b = is.find(name);
    const std::multiset<std::string> none;
    const std::multiset<std::string>& old = a == was.end() ? none : a->second;
    const std::multiset<std::string>& now = b == is.end() ? none : b->second;
    std::vector<std::string> gone, added;
    std::set_difference(old.begin(), old.end(), now.begin(), now.end(), std::back_inserter(gone));
    std::set_difference(now.begin(), now.end(), old.begin(), old.end(), std::back_inserter(added));
    for (const std::string& row : gone)
      out += name + " -" + row + "\n";
    for (const std::string& row : added)
      out += name + " +" + row + "\n";
  }
  return out;
}

}  // namespace nsyk_test
