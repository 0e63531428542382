// The monthly totals table (2014, NMon): query factory and record writer, the slip-totals
// writer and the reader of one slip's stored keys.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/components/query/TableQueries.h"
#include "platform/components/query/TableWrites.h"
#include "platform/database/TableNumbers.h"

namespace components {

class NMonTableComponent
    : public com::Object<NMonTableComponent, TableQueries<NMonTableComponent>,
                         TableWrites<NMonTableComponent>, INMonSlipTotals, INMonKeyReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidNMonTableComponent, "NMonTableComponent"};
  // Running totals: rows read inside a writing call are read to be rewritten (TableQueries).
  static constexpr bool kLockEveryRead = true;
  static constexpr int32_t kTables[] = {database::kTableNMon};

  HRESULT DeleteNMonRows(const std::string& userContext, ado::Recordset* rows) override;
  HRESULT InsertNMonRows(const std::string& userContext, ado::Recordset* rows) override;
  HRESULT UpdateNMonRows(const std::string& userContext, ado::Recordset* rows) override;
  HRESULT AddToNMonRow(const std::string& userContext, ado::Recordset* row, ado::Recordset* newRow,
                       int32_t options) override;
  HRESULT AddToNMonRows(const std::string& userContext, ado::Recordset* rows,
                        int32_t options) override;
  HRESULT ReadNMonByKeys(const std::string& userContext, ado::Recordset* parameters, int32_t cursor,
                         int32_t lock, int32_t options, ado::RecordsetPtr& rows) override;
};

}  // namespace components
