#include <map>
#include <string>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ProgramLock.h"
#include "server/shipment/common/NSykProgramLock.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistClientChecks.h"
#include "server/shipment/regist/NSykRegistFigureChecks.h"
#include "server/shipment/regist/NSykRegistHeaderRecord.h"
#include "server/shipment/regist/NSykRegistLineBuild.h"
#include "server/shipment/regist/NSykRegistMasterChecks.h"
#include "server/shipment/regist/NSykRegistNumbering.h"
#include "server/shipment/regist/NSykRegistOrderBook.h"
#include "server/shipment/regist/NSykRegistOrderChecks.h"
#include "server/shipment/regist/NSykRegistOrderOnInsert.h"
#include "server/shipment/regist/NSykRegistRoadSteps.h"
#include "server/shipment/regist/NSykRegistRoads.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistStock.h"
#include "server/shipment/regist/NSykRegistTableWrites.h"

namespace nuvnsykregist::regist {
namespace {

// A line written from an order: one of its own (no order line) or one with an instruction.
bool AnyLineCounts(ado::Recordset& lines) {
  const nuvtools::RowColumn kind(lines, "NSykdMkbn");
  const nuvtools::RowColumn orderLine(lines, "NSykdNJucdID");
  const nuvtools::RowColumn instruction(lines, "NsykdSiji");
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (kind.Short(lines) != kTaxLine &&
        (orderLine.Long(lines) == 0 || instruction.Short(lines) != 0))
      return true;
  }
  return false;
}

// Before the lock: the rows are there and within the model, a slip from an order writes a line,
// the pre-write check.
void CheckRequest(const ShipmentCall& call, const SlipWrite& slip, ado::Recordset& header,
                  ado::Recordset& lines) {
  RequireRows(call, header);
  RequireRows(call, lines);
  CheckClientSlip(call, slip.slipKind, header, lines, {slip.programClass});
  RequireFiguresWithinLimits(call, header, lines);
  // The client is told, not handed an empty success.
  if (Long(header, "NSykhNJuchID") != 0 && !AnyLineCounts(lines))
    call.Refuse(NSYKREG_E_RSCOUNT, kTextNothingToWrite);
  RunPreWriteCheck(call);
}

// A reflected slip keeps no instruction; an unreflected one keeps the client's per order line
// for its approval to book.
void SetInstructions(ado::Recordset& header, ado::Recordset& built, ado::Recordset& client) {
  header.MoveFirst();
  const bool reflected = Short(header, "NSykhConditionClass") == 1;
  // The instruction of the first client line of each order line.
  std::map<int32_t, int16_t> instructions;
  if (!reflected) {
    const nuvtools::RowColumn orderLine(client, "NSykdNJucdID");
    const nuvtools::RowColumn instruction(client, "NsykdSiji");
    for (client.MoveFirst(); !client.IsEOF(); client.MoveNext())
      instructions.emplace(orderLine.Long(client), instruction.Short(client));
  }
  const nuvtools::RowColumn orderLine(built, "NSykdNJucdID");
  const nuvtools::RowColumn instruction(built, "NsykdSiji");
  const int32_t instructionAt = built.FieldIndex("NsykdSiji");
  for (built.MoveFirst(); !built.IsEOF(); built.MoveNext()) {
    if (reflected) {
      if (instruction.Short(built) != 0)
        built.SetValue(instructionAt, com::Variant(int16_t{0}));
    } else if (const int32_t line = orderLine.Long(built);
               line != 0 && instruction.Short(built) == 0) {
      if (const auto found = instructions.find(line); found != instructions.end())
        built.SetValue(instructionAt, com::Variant(found->second));
    }
    built.Update();
  }
  built.MoveFirst();
}

}  // namespace

InsertResult InsertSlip(const ShipmentCall& call, TaxRateTable& taxRates, const SlipWrite& slip,
                        bool updateJournalNumber) {
  if (slip.header == nullptr || slip.lines == nullptr)
    call.Refuse(NSYKREG_E_RSCOUNT, kTextNoRecords);
  const ado::RecordsetPtr client = slip.header->Clone();
  const ado::RecordsetPtr clientLines = slip.lines->Clone();
  CheckRequest(call, slip, *client, *clientLines);
  framework::CProgramLock lock;  // the shipment lock first, the order's inside the order step
  TakeProgramLock(call, lock, "J9460");
  client->MoveFirst();
  RequireDateInPeriod(call, Long(*client, "NSykhYmd1"));
  RequireMasters(call, *client, *clientLines);
  // The insert changes nothing on most orders' lines but what it ships of them: they are read
  // with the columns that takes (the whole lines where the booking changes more).
  if (const int32_t orderId = Long(*client, "NSykhNJuchID"); orderId != 0)
    ReadNarrowOrderLines(call, orderId);
  RequireOrderLinks(call, *client, *clientLines, OrderBooks::InstructedLines);
  client->MoveFirst();
  const ado::RecordsetPtr header = BuildHeaderRecord(
      call, {slip.slipKind, updateJournalNumber, slip.programClass, slip.vendorType, true, true},
      *client, nullptr);
  const ado::RecordsetPtr lines = BuildDetailRecordset(
      call, taxRates, {slip.slipKind, slip.programClass, slip.vendorType}, *header, *clientLines);
  ado::RecordsetPtr orderLines;
  RequireOrderRemain(call, *header, *lines, false, &orderLines);
  RequireOrderQuantity(call, *header, *lines, orderLines.get());
  header->MoveFirst();
  const bool approvalMode = call.base.GetApprovalMode() == 1;
  const bool booksOrder =
      Long(*header, "NSykhNJuchID") != 0 && !approvalMode && AnyInstruction(*lines);
  InsertHeaderRecord(call, *header, *lines);
  header->MoveFirst();
  if (Long(*header, "NSykhDenno") == 0)
    NumberWrittenHeader(call, slip.slipKind, header);
  // The order is booked from the client's lines: a line left as offered (no instruction) is not
  // written, but still names its order line, which it leaves open.
  if (booksOrder)
    UpdateOrderOnInsert(call, {slip.programClass, slip.vendorType, false, true}, *header,
                        *clientLines);
  SetInstructions(*header, *lines, *clientLines);
  InsertDetailRecords(call, *lines);
  header->MoveFirst();
  const com::Variant id = header->GetValue("NSykhID");
  if (approvalMode) {
    // The stock component takes an unreflected slip by id 0.
    header->SetValue("NSykhID", com::Variant(int32_t{0}));
    header->Update();
  }
  InsertResult result;
  result.code =
      UpdateStock(call, {slip.slipKind, slip.programClass, slip.vendorType, -1}, *header, *lines);
  header->MoveFirst();
  header->SetValue("NSykhID", id);
  header->Update();
  result.header = header;
  return result;
}

}  // namespace nuvnsykregist::regist
