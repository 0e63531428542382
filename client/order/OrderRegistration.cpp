/*
 * Stores one queued slip on the order server, then approves it if asked and decides whether its
 * order form is printed. A failure to build, insert or update throws, while a failed approval or
 * lock release is only noted in the outcome because the slip is stored by then.
 */
#include "client/order/OrderRegistration.h"

#include "client/slipkit/FetchedSlip.h"
#include "client/slipkit/RecordLocks.h"
#include "platform/com/Text.h"

namespace j5240 {
namespace {

// True when approved; a refusal is kept in the outcome, the slip being stored already.
bool Approve(const RegistrationSetting& setting, RegistrationOutcome& outcome,
             const com::Variant& updateTime, int32_t number) {
  // Reads outcome.id, which must therefore be set first. A result other than S_OK counts as not
  // approved, without an error text.
  try {
    return OrderServer::Approve(setting.caller, outcome.id, updateTime, setting.userId) ==
           com::S_OK;
  } catch (const com::ComError& error) {
    outcome.approvalError = slipkit::ApprovalFailedText(number, error.what());
    return false;
  }
}

}  // namespace

RegistrationOutcome OrderRegistration::Register(const RegistrationQueueItem& item,
                                                const RegistrationSetting& setting) {
  const OrderSlipBlock& block = *item.block;
  // Built whole before anything is sent: a slip is never stored with part of its lines.
  const SlipRecordsets slip = OrderRecordsets::BuildSlipRecordsets(block, setting.writing);
  RegistrationOutcome outcome;
  if (item.update) {
    outcome.id = block.header.NJuchID;
    OrderServer::Update(setting.caller, outcome.id, slip);
    // Reached only after the update succeeded; 0 means the item holds no lock.
    if (item.recordLock != 0) {
      try {
        ReleaseLock(setting, item.recordLock);
      } catch (const com::ComError& error) {
        outcome.lockReleaseFailed = true;
        outcome.lockReleaseError = error.what();
      }
    }
    // The result is not needed, since printing after an update does not depend on the approval.
    if (item.approve)
      Approve(setting, outcome, com::Variant::Date(0.0), block.header.NJuchDenno);
    outcome.print = setting.issueOrderForm && item.printAfterUpdate;
    return outcome;
  }
  const InsertedSlip stored = OrderServer::Insert(setting.caller, slip, !item.keepsDrawnNumber);
  outcome.id = stored.id;
  outcome.number = stored.number;
  // Without a stored id no approval is tried.
  const bool approved =
      item.approve && stored.id != 0 && Approve(setting, outcome, stored.updateTime, stored.number);
  // A new slip prints if it was stored with condition 1, even when its approval was refused, or if
  // the approval just succeeded.
  outcome.print = setting.issueOrderForm && (stored.condition == 1 || approved);
  return outcome;
}

slipkit::ApprovalCalls OrderRegistration::StoredSlipApproval(
    std::function<RegistrationSetting()> setting) {
  // Each callback keeps its own copy of the `setting` function and calls it when used, so it works
  // with the setting of that moment.
  return {[setting](int32_t slipId) {
            const FetchedSlip stored = OrderServer::Fetch(setting().caller, slipId);
            if (!stored.header || stored.header->IsEOF())
              throw com::ComError(com::E_FAIL, "登録した伝票が見つかりません。");
            // A check date of 0 means the slip is not yet approved.
            return slipkit::StoredApprovalState{
                stored.header->GetValue("NJuchDenno").ToI4(),
                stored.header->GetValue("NJuchCheckDate").ToI4() != 0};
          },
          // No update time: the stored slip is approved as it stands, as after an update.
          [setting](int32_t slipId) {
            // Taken once, so caller and user id come from the same setting.
            const RegistrationSetting now = setting();
            OrderServer::Approve(now.caller, slipId, com::Variant::Date(0.0), now.userId);
          }};
}

// Throws when the unlock fails; Register catches that.
void OrderRegistration::ReleaseLock(const RegistrationSetting& setting, int32_t lock) {
  slipkit::RecordLocks(setting.caller.programId, setting.computerName).Unlock(lock);
}

}  // namespace j5240
