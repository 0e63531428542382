/*
 * Turns collected conditions, orders and selected columns into one parameterised SELECT and opens
 * it as a recordset. Build first gathers the values to bind and a ConditionShape per condition,
 * then gets the SQL from the shapes alone, so queries that differ only in their values share one
 * text, kept per thread. Bound finally attaches the values by position, which works only because
 * CollectBindings and Conjunction walk the conditions in the same order: the table's own, the
 * validity dates, then the parent's. Open may answer from the session's kept reads instead, under
 * a key that does include the values. Columns and the parent are held by address and must outlive
 * the query.
 */
#include "platform/database/ConditionQuery.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/com/HResult.h"

#include "platform/database/Dialect.h"
#include "platform/database/ReadCache.h"
#include "platform/database/RecordsetLoader.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/StatementCache.h"

namespace database {
namespace {

// The operator's numeric value is the index, so the texts must stay in the order in which Op
// declares its operators.
std::string_view OperatorText(ConditionQuery::Op op) {
  static constexpr std::string_view kTexts[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
  return kTexts[static_cast<int>(op)];
}

// An empty variant counts as NULL, so a value that was never set is tested with IS NULL and takes
// no parameter.
bool IsNull(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty();
}

// Finds a kept text by a key's bytes, wherever they are.
struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const noexcept {
    return std::hash<std::string_view>{}(key);
  }
};

// Longer integer lists go as one parameter: their text, and so its compiling, stays the same
// whatever their length.
constexpr size_t kInlineListLength = 8;

// Money belongs here because it is stored as a whole number of ten-thousandths, so its values sort
// and compare exactly.
bool IsIntegerType(SqlType type) {
  return type == SqlType::SmallInt || type == SqlType::Int || type == SqlType::Money;
}

// The value as its column stores it: the integer, or a money amount's ten-thousandths.
int64_t StoredInteger(const com::Variant& converted) {
  // A money amount of 12.5 gives 125000, the number its column holds.
  switch (converted.vt()) {
    case com::VT_I2:
      return converted.i2();
    case com::VT_I4:
      return converted.i4();
    case com::VT_CY:
      return converted.cy().raw();
    default:
      return converted.integer();
  }
}

}  // namespace

// A query has a few conditions and an order or two: room for them once.
constexpr size_t kUsualConditions = 4;

ConditionQuery::ConditionQuery(const TableDefinition& table) : table_(table) {
  conditions_.reserve(kUsualConditions);
}

ConditionQuery::ConditionQuery(const TableDefinition& table, const TableDefinition& parent,
                               std::string link, std::string parentKey)
    : table_(table), parent_(&parent), link_(std::move(link)), parentKey_(std::move(parentKey)) {
  conditions_.reserve(kUsualConditions);
}

void ConditionQuery::Compare(const Column& column, bool onParent, Op op, com::Variant value) {
  conditions_.push_back({Kind::Compare, &column, onParent, op, {std::move(value)}});
}

// Calls for the same column, known by its address, add to one condition. Values 5 and 7 so become
// a single IN list; as two conditions joined by AND they would match no row.
void ConditionQuery::OneOf(const Column& column, bool onParent, com::Variant value) {
  for (Condition& existing : conditions_) {
    if (existing.kind == Kind::OneOf && existing.column == &column) {
      existing.values.push_back(std::move(value));
      return;
    }
  }
  conditions_.push_back({Kind::OneOf, &column, onParent, Op::Equal, {std::move(value)}});
}

void ConditionQuery::ColumnPair(const Column& column, bool onParent, Op op, const Column& other) {
  Condition pair{Kind::Pair, &column, onParent, op, {}};
  pair.other = &other;
  conditions_.push_back(std::move(pair));
}

// The period includes its start and excludes its end: a row from 100 to 200 is valid at 100 and at
// 199, but not at 200. A second call replaces the first.
void ConditionQuery::ValidAt(const Column& from, const Column& to, int32_t date) {
  validity_ = Validity{&from, &to, date};
}

void ConditionQuery::OrderBy(const Column& column, bool descending) {
  order_.push_back({&column, descending});
}

// The first column selected replaces the full column list, and a column selected twice is read
// once, at its first place.
void ConditionQuery::Select(const Column& column) {
  if (std::find(selected_.begin(), selected_.end(), &column) == selected_.end())
    selected_.push_back(&column);
}

// Adds the parameters of one IN test and records in shape how many there are. For 7, 3, 7 and NULL
// on an int column it binds 7 and 3, sets parameters to 2 and withNull to true, and Conjunction
// writes an IN list of two parameters, OR IS NULL.
void ConditionQuery::OneOfBindings(const Dialect& dialect, const Condition& c,
                                   std::vector<Binding>& bindings, ConditionShape& shape) {
  // Each value counts once: a slip's lines name the same product many times.
  const com::VarType type = c.column->type.varType();
  // Values are converted to the column's type before they are compared, so duplicates given in
  // different variant types are still recognised. One that does not convert throws, before the
  // statement is prepared.
  const auto convert = [&](const com::Variant& value) {
    com::Variant converted;
    if (com::FAILED(value.ChangeType(type, converted))) {
      throw com::ComError(
          com::DISP_E_TYPEMISMATCH,
          "The value " + value.Describe() + " does not fit the column " + c.column->name);
    }
    return converted;
  };
  // One value (a one-line slip's) repeats nothing.
  if (c.values.size() == 1 && !IsNull(c.values.front())) {
    bindings.push_back({convert(c.values.front()), c.column});
    shape.parameters = 1;
    return;
  }
  // A lone NULL comes this way too: values stays empty and just withNull is set, which leaves IS
  // NULL as the whole test.
  std::vector<com::Variant> values;
  values.reserve(c.values.size());
  for (const com::Variant& value : c.values) {
    if (IsNull(value)) {
      shape.withNull = true;
      continue;
    }
    values.push_back(convert(value));
  }

  if (IsIntegerType(c.column->type.type)) {
    std::vector<int64_t> numbers;
    numbers.reserve(values.size());
    for (const com::Variant& value : values)
      numbers.push_back(StoredInteger(value));
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    // The limit applies to distinct values: twenty values with eight distinct ones still take
    // eight parameters, while nine distinct ones go as one list. The list is bound without a
    // column, since its text is not a value of the column's integer type.
    if (numbers.size() > kInlineListLength) {
      // Bound as it is: the list's text is the parameter's value, never part of the SQL.
      bindings.push_back({com::Variant(dialect.IntegerListValue(numbers)), nullptr});
      shape.asList = true;
      return;
    }
    // The sorted numbers serve only to find duplicates; the parameters keep the order in which the
    // values first came. For 7, 3, 7 the positions are 1, 0, 1, so the third value finds its mark
    // set and is skipped.
    std::vector<bool> listed(numbers.size());
    for (com::Variant& value : values) {
      const auto at = static_cast<size_t>(
          std::lower_bound(numbers.begin(), numbers.end(), StoredInteger(value)) - numbers.begin());
      if (listed[at])
        continue;
      listed[at] = true;
      bindings.push_back({std::move(value), c.column});
      ++shape.parameters;
    }
    return;
  }
  // Other types have no stored integer to sort by, so duplicates are found by their SameValueKey
  // and the first of each is bound.
  std::unordered_set<std::string> seen;
  for (com::Variant& value : values) {
    if (!seen.insert(SameValueKey(value)).second)
      continue;
    bindings.push_back({std::move(value), c.column});
    ++shape.parameters;
  }
}

// Handles either the table's own conditions or the parent's, as parent says. Shapes are indexed by
// the condition's place in conditions_, so the two calls fill different entries of one vector. Any
// change to the order of bindings here needs the same change in Conjunction, or values land on the
// wrong parameters.
void ConditionQuery::CollectBindings(const Dialect& dialect, bool parent,
                                     std::vector<Binding>& bindings,
                                     std::vector<ConditionShape>& shapes) const {
  for (size_t i = 0; i < conditions_.size(); ++i) {
    const Condition& c = conditions_[i];
    if (c.onParent != parent)
      continue;
    ConditionShape& shape = shapes[i];
    switch (c.kind) {
      case Kind::Compare:
        if (IsNull(c.values.front())) {
          shape.withNull = true;
        } else {
          bindings.push_back({c.values.front(), c.column});
          shape.parameters = 1;
        }
        break;
      case Kind::OneOf:
        OneOfBindings(dialect, c, bindings, shape);
        break;
      case Kind::Pair:
        break;
    }
  }
  // The validity dates belong to the table itself, so they follow its conditions and precede the
  // parent's.
  if (!parent && validity_) {
    bindings.push_back({com::Variant(validity_->date), validity_->from});
    bindings.push_back({com::Variant(validity_->date), validity_->to});
  }
}

// Writes the tests of one side joined by AND, or an empty string when there are none. The
// parameter counter is shared by both calls: if the table's own tests use 1 and 2, the parent's
// start at 3.
std::string ConditionQuery::Conjunction(const Dialect& dialect, bool parent,
                                        const std::vector<ConditionShape>& shapes,
                                        int& parameter) const {
  std::string sql;
  const auto next = [&] { return dialect.Parameter(++parameter); };
  for (size_t i = 0; i < conditions_.size(); ++i) {
    const Condition& c = conditions_[i];
    if (c.onParent != parent)
      continue;
    const ConditionShape& shape = shapes[i];
    sql += sql.empty() ? "" : " AND ";
    const std::string name = dialect.QuoteIdentifier(c.column->name);
    switch (c.kind) {
      case Kind::Compare:
        // In SQL a comparison with NULL is never true, so equality is written as IS NULL and
        // another operator as IS NOT NULL, without a parameter.
        if (shape.withNull) {
          sql += name + (c.op == Op::Equal ? " IS NULL" : " IS NOT NULL");
        } else {
          sql += name + std::string(OperatorText(c.op)) + next();
        }
        break;
      case Kind::OneOf: {
        std::string list;
        if (shape.asList) {
          list = dialect.IntegerList(++parameter);
        } else {
          for (int k = 0; k < shape.parameters; ++k)
            list += (k == 0 ? "" : ", ") + next();
        }
        // NULL inside an IN list would match nothing, so it gets its own IS NULL test. The
        // brackets keep that OR from spreading over the neighbouring tests joined by AND.
        std::string test = list.empty() ? "" : name + " IN (" + list + ")";
        if (shape.withNull)
          test += (test.empty() ? "" : " OR ") + name + " IS NULL";
        sql += "(" + test + ")";
        break;
      }
      case Kind::Pair:
        sql += name + std::string(OperatorText(c.op)) + dialect.QuoteIdentifier(c.other->name);
        break;
    }
  }
  if (!parent && validity_) {
    sql += sql.empty() ? "" : " AND ";
    sql += dialect.QuoteIdentifier(validity_->from->name) + " <= " + next();
    sql += " AND " + dialect.QuoteIdentifier(validity_->to->name) + " > " + next();
  }
  return sql;
}

// Depends on the shapes and not on the values, which is what allows the text to be kept and
// reused. The parent's tests go into a subselect on the link column, so a row comes back once
// however many parent rows match it.
std::string ConditionQuery::Text(const Dialect& dialect, bool count, bool lock,
                                 const std::vector<ConditionShape>& shapes) const {
  int parameter = 0;
  std::string where = Conjunction(dialect, false, shapes, parameter);
  if (parent_ != nullptr) {
    const std::string inner = Conjunction(dialect, true, shapes, parameter);
    where += where.empty() ? "" : " AND ";
    where += dialect.QuoteIdentifier(link_) + " IN (SELECT " + dialect.QuoteIdentifier(parentKey_) +
             " FROM " + dialect.QuoteIdentifier(parent_->name) +
             (inner.empty() ? "" : " WHERE " + inner) + ")";
  }
  std::string sql = "SELECT ";
  if (count) {
    sql += "COUNT(*)";
  } else if (selected_.empty()) {
    sql += dialect.ColumnList(table_);
  } else {
    for (size_t i = 0; i < selected_.size(); ++i)
      sql += (i == 0 ? "" : ", ") + dialect.QuoteIdentifier(selected_[i]->name);
  }
  sql += " FROM " + dialect.QuoteIdentifier(table_.name);
  if (!where.empty())
    sql += " WHERE " + where;
  // A count returns one row, so it needs neither an order nor a lock clause.
  if (count)
    return sql;
  std::string order;
  for (const Order& o : order_) {
    order += (order.empty() ? "" : ", ") + dialect.QuoteIdentifier(o.column->name) +
             (o.descending ? " DESC" : "");
  }
  // Without an order of its own the query sorts by the table's keys. A given order is used as it
  // stands, with no keys added to settle ties.
  if (order.empty()) {
    for (const std::string& key : table_.keys)
      order += (order.empty() ? "" : ", ") + dialect.QuoteIdentifier(key);
  }
  if (!order.empty())
    sql += " ORDER BY " + order;
  if (lock)
    sql += dialect.LockRowsClause();
  return sql;
}

// The returned view points into room or spill, so both must outlive its use.
std::string_view ConditionQuery::ShapeKey(const Dialect& dialect, bool count, bool lock,
                                          const std::vector<ConditionShape>& shapes,
                                          std::span<char> room, std::string& spill) const {
  // Everything the text is made of: the dialect's kind, the definitions (catalogue objects, so
  // their addresses name them), and per condition what it tests and how many parameters it
  // takes. Values never enter it. Its length is known before it is written, so it is written
  // in place, on the stack when it fits: this runs for every query a call makes.
  constexpr size_t kHead = sizeof(size_t) + 2 * sizeof(bool) + 2 * sizeof(const TableDefinition*);
  // These sizes must match what put writes below. With 8-byte pointers and a 4-byte int, four
  // conditions and one order, without parent or selection, take 26 + 88 + 16 + 9 + 8 + 8 = 155
  // bytes.
  constexpr size_t kCondition = 2 * sizeof(char) + 2 * sizeof(const Column*) + sizeof(int);
  constexpr size_t kOrder = sizeof(const Column*) + sizeof(bool);
  const size_t length = kHead + conditions_.size() * kCondition + 2 * sizeof(const Column*) +
                        order_.size() * kOrder + sizeof(size_t) +
                        selected_.size() * sizeof(const Column*) + sizeof(size_t) + link_.size() +
                        parentKey_.size();
  char* at = room.data();
  if (length > room.size()) {
    spill.resize(length);
    at = spill.data();
  }
  char* const begin = at;
  const auto put = [&at](const auto& value) {
    // Copied bytewise because the fields are packed without padding and may lie unaligned.
    std::memcpy(at, &value, sizeof value);
    at += sizeof value;
  };
  put(typeid(dialect).hash_code());
  put(count);
  put(lock);
  put(&table_);
  put(parent_);
  for (size_t i = 0; i < conditions_.size(); ++i) {
    const Condition& c = conditions_[i];
    const ConditionShape& shape = shapes[i];
    // The highest operator, 5, shifted by one is 10, so operator and onParent stay within the low
    // four bits and do not touch the kind.
    put(static_cast<char>(static_cast<int>(c.kind) << 4 | static_cast<int>(c.op) << 1 |
                          static_cast<int>(c.onParent)));
    put(c.column);
    put(c.other);
    // Lists of two and three values differ in text and so in key. Lists sent as one parameter
    // leave the count at 0, so nine values and nine hundred share a key.
    put(shape.parameters);
    put(static_cast<char>(shape.asList << 1 | shape.withNull));
  }
  put(validity_ ? validity_->from : nullptr);
  put(validity_ ? validity_->to : nullptr);
  for (const Order& o : order_) {
    put(o.column);
    put(o.descending);
  }
  put(selected_.size());
  for (const Column* c : selected_)
    put(c);
  // The joined query's link names come last, with their lengths: texts, not addresses.
  put(link_.size());
  std::memcpy(at, link_.data(), link_.size());
  at += link_.size();
  std::memcpy(at, parentKey_.data(), parentKey_.size());
  at += parentKey_.size();
  assert(static_cast<size_t>(at - begin) == length);
  return {begin, static_cast<size_t>(at - begin)};
}

Statement ConditionQuery::Build(Session& session, bool count, bool lock) const {
  session.SettleIncrements(table_);
  if (parent_ != nullptr)
    session.SettleIncrements(*parent_);
  const Dialect& dialect = session.dialect();
  std::vector<Binding> bindings;
  bindings.reserve(conditions_.size() + 2);  // and the reference date's two
  std::vector<ConditionShape> shapes(conditions_.size());
  // The table's own bindings must come before the parent's, as Text numbers its parameters that
  // way.
  CollectBindings(dialect, false, bindings, shapes);
  if (parent_ != nullptr)
    CollectBindings(dialect, true, bindings, shapes);

  // The same shape of query is asked again and again (a reader asks each master per line):
  // its text is made once per thread. Only catalogue tables, which live as long as the process,
  // are kept by address.
  const SchemaCatalogue& catalogue = SchemaCatalogue::Instance();
  // A definition outside the catalogue could be destroyed and its address reused by another, whose
  // query would then find the wrong text. Such queries build their text each time.
  const bool keep = catalogue.Holds(table_) && (parent_ == nullptr || catalogue.Holds(*parent_));
  if (!keep)
    return Bound(session.Prepare(Text(dialect, count, lock, shapes)), bindings);
  constexpr size_t kKeptTexts = 512;
  // Each text is kept with its hash for the statement cache, which then knows it by its address.
  struct KeptText {
    std::shared_ptr<const std::string> sql;
    size_t hash;
  };
  // Being per thread, the map needs no lock. The transparent hash and comparison let find take the
  // key's view without first copying it into a string.
  thread_local std::unordered_map<std::string, KeptText, KeyHash, std::equal_to<>> texts;
  std::array<char, 384> room;
  std::string spill;
  const std::string_view key = ShapeKey(dialect, count, lock, shapes, room, spill);
  auto found = texts.find(key);
  if (found == texts.end()) {
    // A full map is emptied as a whole; the cost is that each text is made again when next asked
    // for.
    if (texts.size() >= kKeptTexts)
      texts.clear();
    auto sql = std::make_shared<const std::string>(Text(dialect, count, lock, shapes));
    const size_t hash = StatementCache::TextHash(*sql);
    // The key's bytes are copied here, because the view points into this call's local buffers.
    found = texts.emplace(std::string(key), KeptText{std::move(sql), hash}).first;
  }
  return Bound(session.Prepare(found->second.sql, found->second.hash), bindings);
}

// Parameters count from 1, so the first binding goes to parameter 1. A binding without a column,
// the integer list, is bound with no column type.
Statement ConditionQuery::Bound(Statement statement, const std::vector<Binding>& bindings) const {
  for (size_t i = 0; i < bindings.size(); ++i) {
    if (bindings[i].column != nullptr)
      statement.Bind(static_cast<int>(i) + 1, bindings[i].value, bindings[i].column->type);
    else
      statement.Bind(static_cast<int>(i) + 1, bindings[i].value);
  }
  return statement;
}

Statement ConditionQuery::Prepare(Session& session, bool lockRows) const {
  // The session is told of the coming rewrite before the SELECT is built, even when it does not
  // lock read rows; LocksReadRows decides just about the lock clause.
  if (lockRows)
    session.BeforeReadToRewrite();
  return Build(session, false, lockRows && session.LocksReadRows());
}

Statement ConditionQuery::PrepareCount(Session& session) const {
  return Build(session, true, false);
}

// Describes the rows the query would read, values included, or gives nullopt when a table is
// outside the catalogue or the key does not accept a value. Selected columns are not part of it,
// so it must not be used for a query that has them; Open returns before that.
std::optional<ReadKey> ConditionQuery::KeyOfRows() const {
  const SchemaCatalogue& catalogue = SchemaCatalogue::Instance();
  if (!catalogue.Holds(table_) || (parent_ != nullptr && !catalogue.Holds(*parent_)))
    return std::nullopt;
  ReadKey key(table_);
  if (parent_ != nullptr)
    key.Parent(*parent_, link_, parentKey_);
  for (const Condition& c : conditions_) {
    // The cast relies on both Op enumerations listing the operators in the same order.
    const auto op = static_cast<ReadKey::Op>(c.op);
    bool fits = true;
    switch (c.kind) {
      case Kind::Compare:
        fits = key.Compare(*c.column, c.onParent, op, c.values.front());
        break;
      case Kind::OneOf:
        fits = key.OneOf(*c.column, c.onParent, c.values);
        break;
      case Kind::Pair:
        key.Pair(*c.column, c.onParent, op, *c.other);
        break;
    }
    if (!fits)
      return std::nullopt;
  }
  if (validity_) {
    const com::Variant date(validity_->date);
    if (!key.Compare(*validity_->from, false, ReadKey::Op::LessOrEqual, date) ||
        !key.Compare(*validity_->to, false, ReadKey::Op::Greater, date))
      return std::nullopt;
  }
  for (const Order& o : order_)
    key.OrderBy(*o.column, o.descending);
  // Mirrors the default order in Text, so a query that spells out the key order gets the same key
  // as one that gives none.
  if (order_.empty()) {
    for (const std::string& name : table_.keys) {
      if (const Column* column = table_.FindColumn(name))
        key.OrderBy(*column, false);
    }
  }
  return key;
}

ado::RecordsetPtr ConditionQuery::Open(Session& session, bool lockRows) const {
  // The kept reads hold whole rows: a read of some columns neither answers from them nor is kept.
  if (!selected_.empty()) {
    ado::RecordsetPtr rows =
        ado::MakeRecordset(SchemaCatalogue::Instance().SelectedFieldsOf(table_, selected_));
    Statement statement = Prepare(session, lockRows);
    RecordsetLoader::Append(statement, *rows);
    return rows;
  }
  // A locking read passes by the kept reads: a kept answer would lock nothing in the database.
  ReadCache* kept = lockRows ? nullptr : session.KeptReads();
  std::optional<ReadKey> key;
  if (kept != nullptr) {
    // Increments kept for the commit are written first, so the kept reads see what they add.
    session.SettleIncrements(table_);
    // Build settles increments as well, but it does not run when kept rows answer the query.
    if (parent_ != nullptr)
      session.SettleIncrements(*parent_);
    key = KeyOfRows();
  }
  // The statement is prepared inside the callback, so its SQL is built only if the database has to
  // be read.
  return ReadThroughKept(
      kept, std::move(key), [&] { return Prepare(session, lockRows); }, table_);
}

}  // namespace database
