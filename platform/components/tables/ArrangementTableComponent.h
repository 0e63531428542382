// The arrangement slip table (2042, HanTehai): the query factory and the record writer, the
// navigation between the stored slips of a kind and the approval stamp. The slips' lines are
// purchase orders in the order slip tables.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/components/query/TableQueries.h"
#include "platform/components/query/TableWrites.h"
#include "platform/components/tables/SlipNavigationMethods.h"
#include "platform/database/TableNumbers.h"

namespace components {

class ArrangementTableComponent
    : public com::Object<
          ArrangementTableComponent, TableQueries<ArrangementTableComponent>,
          TableWrites<ArrangementTableComponent>,
          SlipNavigationMethods<ArrangementTableComponent, IArrangementSlipNavigation>,
          IArrangementApproval> {
 public:
  static constexpr ComponentInfo kInfo{kClsidArrangementTableComponent,
                                       "ArrangementTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableHanTehai};

  HRESULT SetApproval(const std::string& userContext, int32_t slipId, const std::string& approver,
                      int32_t checkDate) override;

 private:
  friend SlipNavigationMethods<ArrangementTableComponent, IArrangementSlipNavigation>;
  // The slip of `kind` with the highest id; the nearest slip of `kind` after (`forward`) or before
  // the conditions' slip: zero or one row each.
  static ado::RecordsetPtr LastSlips(int16_t kind);
  static ado::RecordsetPtr NeighbourSlips(int16_t kind, const ado::Recordset& conditions,
                                          bool forward);
};

}  // namespace components
