// Stock and backlog balances of slips (StockInterfaces.h, StockBook.h).
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StockInterfaces.h"

namespace components {

class StockBalanceComponent
    : public com::Object<StockBalanceComponent, IStockBalanceSlip, IStockBalanceDelta> {
 public:
  static constexpr ComponentInfo kInfo{kClsidStockBalanceComponent, "StockBalanceComponent"};

  // A stockSwitch of -1 applies the slip and 0 takes it back. A slip whose condition class is not
  // 1 changes nothing and still returns S_OK.
  HRESULT ApplySlip(int16_t slipKind, ado::Recordset* header, ado::Recordset* lines,
                    int16_t stockSwitch, const std::string& programClass, int16_t vendorType,
                    const std::string& text) override;
  // Reads the current row without moving the cursor; a null figure is skipped, not counted as 0.
  HRESULT ApplyDelta(ado::Recordset* row, int32_t reserved, int16_t stockSwitch) override;
};

}  // namespace components
