/*
 * Reads project classes, expansion items and the latest stock date from their tables, and turns
 * reserved stock figures into balance changes. Each method does its work in a lambda given to
 * ComponentCall::Run and uses the calling thread's database session. The list methods open a
 * QueryConditions over one table, while the stock methods prepare their own SQL. Output arguments
 * are reset before Run, so a call that fails early leaves null or 0 in them.
 */
#include "platform/components/screens/SalesScreenComponents.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "platform/components/query/QueryConditions.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"

namespace components {
namespace {

// First argument of GetItems that asks for the rows of one HanExpItemSkbn value.
constexpr int32_t kOneItem = 4;

ado::RecordsetPtr AllRows(const ComponentInfo& info, const char* table, const char* order) {
  auto query = com::MakeObject<QueryConditions>(info, QuerySource::ForTable(table), false);
  ComponentCall::Check(query->SortBy(order));
  return query->Open(*database::Database::ThreadSession());
}

}  // namespace

// The four input arguments are ignored: the caller gets the whole table in PjClassCode order
// whatever it passes.
HRESULT ProjectClassListComponent::GetClasses(int32_t, int32_t, const std::string&,
                                              const std::string&, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    rows = AllRows(kInfo, "PjClass", "PjClassCode");
    return com::S_OK;
  });
}

// `c` counts only when `a` is kOneItem: a = 4, c = 2 gives the rows whose HanExpItemSkbn is 2,
// while a = 0, c = 2 gives the whole table sorted by that column.
HRESULT ExpansionItemsComponent::GetItems(int32_t a, int32_t, int32_t c, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (a != kOneItem) {
      rows = AllRows(kInfo, "HanExpItem", "HanExpItemSkbn");
      return com::S_OK;
    }
    auto query =
        com::MakeObject<QueryConditions>(kInfo, QuerySource::ForTable("HanExpItem"), false);
    ComponentCall::Check(query->Equal("HanExpItemSkbn", com::Variant(static_cast<int16_t>(c))));
    rows = query->Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

HRESULT StockClosingComponent::GetCarryOverDate(int32_t, int32_t& date) {
  date = 0;
  return ComponentCall::Run(kInfo, kIid, [&] {
    auto statement =
        database::Database::ThreadSession()->Prepare("SELECT MAX(NZkurDate) FROM NZkur");
    if (statement.Step()) {
      // MAX over an empty table still yields one row, holding Null, so a successful Step does not
      // prove there is a date; `date` then stays 0.
      const com::Variant latest = statement.Get(0);
      if (!latest.IsNull() && !latest.IsEmpty())
        date = latest.ToI4();
    }
    return com::S_OK;
  });
}

HRESULT StockClosingComponent::StoreReservedStock(ado::Recordset* row, int32_t, int32_t) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (row == nullptr)
      ThrowFailure(com::E_POINTER, "No reserved stock");
    // A recordset without a current row has no values to read below; this test must follow the
    // null test because it dereferences `row`.
    if (row->IsBOF() || row->IsEOF())
      ThrowFailure(com::E_INVALIDARG, "The reserved stock has no current row");
    com::ComPtr<IStockBalanceDelta> balances;
    ComponentCall::Check(com::CreateInstance(kClsidStockBalanceComponent, balances));
    const com::Variant product = com::Variant(row->GetValue("NZmsNSmsmOldID").ToI4());
    const com::Variant warehouse = com::Variant(row->GetValue("NZmsNEmsSoOldID").ToI4());
    auto session = database::Database::ThreadSession();
    database::Transaction transaction(*session);
    // Read inside the transaction that writes, so a figure changed meanwhile is not lost.
    com::Currency stock, backlog;
    auto stored = session->Prepare(
        "SELECT NZmsZai2, NZmsHzan2 FROM NZms WHERE NZmsNSmsmOldID = ? AND NZmsNEmsSoOldID = ?");
    stored.Bind(1, product).Bind(2, warehouse);
    // A product and warehouse with no stored row keep both figures at zero, so the whole requested
    // figure becomes the difference.
    if (stored.Step()) {
      stock = stored.Get(0).IsNull() ? com::Currency() : stored.Get(0).ToCy();
      backlog = stored.Get(1).IsNull() ? com::Currency() : stored.Get(1).ToCy();
    }
    ado::RecordsetPtr delta =
        database::SchemaCatalogue::Instance().EmptyRecordset("NZmsNSmsmOldID");
    delta->AddNew();
    delta->SetValue("NZmsNSmsmOldID", product);
    delta->SetValue("NZmsNEmsSoOldID", warehouse);
    // The caller's row holds the figures wanted, but ApplyDelta takes differences: with 10 stored
    // and 7 wanted, the delta row carries -3.
    delta->SetValue("NZmsZai2", com::Variant(row->GetValue("NZmsZai2").ToCy() - stock));
    delta->SetValue("NZmsHzan2", com::Variant(row->GetValue("NZmsHzan2").ToCy() - backlog));
    delta->Update();
    // The result is checked before Commit, so a refused delta is not committed.
    ComponentCall::Check(balances->ApplyDelta(delta.get(), 0, -1));
    transaction.Commit();
    return com::S_OK;
  });
}

}  // namespace components
