/*
 * Keeps order lines and their header in step with the sales or purchase slips made from them. Each
 * road reads the order's lines, changes a copy of a line, writes it against the stored row and so
 * leaves the rows it read as the old state. Sales made through a shipment only shift quantity
 * between the shipped-unsold figure (NJucdHaraiRuikei) and the invoiced one (NJucdRuikei);
 * RevertOrderLines takes invoiced quantity off altogether. The header's done flag is derived from
 * the lines, so UpdateOrderSlip has to run after they are written.
 */
#include "server/sales/regist/NDfRegistOrderLinks.h"

#include <optional>
#include <utility>

#include "platform/ado/AppendRow.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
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
#include "server/sales/regist/NDfRegistLinkedSlips.h"
#include "server/sales/regist/NDfRegistRowWrites.h"

namespace nuvndfregist::regist {
namespace {

using framework::CBOHanCommon;
using framework::CNuvBase;
using framework::ComponentQuery;

ado::RecordsetPtr EmptyOrderLine(const RegistCall& call) {
  return EmptyLayout(call, nuvschema::MakeNJucdRecordset);
}

ado::RecordsetPtr EmptyOrderHeader(const RegistCall& call) {
  return EmptyLayout(call, nuvschema::MakeNJuchRecordset);
}

}  // namespace

// Changes the running quantity of one purchase order line; an id with no such line is passed over
// silently. With 10 stored and a quantity of 3, the line ends at 13, or at 3 when `replace` is
// set. Neither the done flag nor the header is touched here.
void AddOrderLineHaraiRuikei(const RegistCall& call, int32_t orderLineId, com::Currency quantity,
                             bool replace) {
  const auto orders = CreateComponent<components::ITableQueryFactory>(
      components::kClsidOrderSlipTableComponent, call.errorText);
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidOrderSlipTableComponent, call.errorText);
  const ado::RecordsetPtr stored = ComponentQuery::Rows(*orders, database::kTableNJucd)
                                       .Equal("NJucdDkbn", com::Variant(kPurchaseOrderSlip))
                                       .Equal("NJucdID", com::Variant(orderLineId))
                                       .Open(call.userContext, 3, 3, 3);
  if (!HasAnyRow(*stored))
    return;
  stored->MoveFirst();
  const ado::RecordsetPtr changed = EmptyOrderLine(call);
  CNuvBase::CopyRecord(*changed, *stored, true);
  const com::Currency now =
      replace ? quantity : nuvtools::AmountValue(*changed, "NJucdHaraiRuikei") + quantity;
  changed->SetValue("NJucdHaraiRuikei", com::Variant(now));
  changed->Update();
  // A second copy with the stored values, so that SetFieldsByTable is given the row before and
  // after the change.
  const ado::RecordsetPtr target = EmptyOrderLine(call);
  CNuvBase::CopyRecord(*target, *stored, true);
  CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNJucd,
                                 &framework::GetNJucdFieldTable, writer.get(), target.get(),
                                 changed.get());
}

}  // namespace nuvndfregist::regist

namespace nuvndfregist::regist {
namespace {

using com::Currency;
using nuvtools::AmountValue;

// Values of NJucdSumiFlgType as used below: 25 is put back when a sale of a line without quantity
// tracking is withdrawn, 50 is set when nothing shipped is left unsold, and 2 when the line is
// done but part of it is still unsold.
constexpr int16_t kDoneByShipment = 25;
constexpr int16_t kDoneBySales = 50;
constexpr int16_t kDoneByBoth = 2;

using OrderTables = SlipTables;

OrderTables OpenOrderTables(const RegistCall& call) {
  return OpenSlipTables(call, components::kClsidOrderSlipTableComponent);
}

ado::RecordsetPtr ReadOrderHeader(const RegistCall& call, components::ITableQueryFactory& orders,
                                  int16_t orderKind, int32_t orderId) {
  return ComponentQuery::Rows(orders, database::kTableNJuch)
      .Equal("NJuchDkbn", com::Variant(orderKind))
      .Equal("NJuchID", com::Variant(orderId))
      .Open(call.userContext, 3, 3, 3);
}

// A one-row copy of the current row of `stored` in an empty order-line layout.
ado::RecordsetPtr CopyOrderLine(const RegistCall& call, const ado::Recordset& stored) {
  // Callers change this copy and leave `stored` alone, because WriteOrderLine needs the old values
  // again.
  ado::RecordsetPtr copy = EmptyOrderLine(call);
  CNuvBase::CopyRecord(*copy, stored, true);
  copy->MoveFirst();
  return copy;
}

// `stored` must still stand on the row `changed` was copied from: the old state is taken from its
// current row, so moving the cursor in between would pair the changes with another line.
void WriteOrderLine(const RegistCall& call, components::IRecordWriter& writer,
                    const ado::Recordset& stored, ado::Recordset& changed) {
  changed.Update();
  const ado::RecordsetPtr target = CopyOrderLine(call, stored);
  CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNJucd,
                                 &framework::GetNJucdFieldTable, &writer, target.get(), &changed);
}

void Stamp(ado::Recordset& line, std::string_view programClass, int32_t vendorType) {
  line.SetValue("NJucdProgramClass", com::Variant(programClass));
  line.SetValue("NJucdVendorType", com::Variant(static_cast<int16_t>(vendorType)));
}

// The order-received lines of `orderId` but its tax lines.
ado::RecordsetPtr ReadBalanceLines(const RegistCall& call, components::ITableQueryFactory& orders,
                                   int32_t orderId) {
  return ComponentQuery::Rows(orders, database::kTableNJucd)
      .Equal("NJucdDkbn", com::Variant(kOrderReceivedSlip))
      .Equal("NJucdNHedID", com::Variant(orderId))
      .NotEqual("NJucdMkbn", com::Variant(kConsumptionTaxLine))
      .Open(call.userContext, 3, 3, 3);
}

// The order-received slip `orderId`'s lines but its tax lines, with the tables they are written
// through; nullopt when there is no such order.
struct BalanceOrder {
  OrderTables orders;
  ado::RecordsetPtr lines;
};

// Order id 0 (a slip made from no order) and an order no longer stored both answer nullopt, which
// the callers treat as nothing to do.
std::optional<BalanceOrder> ReadBalanceOrder(const RegistCall& call, int32_t orderId) {
  if (orderId == 0)
    return std::nullopt;
  OrderTables orders = OpenOrderTables(call);
  const ado::RecordsetPtr header =
      ReadOrderHeader(call, *orders.query, kOrderReceivedSlip, orderId);
  if (!HasAnyRow(*header))
    return std::nullopt;
  header->MoveFirst();
  ado::RecordsetPtr lines = ReadBalanceLines(call, *orders.query, LongValue(*header, "NJuchID"));
  return BalanceOrder{std::move(orders), std::move(lines)};
}

// Moves `lines` to the order line the current sales line took over through a shipment; false
// when it took over none that way or the order no longer holds it.
bool FindShippedOrderLine(const ado::Recordset& salesLine, ado::Recordset& lines) {
  const int32_t orderLineId = LongValue(salesLine, "NDfNJucdID");
  if (orderLineId == 0 || LongValue(salesLine, "NDfNSykdID") == 0)
    return false;
  return FindFirst(lines, "NJucdID", orderLineId);
}

// The order's header figures follow its lines once they are written.
com::HRESULT UpdateBalanceOrderSlip(const RegistCall& call, int32_t orderId,
                                    std::string_view programClass, int32_t vendorType) {
  // The row is scratch space for UpdateOrderSlip. Passing 0 for the totals leaves them alone,
  // since these moves change no ordered quantity or price.
  const ado::RecordsetPtr headerRow = EmptyOrderHeader(call);
  return UpdateOrderSlip(call, kOrderReceivedSlip, programClass, vendorType, 0, orderId,
                         *headerRow);
}

// Moves `quantity` from shipped-unsold to invoiced (negative: back).
void MoveToInvoiced(ado::Recordset& line, Currency quantity) {
  // The sum of the two figures stays the same. From 10 shipped-unsold and 0 invoiced, a quantity
  // of 4 gives 6 and 4, and -4 brings back 10 and 0.
  line.SetValue("NJucdHaraiRuikei", com::Variant(AmountValue(line, "NJucdHaraiRuikei") - quantity));
  line.SetValue("NJucdRuikei", com::Variant(AmountValue(line, "NJucdRuikei") + quantity));
}

}  // namespace

// Follows a whole sales slip made through shipments: forward when it is saved or approved,
// backward with `takeBack`. Sales lines without a matching order line are skipped. The order
// header is updated even when `salesLines` is empty, and S_OK with nothing written is the answer
// when the order does not exist.
com::HRESULT UpdateOrderBalance(const RegistCall& call, int32_t orderId, ado::Recordset& salesLines,
                                std::string_view programClass, int32_t vendorType, bool takeBack,
                                bool approval) {
  const std::optional<BalanceOrder> order = ReadBalanceOrder(call, orderId);
  if (!order)
    return com::S_OK;
  const auto& [orders, lines] = *order;
  if (HasAnyRow(salesLines)) {
    for (salesLines.MoveFirst(); !salesLines.IsEOF(); salesLines.MoveNext()) {
      if (!FindShippedOrderLine(salesLines, *lines))
        continue;
      const ado::RecordsetPtr changed = CopyOrderLine(call, *lines);
      ado::Recordset& line = *changed;
      const Currency quantity = AmountValue(salesLines, "NDfSuryo");
      // A goods line moves forward only when its own NDfSiji is set or the slip is being approved;
      // otherwise the order line is not written at all.
      const bool closes = ShortValue(salesLines, "NDfSiji") != 0 || approval;
      const bool goods = ShortValue(line, "NJucdMkbn") == 0;
      if (takeBack && goods) {
        MoveToInvoiced(line, -quantity);
        // Moving from invoiced back to shipped changes nothing delivered: a line delivered to or
        // beyond its quantity (lowered on the order since) stays done.
        if (nuvtools::CurrencyAbs(AmountValue(line, "NJucdHaraiRuikei") +
                                  AmountValue(line, "NJucdRuikei")) <
            nuvtools::CurrencyAbs(AmountValue(line, "NJucdSuryo"))) {
          // Sizes are compared without sign so that negative lines work too: -3 delivered of -5
          // counts as 3 < 5 and is opened again.
          line.SetValue("NJucdSumiFlg", com::Variant(int16_t{0}));
          line.SetValue("NJucdSumiFlgType", com::Variant(int16_t{0}));
        }
      } else if (takeBack) {
        // A line that is not goods has no quantities to move. Its done flag stays, because the
        // shipment still covers it, and only the type goes back.
        line.SetValue("NJucdSumiFlgType", com::Variant(kDoneByShipment));
      } else if (goods) {
        if (!closes)
          continue;
        MoveToInvoiced(line, quantity);
        // The move leaves the sum unchanged, so whether the line is done depends on what was
        // shipped, and the type on what is left unsold. Of 10 ordered with 6 shipped-unsold and 4
        // invoiced, moving 6 leaves 0 and 10 (type 50); moving 2 leaves 4 and 6 (type 2).
        if (AmountValue(line, "NJucdHaraiRuikei") + AmountValue(line, "NJucdRuikei") ==
            AmountValue(line, "NJucdSuryo")) {
          line.SetValue("NJucdSumiFlg", com::Variant(int16_t{1}));
          line.SetValue(
              "NJucdSumiFlgType",
              com::Variant(AmountValue(line, "NJucdHaraiRuikei") == Currency() ? kDoneBySales
                                                                               : kDoneByBoth));
        }
      } else if (closes) {
        line.SetValue("NJucdSumiFlg", com::Variant(int16_t{1}));
        line.SetValue("NJucdSumiFlgType", com::Variant(kDoneBySales));
      }
      WriteOrderLine(call, *orders.writer, *lines, line);
    }
    // Puts the caller's cursor back on the first row after the loop ran it to the end.
    salesLines.MoveFirst();
  }
  return UpdateBalanceOrderSlip(call, orderId, programClass, vendorType);
}

// Follows a changed sales slip by moving only the difference between its stored and its new lines.
// The stored lines drive the loop, so a line found only in `newLines` moves nothing here. As in
// UpdateOrderBalance, only lines taken over through a shipment count, and the header is updated
// last.
com::HRESULT UpdateOrderBalanceOnUpdate(const RegistCall& call, int32_t orderId,
                                        ado::Recordset& newLines, ado::Recordset& storedLines,
                                        std::string_view programClass, int32_t vendorType) {
  const std::optional<BalanceOrder> order = ReadBalanceOrder(call, orderId);
  if (!order)
    return com::S_OK;
  const auto& [orders, lines] = *order;
  if (HasAnyRow(storedLines)) {
    for (storedLines.MoveFirst(); !storedLines.IsEOF(); storedLines.MoveNext()) {
      if (!FindShippedOrderLine(storedLines, *lines))
        continue;
      const int32_t orderLineId = LongValue(storedLines, "NDfNJucdID");
      const int16_t kind = ShortValue(*lines, "NJucdMkbn");
      const Currency stored = AmountValue(storedLines, "NDfSuryo");
      const ado::RecordsetPtr changed = CopyOrderLine(call, *lines);
      if (FindFirst(newLines, "NDfNJucdID", orderLineId)) {
        const Currency now = AmountValue(newLines, "NDfSuryo");
        if (kind != 0 || now == stored)
          continue;
        // With 5 stored, a new quantity of 8 moves 3 more to invoiced and a new quantity of 2
        // moves 3 back.
        MoveToInvoiced(*changed, now - stored);
      } else if (kind == 0) {
        // The line was dropped from the slip, so its whole stored quantity returns to
        // shipped-unsold.
        MoveToInvoiced(*changed, -stored);
      } else if (kind == kConsumptionTaxLine) {
        continue;
      } else {
        changed->SetValue("NJucdSumiFlgType", com::Variant(kDoneByShipment));
      }
      WriteOrderLine(call, *orders.writer, *lines, *changed);
    }
    storedLines.MoveFirst();
  }
  return UpdateBalanceOrderSlip(call, orderId, programClass, vendorType);
}

// Takes the quantities of slip `slipId` off the order it was made from and opens the lines that
// are no longer fully delivered. The order header is not written here. `givenBack` turns true once
// the raise tracking reports a change for a line, and `collected` gains one row for each order
// line written.
com::HRESULT RevertOrderLines(const RegistCall& call, int16_t orderKind, int32_t orderId,
                              int32_t slipId, std::string_view programClass, int32_t vendorType,
                              ado::Recordset& collected, bool& givenBack) {
  givenBack = false;
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  const OrderTables orders = OpenOrderTables(call);
  const ado::RecordsetPtr salesLines = ComponentQuery::Rows(*slips, database::kTableNDf)
                                           .Equal("NDfNHedID", com::Variant(slipId))
                                           .SortBy("NDfEda")
                                           .Open(call.userContext, 3, 3, 3);
  const ado::RecordsetPtr cancelled = ComponentQuery::Rows(*orders.query, database::kTableNJuch)
                                          .Equal("NJuchDkbn", com::Variant(orderKind))
                                          .Equal("NJuchID", com::Variant(orderId))
                                          .NotEqual("NJuchCloseDate", com::Variant(int32_t{0}))
                                          .Open(call.userContext, 3, 3, 3);
  // Checked before the first write, and before the test for an empty slip, so a closed order
  // (NJuchCloseDate not 0) refuses the call even when the slip has no lines.
  if (HasAnyRow(*cancelled))
    framework::RaiseStep(call.errorText, NDFREG_E_DITL_INFO, kSourceCancelledMessage);
  const ado::RecordsetPtr lines = ReadOrderLines(call, *orders.query, orderKind, orderId);
  if (!HasAnyRow(*salesLines))
    return com::S_OK;
  framework::OrderLineRaises raises(OrderImageCaller(call), orderId);
  const ado::RecordsetPtr header = ReadOrderHeader(call, *orders.query, orderKind, orderId);
  for (salesLines->MoveFirst(); !salesLines->IsEOF(); salesLines->MoveNext()) {
    const int32_t orderLineId = LongValue(*salesLines, "NDfNJucdID");
    if (orderLineId == 0 || !FindFirst(*lines, "NJucdID", orderLineId))
      continue;
    const ado::RecordsetPtr changed = CopyOrderLine(call, *lines);
    ado::Recordset& line = *changed;
    Currency quantity = AmountValue(*salesLines, "NDfSuryo");
    if (ShortValue(line, "NJucdMkbn") == 0) {
      // The slip line and the order line may keep different numbers of decimals, so the quantity
      // is brought to the order line's before it is subtracted. The converted value is also the
      // one reported in `collected`.
      quantity = ToLineDecimals(quantity, ShortValue(*salesLines, "NDfSketa"),
                                ShortValue(line, "NJucdSketa"));
      const Currency invoiced = AmountValue(line, "NJucdRuikei") - quantity;
      line.SetValue("NJucdRuikei", com::Variant(invoiced));
      // For an order received, goods shipped but not yet sold count as delivered too; for a
      // purchase order only the invoiced figure does. With 6 invoiced, 4 shipped-unsold and 6
      // taken back, an order received still has 4 delivered.
      Currency delivered = invoiced;
      if (orderKind == kOrderReceivedSlip)
        delivered = delivered + AmountValue(line, "NJucdHaraiRuikei");
      if (HasAnyRow(*header) &&
          raises.Follow(line, delivered, false, RaisedLineAmounts(call, orderKind, *header)))
        givenBack = true;
      // Read only after Follow, which is handed the line, so that a quantity it altered is the one
      // compared.
      const Currency ordered = AmountValue(line, "NJucdSuryo");
      const auto abs = [](Currency v) { return v < Currency() ? -v : v; };
      if (abs(delivered) < abs(ordered)) {
        line.SetValue("NJucdSumiFlg", com::Variant(int16_t{0}));
        line.SetValue("NJucdSumiFlgType", com::Variant(int16_t{0}));
      }
    } else {
      // Lines that are not goods carry no running quantity to compare, so taking the slip back
      // opens them outright.
      line.SetValue("NJucdSumiFlg", com::Variant(int16_t{0}));
      line.SetValue("NJucdSumiFlgType", com::Variant(int16_t{0}));
    }
    // Worked out last, since the balance has to reflect the quantities and amounts set above.
    line.SetValue("NJucdZan", com::Variant(CalcOrderLine(call, line)));
    Stamp(line, programClass, vendorType);
    WriteOrderLine(call, *orders.writer, *lines, line);
    // Copied from the order line as it was read, with the ordered quantity replaced by the
    // quantity taken back.
    CNuvBase::CopyRecord(collected, *lines, true);
    collected.SetValue("NJucdSuryo", com::Variant(quantity));
    collected.Update();
  }
  return com::S_OK;
}

// Derives the order header from its stored lines and writes it. `headerRow` must come in as an
// empty header layout: the stored header is copied into it and then changed, so the caller can
// read the result there. It stays empty when the order does not exist.
com::HRESULT UpdateOrderSlip(const RegistCall& call, int16_t orderKind,
                             std::string_view programClass, int32_t vendorType,
                             int32_t recomputeTotals, int32_t orderId, ado::Recordset& headerRow) {
  const OrderTables orders = OpenOrderTables(call);
  const ado::RecordsetPtr stored = ReadOrderHeader(call, *orders.query, orderKind, orderId);
  if (!HasAnyRow(*stored))
    return com::S_OK;
  stored->MoveFirst();
  CNuvBase::CopyRecord(headerRow, *stored, true);
  headerRow.MoveFirst();
  const ado::RecordsetPtr lines = ReadOrderLines(call, *orders.query, orderKind, orderId);
  // An order whose last line is gone is deleted, by a key row holding just its id. `headerRow`
  // then still shows the header as it was stored.
  if (!HasAnyRow(*lines)) {
    const ado::RecordsetPtr key = EmptyOrderHeader(call);
    ado::AppendRow(*key, {{"NJuchID", com::Variant(orderId)}});
    key->MoveFirst();
    framework::CheckComResult(
        orders.writer->DeleteRecords(call.userContext, database::kTableNJuch, key.get()));
    return com::S_OK;
  }
  // The order counts as done until one line other than tax is found open. Tax lines are passed
  // over because their flag says nothing about delivery; if only those remain, the order counts as
  // done.
  int16_t allDone = 1;
  for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext()) {
    if (ShortValue(*lines, "NJucdMkbn") != kConsumptionTaxLine &&
        ShortValue(*lines, "NJucdSumiFlg") == 0) {
      allDone = 0;
      break;
    }
  }
  headerRow.SetValue("NJuchDenku", com::Variant(allDone));
  headerRow.SetValue("NJuchProgramClass", com::Variant(programClass));
  headerRow.SetValue("NJuchVendorType", com::Variant(static_cast<int16_t>(vendorType)));
  headerRow.Update();
  // Any value other than 1 keeps the stored totals.
  if (recomputeTotals == 1)
    CalcOrderTotals(headerRow, *lines);
  // The header as stored, set against `headerRow` in the write below.
  const ado::RecordsetPtr target = EmptyOrderHeader(call);
  CNuvBase::CopyRecord(*target, *stored, true);
  target->MoveFirst();
  CBOHanCommon::SetFieldsByTable(call.userContext, database::kTableNJuch,
                                 &framework::GetNJuchFieldTable, orders.writer.get(), target.get(),
                                 &headerRow);
  return com::S_OK;
}

}  // namespace nuvndfregist::regist
