// The flags of a stored slip that the screens set without saving the slip: a line's sticky note
// and done flag, the request flag of one slip or of every slip of a statement period. Each goes
// through the slip-state stamps of the sales slip table component; a stamp that fails is the
// method's result as the component answered it, without a text of ours.
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"
#include "platform/components/ComponentIds.h"
#include "platform/components/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesQuery.h"
#include "server/sales/regist/NDfRegist.h"

namespace nuvndfregist {
namespace {

constexpr int16_t kTransferKind = 70;
constexpr int16_t kTransferReceivingLineKind = 71;
constexpr int16_t kDeletedAfterReflection = 9;

// A stamp's failing answer ends the step with that code; no text of ours describes it.
void CheckStamp(com::HRESULT hr) {
  if (com::FAILED(hr))
    throw framework::StepFailure(hr);
}

}  // namespace

com::HRESULT CNDfRegist::UpdateNFusenBody(int32_t slipId, int16_t slipKind, int16_t lineNumber,
                                          int16_t flag, const std::string& text,
                                          const std::string& programClass) {
  const auto state =
      CreateComponent<components::ISlipState>(components::kClsidSlipTableComponent, errorText());
  // A transfer slip's own lines are the receiving lines of kind 71.
  const int16_t lineKind = slipKind == kTransferKind ? kTransferReceivingLineKind : slipKind;
  const com::HRESULT hr =
      state->SetStickyNote(callerContext(), lineKind, slipId, lineNumber, flag, text, programClass);
  CheckStamp(hr);
  return hr;
}

ado::RecordsetPtr CNDfRegist::ReadStoredHeader(int32_t slipId, int16_t slipKind) {
  const auto slips = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSlipTableComponent, errorText());
  return SalesQuery::Rows(*slips, database::kTableNDfh)
      .Equal("NDfhID", com::Variant(slipId))
      .Equal("NDfhDkbn", com::Variant(slipKind))
      .Open(callerContext(), 3, 3, 3);
}

com::HRESULT CNDfRegist::UpdateNSumiBody(int32_t slipId, int16_t slipKind, int16_t lineNumber,
                                         int16_t done, const std::string& programClass,
                                         int32_t& result) {
  const auto state =
      CreateComponent<components::ISlipState>(components::kClsidSlipTableComponent, errorText());
  const ado::RecordsetPtr header = ReadStoredHeader(slipId, slipKind);
  // A slip that is gone is a refusal, as for the request flag, not a failing component.
  if (header->IsEOF())
    Fail(NDFREG_E_HEAD_INFO, kHeaderInfoMessage);
  if (nuvtools::ShortValue(*header, "NDfhConditionClass") == kDeletedAfterReflection) {
    result = 1;  // a retired version keeps its flags
    return com::S_OK;
  }
  result = 0;
  const com::HRESULT hr =
      state->SetLineDone(callerContext(), slipKind, slipId, lineNumber, done, programClass);
  CheckStamp(hr);
  return hr;
}

com::HRESULT CNDfRegist::UpdateRequestFlgBody(int32_t slipId, int16_t slipKind, int16_t requestFlag,
                                              const std::string& programClass, int16_t vendorType,
                                              const std::string& identity) {
  const auto state =
      CreateComponent<components::ISlipState>(components::kClsidSlipTableComponent, errorText());
  const ado::RecordsetPtr header = ReadStoredHeader(slipId, slipKind);
  if (header->IsEOF())
    Fail(NDFREG_E_HEAD_INFO, kHeaderInfoMessage);
  if (requestFlag < 0 || requestFlag > 3)
    Fail(NDFREG_E_REQUESTFLG, "不正な請求状態フラグが入力されました。");
  const com::HRESULT hr = state->SetRequestFlag(callerContext(), slipKind, slipId, requestFlag,
                                                programClass, vendorType, identity);
  CheckStamp(hr);
  return hr;
}

com::HRESULT CNDfRegist::UpdateRequestFlgForRequestBody(int16_t side, int32_t from, int32_t to,
                                                        int32_t partnerOldId, int16_t requestFlag,
                                                        const std::string& programClass,
                                                        int16_t vendorType,
                                                        const std::string& identity) {
  ado::RecordsetPtr period;
  framework::CheckComResult(nuvschema::MakeEmptyRecordset("sh_kkbn", period));
  period->AddNew();
  period->SetValue("sh_kkbn", com::Variant(side));
  period->SetValue("sh_startdate", com::Variant(from));
  period->SetValue("sh_enddate", com::Variant(to));
  period->SetValue("sh_oldid", com::Variant(partnerOldId));
  period->Update();

  const auto state =
      CreateComponent<components::ISlipState>(components::kClsidSlipTableComponent, errorText());
  // Unlike UpdateRequestFlg, the period form passes any flag on: stored slips carry flags beyond
  // 0 to 3 (4 for the classes that are not billed).
  const com::HRESULT hr = state->SetRequestFlagByPeriod(callerContext(), period.get(), requestFlag,
                                                        programClass, vendorType, identity);
  CheckStamp(hr);
  return hr;
}

}  // namespace nuvndfregist
