// The approval a slip stored before its screen's run ended may still owe. A slip registered with
// approval is stored by one server call and approved by the next; when the run ends between the
// two, the queue replaying the slip's journal entry finds its key stored and does not store it
// again (RegistQueue.h), but the clerk asked for the approval: the queue's stored handler made
// here approves the slip through the screen's own approval call, as the registration would have.
// A slip approved already (the run ended after the approval) is left as it is; an approval that
// fails is reported as the registration reports one, so the clerk learns the slip is stored but
// not approved.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "client/slipkit/RegistQueue.h"
#include "platform/com/HResult.h"

namespace slipkit {

// What the approval reads of the stored slip.
struct StoredApprovalState {
  int32_t number = 0;  // its slip number
  bool approved = false;
};

// A screen's calls on one of its stored slips; each throws com::ComError (read also when the
// slip is not found).
struct ApprovalCalls {
  std::function<StoredApprovalState(int32_t slipId)> read;
  std::function<void(int32_t slipId)> approve;
};

// The text a slip stored but not approved is reported with: its number (when known) and why.
std::string ApprovalFailedText(int32_t number, std::string_view cause);

// Approves stored slip `slipId` unless it is approved already (0: the slip is not known).
// Throws com::ComError with ApprovalFailedText when the slip is left unapproved.
void ApproveStoredSlip(int32_t slipId, const ApprovalCalls& calls);

// The stored handler of a screen whose items may ask approval on registration (Item::approve):
// an item that asked it has its slip approved (ApproveStoredSlip), `failed` reporting the
// failure; any other item has nothing left to do.
template <class Item>
typename RegistQueue<Item>::StoredHandler OwedApproval(
    ApprovalCalls calls, std::function<void(const Item&, const com::ComError&)> failed) {
  return [calls = std::move(calls), failed = std::move(failed)](const Item& item, int32_t slipId) {
    if (!item.approve)
      return;
    try {
      ApproveStoredSlip(slipId, calls);
    } catch (const com::ComError& error) {
      failed(item, error);
    }
  };
}

}  // namespace slipkit
