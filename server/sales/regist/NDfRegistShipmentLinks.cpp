// Shipment lines invoiced by sales slips.
//
// A shipment line holds what was shipped (NSykdSuryo), what sales slips invoiced of it
// (NSykdRuikei) and what the shipment side delivered otherwise (NSykdRuikei2); the rest is in
// transit, valued by NSykdSekisouGaku. A line is done (NSykdSumiFlg 1, nothing in transit) when
// nothing is left, and open again when a sale is taken back. A shipment slip is closed when its
// end flag NSykhDenpEndDateFlg holds a date; 0 and 1 are the open and done marks the header
// takes from its lines.
#include "server/sales/regist/NDfRegistShipmentLinks.h"
#include "server/sales/regist/NDfRegistLinkedSlips.h"

#include "platform/ado/AppendRow.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FieldTables.h"
#include "server/framework/NuvBase.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLineAmounts.h"
#include "server/sales/regist/NDfRegistLinkedBalances.h"
#include "server/sales/regist/NDfRegistRowWrites.h"

namespace nuvndfregist::regist {
namespace {

using com::Currency;
using framework::CBOHanCommon;
using framework::CNuvBase;
using framework::ComponentQuery;
using nuvtools::AmountValue;

// Raised for a quantity that goes past what is left and also for a sale against a shipment line
// that is already finished.
constexpr std::string_view kBeyondTransitMessage = kOverInTransitMessage;
// Raised when a change or delete of a sales slip would alter a shipment whose end flag holds a
// closing date.
constexpr std::string_view kClosedSourceMessage = kSourceCancelledMessage;
// The first day an end flag counts from as a closing date.
constexpr int32_t kShipmentClosedFrom = 18680908;

using ShipmentTables = SlipTables;

// Query and writer both come from the shipment slip component, so what ReadHeader and ReadLines
// fetch and what WriteLine stores concern the same tables.
ShipmentTables OpenShipmentTables(const RegistCall& call) {
  return OpenSlipTables(call, components::kClsidShipmentSlipTableComponent);
}

// Gives the caller a one-row copy to edit, positioned on its row. The recordset from ReadLines
// thus keeps the stored values, which WriteLine later needs as the side to compare against.
ado::RecordsetPtr CopyLine(const RegistCall& call, const ado::Recordset& stored) {
  ado::RecordsetPtr copy = EmptyLayout(call, nuvschema::MakeNSykdRecordset);
  CNuvBase::CopyRecord(*copy, stored, true);
  copy->MoveFirst();
  return copy;
}

// The result may be empty and is not positioned: callers test HasAnyRow and then call MoveFirst
// before reading a field.
ado::RecordsetPtr ReadHeader(const RegistCall& call, components::ITableQueryFactory& shipments,
                             int16_t kind, int32_t shipmentId) {
  return ComponentQuery::Rows(shipments, database::kTableNSykh)
      .Equal("NSykhDkbn", com::Variant(kind))
      .Equal("NSykhID", com::Variant(shipmentId))
      .Open(call.userContext, 3, 3, 3);
}

// Read once per call; the callers then move about in the result with FindFirst, so the current row
// of this recordset is the shipment line being worked on.
ado::RecordsetPtr ReadLines(const RegistCall& call, components::ITableQueryFactory& shipments,
                            int16_t kind, int32_t shipmentId) {
  return ComponentQuery::Rows(shipments, database::kTableNSykd)
      .Equal("NsykdDkbn", com::Variant(kind))
      .Equal("NSykdNHedID", com::Variant(shipmentId))
      .SortBy("NSykdEda")
      .Open(call.userContext, 3, 3, 3);
}

// The three fields belong together: UpdateShipmentSlip leaves lines with the flag set out of its
// total, so a done line must not keep a value in transit.
void Done(ado::Recordset& line, int32_t salesDate) {
  line.SetValue("NSykdSumiFlg", com::Variant(int16_t{1}));
  line.SetValue("NSykdSekisouGaku", com::Variant(Currency()));
  line.SetValue("NSykdEndUriDate", com::Variant(salesDate));
}

// Done when `delivered` reaches `limit`, refused beyond it, else still in transit.
void Settle(const RegistCall& call, ado::Recordset& line, Currency delivered, Currency limit,
            int32_t salesDate) {
  // Magnitudes are compared, so negative quantities are held to the same limit. With a limit of 5,
  // a delivered quantity of 6 is refused, 5 finishes the line and 3 leaves it open with a new
  // value. Callers set NSykdRuikei beforehand, because CalcShipmentLine is handed the line as it
  // then stands.
  if (nuvtools::CurrencyAbs(delivered) > nuvtools::CurrencyAbs(limit))
    framework::RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kBeyondTransitMessage);
  // This branch sets the done flag but the one below never clears it; a caller that may reopen a
  // line has to set NSykdSumiFlg to 0 itself.
  if (nuvtools::CurrencyAbs(delivered) == nuvtools::CurrencyAbs(limit))
    Done(line, salesDate);
  else
    line.SetValue("NSykdSekisouGaku", com::Variant(CalcShipmentLine(call, line)));
}

// Stamps `changed`, writes it against `stored` and appends it to `touched` with `quantity`.
void WriteLine(const RegistCall& call, components::IRecordWriter& writer,
               const ado::Recordset& stored, ado::Recordset& changed, std::string_view programClass,
               int32_t vendorType, Currency quantity, ado::Recordset& touched) {
  // The stamps go on before Update and before the comparison, so they are part of the changed row
  // that is written and of the copy in `touched`.
  changed.SetValue("NSykdProgramClass", com::Variant(programClass));
  changed.SetValue("NSykdVendorType", com::Variant(static_cast<int16_t>(vendorType)));
  changed.Update();
  // The comparison gets its own copy of the stored row, since `stored` is const here and is still
  // the caller's current row in the line recordset.
  const ado::RecordsetPtr target = CopyLine(call, stored);
  CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNSykd,
                                 &framework::GetNSykdFieldTable, &writer, target.get(), &changed);
  CNuvBase::CopyRecord(touched, changed, true);
  // Only the copy in `touched` gets the moved quantity. For a shipment of 10 and a sale of 3, the
  // stored line keeps NSykdSuryo 10 while the touched row says 3. Setting it on `changed` before
  // the write would overwrite the shipped quantity.
  touched.SetValue("NSykdSuryo", com::Variant(quantity));
  touched.Update();
}

// Sales line and shipment line each carry their own number of decimals (NDfSketa, NSykdSketa); the
// quantity is brought to the shipment line's before it is compared with or taken from that line's
// figures.
Currency ToLinePrecision(const ado::Recordset& salesLine, const ado::Recordset& line) {
  return ToLineDecimals(AmountValue(salesLine, "NDfSuryo"), ShortValue(salesLine, "NDfSketa"),
                        ShortValue(line, "NSykdSketa"));
}

// A stored sales line's quantity back in transit; answers it in the line's precision.
Currency TakeBack(const RegistCall& call, const ado::Recordset& salesLine, ado::Recordset& line) {
  Currency quantity = AmountValue(salesLine, "NDfSuryo");
  // Only goods lines (NSykdMkbn 0) count quantities. Any other line was finished by flag alone
  // under instruction 1, so clearing the flag is enough and the sales quantity is returned
  // unconverted.
  if (ShortValue(line, "NSykdMkbn") == 0) {
    quantity = ToLinePrecision(salesLine, line);
    const Currency invoiced = AmountValue(line, "NSykdRuikei") - quantity;
    line.SetValue("NSykdRuikei", com::Variant(invoiced));
    // Opens the line only when the total falls below what was shipped: with 10 shipped and 10
    // invoiced, taking back 4 leaves 6 and the line opens, while taking back 0 leaves it done.
    if (nuvtools::CurrencyAbs(invoiced + AmountValue(line, "NSykdRuikei2")) <
        nuvtools::CurrencyAbs(AmountValue(line, "NSykdSuryo")))
      line.SetValue("NSykdSumiFlg", com::Variant(int16_t{0}));
  } else {
    line.SetValue("NSykdSumiFlg", com::Variant(int16_t{0}));
  }
  // Valued last, after the invoiced quantity and the flag have their new values.
  line.SetValue("NSykdSekisouGaku", com::Variant(CalcShipmentLine(call, line)));
  return quantity;
}

}  // namespace

int32_t GetShipmentOrderID(const RegistCall& call, int32_t shipmentId, int32_t& orderId) {
  const auto shipments = CreateComponent<components::ITableQueryFactory>(
      components::kClsidShipmentSlipTableComponent, call.errorText);
  // Looks only among slips of kind kShipmentSlip; the other functions here take the kind from
  // their caller.
  const ado::RecordsetPtr header = ReadHeader(call, *shipments, kShipmentSlip, shipmentId);
  if (!HasAnyRow(*header))
    return 0;
  header->MoveFirst();
  orderId = LongValue(*header, "NSykhNJuchID");
  return LongValue(*header, "NSykhID");
}

com::HRESULT ApplyShipmentLines(const RegistCall& call, int16_t shipmentKind, int32_t shipmentId,
                                int32_t salesDate, std::string_view programClass,
                                int32_t vendorType, ado::Recordset& salesLines,
                                ado::Recordset& touched) {
  const ShipmentTables shipments = OpenShipmentTables(call);
  ReadHeader(call, *shipments.query, shipmentKind, shipmentId);
  const ado::RecordsetPtr lines = ReadLines(call, *shipments.query, shipmentKind, shipmentId);
  // Moving to the first row needs a row to exist, so an empty slip ends here, before anything is
  // written.
  if (!HasAnyRow(salesLines))
    return com::S_OK;
  // Each line is written before the next one is tested. A refusal on a later line therefore leaves
  // earlier writes behind it, and undoing them is up to the caller's business call.
  for (salesLines.MoveFirst(); !salesLines.IsEOF(); salesLines.MoveNext()) {
    const int32_t lineId = LongValue(salesLines, "NDfNSykdID");
    const int16_t instruction = ShortValue(salesLines, "NDfSiji");
    if (lineId == 0 || (instruction != 1 && instruction != 2))
      continue;
    // A line of another shipment, or one gone since, is a stale copy.
    if (!FindFirst(*lines, "NSykdID", lineId))
      framework::RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kSlipChangedMessage);
    // A finished line has nothing left in transit (another slip invoiced it meanwhile).
    if (ShortValue(*lines, "NSykdSumiFlg") != 0)
      framework::RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kBeyondTransitMessage);
    // FindFirst has left `lines` on the matching row, so this copies exactly that shipment line.
    const ado::RecordsetPtr changed = CopyLine(call, *lines);
    ado::Recordset& line = *changed;
    const Currency quantity = AmountValue(salesLines, "NDfSuryo");
    const Currency shipped = AmountValue(line, "NSykdSuryo");
    const Currency invoiced = AmountValue(line, "NSykdRuikei");
    const Currency delivered = AmountValue(line, "NSykdRuikei2");
    // A line that is not a goods line has no quantity to measure and is finished at once;
    // NSykdRuikei stays as it was.
    if (instruction == 1 && ShortValue(line, "NSykdMkbn") != 0) {
      Done(line, salesDate);
    } else if (instruction == 1) {
      line.SetValue("NSykdRuikei", com::Variant(invoiced + quantity));
      // Measures the sale alone against the remainder. With 10 shipped, 4 invoiced and 1 delivered
      // otherwise, the remainder is 5: selling 5 finishes the line, selling 6 is refused. The
      // remainder uses the values read before NSykdRuikei was raised.
      Settle(call, line, quantity, shipped - invoiced - delivered, salesDate);
    } else if (instruction == 2) {
      line.SetValue("NSykdRuikei", com::Variant(invoiced + quantity));
      // Measures the running total against the whole shipment. With the same 10, 4 and 1, selling
      // 5 gives 4 + 5 + 1 = 10 and finishes the line.
      Settle(call, line, invoiced + quantity + delivered, shipped, salesDate);
    }
    WriteLine(call, *shipments.writer, *lines, line, programClass, vendorType, quantity, touched);
  }
  // Hands the slip's lines back on their first row, as the loop has run past the end.
  salesLines.MoveFirst();
  return com::S_OK;
}

com::HRESULT ApplyShipmentLinesOnUpdate(const RegistCall& call, int16_t shipmentKind,
                                        int32_t shipmentId, int32_t salesDate,
                                        std::string_view programClass, int32_t vendorType,
                                        ado::Recordset& newLines, int32_t slipId,
                                        ado::Recordset& touched) {
  const ado::RecordsetPtr stored = ReadStoredSlipLines(call, slipId);
  const ShipmentTables shipments = OpenShipmentTables(call);
  const ado::RecordsetPtr header = ReadHeader(call, *shipments.query, shipmentKind, shipmentId);
  // A missing header counts as not closed. The comma expression moves to the first row before the
  // flag is read, and only when there is a row.
  const bool closed =
      HasAnyRow(*header) &&
      (header->MoveFirst(), nuvtools::IsValidDate(LongValue(*header, "NSykhDenpEndDateFlg")));
  const ado::RecordsetPtr lines = ReadLines(call, *shipments.query, shipmentKind, shipmentId);
  if (!HasAnyRow(*stored))
    return com::S_OK;

  // Both passes walk the stored lines, so a line found only in `newLines` moves nothing here. This
  // pass handles goods lines still on the slip. For a closed shipment each change or removal it
  // meets raises before a write.
  for (stored->MoveFirst(); !stored->IsEOF(); stored->MoveNext()) {
    const int32_t lineId = LongValue(*stored, "NDfNSykdID");
    if (lineId == 0 || ShortValue(*stored, "NDfMkbn") != 0)
      continue;
    // A hit also positions `newLines` on the matching row, from which the new quantity is read
    // below. A removed line is refused here if the shipment is closed, otherwise left to the
    // second pass.
    if (!FindFirst(newLines, "NDfNSykdID", lineId)) {
      if (closed)
        framework::RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kClosedSourceMessage);
      continue;
    }
    if (!FindFirst(*lines, "NSykdID", lineId))
      continue;
    const Currency now = AmountValue(newLines, "NDfSuryo");
    // Unchanged quantities are passed over before the closed test, so a sales slip can be saved
    // again with the same quantities after its shipment was closed.
    if (ToLinePrecision(*stored, *lines) == now)
      continue;
    if (closed)
      framework::RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kClosedSourceMessage);
    // Only the change is carried over, since the shipment line already includes the old quantity
    // and perhaps those of other slips. Going from 10 to 7 gives -3: with 10 shipped and 10
    // invoiced the total becomes 7, and the line opens again.
    const Currency difference = now - AmountValue(*stored, "NDfSuryo");
    const ado::RecordsetPtr changed = CopyLine(call, *lines);
    ado::Recordset& line = *changed;
    const Currency shipped = AmountValue(line, "NSykdSuryo");
    const Currency invoiced = AmountValue(line, "NSykdRuikei");
    const Currency delivered = AmountValue(line, "NSykdRuikei2");
    line.SetValue("NSykdRuikei", com::Variant(invoiced + difference));
    // A changed quantity is measured as what the line then has delivered against what it
    // shipped: a smaller quantity gives back and opens a done line again, never refused.
    if (nuvtools::CurrencyAbs(invoiced + difference + delivered) < nuvtools::CurrencyAbs(shipped))
      line.SetValue("NSykdSumiFlg", com::Variant(int16_t{0}));
    // Runs after the flag was cleared, so a total that still equals the shipped quantity sets it
    // again, with `salesDate` as the end date.
    Settle(call, line, invoiced + difference + delivered, shipped, salesDate);
    WriteLine(call, *shipments.writer, *lines, line, programClass, vendorType, difference, touched);
  }

  // Gives back lines no longer on the slip, including those that are not goods lines. The first
  // pass writes only for ids found in `newLines` and this one only for ids not found, so no
  // shipment line is written by both, and `lines` as read at the start still holds the right
  // values here.
  for (stored->MoveFirst(); !stored->IsEOF(); stored->MoveNext()) {
    const int32_t lineId = LongValue(*stored, "NDfNSykdID");
    if (lineId == 0 || FindFirst(newLines, "NDfNSykdID", lineId))
      continue;
    if (!FindFirst(*lines, "NSykdID", lineId))
      continue;
    const ado::RecordsetPtr changed = CopyLine(call, *lines);
    const Currency quantity = TakeBack(call, *stored, *changed);
    WriteLine(call, *shipments.writer, *lines, *changed, programClass, vendorType, quantity,
              touched);
  }
  // The searches have moved the caller's cursor; it goes back to the first row if there is one.
  if (HasAnyRow(newLines))
    newLines.MoveFirst();
  return com::S_OK;
}

com::HRESULT RevertShipmentLines(const RegistCall& call, int16_t shipmentKind, int32_t shipmentId,
                                 int32_t slipId, std::string_view programClass, int32_t vendorType,
                                 ado::Recordset& touched) {
  const ado::RecordsetPtr stored = ReadStoredSlipLines(call, slipId);
  const ShipmentTables shipments = OpenShipmentTables(call);
  // Closed: its end flag holds a date (0 and 1 only say whether lines are open).
  const int32_t closed =
      ComponentQuery::Count(*shipments.query, database::kTableNSykh)
          .Equal("NSykhDkbn", com::Variant(shipmentKind))
          .Equal("NSykhID", com::Variant(shipmentId))
          .LowerBound("NSykhDenpEndDateFlg", com::Variant(kShipmentClosedFrom), -1)
          .OpenCount(call.userContext, 3, 3, 3);
  // Tested before the loop, so a closed shipment is refused with none of its lines written.
  if (closed != 0)
    framework::RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kClosedSourceMessage);
  const ado::RecordsetPtr lines = ReadLines(call, *shipments.query, shipmentKind, shipmentId);
  if (!HasAnyRow(*stored))
    return com::S_OK;
  for (stored->MoveFirst(); !stored->IsEOF(); stored->MoveNext()) {
    const int32_t lineId = LongValue(*stored, "NDfNSykdID");
    // A shipment line that no longer exists is passed over, where ApplyShipmentLines would refuse:
    // there is nothing left to give the quantity back to.
    if (lineId == 0 || !FindFirst(*lines, "NSykdID", lineId))
      continue;
    const ado::RecordsetPtr changed = CopyLine(call, *lines);
    const Currency quantity = TakeBack(call, *stored, *changed);
    WriteLine(call, *shipments.writer, *lines, *changed, programClass, vendorType, quantity,
              touched);
  }
  return com::S_OK;
}

com::HRESULT UpdateShipmentSlip(const RegistCall& call, int16_t shipmentKind,
                                std::string_view programClass, int32_t vendorType,
                                int32_t shipmentId, ado::Recordset& headerRow) {
  // Total and end flag are worked out from the lines as stored, so this has to run after the line
  // functions have written their changes.
  const ShipmentTables shipments = OpenShipmentTables(call);
  const ado::RecordsetPtr stored = ReadHeader(call, *shipments.query, shipmentKind, shipmentId);
  if (!HasAnyRow(*stored))
    return com::S_OK;
  stored->MoveFirst();
  // Filled before the lines are looked at, so the caller gets the stored header even when the
  // shipment is deleted below. It stays empty only if no header was found.
  CNuvBase::CopyRecord(headerRow, *stored, true);
  headerRow.MoveFirst();
  const ado::RecordsetPtr lines = ReadLines(call, *shipments.query, shipmentKind, shipmentId);
  if (!HasAnyRow(*lines)) {
    const ado::RecordsetPtr key = EmptyLayout(call, nuvschema::MakeNSykhRecordset);
    // The key row carries the shipment's id and no other value.
    ado::AppendRow(*key, {{"NSykhID", com::Variant(shipmentId)}});
    key->MoveFirst();
    framework::CheckComResult(
        shipments.writer->DeleteRecords(call.userContext, database::kTableNSykh, key.get()));
    return com::S_OK;
  }
  bool open = false;
  Currency inTransit;
  for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext()) {
    // Tax lines neither hold the slip open nor add to the total. An open line of 500, a done line
    // and an open tax line of 40 give 500 and flag 0; once the 500 line is done, the result is 0
    // and flag 1.
    if (ShortValue(*lines, "NSykdMkbn") == kConsumptionTaxLine ||
        ShortValue(*lines, "NSykdSumiFlg") != 0)
      continue;
    open = true;
    inTransit = inTransit + AmountValue(*lines, "NSykdSekisouGaku");
  }
  headerRow.SetValue("NSykhKingaku4", com::Variant(inTransit));
  // Without a closing date the mark is set anew each time, so a shipment marked 1 goes back to 0
  // when a sale is taken back.
  if (!nuvtools::IsValidDate(LongValue(headerRow, "NSykhDenpEndDateFlg")))
    headerRow.SetValue("NSykhDenpEndDateFlg", com::Variant(int32_t{open ? 0 : 1}));
  headerRow.SetValue("NSykhProgramClass", com::Variant(programClass));
  headerRow.SetValue("NSykhVendorType", com::Variant(static_cast<int16_t>(vendorType)));
  headerRow.Update();
  // `headerRow` now holds the new values, so the old ones are copied again from `stored` for the
  // comparison.
  const ado::RecordsetPtr target = EmptyLayout(call, nuvschema::MakeNSykhRecordset);
  CNuvBase::CopyRecord(*target, *stored, true);
  target->MoveFirst();
  CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNSykh,
                                 &framework::GetNSykhFieldTable, shipments.writer.get(),
                                 target.get(), &headerRow);
  return com::S_OK;
}

}  // namespace nuvndfregist::regist
