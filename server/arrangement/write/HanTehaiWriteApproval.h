// Approving an arrangement slip and withdrawing its approval: every purchase order of the slip
// through the order slip server (ApproveDenpyo2, which answers its refusals in a business
// result), then the slip's own stamp. The approver is the caller: the user the client names must
// be a user of the company, the caller's own account, with the arrangement approval right
// (right 27, bit 2); the stamp records that account on the slip and on every order. A refusal
// comes back in the one-row "HResult" business result with its code, never thrown, and the call
// votes abort, so nothing of it stays.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"

namespace nuvhantehai {

struct ArrangementCall;

namespace write {

struct ApprovalRequest {
  std::string_view identity;  // passed on to the order slip server
  bool approve = true;        // false: withdraw
  int32_t slipId = 0;
  const com::Variant* updateTime = nullptr;  // the client's HanTehaiUpdateTime; 0 skips the check
  ado::Recordset* orders = nullptr;  // the client's orders: NJuchDkbn, NJuchID, NJuchUpdateTime
  std::string_view userId;           // the approver the client names
  std::string_view computerName;
  std::string_view programClass;
  int16_t vendorType = 0;
};

struct BusinessAnswer {
  com::HRESULT hr = com::S_OK;
  ado::RecordsetPtr result;  // one row: HResult, Message
};

// The approval body. Refusals (HANTEHAI_E_APPROVE, HANTEHAI_E_APPROVE_RIGHT, an order's own with
// "(資材注文伝票)" after its message) are answers; components that cannot be created and COM
// errors are thrown. The client's orders must be exactly the slip's purchase orders, else
// HANTEHAI_E_APPROVE "伝票の状態が最新ではないので承認(承認解除)できません。…".
BusinessAnswer ApproveSlip(const ArrangementCall& call, const ApprovalRequest& request);

}  // namespace write
}  // namespace nuvhantehai
