/*
 * Supplies the steps a slip save is built from: checking what the client sent, taking the program
 * lock, testing dates against company settings, rereading the stored version, making journal
 * slips, and booking stock, related data and monthly totals. A step that refuses raises an error,
 * so the caller can go on once it returns. The slip kind steers most of them, through SettingsOf
 * or direct comparison. They share nothing but the recordsets passed in, whose current row they
 * often move; MakeJournalSlips and ApplySlipEffects also write to the header.
 */
#include "server/sales/regist/NDfRegistSaveSteps.h"

#include <chrono>
#include <string>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/JournalInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "platform/win/Clock.h"
#include "server/framework/BOCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ProgramLockStep.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistAccountingLink.h"
#include "server/sales/regist/NDfRegistCaches.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistClientChecks.h"
#include "server/sales/regist/NDfRegistLineMasters.h"
#include "server/sales/regist/NDfRegistMasterChecks.h"
#include "server/sales/regist/NDfRegistProjects.h"
#include "server/sales/regist/NDfRegistRowWrites.h"
#include "server/sales/regist/NDfRegistStockBalance.h"

namespace nuvndfregist::regist {
namespace {

using framework::ComponentQuery;
using nuvtools::LongValue;
using nuvtools::ShortValue;

constexpr int16_t kProvisionalDelivery = 5;    // NDfhDenku of a provisional-delivery sales slip
constexpr int32_t kCompanySettingsQuery = 19;  // the one company settings row
constexpr int16_t kJournalOfSlip = 2;          // the journal link's kind for a slip written

// A line linked to an order or shipment line that the slip does not take over.
bool IsLeftOutLine(ado::Recordset& line) {
  return (LongValue(line, "NDfNJucdID") != 0 || LongValue(line, "NDfNSykdID") != 0) &&
         ShortValue(line, "NDfSiji") == 0;
}

}  // namespace

// Gives the lock id, the closing date column and the approval mode column of a kind. An empty
// column name means the kind has no such setting: CheckSlipDates then skips the closing test and
// ApprovalModeOf answers 0. Transfer slips and unknown kinds share one lock id.
KindSettings SettingsOf(int16_t kind) {
  switch (kind) {
    case kPurchaseSlip:
      return {"P6360T", "CompLastDenCloseDateShiire", "CompLastDenApproveModeShiire"};
    case kPaymentSlip:
      return {"P8440T", "CompLastDenCloseDateShiharai", "CompLastDenApproveModeShiharai"};
    case kGoodsIssueSlip:
      return {"P9460T", "", "CompLastDenApproveModeSyukka"};
    case kSalesSlip:
      return {"J6360T", "CompLastDenCloseDateUri", "CompLastDenApproveModeUriage"};
    case kDepositSlip:
      return {"J8440T", "CompLastDenCloseDateNyukin", "CompLastDenApproveModeNyukin"};
    case kTransferSlip:
      return {"PZ400T", "", "CompLastDenApproveModeFurikae"};
    default:
      return {"PZ400T", "", ""};
  }
}

void CheckSentSlip(const RegistCall& call, int16_t kind, ado::Recordset* header,
                   ado::Recordset* details, std::initializer_list<std::string_view> texts) {
  // Both recordsets are dereferenced in the call below, so a missing one has to be refused before
  // it.
  if (!HasRows(header) || !HasRows(details))
    RaiseStep(call.errorText, NDFREG_E_RSCOUNT, kNoRecordsMessage);
  CheckClientSlip(call, kind, *header, *details, texts);
}

void RunPreWriteCheck(const RegistCall& call) {
  const auto check =
      CreateComponent<components::IPreWriteCheck>(components::kClsidPreWriteCheck, call.errorText);
  // Only failure codes stop the save; S_FALSE or another success code lets it go on.
  if (const com::HRESULT hr = check->Check(call.userContext); com::FAILED(hr))
    throw framework::StepFailure(hr);
}

void LockForSave(const RegistCall& call, framework::CProgramLock& lock, int16_t kind) {
  // TakeSaverLock answers a text only when the lock is refused, and that text is raised unchanged.
  if (const auto refused = framework::TakeSaverLock(call.object.GetOriginalCallerName(), lock,
                                                    SettingsOf(kind).lockId, kProgramLockMessage))
    RaiseStep(call.errorText, NDFREG_E_PRG_LOCK, *refused);
}

int16_t CheckMastersAndDates(const RegistCall& call, int16_t kind, ado::Recordset& client,
                             ado::Recordset& clientLines) {
  // The order decides which refusal the user sees when several apply: projects, then masters, then
  // dates.
  CheckSlipProjects(call, &client, &clientLines, 0);
  if (!CheckMasters(call, client, clientLines))
    RaiseStep(call.errorText, NDFREG_E_MST_NOT_EXIST, kMasterMissingMessage);

  // Read once for both uses: the date limits and the approval mode come from the same row.
  const ado::RecordsetPtr settings = ReadCompanySettings(call);
  // The checks above were handed the header and may have moved its row, while the values below are
  // read from the current one.
  client.MoveFirst();
  CheckSlipDates(call, kind, client, *settings);
  return ApprovalModeOf(kind, client, *settings);
}

ado::RecordsetPtr ReadCurrentVersion(const RegistCall& call, components::ITableQueryFactory& slips,
                                     int16_t kind, int32_t slipId) {
  // The kind is part of the search, so an id that belongs to a slip of another kind finds nothing
  // and is refused as changed.
  ado::RecordsetPtr stored = ComponentQuery::Rows(slips, database::kTableNDfh)
                                 .Equal("NDfhID", com::Variant(slipId))
                                 .Equal("NDfhDkbn", com::Variant(kind))
                                 .Open(call.userContext, 3, 3, 3);
  if (stored->IsEOF())
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kSlipChangedMessage);
  stored->MoveFirst();
  // A retired version still has its row, so finding the id is not enough. A client that holds the
  // id of such a version is told the slip was changed.
  const int16_t state = ShortValue(*stored, "NDfhConditionClass");
  if (state == kRetiredReflected || state == kRetiredOther)
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kSlipChangedMessage);
  return stored;
}

// `stored` has to be the row read from the table (ReadCurrentVersion), because the client's copy
// would not show an approval given since it was loaded. A check date of 0 means not approved.
void RefuseApproved(const RegistCall& call, const ado::Recordset& stored) {
  if (LongValue(stored, "NDfhCheckDate") != 0)
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kSlipApprovedMessage);
}

// CheckJournalDates and MakeJournalSlips both ask here, so a kind added to this list gets the date
// checks together with the journal slips.
bool IsJournalKind(int16_t kind) {
  return kind == kPurchaseSlip || kind == kPaymentSlip || kind == kSalesSlip ||
         kind == kDepositSlip;
}

void CheckJournalDates(const RegistCall& call, int16_t kind, ado::Recordset& client,
                       ado::Recordset& clientLines) {
  if (!IsJournalKind(kind))
    return;
  const int32_t arrival = LongValue(client, "NDfhYmd3");
  // An arrival that is not a valid date is passed over, whereas NDfhYmd1 below is tested whatever
  // it holds.
  if (kind == kSalesSlip && nuvtools::IsValidDate(arrival) && !CheckJournalCloseDate(call, arrival))
    RaiseStep(call.errorText, NDFREG_E_INVALID_SIWAKE_DATE, kJournalClosedMessage);
  if (!CheckJournalCloseDate(call, LongValue(client, "NDfhYmd1")))
    RaiseStep(call.errorText, NDFREG_E_INVALID_SIWAKE_DATE, kJournalClosedMessage);
  // The text tells the user that the accounts for sales and purchases are not set up correctly.
  if (!CheckAccountingLink(call, client, clientLines))
    RaiseStep(call.errorText, NDFREG_E_DF_CONNECT,
              "販売仕入勘定科目の設定が正しく行われていません。");
}

ado::RecordsetPtr ReadCompanySettings(const RegistCall& call) {
  const auto company = CreateComponent<components::IMasterQuery>(
      components::kClsidCompanySettingsComponent, call.errorText);
  ado::RecordsetPtr settings =
      ComponentQuery::Master(*company, kCompanySettingsQuery).Open(call.userContext, 3, 3, 1);
  // Without this row neither the date limits nor the approval mode can be known, so the save stops
  // here.
  if (settings->IsEOF())
    RaiseStep(call.errorText, NDFREG_E_HEAD_INFO, kHeaderInfoMessage);
  return settings;
}

void CheckSlipDates(const RegistCall& call, int16_t kind, ado::Recordset& client,
                    ado::Recordset& settings) {
  const int32_t start = LongValue(settings, "CompLastStartDate");
  const int32_t date = LongValue(client, "NDfhYmd1");
  const int32_t date2 = LongValue(client, "NDfhYmd2");
  const int32_t arrival = LongValue(client, "NDfhYmd3");
  // The start date itself is still open: with a start of 500, a date of 499 is refused and 500
  // passes. NDfhYmd1 gets no exception for 0, while the two other dates count as not given when
  // they are 0.
  bool past = date < start;
  if (kind == kPurchaseSlip || kind == kSalesSlip)
    past = past || (date2 != 0 && date2 < start);
  if (kind == kSalesSlip)
    past = past || (arrival != 0 && arrival < start);
  if (past)
    RaiseStep(call.errorText, NDFREG_E_INVALID_DATE, kPastDateMessage);
  const std::string_view closing = SettingsOf(kind).closingDate;
  // Here the limit itself is closed: with a closing date of 600, a slip dated 600 is refused and
  // 601 passes. Only NDfhYmd1 is compared.
  if (!closing.empty() && date <= LongValue(settings, closing))
    RaiseStep(call.errorText, NDFREG_E_INVALID_DATE, kSlipClosedMessage);
  // Arrival on the sales date itself is allowed.
  if (kind == kSalesSlip && arrival != 0 && arrival < date)
    RaiseStep(call.errorText, NDFREG_E_INVALID_DATE, kArrivalBeforeSalesMessage);
}

int16_t ApprovalModeOf(int16_t kind, ado::Recordset& client, ado::Recordset& settings) {
  const std::string_view column = SettingsOf(kind).approvalMode;
  // A provisional-delivery sales slip gets the same 0 as a kind without the column, whatever the
  // company has set for sales.
  if (column.empty() ||
      (kind == kSalesSlip && ShortValue(client, "NDfhDenku") == kProvisionalDelivery))
    return 0;
  return ShortValue(settings, column);
}

void CopyInstructions(int16_t kind, ado::Recordset& header, ado::Recordset& clientLines,
                      ado::Recordset& lines) {
  header.MoveFirst();
  // Only purchase and sales slips that are not reflected keep the client's instructions; on all
  // others every line is set to 0.
  const bool keep = (kind == kPurchaseSlip || kind == kSalesSlip) &&
                    ShortValue(header, "NDfhConditionClass") != 1;
  clientLines.MoveFirst();
  // The column found once: every line of a long slip is set.
  const int32_t instructionField = lines.FieldIndex("NDfSiji");
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    int16_t instruction = 0;
    if (keep) {
      // The two recordsets are walked in step, so `lines` must hold the client's lines in the same
      // order without the left-out ones. If the client sent A with 1, B linked with 0 and C linked
      // with 2, `lines` holds A and C. B is skipped here, and C gets 2 and not B's 0.
      while (!clientLines.IsEOF() && IsLeftOutLine(clientLines))
        clientLines.MoveNext();
      // When the client's lines run out first, the remaining lines keep the NDfSiji they already
      // have.
      if (clientLines.IsEOF())
        break;
      instruction = ShortValue(clientLines, "NDfSiji");
      clientLines.MoveNext();
    }
    if (instructionField >= 0)
      lines.SetValue(instructionField, com::Variant(instruction));
    else
      lines.SetValue("NDfSiji", com::Variant(instruction));  // refused, naming the column
    lines.Update();
  }
  lines.MoveFirst();
}

void MakeJournalSlips(const RegistCall& call, int16_t kind, ado::Recordset& header,
                      ado::Recordset& lines, int32_t journalId, int32_t journalId2,
                      std::string_view computerName, std::string_view programClass,
                      int16_t vendorType) {
  header.MoveFirst();
  // Kinds without a journal leave with NDfhDfhID 0, whatever id the header came with.
  if (!IsJournalKind(kind)) {
    header.SetValue("NDfhDfhID", com::Variant(int32_t{0}));
    header.Update();
    return;
  }
  const auto journals = CreateComponent<components::IJournalLink>(
      components::kClsidJournalLinkComponent, call.errorText);
  ado::RecordsetPtr first, firstLines, second, secondLines;
  // A failure raises here, before the header is touched. Of the four recordsets filled by the
  // call, only the two with the journal headers are used further on.
  framework::CheckComResult(journals->MakeJournalSlips(
      "", kJournalOfSlip, journalId, journalId2, &header, &lines, std::string(computerName),
      std::string(programClass), vendorType, first, firstLines, second, secondLines));
  // A journal slip that was not made gives 0, so the header then shows no link for it.
  const auto firstId = [](const ado::RecordsetPtr& rows) {
    if (!HasRows(rows.get()))
      return int32_t{0};
    rows->MoveFirst();
    return LongValue(*rows, "DfhID");
  };
  // The component had the header in its hands, so the row is set again before the ids go in.
  header.MoveFirst();
  header.SetValue("NDfhDfhID", com::Variant(firstId(first)));
  header.SetValue("NDfhDfhID2", com::Variant(firstId(second)));
  header.Update();
}

bool EffectsNeedStoredSlip(int16_t kind, ado::Recordset& header) {
  // A transfer slip answers true whatever its header holds; for the other kinds CountsStoredSlip
  // decides.
  return kind == kTransferSlip || CountsStoredSlip(kind, header);
}

com::HRESULT ApplySlipEffects(const RegistCall& call, const SlipEffects& slip) {
  ado::Recordset& header = *slip.header;
  ado::Recordset& lines = *slip.lines;
  const int16_t kind = slip.kind;
  header.MoveFirst();
  lines.MoveFirst();
  const int16_t slipClass = ShortValue(header, "NDfhDenku");
  const int16_t conditionClass = ShortValue(header, "NDfhConditionClass");
  const std::string_view program = slip.programClass;
  const int16_t vendor = slip.vendorType;
  com::HRESULT hr = com::S_OK;
  // Raises on failure and otherwise hands the code back, so a failed step stops those after it and
  // `hr` ends up as the code of the last one.
  const auto check = [](com::HRESULT code) {
    framework::CheckComResult(code);
    return code;
  };
  if (conditionClass != 1) {
    // An unreflected slip counts in the stock only as a slip that has no id yet.
    if ((kind != kPurchaseSlip && kind != kSalesSlip) || slipClass == kOwnNumberClass)
      return com::S_OK;
    // The id is put aside, set to 0 for the stock call and put back after it, because the header
    // is still the stored slip's. Header 45 reads as 0 inside UpdateStockBalance and as 45 again
    // on return. Related data and monthly totals are left alone for such a slip.
    const com::Variant id = header.GetValue("NDfhID");
    header.SetValue("NDfhID", com::Variant(int32_t{0}));
    header.Update();
    hr = check(UpdateStockBalance(call, kind, header, lines, program, vendor, -1));
    // The stock step may have moved the header, and the id has to go back into the row it came
    // from.
    header.MoveFirst();
    header.SetValue("NDfhID", id);
    header.Update();
    return hr;
  }
  switch (kind) {
    case kPurchaseSlip:
      // A purchase slip of this class touches no store at all, and `hr` stays S_OK.
      if (slipClass == kOwnNumberClass)
        break;
      check(UpdateRelatedData(call, &header, -1));
      check(UpdateStockBalance(call, kind, header, lines, program, vendor, -1));
      hr = check(WriteMonthlyTotals(call, kind, &header, &lines, -1));
      break;
    case kPaymentSlip:
    case kDepositSlip:
      hr = check(UpdateRelatedData(call, &header, -1));
      break;
    case kGoodsIssueSlip:
      hr = check(UpdateStockBalance(call, kind, header, lines, program, vendor, -1));
      break;
    case kSalesSlip:
      // Unlike its purchase counterpart, a sales slip of this class still counts in the monthly
      // totals; only related data and stock are skipped.
      if (slipClass != kOwnNumberClass) {
        check(UpdateRelatedData(call, &header, -1));
        check(UpdateStockBalance(call, kind, header, lines, program, vendor, -1));
      }
      hr = check(WriteMonthlyTotals(call, kind, &header, &lines, -1));
      break;
    case kTransferSlip: {
      lines.MoveFirst();
      // The stock step gets the kind of the first line, not that of the slip, and it holds for the
      // whole set. Just the lines passed in are booked here; the negated issuing lines go through
      // RegistDetails or ApplyTransferStock.
      const int16_t lineKind = ShortValue(lines, "NDfDkbn");
      hr = check(UpdateStockBalance(call, lineKind, header, lines, program, vendor, -1));
      break;
    }
    default:
      break;
  }
  return hr;
}

}  // namespace nuvndfregist::regist
