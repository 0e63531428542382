#include "platform/components/screens/SalesScreenComponents.h"

#include "platform/components/query/QueryConditions.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace components {
namespace {

ado::RecordsetPtr AllRows(const ComponentInfo& info, const char* table, const char* order) {
  auto query = com::MakeObject<QueryConditions>(info, QuerySource::ForTable(table), false);
  ComponentCall::Check(query->SortBy(order));
  return query->Open(*database::Database::ThreadSession());
}

}  // namespace

HRESULT ProjectClassListComponent::GetClasses(int32_t, int32_t, const std::string&,
                                              const std::string&, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    rows = AllRows(kInfo, "PjClass", "PjClassCode");
    return com::S_OK;
  });
}

HRESULT ExpansionItemsComponent::GetItems(int32_t, int32_t, int32_t, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    rows = AllRows(kInfo, "HanExpItem", "HanExpItemSkbn");
    return com::S_OK;
  });
}

HRESULT StockClosingComponent::GetCarryOverDate(int32_t, int32_t& date) {
  date = 0;
  return ComponentCall::Run(kInfo, kIid, [&] {
    auto statement =
        database::Database::ThreadSession()->Prepare("SELECT MAX(NZkurDate) FROM NZkur");
    if (statement.Step()) {
      const com::Variant latest = statement.Get(0);
      if (!latest.IsNull() && !latest.IsEmpty())
        date = latest.ToI4();
    }
    return com::S_OK;
  });
}

}  // namespace components
