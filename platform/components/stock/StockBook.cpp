#include "platform/components/stock/StockBook.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/database/Database.h"
#include "platform/database/Increment.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableWriter.h"
#include "schemagen/columns/totals.h"

namespace components {
namespace {

using nuvschema::columns::kNZmsFigures;

// Every figure of a new row at 0, a stored row's left as it is: the start of each row's
// increment, made once on a thread (a slip moves dozens of rows).
const std::vector<database::Addend>& Untouched() {
  thread_local const std::vector<database::Addend> untouched = [] {
    std::vector<database::Addend> added;
    added.reserve(std::size(kNZmsFigures));
    for (const std::string_view figure : kNZmsFigures)
      added.push_back({std::string(figure), {}, com::Variant(com::Currency())});
    return added;
  }();
  return untouched;
}

// A new row starts at 0 throughout; a stored row's figures without a change stay as they are.
database::Increment RowIncrement(const StockBook::Row& row) {
  database::Increment increment;
  increment.keys = {{"NZmsNSmsmOldID", com::Variant(row.product)},
                    {"NZmsNEmsSoOldID", com::Variant(row.warehouse)}};
  std::vector<database::Addend>& added = increment.added;
  added.reserve(std::size(kNZmsFigures) + row.changes.size());
  added = Untouched();
  for (const StockBook::Change& change : row.changes) {
    auto figure = std::find_if(added.begin(), added.end(),
                               [&](const auto& value) { return value.column == change.column; });
    if (figure == added.end())
      figure = added.insert(added.end(), {change.column, {}, {}});
    const com::Currency before = figure->value.IsEmpty() ? com::Currency() : figure->value.ToCy();
    figure->value = com::Variant(before + change.amount);
    figure->newValue = com::Variant();  // a new row takes the change
  }
  return increment;
}

}  // namespace

void StockBook::Add(int32_t product, int32_t warehouse, const std::vector<Change>& changes) {
  Add({{product, warehouse, changes}});
}

void StockBook::Add(const std::vector<Row>& rows) {
  if (rows.empty())
    return;
  const database::TableDefinition& table = database::SchemaCatalogue::Instance().Table("NZms");
  auto session = database::Database::ThreadSession();
  // Each row's increment is made in place and handed on whole: a slip moves dozens of rows.
  std::vector<database::Increment> increments(rows.size());
  for (size_t i = 0; i < rows.size(); ++i)
    increments[i] = RowIncrement(rows[i]);
  database::TableWriter(*session, table).AddTo(std::move(increments));
}

}  // namespace components
