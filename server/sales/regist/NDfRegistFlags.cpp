/*
 * Sets flags on slips already stored, through the ISlipState stamps of the slip table component.
 * The done flag and the request flag of a single slip read the stored header first, because a slip
 * that is gone is refused there; the sticky note and the period form go straight to their stamp.
 * Each function creates the component anew and shares no state with the others beyond the call. A
 * failing stamp is thrown by CheckStamp, so a code that is returned is a succeeding one.
 */
#include "server/sales/regist/NDfRegistFlags.h"

#include "platform/ado/AppendRow.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {
namespace {

constexpr int16_t kDeletedAfterReflection = 9;

// A stamp's failing answer ends the step with that code; no text of ours describes it.
void CheckStamp(com::HRESULT hr) {
  // FAILED is true for negative codes only, so a success code other than S_OK passes and reaches
  // the caller as it is.
  if (com::FAILED(hr))
    throw framework::StepFailure(hr);
}

com::ComPtr<components::ISlipState> SlipState(const RegistCall& call) {
  return CreateComponent<components::ISlipState>(components::kClsidSlipTableComponent,
                                                 call.errorText);
}

}  // namespace

ado::RecordsetPtr ReadStoredHeader(const RegistCall& call, int32_t slipId, int16_t slipKind) {
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSlipTableComponent, call.errorText);
  // Id and kind must both match: an id stored under another kind gives an empty recordset, which
  // the callers here refuse as a missing slip.
  return framework::ComponentQuery::Rows(*slips, database::kTableNDfh)
      .Equal("NDfhID", com::Variant(slipId))
      .Equal("NDfhDkbn", com::Variant(slipKind))
      .Open(call.userContext, 3, 3, 3);
}

com::HRESULT UpdateNFusen(const RegistCall& call, int32_t slipId, int16_t slipKind,
                          int16_t lineNumber, int16_t flag, const std::string& text,
                          const std::string& programClass) {
  const auto state = SlipState(call);
  // A transfer slip's own lines are the receiving lines of kind 71.
  const int16_t lineKind = slipKind == kTransferSlip ? kTransferReceivingLine : slipKind;
  // The stamps take the kind before the id, the reverse of this function's own parameters; both
  // are integers, so a swapped pair would still compile.
  const com::HRESULT hr = state->SetStickyNote(call.userContext, lineKind, slipId, lineNumber, flag,
                                               text, programClass);
  CheckStamp(hr);
  return hr;
}

com::HRESULT UpdateNSumi(const RegistCall& call, int32_t slipId, int16_t slipKind,
                         int16_t lineNumber, int16_t done, const std::string& programClass,
                         int32_t& result) {
  const auto state = SlipState(call);
  const ado::RecordsetPtr header = ReadStoredHeader(call, slipId, slipKind);
  // A slip that is gone is a refusal, as for the request flag, not a failing component.
  if (header->IsEOF())
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kHeaderInfoMessage);
  if (ShortValue(*header, "NDfhConditionClass") == kDeletedAfterReflection) {
    result = 1;  // a retired version keeps its flags
    return com::S_OK;
  }
  // Set before the stamp, so `result` is 0 even when the stamp fails and throws; a slip that is
  // gone leaves it untouched.
  result = 0;
  const com::HRESULT hr =
      state->SetLineDone(call.userContext, slipKind, slipId, lineNumber, done, programClass);
  CheckStamp(hr);
  return hr;
}

com::HRESULT UpdateRequestFlg(const RegistCall& call, int32_t slipId, int16_t slipKind,
                              int16_t requestFlag, const std::string& programClass,
                              int16_t vendorType, const std::string& identity) {
  const auto state = SlipState(call);
  const ado::RecordsetPtr header = ReadStoredHeader(call, slipId, slipKind);
  if (header->IsEOF())
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kHeaderInfoMessage);
  // Tested after the lookup, so a missing slip is reported ahead of a bad flag; 0 and 3 pass, -1
  // and 4 are refused.
  if (requestFlag < 0 || requestFlag > 3)
    RaiseStep(call.errorText, NDFREG_E_REQUESTFLG, "不正な請求状態フラグが入力されました。");
  const com::HRESULT hr = state->SetRequestFlag(call.userContext, slipKind, slipId, requestFlag,
                                                programClass, vendorType, identity);
  CheckStamp(hr);
  return hr;
}

com::HRESULT UpdateRequestFlgForRequest(const RegistCall& call, int16_t side, int32_t from,
                                        int32_t to, int32_t partnerOldId, int16_t requestFlag,
                                        const std::string& programClass, int16_t vendorType,
                                        const std::string& identity) {
  ado::RecordsetPtr period;
  framework::CheckComResult(nuvschema::MakeEmptyRecordset("sh_kkbn", period));
  // The stamp takes its selection as a recordset, here one row: the side, the two ends of the
  // period and the partner's old id.
  ado::AppendRow(*period, {{"sh_kkbn", com::Variant(side)},
                           {"sh_startdate", com::Variant(from)},
                           {"sh_enddate", com::Variant(to)},
                           {"sh_oldid", com::Variant(partnerOldId)}});

  const auto state = SlipState(call);
  // Unlike UpdateRequestFlg, the period form passes any flag on: stored slips carry flags beyond
  // 0 to 3 (4 for the classes that are not billed).
  const com::HRESULT hr = state->SetRequestFlagByPeriod(call.userContext, period.get(), requestFlag,
                                                        programClass, vendorType, identity);
  CheckStamp(hr);
  return hr;
}

}  // namespace nuvndfregist::regist
