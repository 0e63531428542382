#include "platform/database/ConditionQuery.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "platform/com/HResult.h"

#include "platform/database/Dialect.h"
#include "platform/database/RecordsetLoader.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"

namespace database {
namespace {

std::string_view OperatorText(ConditionQuery::Op op) {
  static constexpr std::string_view kTexts[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
  return kTexts[static_cast<int>(op)];
}

bool IsNull(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty();
}

// Longer integer lists go as one parameter: their text, and so its compiling, stays the same
// whatever their length.
constexpr size_t kInlineListLength = 8;

bool IsIntegerType(SqlType type) {
  return type == SqlType::SmallInt || type == SqlType::Int || type == SqlType::Money;
}

// The value as its column stores it: the integer, or a money amount's ten-thousandths.
int64_t StoredInteger(const com::Variant& converted) {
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

// What makes two converted values of one column the same value.
std::string SameValueKey(const com::Variant& converted) {
  std::string key(1, static_cast<char>(converted.vt()));
  switch (converted.vt()) {
    case com::VT_BSTR:
      key += converted.bstr();
      break;
    case com::VT_R8:
    case com::VT_DATE: {
      const double d = converted.vt() == com::VT_R8 ? converted.r8() : converted.date();
      char bytes[sizeof d];
      std::memcpy(bytes, &d, sizeof d);
      key.append(bytes, sizeof d);
      break;
    }
    default:
      key += converted.Describe();
  }
  return key;
}

}  // namespace

ConditionQuery::ConditionQuery(const TableDefinition& table) : table_(table) {}

ConditionQuery::ConditionQuery(const TableDefinition& table, const TableDefinition& parent,
                               std::string link, std::string parentKey)
    : table_(table), parent_(&parent), link_(std::move(link)), parentKey_(std::move(parentKey)) {}

void ConditionQuery::Compare(const Column& column, bool onParent, Op op, com::Variant value) {
  conditions_.push_back({Kind::Compare, &column, onParent, op, {std::move(value)}});
}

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

void ConditionQuery::ValidAt(const Column& from, const Column& to, int32_t date) {
  validity_ = Validity{&from, &to, date};
}

void ConditionQuery::OrderBy(const Column& column, bool descending) {
  order_.push_back({&column, descending});
}

std::string ConditionQuery::OneOfList(const Dialect& dialect, const Condition& c,
                                      std::vector<Binding>& bindings, bool& withNull) {
  // Each value counts once: a slip's lines name the same product many times.
  const com::VarType type = c.column->type.varType();
  std::vector<com::Variant> values;
  values.reserve(c.values.size());
  for (const com::Variant& value : c.values) {
    if (IsNull(value)) {
      withNull = true;
      continue;
    }
    com::Variant converted;
    if (com::FAILED(value.ChangeType(type, converted))) {
      throw com::ComError(
          com::DISP_E_TYPEMISMATCH,
          "The value " + value.Describe() + " does not fit the column " + c.column->name);
    }
    values.push_back(std::move(converted));
  }
  const auto parameter = [&](com::Variant value, const Column* column) {
    bindings.push_back({std::move(value), column});
    return dialect.Parameter(static_cast<int>(bindings.size()));
  };

  std::string list;
  if (IsIntegerType(c.column->type.type)) {
    std::vector<int64_t> numbers;
    numbers.reserve(values.size());
    for (const com::Variant& value : values)
      numbers.push_back(StoredInteger(value));
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    if (numbers.size() > kInlineListLength) {
      // Bound as it is: the list's text is the parameter's value, never part of the SQL.
      parameter(com::Variant(dialect.IntegerListValue(numbers)), nullptr);
      return dialect.IntegerList(static_cast<int>(bindings.size()));
    }
    std::vector<bool> listed(numbers.size());
    for (com::Variant& value : values) {
      const auto at = static_cast<size_t>(
          std::lower_bound(numbers.begin(), numbers.end(), StoredInteger(value)) - numbers.begin());
      if (listed[at])
        continue;
      listed[at] = true;
      list += list.empty() ? "" : ", ";
      list += parameter(std::move(value), c.column);
    }
    return list;
  }
  std::unordered_set<std::string> seen;
  for (com::Variant& value : values) {
    if (!seen.insert(SameValueKey(value)).second)
      continue;
    list += list.empty() ? "" : ", ";
    list += parameter(std::move(value), c.column);
  }
  return list;
}

std::string ConditionQuery::Conjunction(const Session& session, bool parent,
                                        std::vector<Binding>& bindings) const {
  const Dialect& dialect = session.dialect();
  std::string sql;
  const auto next = [&](const com::Variant& value, const Column* column) {
    bindings.push_back({value, column});
    return dialect.Parameter(static_cast<int>(bindings.size()));
  };
  for (const Condition& c : conditions_) {
    if (c.onParent != parent)
      continue;
    sql += sql.empty() ? "" : " AND ";
    const std::string name = dialect.QuoteIdentifier(c.column->name);
    switch (c.kind) {
      case Kind::Compare: {
        const com::Variant& value = c.values.front();
        if (IsNull(value)) {
          sql += name + (c.op == Op::Equal ? " IS NULL" : " IS NOT NULL");
        } else {
          sql += name + std::string(OperatorText(c.op)) + next(value, c.column);
        }
        break;
      }
      case Kind::OneOf: {
        bool withNull = false;
        const std::string list = OneOfList(dialect, c, bindings, withNull);
        std::string test = list.empty() ? "" : name + " IN (" + list + ")";
        if (withNull)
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
    sql += dialect.QuoteIdentifier(validity_->from->name) +
           " <= " + next(com::Variant(validity_->date), validity_->from);
    sql += " AND " + dialect.QuoteIdentifier(validity_->to->name) + " > " +
           next(com::Variant(validity_->date), validity_->to);
  }
  return sql;
}

std::string ConditionQuery::WhereClause(const Session& session,
                                        std::vector<Binding>& bindings) const {
  const Dialect& dialect = session.dialect();
  std::string sql = Conjunction(session, false, bindings);
  if (parent_ != nullptr) {
    const std::string inner = Conjunction(session, true, bindings);
    sql += sql.empty() ? "" : " AND ";
    sql += dialect.QuoteIdentifier(link_) + " IN (SELECT " + dialect.QuoteIdentifier(parentKey_) +
           " FROM " + dialect.QuoteIdentifier(parent_->name) +
           (inner.empty() ? "" : " WHERE " + inner) + ")";
  }
  return sql.empty() ? "" : " WHERE " + sql;
}

Statement ConditionQuery::Bound(Session& session, const std::string& sql,
                                const std::vector<Binding>& bindings) const {
  Statement statement = session.Prepare(sql);
  for (size_t i = 0; i < bindings.size(); ++i) {
    if (bindings[i].column != nullptr)
      statement.Bind(static_cast<int>(i) + 1, bindings[i].value, bindings[i].column->type);
    else
      statement.Bind(static_cast<int>(i) + 1, bindings[i].value);
  }
  return statement;
}

Statement ConditionQuery::Prepare(Session& session) const {
  const Dialect& dialect = session.dialect();
  std::vector<Binding> bindings;
  std::string sql = "SELECT " + dialect.ColumnList(table_) + " FROM " +
                    dialect.QuoteIdentifier(table_.name) + WhereClause(session, bindings);
  std::string order;
  for (const Order& o : order_) {
    order += (order.empty() ? "" : ", ") + dialect.QuoteIdentifier(o.column->name) +
             (o.descending ? " DESC" : "");
  }
  if (order.empty()) {
    for (const std::string& key : table_.keys)
      order += (order.empty() ? "" : ", ") + dialect.QuoteIdentifier(key);
  }
  if (!order.empty())
    sql += " ORDER BY " + order;
  return Bound(session, sql, bindings);
}

Statement ConditionQuery::PrepareCount(Session& session) const {
  std::vector<Binding> bindings;
  const std::string sql = "SELECT COUNT(*) FROM " + session.dialect().QuoteIdentifier(table_.name) +
                          WhereClause(session, bindings);
  return Bound(session, sql, bindings);
}

ado::RecordsetPtr ConditionQuery::Open(Session& session) const {
  Statement rows = Prepare(session);
  return RecordsetLoader::Load(rows, table_.name);
}

}  // namespace database
