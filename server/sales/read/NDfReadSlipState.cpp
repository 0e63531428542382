/*
 * Judges what may be done with a slip from its date, the company's closing dates, the caller's
 * rights and its journals. The state word collects every reason that applies, while the mode keeps
 * the first one found, in the order past, journal closing, slip closing. Rights start complete and
 * are only taken away, so the order of those checks cannot give one back.
 */
#include "server/sales/read/NDfReadSlipState.h"

#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/JournalInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "server/framework/ApproverCheck.h"
#include "server/framework/BOCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/NDfReadInterface.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadHeaderParts.h"

namespace nuvndfregist {
namespace {

// The company settings row (one row; read without a test for it, as every reader of it does).
ado::RecordsetPtr CompanySettings(ReadCall& call) {
  auto company = CreateComponent<components::IMasterQuery>(
      components::kClsidCompanySettingsComponent, call.errorText);
  ado::RecordsetPtr settings =
      framework::ComponentQuery::Master(*company, 19).Open(call.userContext, 3, 3, 1);
  settings->MoveFirst();
  return settings;
}

// 0 when the date lies within the closed journal period, else 1.
int32_t AfterJournalClose(const ado::Recordset& settings, int32_t date) {
  const int32_t closing = LongValue(settings, "CompLastSiwakeCloseDate");
  // A closing date of 0 means nothing is closed yet. The closing day itself still belongs to the
  // closed period.
  return closing != 0 && date <= closing ? 0 : 1;
}

bool IsDeletedVersion(int16_t conditionClass) {
  return conditionClass == 9 || conditionClass == 10;
}

}  // namespace

SlipKindRules RulesOf(int16_t kind) {
  switch (kind) {
    case 10:
      return {HeaderReaderKind::Supplier, "CompLastDenCloseDateShiire", true, 21, 10};
    case 20:
      return {HeaderReaderKind::Supplier, "CompLastDenCloseDateShiharai", true, 22, 20};
    case 30:
      return {HeaderReaderKind::Customer, {}, false, 23, 30};
    case 50:
      return {HeaderReaderKind::Customer, "CompLastDenCloseDateUri", true, 12, 50};
    case 60:
      return {HeaderReaderKind::Customer, "CompLastDenCloseDateNyukin", true, 13, 60};
    case 70:
      return {HeaderReaderKind::Warehouse, {}, false, 25, 71};
    default:
      // Kinds not listed pass their own number on as both the rights program and the line kind,
      // and no closing applies to them.
      return {HeaderReaderKind::Warehouse, {}, false, kind, kind};
  }
}

// Reads the settings anew on each call.
int32_t IsAfterJournalClose(ReadCall& call, int32_t date) {
  return AfterJournalClose(*CompanySettings(call), date);
}

SlipState JudgeSlipState(ReadCall& call, const ado::Recordset& header, int16_t kind, bool past,
                         components::IUserIdentityLookup& identity,
                         components::IJournalStatus& journal) {
  const SlipKindRules rules = RulesOf(kind);
  SlipState slip;
  slip.rights = kRightView | kRightChange | kRightApprove;
  const int32_t date = LongValue(header, "NDfhYmd1");

  if (past) {
    // Set before the closings are tested: they can still add their state bits to a past slip but
    // find the mode already taken.
    slip.mode = kModePast;
    slip.state = kStatePast;
  }
  // One read of the company's settings serves both closings.
  ado::RecordsetPtr settings = CompanySettings(call);
  if (rules.journalClosing && AfterJournalClose(*settings, date) == 0) {
    slip.state |= kStateJournalClosed;
    if (slip.mode == kModeChangeable)
      slip.mode = kModeJournalClosed;
  }
  // An empty column name means the kind has no closing of its own. A closing date of 0 needs no
  // special test, since no positive date is at or below it.
  if (!rules.closingDateColumn.empty() && date <= LongValue(*settings, rules.closingDateColumn)) {
    slip.state |= kStateSlipClosed;
    if (slip.mode == kModeChangeable)
      slip.mode = kModeSlipClosed;
  }

  if (IsDeletedVersion(ShortValue(header, "NDfhConditionClass"))) {
    slip.state |= kStateDeletedVersion;
    // Assigned rather than masked, so a deleted version loses changing and approving whatever the
    // caller has been granted.
    slip.rights = kRightView;
  }

  int32_t granted = 0;
  framework::CheckComResult(
      identity.GetRights(call.object.GetOriginalCallerName(), rules.rightsProgram, "", granted));
  if ((granted & framework::kMayChange) == 0) {
    slip.state |= kStateNoChangeRight;
    slip.rights &= ~kRightChange;
  }
  if ((granted & framework::kMayApprove) == 0) {
    slip.state |= kStateNoApproveRight;
    slip.rights &= ~kRightApprove;
  }

  // The journal of a past slip is not asked for.
  const int32_t firstJournal = LongValue(header, "NDfhDfhID");
  // The second journal is looked up only when there is a first one. A past slip with a journal
  // gets neither a status nor kJournalNone.
  if (firstJournal != 0 && !past) {
    framework::CheckComResult(journal.GetJournalStatus("", firstJournal, slip.journal));
    int32_t second = 0;
    const int32_t secondJournal = LongValue(header, "NDfhDfhID2");
    if (secondJournal != 0)
      framework::CheckComResult(journal.GetJournalStatus("", secondJournal, second));
    // Both statuses are merged into one word below. Moving the second journal's approval to a bit
    // of its own keeps it distinguishable from the first one's on kind 50.
    if (kind == 50 && (second & components::kJournalApproved) != 0)
      second = (second & ~components::kJournalApproved) | kJournalSecondApproved;
    slip.journal |= second;
  } else if (firstJournal == 0) {
    slip.journal |= kJournalNone;
  }
  return slip;
}

}  // namespace nuvndfregist
