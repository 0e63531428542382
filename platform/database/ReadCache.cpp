/*
 * Keeps the rows of earlier reads and answers later reads from them until a statement may have
 * changed their tables. A ReadKey gathers a read's conditions as bytes, and Rows() turns them into
 * one canonical string that serves as the map key, while the order asked for is held apart from
 * it. Find looks for that string, sorts the kept rows again where it can, and otherwise FindPart
 * tries to pick the rows out of a wider kept read. Keep adds entries, and BeforeStatement has to
 * see a statement before its effects are read, since it drops what the statement could make stale.
 * A null answer means that the cache cannot tell, not that there are no rows.
 */
#include "platform/database/ReadCache.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <span>
#include <utility>

#include "platform/ado/RowStore.h"
#include "platform/database/ColumnType.h"
#include "platform/database/Names.h"
#include "platform/database/SchemaCatalogue.h"

namespace database {
namespace {

size_t PastBlanks(std::string_view sql, size_t at) {
  while (at < sql.size() && std::isspace(static_cast<unsigned char>(sql[at])))
    ++at;
  return at;
}

// The word at `at` (letters only) and `at` moved past it and the blanks after it.
std::string_view WordAt(std::string_view sql, size_t& at) {
  // Blanks are skipped on both sides, so successive calls step through the words. When something
  // other than a letter stands at `at`, the word is empty and matches no keyword.
  at = PastBlanks(sql, at);
  const size_t start = at;
  while (at < sql.size() && std::isalpha(static_cast<unsigned char>(sql[at])))
    ++at;
  const std::string_view word = sql.substr(start, at - start);
  at = PastBlanks(sql, at);
  return word;
}

bool Is(std::string_view word, std::string_view upper) {
  return word.size() == upper.size() &&
         std::equal(word.begin(), word.end(), upper.begin(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) == b;
         });
}

// The table name at `at`, quoted or not; "" when there is none.
std::string_view NameAt(std::string_view sql, size_t at) {
  // The result is a view into `sql`, without the quotes. An opening quote that is never closed
  // gives "", which EffectOf turns into Effect::kAll.
  if (at < sql.size() && sql[at] == '"') {
    const size_t end = sql.find('"', at + 1);
    return end == std::string_view::npos ? std::string_view() : sql.substr(at + 1, end - at - 1);
  }
  size_t end = at;
  while (end < sql.size() &&
         (std::isalnum(static_cast<unsigned char>(sql[end])) != 0 || sql[end] == '_'))
    ++end;
  return sql.substr(at, end - at);
}

bool IsNumber(SqlType type) {
  // Text is left out because its order depends on the database's collation, which a comparison
  // here could not reproduce.
  return type != SqlType::NVarChar;
}

// A number as the database orders it: integers and amounts by their stored value, dates and reals
// as reals.
long double NumberOf(const com::Variant& value) {
  // The results are only compared within one column, so the raw units of a VT_CY never meet a
  // plain integer and need no scaling back.
  switch (value.vt()) {
    case com::VT_CY:
      return static_cast<long double>(value.cy().raw());
    case com::VT_R8:
      return value.r8();
    case com::VT_DATE:
      return value.date();
    case com::VT_I2:
      return value.i2();
    case com::VT_I4:
      return value.i4();
    default:
      return static_cast<long double>(value.integer());
  }
}

enum class Effect { kNone, kTable, kAll };

// What a statement does to the rows read: nothing (a query, a transaction's own statements),
// writes one table (named in `table`), or may change anything.
Effect EffectOf(std::string_view sql, std::string_view& table) {
  // Whatever is not recognised ends as kAll, since forgetting too much costs only another read.
  // For "INSERT OR REPLACE INTO Orders" the words INSERT, OR, REPLACE and INTO are consumed in
  // turn, `at` then stands on Orders, and the result is kTable with that name.
  size_t at = 0;
  const std::string_view first = WordAt(sql, at);
  if (Is(first, "SELECT") || Is(first, "BEGIN") || Is(first, "COMMIT") || Is(first, "END") ||
      Is(first, "SAVEPOINT") || Is(first, "RELEASE") || Is(first, "ROLLBACK") || Is(first, "SET") ||
      Is(first, "SHOW"))
    return Effect::kNone;  // rollbacks and savepoints are seen by the session itself
  if (Is(first, "INSERT") || Is(first, "REPLACE")) {
    std::string_view word = WordAt(sql, at);
    if (Is(word, "OR")) {  // INSERT OR REPLACE / IGNORE ...
      WordAt(sql, at);
      word = WordAt(sql, at);
    }
    if (!Is(word, "INTO"))
      return Effect::kAll;
  } else if (Is(first, "DELETE")) {
    if (!Is(WordAt(sql, at), "FROM"))
      return Effect::kAll;
  } else if (!Is(first, "UPDATE")) {
    return Effect::kAll;
  }
  table = NameAt(sql, at);
  return table.empty() ? Effect::kAll : Effect::kTable;
}

}  // namespace

void ReadKey::Put(std::string& into, const void* bytes, size_t size) const {
  into.append(static_cast<const char*>(bytes), size);
}

void ReadKey::Parent(const TableDefinition& parent, std::string_view link,
                     std::string_view parentKey) {
  // Tables are told apart by address, so the definition must outlive the key and whatever is kept
  // under it.
  parent_ = &parent;
  // The zero byte separates the two names: "ab" with "c" would otherwise give the same bytes as
  // "a" with "bc".
  join_ = std::string(link) + '\0' + std::string(parentKey);
  rows_.clear();
}

void ReadKey::EndCondition() {
  // Offsets are stored instead of views because conditions_ may move in memory as it grows.
  // Dropping rows_ makes Rows() build the string anew with this condition in it.
  spans_.emplace_back(static_cast<uint32_t>(begun_),
                      static_cast<uint32_t>(conditions_.size() - begun_));
  rows_.clear();
}

namespace {

// `value` as a value of `column`'s type, in `converted` when it is not one already; null when it
// does not fit.
const com::Variant* AsColumnValue(const Column& column, const com::Variant& value,
                                  com::Variant& converted) {
  // The result points at either `value` or `converted`, so both must outlive its use. Bringing
  // values to the column's type first matters because the type is part of the value's key: a VT_I2
  // 5 and a VT_I4 5 would otherwise differ.
  const com::VarType type = column.type.varType();
  if (value.vt() == type)
    return &value;
  if (com::FAILED(value.ChangeType(type, converted)))
    return nullptr;
  return &converted;
}

}  // namespace

// Writes 'C', the operator, the parent flag, the column's address and the value's key;
// ConditionsOf reads them back at the same offsets, so the two must change together. False means
// that the value does not fit the column and the condition is not in the key, which then no longer
// describes the whole read.
bool ReadKey::Compare(const Column& column, bool onParent, Op op, const com::Variant& value) {
  const size_t size = conditions_.size();
  BeginCondition();
  const char head[] = {'C', static_cast<char>(op), static_cast<char>(onParent)};
  Put(conditions_, head, sizeof head);
  const Column* at = &column;
  Put(conditions_, &at, sizeof at);
  if (value.IsNull() || value.IsEmpty()) {
    // A lone 'N' cannot be taken for a number's key, which has a type byte and eight more.
    conditions_ += 'N';
  } else {
    com::Variant converted;
    const com::Variant* fitted = AsColumnValue(column, value, converted);
    if (fitted == nullptr) {
      // Takes back the bytes already written, so that no half condition is left in front of the
      // next one.
      conditions_.resize(size);
      return false;
    }
    AppendSameValueKey(conditions_, *fitted);
  }
  EndCondition();
  return true;
}

bool ReadKey::OneOf(const Column& column, bool onParent, const std::vector<com::Variant>& values) {
  // A list of one value is the same question as an equality, so both get the same key. A single
  // NULL stays a list.
  if (values.size() == 1 && !values.front().IsNull() && !values.front().IsEmpty())
    return Compare(column, onParent, Op::Equal, values.front());
  std::vector<std::string> listed;
  listed.reserve(values.size());
  for (const com::Variant& value : values) {
    if (value.IsNull() || value.IsEmpty()) {
      listed.emplace_back(1, 'N');
      continue;
    }
    com::Variant converted;
    const com::Variant* fitted = AsColumnValue(column, value, converted);
    if (fitted == nullptr)
      return false;
    listed.push_back(SameValueKey(*fitted));
  }
  // The order and repetition of the values do not change which rows are meant: 7, 5, 7 and 5, 7
  // end as the same bytes. Each value is written after its length, so that neighbouring values
  // cannot run together.
  std::sort(listed.begin(), listed.end());
  listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
  BeginCondition();
  const char head[] = {'L', static_cast<char>(onParent)};
  Put(conditions_, head, sizeof head);
  const Column* at = &column;
  Put(conditions_, &at, sizeof at);
  for (const std::string& value : listed) {
    const size_t size = value.size();
    Put(conditions_, &size, sizeof size);
    conditions_ += value;
  }
  EndCondition();
  return true;
}

void ReadKey::Pair(const Column& column, bool onParent, Op op, const Column& other) {
  // Both columns are written, but ConditionsOf leaves the column of a 'P' null, so Sifts refuses
  // it and it can only match an identical condition.
  BeginCondition();
  const char head[] = {'P', static_cast<char>(op), static_cast<char>(onParent)};
  Put(conditions_, head, sizeof head);
  const Column* columns[] = {&column, &other};
  Put(conditions_, columns, sizeof columns);
  EndCondition();
}

void ReadKey::OrderBy(const Column& column, bool descending) {
  // rows_ stays valid here, as the order is not part of the rows' bytes. That lets a read in
  // another order find the same entry.
  order_.push_back({&column, descending});
}

const std::string& ReadKey::Rows() const {
  // The built string is never empty, since it begins with two table pointers; empty therefore
  // means not built yet.
  if (!rows_.empty())
    return rows_;
  // A key has a few conditions: they are sorted on the stack, and the bytes written in place
  // (every read of a call makes one of these).
  constexpr size_t kFew = 8;
  std::array<std::string_view, kFew> few;
  std::vector<std::string_view> many;
  std::span<std::string_view> sorted(few.data(), spans_.size());
  if (spans_.size() > kFew) {
    many.resize(spans_.size());
    sorted = many;
  }
  const TableDefinition* tables[] = {table_, parent_};
  size_t length = sizeof tables + join_.size();
  for (size_t i = 0; i < spans_.size(); ++i) {
    const auto [offset, size] = spans_[i];
    sorted[i] = std::string_view(conditions_).substr(offset, size);
    // This sum must equal what is written below, as memcpy goes into a buffer of exactly this
    // size. With 8-byte pointers and sizes, a single equality on a VT_I4 column takes 16 for the
    // tables, 8 for the length and 3 + 8 + 9 for the condition, 44 in all.
    length += sizeof(size_t) + size;
  }
  // Sorting by bytes makes the key independent of the order in which the conditions were added, so
  // a = 1 AND b = 2 meets b = 2 AND a = 1.
  std::sort(sorted.begin(), sorted.end());
  rows_.resize(length);
  char* at = rows_.data();
  const auto put = [&at](const void* bytes, size_t size) {
    std::memcpy(at, bytes, size);
    at += size;
  };
  put(tables, sizeof tables);
  put(join_.data(), join_.size());
  for (const std::string_view condition : sorted) {
    const size_t size = condition.size();
    put(&size, sizeof size);
    put(condition.data(), size);
  }
  return rows_;
}

std::optional<std::vector<const std::vector<com::Variant>*>> ReadCache::InOrder(
    const Entry& entry, const std::vector<ReadKey::Order>& order, bool& asKept) {
  std::vector<const std::vector<com::Variant>*> rows;
  // The pointers lead into the entry's own rows and hold only as long as the entry does.
  for (const ado::Row& row : *entry.rows)
    rows.push_back(&row.values);
  return RowsInOrder(std::move(rows), *entry.tables.front(), entry.order, order, asKept);
}

std::optional<std::vector<const std::vector<com::Variant>*>> ReadCache::RowsInOrder(
    std::vector<const std::vector<com::Variant>*> rows, const TableDefinition& table,
    const std::vector<ReadKey::Order>& keptOrder, const std::vector<ReadKey::Order>& order,
    bool& asKept) {
  const bool sameOrder =
      order.size() == keptOrder.size() &&
      std::equal(order.begin(), order.end(), keptOrder.begin(), [](const auto& a, const auto& b) {
        return a.column == b.column && a.descending == b.descending;
      });
  // With at most one row every order is the same, so even a text column's order can be answered.
  asKept = sameOrder || rows.size() <= 1;
  if (asKept)
    return rows;
  if (order.empty())
    return std::nullopt;  // rows read in no order come back in the database's own order
  std::vector<std::pair<int, bool>> columns;  // position, descending
  for (const ReadKey::Order& o : order) {
    if (!IsNumber(o.column->type.type))
      return std::nullopt;
    columns.emplace_back(table.ColumnIndex(o.column->name), o.descending);
  }
  for (const std::vector<com::Variant>* row : rows) {
    for (const auto& [position, descending] : columns) {
      // Databases differ on whether NULL sorts first or last, so such rows are left to the
      // database. A column the table does not have is refused here too.
      if (position < 0 || (*row)[static_cast<size_t>(position)].IsNull())
        return std::nullopt;
    }
  }
  // The columns are compared in turn and the first difference decides; rows equal in all of them
  // keep the sequence they were kept in.
  std::stable_sort(rows.begin(), rows.end(), [&](const auto* a, const auto* b) {
    for (const auto& [position, descending] : columns) {
      const long double x = NumberOf((*a)[static_cast<size_t>(position)]);
      const long double y = NumberOf((*b)[static_cast<size_t>(position)]);
      if (x != y)
        return descending ? x > y : x < y;
    }
    return false;
  });
  return rows;
}

namespace {

// One condition of a key's rows (ReadKey::Rows), taken apart again: 'C' (column, operator,
// value), 'L' (column, values) or 'P' (two columns).
struct KeyCondition {
  // This and the views below point into the key's string, which must outlive the condition.
  std::string_view bytes;
  char kind = 0;
  bool onParent = false;
  const Column* column = nullptr;
  ReadKey::Op op = ReadKey::Op::Equal;
  std::string_view value;                // 'C': the value's key, or "N" for NULL
  std::vector<std::string_view> values;  // 'L'
};

template <class T>
T ReadBytes(std::string_view from, size_t at) {
  T value{};
  // Copied byte by byte because the values lie unaligned, a column's address at offset 3 for
  // example. The caller makes sure that enough bytes follow `at`.
  std::memcpy(&value, from.data() + at, sizeof value);
  return value;
}

// The conditions of a key of no join (its rows begin with the two table pointers).
std::vector<KeyCondition> ConditionsOf(std::string_view rows) {
  std::vector<KeyCondition> conditions;
  // For a joined read the link's names would stand at this offset and be taken for a length, which
  // is why FindPart turns such keys away first.
  for (size_t at = 2 * sizeof(const TableDefinition*); at + sizeof(size_t) <= rows.size();) {
    const auto size = ReadBytes<size_t>(rows, at);
    at += sizeof(size_t);
    KeyCondition condition;
    condition.bytes = rows.substr(at, size);
    at += size;
    const std::string_view bytes = condition.bytes;
    condition.kind = bytes.front();
    if (condition.kind == 'C') {
      condition.op = static_cast<ReadKey::Op>(bytes[1]);
      condition.onParent = bytes[2] != 0;
      condition.column = ReadBytes<const Column*>(bytes, 3);
      condition.value = bytes.substr(3 + sizeof(const Column*));
    } else if (condition.kind == 'L') {
      condition.onParent = bytes[1] != 0;
      condition.column = ReadBytes<const Column*>(bytes, 2);
      for (size_t in = 2 + sizeof(const Column*); in + sizeof(size_t) <= bytes.size();) {
        const auto length = ReadBytes<size_t>(bytes, in);
        in += sizeof(size_t);
        condition.values.push_back(bytes.substr(in, length));
        in += length;
      }
    }
    conditions.push_back(std::move(condition));
  }
  return conditions;
}

bool Lists(const KeyCondition& list, std::string_view value) {
  return std::find(list.values.begin(), list.values.end(), value) != list.values.end();
}

// A condition the kept rows can be sifted by as the database would: an equality with a value or
// a list, on an integer column of the table itself.
bool Sifts(const KeyCondition& condition) {
  if (condition.onParent || condition.column == nullptr)
    return false;
  // Integers are equal exactly when their keys are. That does not hold for text, where the
  // collation decides, nor for reals, where 0.0 equals -0.0 with other bytes.
  const com::VarType type = condition.column->type.varType();
  if (type != com::VT_I2 && type != com::VT_I4 && type != com::VT_I8)
    return false;
  return (condition.kind == 'C' && condition.op == ReadKey::Op::Equal && condition.value != "N") ||
         condition.kind == 'L';
}

// Whether every row `asked` names is among the rows `kept` names; `sieve` gets the conditions of
// `asked` that pick them out of those.
bool IsPartOf(const std::vector<KeyCondition>& asked, const std::vector<KeyCondition>& kept,
              std::vector<const KeyCondition*>& sieve) {
  const auto same = [](const std::vector<KeyCondition>& in, const KeyCondition& condition) {
    return std::any_of(in.begin(), in.end(),
                       [&](const KeyCondition& c) { return c.bytes == condition.bytes; });
  };
  // Each condition of the kept read must be repeated by `asked` or be a list that `asked` narrows;
  // otherwise the kept rows may lack some that are wanted. A kept list 1, 2, 3 on a column covers
  // an asked equality with 2 on it, which then goes into the sieve. A kept read without conditions
  // passes this loop at once.
  for (const KeyCondition& k : kept) {
    if (same(asked, k))
      continue;
    if (k.kind != 'L' || k.onParent)
      return false;
    const bool narrowed = std::any_of(asked.begin(), asked.end(), [&](const KeyCondition& a) {
      if (a.column != k.column || a.onParent)
        return false;
      if (a.kind == 'C')
        return a.op == ReadKey::Op::Equal && a.value != "N" && Lists(k, a.value);
      return a.kind == 'L' && std::all_of(a.values.begin(), a.values.end(),
                                          [&](std::string_view v) { return Lists(k, v); });
    });
    if (!narrowed)
      return false;
  }
  for (const KeyCondition& a : asked) {
    if (same(kept, a))
      continue;
    // A condition the kept read did not apply has to be applied here, so one that cannot be sifted
    // by rules this entry out.
    if (!Sifts(a))
      return false;
    sieve.push_back(&a);
  }
  // An empty sieve would mean that both reads have the same conditions, a case that Find settles
  // by the key itself.
  return !sieve.empty();
}

bool Passes(const std::vector<const KeyCondition*>& sieve, const TableDefinition& table,
            const std::vector<com::Variant>& row) {
  for (const KeyCondition* condition : sieve) {
    const int position = table.ColumnIndex(condition->column->name);
    if (position < 0)
      return false;
    const com::Variant& value = row[static_cast<size_t>(position)];
    if (value.IsNull() || value.IsEmpty())
      return false;  // NULL equals nothing
    com::Variant converted;
    // The row's value takes the same way to its key as the asked value did in Compare and OneOf,
    // so that comparing bytes compares values.
    const com::Variant* fitted = AsColumnValue(*condition->column, value, converted);
    if (fitted == nullptr)
      return false;
    const std::string key = SameValueKey(*fitted);
    if (condition->kind == 'C' ? key != condition->value : !Lists(*condition, key))
      return false;
  }
  return true;
}

// A recordset of `layout` holding copies of `rows`, on its first row.
ado::RecordsetPtr CopiedRows(const TableDefinition& layout,
                             const std::vector<const std::vector<com::Variant>*>& rows) {
  ado::RecordsetPtr answer = SchemaCatalogue::Instance().EmptyRecordset(layout);
  for (const std::vector<com::Variant>* kept : rows) {
    // AppendRow gets a copy of its own, so nothing it does to the row reaches the kept one.
    std::vector<com::Variant> row = *kept;
    answer->AppendRow(row);
  }
  if (answer->RecordCount() > 0)
    answer->MoveFirst();
  return answer;
}

}  // namespace

ado::RecordsetPtr ReadCache::FindPart(const ReadKey& key) const {
  if (key.parent() != nullptr)
    return nullptr;
  std::optional<std::vector<KeyCondition>> asked;
  for (const auto& [rows, entry] : entries_) {
    if (entry.tables[0] != &key.table() || entry.tables[1] != nullptr)
      continue;
    // The asked key is taken apart once, and only when an entry of the same table turns up.
    if (!asked) {
      asked = ConditionsOf(key.Rows());
      // Without a condition to sift by, no kept read holds the rows but its own key's.
      if (std::none_of(asked->begin(), asked->end(), Sifts))
        return nullptr;
    }
    std::vector<const KeyCondition*> sieve;
    if (!IsPartOf(*asked, ConditionsOf(rows), sieve))
      continue;
    std::vector<const std::vector<com::Variant>*> picked;
    // Ending with no rows picked is still an answer: the kept read covers all that is asked, so
    // there are none.
    for (const ado::Row& row : *entry.rows) {
      if (Passes(sieve, key.table(), row.values))
        picked.push_back(&row.values);
    }
    bool asKept = false;
    const auto ordered =
        RowsInOrder(std::move(picked), *entry.tables.front(), entry.order, key.order(), asKept);
    // Another entry may hold the rows in the order asked for, so the search goes on.
    if (!ordered)
      continue;
    return CopiedRows(SchemaCatalogue::Instance().Layout(key.table().name), *ordered);
  }
  return nullptr;
}

ado::RecordsetPtr ReadCache::Find(const ReadKey& key) const {
  const auto found = entries_.find(key.Rows());
  if (found == entries_.end())
    return FindPart(key);
  bool asKept = false;
  const auto rows = InOrder(found->second, key.order(), asKept);
  // The rows are known but not their order, so the caller has to read them from the database.
  if (!rows)
    return nullptr;
  // The layout a read of the table loads into (RecordsetLoader::Load), which the kept rows are
  // of.
  const SchemaCatalogue& catalogue = SchemaCatalogue::Instance();
  const TableDefinition& layout = catalogue.Layout(key.table().name);
  // In the kept order the rows are shared and not copied, which spares the common repeated read
  // the cost of a copy.
  if (asKept)
    return ado::MakeRecordset(catalogue.SharedFieldsOf(layout), found->second.rows);
  return CopiedRows(layout, *rows);
}

// Only a read with exactly these conditions is counted; the order plays no part and wider reads
// are not sifted.
std::optional<int64_t> ReadCache::Count(const ReadKey& key) const {
  const auto found = entries_.find(key.Rows());
  if (found == entries_.end())
    return std::nullopt;
  return static_cast<int64_t>(found->second.rows->size());
}

std::string ReadKey::TakeRows() && {
  // Builds the string if nobody has asked for it yet. The move then empties it, so the key is
  // spent.
  Rows();
  return std::move(rows_);
}

void ReadCache::Keep(ReadKey&& key, ado::Recordset& read) {
  if (read.RecordCount() > static_cast<int32_t>(kRowsKept))
    return;
  ado::SharedRows rows = ado::ShareRows(read);
  if (!rows)
    return;
  if (entries_.size() >= kEntriesKept) {
    // The age is given when an entry is kept and is not renewed by Find, so the entry dropped is
    // the one kept longest ago, however often it was used.
    const auto oldest =
        std::min_element(entries_.begin(), entries_.end(),
                         [](const auto& a, const auto& b) { return a.second.age < b.second.age; });
    entries_.erase(oldest);
  }
  // The order is copied before TakeRows spends the key, and RowsInOrder later measures other
  // orders against it.
  Entry entry{key.order(), {&key.table(), key.parent()}, std::move(rows), ++age_};
  entries_[std::move(key).TakeRows()] = std::move(entry);
}

std::shared_ptr<const void> ReadCache::FindDerived(std::string_view key) const {
  // The shared pointer keeps the value alive for the caller even after Clear or Forget. Its type
  // is not recorded, so the caller has to know from the key what it points to.
  const auto found = derived_.find(key);
  return found != derived_.end() ? found->second.value : nullptr;
}

void ReadCache::KeepDerived(std::string key, std::vector<std::string> tables,
                            std::shared_ptr<const void> value) {
  // As many as the reads kept: a call deriving more starts again from none.
  if (derived_.size() >= kEntriesKept)
    derived_.clear();
  // Forget goes by these table names alone, so a table the value depends on but that is not listed
  // would leave it standing after a write.
  derived_.insert_or_assign(std::move(key), Derived{std::move(tables), std::move(value)});
}

void ReadCache::BeforeStatement(std::string_view sql) {
  // A cheap test for the frequent cases before the words are taken apart; a query written
  // otherwise, in small letters for instance, still ends as kNone below.
  if (empty() || sql.starts_with("SELECT "))  // a query, as the builders begin one
    return;
  std::string_view table;
  switch (EffectOf(sql, table)) {
    case Effect::kNone:
      return;
    case Effect::kTable:
      Forget(table);
      return;
    case Effect::kAll:
      Clear();
      return;
  }
}

void ReadCache::Forget(std::string_view table) {
  // A joined read depends on two tables, so a write to its parent drops it as well; the second
  // pointer is null when there is no join.
  std::erase_if(entries_, [&](const auto& kept) {
    const auto& tables = kept.second.tables;
    return std::any_of(tables.begin(), tables.end(), [&](const TableDefinition* t) {
      return t != nullptr && SameName(t->name, table);
    });
  });
  std::erase_if(derived_, [&](const auto& kept) {
    const std::vector<std::string>& tables = kept.second.tables;
    return std::any_of(tables.begin(), tables.end(),
                       [&](const std::string& t) { return SameName(t, table); });
  });
}

void ReadCache::Clear() {
  entries_.clear();
  derived_.clear();
}

ado::RecordsetPtr LoadAsLayoutOf(Statement& rows, const TableDefinition& table) {
  const SchemaCatalogue& catalogue = SchemaCatalogue::Instance();
  // Without a definition held by the catalogue there is no layout to fill, so the loader is given
  // the table's name alone.
  if (!catalogue.Holds(table))
    return RecordsetLoader::Load(rows, table.name);
  ado::RecordsetPtr target = catalogue.EmptyRecordset(table);
  RecordsetLoader::Append(rows, *target);
  return target;
}

std::string SameValueKey(const com::Variant& converted) {
  std::string key;
  AppendSameValueKey(key, converted);
  return key;
}

// Writes a type byte and then the value in the machine's own byte order, so keys serve for
// equality in memory and their sorting says nothing about size. Text has no length or end mark, so
// whoever joins several keys must store each one's length, as OneOf and Rows do.
void AppendSameValueKey(std::string& key, const com::Variant& converted) {
  key += static_cast<char>(converted.vt());
  const auto putInteger = [&key](int64_t value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    key.append(bytes, sizeof value);
  };
  switch (converted.vt()) {
    case com::VT_BSTR:
      key += converted.bstr();
      break;
    // The column types' own kinds by their value: one column's values are all of one kind.
    case com::VT_I2:
      putInteger(converted.i2());
      break;
    case com::VT_I4:
      putInteger(converted.i4());
      break;
    case com::VT_CY:
      putInteger(converted.cy().raw());
      break;
    case com::VT_R8:
    case com::VT_DATE: {
      // The bits are used as they are, so 0.0 and -0.0 get different keys; in a read's key that
      // costs at most another read.
      const double d = converted.vt() == com::VT_R8 ? converted.r8() : converted.date();
      char bytes[sizeof d];
      std::memcpy(bytes, &d, sizeof d);
      key.append(bytes, sizeof d);
      break;
    }
    default:
      key += converted.Describe();
  }
}

}  // namespace database
