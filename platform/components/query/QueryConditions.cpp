/*
 * Collects the conditions, sort order and columns of one query, then opens it as rows or as a
 * count. Names are looked up in the table definition, and compared values are tested against the
 * column type, before they reach `query_`, so a bad one is refused when it is set and not when the
 * query runs. The setters run through Guarded, which reports under the owning component. Of turns
 * a caller's interface pointer back into this class and refuses a query made for another
 * component.
 */
#include "platform/components/query/QueryConditions.h"

#include <cctype>
#include <map>
#include <utility>
#include <vector>

#include "platform/database/Names.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace components {
namespace {

database::ConditionQuery QueryOf(const QuerySource& source) {
  if (source.parent == nullptr)
    return database::ConditionQuery(*source.table);
  return database::ConditionQuery(*source.table, *source.parent, source.link, source.parentKey);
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

}  // namespace

// `query_` is built from `source_`, not from the moved-from parameter, so the class must declare
// `source_` before `query_`. The fixed conditions go in ahead of the caller's and outside Guarded,
// so a bad one throws out of the constructor.
QueryConditions::QueryConditions(const ComponentInfo& owner, QuerySource source, bool countOnly)
    : owner_(owner), source_(std::move(source)), countOnly_(countOnly), query_(QueryOf(source_)) {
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

// The source table wins when both tables have the column; the parent is tried second. `onParent`
// is written only when a column is found.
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

// Only tests that the conversion works: `converted` is dropped, and the query later gets the value
// as it came.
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
  // Null and empty pass for equal and not equal, without a type check, but not for a bound, since
  // nothing is ordered before or after them.
  const bool isNull = value.IsNull() || value.IsEmpty();
  if (isNull && op != Op::Equal && op != Op::NotEqual) {
    ThrowFailure(com::E_INVALIDARG, "A bound on " + column.name + " needs a value");
  }
  if (!isNull)
    CheckValue(column, value);
  query_.Compare(column, onParent, op, value);
}

HRESULT QueryConditions::Equal(const std::string& column, const com::Variant& value) {
  return Guarded([&] { AddCompare(column, Op::Equal, value); });
}

HRESULT QueryConditions::NotEqual(const std::string& column, const com::Variant& value) {
  return Guarded([&] { AddCompare(column, Op::NotEqual, value); });
}

HRESULT QueryConditions::LowerBound(const std::string& column, const com::Variant& value,
                                    int32_t flag) {
  // A nonzero `flag` includes the bound itself: a value of 10 gives >= 10, and > 10 when the flag
  // is 0.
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
    // One flag governs both ends: 10 and 20 give >= 10 and <= 20 when it is nonzero, > 10 and < 20
    // when it is 0.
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
    query_.OneOf(c, onParent, value);
  });
}

HRESULT QueryConditions::AddColumnPair(const std::string& column, const std::string& otherColumn,
                                       int32_t code) {
  // Indexed by the caller's `code`, so the order must not change: 2 means <= and 5 means <. The
  // range test has to come before the lookup.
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
    // Both flags are equal at this point, so passing one covers both columns.
    query_.ColumnPair(first, firstOnParent, kOps[code], second);
  });
}

HRESULT QueryConditions::SetReferenceDate(int32_t yyyymmdd) {
  return Guarded([&] {
    // Looked up in the source table alone, never in the parent. Both ends must be found, and a
    // source that leaves either name empty takes no reference date.
    const database::Column* from =
        source_.validFrom.empty() ? nullptr : source_.table->FindColumn(source_.validFrom);
    const database::Column* to =
        source_.validTo.empty() ? nullptr : source_.table->FindColumn(source_.validTo);
    if (from == nullptr || to == nullptr) {
      ThrowFailure(com::E_INVALIDARG,
                   "Table " + source_.table->name + " has no validity period for a reference date");
    }
    query_.ValidAt(*from, *to, yyyymmdd);
  });
}

// Splits the text at commas and takes a word after the last blank as the direction: "A DESC, B"
// gives A descending, then B ascending. Only the source table's columns can sort. The list is
// returned whole or not at all, so a bad item leaves the query's order untouched.
std::vector<std::pair<const database::Column*, bool>> QueryConditions::SortColumns(
    const std::string& column) const {
  std::vector<std::pair<const database::Column*, bool>> added;
  size_t start = 0;
  // With <= a text that is empty or ends in a comma still yields an empty item, which is looked up
  // like any other name and not skipped.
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
  return added;
}

HRESULT QueryConditions::SortBy(const std::string& column) {
  return Guarded([&] {
    // A reader sorts a table the same way call after call: the order of a catalogue table,
    // which never changes, is read from its text once a thread (a few texts per table).
    using Order = std::vector<std::pair<const database::Column*, bool>>;
    // The map is keyed by address, so only tables the catalogue holds may enter; a shorter-lived
    // definition could leave its address to a different table.
    const bool keep = database::SchemaCatalogue::Instance().Holds(*source_.table);
    thread_local std::map<const database::TableDefinition*,
                          std::map<std::string, Order, std::less<>>>
        known;
    constexpr size_t kKnownTables = 64;
    std::map<std::string, Order, std::less<>>* ofTable = nullptr;
    const Order* order = nullptr;
    if (keep) {
      // Must come before `ofTable` is taken, as clearing destroys the inner maps. Only a table not
      // yet known triggers it, the 65th at the latest.
      if (known.size() >= kKnownTables && known.find(source_.table) == known.end())
        known.clear();
      ofTable = &known[source_.table];
      const auto found = ofTable->find(std::string_view(column));
      if (found != ofTable->end())
        order = &found->second;
    }
    Order made;
    if (order == nullptr) {
      made = SortColumns(column);
      order = &made;
      // A kept order is read from the map, whose elements stay in place. Once a table has 64
      // texts, a new one is used from `made` but not kept, so `made` must outlive this block.
      if (ofTable != nullptr && ofTable->size() < kKnownTables)
        order = &ofTable->emplace(column, std::move(made)).first->second;
    }
    for (const auto& [c, descending] : *order)
      query_.OrderBy(*c, descending);
  });
}

HRESULT QueryConditions::SelectColumn(const std::string& column) {
  return Guarded([&] {
    const database::Column* c = source_.table->FindColumn(column);
    if (c == nullptr) {
      ThrowFailure(com::E_INVALIDARG,
                   "No column \"" + column + "\" of table " + source_.table->name + " to answer");
    }
    query_.Select(*c);
  });
}

const QueryConditions& QueryConditions::Of(IQueryConditions* query, const ComponentInfo& owner) {
  if (query == nullptr)
    ThrowFailure(com::E_POINTER, "No query object");
  // The interface query's status is not needed, because a foreign object leaves `access` null. The
  // class id is compared as well, so a query goes only to the component that made it. The returned
  // reference holds no count: the caller must keep `query` alive while using it.
  com::ComPtr<IQueryAccess> access;
  query->QueryInterface(IQueryAccess::kIid, access.put_void());
  if (!access || access->Conditions().owner_.clsid != owner.clsid) {
    ThrowFailure(com::E_INVALIDARG, "The query object was made by another component");
  }
  return access->Conditions();
}

ado::RecordsetPtr QueryConditions::Open(database::Session& session, bool lockRows) const {
  if (!countOnly_)
    return query_.Open(session, lockRows);

  // A count is answered as a recordset too, with one row and the column RecordCount, so callers
  // read both kinds alike. `lockRows` plays no part here.
  database::Statement statement = query_.PrepareCount(session);
  statement.Step();
  const com::Variant n = statement.Get(0);
  ado::RecordsetPtr count = ado::MakeRecordset({{"RecordCount", ado::adInteger, 4}});
  count->AddNew();
  // The column is a 4-byte integer, so a count that arrives in another type is narrowed to 32
  // bits.
  count->SetValue(0,
                  com::Variant(n.vt() == com::VT_I4 ? n.i4() : static_cast<int32_t>(n.integer())));
  count->Update();
  count->MoveFirst();
  return count;
}

}  // namespace components
