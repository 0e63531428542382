#include "platform/components/QueryConditions.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_set>

#include "platform/database/Dialect.h"
#include "platform/database/Names.h"
#include "platform/database/RecordsetLoader.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace components {
namespace {

std::string_view OperatorText(int op) {
  static constexpr std::string_view kTexts[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
  return kTexts[op];
}

std::string Trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
    ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
    --end;
  return std::string(text.substr(begin, end - begin));
}

// Lists longer than this go to the database as one parameter (Dialect::IntegerList).
constexpr size_t kInlineListLength = 8;

bool IsIntegerType(database::SqlType type) {
  return type == database::SqlType::SmallInt || type == database::SqlType::Int ||
         type == database::SqlType::Money;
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

QueryConditions::QueryConditions(const ComponentInfo& owner, QuerySource source, bool countOnly)
    : owner_(owner), source_(std::move(source)), countOnly_(countOnly) {
  for (const QuerySource::Fixed& fixed : source_.fixed)
    AddCompare(fixed.column, Op::Equal, fixed.value);
}

template <class Step>
HRESULT QueryConditions::Guarded(Step&& step) {
  return ComponentCall::Run(owner_, IQueryConditions::kIid, [&] {
    step();
    return com::S_OK;
  });
}

const database::Column& QueryConditions::ColumnNamed(std::string_view name, bool& onParent) const {
  if (const database::Column* column = source_.table->FindColumn(name)) {
    onParent = false;
    return *column;
  }
  if (source_.parent != nullptr) {
    if (const database::Column* column = source_.parent->FindColumn(name)) {
      onParent = true;
      return *column;
    }
  }
  ThrowFailure(com::E_INVALIDARG,
               "No column \"" + std::string(name) + "\" in table " + source_.table->name);
}

void QueryConditions::CheckValue(const database::Column& column, const com::Variant& value) {
  com::Variant converted;
  if (com::FAILED(value.ChangeType(column.type.varType(), converted))) {
    ThrowFailure(com::DISP_E_TYPEMISMATCH, "The value " + value.Describe() +
                                               " does not fit the column " + column.name + " (" +
                                               column.type.ToTSql() + ")");
  }
}

void QueryConditions::AddCompare(std::string_view name, Op op, const com::Variant& value) {
  bool onParent = false;
  const database::Column& column = ColumnNamed(name, onParent);
  const bool isNull = value.IsNull() || value.IsEmpty();
  if (isNull && op != Op::Equal && op != Op::NotEqual) {
    ThrowFailure(com::E_INVALIDARG, "A bound on " + column.name + " needs a value");
  }
  if (!isNull)
    CheckValue(column, value);
  conditions_.push_back({Kind::Compare, &column, onParent, op, {value}});
}

HRESULT QueryConditions::Equal(const std::string& column, const com::Variant& value) {
  return Guarded([&] { AddCompare(column, Op::Equal, value); });
}

HRESULT QueryConditions::NotEqual(const std::string& column, const com::Variant& value) {
  return Guarded([&] { AddCompare(column, Op::NotEqual, value); });
}

HRESULT QueryConditions::LowerBound(const std::string& column, const com::Variant& value,
                                    int32_t flag) {
  return Guarded([&] { AddCompare(column, flag != 0 ? Op::GreaterOrEqual : Op::Greater, value); });
}

HRESULT QueryConditions::UpperBound(const std::string& column, const com::Variant& value,
                                    int32_t flag) {
  return Guarded([&] { AddCompare(column, flag != 0 ? Op::LessOrEqual : Op::Less, value); });
}

HRESULT QueryConditions::Between(const std::string& column, const com::Variant& low,
                                 const com::Variant& high, int32_t flag) {
  return Guarded([&] {
    // Both bounds are checked before either is kept, so a failure adds nothing.
    bool onParent = false;
    const database::Column& c = ColumnNamed(column, onParent);
    for (const com::Variant* v : {&low, &high}) {
      if (v->IsNull() || v->IsEmpty())
        ThrowFailure(com::E_INVALIDARG, "A range on " + c.name + " needs two values");
      CheckValue(c, *v);
    }
    AddCompare(column, flag != 0 ? Op::GreaterOrEqual : Op::Greater, low);
    AddCompare(column, flag != 0 ? Op::LessOrEqual : Op::Less, high);
  });
}

HRESULT QueryConditions::AddOrValue(const std::string& column, const com::Variant& value,
                                    int32_t /*flag*/) {
  return Guarded([&] {
    bool onParent = false;
    const database::Column& c = ColumnNamed(column, onParent);
    if (!value.IsNull() && !value.IsEmpty())
      CheckValue(c, value);
    for (Condition& existing : conditions_) {
      if (existing.kind == Kind::OneOf && existing.column == &c) {
        existing.values.push_back(value);
        return;
      }
    }
    conditions_.push_back({Kind::OneOf, &c, onParent, Op::Equal, {value}});
  });
}

HRESULT QueryConditions::AddColumnPair(const std::string& column, const std::string& otherColumn,
                                       int32_t code) {
  static constexpr Op kOps[] = {Op::Equal,          Op::NotEqual, Op::LessOrEqual,
                                Op::GreaterOrEqual, Op::Greater,  Op::Less};
  return Guarded([&] {
    if (code < 0 || code > 5)
      ThrowFailure(com::E_INVALIDARG, "Unknown column comparison " + std::to_string(code));
    bool firstOnParent = false;
    bool secondOnParent = false;
    const database::Column& first = ColumnNamed(column, firstOnParent);
    const database::Column& second = ColumnNamed(otherColumn, secondOnParent);
    if (firstOnParent != secondOnParent) {
      ThrowFailure(com::E_INVALIDARG,
                   "Columns " + first.name + " and " + second.name + " are of two tables");
    }
    Condition pair{Kind::Pair, &first, firstOnParent, kOps[code], {}};
    pair.other = &second;
    conditions_.push_back(std::move(pair));
  });
}

HRESULT QueryConditions::SetReferenceDate(int32_t yyyymmdd) {
  return Guarded([&] {
    if (source_.validFrom.empty()) {
      ThrowFailure(com::E_INVALIDARG,
                   "Table " + source_.table->name + " has no validity period for a reference date");
    }
    hasReferenceDate_ = true;
    referenceDate_ = yyyymmdd;
  });
}

HRESULT QueryConditions::SortBy(const std::string& column) {
  return Guarded([&] {
    std::vector<Order> added;
    size_t start = 0;
    while (start <= column.size()) {
      size_t comma = column.find(',', start);
      if (comma == std::string::npos)
        comma = column.size();
      std::string item = Trim(std::string_view(column).substr(start, comma - start));
      bool descending = false;
      const size_t blank = item.find_last_of(" \t");
      if (blank != std::string::npos) {
        const std::string direction = database::LowerName(Trim(item.substr(blank + 1)));
        if (direction != "asc" && direction != "desc") {
          ThrowFailure(com::E_INVALIDARG, "Unknown sort order \"" + item + "\"");
        }
        descending = direction == "desc";
        item = Trim(item.substr(0, blank));
      }
      const database::Column* c = source_.table->FindColumn(item);
      if (c == nullptr) {
        ThrowFailure(com::E_INVALIDARG,
                     "No column \"" + item + "\" to sort table " + source_.table->name + " by");
      }
      added.push_back({c, descending});
      start = comma + 1;
    }
    order_.insert(order_.end(), added.begin(), added.end());
  });
}

const QueryConditions& QueryConditions::Of(IQueryConditions* query, const ComponentInfo& owner) {
  if (query == nullptr)
    ThrowFailure(com::E_POINTER, "No query object");
  com::ComPtr<IQueryAccess> access;
  query->QueryInterface(IQueryAccess::kIid, access.put_void());
  if (!access || access->Conditions().owner_.clsid != owner.clsid) {
    ThrowFailure(com::E_INVALIDARG, "The query object was made by another component");
  }
  return access->Conditions();
}

std::string QueryConditions::OneOfList(const database::Dialect& dialect, const Condition& c,
                                       std::vector<Binding>& bindings, bool& withNull) {
  // Each value counts once: a slip's lines name the same product many times.
  const com::VarType type = c.column->type.varType();
  std::vector<com::Variant> values;
  values.reserve(c.values.size());
  for (const com::Variant& value : c.values) {
    if (value.IsNull() || value.IsEmpty()) {
      withNull = true;
      continue;
    }
    com::Variant converted;
    if (com::FAILED(value.ChangeType(type, converted)))
      CheckValue(*c.column, value);  // throws the refusal the condition was checked with
    values.push_back(std::move(converted));
  }
  const auto parameter = [&](com::Variant value, const database::Column* column) {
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

std::string QueryConditions::Conjunction(database::Session& session, bool parent,
                                         std::vector<Binding>& bindings) const {
  const database::Dialect& dialect = session.dialect();
  std::string sql;
  const auto next = [&](const com::Variant& value, const database::Column* column) {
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
        if (value.IsNull() || value.IsEmpty()) {
          sql += name + (c.op == Op::Equal ? " IS NULL" : " IS NOT NULL");
        } else {
          sql += name + std::string(OperatorText(static_cast<int>(c.op))) + next(value, c.column);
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
        sql += name + std::string(OperatorText(static_cast<int>(c.op))) +
               dialect.QuoteIdentifier(c.other->name);
        break;
    }
  }
  if (!parent && hasReferenceDate_) {
    const database::Column* from = source_.table->FindColumn(source_.validFrom);
    const database::Column* to = source_.table->FindColumn(source_.validTo);
    sql += sql.empty() ? "" : " AND ";
    sql += dialect.QuoteIdentifier(from->name) + " <= " + next(com::Variant(referenceDate_), from);
    sql += " AND " + dialect.QuoteIdentifier(to->name) + " > " +
           next(com::Variant(referenceDate_), to);
  }
  return sql;
}

std::string QueryConditions::WhereClause(database::Session& session,
                                         std::vector<Binding>& bindings) const {
  const database::Dialect& dialect = session.dialect();
  std::string sql = Conjunction(session, false, bindings);
  if (source_.parent != nullptr) {
    const std::string inner = Conjunction(session, true, bindings);
    sql += sql.empty() ? "" : " AND ";
    sql += dialect.QuoteIdentifier(source_.link) + " IN (SELECT " +
           dialect.QuoteIdentifier(source_.parentKey) + " FROM " +
           dialect.QuoteIdentifier(source_.parent->name) +
           (inner.empty() ? "" : " WHERE " + inner) + ")";
  }
  return sql.empty() ? "" : " WHERE " + sql;
}

ado::RecordsetPtr QueryConditions::Open(database::Session& session) const {
  const database::Dialect& dialect = session.dialect();
  const database::TableDefinition& table = *source_.table;
  std::vector<Binding> bindings;
  std::string sql;
  if (countOnly_) {
    sql = "SELECT COUNT(*) FROM " + dialect.QuoteIdentifier(table.name) +
          WhereClause(session, bindings);
  } else {
    sql = "SELECT " + dialect.ColumnList(table) + " FROM " + dialect.QuoteIdentifier(table.name) +
          WhereClause(session, bindings);
    std::string order;
    for (const Order& o : order_) {
      order += (order.empty() ? "" : ", ") + dialect.QuoteIdentifier(o.column->name) +
               (o.descending ? " DESC" : "");
    }
    if (order.empty()) {
      for (const std::string& key : table.keys)
        order += (order.empty() ? "" : ", ") + dialect.QuoteIdentifier(key);
    }
    if (!order.empty())
      sql += " ORDER BY " + order;
  }

  database::Statement statement = session.Prepare(sql);
  for (size_t i = 0; i < bindings.size(); ++i) {
    if (bindings[i].column != nullptr)
      statement.Bind(static_cast<int>(i) + 1, bindings[i].value, bindings[i].column->type);
    else
      statement.Bind(static_cast<int>(i) + 1, bindings[i].value);
  }

  if (!countOnly_)
    return database::RecordsetLoader::Load(statement, table.name);

  statement.Step();
  const com::Variant n = statement.Get(0);
  ado::RecordsetPtr count = ado::MakeRecordset({{"RecordCount", ado::adInteger, 4}});
  count->AddNew();
  count->SetValue(0,
                  com::Variant(n.vt() == com::VT_I4 ? n.i4() : static_cast<int32_t>(n.integer())));
  count->Update();
  count->MoveFirst();
  return count;
}

}  // namespace components
