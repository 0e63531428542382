// The schema catalogue: every table of the database and every named recordset layout, with
// T-SQL column types. The database is created from it, recordsets take their field types from
// it, and statements read columns back typed by it. The data itself is declared in the files
// under platform/database/schema, from which the build generates it.
//
// Names compare case-insensitively, as the database and ADO compare them.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/ado/ValueOrder.h"
#include "platform/database/ColumnType.h"
#include "platform/database/SchemaSpec.h"

namespace database {

class Dialect;
class Session;

struct Column {
  std::string name;
  ColumnType type;
};

struct IndexTerm {
  std::string column;
  schema::IndexCondition::Op op;
  std::string values;  // digits, comma separated
};

struct Index {
  std::string name;
  std::vector<std::string> columns;
  bool unique = false;
  std::vector<IndexTerm> conditions;  // a partial index holds only the rows meeting all of them
};

struct TableDefinition {
  std::string name;
  int32_t number = 0;  // the table number of the data components; 0 when it has none
  bool stored = true;  // false: a named layout, not a table
  std::vector<Column> columns;
  std::vector<std::string> keys;  // the columns that name one row
  std::string identity;           // the key column numbered by the database; "" when none
  std::vector<Index> indexes;

  // The column of that name, or nullptr.
  const Column* FindColumn(std::string_view name) const;
  // Its position, or -1.
  int ColumnIndex(std::string_view name) const;
  // Once the columns are final (the catalogue's are), names are found by a lookup instead of a
  // scan of a hundred columns. A definition given columns afterwards scans again.
  void IndexColumns();

  // The index: an open-addressed table of the columns' positions by the hash of their names (a
  // power of two of slots, at most half of them used), each with its hash, so that a name is
  // compared only on a likely match; for the columns there were when it was built.
  struct ColumnSlot {
    uint32_t hash = 0;
    int32_t column = -1;  // -1: empty
  };
  std::vector<ColumnSlot> columnSlots;
  size_t indexedColumns = 0;
};

class SchemaCatalogue {
 public:
  // The catalogue of the system's schema (built once, then read-only and safe to share).
  static const SchemaCatalogue& Instance();

  // Tables only.
  const TableDefinition* FindTable(std::string_view name) const;
  const TableDefinition* FindTable(int32_t number) const;
  // Tables and named layouts.
  const TableDefinition* FindLayout(std::string_view name) const;
  // Whether `definition` is this catalogue's own, which lives as long as the process: only
  // those may be known by their address in caches kept between calls.
  bool Holds(const TableDefinition& definition) const;
  // The same, throwing DatabaseError (Schema) naming what was asked for when it is unknown.
  const TableDefinition& Table(std::string_view name) const;
  const TableDefinition& Table(int32_t number) const;
  const TableDefinition& Layout(std::string_view name) const;

  const std::vector<TableDefinition>& definitions() const { return definitions_; }

  // The type of a column or layout field known by that name (table columns win over layout
  // fields); nullopt when no table or layout has it.
  std::optional<ColumnType> TypeOfName(std::string_view column) const;

  // The statements that create every table and index in the dialect, each idempotent.
  std::vector<std::string> CreateStatements(const Dialect& dialect) const;
  // Creates what is missing of the schema in the session's database, in one transaction.
  // Running it on a complete database changes nothing.
  void CreateSchema(Session& session) const;
  // The key every transaction that changes the database's catalogue (tables, the types they
  // share) holds: on PostgreSQL two processes creating at once clash on the shared types even
  // where their tables differ, so the second waits and then finds them made.
  static constexpr std::string_view kCatalogueKey = "Catalogue";

  // The field attributes of catalogue layouts, as the schema library gives them: updatable and
  // nullable.
  static constexpr int32_t kFieldAttributes = ado::adFldUpdatable | ado::adFldIsNullable;
  // The ADO field of a column (types as ColumnType.h maps them).
  static ado::FieldInfo Field(const std::string& name, ColumnType type);
  // The ADO fields of a table or layout, in column order.
  static std::vector<ado::FieldInfo> Fields(const TableDefinition& definition);
  // An empty open recordset with the fields of the table or layout; DatabaseError (Schema)
  // when the name is unknown. The caller owns the recordset.
  ado::RecordsetPtr EmptyRecordset(std::string_view layout) const;
  ado::RecordsetPtr EmptyRecordset(const TableDefinition& definition) const;
  // The fields of a definition of this catalogue, built on first use and shared by every
  // recordset of it (ado::SharedFields); another definition's are built anew.
  ado::SharedFields SharedFieldsOf(const TableDefinition& definition) const;
  // The fields of `columns` (each once) of a definition of this catalogue, in that order: built on
  // the list's first use and shared as SharedFieldsOf's are. Another definition's, and lists past
  // kSelectedLists, are built anew.
  ado::SharedFields SelectedFieldsOf(const TableDefinition& definition,
                                     std::span<const Column* const> columns) const;

 private:
  // The column lists SelectedFieldsOf keeps: the reads' lists are the code's own, a few dozen.
  static constexpr size_t kSelectedLists = 256;
  struct SelectedFields {
    const TableDefinition* table;
    std::vector<const Column*> columns;
    ado::SharedFields fields;
  };

  SchemaCatalogue();
  // The name table and the room for each definition's fields, once the definitions are made.
  void IndexNames();

  std::vector<TableDefinition> definitions_;
  // Lower-cased names to positions in definitions_ / to column types.
  std::unordered_map<std::string, size_t> byName_;
  // The same names in an open-addressed table of their hashes (ignoring case), for the look-ups
  // of every query and recordset: no lower-cased copy of the name asked for.
  std::vector<TableDefinition::ColumnSlot> nameSlots_;
  std::unordered_map<int32_t, size_t> byNumber_;
  std::unordered_map<std::string, ColumnType> columnTypes_;
  // Each definition's fields (by its position), built on first use under its flag.
  std::unique_ptr<std::once_flag[]> fieldsBuilt_;
  mutable std::vector<ado::SharedFields> fields_;
  // SelectedFieldsOf's lists by the hash of the table and columns.
  mutable std::mutex selectedLock_;
  mutable std::unordered_multimap<size_t, SelectedFields> selected_;
};

}  // namespace database
