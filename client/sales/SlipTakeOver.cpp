#include "client/sales/SlipTakeOver.h"

#include "client/sales/SlipLookups.h"
#include "client/sales/SlipRecordsets.h"
#include "platform/classes/ClassRegistry.h"
#include "server/order/NJucRegistWrapInterface.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "server/shipment/NSykRegistWrapInterface.h"

namespace j6360 {
namespace {

constexpr int16_t kOrderKind = 80;
constexpr int16_t kShipmentKind = 25;

template <class Interface>
com::ComPtr<Interface> CreateFront(const com::CLSID& clsid) {
  com::ComPtr<Interface> front;
  if (com::FAILED(com::CreateInstance(clsid, front)) || !front)
    throw com::ComError(com::E_FAIL);
  return front;
}

ado::RecordsetPtr RowsOf(const com::Variant& value) {
  ado::RecordsetPtr rows = ado::Recordset::FromVariant(value);
  if (!rows)
    throw com::ComError(com::E_POINTER);
  return rows;
}

SourceState StateOf(const com::Variant& headerValue, std::string_view prefix) {
  ado::RecordsetPtr header = RowsOf(headerValue);
  if (header->RecordCount() == 0)
    throw com::ComError(com::E_FAIL);
  header->MoveFirst();
  const std::string p(prefix);
  // A slip never checked may hold no check date or user at all.
  const auto value = [&](const std::string& name) {
    const com::Variant v = header->GetValue(name);
    return v.IsNull() ? com::Variant() : v;
  };
  SourceState state;
  state.conditionClass = value(p + "ConditionClass").ToI2();
  state.approved = value(p + "CheckDate").ToI4() >= 1 && !value(p + "CheckUserID").ToText().empty();
  header->Close();
  return state;
}

}  // namespace

SourceState SlipTakeOver::OrderSlip(int32_t orderId) {
  com::Variant rights, status, header, lines;
  auto front =
      CreateFront<nuvnjucregist::INUVONJucRegistWrap>(nuvnjucregist::kClsidNUVONJucRegistWrap);
  SlipLookups::Check(front->GetNDenpyo(orderId, kOrderKind, &rights, &status, &header, &lines));
  return StateOf(header, "NJuch");
}

SourceState SlipTakeOver::ShipmentSlip(int32_t shipmentId) {
  com::Variant minimumDate, rights, status, header, lines;
  auto front =
      CreateFront<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kClsidNUVONSykRegistWrap);
  SlipLookups::Check(front->GetNDenpyo(shipmentId, kShipmentKind, &minimumDate, &rights, &status,
                                       &header, &lines));
  return StateOf(header, "NSykh");
}

BuiltSlip SlipTakeOver::Build(int16_t kind, int32_t number, const SalesSlipHeader& header) {
  ado::RecordsetPtr caller = SlipRecordsets::EmptyHeader();
  SlipRecordsets::WriteHeaderRs(*caller, header);
  auto front = CreateFront<nuvndfregist::INUVONDfRegistWrap>(nuvndfregist::kClsidNUVONDfRegistWrap);
  com::Variant builtHeader, builtLines;
  const com::HRESULT hr =
      front->GetNDfNMitNJuc(kind, number, caller.get(), &builtHeader, &builtLines);
  SlipLookups::Check(hr);
  BuiltSlip built;
  if (hr == com::S_FALSE)
    return built;
  built.built = true;
  built.header = RowsOf(builtHeader);
  built.detail = RowsOf(builtLines);
  if (built.header->RecordCount() == 0)
    throw com::ComError(com::E_FAIL);
  built.header->MoveFirst();
  built.result = built.header->GetValue("NDfhResult").ToI4();
  return built;
}

}  // namespace j6360
