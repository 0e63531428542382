/*
 * Turns the declared schema specs into one process-wide set of table and layout definitions, then
 * answers look-ups by name or number, creates the database and hands out ADO field lists from it.
 * The constructor checks every spec against the ones before it, and IndexNames follows once the
 * set is complete, since the name slots and the field caches are keyed by position in
 * definitions_. The definitions stay fixed afterwards. The field lists are still filled on demand
 * from const methods, guarded by a once flag per definition or by a mutex for column selections.
 */
#include "platform/database/SchemaCatalogue.h"

#include <algorithm>
#include <functional>

#include "platform/ado/ValueOrder.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/MissingColumns.h"
#include "platform/database/Names.h"
#include "platform/database/SchemaSpec.h"
#include "platform/database/Session.h"
#include "platform/database/Transaction.h"

namespace database {
namespace {

// Never returns, so callers use the pointer or iterator they tested straight after the call.
// ThrowUnknown("table number", "7") reports: No table number "7" in the schema.
[[noreturn]] void ThrowUnknown(std::string_view what, std::string_view name) {
  throw DatabaseError(DatabaseErrorKind::Schema,
                      "No " + std::string(what) + " \"" + std::string(name) + "\" in the schema");
}

}  // namespace

// The pointer leads into `columns`, so adding a column to the definition may leave it dangling.
const Column* TableDefinition::FindColumn(std::string_view name) const {
  const int i = ColumnIndex(name);
  return i < 0 ? nullptr : &columns[static_cast<size_t>(i)];
}

// Doubles from 16 until at least half the slots are free: 8 columns keep 16 slots, 9 take 32, 100
// take 256. The free slots are what ends a probe for a name that is not there. Positions are
// stored rather than pointers, so the index stays good when the definition is moved.
void TableDefinition::IndexColumns() {
  size_t slots = 16;
  while (slots < columns.size() * 2)
    slots *= 2;
  columnSlots.assign(slots, ColumnSlot{});
  const size_t mask = slots - 1;
  for (size_t i = 0; i < columns.size(); ++i) {
    const auto hash = static_cast<uint32_t>(ado::HashIgnoringCase(columns[i].name));
    // The slot count is a power of two, so the mask keeps the low bits of the hash: with 16 slots,
    // hash 35 starts at slot 3. A taken slot sends the search on to the next one, wrapping at the
    // end.
    size_t at = hash & mask;
    // A name given twice is found at its first place, as a scan finds it.
    while (columnSlots[at].column >= 0)
      at = (at + 1) & mask;
    columnSlots[at] = ColumnSlot{hash, static_cast<int32_t>(i)};
  }
  // ColumnIndex compares this count with the present one to tell whether the slots still cover all
  // the columns. A rename leaves the count as it was, so it needs IndexColumns again.
  indexedColumns = columns.size();
}

int TableDefinition::ColumnIndex(std::string_view name) const {
  // While the constructor is still adding columns there are no slots yet, and its own checks take
  // the scan below.
  if (!columnSlots.empty() && indexedColumns == columns.size()) {
    const auto hash = static_cast<uint32_t>(ado::HashIgnoringCase(name));
    const size_t mask = columnSlots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const ColumnSlot& slot = columnSlots[at];
      // Insertion takes the first free slot from the same start, so a free slot reached here
      // proves the name absent.
      if (slot.column < 0)
        return -1;
      if (slot.hash == hash && SameName(columns[static_cast<size_t>(slot.column)].name, name))
        return slot.column;
    }
  }
  for (size_t i = 0; i < columns.size(); ++i) {
    if (SameName(columns[i].name, name))
      return static_cast<int>(i);
  }
  return -1;
}

const SchemaCatalogue& SchemaCatalogue::Instance() {
  // The language lets one thread build the static while others wait. If the constructor throws,
  // the next call tries again.
  static const SchemaCatalogue catalogue;
  return catalogue;
}

// Builds the definitions from the declared data, resolving layout fields that refer to their
// base table. A mistake in the data (a duplicate name, a field missing from its base, a key
// that is no column) is a programming error caught by the first use in any test.
SchemaCatalogue::SchemaCatalogue() {
  const auto declared = schema::SchemaTables();
  // One definition is added per spec, so this room is enough and the array does not reallocate
  // during the build.
  definitions_.reserve(declared.size());
  for (const schema::TableSpec& entry : declared) {
    TableDefinition def;
    def.name = entry.name;
    def.number = entry.number;
    def.stored = entry.stored;
    def.identity = entry.identity;
    const TableDefinition* base = nullptr;
    if (!entry.base.empty()) {
      // byName_ holds just the specs handled so far, so a base has to be declared before the
      // layouts that refer to it.
      const auto it = byName_.find(LowerName(entry.base));
      if (it == byName_.end())
        ThrowUnknown("base table", entry.base);
      base = &definitions_[it->second];
    }
    for (const schema::ColumnSpec& c : entry.columns) {
      ColumnType type = c.type;
      // A column marked as stored takes the type of the base's column of the same name. Without a
      // base, or without that column in it, the build stops here.
      if (type == schema::kAsStored) {
        const Column* stored = base != nullptr ? base->FindColumn(c.name) : nullptr;
        if (stored == nullptr)
          ThrowUnknown("stored column", c.name);
        type = stored->type;
      }
      if (def.FindColumn(c.name) != nullptr) {
        throw DatabaseError(
            DatabaseErrorKind::Schema,
            "Column \"" + std::string(c.name) + "\" declared twice in \"" + def.name + "\"");
      }
      def.columns.push_back({std::string(c.name), type});
    }
    for (std::string_view key : entry.keys) {
      if (def.FindColumn(key) == nullptr)
        ThrowUnknown("key column", key);
      def.keys.emplace_back(key);
    }
    for (const schema::IndexSpec& index : entry.indexes) {
      Index built{std::string(index.name), {}, index.unique, {}};
      for (std::string_view column : index.columns) {
        if (def.FindColumn(column) == nullptr)
          ThrowUnknown("index column", column);
        built.columns.emplace_back(column);
      }
      for (const schema::IndexCondition& term : index.conditions) {
        if (def.FindColumn(term.column) == nullptr)
          ThrowUnknown("index condition column", term.column);
        built.conditions.push_back({std::string(term.column), term.op, std::string(term.values)});
      }
      def.indexes.push_back(std::move(built));
    }

    // Comes after the last column is added, as a later one would send every look-up back to the
    // scan.
    def.IndexColumns();
    const size_t position = definitions_.size();
    // The names are lower-cased first, so two that differ just in case count as declared twice.
    if (!byName_.emplace(LowerName(def.name), position).second) {
      throw DatabaseError(DatabaseErrorKind::Schema,
                          "\"" + def.name + "\" declared twice in the schema");
    }
    // Zero means no number, so a look-up of number 0 finds nothing.
    if (def.number != 0)
      byNumber_.emplace(def.number, position);
    definitions_.push_back(std::move(def));
  }

  IndexNames();

  // Table columns first, so a layout field never hides a stored column's type.
  for (const bool stored : {true, false}) {
    for (const TableDefinition& def : definitions_) {
      if (def.stored != stored)
        continue;
      // A variant field has no type a value read back could take.
      for (const Column& c : def.columns) {
        // emplace leaves an existing entry alone: when two tables have a column of one name with
        // different types, the one declared first decides what TypeOfName answers.
        if (c.type.form != AdoForm::kVariant)
          columnTypes_.emplace(LowerName(c.name), c.type);
      }
    }
  }
}

void SchemaCatalogue::IndexNames() {
  // A once_flag can be neither copied nor moved, hence a plain array made at its final size.
  // fields_ gets its full size here too, so threads filling different entries later never cause a
  // reallocation.
  fieldsBuilt_ = std::make_unique<std::once_flag[]>(definitions_.size());
  fields_.resize(definitions_.size());

  size_t slots = 16;
  while (slots < definitions_.size() * 2)
    slots *= 2;
  nameSlots_.assign(slots, TableDefinition::ColumnSlot{});
  for (size_t i = 0; i < definitions_.size(); ++i) {
    const auto hash = static_cast<uint32_t>(ado::HashIgnoringCase(definitions_[i].name));
    size_t at = hash & (slots - 1);
    while (nameSlots_[at].column >= 0)
      at = (at + 1) & (slots - 1);
    nameSlots_[at] = TableDefinition::ColumnSlot{hash, static_cast<int32_t>(i)};
  }
}

// A name that belongs to a layout gives null here, though FindLayout finds it.
const TableDefinition* SchemaCatalogue::FindTable(std::string_view name) const {
  const TableDefinition* def = FindLayout(name);
  return def != nullptr && def->stored ? def : nullptr;
}

const TableDefinition* SchemaCatalogue::FindTable(int32_t number) const {
  const auto it = byNumber_.find(number);
  return it == byNumber_.end() ? nullptr : &definitions_[it->second];
}

// A copy of a catalogue definition is not held, even with equal contents, because the test is on
// the address. std::less orders unrelated pointers, which the built-in comparison does not
// promise.
bool SchemaCatalogue::Holds(const TableDefinition& definition) const {
  // The definitions never move once the catalogue is built: its own are those in its array.
  const std::less<const TableDefinition*> before;
  const TableDefinition* const first = definitions_.data();
  return !before(&definition, first) && before(&definition, first + definitions_.size());
}

// There is no scan to fall back on: IndexNames must have run. The loop ends because at least half
// the slots are free.
const TableDefinition* SchemaCatalogue::FindLayout(std::string_view name) const {
  const auto hash = static_cast<uint32_t>(ado::HashIgnoringCase(name));
  const size_t mask = nameSlots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const TableDefinition::ColumnSlot& slot = nameSlots_[at];
    if (slot.column < 0)
      return nullptr;
    const TableDefinition& definition = definitions_[static_cast<size_t>(slot.column)];
    if (slot.hash == hash && SameName(definition.name, name))
      return &definition;
  }
}

const TableDefinition& SchemaCatalogue::Table(std::string_view name) const {
  const TableDefinition* def = FindTable(name);
  if (def == nullptr)
    ThrowUnknown("table", name);
  return *def;
}

const TableDefinition& SchemaCatalogue::Table(int32_t number) const {
  const TableDefinition* def = FindTable(number);
  if (def == nullptr)
    ThrowUnknown("table number", std::to_string(number));
  return *def;
}

const TableDefinition& SchemaCatalogue::Layout(std::string_view name) const {
  const TableDefinition* def = FindLayout(name);
  if (def == nullptr)
    ThrowUnknown("layout", name);
  return *def;
}

std::optional<ColumnType> SchemaCatalogue::TypeOfName(std::string_view column) const {
  const auto it = columnTypes_.find(LowerName(column));
  if (it == columnTypes_.end())
    return std::nullopt;
  return it->second;
}

std::vector<std::string> SchemaCatalogue::CreateStatements(const Dialect& dialect) const {
  std::vector<std::string> out;
  for (const TableDefinition& def : definitions_) {
    if (!def.stored)
      continue;
    for (std::string& sql : dialect.CreateTable(def))
      out.push_back(std::move(sql));
  }
  return out;
}

// The order matters: tables first, then added columns, then the indexes that may name them, with
// unique indexes last because they may be refused. An error other than a refused duplicate leaves
// before the final Commit.
void SchemaCatalogue::CreateSchema(Session& session) const {
  std::vector<const TableDefinition*> stored;
  for (const TableDefinition& def : definitions_) {
    if (def.stored)
      stored.push_back(&def);
  }
  // A database made by an earlier build: its tables gain the columns added since, before an
  // index may name one of them.
  const std::vector<std::string> added = MissingColumnStatements(session, stored);
  Transaction transaction(session);
  session.LockKey(kCatalogueKey);
  std::vector<std::string> indexes;
  std::vector<std::string> uniqueIndexes;
  for (std::string& sql : CreateStatements(session.dialect())) {
    // Sorted by the opening words exactly as the dialect spells them. An index statement that
    // began otherwise would run at once, ahead of the added columns.
    if (sql.starts_with("CREATE INDEX"))
      indexes.push_back(std::move(sql));
    else if (sql.starts_with("CREATE UNIQUE INDEX"))
      uniqueIndexes.push_back(std::move(sql));
    else
      session.Execute(sql);
  }
  for (const std::string& sql : added)
    session.Execute(sql);
  for (const std::string& sql : indexes)
    session.Execute(sql);
  // Indexes an earlier build made that one of the above replaces: kept, they would cost every
  // write of their tables for nothing.
  for (const char* retired : {"NDf_Header", "NJuch_Number"})
    session.Execute("DROP INDEX IF EXISTS " + session.dialect().QuoteIdentifier(retired));
  // A database an earlier build filled may already hold rows a unique index refuses: it opens
  // without that index (the writers' own checks still hold) rather than not at all.
  for (const std::string& sql : uniqueIndexes) {
    // A transaction inside the outer one, so that a refused index is undone alone. PostgreSQL
    // accepts no further statements after a failure until the work is rolled back to a point
    // before it.
    Transaction step(session);
    try {
      session.Execute(sql);
      step.Commit();
    } catch (const DatabaseError& e) {
      if (e.kind() != DatabaseErrorKind::Duplicate)
        throw;
      step.Rollback();
    }
  }
  transaction.Commit();
}

ado::FieldInfo SchemaCatalogue::Field(const std::string& name, ColumnType type) {
  return {name, type.adoType(), type.adoSize(), kFieldAttributes};
}

std::vector<ado::FieldInfo> SchemaCatalogue::Fields(const TableDefinition& definition) {
  std::vector<ado::FieldInfo> fields;
  fields.reserve(definition.columns.size());
  for (const Column& c : definition.columns)
    fields.push_back(Field(c.name, c.type));
  return fields;
}

ado::RecordsetPtr SchemaCatalogue::EmptyRecordset(std::string_view layout) const {
  return EmptyRecordset(Layout(layout));
}

ado::RecordsetPtr SchemaCatalogue::EmptyRecordset(const TableDefinition& definition) const {
  return ado::MakeRecordset(SharedFieldsOf(definition));
}

ado::SharedFields SchemaCatalogue::SharedFieldsOf(const TableDefinition& definition) const {
  // A recordset per query of a table of a hundred columns: checking and indexing the fields
  // once per layout, not per recordset, is most of what opening one costs.
  if (!Holds(definition))
    return ado::MakeFields(Fields(definition));
  const auto at = static_cast<size_t>(&definition - definitions_.data());
  // The flag makes simultaneous first callers wait for one build. Should the build throw, the flag
  // stays unset and the next caller builds again.
  std::call_once(fieldsBuilt_[at], [&] { fields_[at] = ado::MakeFields(Fields(definition)); });
  return fields_[at];
}

ado::SharedFields SchemaCatalogue::SelectedFieldsOf(const TableDefinition& definition,
                                                    std::span<const Column* const> columns) const {
  const auto build = [&] {
    std::vector<ado::FieldInfo> fields;
    fields.reserve(columns.size());
    for (const Column* c : columns)
      fields.push_back(Field(c->name, c->type));
    return ado::MakeFields(fields);
  };
  // Another definition may be destroyed and its address reused, so a list kept under that address
  // could answer for the wrong table.
  if (!Holds(definition))
    return build();
  // Hashes the addresses of the table and its columns, in order: the same two columns the other
  // way round are a separate list, as their fields stand in another order.
  size_t hash = std::hash<const void*>()(&definition);
  for (const Column* c : columns)
    hash = hash * 31 + std::hash<const void*>()(c);
  // Held through the build as well, so two threads asking for a new list do not both make it.
  const std::lock_guard<std::mutex> hold(selectedLock_);
  const auto [first, last] = selected_.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    // Different lists can share a hash, so the table and every column pointer are compared before
    // an entry is used.
    if (it->second.table == &definition && std::ranges::equal(it->second.columns, columns))
      return it->second.fields;
  }
  ado::SharedFields fields = build();
  // Nothing is evicted: once 256 lists are kept, a new one is still returned but is built again on
  // each call.
  if (selected_.size() < kSelectedLists) {
    selected_.emplace(hash, SelectedFields{&definition, {columns.begin(), columns.end()}, fields});
  }
  return fields;
}

}  // namespace database
