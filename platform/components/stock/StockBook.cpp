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

}  // namespace

void StockBook::Add(int32_t product, int32_t warehouse, const std::vector<Change>& changes) {
  const database::TableDefinition& table = database::SchemaCatalogue::Instance().Table("NZms");
  auto session = database::Database::ThreadSession();
  // A new row starts at 0 throughout; a stored row's figures without a change stay as they are.
  // The row's increment is made in place and handed on whole: a slip moves dozens of rows.
  std::vector<database::Increment> rows(1);
  database::Increment& row = rows.front();
  row.keys = {{"NZmsNSmsmOldID", com::Variant(product)},
              {"NZmsNEmsSoOldID", com::Variant(warehouse)}};
  std::vector<database::Addend>& added = row.added;
  added.reserve(std::size(kNZmsFigures) + changes.size());
  for (const std::string_view figure : kNZmsFigures)
    added.push_back({std::string(figure), {}, com::Variant(com::Currency())});
  for (const Change& change : changes) {
    auto figure = std::find_if(added.begin(), added.end(),
                               [&](const auto& value) { return value.column == change.column; });
    if (figure == added.end())
      figure = added.insert(added.end(), {change.column, {}, {}});
    const com::Currency before = figure->value.IsEmpty() ? com::Currency() : figure->value.ToCy();
    figure->value = com::Variant(before + change.amount);
    figure->newValue = com::Variant();  // a new row takes the change
  }
  database::TableWriter(*session, table).AddTo(std::move(rows));
}

}  // namespace components
