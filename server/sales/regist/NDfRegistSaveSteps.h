// The steps the insert and update roads of a sales-side slip share: the settings of a slip kind,
// the date checks of a slip that is written, the order lines a purchase slip's stock update
// reads, the journal slips of a written slip and the effects the written slip applies (related
// data, stock, monthly totals). A slip updated goes through the same checks and effects as one
// inserted, so a new version counts exactly as the same slip inserted would. The update and
// delete roads read the stored version they replace or retire alike.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/HResult.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "server/framework/ProgramLock.h"
#include "server/framework/RecordsetRows.h"
#include "server/sales/regist/NDfRegistFwd.h"

namespace nuvndfregist::regist {

// The settings of a slip kind: its program lock, the company settings columns of its closing
// date and approval mode (empty: none).
struct KindSettings {
  std::string_view lockId;
  std::string_view closingDate;
  std::string_view approvalMode;
};
KindSettings SettingsOf(int16_t kind);

// The client's header and lines as sent, before the lock is taken: NDFREG_E_RSCOUNT
// (kNoRecordsMessage) unless both hold rows, then the client checks of the kind with the
// call's `texts` (CheckClientSlip).
void CheckSentSlip(const RegistCall& call, int16_t kind, ado::Recordset* header,
                   ado::Recordset* details, std::initializer_list<std::string_view> texts);
// The pre-write check component asked for the caller; a failing code is thrown as the step's.
void RunPreWriteCheck(const RegistCall& call);
// Takes the program lock of `kind` for the caller's account, shared with other saves (released
// with `lock`); held by a master deletion: NDFREG_E_PRG_LOCK (kProgramLockMessage).
void LockForSave(const RegistCall& call, framework::CProgramLock& lock, int16_t kind);
// The projects, masters and slip dates of the slip a save writes (`client` and its lines as
// sent): NDFREG_E_MST_NOT_EXIST (kMasterMissingMessage) for a master without a row at its date,
// CheckSlipDates' refusals. Answers the approval mode the slip is written in (ApprovalModeOf).
int16_t CheckMastersAndDates(const RegistCall& call, int16_t kind, ado::Recordset& client,
                             ado::Recordset& clientLines);

// A recordset that is there and holds at least one row.
using framework::HasRows;
// Purchase, payment, sales and deposit slips: the kinds with journal slips.
bool IsJournalKind(int16_t kind);

// The condition classes (NDfhConditionClass) of a version replaced or deleted: retired.
inline constexpr int16_t kRetiredReflected = 9;  // a reflected one
inline constexpr int16_t kRetiredOther = 10;     // any other

// The stored header of slip `slipId` of `kind`, on its row, while it is the current version:
// NDFREG_E_HEAD_INFO (kSlipChangedMessage) when none is stored or it is retired, since a version
// already replaced or deleted has had its effects taken back once.
ado::RecordsetPtr ReadCurrentVersion(const RegistCall& call, components::ITableQueryFactory& slips,
                                     int16_t kind, int32_t slipId);
// NDFREG_E_HEAD_INFO when the stored header (on its row) is approved (NDfhCheckDate not 0).
void RefuseApproved(const RegistCall& call, const ado::Recordset& stored);

// A slip of a journal kind dated (or, for sales, arriving) on or before the journal closing
// date: NDFREG_E_INVALID_SIWAKE_DATE; accounts not linked: NDFREG_E_DF_CONNECT. Other kinds
// pass. `client` on its row.
void CheckJournalDates(const RegistCall& call, int16_t kind, ado::Recordset& client,
                       ado::Recordset& clientLines);

// The company settings row (query 19); NDFREG_E_HEAD_INFO without one.
ado::RecordsetPtr ReadCompanySettings(const RegistCall& call);
// The slip dates of `client` (on its row) against the company's start and the kind's closing
// date, and a sales slip's arrival date: NDFREG_E_INVALID_DATE with the failing rule's text.
void CheckSlipDates(const RegistCall& call, int16_t kind, ado::Recordset& client,
                    ado::Recordset& settings);
// The approval mode the slip is saved with: 0 (none) for kinds without one and for a
// provisional-delivery sales slip (NDfhDenku 5).
int16_t ApprovalModeOf(int16_t kind, ado::Recordset& client, ado::Recordset& settings);

// The written lines' take-over instruction (NDfSiji) from the client's lines: kept only on an
// unreflected sales or purchase slip (`header`'s condition class not 1), whose approval applies
// it later; 0 otherwise. The client's order or shipment lines that are not taken over have no
// written line.
void CopyInstructions(int16_t kind, ado::Recordset& header, ado::Recordset& clientLines,
                      ado::Recordset& lines);

// Makes (journalId 0) or renews the journal slips of the written slip and stores their ids in
// NDfhDfhID, NDfhDfhID2 of `header`; other kinds get NDfhDfhID 0.
void MakeJournalSlips(const RegistCall& call, int16_t kind, ado::Recordset& header,
                      ado::Recordset& lines, int32_t journalId, int32_t journalId2,
                      std::string_view computerName, std::string_view programClass,
                      int16_t vendorType);

// What the written slip (header with its NDfhID and condition class, lines as written) does to
// related data, stock and monthly totals. Answers the last step's code; a failing one is thrown.
struct SlipEffects {
  int16_t kind = 0;
  ado::Recordset* header = nullptr;
  ado::Recordset* lines = nullptr;
  std::string_view programClass;
  int16_t vendorType = 0;
};
com::HRESULT ApplySlipEffects(const RegistCall& call, const SlipEffects& slip);
// Whether a new slip's effects need it written first: they read the stored slip (a purchase slip
// consuming an estimate's materials, UpdateStockBalance) or follow lines written with it (a
// transfer's issuing lines). The others need only the slip's own figures.
bool EffectsNeedStoredSlip(int16_t kind, ado::Recordset& header);

}  // namespace nuvndfregist::regist
