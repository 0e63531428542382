// The order-received and purchase-order slip tables (2010 headers NJuch, 2009 lines NJucd, 2046
// the images of order lines a sales or purchase slip changed, NJucdImage), and
// the second query interface: query 1, the purchase-order lines made from an arrangement; the
// lines' sticky notes, the approval stamp and the navigation between slips.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/components/query/TableQueries.h"
#include "platform/components/query/TableWrites.h"
#include "platform/components/tables/SlipNavigationMethods.h"
#include "platform/database/TableNumbers.h"

namespace components {

class OrderSlipTableComponent
    : public com::Object<OrderSlipTableComponent, TableQueries<OrderSlipTableComponent>,
                         TableWrites<OrderSlipTableComponent>,
                         TableRowsUpdate<OrderSlipTableComponent>, IOrderLineQuery, IOrderSlipNotes,
                         IOrderSlipApproval,
                         SlipNavigationMethods<OrderSlipTableComponent, IOrderSlipNavigation>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidOrderSlipTableComponent, "OrderSlipTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableNJucd, database::kTableNJuch,
                                        database::kTableNJucdImage};

  HRESULT GetQuery(int32_t queryNumber, QueryConditionsPtr& query) override;
  HRESULT Open(IQueryConditions* query, const std::string& userContext, int32_t cursor,
               int32_t lock, int32_t options, ado::RecordsetPtr& rows) override;

  HRESULT SetStickyNote(const std::string& userContext, int16_t kind, int32_t slipId,
                        int16_t lineNumber, int16_t flag, const std::string& text,
                        const std::string& programClass) override;

  HRESULT SetApprovalStamp(const std::string& userContext, int32_t slipId,
                           const std::string& approver, int32_t checkDate,
                           int16_t conditionClass) override;
  HRESULT CloseSlip(const std::string& userContext, int32_t slipId, int32_t closeDate,
                    const std::string& closer, const std::string& programClass,
                    int16_t vendorType) override;
  HRESULT WithdrawClose(const std::string& userContext, int32_t slipId, ado::Recordset* lines,
                        const std::string& programClass, int16_t vendorType) override;

 private:
  friend SlipNavigationMethods<OrderSlipTableComponent, IOrderSlipNavigation>;
  // The slips of `kind`, the last first; those on one side of the conditions' slip, the nearest
  // first.
  static ado::RecordsetPtr LastSlips(int16_t kind);
  static ado::RecordsetPtr NeighbourSlips(int16_t kind, const ado::Recordset& conditions,
                                          bool forward);
};

}  // namespace components
