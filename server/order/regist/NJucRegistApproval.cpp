/*
 * Carries out the approval of an order slip or its withdrawal, and supplies the gate functions
 * that closing a slip uses as well. ApproveSlip goes from checks to writes: stored header and
 * update time, state, user, right, and only then the stamp. Refusals of state or right go through
 * AnswerBusiness, which either throws or fills the answer, so its caller has to return right after
 * it. The backlog object spans the write: it is read before the stamp and moved after it.
 */
#include "server/order/regist/NJucRegistApproval.h"

#include <string>
#include <utility>

#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ApproverCheck.h"
#include "server/framework/BusinessResult.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ErrorText.h"
#include "server/framework/OrderBacklog.h"
#include "server/framework/StepMessages.h"
#include "server/framework/UpdateTime.h"
#include "server/order/common/OrderCall.h"
#include "server/order/regist/NJucRegistHeaderRow.h"
#include "server/order/regist/NJucRegistLinkedSlips.h"

namespace nuvnjucregist::regist {

// A null `given` is tested as an empty Variant, not as the 0.0 that skips the comparison. Both
// times are checked for type before that skip, so a client sending 0.0 still gets the raise when
// the stored value is unusable.
bool IsCurrent(const OrderCall& call, const com::Variant* given, const com::Variant& stored) {
  const com::Variant time = given != nullptr ? *given : com::Variant();
  if (!framework::IsUpdateTime(time) || !framework::IsUpdateTime(stored))
    framework::RaiseStep(call.errorText, NJUCREG_E_HEAD_INFO, framework::kUpdateTimeMessage);
  // A double and a date sit in different Variant members, so the type picks the accessor;
  // IsUpdateTime has already ruled out other types.
  const bool skipCheck = time.vt() == com::VT_R8 ? time.r8() == 0.0 : time.date() == 0.0;
  return skipCheck || framework::UpdateTimeSeconds(time) == framework::UpdateTimeSeconds(stored);
}

std::string FindUser(const OrderCall& call, std::string_view userId) {
  const auto users = call.Create<components::ISystemUser>(components::kClsidSystemUserComponent);
  std::string found = framework::FindSystemUser(*users, userId);
  if (found.empty())
    framework::RaiseStep(call.errorText, NJUCREG_E_MST_NOT_EXIST, framework::kUserMissingMessage);
  return found;
}

// `storedUser` is the user already stamped on the slip when a stamp is being withdrawn, and empty
// when one is being set. The lookup fills `rights` as a bit set, of which one bit is tested:
// rights 6 answers true for 2 and for 4, rights 4 answers false for 2.
bool CallerMay(const OrderCall& call, const std::string& userId, std::string_view callerName,
               int16_t storedKind, const std::string& storedUser, int32_t right) {
  // Acting in another user's name is no right of the caller's.
  if (!framework::IsCallersAccount(userId, callerName))
    return false;
  const auto identity =
      call.Create<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
  int32_t rights = 0;
  framework::CheckComResult(
      identity->GetRights(userId, storedKind == kOrderReceivedSlip ? 11 : 20, storedUser, rights));
  return (rights & right) != 0;
}

void AnswerBusiness(const OrderCall& call, BusinessAnswer& answer, com::HRESULT hr,
                    std::string_view text) {
  // In raise mode S_OK passes silently and `answer.result` stays as it was, while any other code
  // leaves by exception. Code after a refusal therefore runs only in recordset mode.
  if (!answer.recordsetMode) {
    if (hr != com::S_OK)
      framework::RaiseStep(call.errorText, hr, text);
    return;
  }
  ado::RecordsetPtr result = EmptyLayout(call, "HResult");
  framework::PutBusinessResult(*result, hr, text);
  answer.result = std::move(result);
}

ado::RecordsetPtr CurrentHeader(const OrderCall& call, components::ITableQueryFactory& tables,
                                int32_t slipId, const com::Variant* updateTime,
                                std::string_view staleText, BusinessAnswer& answer) {
  ado::RecordsetPtr header = framework::ComponentQuery::Rows(tables, database::kTableNJuch)
                                 .Equal("NJuchID", com::Variant(slipId))
                                 .Open(call.userContext, 3, 3, 3);
  // A null return reaches the caller only in recordset mode, with the refusal already in `answer`,
  // so the caller returns without answering again.
  if (header->IsEOF()) {
    AnswerBusiness(call, answer, NJUCREG_E_HEAD_INFO, framework::kSlipDeletedMessage);
    return nullptr;
  }
  if (!IsCurrent(call, updateTime, header->GetValue("NJuchUpdateTime"))) {
    AnswerBusiness(call, answer, NJUCREG_E_HEAD_INFO, staleText);
    return nullptr;
  }
  return header;
}

void ApproveSlip(const OrderCall& call, const ApprovalRequest& request, BusinessAnswer& answer) {
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  const auto stamps =
      call.Create<components::IOrderSlipApproval>(components::kClsidOrderSlipTableComponent);
  const ado::RecordsetPtr header = CurrentHeader(call, *tables, request.slipId, request.updateTime,
                                                 framework::kStaleForApprovalMessage, answer);
  if (!header)
    return;

  const int16_t storedKind = ShortValue(*header, "NJuchDkbn");
  const int16_t conditionClass = ShortValue(*header, "NJuchConditionClass");
  const int32_t checkDate = LongValue(*header, "NJuchCheckDate");
  const com::Variant checkUser = header->GetValue("NJuchCheckUserID");
  if (conditionClass != 0 && conditionClass != 1)
    framework::RaiseStep(call.errorText, NJUCREG_E_HEAD_INFO, framework::kSlipStateMessage);
  if (request.approve && checkDate != 0)
    return AnswerBusiness(call, answer, NJUCREG_E_HEAD_INFO, framework::kAlreadyApprovedMessage);
  if (!request.approve && checkDate == 0)
    return AnswerBusiness(call, answer, NJUCREG_E_HEAD_INFO, framework::kAlreadyWithdrawnMessage);

  const std::string userId = FindUser(call, request.userId);
  // Only a withdrawal names the stored approver; a column that holds no string, such as Null,
  // counts as no approver.
  const std::string approver =
      !request.approve && checkUser.vt() == com::VT_BSTR ? checkUser.bstr() : std::string();
  if (!CallerMay(call, userId, request.callerName, storedKind, approver, framework::kMayApprove)) {
    return AnswerBusiness(call, answer, NJUCREG_E_PRG_LOCK, framework::kNoApproveRightMessage);
  }

  // In approval mode 1 the stamp turns the order reflected or back: its backlog comes and goes
  // with it.
  framework::OrderBacklog backlog(call.userContext, call.errorText, NJUCREG_E_CREATE_IF);
  // Read has to run while the slip still stands as it did before the stamp; a refusal further down
  // returns without a Move.
  backlog.Read(request.slipId);
  com::HRESULT hr = com::S_OK;
  if (request.approve) {
    hr = stamps->SetApprovalStamp(call.userContext, request.slipId, userId, nuvtools::Today(), 1);
  } else {
    const int16_t mode = ApprovalMode(call, storedKind);
    if (mode == 1) {
      // Only mode 1 looks for linked slips; in mode 0 the slip stays reflected, so slips referring
      // to it are no obstacle.
      const std::string refusal = LinkedSlipsRefusal(call, request.slipKind, request.slipId);
      if (!refusal.empty())
        return AnswerBusiness(call, answer, NJUCREG_E_HEAD_INFO, refusal);
    }
    // A withdrawal clears the stamp with an empty user and date 0. The last argument is 1 in mode
    // 0 and 0 in any other mode, in step with the condition class, where 0 is unreflected.
    hr = stamps->SetApprovalStamp(call.userContext, request.slipId, "", 0,
                                  static_cast<int16_t>(mode == 0 ? 1 : 0));
  }
  // A failed stamp leaves here, before the backlog is moved.
  framework::CheckComResult(hr);
  const com::Variant program = header->GetValue("NJuchProgramClass");
  backlog.Move(request.slipId, program.vt() == com::VT_BSTR ? program.bstr() : std::string(),
               ShortValue(*header, "NJuchVendorType"));
  if (answer.recordsetMode && hr == com::S_OK)
    AnswerBusiness(call, answer, com::S_OK, framework::ApprovalDoneText(request.approve));
}

}  // namespace nuvnjucregist::regist
