/*
 * Runs one order through to a partial shipment on two servers created by program id. The order
 * goes in first, because the shipment slip is taken over with the id and number its insert
 * answers; the slip is then cut to the shipped quantity, inserted, and the order read back by the
 * same id. A step that fails prints its own message and its non-zero answer ends the job at once.
 * Nothing here takes a stored order back when a later step fails.
 */
#include "host/ShipmentJob.h"

#include <cstdint>
#include <string>

#include "host/JobRows.h"
#include "host/JobStep.h"
#include "host/SampleSlips.h"
#include "host/SlipKinds.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/sample/SampleCompany.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TextValues.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"

namespace host {
namespace {

using com::Currency;
using com::Variant;
using nuvtools::TextValue;
namespace sample = components::sample;

constexpr char kOrderProgram[] = "J5240";
constexpr char kShipmentProgram[] = "J9460";
constexpr int64_t kOrdered = 10;
// Kept below kOrdered so that the order line has a remainder to show: 10 - 4 = 6.
constexpr int64_t kShipped = 4;

// The order: 10 notebooks P006 at 150 for customer C001, clerk Yamada of sales.
int RegisterOrder(std::FILE* out, nuvnjucregist::INUVONJucRegistWrap& orders, int32_t& id,
                  int32_t& number) {
  const ClientSlip order = NotebookOrder(kJobSlipDate, kOrdered);
  if (!order.header || !order.lines)
    return FailedStep(out, "making the order's recordsets", com::E_FAIL);
  com::IDispatch* stored = nullptr;
  const com::HRESULT hr = orders.InsertNDenpyo(kOrderReceived, order.header.get(),
                                               order.lines.get(), 0, kOrderProgram, 0, "", &stored);
  // The answered recordset gets its owner before hr is looked at, so the early return below
  // releases it too.
  const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
  // A success code without a recordset is a failure as well; it is reported as E_POINTER, since hr
  // itself would name no error.
  if (com::FAILED(hr) || !written)
    return FailedStep(out, "InsertNDenpyo of the order", com::FAILED(hr) ? hr : com::E_POINTER);
  written->MoveFirst();
  id = written->GetValue("NJuchID").ToI4();
  number = written->GetValue("NJuchDenno").ToI4();
  std::fprintf(out, "order registered: number %d (NJuchID %d)\n", number, id);
  return 0;
}

// Reads the order back from the server instead of reusing the slip that was sent, so the
// quantities printed are the stored ones.
int PrintOrder(std::FILE* out, nuvnjucregist::INUVONJucRegistWrap& orders, int32_t orderId) {
  Variant right, state, header, lines;
  const com::HRESULT hr =
      orders.GetNDenpyo(orderId, kOrderReceived, &right, &state, &header, &lines);
  const ado::RecordsetPtr rows = com::FAILED(hr) ? nullptr : ado::Recordset::FromVariant(lines);
  if (!rows)
    return FailedStep(out, "GetNDenpyo of the order", com::FAILED(hr) ? hr : com::E_POINTER);
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    const Currency ordered = nuvtools::AmountValue(*rows, "NJucdSuryo");
    // Shipped is the sum of two running totals of the line: with 4 and 0 on an order of 10 it
    // prints shipped 4, remaining 6.
    const Currency shipped =
        nuvtools::CurrencyAdd(nuvtools::AmountValue(*rows, "NJucdRuikei"),
                              nuvtools::AmountValue(*rows, "NJucdHaraiRuikei"));
    std::fprintf(out, "  order line %s  %s: ordered %s, shipped %s, remaining %s %s\n",
                 TextValue(*rows, "NJucdEda").c_str(), TextValue(*rows, "NJucdMei").c_str(),
                 Variant(ordered).ToText().c_str(), Variant(shipped).ToText().c_str(),
                 Variant(nuvtools::CurrencySubtract(ordered, shipped)).ToText().c_str(),
                 TextValue(*rows, "NJucdTani").c_str());
  }
  return 0;
}

}  // namespace

ado::RecordsetPtr ShipmentScreenHeader(int32_t orderId, int32_t orderNumber, int32_t customer) {
  ado::RecordsetPtr header;
  if (com::FAILED(nuvschema::MakeEmptyRecordset("NSykhResult", header)))
    return nullptr;
  // The slip's own id and number start at 0; only the order's id and number tie it to the order.
  AddRow(*header, {{"NSykhResult", Variant(int32_t{0})},
                   {"NSykhID", Variant(int32_t{0})},
                   {"NSykhDkbn", Variant(kShipmentSlip)},
                   {"NSykhYmd1", Variant(kJobSlipDate)},
                   {"NSykhDenno", Variant(int32_t{0})},
                   {"NSykhLink1OldID", Variant(customer)},
                   {"NSykhNMithID", Variant(int32_t{0})},
                   {"NSykhNJuchID", Variant(orderId)},
                   {"NSykhNJuchDenno", Variant(orderNumber)},
                   {"NSykhTanOldID", Variant(sample::kEmployeeYamada)},
                   {"NSykhBmnOldID", Variant(sample::kDepartmentSales)},
                   {"NSykhCykOldID", Variant(int32_t{0})},
                   {"NSykhPj2ID", Variant(int32_t{0})},
                   {"NSykhPj3ID", Variant(int32_t{0})},
                   {"NSykhConditionClass", Variant(int16_t{1})},
                   {"NSykhMark", Variant(int32_t{0})}});
  // Callers get the header standing on its only row, ready for its fields to be read or set.
  header->MoveFirst();
  return header;
}

int RegisterShipmentSlip(std::FILE* out) {
  com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> orders;
  if (const int failed = CreateStep(out, nuvnjucregist::kProgIdNUVONJucRegistWrap, orders))
    return failed;
  com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> shipments;
  if (const int failed = CreateStep(out, nuvnsykregist::kProgIdNUVONSykRegistWrap, shipments))
    return failed;
  int32_t orderId = 0;
  int32_t orderNumber = 0;
  // orderId and orderNumber are set only when this succeeds; the take-over below needs both.
  if (const int failed = RegisterOrder(out, *orders, orderId, orderNumber))
    return failed;

  ClientSlip slip;
  com::HRESULT hr = TakeOverShipment(*shipments, orderId, orderNumber, slip);
  if (com::FAILED(hr))
    return FailedStep(out, "taking the shipment slip over from the order", hr);
  // Has to come between the take-over and the insert: the amounts, taxes and totals sent must
  // already be those of 4 pieces.
  ShipPart(slip, kShipped);

  com::IDispatch* stored = nullptr;
  hr = shipments->InsertNDenpyo(kShipmentSlip, slip.header.get(), slip.lines.get(), 0,
                                kShipmentProgram, 0, "", &stored);
  const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
  if (com::FAILED(hr) || !written)
    return FailedStep(out, "InsertNDenpyo of the shipment", com::FAILED(hr) ? hr : com::E_POINTER);
  written->MoveFirst();
  // Number and id come from the answered recordset, as the header was built with 0 for both.
  std::fprintf(out, "shipment slip registered: number %s (NSykhID %s) from order %d\n",
               TextValue(*written, "NSykhDenno").c_str(), TextValue(*written, "NSykhID").c_str(),
               orderNumber);
  // The read-back decides the job's answer: if it fails the job answers 1, although both slips are
  // registered by then.
  return PrintOrder(out, *orders, orderId);
}

}  // namespace host
