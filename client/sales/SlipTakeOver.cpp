/*
 * Asks three source fronts for the state of an order-received, shipment or estimate slip, and the
 * sales slip front for what concerns the sale made from it. The three state calls use different
 * server interfaces but meet in StateOf, which reads the header under the prefix it is given; the
 * rights, status and lines they also receive go unused. SourceExists, RowsDeletable and Build go
 * to the sales side, and Build alone hands recordsets back.
 */
#include "client/sales/SlipTakeOver.h"

#include "client/common/ComCheck.h"
#include "client/sales/SlipRecordsets.h"
#include "client/slipkit/Components.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/EstimateInterfaces.h"
#include "platform/tools/Dates.h"
#include "server/order/NJucRegistWrapInterface.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "server/shipment/NSykRegistWrapInterface.h"

namespace j6360 {
namespace {

constexpr int16_t kOrderKind = 80;
constexpr int16_t kShipmentKind = 25;

using slipkit::CreateComponent;

ado::RecordsetPtr RowsOf(const com::Variant& value) {
  ado::RecordsetPtr rows = ado::Recordset::FromVariant(value);
  if (!rows)
    throw com::ComError(com::E_POINTER);
  return rows;
}

// Makes most field names from the prefix, so one reader serves three layouts: "NSykh" gives
// NSykhCheckDate and NSykhCheckUserID. A prefix other than NJuch and NMith is read as a shipment.
// With no header row, found stays false and the rest keeps its defaults.
SourceState StateOf(const com::Variant& headerValue, std::string_view prefix) {
  ado::RecordsetPtr header = RowsOf(headerValue);
  SourceState state;
  if (header->RecordCount() == 0)
    return state;
  header->MoveFirst();
  const std::string p(prefix);
  // A slip never checked or closed may hold no such dates at all.
  const auto value = [&](const std::string& name) {
    if (header->FieldIndex(name) < 0)
      return com::Variant();
    const com::Variant v = header->GetValue(name);
    return v.IsNull() ? com::Variant() : v;
  };
  state.found = true;
  state.conditionClass = value(p + "ConditionClass").ToI2();
  // Both halves are needed: a check date of 1 or more with an empty user is not approved.
  state.approved = value(p + "CheckDate").ToI4() >= 1 && !value(p + "CheckUserID").ToText().empty();
  if (p == "NJuch") {
    state.closed = value("NJuchCloseDate").ToI4() > 0;
  } else if (p == "NMith") {
    state.account = value("NMithKamoku").ToI2();
  } else {
    state.closed = nuvtools::IsValidDate(value("NSykhDenpEndDateFlg").ToI4());
    state.orderId = value("NSykhNJuchID").ToI4();
  }
  header->Close();
  return state;
}

com::ComPtr<nuvndfregist::INUVONDfRegistWrap> SalesFront() {
  return CreateComponent<nuvndfregist::INUVONDfRegistWrap>(nuvndfregist::kClsidNUVONDfRegistWrap);
}

}  // namespace

SourceState SlipTakeOver::OrderSlip(int32_t orderId) {
  com::Variant rights, status, header, lines;
  auto front =
      CreateComponent<nuvnjucregist::INUVONJucRegistWrap>(nuvnjucregist::kClsidNUVONJucRegistWrap);
  nuvclient::Check(front->GetNDenpyo(orderId, kOrderKind, &rights, &status, &header, &lines));
  return StateOf(header, "NJuch");
}

SourceState SlipTakeOver::ShipmentSlip(int32_t shipmentId) {
  com::Variant minimumDate, rights, status, header, lines;
  auto front =
      CreateComponent<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kClsidNUVONSykRegistWrap);
  // This front hands out a minimum date before the rights, so its argument list differs from the
  // order front's.
  nuvclient::Check(front->GetNDenpyo(shipmentId, kShipmentKind, &minimumDate, &rights, &status,
                                     &header, &lines));
  return StateOf(header, "NSykh");
}

SourceState SlipTakeOver::EstimateSlip(int32_t estimateId) {
  com::Variant rights, status, header, lines;
  auto front = CreateComponent<components::IEstimateReader>(components::kClsidEstimateReader);
  nuvclient::Check(front->GetEstimate(estimateId, components::IEstimateReader::kEstimateKind,
                                      &rights, &status, &header, &lines));
  return StateOf(header, "NMith");
}

bool SlipTakeOver::SourceExists(int16_t kind, int32_t id) {
  int16_t answer = 0;
  nuvclient::Check(SalesFront()->IsExistMotoDenp(kind, id, &answer));
  return answer != 0;
}

bool SlipTakeOver::RowsDeletable(int32_t orderId, int32_t shipmentId) {
  int16_t answer = 0;
  nuvclient::Check(SalesFront()->IsDeleteMeisai(50, orderId, shipmentId, &answer));
  return answer != 0;
}

BuiltSlip SlipTakeOver::Build(int16_t kind, int32_t number, const SalesSlipHeader& header) {
  ado::RecordsetPtr caller = SlipRecordsets::EmptyHeader();
  SlipRecordsets::WriteHeaderRs(*caller, header);
  auto front =
      CreateComponent<nuvndfregist::INUVONDfRegistWrap>(nuvndfregist::kClsidNUVONDfRegistWrap);
  com::Variant builtHeader, builtLines;
  const com::HRESULT hr =
      front->GetNDfNMitNJuc(kind, number, caller.get(), &builtHeader, &builtLines);
  // S_FALSE is a success code, so hr is kept to tell "nothing built" from "built" after Check.
  nuvclient::Check(hr);
  BuiltSlip built;
  if (hr == com::S_FALSE)
    return built;
  built.built = true;
  built.header = RowsOf(builtHeader);
  built.detail = RowsOf(builtLines);
  // The result is read from this row, so a header without one raises E_FAIL.
  if (built.header->RecordCount() == 0)
    throw com::ComError(com::E_FAIL);
  built.header->MoveFirst();
  // The built flag stays true whatever this says: with NDfhResult 1 the caller still gets built
  // true, and has to look at result before using the lines.
  built.result = built.header->GetValue("NDfhResult").ToI4();
  return built;
}

}  // namespace j6360
