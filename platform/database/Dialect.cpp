/*
 * Builds the SQL text that backends share, leaving quoting, column types and parameter spelling to
 * the virtual methods of the derived dialect. Schema statements are built afresh on each call,
 * while column lists and the multi-row and per-row write statements are looked up first in maps
 * keyed by the table's address and built on a miss. Those maps are mutable and changed from const
 * methods without a lock, so one dialect must not be used by two threads at once.
 */
#include "platform/database/Dialect.h"

#include <utility>

#include "platform/database/SchemaCatalogue.h"

namespace database {

const std::string& Dialect::ColumnList(const TableDefinition& table) const {
  // The lookup itself adds an empty entry for a new table, and an empty string means not built
  // yet, so the loop runs on the first call and later calls return the stored text.
  std::string& list = columnLists_[&table];
  if (list.empty()) {
    for (size_t i = 0; i < table.columns.size(); ++i) {
      if (i > 0)
        list += ", ";
      list += QuoteIdentifier(table.columns[i].name);
    }
  }
  return list;
}

std::vector<std::string> Dialect::TableStatements(const TableDefinition& table) const {
  std::vector<std::string> out;
  std::string sql = "CREATE TABLE IF NOT EXISTS " + QuoteIdentifier(table.name) + " (";
  for (size_t i = 0; i < table.columns.size(); ++i) {
    if (i > 0)
      sql += ", ";
    sql += QuoteIdentifier(table.columns[i].name) + " " + ColumnDeclaration(table, i);
  }
  // A table with an identity column gets no key clause here even when it lists keys, and a table
  // with neither gets none at all. Several keys make one composite key in the order listed.
  if (table.identity.empty() && !table.keys.empty()) {
    sql += ", PRIMARY KEY (";
    for (size_t i = 0; i < table.keys.size(); ++i) {
      if (i > 0)
        sql += ", ";
      sql += QuoteIdentifier(table.keys[i]);
    }
    sql += ")";
  }
  sql += ")";
  // The table's statement goes first because the index statements after it name the table and
  // would fail if it did not exist yet.
  out.push_back(std::move(sql));

  for (const Index& index : table.indexes) {
    std::string ddl = std::string(index.unique ? "CREATE UNIQUE INDEX" : "CREATE INDEX") +
                      " IF NOT EXISTS " + QuoteIdentifier(index.name) + " ON " +
                      QuoteIdentifier(table.name) + " (";
    for (size_t i = 0; i < index.columns.size(); ++i) {
      if (i > 0)
        ddl += ", ";
      ddl += QuoteIdentifier(index.columns[i]);
    }
    ddl += ")";
    // Both backends take a partial index; the values are digits the schema generator checked.
    for (size_t i = 0; i < index.conditions.size(); ++i) {
      const IndexTerm& term = index.conditions[i];
      // The first condition opens the WHERE and later ones are joined with AND: column a with
      // kGreater and "0", then b with kOneOf and "1,2", give WHERE "a" > 0 AND "b" IN (1,2).
      ddl += (i == 0 ? " WHERE " : " AND ") + QuoteIdentifier(term.column);
      switch (term.op) {
        case schema::IndexCondition::Op::kGreater:
          ddl += " > " + term.values;
          break;
        case schema::IndexCondition::Op::kNotEqual:
          ddl += " <> " + term.values;
          break;
        case schema::IndexCondition::Op::kOneOf:
          ddl += " IN (" + term.values + ")";
          break;
      }
    }
    out.push_back(std::move(ddl));
  }
  return out;
}

std::string Dialect::Quoted(std::string_view text, char quote) {
  std::string out(1, quote);
  for (char c : text) {
    // Doubling keeps a quote inside the text from ending it early: a"b between double quotes
    // becomes "a""b". An empty text gives just the two quotes.
    if (c == quote)
      out += quote;
    out += c;
  }
  out += quote;
  return out;
}

std::string Dialect::JoinedIntegers(std::span<const int64_t> values, char open, char close) {
  // An empty span still yields both brackets, such as "[]", so the result is a well-formed empty
  // list.
  std::string text(1, open);
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0)
      text += ',';
    text += std::to_string(values[i]);
  }
  text += close;
  return text;
}

std::string Dialect::NumberedParameter(char marker, int index) {
  std::string text(1, marker);
  text += std::to_string(index);
  return text;
}

const std::string& Dialect::Kept(KeptInserts& kept, const TableDefinition& table,
                                 const std::vector<bool>& included, size_t rows,
                                 const BuildFromNames& build) const {
  // Kept as a lambda so that the names are gathered and the text built only when no stored text
  // matches.
  const auto text = [&] {
    std::vector<std::string> names;
    // Stops at the shorter of the two lists, so columns beyond the last mark count as not
    // included.
    for (size_t c = 0; c < table.columns.size() && c < included.size(); ++c) {
      if (included[c])
        names.push_back(table.columns[c].name);
    }
    return build(names);
  };
  // Only the catalogue's own tables are known by their address for good.
  if (!SchemaCatalogue::Instance().Holds(table)) {
    unkeptInsert_ = text();
    return unkeptInsert_;
  }
  std::vector<KeptInsert>& shapes = kept[&table];
  // A linear search; the row count is compared first because it is cheaper than comparing the
  // marks. The same marks with another row count are a different shape with its own text.
  for (const KeptInsert& insert : shapes) {
    if (insert.rows == rows && insert.included == included)
      return insert.text;
  }
  shapes.push_back({included, text(), rows});
  return shapes.back().text;
}

const std::string& Dialect::InsertFor(const TableDefinition& table,
                                      const std::vector<bool>& included) const {
  return Kept(inserts_, table, included, 1,
              [&](const std::vector<std::string>& names) { return Insert(table, names); });
}

const std::string& Dialect::InsertRowsFor(const TableDefinition& table,
                                          const std::vector<bool>& included, size_t rows) const {
  // Stored in a map apart from the id-answering inserts, since the same table, marks and row count
  // give a different statement there.
  return Kept(rowInserts_, table, included, rows, [&](const std::vector<std::string>& names) {
    return InsertValuesText(table, names, rows);
  });
}

const std::string& Dialect::InsertRowsAnsweringIdsFor(const TableDefinition& table,
                                                      const std::vector<bool>& included,
                                                      size_t rows) const {
  return Kept(idInserts_, table, included, rows, [&](const std::vector<std::string>& names) {
    return InsertRows(table, names, rows);
  });
}

std::string Dialect::InsertValuesText(const TableDefinition& table,
                                      const std::vector<std::string>& columns, size_t rows) const {
  std::string sql = "INSERT INTO " + QuoteIdentifier(table.name) + " (";
  for (size_t i = 0; i < columns.size(); ++i)
    sql += (i > 0 ? ", " : "") + QuoteIdentifier(columns[i]);
  sql += ") VALUES ";
  const bool inTurn = NumbersParametersInTurn();
  // Runs on across rows instead of restarting: two rows of three columns take parameters 1 to 3
  // and then 4 to 6, so values must be bound row by row. With "?" the database counts the same
  // way.
  int parameter = 0;
  for (size_t r = 0; r < rows; ++r) {
    sql += r > 0 ? ", (" : "(";
    for (size_t i = 0; i < columns.size(); ++i) {
      ++parameter;
      sql += (i > 0 ? ", " : "") + (inTurn ? std::string("?") : Parameter(parameter));
    }
    sql += ")";
  }
  return sql;
}

std::string Dialect::InsertText(const TableDefinition& table,
                                const std::vector<std::string>& columns) const {
  std::string sql = "INSERT INTO " + QuoteIdentifier(table.name);
  // An empty column list with empty VALUES is not accepted by both databases, so a row made only
  // of defaults needs this form.
  if (columns.empty())
    return sql + " DEFAULT VALUES";
  std::string values;
  sql += " (";
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) {
      sql += ", ";
      values += ", ";
    }
    sql += QuoteIdentifier(columns[i]);
    values += Parameter(static_cast<int>(i) + 1);
  }
  return sql + ") VALUES (" + values + ")";
}

const std::string& Dialect::UpdateRows(const TableDefinition& table,
                                       const std::vector<const Column*>& keys,
                                       const std::vector<const Column*>& sets, size_t rows) const {
  // A slip's lines are rewritten with the same columns call after call: the text, thousands of
  // characters, is built once (the catalogue's tables only, whose columns live as long as the
  // process, so their addresses name them).
  if (!SchemaCatalogue::Instance().Holds(table)) {
    unkeptInsert_ = UpdateRowsText(table, keys, sets, rows);
    return unkeptInsert_;
  }
  // Bounds the texts held per table, as each distinct mix of keys, sets and row count adds one.
  // When the limit is reached the whole list is emptied and refilled as shapes come up again.
  constexpr size_t kShapesPerTable = 16;
  std::vector<KeptUpdate>& kept = rowUpdates_[&table];
  for (const KeptUpdate& update : kept) {
    // Compares column addresses in order, so the same columns listed in another order count as
    // another shape, which they must, because the parameters follow that order.
    if (update.rows == rows && update.keys == keys && update.sets == sets)
      return update.text;
  }
  if (kept.size() >= kShapesPerTable)
    kept.clear();
  kept.push_back({keys, sets, rows, UpdateRowsText(table, keys, sets, rows)});
  return kept.back().text;
}

std::string Dialect::UpdateRowsText(const TableDefinition& table,
                                    const std::vector<const Column*>& keys,
                                    const std::vector<const Column*>& sets, size_t rows) const {
  // UPDATE t SET c = v.columnN ... FROM (VALUES (...), ...) AS v WHERE t.k = v.column1 ...: the
  // columns of a VALUES list are column1, column2 ... on both databases.
  const std::string name = QuoteIdentifier(table.name);
  // Turns a 0-based position in a VALUES row into its 1-based column name: position 0 is
  // "v"."column1".
  const auto valueColumn = [](size_t at) {
    return "\"v\".\"column" + std::to_string(at + 1) + "\"";
  };
  std::string sql = "UPDATE " + name + " SET ";
  // The keys fill the front of each VALUES row, so the sets start after them: with two keys the
  // first set column reads column3.
  for (size_t i = 0; i < sets.size(); ++i)
    sql +=
        (i > 0 ? ", " : "") + QuoteIdentifier(sets[i]->name) + " = " + valueColumn(keys.size() + i);
  sql += " FROM (VALUES ";
  const bool inTurn = NumbersParametersInTurn();
  int parameter = 0;
  for (size_t r = 0; r < rows; ++r) {
    sql += r > 0 ? ", (" : "(";
    // Restarts for each row because it only decides where commas go, while the parameter number
    // carries on through all rows.
    size_t at = 0;
    // Keys before sets, matching the offsets used in the SET and WHERE parts; swapping the groups
    // would write key values into the set columns.
    for (const std::vector<const Column*>* group : {&keys, &sets}) {
      for (const Column* column : *group)
        sql += (at++ > 0 ? ", " : "") +
               (inTurn ? std::string("?") : ParameterOf(++parameter, *column));
    }
    sql += ")";
  }
  sql += ") AS \"v\" WHERE ";
  // The key columns are qualified with the table's name and matched to the leading VALUES columns,
  // which ties each row of values to the row it updates.
  for (size_t i = 0; i < keys.size(); ++i)
    sql += (i > 0 ? " AND " : "") + name + "." + QuoteIdentifier(keys[i]->name) + " = " +
           valueColumn(i);
  return sql;
}

}  // namespace database
