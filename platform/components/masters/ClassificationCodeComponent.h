// Classification codes and warehouses (table 2006, NEms) and the warehouse reader.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/query/TableQueries.h"
#include "platform/database/TableNumbers.h"

namespace components {

// One object answers two interfaces over the same table: TableQueries works from the table numbers
// in kTables, while IWarehouseReader gives only the codes that are warehouses.
class ClassificationCodeComponent
    : public com::Object<ClassificationCodeComponent, TableQueries<ClassificationCodeComponent>,
                         IWarehouseReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidClassificationCodeComponent,
                                       "ClassificationCodeComponent"};
  static constexpr int32_t kTables[] = {database::kTableNEms};

  // `ids` points to `count` ids, which are matched against NEmsOldID, so the two must agree.
  HRESULT ReadWarehouses(const std::string& userContext, int32_t count, const int32_t* ids,
                         int32_t fromDate, int32_t toDate, int32_t flag,
                         ado::RecordsetPtr& rows) override;
};

}  // namespace components
