/*
 * Approves a shipment slip or withdraws its approval, and moves order and stock along when the
 * slip's condition class changes between 0 (unreflected) and 1 (reflected). ApproveSlip first lets
 * Check and, for a slip linked to an order, CheckOrderForApproval refuse; only then is the stamp
 * written. Order and stock follow, with the stock step run once before and once after the class
 * changes in the header row. Most refusals come back as a business result under S_OK, while others
 * go through call.Refuse. The helpers for user, rights and update time stand outside the unnamed
 * namespace, so other roads can share them.
 */
#include "server/shipment/regist/NSykRegistApproval.h"

#include <optional>
#include <string>

#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/Dates.h"
#include "server/framework/ApproverCheck.h"
#include "server/framework/BusinessResult.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/StepMessages.h"
#include "server/framework/UpdateTime.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistClose.h"
#include "server/shipment/regist/NSykRegistOrderOnApproval.h"
#include "server/shipment/regist/NSykRegistRoadSteps.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistSalesSlips.h"
#include "server/shipment/regist/NSykRegistStock.h"

namespace nuvnsykregist::regist {
namespace {

constexpr int32_t kShipmentRights = 14;

// Sales slips made from the shipment keep it reflected: their numbers, three at most, name them.
std::string SalesRefusal(const ShipmentCall& call, int32_t slipId) {
  const std::string list = SalesNumbersOfShipment(call, slipId);
  // An empty text means that no sales slip stands in the way; Check takes any other text as a
  // refusal.
  if (list.empty())
    return {};
  return "売上伝票が作成されている伝票を未反映伝票へ変更する承認解除はできません。\n売上伝票番号:" +
         list;
}

// The stamp on the header and the class on its lines (only the columns named are written).
void WriteStamp(const ShipmentCall& call, int32_t slipId, ado::Recordset& lines,
                const std::string& approver, int32_t date, int16_t conditionClass) {
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidShipmentSlipTableComponent);
  const ado::RecordsetPtr row = ado::Recordset::Create();
  row->AppendField("NSykhID", ado::adInteger);
  row->AppendField("NSykhCheckDate", ado::adInteger);
  row->AppendField("NSykhCheckUserID", ado::adVarWChar, 255);
  row->AppendField("NSykhConditionClass", ado::adSmallInt);
  row->Open();
  row->AddNew();
  row->SetValue("NSykhID", com::Variant(slipId));
  row->SetValue("NSykhCheckDate", com::Variant(date));
  row->SetValue("NSykhCheckUserID", com::Variant(approver));
  row->SetValue("NSykhConditionClass", com::Variant(conditionClass));
  row->Update();
  framework::CheckComResult(
      writer->UpdateRecords(call.userContext, database::kTableNSykh, row.get()));
  // Each line gets a one-row recordset of its own with just its key and the class, so its other
  // columns are not touched.
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const ado::RecordsetPtr line = ado::Recordset::Create();
    line->AppendField("NSykdID", ado::adInteger);
    line->AppendField("NSykdConditionClass", ado::adSmallInt);
    line->Open();
    line->AddNew();
    line->SetValue("NSykdID", lines.GetValue("NSykdID"));
    line->SetValue("NSykdConditionClass", com::Variant(conditionClass));
    line->Update();
    framework::CheckComResult(
        writer->UpdateRecords(call.userContext, database::kTableNSykd, line.get()));
  }
  // The walk ends at EOF; the order and stock steps that follow get the same recordset back on its
  // first row.
  lines.MoveFirst();
}

// The checks before anything is written; a refusal, or none. `stampOnly` tells a withdrawal
// that leaves the slip reflected.
std::optional<Refusal> Check(const ShipmentCall& call, const ApprovalRequest& request,
                             StoredSlipRows& slip, std::string& userId, bool& stampOnly) {
  if (com::HRESULT missing = com::S_OK; !ReadStoredSlipRows(call, request.slipId, slip, missing))
    return Refusal{missing, std::string(kTextSlipChanged)};
  // Comes before the state checks, so a caller with an outdated copy hears that first, not that
  // the slip is already approved or withdrawn.
  if (!IsCurrentCopy(call, request.updateTime, slip.header->GetValue("NSykhUpdateTime")))
    return Refusal{NSYKREG_E_HEAD_INFO, std::string(framework::kStaleForApprovalMessage)};
  const int16_t oldClass = Short(*slip.header, "NSykhConditionClass");
  if (oldClass != 0 && oldClass != 1)
    call.Refuse(NSYKREG_E_HEAD_INFO, framework::kSlipStateMessage);
  // The date doubles as the approval mark: 0 means not approved, which is why a withdrawal writes
  // 0 back.
  const int32_t checkDate = Long(*slip.header, "NSykhCheckDate");
  if (request.approve && checkDate != 0)
    return Refusal{NSYKREG_E_HEAD_INFO, std::string(framework::kAlreadyApprovedMessage)};
  if (!request.approve && checkDate == 0)
    return Refusal{NSYKREG_E_HEAD_INFO, std::string(framework::kAlreadyWithdrawnMessage)};
  userId = FindUser(call, request.userId);
  // A withdrawal passes on who approved the slip, so that the rights can depend on whose approval
  // is undone. An approval has no such owner.
  const std::string owner =
      request.approve ? std::string() : Trimmed(*slip.header, "NSykhCheckUserID");
  if (!CallerMay(call, userId, owner, framework::kMayApprove))
    return Refusal{NSYKREG_E_PRG_LOCK, std::string(framework::kNoApproveRightMessage)};
  // In approval mode 0 a withdrawal leaves the class at 1, so cancelled remainders and sales slips
  // need no look there.
  if (!request.approve && call.base.GetApprovalMode() == 1) {
    if (nuvtools::IsValidDate(Long(*slip.header, "NSykhDenpEndDateFlg"))) {
      // A slip that stays cancelled also stays reflected. Check therefore returns before the sales
      // slip test, which matters only to a slip that becomes unreflected.
      stampOnly = StaysCancelled(call, *slip.header, *slip.lines);
      if (stampOnly)
        return std::nullopt;
      return Refusal{NSYKREG_E_HEAD_INFO,
                     "積送残取消がされた伝票を未反映状態にする承認解除はできません。"};
    }
    if (std::string text = SalesRefusal(call, request.slipId); !text.empty())
      return Refusal{NSYKREG_E_HEAD_INFO, std::move(text)};
  }
  return std::nullopt;
}

}  // namespace

ado::RecordsetPtr MakeBusinessResult(const ShipmentCall& call, com::HRESULT code,
                                     std::string_view text) {
  ado::RecordsetPtr result = EmptyLayout(call, "HResult");
  framework::PutBusinessResult(*result, code, text);
  return result;
}

bool IsCurrentCopy(const ShipmentCall& call, const com::Variant* given,
                   const com::Variant& stored) {
  // A null pointer is read as an empty Variant and goes through the same validity test as a given
  // one.
  const com::Variant time = given != nullptr ? *given : com::Variant();
  if (!framework::IsUpdateTime(time) || !framework::IsUpdateTime(stored))
    call.Refuse(NSYKREG_E_HEAD_INFO, framework::kUpdateTimeMessage);
  // A given time of 0 seconds matches any stored time; otherwise both must agree in seconds. The
  // stored time has to be valid in either case.
  return framework::UpdateTimeSeconds(time) == 0 ||
         framework::UpdateTimeSeconds(time) == framework::UpdateTimeSeconds(stored);
}

std::string FindUser(const ShipmentCall& call, std::string_view userId) {
  const auto users = call.Create<components::ISystemUser>(components::kClsidSystemUserComponent);
  std::string found = framework::FindSystemUser(*users, userId);
  if (found.empty())
    call.Refuse(NSYKREG_E_MST_NOT_EXIST, framework::kUserMissingMessage);
  return found;
}

bool CallerMay(const ShipmentCall& call, const std::string& userId, const std::string& owner,
               int32_t right) {
  // Acting in another user's name is no right of the caller's.
  if (!framework::IsCallersAccount(userId, call.base.GetOriginalCallerName()))
    return false;
  const auto identity =
      call.Create<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup);
  int32_t rights = 0;
  framework::CheckComResult(identity->GetRights(userId, kShipmentRights, owner, rights));
  // GetRights fills a bit mask, and `right` names the bit asked for, here kMayApprove.
  return (rights & right) != 0;
}

// S_OK covers both success and a business refusal, told apart by the code in `result`. Any other
// code comes from the stock step, and `result` is then left unset.
com::HRESULT ApproveSlip(const ShipmentCall& call, const ApprovalRequest& request,
                         ado::RecordsetPtr& result) {
  StoredSlipRows slip;
  std::string userId;
  bool stampOnly = false;
  if (const std::optional<Refusal> refusal = Check(call, request, slip, userId, stampOnly)) {
    result = MakeBusinessResult(call, refusal->code, refusal->text);
    return com::S_OK;
  }
  ado::Recordset& header = *slip.header;
  ado::Recordset& lines = *slip.lines;
  const int16_t oldClass = Short(header, "NSykhConditionClass");
  // An approval gives 1. A withdrawal gives 0 only when the mode is not 0 and the slip does not
  // stay cancelled; otherwise it also gives 1.
  const int16_t newClass =
      request.approve || stampOnly || call.base.GetApprovalMode() == 0 ? int16_t{1} : int16_t{0};
  // A slip of class 1 whose approval is withdrawn in mode 0 keeps its class: only the stamp is
  // cleared, and neither order nor stock is touched.
  const bool changes = newClass != oldClass;
  const int16_t direction = newClass == 1 ? kBecomesReflected : kBecomesUnreflected;
  const bool linked = changes && Long(header, "NSykhNJuchID") != 0;
  if (linked) {
    // Must stay ahead of WriteStamp, because this refusal returns S_OK and nothing may have been
    // written by then.
    const std::string text = CheckOrderForApproval(call, header, lines, direction);
    if (!text.empty()) {
      result = MakeBusinessResult(call, NSYKREG_E_DITL_INFO, text);
      return com::S_OK;
    }
  }
  WriteStamp(call, request.slipId, lines, request.approve ? userId : std::string(),
             request.approve ? nuvtools::Today() : 0, newClass);
  com::HRESULT hr = com::S_OK;
  if (changes) {
    const std::string slipProgram = Trimmed(header, "NSykhProgramClass");
    // A linked slip is booked under the program and vendor of the approving request, an unlinked
    // one under those stored in its own header.
    const OrderBooking booking{request.programClass, request.vendorType, true};
    const OrderBooking own{slipProgram, Short(header, "NSykhVendorType"), true};
    ApprovalOrder order;
    // First stock pass, with the header row still showing the old class. For a linked slip the
    // order goes first, because `order`, filled there, is an input of both stock passes.
    if (linked) {
      UpdateOrderOnApproval(call, booking, header, lines, direction, order);
      PostApprovalStock(call, booking, request.slipKind, header, lines, order, newClass, direction,
                        false);
    } else {
      UpdateStock(call, {request.slipKind, own.programClass, own.vendorType, 0}, header, lines);
    }
    header.MoveFirst();
    // The stored row already has the new class from WriteStamp; this sets it in the header row at
    // hand, so that the second stock pass sees the slip in its new state. Approving a class 0 slip
    // thus runs the first pass at 0 and the second at 1.
    header.SetValue("NSykhConditionClass", com::Variant(newClass));
    header.Update();
    hr = linked ? PostApprovalStock(call, booking, request.slipKind, header, lines, order, newClass,
                                    direction, true)
                : UpdateStock(call, {request.slipKind, own.programClass, own.vendorType, -1},
                              header, lines);
  }
  // Also reached with hr still S_OK when the class did not change, so a mere stamp is reported as
  // done too.
  if (hr == com::S_OK)
    result = MakeBusinessResult(call, com::S_OK, framework::ApprovalDoneText(request.approve));
  return hr;
}

}  // namespace nuvnsykregist::regist
