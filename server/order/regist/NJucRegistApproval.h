// Approving an order slip and withdrawing its approval, and the business result recordset that
// answers a refusal or success in recordset mode. The approver is the caller: the user id the
// client names must be the caller's own account, found in the user master, with the approval
// right for the slip's side. Withdrawing in approval mode 1 turns the slip back to unreflected and
// is refused while sales, purchase or shipment slips refer to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "server/order/common/OrderFwd.h"

namespace components {
class ITableQueryFactory;
}

namespace nuvnjucregist::regist {

struct ApprovalRequest {
  int16_t slipKind = 0;  // as the client sent it
  bool approve = true;   // false: withdraw
  int32_t slipId = 0;
  const com::Variant* updateTime = nullptr;  // the client's NJuchUpdateTime; 0.0 skips the check
  std::string_view userId;                   // the approver the client names
  std::string_view callerName;               // the caller's account
};

// How a refusal of state or right reaches the caller: raised (ApproveDenpyo) or in a business
// result recordset answered with S_OK (ApproveDenpyo2, CloseDenpyo).
struct BusinessAnswer {
  bool recordsetMode = false;
  ado::RecordsetPtr result;  // set in recordset mode
};

// Raise mode: raises `hr` with `text` unless it is S_OK. Recordset mode: a one-row "HResult"
// recordset (HResult = hr, Message = text) in `answer.result`.
void AnswerBusiness(const OrderCall& call, BusinessAnswer& answer, com::HRESULT hr,
                    std::string_view text);

// Whether the client's update time (`given`) names the stored one to the second; 0.0 always
// does. Raises NJUCREG_E_HEAD_INFO "更新日付情報が不正です。" when either is no date or double.
bool IsCurrent(const OrderCall& call, const com::Variant* given, const com::Variant& stored);
// The stored header of slip `slipId` (the order slip table's header query, on its first row) when
// it is still there and the client's update time names it (IsCurrent); otherwise null, the answer
// being NJUCREG_E_HEAD_INFO "対象の伝票は既に削除されています。" or `staleText`.
ado::RecordsetPtr CurrentHeader(const OrderCall& call, components::ITableQueryFactory& tables,
                                int32_t slipId, const com::Variant* updateTime,
                                std::string_view staleText, BusinessAnswer& answer);
// The user master's SysUserID equal to `userId`, trimmed; NJUCREG_E_MST_NOT_EXIST
// "ユーザーの取得に失敗しました。" when there is none.
std::string FindUser(const OrderCall& call, std::string_view userId);
// True when `userId` is the caller's own account and holds `right` (2 approve, 4 close) for the
// stored kind's side (11 order received, 20 purchase orders).
bool CallerMay(const OrderCall& call, const std::string& userId, std::string_view callerName,
               int16_t storedKind, const std::string& storedUser, int32_t right);

// The approval body. Invalid data (an update time that is no date, a condition class other than
// 0 and 1, a user not in the user master) is always raised.
void ApproveSlip(const OrderCall& call, const ApprovalRequest& request, BusinessAnswer& answer);

}  // namespace nuvnjucregist::regist
