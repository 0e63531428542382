// Approval of a stored shipment slip and its withdrawal. A request that does not fit the slip
// (a stale copy, a second approval, no right, dependent sales slips, the order refusing) is
// answered in the business result; faults are raised. When the slip's class changes, the order
// it ships from and the stock follow.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "server/shipment/common/ShipmentFwd.h"

namespace nuvnsykregist::regist {

// The one-row business result (layout "HResult": HResult, Message).
ado::RecordsetPtr MakeBusinessResult(const ShipmentCall& call, com::HRESULT code,
                                     std::string_view text);

struct ApprovalRequest {
  int16_t slipKind = 0;
  bool approve = false;
  int32_t slipId = 0;
  const com::Variant* updateTime = nullptr;
  std::string_view userId;  // the user the client names: must be the caller's account
  std::string_view programClass;
  int16_t vendorType = 0;
};

// The code of the call; `result` receives the business result (none when the last stock call
// answered a success code other than S_OK).
com::HRESULT ApproveSlip(const ShipmentCall& call, const ApprovalRequest& request,
                         ado::RecordsetPtr& result);

// Shared with closing: a request that does not fit the slip, answered in the business result.
struct Refusal {
  com::HRESULT code;
  std::string text;
};

// Shared with closing: whether `given` names the stored update time to the second (0 always
// does); NSYKREG_E_HEAD_INFO "更新日付情報が不正です。" when either is no date or double.
bool IsCurrentCopy(const ShipmentCall& call, const com::Variant* given, const com::Variant& stored);
// The user master's id equal to `userId` (exact match); NSYKREG_E_MST_NOT_EXIST
// "ユーザーの取得に失敗しました。" when there is none.
std::string FindUser(const ShipmentCall& call, std::string_view userId);
// Whether `userId` is the caller's own account and holds `right` (2 approve, 4 close) on
// shipment slips for `owner`.
bool CallerMay(const ShipmentCall& call, const std::string& userId, const std::string& owner,
               int32_t right);

}  // namespace nuvnsykregist::regist
