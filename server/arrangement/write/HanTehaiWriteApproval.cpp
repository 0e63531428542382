#include "server/arrangement/write/HanTehaiWriteApproval.h"

#include <cmath>
#include <set>
#include <string>

#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "server/arrangement/HanTehaiWInterface.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/common/ArrangementMasters.h"
#include "server/arrangement/common/HanTehaiBase.h"
#include "server/arrangement/common/HanTehaiLayouts.h"
#include "server/arrangement/write/HanTehaiWriteHeaderRow.h"
#include "server/arrangement/write/HanTehaiWriteOrders.h"
#include "server/framework/ApproverCheck.h"
#include "server/framework/BusinessResult.h"
#include "server/framework/ComFailure.h"
#include "server/framework/MethodArguments.h"
#include "server/framework/UpdateTime.h"
#include "server/order/NuvNJucRegistInterfaces.h"

namespace nuvhantehai::write {
namespace {

using com::Variant;
using nuvtools::LongValue;

constexpr int32_t kArrangementRight = 27;

BusinessAnswer Answer(const ArrangementCall& call, com::HRESULT hr, std::string_view message) {
  BusinessAnswer answer{hr, MakeBusinessResultRecordset(call)};
  framework::PutBusinessResult(*answer.result, hr, message);
  return answer;
}

// A time to the millisecond, as the calendar fields compare it.
int64_t Milliseconds(const Variant& value) {
  return std::llround(value.ToR8() * 86'400'000.0);
}

// Whether the client's orders are exactly the slip's purchase orders, each once.
bool NamesTheSlipsOrders(const ArrangementCall& call, int32_t slipId, ado::Recordset& orders) {
  const std::set<int32_t> own = ReadOrderIds(call, slipId);
  std::set<int32_t> named;
  for (orders.MoveFirst(); !orders.IsEOF(); orders.MoveNext()) {
    if (!named.insert(LongValue(orders, "NJuchID")).second)
      return false;
  }
  orders.MoveFirst();
  return named == own;
}

// The refusals before anything is written, in order; nullopt when the approval may go on, with
// the approver's user id in `userId`.
std::optional<BusinessAnswer> Refusal(const ArrangementCall& call, const ApprovalRequest& request,
                                      std::string& userId) {
  const auto users = call.Create<components::ISystemUser>(components::kClsidSystemUserComponent);
  const auto rights =
      call.Create<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
  if (request.orders == nullptr || request.orders->IsBOF() || request.orders->IsEOF())
    return Answer(call, HANTEHAI_E_APPROVE, kTextNoOrdersToApprove);
  const ado::RecordsetPtr stored = ReadStoredHeader(call, request.slipId);
  if (stored->IsEOF())
    return Answer(call, HANTEHAI_E_APPROVE, kTextSlipDeleted);
  const Variant storedTime = stored->GetValue("HanTehaiUpdateTime");
  if (!framework::IsUpdateTime(*request.updateTime) || !framework::IsUpdateTime(storedTime))
    return Answer(call, HANTEHAI_E_APPROVE, kTextUpdateTimeInvalid);
  if (request.updateTime->ToR8() != 0.0 &&
      Milliseconds(*request.updateTime) != Milliseconds(storedTime))
    return Answer(call, HANTEHAI_E_APPROVE, kTextSlipNotCurrent);
  if (!NamesTheSlipsOrders(call, request.slipId, *request.orders))
    return Answer(call, HANTEHAI_E_APPROVE, kTextSlipNotCurrent);
  const bool approved = LongValue(*stored, "HanTehaiCheckDate") != 0;
  if (request.approve && approved)
    return Answer(call, HANTEHAI_E_APPROVE, kTextAlreadyApproved);
  if (!request.approve && !approved)
    return Answer(call, HANTEHAI_E_APPROVE, kTextAlreadyWithdrawn);

  userId = framework::FindSystemUser(*users, request.userId);
  if (userId.empty())
    return Answer(call, HANTEHAI_E_APPROVE, kTextUserMissing);
  // The approver is the caller: nobody approves, or withdraws, in another user's name.
  if (!framework::IsCallersAccount(userId, call.base.GetOriginalCallerName()))
    return Answer(call, HANTEHAI_E_APPROVE_RIGHT, kTextNoApprovalRight);
  const std::string other =
      request.approve ? std::string() : TrimmedText(*stored, "HanTehaiCheckUserID");
  int32_t granted = 0;
  framework::CheckComResult(rights->GetRights(userId, kArrangementRight, other, granted));
  if ((granted & framework::kMayApprove) == 0)
    return Answer(call, HANTEHAI_E_APPROVE_RIGHT, kTextNoApprovalRight);
  return std::nullopt;
}

}  // namespace

BusinessAnswer ApproveSlip(const ArrangementCall& call, const ApprovalRequest& request) {
  const auto server =
      call.Create<nuvnjucregist::INUVONJucRegist>(nuvnjucregist::kClsidNUVONJucRegist);
  const auto stamps =
      call.Create<components::IArrangementApproval>(components::kClsidArrangementTableComponent);
  std::string userId;
  if (std::optional<BusinessAnswer> refused = Refusal(call, request, userId))
    return std::move(*refused);

  const std::string approver = request.approve ? userId : std::string();
  const int32_t date = request.approve ? nuvtools::Today() : 0;
  // The order slip server checks the rights of the user it is given on a withdrawal too (and
  // clears the order's stamp itself), so it is always given the caller.
  ado::Recordset& orders = *request.orders;
  for (orders.MoveFirst(); !orders.IsEOF(); orders.MoveNext()) {
    com::ComPtr<com::IDispatch> answer;
    framework::CheckComResult(server->ApproveDenpyo2(
        request.identity, nuvtools::ShortValue(orders, "NJuchDkbn"), request.approve ? -1 : 0,
        LongValue(orders, "NJuchID"), orders.GetValue("NJuchUpdateTime"), userId,
        request.computerName, request.programClass, request.vendorType, answer.put()));
    const ado::RecordsetPtr result = framework::RecordsetArgument(answer.get());
    if (!result || result->IsBOF() || result->IsEOF())
      throw framework::ComFailure(com::E_POINTER, std::nullopt);
    result->MoveFirst();
    const int32_t hr = LongValue(*result, "HResult");
    if (hr != 0)
      return Answer(call, hr, TrimmedText(*result, "Message") + std::string(kTextOrderSuffix));
  }
  const com::HRESULT stamped =
      stamps->SetApproval(call.userContext, request.slipId, approver, date);
  framework::CheckComResult(stamped);
  return Answer(call, com::S_OK, framework::ApprovalDoneText(request.approve));
}

}  // namespace nuvhantehai::write
