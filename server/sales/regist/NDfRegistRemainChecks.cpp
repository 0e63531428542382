// Whether a slip's lines still fit what its linked order or shipment has left. The checks read
// only and answer; the caller refuses with the message of its slip kind. They refuse at once,
// as a changed slip, when the slip they are given has no header or no lines.
//
// Quantities compare by absolute value (a return line of -5 needs 5 left), and only goods lines
// (NDfMkbn 0) that name a linked line found among the linked slip's lines are compared. What a
// linked line has left is its remainder while that keeps the sign of the line's quantity (a
// return order of -10 with -3 delivered has 7 left); a line delivered beyond its quantity has
// nothing left (10 ordered and 15 delivered leaves nothing, not 5).
#include "server/sales/regist/NDfRegistRemainChecks.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/RecordsetRows.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLinkedSlips.h"

namespace nuvndfregist::regist {
namespace {

using com::Currency;
using framework::HasRows;
using nuvtools::AmountValue;

// What is left of a linked line's `quantity` given `remaining` (quantity minus delivered).
Currency Left(Currency quantity, Currency remaining) {
  const bool overDelivered =
      quantity < Currency() ? remaining > Currency() : remaining < Currency();
  return overDelivered ? Currency() : nuvtools::CurrencyAbs(remaining);
}

// Walks the slip's goods lines that name a line of `linked` by `linkColumn`, with the linked
// line current; stops and answers false as soon as `fits` does.
template <class Fits>
bool EveryLinkedLineFits(ado::Recordset& lines, std::string_view linkColumn, nuvrs::CWrapRs& linked,
                         std::string_view keyColumn, Fits fits) {
  bool all = true;
  for (lines.MoveFirst(); all && !lines.IsEOF(); lines.MoveNext()) {
    const int32_t linkId = LongValue(lines, linkColumn);
    if (linkId == 0 || ShortValue(lines, "NDfMkbn") != 0)
      continue;
    if (linked.find(nuvrs::KeyCriterion(keyColumn, linkId)))
      all = fits(lines, *linked.get());
  }
  lines.MoveFirst();
  return all;
}

void HandBack(ado::RecordsetPtr rows, bool handBack, ado::RecordsetPtr* out) {
  if (!handBack || out == nullptr)
    return;
  rows->MoveFirst();
  *out = std::move(rows);
}

}  // namespace

bool CheckOrderRemain(const RegistCall& call, ado::Recordset* header, ado::Recordset* details,
                      bool noQuantityTest, bool handBack, ado::RecordsetPtr* orderLines) {
  if (!HasRows(header) || !HasRows(details))
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kSlipChangedMessage);
  header->MoveFirst();
  const int16_t slipKind = ShortValue(*header, "NDfhDkbn");
  const int32_t orderId = LongValue(*header, "NDfhNJuchID");
  if ((slipKind != kPurchaseSlip && slipKind != kSalesSlip) ||
      LongValue(*header, "NDfhCheckDate") != 0 || orderId == 0) {
    return true;
  }
  const int16_t orderKind = OrderKindOf(slipKind);
  const auto orders = CreateComponent<components::ITableQueryFactory>(
      components::kClsidOrderSlipTableComponent, call.errorText);

  // Only an approved order holds the slip to its remainder.
  components::QueryConditionsPtr approved;
  framework::CheckComResult(orders->GetRowQuery(database::kTableNJuch, approved));
  framework::CheckComResult(approved->Equal("NJuchDkbn", com::Variant(orderKind)));
  framework::CheckComResult(approved->Equal("NJuchID", com::Variant(orderId)));
  framework::CheckComResult(approved->NotEqual("NJuchCheckDate", com::Variant(int32_t{0})));
  ado::RecordsetPtr orderHeader;
  framework::CheckComResult(orders->Open(approved.get(), call.userContext, 3, 3, 3, orderHeader));
  if (!orderHeader || orderHeader->IsEOF())
    return true;

  ado::RecordsetPtr lines = ReadOrderLines(call, *orders, orderKind, orderId);
  if (lines->IsEOF())
    return true;
  nuvrs::CWrapRs linked(lines);
  const bool fits = EveryLinkedLineFits(
      *details, "NDfNJucdID", linked, "NJucdID",
      [&](const ado::Recordset& line, const ado::Recordset& order) {
        const Currency ordered = AmountValue(order, "NJucdSuryo");
        Currency remaining = ordered - AmountValue(order, "NJucdRuikei");
        if (orderKind == kOrderReceivedSlip)
          remaining -= AmountValue(order, "NJucdHaraiRuikei");
        const Currency asked =
            noQuantityTest ? Currency() : nuvtools::CurrencyAbs(AmountValue(line, "NDfSuryo"));
        return asked <= Left(ordered, remaining);
      });
  if (!fits)
    return false;
  HandBack(std::move(lines), handBack, orderLines);
  return true;
}

bool CheckUnreflectedOrderQty(const RegistCall& call, ado::Recordset& header,
                              ado::Recordset& details, ado::Recordset* orderLines) {
  header.MoveFirst();
  const int16_t slipKind = ShortValue(header, "NDfhDkbn");
  const int32_t orderId = LongValue(header, "NDfhNJuchID");
  if (ShortValue(header, "NDfhConditionClass") != 0 || orderId == 0 ||
      (slipKind != kPurchaseSlip && slipKind != kSalesSlip)) {
    return true;
  }
  ado::RecordsetPtr lines(orderLines);
  if (!lines) {
    const auto orders = CreateComponent<components::ITableQueryFactory>(
        components::kClsidOrderSlipTableComponent, call.errorText);
    // Approved or not: an unreflected slip never asks for more than was ordered.
    lines = ReadOrderLines(call, *orders, OrderKindOf(slipKind), orderId);
  }
  if (lines->RecordCount() < 1)
    return true;
  nuvrs::CWrapRs linked(lines);
  const bool fits =
      EveryLinkedLineFits(details, "NDfNJucdID", linked, "NJucdID",
                          [&](const ado::Recordset& line, const ado::Recordset& order) {
                            // Discount lines (NDfKu 2) and lines of NDfSiji 3 are not held to the
                            // ordered quantity.
                            if (ShortValue(line, "NDfKu") == 2 || ShortValue(line, "NDfSiji") == 3)
                              return true;
                            return nuvtools::CurrencyAbs(AmountValue(line, "NDfSuryo")) <=
                                   nuvtools::CurrencyAbs(AmountValue(order, "NJucdSuryo"));
                          });
  lines->MoveFirst();
  return fits;
}

bool CheckShipmentRemain(const RegistCall& call, ado::Recordset* header, ado::Recordset* details,
                         bool noQuantityTest, bool handBack, ado::RecordsetPtr* shipmentLines) {
  if (!HasRows(header) || !HasRows(details))
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kSlipChangedMessage);
  header->MoveFirst();
  const int32_t shipmentId = LongValue(*header, "NDfhNSykhID");
  // A reflected slip is held to the in-transit remainder when its lines are applied.
  if (ShortValue(*header, "NDfhDkbn") != kSalesSlip || LongValue(*header, "NDfhCheckDate") != 0 ||
      ShortValue(*header, "NDfhConditionClass") == 1 || shipmentId == 0) {
    return true;
  }
  const auto shipments = CreateComponent<components::ITableQueryFactory>(
      components::kClsidShipmentSlipTableComponent, call.errorText);
  const ado::RecordsetPtr shipment = ReadShipmentHeader(call, *shipments, shipmentId);
  ado::RecordsetPtr lines = ReadShipmentLines(call, *shipments, shipmentId);
  if (shipment->IsEOF() || lines->IsEOF())
    return true;
  nuvrs::CWrapRs linked(lines);
  const bool fits = EveryLinkedLineFits(
      *details, "NDfNSykdID", linked, "NSykdID",
      [&](const ado::Recordset& line, const ado::Recordset& shipped) {
        const Currency quantity = AmountValue(shipped, "NSykdSuryo");
        const Currency remaining =
            quantity - AmountValue(shipped, "NSykdRuikei") - AmountValue(shipped, "NSykdRuikei2");
        const Currency asked =
            noQuantityTest ? Currency() : nuvtools::CurrencyAbs(AmountValue(line, "NDfSuryo"));
        return asked <= Left(quantity, remaining);
      });
  if (!fits)
    return false;
  HandBack(std::move(lines), handBack, shipmentLines);
  return true;
}

bool LinkedSlipsStored(const RegistCall& call, ado::Recordset& header) {
  header.MoveFirst();
  const int16_t slipKind = ShortValue(header, "NDfhDkbn");
  if (slipKind != kPurchaseSlip && slipKind != kSalesSlip)
    return true;
  const int32_t orderId = LongValue(header, "NDfhNJuchID");
  const int32_t shipmentId = slipKind == kSalesSlip ? LongValue(header, "NDfhNSykhID") : 0;
  // Read as rows to rewrite (a count would be answered from the call's snapshot): what another
  // call deleted since is seen.
  if (orderId != 0) {
    const auto orders = CreateComponent<components::ITableQueryFactory>(
        components::kClsidOrderSlipTableComponent, call.errorText);
    if (framework::ComponentQuery::Rows(*orders, database::kTableNJuch)
            .Equal("NJuchDkbn", com::Variant(OrderKindOf(slipKind)))
            .Equal("NJuchID", com::Variant(orderId))
            .Open(call.userContext, 3, 3, 3)
            ->IsEOF())
      return false;
  }
  if (shipmentId != 0) {
    const auto shipments = CreateComponent<components::ITableQueryFactory>(
        components::kClsidShipmentSlipTableComponent, call.errorText);
    if (ReadShipmentHeader(call, *shipments, shipmentId)->IsEOF())
      return false;
  }
  header.MoveFirst();
  return true;
}

std::optional<LineRefusal> TakeShipmentOrderLines(const RegistCall& call, ado::Recordset& header,
                                                  ado::Recordset& lines) {
  header.MoveFirst();
  if (ShortValue(header, "NDfhDkbn") != kSalesSlip || !HasRows(&lines))
    return std::nullopt;
  const int32_t shipmentId = LongValue(header, "NDfhNSykhID");
  ado::RecordsetPtr shipped;  // read at the first line that names a shipment line
  std::optional<LineRefusal> refusal;
  for (lines.MoveFirst(); !refusal && !lines.IsEOF(); lines.MoveNext()) {
    const int32_t shipmentLine = LongValue(lines, "NDfNSykdID");
    if (shipmentLine == 0)
      continue;
    if (shipmentId == 0) {
      refusal = LineRefusal{NDFREG_E_HEAD_INFO, kSlipChangedMessage};
      break;
    }
    if (!shipped) {
      const auto shipments = CreateComponent<components::ITableQueryFactory>(
          components::kClsidShipmentSlipTableComponent, call.errorText);
      shipped = ReadShipmentLines(call, *shipments, shipmentId);
    }
    nuvrs::CWrapRs linked(shipped);
    if (!linked.find(nuvrs::KeyCriterion("NSykdID", shipmentLine))) {
      refusal = LineRefusal{NDFREG_E_HEAD_INFO, kSlipChangedMessage};
      break;
    }
    const int32_t orderLine = LongValue(*linked.get(), "NSykdNJucdID");
    const int32_t named = LongValue(lines, "NDfNJucdID");
    if (named == 0 && orderLine != 0) {
      lines.SetValue("NDfNJucdID", com::Variant(orderLine));
      lines.Update();
    } else if (named != orderLine) {
      refusal = LineRefusal{NDFREG_E_DITL_INFO, kOrderLineOfShipmentMessage};
    }
  }
  lines.MoveFirst();
  header.MoveFirst();
  return refusal;
}

}  // namespace nuvndfregist::regist
