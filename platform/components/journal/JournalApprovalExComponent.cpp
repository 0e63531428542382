/*
 * Approves a journal slip or withdraws its approval through JournalBook, in two forms that differ
 * in how a failure reaches the caller. Approve fails with its HRESULT. ApproveWithResult calls
 * Approve, then puts the outcome into a one-row recordset and itself succeeds once that row is
 * built.
 */
#include "platform/components/journal/JournalApprovalExComponent.h"

#include "platform/com/ErrorInfo.h"
#include "platform/components/journal/JournalBook.h"
#include "platform/database/SchemaCatalogue.h"

namespace components {

HRESULT JournalApprovalExComponent::Approve(const std::string& /*text*/, int16_t approve,
                                            int32_t dfhId, const std::string& user,
                                            int16_t /*conditionClass*/,
                                            const std::string& /*computerName*/,
                                            const std::string& /*programClass*/,
                                            int16_t /*vendorType*/) {
  return ComponentCall::Run(kInfo, IJournalApprovalEx::kIid, [&] {
    JournalBook::Approve(dfhId, approve != 0, user);
    return com::S_OK;
  });
}

HRESULT JournalApprovalExComponent::ApproveWithResult(
    const std::string& text, int16_t approve, int32_t dfhId, const std::string& user,
    int16_t conditionClass, const std::string& computerName, const std::string& programClass,
    int16_t vendorType, ado::RecordsetPtr& result) {
  result = nullptr;
  const HRESULT outcome =
      Approve(text, approve, dfhId, user, conditionClass, computerName, programClass, vendorType);
  std::string message;
  if (com::FAILED(outcome)) {
    // Read straight after the failed call, since a later component call may replace the error
    // information. With none set, the text comes from the HRESULT; on success the message stays
    // empty.
    const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
    message = info ? info->description : com::ComError::DescribeHResult(outcome);
  }
  return ComponentCall::Run(kInfo, IJournalApprovalEx::kIid, [&] {
    ado::RecordsetPtr answer = database::SchemaCatalogue::Instance().EmptyRecordset("HResult");
    answer->AddNew();
    answer->SetValue("HResult", com::Variant(outcome));
    answer->SetValue("Message", com::Variant(message));
    answer->Update();
    answer->MoveFirst();
    // Handed over only when the row is complete, so a failure on the way leaves `result` null.
    result = answer;
    return com::S_OK;
  });
}

}  // namespace components
