// Approving a stored sales-side slip and withdrawing its approval: the checks of the slip, its
// dates, the approver and the linked journal slips; the journal slips' approval; the stamp of the
// slip (and of the offset slip made with a payment or receipt slip); and, when the stamp moves the
// slip between unreflected and reflected, its effect on the linked order and shipment slips, the
// stock balances, the related data and the monthly totals.
//
// The approver is the caller: the user id the client names must be a user of the company and the
// caller's own account, and hold the approval right of the slip's kind; the stamp records it. A
// missing right is refused with NDFREG_E_APPROVE_RIGHT, never as a program lock failure (which the
// retrying front would retry).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

struct ApprovalRequest {
  int16_t slipKind = 0;
  bool approve = true;  // false: withdraw the approval
  int32_t slipId = 0;
  std::string_view userId;      // the approver the client names
  std::string_view callerName;  // the caller's account
  std::string_view computerName;
  std::string_view programClass;  // these three go only to the journal approval
  int16_t vendorType = 0;
  // The older form (ApproveDenpyo): the journal slips are approved after the reflection through
  // the plain journal component, the closed-source check and the in-transit check are not made,
  // the offset slip is stamped only, and only an order link runs the linked-slip step.
  bool olderForm = false;
};

// Raise mode (`result` null): a refusal stores its text and throws framework::StepFailure.
// Result mode: a refusal becomes the one-row "HResult" recordset in *result and its code is
// answered; success answers S_OK with the journal component's last result, or HResult 0 and the
// text of message 5893 (approved) or 5894 (withdrawn). Invalid data (a condition class other than
// 0 and 1, a user not in the user master, a journal result without a row) is raised in both
// modes; a failing component or recordset throws its com::ComError.
com::HRESULT ApproveSlip(const RegistCall& call, const ApprovalRequest& request,
                         ado::RecordsetPtr* result);

// 1 when `mode` is 1; otherwise whether the two codes differ once both are normalised (blanks
// and control characters trimmed): 0 means the same code.
int16_t IsCodeChanged(int16_t mode, std::string_view code1, std::string_view code2);

}  // namespace nuvndfregist::regist
