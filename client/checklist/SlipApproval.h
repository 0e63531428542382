// The writes a checklist makes to one slip through the sales slip front: its approval or the
// withdrawal of it, under the slip's record locks (the slip, its order-received slip and, for a
// sales slip, a linked shipment slip), and the credit-limit question of a sales slip. The locks
// are taken for one write and released before it returns, on every path; the server checks the
// caller's rights again on every write.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/checklist/ChecklistProgram.h"
#include "client/checklist/ChecklistSlip.h"
#include "platform/ado/Recordset.h"
#include "platform/com/ComPtr.h"

namespace nuvndfregist {
class INUVONDfRegistWrap;
}

namespace j6361 {

// The text of a slip another user holds.
inline constexpr char kSlipInUseText[] =
    "他のユーザーがこの伝票を使用中のため、承認(承認解除)できませんでした。";
inline constexpr char kArrivalInUseText[] =
    "他のユーザーがこの伝票を使用中のため、着荷日の設定ができませんでした。";
inline constexpr char kDepartmentLockedText[] =
    "部門がロックされているため、着荷日の設定ができませんでした。";

struct ApprovalAnswer {
  bool accepted = false;
  bool inUse = false;   // another user holds the slip or its shipment slip: nothing was written
  std::string message;  // the server's text (trimmed), or kSlipInUseText
};

class SlipApproval {
 public:
  SlipApproval(const ChecklistProgram& program, std::string userId, std::string computerName)
      : program_(program), userId_(std::move(userId)), computerName_(std::move(computerName)) {}

  // Approves (`approve`) or withdraws the approval of `header`'s slip. A failing component or
  // call throws com::ComError after every lock taken is released.
  ApprovalAnswer Change(bool approve, const ChecklistSlipHeader& header) const;
  // Writes the sticky note of detail line `line` (its flag and text), under the same locks.
  // Throws com::ComError when the server refuses it; `inUse` when another user holds the slip.
  ApprovalAnswer SetNote(const ChecklistSlipHeader& header, const ChecklistSlipLine& line) const;
  // Writes `date` as the arrival date of `header`'s sales slip, under the same locks.
  ApprovalAnswer SetArrivalDate(const ChecklistSlipHeader& header, int32_t date) const;

  // The sales slip front's credit-limit answer for `slip` (one row, "LimitResult" 1 when over
  // the limit). Throws com::ComError.
  static ado::RecordsetPtr CreditLimit(ChecklistSlip& slip, std::u16string_view programId);

 private:
  using Front = com::ComPtr<nuvndfregist::INUVONDfRegistWrap>;
  // The slip's locks taken, `write` run, the locks released on every path; its business result.
  ApprovalAnswer UnderLocks(const ChecklistSlipHeader& header, std::string_view inUseText,
                            const std::function<ado::RecordsetPtr(const Front&)>& write) const;

  const ChecklistProgram& program_;
  std::string userId_;
  std::string computerName_;
};

}  // namespace j6361
