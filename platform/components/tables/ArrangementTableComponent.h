// The arrangement slip table (2042, HanTehai): the query factory and the record writer, the
// navigation between the stored slips of a kind and the approval stamp. The slips' lines are
// purchase orders in the order slip tables.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/components/query/TableQueries.h"
#include "platform/components/query/TableWrites.h"
#include "platform/database/TableNumbers.h"

namespace components {

class ArrangementTableComponent
    : public com::Object<ArrangementTableComponent, TableQueries<ArrangementTableComponent>,
                         TableWrites<ArrangementTableComponent>, IArrangementSlipNavigation,
                         IArrangementApproval> {
 public:
  static constexpr ComponentInfo kInfo{kClsidArrangementTableComponent,
                                       "ArrangementTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableHanTehai};

  HRESULT GetLastSlip(const std::string& userContext, int16_t kind, int32_t cursor, int32_t lock,
                      int32_t options, ado::RecordsetPtr& rows) override;
  HRESULT GetNextSlip(const std::string& userContext, int16_t kind, ado::Recordset* conditions,
                      int32_t cursor, int32_t lock, int32_t options,
                      ado::RecordsetPtr& rows) override;
  HRESULT GetPreviousSlip(const std::string& userContext, int16_t kind, ado::Recordset* conditions,
                          int32_t cursor, int32_t lock, int32_t options,
                          ado::RecordsetPtr& rows) override;

  HRESULT SetApproval(const std::string& userContext, int32_t slipId, const std::string& approver,
                      int32_t checkDate) override;

 private:
  // The nearest slip of `kind` after (`forward`) or before the conditions' slip: zero or one row,
  // as a method of the navigation interface answers it.
  static HRESULT Neighbour(int16_t kind, ado::Recordset* conditions, bool forward,
                           ado::RecordsetPtr& rows);
};

}  // namespace components
