/*
 * Ties the shipment slips to the framework's number series and registration keys, handing each
 * call the caller's context and this module's error codes. A slip is numbered either up front
 * through GetNewDenno or after its header is written through NumberWrittenHeader, and
 * NumbersWrittenHeaders tells which way applies.
 */
#include "server/shipment/regist/NSykRegistNumbering.h"

#include "platform/complus/CallScope.h"
#include "server/framework/NumberSeries.h"
#include "server/framework/RegistrationKeys.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"

namespace nuvnsykregist::regist {
namespace {

framework::NumberSeriesCall SeriesCall(const ShipmentCall& call) {
  return {call.userContext, call.base.errorText(), NSYKREG_E_CREATE_IF, NSYKREG_E_CREATE_SCHEMA,
          NSYKREG_E_GET_DENNO};
}

}  // namespace

bool IsSlipNumber(int32_t number) {
  return number >= 1 && number <= framework::kMaxSlipNumber;
}

void RefuseStoredRegistKey(const ShipmentCall& call) {
  framework::RefuseStoredRegistrationKey(SeriesCall(call), NSYKREG_E_REPETITION_KEY);
}

void StoreRegistKey(const ShipmentCall& call, std::string_view programClass, int32_t slipId) {
  framework::StoreRegistrationKey(SeriesCall(call), programClass, slipId);
}

int32_t GetNewDenno(const ShipmentCall& call, int16_t slipKind, bool store) {
  return framework::NextSeriesNumber(SeriesCall(call), slipKind, store);
}

bool NumbersWrittenHeaders(const ShipmentCall& call) {
  return framework::NumbersWrittenSlips(SeriesCall(call));
}

void NumberWrittenHeader(const ShipmentCall& call, int16_t slipKind,
                         const ado::RecordsetPtr& header) {
  header->MoveFirst();
  const int32_t id = header->GetValue("NSykhID").ToI4();
  // Holds its own reference to the recordset, because it may run at the commit, after this
  // function has returned. It moves to the first row again since the cursor may have moved by
  // then.
  const auto numbered = [header](int32_t number) {
    header->MoveFirst();
    header->SetValue("NSykhDenno", com::Variant(number));
    header->Update();
  };
  // Inside a nested call, or when the framework does not take the number at commit, control falls
  // through to numbering at once. When it does, the header still shows its old number on return.
  if (complus::CallScope::InOutermostScope() &&
      framework::TakeSeriesNumberForSlipAtCommit(SeriesCall(call), slipKind, slipKind, id,
                                                 numbered))
    return;
  const std::optional<int32_t> taken =
      framework::TakeSeriesNumberForSlip(SeriesCall(call), slipKind, slipKind, id);
  // Refuse must not return: the optional is read right after it.
  if (!taken || *taken < 1)
    call.Refuse(NSYKREG_E_GET_DENNO, kTextNumbering);
  numbered(*taken);
}

void StoreDenno(const ShipmentCall& call, int16_t slipKind, int32_t number) {
  // Refused here first, so the text names this module's source like its other refusals.
  if (!IsSlipNumber(number))
    call.Refuse(NSYKREG_E_GET_DENNO, kTextNumberRange);
  framework::RaiseSeriesTo(SeriesCall(call), slipKind, number, 1, kTextNumberRange);
}

}  // namespace nuvnsykregist::regist
