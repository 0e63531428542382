// The components the sales slip screen reads when it starts (SalesScreenInterfaces.h): project
// classes, expansion item names and the stock carry-over date, over their tables.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"

namespace components {

class ProjectClassListComponent : public com::Object<ProjectClassListComponent, IProjectClassList> {
 public:
  static constexpr ComponentInfo kInfo{kClsidProjectClassList, "ProjectClassList"};
  HRESULT GetClasses(int32_t a, int32_t b, const std::string& c, const std::string& d,
                     ado::RecordsetPtr& rows) override;
};

class ExpansionItemsComponent : public com::Object<ExpansionItemsComponent, IExpansionItems> {
 public:
  static constexpr ComponentInfo kInfo{kClsidExpansionItems, "ExpansionItems"};
  HRESULT GetItems(int32_t a, int32_t b, int32_t c, ado::RecordsetPtr& rows) override;
};

class StockClosingComponent : public com::Object<StockClosingComponent, IStockClosing> {
 public:
  static constexpr ComponentInfo kInfo{kClsidStockClosing, "StockClosing"};
  HRESULT GetCarryOverDate(int32_t kind, int32_t& date) override;
  HRESULT StoreReservedStock(ado::Recordset* row, int32_t reserved1, int32_t reserved2) override;
};

}  // namespace components
