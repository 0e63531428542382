/*
 * Turns the shared checks of a shipment into refusals, so a road can call them one after another
 * and go on only once the last one has passed. The yes-or-no checks for masters and order amounts
 * are wrapped here, while the order link check reads the stored order itself and compares the
 * slip's lines with it. Every check relies on the refusal not returning. Reading the stored slip
 * is different: it refuses nothing and hands a result code back, leaving the decision to its
 * caller.
 */
#include "server/shipment/regist/NSykRegistRoadSteps.h"

#include <span>

#include "platform/ado/VisitRows.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/FirstById.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/StepMessages.h"
#include "server/shipment/NSykRegistResults.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistMasterChecks.h"
#include "server/shipment/regist/NSykRegistOrderBook.h"
#include "server/shipment/regist/NSykRegistOrderChecks.h"
#include "server/shipment/regist/NSykRegistOrderLines.h"
#include "server/shipment/regist/NSykRegistRows.h"

namespace nuvnsykregist::regist {

void RunPreWriteCheck(const ShipmentCall& call) {
  const auto check = call.Create<components::IPreWriteCheck>(components::kClsidPreWriteCheck);
  framework::CheckComResult(check->Check(call.userContext));
}

void RequireDateInPeriod(const ShipmentCall& call, int32_t date) {
  if (!call.base.IsOnOrAfterStartDate(date))
    call.Refuse(NSYKREG_E_INVALID_DATE, kTextPastArea);
}

void RequireMasters(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines) {
  call.base.LoadSlipProjects(header, lines, SlipFamily::Shipment);
  if (!CheckMasters(call, header, lines, true))
    call.Refuse(NSYKREG_E_MST_NOT_EXIST, kTextMasterMissing);
}

void RequireOrderRemain(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                        bool zeroShipped, ado::RecordsetPtr* orderLines) {
  if (!CheckOrderRemain(call, header, lines, zeroShipped, orderLines))
    call.Refuse(NSYKREG_E_DITL_INFO, kTextOverOrderRemainder);
}

void RequireOrderQuantity(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                          ado::Recordset* orderLines) {
  if (!CheckUnreflectedOrderQty(call, header, lines, orderLines))
    call.Refuse(NSYKREG_E_DITL_INFO, kTextOverOrderQuantity);
}

void RequireOrderLinks(const ShipmentCall& call, ado::Recordset& header, ado::Recordset& lines,
                       OrderBooks books) {
  // The order id is read from the current row, so the cursor has to stand on the header's row
  // first.
  header.MoveFirst();
  const int32_t orderId = Long(header, "NSykhNJuchID");
  // The order's lines by id, each with whether it is finished; none without an order.
  nuvtools::FirstById<bool> finished;
  // With order id 0 nothing is read and the lookup stays empty, so a line that still names an
  // order line is not found below and is refused as changed.
  if (orderId != 0) {
    const ado::Recordset& order = StoredOrderHeader(call, orderId);
    if (!HasRows(order))
      call.Refuse(NSYKREG_E_HEAD_INFO, kTextSlipChanged);
    // The close date counts only for a slip that books anew; one that stays as it is may keep its
    // link to a closed order.
    if (books != OrderBooks::None && Long(order, "NJuchCloseDate") != 0)
      call.Refuse(NSYKREG_E_DITL_INFO, kTextOrderCancelled);
    const ado::RecordsetPtr read = StoredOrderLines(call, orderId);
    if (HasRows(*read)) {
      // Both columns are located once before the walk, not by name for each row.
      const nuvtools::RowColumn id(*read, "NJucdID");
      const nuvtools::RowColumn done(*read, "NJucdSumiFlg");
      finished.Reserve(static_cast<size_t>(read->RecordCount()));
      ado::VisitRows(*read, [&](std::span<const com::Variant> values) {
        finished.Add(id.Long(*read, values), done.Short(*read, values) != 0);
      });
    }
  }
  // Sealed on every path, also when nothing was added, because the lines are looked up in it
  // afterwards.
  finished.Seal();
  // A slip without lines has still passed the header's tests above; only the line tests fall away.
  if (!HasRows(lines))
    return;
  const nuvtools::RowColumn orderLine(lines, "NSykdNJucdID");
  const nuvtools::RowColumn kind(lines, "NSykdMkbn");
  const nuvtools::RowColumn instruction(lines, "NsykdSiji");
  ado::VisitRows(lines, [&](std::span<const com::Variant> line) {
    const int32_t link = orderLine.Long(lines, line);
    if (link == 0 || kind.Short(lines, line) == kTaxLine)
      return;
    const bool* const found = finished.Find(link);
    if (found == nullptr)
      call.Refuse(NSYKREG_E_HEAD_INFO, kTextSlipChanged);
    const bool bookedAnew =
        books == OrderBooks::EveryLine ||
        (books == OrderBooks::InstructedLines && instruction.Short(lines, line) != 0);
    if (bookedAnew && *found)
      call.Refuse(NSYKREG_E_DITL_INFO, framework::kOrderShippedMessage);
  });
  // Leaves the caller on the first line, wherever the walk left the cursor.
  lines.MoveFirst();
}

// Stops at the first match, which leaves the cursor on that line; when it gives false the cursor
// is at the end. A caller that reads the lines afterwards has to position them itself.
bool AnyInstruction(ado::Recordset& lines) {
  const nuvtools::RowColumn kind(lines, "NSykdMkbn");
  const nuvtools::RowColumn instruction(lines, "NsykdSiji");
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (kind.Short(lines) != kTaxLine && instruction.Short(lines) != 0)
      return true;
  }
  return false;
}

// The header is read first and its lines only if it exists, so `slip.lines` is not filled when the
// header is gone, while `slip.header` is filled when only the lines are. `missingCode` is written
// only on false.
bool ReadStoredSlipRows(const ShipmentCall& call, int32_t slipId, StoredSlipRows& slip,
                        com::HRESULT& missingCode) {
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidShipmentSlipTableComponent);
  slip.header = framework::ComponentQuery::Rows(*tables, database::kTableNSykh)
                    .Equal("NSykhID", com::Variant(slipId))
                    .Open(call.userContext, 3, 3, 3);
  if (!HasRows(*slip.header)) {
    missingCode = NSYKREG_E_HEAD_INFO;
    return false;
  }
  slip.header->MoveFirst();
  slip.lines = framework::ComponentQuery::Rows(*tables, database::kTableNSykd)
                   .Equal("NSykdNHedID", com::Variant(slipId))
                   .SortBy("NSykdEda")
                   .Open(call.userContext, 3, 3, 3);
  if (!HasRows(*slip.lines)) {
    missingCode = NSYKREG_E_DITL_INFO;
    return false;
  }
  return true;
}

}  // namespace nuvnsykregist::regist
