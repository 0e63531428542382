#include "platform/components/stock/StockBook.h"

#include <algorithm>
#include <iterator>
#include <string>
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
  increment.keys.reserve(2);
  increment.keys.push_back({"NZmsNSmsmOldID", com::Variant(row.product)});
  increment.keys.push_back({"NZmsNEmsSoOldID", com::Variant(row.warehouse)});
  std::vector<database::Addend>& added = increment.added;
  added.reserve(std::size(kNZmsFigures) + row.changes.size());
  added = Untouched();
  for (const StockBook::Change& change : row.changes) {
    // The figures start in the order of kNZmsFigures: a known one is found by its place.
    const auto known = std::find(std::begin(kNZmsFigures), std::end(kNZmsFigures), change.column);
    auto figure = known != std::end(kNZmsFigures)
                      ? added.begin() + (known - std::begin(kNZmsFigures))
                      : std::find_if(added.begin(), added.end(), [&](const auto& value) {
                          return value.column == change.column;
                        });
    if (figure == added.end())
      figure = added.insert(added.end(), {std::string(change.column), {}, {}});
    const com::Currency before = figure->value.IsEmpty() ? com::Currency() : figure->value.ToCy();
    figure->value = com::Variant(before + change.amount);
    figure->newValue = com::Variant();  // a new row takes the change
  }
  return increment;
}

}  // namespace

void StockBook::Add(int32_t product, int32_t warehouse, std::span<const Change> changes) {
  const Row row{product, warehouse, changes};
  Add(std::span<const Row>(&row, 1));
}

void StockBook::Add(std::span<const Row> rows) {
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
