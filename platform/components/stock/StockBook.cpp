#include "platform/components/stock/StockBook.h"

#include "platform/components/query/RowWriter.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"
#include "platform/database/Transaction.h"

namespace components {
namespace {

// The figures a new balance row starts with at 0.
constexpr const char* kFigures[] = {"NZmsZai", "NZmsHzan", "NZmsKzan", "NZmsJzan",  "NZmsShip",
                                    "NZmsChu", "NZmsSai",  "NZmsZai2", "NZmsHzan2", "NZmsHtan"};

}  // namespace

void StockBook::Add(int32_t product, int32_t warehouse, const std::vector<Change>& changes) {
  const database::TableDefinition& table = database::SchemaCatalogue::Instance().Table("NZms");
  auto session = database::Database::ThreadSession();
  database::Transaction transaction(*session);
  database::TableQuery balance(table);
  balance.Where("NZmsNSmsmOldID", com::Variant(product))
      .Where("NZmsNEmsSoOldID", com::Variant(warehouse));
  ado::RecordsetPtr stored = balance.Open(*session);
  RowWriter writer(*session, table);

  if (stored->IsBOF() && stored->IsEOF()) {
    ado::RecordsetPtr row = database::SchemaCatalogue::Instance().EmptyRecordset("NZms");
    row->AddNew();
    row->SetValue("NZmsNSmsmOldID", com::Variant(product));
    row->SetValue("NZmsNEmsSoOldID", com::Variant(warehouse));
    for (const char* figure : kFigures)
      row->SetValue(figure, com::Variant(com::Currency()));
    for (const Change& change : changes) {
      const com::Currency now = row->GetValue(change.column).ToCy();
      row->SetValue(change.column, com::Variant(now + change.amount));
    }
    row->Update();
    writer.Insert(*row);
  } else {
    stored->MoveFirst();
    std::vector<RowWriter::ColumnValue> sets;
    for (const Change& change : changes) {
      const com::Variant now = stored->GetValue(change.column);
      const com::Currency base = now.IsNull() ? com::Currency() : now.ToCy();
      sets.push_back({change.column, com::Variant(base + change.amount)});
    }
    writer.UpdateWhere(balance, sets);
  }
  transaction.Commit();
}

}  // namespace components
