// Interfaces of the journal components: the accounting journal slips (Dfh headers, Df lines)
// that sales-side slips link to through NDfhDfhID and NDfhDfhID2. The journal components get the
// empty text in place of a user context.
//
// This system keeps the least journal that its slips need: one journal header per linked slip,
// carrying the slip's date, amount, creator and condition class, with one line of the amount.
// It derives no accounts; accounting proper lies outside the system.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"

namespace components {

using com::HRESULT;

// Status bits of a journal slip.
inline constexpr int32_t kJournalDeleted = 0x1;   // deleted or corrected version
inline constexpr int32_t kJournalCleared = 0x2;   // has cleared lines (never set here)
inline constexpr int32_t kJournalApproved = 0x4;  // approved in accounting

// Making, renewing and deleting the journal slips of a slip (JournalLinkComponent).
class IJournalLink : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{89AA7B5F-2087-47BE-80BD-4F340948C018}");

  // Deletes (logically: DfhConditionClass 9 when it was 1, else 10) the journal slip `dfhId`.
  // `flag` and the stamps are accepted; E_FAIL when no such journal slip exists.
  virtual HRESULT DeleteJournalSlip(const std::string& text, int32_t dfhId, int16_t flag,
                                    const std::string& computerName,
                                    const std::string& programClass, int16_t vendorType) = 0;
  // Makes or renews the journal slips of the slip in `header` (current row, NDfh columns) and
  // `lines`. kind 2 (slip written): renews `dfhId` when it is not 0, else makes a new journal
  // slip; renews `dfhId2` when it is not 0. kind 8 (arrival date set): renews both when not 0.
  // first / firstLines: the first journal slip's Dfh row and its Df lines; second /
  // secondLines: those of `dfhId2`, or null when there is none. E_INVALIDARG for other kinds.
  virtual HRESULT MakeJournalSlips(const std::string& text, int16_t kind, int32_t dfhId,
                                   int32_t dfhId2, ado::Recordset* header, ado::Recordset* lines,
                                   const std::string& computerName, const std::string& programClass,
                                   int16_t vendorType, ado::RecordsetPtr& first,
                                   ado::RecordsetPtr& firstLines, ado::RecordsetPtr& second,
                                   ado::RecordsetPtr& secondLines) = 0;
};

// The status of a journal slip (JournalStatusComponent).
class IJournalStatus : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{FB1B141F-B086-4947-9E34-5446FFBBAE6D}");

  // ORs the status bits of journal slip `dfhId` into `status`. E_FAIL when no such journal
  // slip exists.
  virtual HRESULT GetJournalStatus(const std::string& text, int32_t dfhId, int32_t& status) = 0;
};

// Approving a journal slip (JournalApprovalComponent): `approve` non-zero stamps DfhCheckDate
// (today) and DfhCheckUserID (`user`), 0 clears them. `conditionClass` is accepted and not
// used. E_FAIL when no such journal slip exists.
class IJournalApproval : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{187866FB-6481-4FEA-8732-C1AC40B724C6}");

  virtual HRESULT Approve(const std::string& text, int16_t approve, int32_t dfhId,
                          const std::string& user, int16_t conditionClass) = 0;
};

// The same with the caller's stamps (JournalApprovalExComponent).
class IJournalApprovalEx : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{DBD47856-063C-4A01-9C98-CBF0A59D6EDB}");

  // Fails with the journal's HRESULT.
  virtual HRESULT Approve(const std::string& text, int16_t approve, int32_t dfhId,
                          const std::string& user, int16_t conditionClass,
                          const std::string& computerName, const std::string& programClass,
                          int16_t vendorType) = 0;
  // Answers instead a business result, one row of the layout "HResult": HResult 0 and an empty
  // Message when the stamp was written; the failure's code and text otherwise (the call then
  // still succeeds).
  virtual HRESULT ApproveWithResult(const std::string& text, int16_t approve, int32_t dfhId,
                                    const std::string& user, int16_t conditionClass,
                                    const std::string& computerName,
                                    const std::string& programClass, int16_t vendorType,
                                    ado::RecordsetPtr& result) = 0;
};

}  // namespace components
