// The sales slip tables (2005 headers NDfh, 2004 lines NDf, and the past tables 2031 OldNDfh,
// 2030 OldNDf): query factory, record writer, the slip-state stamps and the slip searches
// (the number search here; the navigation in SlipNavigation.h, the earlier lines in
// SlipLineHistory.h).
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/components/query/TableQueries.h"
#include "platform/components/query/TableWrites.h"
#include "platform/database/TableNumbers.h"

namespace components {

// Joins two groups of calls on the sales slip tables: stamps that change the state of stored slips
// and lines, and searches that answer with a recordset. Queries and record writes come from the
// two base templates, which take this class as their argument, so the class adds just the stamps
// and searches. It declares no data members; state lives in the database, reached through the
// calling thread's session.
class SalesSlipTableComponent
    : public com::Object<SalesSlipTableComponent, TableQueries<SalesSlipTableComponent>,
                         TableWrites<SalesSlipTableComponent>, ISlipState, ISlipNumberSearch> {
 public:
  // Passed to `ComponentCall::Run` by the methods. Being static, it is also within reach of the
  // static `Neighbour`.
  static constexpr ComponentInfo kInfo{kClsidSalesSlipTableComponent, "SalesSlipTableComponent"};
  static constexpr int32_t kTables[] = {database::kTableNDf, database::kTableNDfh,
                                        database::kTableOldNDf, database::kTableOldNDfh};

  // ISlipState
  HRESULT SetStickyNote(const std::string& userContext, int16_t lineKind, int32_t slipId,
                        int16_t lineNumber, int16_t flag, const std::string& text,
                        const std::string& programClass) override;
  // Fails if the slip has no such line of that kind.
  HRESULT SetLineDone(const std::string& userContext, int16_t lineKind, int32_t slipId,
                      int16_t lineNumber, int16_t done, const std::string& programClass) override;
  HRESULT SetSlipConditionClass(const std::string& userContext, int16_t kind, int32_t slipId,
                                int16_t conditionClass, const std::string& programClass) override;
  // Succeeds even if the slip has no line of this kind, unlike the stamps on a single line.
  HRESULT SetLineConditionClass(const std::string& userContext, int16_t lineKind, int32_t slipId,
                                int16_t conditionClass, const std::string& programClass) override;
  // `identity` and `userContext` do not affect the update.
  HRESULT SetRequestFlag(const std::string& userContext, int16_t kind, int32_t slipId,
                         int16_t requestFlag, const std::string& programClass, int16_t vendorType,
                         const std::string& identity) override;
  // `period` needs a current row with `sh_kkbn` (2 or 0), `sh_startdate`, `sh_enddate` and
  // `sh_oldid`. Success does not mean that a slip was found.
  HRESULT SetRequestFlagByPeriod(const std::string& userContext, ado::Recordset* period,
                                 int16_t requestFlag, const std::string& programClass,
                                 int16_t vendorType, const std::string& identity) override;
  // Gives an existing slip another number; the slip keeps its ID, by which its lines refer to it.
  HRESULT SetSlipNumber(const std::string& userContext, int16_t kind, int32_t slipId,
                        int32_t number) override;
  // Takes no kind: the slip is found by its ID alone, and its lines in class 0 or 1 take the same
  // condition class.
  HRESULT SetApprovalStamp(const std::string& userContext, int32_t slipId,
                           const std::string& approver, int32_t checkDate,
                           int16_t conditionClass) override;

  // ISlipNumberSearch
  HRESULT FindUnusedNumber(const std::string& userContext, int32_t start, int16_t kind,
                           int16_t slipClass, int32_t cursor, int32_t lock, int32_t options,
                           ado::RecordsetPtr& rows) override;
  // `cursor`, `lock` and `options` are accepted for the interface's sake and ignored, here and in
  // the other searches.
  HRESULT ReadPartyProductLines(const std::string& userContext, int16_t side, int32_t partyOldId,
                                int32_t productOldId, int32_t selection, int32_t lineCount,
                                int32_t cursor, int32_t lock, int32_t options,
                                ado::RecordsetPtr& rows) override;
  // `past` works as a yes or no: any value but 0 counts as yes.
  HRESULT ReadNewestSlip(const std::string& userContext, int16_t kind, int32_t past, int32_t cursor,
                         int32_t lock, int32_t options, ado::RecordsetPtr& rows) override;
  // `condition` is required; null is answered with a failure and null `rows`. The same goes for
  // `ReadPreviousSlip`.
  HRESULT ReadNextSlip(const std::string& userContext, int16_t kind, ado::Recordset* condition,
                       int32_t past, int32_t cursor, int32_t lock, int32_t options,
                       ado::RecordsetPtr& rows) override;
  HRESULT ReadPreviousSlip(const std::string& userContext, int16_t kind, ado::Recordset* condition,
                           int32_t past, int32_t cursor, int32_t lock, int32_t options,
                           ado::RecordsetPtr& rows) override;

 private:
  // The next (`next`) or previous slip from the condition's, as the search interface answers it.
  static HRESULT Neighbour(int16_t kind, ado::Recordset* condition, int32_t past, bool next,
                           ado::RecordsetPtr& rows);
};

}  // namespace components
