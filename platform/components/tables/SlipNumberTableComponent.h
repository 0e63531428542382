// The slip numbering table (table 2003, NDen): one row per numbering series, and the slip
// screens' registration keys (table 2047, RegistKey), which the slips' writes store beside their
// numbers. The query factory and the record writer read and write rows; ISlipNumberSeries
// advances a series in one row-locking statement.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/components/query/TableQueries.h"
#include "platform/components/query/TableWrites.h"
#include "platform/database/TableNumbers.h"

namespace components {

class SlipNumberTableComponent
    : public com::Object<SlipNumberTableComponent, TableQueries<SlipNumberTableComponent>,
                         TableWrites<SlipNumberTableComponent>, ISlipNumberSeries> {
 public:
  static constexpr ComponentInfo kInfo{kClsidSlipNumberTableComponent, "SlipNumberTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableNDen, database::kTableRegistKey};

  HRESULT TakeNextNumber(const std::string& userContext, int16_t seriesKind, int32_t maxNumber,
                         int32_t& number) override;
  HRESULT RaiseNumber(const std::string& userContext, int16_t seriesKind, int32_t number) override;
  HRESULT TakeNumberForSlip(const std::string& userContext, int16_t seriesKind, int32_t maxNumber,
                            int16_t slipKind, int32_t slipId, int32_t& number) override;
  HRESULT TakeNumberForSlipAtCommit(const std::string& userContext, int16_t seriesKind,
                                    int32_t maxNumber, int16_t slipKind, int32_t slipId,
                                    std::function<void(int32_t)> numbered) override;
  HRESULT TakeArrangementNumberAtCommit(const std::string& userContext, int16_t seriesKind,
                                        int32_t maxNumber,
                                        std::shared_ptr<const ArrangementToNumber> slip,
                                        std::function<void(int32_t)> numbered) override;
};

}  // namespace components
