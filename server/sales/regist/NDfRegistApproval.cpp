/*
 * Approves a stored slip or withdraws its approval with a single-use object that works in three
 * stages: load and check the slip, decide the new state and stamp, then write. Either of the first
 * two can end the call with a refusal before any stamp is made. The last stage approves linked
 * journal slips, stamps the slip and its counter slip, and moves links, stock and totals when the
 * condition class changes. The stages hand values on through member fields, so their order is
 * fixed. Trade slip stock is handled in two passes, before and after the header's condition class
 * turns.
 */
#include "server/sales/regist/NDfRegistApproval.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/JournalInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TextNormalizer.h"
#include "platform/tools/TextValues.h"
#include "server/framework/ApproverCheck.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MethodArguments.h"
#include "server/framework/StepFailure.h"
#include "server/sales/NDfReadInterface.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistApprovalLinks.h"
#include "server/sales/regist/NDfRegistApprovalStock.h"
#include "server/sales/regist/NDfRegistCaches.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistMasterChecks.h"
#include "server/sales/regist/NDfRegistRemainChecks.h"
#include "server/sales/regist/NDfRegistRowWrites.h"
#include "server/sales/regist/NDfRegistSaveSteps.h"
#include "server/sales/regist/NDfRegistStockBalance.h"

namespace nuvndfregist::regist {
namespace {

using framework::ComponentQuery;
using nuvtools::LongValue;
using nuvtools::ShortValue;

constexpr int32_t kClosedShipment = 18680908;  // an end flag holding a date: the shipment is closed

constexpr std::string_view kNoJournalRight =
    "連動する仕訳伝票を承認(承認解除)する権限がありません。";
constexpr std::string_view kSameJournalUser =
    "連動する仕訳伝票の作成ユーザーと承認ユーザーが同じときは承認(承認解除)できません。";

// What each slip kind takes from the company settings row and the program its rights belong to.
struct KindSettings {
  // The views point at string literals from SettingsOf, so copies of this struct never dangle.
  std::string_view closingDate;  // empty: the kind has no closing date
  std::string_view approvalMode;
  int32_t program = 0;
};

// Only the six kinds listed have settings. Any other kind gets empty column names and program 0,
// so the kind must be one of these before the settings row is read with the result.
KindSettings SettingsOf(int16_t kind) {
  switch (kind) {
    case 10:
      return {"CompLastDenCloseDateShiire", "CompLastDenApproveModeShiire", 21};
    case 20:
      return {"CompLastDenCloseDateShiharai", "CompLastDenApproveModeShiharai", 22};
    case 30:
      return {"", "CompLastDenApproveModeSyukka", 23};
    case 50:
      return {"CompLastDenCloseDateUri", "CompLastDenApproveModeUriage", 12};
    case 60:
      return {"CompLastDenCloseDateNyukin", "CompLastDenApproveModeNyukin", 13};
    case 70:
      return {"", "CompLastDenApproveModeFurikae", 25};
    default:
      return {};
  }
}

std::string Normalized(std::string text) {
  nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeTrim);
  return text;
}

// The linked journal slip's row as the approval reads it.
struct JournalRow {
  // Tells a missing journal slip from an unapproved one: both leave checkDate at 0, so the date
  // alone cannot separate them.
  bool found = false;
  std::string checkUser;
  int32_t checkDate = 0;
  int16_t conditionClass = 0;
  std::string inputUser;
};

// Looks the slip up by id alone. When no row matches, the default JournalRow comes back with found
// false, empty users and date 0, and no error is raised.
JournalRow ReadJournal(const RegistCall& call, components::IMasterQuery& journals, int32_t id) {
  const ado::RecordsetPtr row = ComponentQuery::Master(journals, components::kQueryJournalSlips)
                                    .Equal("DfhID", com::Variant(id))
                                    .Open(call.userContext, 3, 3, 1);
  if (row->IsEOF())
    return {};
  // The check user is trimmed here because it goes straight to the rights lookup. The input user
  // stays as stored, since IsCodeChanged trims both of its codes before comparing them.
  return {true, Normalized(nuvtools::StringValue(*row, "DfhCheckUserID")),
          LongValue(*row, "DfhCheckDate"), ShortValue(*row, "DfhConditionClass"),
          nuvtools::StringValue(*row, "DfhInputUserID")};
}

// The order or shipment a sales or purchase slip was taken over from: their ids as the header
// held them before it turned, and the rows the approval read.
struct LinkedSlips : LinkedSlipRows {
  // The ids are kept beside the rows because ReflectTrade must still know that a shipment was
  // linked when no shipment rows were read.
  int32_t orderId = 0;
  int32_t shipmentId = 0;
};

// One object serves one request. It keeps references to the call and the request, so both must
// outlive Run, and a null result pointer selects raise mode throughout.
class Approval {
 public:
  Approval(const RegistCall& call, const ApprovalRequest& request, ado::RecordsetPtr* result)
      : call_(call), request_(request), result_(result) {}

  com::HRESULT Run();

 private:
  // What the approval does once its checks pass.
  struct Decision {
    int16_t mode = 0;  // the company's approval mode of the slip kind
    int16_t newState = 1;
    // The zero date and the empty approver below are what a withdrawal writes: WithdrawChecks
    // leaves both untouched, so the stamp clears the earlier approval.
    int32_t newDate = 0;
    std::string newApprover;
    bool journalApproval = false;
    // Becomes -1 when journal slips are to be approved and is 0 for their withdrawal. It is also 0
    // when no journal approval takes place, so journalApproval has to be read with it.
    int16_t journalFlag = 0;
  };
  using Refusal = std::optional<com::HRESULT>;

  void CreateComponents();
  // The slip as stored now, the company settings and the approver; a refusal when the slip cannot
  // be approved (or withdrawn) as it stands.
  Refusal ReadSlip();
  // The approver's rights and the linked journal slips' state settle what the approval does.
  Refusal Decide(Decision& decision);
  // The journal slips' approval state (J) as the approval compares it; `linkCheck` becomes 1 when
  // the first journal slip is missing and no second one is found.
  int32_t JournalDates(int16_t& linkCheck);
  Refusal ApproveChecks(Decision& decision, bool callerIsApprover, bool withJournals,
                        int32_t journalDates);
  Refusal WithdrawChecks(Decision& decision, bool callerIsApprover, bool withJournals,
                         int32_t journalDates);
  // Whether the approver is the journal slip's input user, by the company's user mode.
  bool SameJournalUser() {
    // With user mode 1, IsCodeChanged answers 1 for every pair, so this is false and the same user
    // may approve both. In other modes, input user "abc " and caller "abc" count as the same user.
    const int16_t approveUserMode = ShortValue(*settings_, "CompLastApproveUserMode");
    return IsCodeChanged(approveUserMode, request_.userId, journal_.inputUser) == 0;
  }
  com::HRESULT Apply(const Decision& decision);
  // A refusal as the mode wants it: thrown in raise mode, else the business result and its code.
  com::HRESULT Refuse(com::HRESULT hr, std::string_view text) {
    // In raise mode this does not come back, so callers can write "return Refuse(...)" for both
    // modes and the code after it runs in neither.
    return MakeBusinessResult(call_, result_ == nullptr, text, hr, result_);
  }
  // For data that should not occur, as opposed to a business refusal: it throws even when the
  // caller asked for a result recordset.
  [[noreturn]] void Raise(com::HRESULT hr, std::string_view text) {
    RaiseStep(call_.errorText, hr, text);
  }
  // The stored user is empty for an approval and the earlier approver for a withdrawal, so the
  // lookup can weigh whose approval is being undone. Only the approve bit of the returned mask
  // counts here.
  bool Rights(const std::string& user, int32_t program, const std::string& storedUser) {
    int32_t rights = 0;
    framework::CheckComResult(identity_->GetRights(user, program, storedUser, rights));
    return (rights & framework::kMayApprove) != 0;
  }
  // A closed source slip (order or shipment) forbids a withdrawal that makes the slip unreflected.
  bool SourceClosed();
  bool CounterSlipLive(int32_t offsetId);
  com::HRESULT ApproveJournals(int16_t flag);
  void OlderFormJournals(int16_t flag);
  com::HRESULT StampOffsetSlip(int16_t flag, int16_t mode);
  com::HRESULT Reflect(int16_t newState);
  com::HRESULT ReflectLinks(int16_t newState, int16_t direction, LinkedSlips& linked);
  com::HRESULT ReflectTrade(int16_t newState, int16_t direction, const LinkedSlips& linked);
  // The stock of a goods issue slip, or of both sides of a transfer slip (its own lines'
  // kind, then the issuing lines made from them), moved by `direction`.
  com::HRESULT SlipStock(int16_t direction);

  const RegistCall& call_;
  const ApprovalRequest& request_;
  ado::RecordsetPtr* result_;

  com::ComPtr<components::ISlipState> stamps_;
  com::ComPtr<components::ITableQueryFactory> slips_;
  com::ComPtr<components::IUserIdentityLookup> identity_;
  com::ComPtr<components::IMasterQuery> company_;
  com::ComPtr<components::IMasterQuery> journals_;
  // Null in the older form, which creates the plain journal component in OlderFormJournals
  // instead. ApproveJournals may therefore run only in the newer form.
  com::ComPtr<components::IJournalApprovalEx> journalApproval_;
  com::ComPtr<INUVONDfRead> reader_;

  ado::RecordsetPtr header_;
  ado::RecordsetPtr details_;
  ado::RecordsetPtr settings_;
  KindSettings kindSettings_;
  int16_t slipClass_ = 0;       // of the stored header
  int16_t conditionClass_ = 0;  // likewise
  std::string checkUser_;       // likewise
  int32_t offsetId_ = 0;        // likewise: NDfhNMithID
  std::string approver_;        // U
  // Keeps its defaults when the first slip is missing. Its condition class is passed on for both
  // journal ids.
  JournalRow journal_;          // the first linked journal slip's row
  int32_t journalId_ = 0;
  int32_t journalId2_ = 0;
  std::string programClass_;
  int16_t vendorType_ = 0;
};

// In raise mode a refusal leaves as an exception. In result mode it travels back as a filled
// optional, and Apply is reached only when both stages return an empty one.
com::HRESULT Approval::Run() {
  CreateComponents();
  if (const Refusal refused = ReadSlip())
    return *refused;
  Decision decision;
  if (const Refusal refused = Decide(decision))
    return *refused;
  return Apply(decision);
}

void Approval::CreateComponents() {
  // The same component class is asked for twice, once for the interface that writes stamps and
  // once for the one that builds queries.
  stamps_ = CreateComponent<components::ISlipState>(components::kClsidSalesSlipTableComponent,
                                                    call_.errorText);
  slips_ = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call_.errorText);
  identity_ = CreateComponent<components::IUserIdentityLookup>(components::kClsidUserIdentityLookup,
                                                               call_.errorText);
  company_ = CreateComponent<components::IMasterQuery>(components::kClsidCompanySettingsComponent,
                                                       call_.errorText);
  journals_ = CreateComponent<components::IMasterQuery>(components::kClsidJournalSlipQueryComponent,
                                                        call_.errorText);
  if (!request_.olderForm) {
    journalApproval_ = CreateComponent<components::IJournalApprovalEx>(
        components::kClsidJournalApprovalExComponent, call_.errorText);
  }
  reader_ = CreateComponent<INUVONDfRead>(kClsidNUVONDfRead, call_.errorText);
}

Approval::Refusal Approval::ReadSlip() {
  const int16_t kind = request_.slipKind;
  com::Variant rights, state, journalState, headerValue, detailValue;
  const com::HRESULT read = reader_->GetNDenpyo(0, request_.slipId, kind, &rights, &state,
                                                &journalState, &headerValue, &detailValue);
  if (read == NDFREG_E_RSCOUNT) {
    // The wrong row count is turned into a business refusal, so the pending COM error object is
    // fetched and dropped here. Otherwise it could stay on the thread and be picked up with an
    // unrelated failure.
    com::GetErrorInfo();
    return Refuse(NDFREG_E_HEAD_INFO, kSlipChangedMessage);
  }
  if (com::FAILED(read))
    throw framework::StepFailure(read);
  header_ = framework::RecordsetArgument(headerValue.dispatch().get());
  details_ = framework::RecordsetArgument(detailValue.dispatch().get());
  if (!header_ || !details_)
    Raise(NDFREG_E_HEAD_INFO, kHeaderInfoMessage);
  // A state that is not a 32-bit integer is taken as 0, which means neither the deleted-version
  // bit nor the past bit is set.
  const int32_t stateWord = state.vt() == com::VT_I4 ? state.i4() : 0;
  if (header_->IsEOF() || (stateWord & kStateDeletedVersion) != 0)
    return Refuse(NDFREG_E_HEAD_INFO, kSlipChangedMessage);
  if ((stateWord & kStatePast) != 0)
    return Refuse(NDFREG_E_HEAD_INFO, "過去データに移動された伝票の承認(承認解除)はできません。");

  const int32_t slipDate = LongValue(*header_, "NDfhYmd1");
  // Journal kinds face two closings: the journal's own here, and the slip kind's closing date from
  // the company settings below. Passing one does not imply the other.
  if (IsJournalKind(kind) && !CheckJournalCloseDate(call_, slipDate))
    return Refuse(NDFREG_E_INVALID_SIWAKE_DATE, kJournalClosedMessage);

  settings_ = ComponentQuery::Master(*company_, components::kQueryCompanySettings)
                  .Open(call_.userContext, 3, 3, 1);
  kindSettings_ = SettingsOf(kind);
  // The comparison includes the closing day itself: a slip dated on that day is refused and one
  // dated the day after passes. The kind test comes first because kinds without a closing date
  // have an empty column name, which must not be read.
  if (IsJournalKind(kind) && LongValue(*settings_, kindSettings_.closingDate) >= slipDate)
    return Refuse(NDFREG_E_INVALID_DATE, kSlipClosedMessage);

  slipClass_ = ShortValue(*header_, "NDfhDenku");
  // Only approval is barred for this slip class. A withdrawal goes on to the checks below.
  if (kind == 50 && slipClass_ == 5 && request_.approve)
    return Refuse(NDFREG_E_HEAD_INFO, "伝区が「仮納品」の売上伝票の承認はできません。");

  conditionClass_ = ShortValue(*header_, "NDfhConditionClass");
  const int32_t checkDate = LongValue(*header_, "NDfhCheckDate");
  checkUser_ = nuvtools::StringValue(*header_, "NDfhCheckUserID");
  journalId_ = LongValue(*header_, "NDfhDfhID");
  journalId2_ = LongValue(*header_, "NDfhDfhID2");
  programClass_ = nuvtools::StringValue(*header_, "NDfhProgramClass");
  vendorType_ = ShortValue(*header_, "NDfhVendorType");
  offsetId_ = LongValue(*header_, "NDfhNMithID");

  // A payment or deposit slip that names a counter slip passes without a look at its lines. With
  // no such id, a single line of NDfKu 4 marks it as the generated side. The loop leaves the
  // detail cursor moved, so later readers have to position it themselves.
  if ((kind == 20 || kind == 60) && offsetId_ == 0) {
    for (details_->MoveFirst(); !details_->IsEOF(); details_->MoveNext()) {
      if (ShortValue(*details_, "NDfKu") == 4)
        return Refuse(NDFREG_E_DITL_INFO, "自動作成された相殺伝票の承認(承認解除)はできません。");
    }
  }
  // The rest of the code knows only 0 (unreflected) and 1 (reflected), and Apply compares against
  // exactly these two.
  if (conditionClass_ != 0 && conditionClass_ != 1)
    Raise(NDFREG_E_HEAD_INFO, kSlipStateMessage);
  // The check date is the approval mark, not the condition class: a slip can be reflected (class
  // 1) and still unapproved (date 0).
  if (request_.approve && checkDate != 0)
    return Refuse(NDFREG_E_HEAD_INFO, kAlreadyApprovedMessage);
  if (!request_.approve && checkDate == 0)
    return Refuse(NDFREG_E_HEAD_INFO, kAlreadyWithdrawnMessage);

  const auto users = CreateComponent<components::ISystemUser>(components::kClsidSystemUserComponent,
                                                              call_.errorText);
  // From here on the id found in the user master is used for rights and stamps, rather than the
  // text the client sent.
  approver_ = framework::FindSystemUser(*users, request_.userId);
  if (approver_.empty())
    Raise(NDFREG_E_MST_NOT_EXIST, kUserMissingMessage);
  return std::nullopt;
}

Approval::Refusal Approval::Decide(Decision& decision) {
  const int16_t kind = request_.slipKind;
  decision.mode = ShortValue(*settings_, kindSettings_.approvalMode);
  int16_t linkCheck = ShortValue(*settings_, "CompLastNDenLinkCheckMode");
  // The linked journal slips to consider and whether they are approved (J).
  const bool hasJournals = IsJournalKind(kind) && slipClass_ != 5 && slipClass_ != 6;
  // The call may change linkCheck, so it has to come before withJournals is worked out. Slip
  // classes 5 and 6 skip it and are handled as having no journal slips.
  const int32_t journalDates = hasJournals ? JournalDates(linkCheck) : 0;

  // Under mode 1 a withdrawal sets the slip back to state 0, which would give quantities back to a
  // source that is already closed. Mode 0 leaves the slip reflected, so the source does not matter
  // there.
  if (!request_.approve && decision.mode == 1 && !request_.olderForm && SourceClosed()) {
    return Refuse(NDFREG_E_DITL_INFO,
                  "基となる伝票が取消処理されているときは未反映状態にする承認解除はできません。");
  }

  // Only the caller approves in its own name.
  const bool callerIsApprover = framework::IsCallersAccount(approver_, request_.callerName);
  // Journal slips take part only when the company setting is 0 and at least one of them was found.
  const bool withJournals = linkCheck == 0 && hasJournals;
  if (request_.approve)
    return ApproveChecks(decision, callerIsApprover, withJournals, journalDates);
  return WithdrawChecks(decision, callerIsApprover, withJournals, journalDates);
}

// Folds two check dates into one value whose meaning depends on the request. For an approval it is
// nonzero if either slip is approved; for a withdrawal with both slips present it is nonzero only
// if both are. Each caller can then refuse with one comparison against 0.
int32_t Approval::JournalDates(int16_t& linkCheck) {
  int32_t journalDates = 0;
  journal_ = ReadJournal(call_, *journals_, journalId_);
  if (journal_.found)
    journalDates = journal_.checkDate;
  else
    linkCheck = 1;
  const JournalRow second = ReadJournal(call_, *journals_, journalId2_);
  if (second.found) {
    // Approving with dates 0 and D gives D, so one approved journal slip is enough to refuse.
    // Withdrawing with D and 0 gives 0, so one slip already withdrawn is enough.
    if (request_.approve)
      journalDates |= second.checkDate;
    else if (second.checkDate == 0)
      journalDates = 0;
    // The first slip was missing and had switched the link off. A second slip brings back the
    // company's setting, and if that setting is itself 1 the link stays off.
    if (linkCheck == 1)
      linkCheck = ShortValue(*settings_, "CompLastNDenLinkCheckMode");
  }
  return journalDates;
}

Approval::Refusal Approval::ApproveChecks(Decision& decision, bool callerIsApprover,
                                          bool withJournals, int32_t journalDates) {
  const int16_t kind = request_.slipKind;
  // A slip already in class 1 has its quantities counted and this approval will not move them
  // again, so only an unreflected slip is measured against the order's remainder. A failed check
  // refuses kinds 50 and 10 and lets other kinds pass.
  if (conditionClass_ == 0 &&
      !CheckOrderRemain(call_, header_.get(), details_.get(), false, false, nullptr)) {
    if (kind == 50)
      return Refuse(NDFREG_E_DITL_INFO, kOverReceivedOrderMessage);
    if (kind == 10)
      return Refuse(NDFREG_E_DITL_INFO, kOverPurchaseOrderMessage);
  }
  // Unlike the order check above, this one does not depend on the condition class.
  if (!request_.olderForm &&
      !CheckShipmentRemain(call_, header_.get(), details_.get(), false, false, nullptr))
    return Refuse(NDFREG_E_DITL_INFO, kOverInTransitMessage);
  if (!callerIsApprover || !Rights(approver_, kindSettings_.program, ""))
    return Refuse(NDFREG_E_APPROVE_RIGHT, kNoApproveRightMessage);
  if (withJournals) {
    if (journalDates != 0)
      return Refuse(NDFREG_E_APPROVE_RIGHT, "連動する仕訳伝票は既に承認されています。");
    // Journal slips are asked for under program 0, separately from the program of the slip kind,
    // so a user may hold one right and lack the other.
    if (!Rights(approver_, 0, ""))
      return Refuse(NDFREG_E_APPROVE_RIGHT, kNoJournalRight);
    if (SameJournalUser())
      return Refuse(NDFREG_E_SAME_JOURNAL_USER, kSameJournalUser);
    decision.journalApproval = true;
    decision.journalFlag = -1;
  }
  // An approval ends in the reflected state whatever the company's mode. The mode matters only for
  // a withdrawal.
  decision.newState = 1;
  decision.newDate = nuvtools::Today();
  decision.newApprover = approver_;
  return std::nullopt;
}

Approval::Refusal Approval::WithdrawChecks(Decision& decision, bool callerIsApprover,
                                           bool withJournals, int32_t journalDates) {
  // The stored approver goes into the rights lookup here, where ApproveChecks passes an empty
  // user. The same holds for the journal slip's check user below.
  if (!callerIsApprover || !Rights(approver_, kindSettings_.program, checkUser_))
    return Refuse(NDFREG_E_APPROVE_RIGHT, kNoApproveRightMessage);
  if (withJournals) {
    if (journalDates == 0)
      return Refuse(NDFREG_E_APPROVE_RIGHT, "連動する仕訳伝票は既に承認解除されています。");
    if (!Rights(approver_, 0, journal_.checkUser))
      return Refuse(NDFREG_E_APPROVE_RIGHT, kNoJournalRight);
    if (SameJournalUser())
      return Refuse(NDFREG_E_SAME_JOURNAL_USER, kSameJournalUser);
    decision.journalApproval = true;
    decision.journalFlag = 0;
  }
  // Mode 0 keeps the slip reflected after a withdrawal, so a slip in class 1 stays at 1 and
  // Reflect is not run. Under mode 1 it goes from 1 to 0 and its effects are taken back.
  decision.newState = decision.mode == 0 ? 1 : 0;
  return std::nullopt;
}

com::HRESULT Approval::Apply(const Decision& decision) {
  const int16_t kind = request_.slipKind;
  com::HRESULT hr = com::S_OK;
  if (!request_.olderForm) {
    if (decision.journalApproval) {
      // The journal slips come before the stamp, so their refusal returns with the slip itself
      // still unstamped. The test is against S_OK rather than for failure, so a nonzero code that
      // counts as a COM success also stops here.
      hr = ApproveJournals(decision.journalFlag);
      if (hr != com::S_OK)
        return hr;
    } else if (result_ != nullptr) {
      // With no journal slip to approve there is no component answer to hand on, so the success
      // row is made here.
      MakeBusinessResult(call_, false, framework::ApprovalDoneText(request_.approve), com::S_OK,
                         result_);
    }
  }

  framework::CheckComResult(stamps_->SetApprovalStamp(call_.userContext, request_.slipId,
                                                      decision.newApprover, decision.newDate,
                                                      decision.newState));
  // Only a live counter slip goes with the slip: a retired one stays retired.
  if ((kind == 20 || kind == 60) && offsetId_ != 0 && CounterSlipLive(offsetId_)) {
    // The counter slip gets the same approver, date and state, which keeps the pair from being
    // approved on one side only.
    framework::CheckComResult(stamps_->SetApprovalStamp(
        call_.userContext, offsetId_, decision.newApprover, decision.newDate, decision.newState));
    if (!request_.olderForm) {
      hr = StampOffsetSlip(decision.journalFlag, decision.mode);
      if (com::FAILED(hr))
        return hr;
    }
  }

  // The slip's effect moves only when its condition class changes.
  if ((conditionClass_ == 0 && decision.newState == 1) ||
      (conditionClass_ == 1 && decision.newState == 0)) {
    // The class read in ReadSlip is compared with the new one: 0 to 1 puts the effects in, 1 to 0
    // takes them out, and 1 to 1 changes the stamp alone.
    hr = Reflect(decision.newState);
    if (com::FAILED(hr))
      return hr;
  }
  if (request_.olderForm && decision.journalApproval)
    OlderFormJournals(decision.journalFlag);
  return hr;
}

bool Approval::CounterSlipLive(int32_t offsetId) {
  // Kinds 20 and 60 are each other's counterpart, so the id must also belong to a slip of the
  // opposite kind. The two condition values below are alternatives: either 0 or 1 makes the slip
  // live.
  const int16_t offsetKind = request_.slipKind == 20 ? 60 : 20;
  return ComponentQuery::Count(*slips_, database::kTableNDfh)
             .Equal("NDfhID", com::Variant(offsetId))
             .Equal("NDfhDkbn", com::Variant(offsetKind))
             .OneOf("NDfhConditionClass", com::Variant(int16_t{0}))
             .OneOf("NDfhConditionClass", com::Variant(int16_t{1}))
             .OpenCount(call_.userContext, 3, 3, 3) > 0;
}

// A sales slip can be blocked by its shipment or its order, a purchase slip by its order only.
// Other kinds, and slips with both ids 0, answer false without a query.
bool Approval::SourceClosed() {
  const int16_t kind = request_.slipKind;
  const int32_t orderId = LongValue(*header_, "NDfhNJuchID");
  const int32_t shipmentId = LongValue(*header_, "NDfhNSykhID");
  if (kind == 50 && shipmentId != 0) {
    const auto shipments = CreateComponent<components::ITableQueryFactory>(
        components::kClsidShipmentSlipTableComponent, call_.errorText);
    if (ComponentQuery::Count(*shipments, database::kTableNSykh)
            .Equal("NSykhDkbn", com::Variant(int16_t{25}))
            .Equal("NSykhID", com::Variant(shipmentId))
            .LowerBound("NSykhDenpEndDateFlg", com::Variant(kClosedShipment), -1)
            .OpenCount(call_.userContext, 3, 3, 1) >= 1)
      return true;
  }
  if ((kind == 50 || kind == 10) && orderId != 0) {
    const auto orders = CreateComponent<components::ITableQueryFactory>(
        components::kClsidOrderSlipTableComponent, call_.errorText);
    // The order kind must match the trade side: 80 for a sales slip, 85 for a purchase slip. A
    // nonzero close date on that order is what counts as closed.
    if (ComponentQuery::Count(*orders, database::kTableNJuch)
            .Equal("NJuchDkbn", com::Variant(static_cast<int16_t>(kind == 50 ? 80 : 85)))
            .Equal("NJuchID", com::Variant(orderId))
            .NotEqual("NJuchCloseDate", com::Variant(int32_t{0}))
            .OpenCount(call_.userContext, 3, 3, 1) >= 1)
      return true;
  }
  return false;
}

com::HRESULT Approval::ApproveJournals(int16_t flag) {
  const std::string computer(request_.computerName);
  const std::string program(request_.programClass);
  // The first id is always sent, the second only when it is set. The loop stops at the first
  // refusal, and on success the result keeps the answer of the last slip.
  std::vector<int32_t> ids = {journalId_};
  if (journalId2_ != 0)
    ids.push_back(journalId2_);
  for (const int32_t id : ids) {
    if (result_ == nullptr) {
      framework::CheckComResult(journalApproval_->Approve("", flag, id, approver_,
                                                          journal_.conditionClass, computer,
                                                          program, request_.vendorType));
      continue;
    }
    ado::RecordsetPtr answer;
    framework::CheckComResult(
        journalApproval_->ApproveWithResult("", flag, id, approver_, journal_.conditionClass,
                                            computer, program, request_.vendorType, answer));
    // The comma expression moves to the first row only once the pointer is known to be set, then
    // tests for an empty recordset. Either case is raised rather than answered, since there is no
    // code to pass on.
    if (!answer || (answer->MoveFirst(), answer->IsEOF()))
      Raise(NDFREG_E_HEAD_INFO, "承認(承認解除)に失敗しました。");
    const int32_t code = LongValue(*answer, "HResult");
    if (code != 0)
      return Refuse(static_cast<com::HRESULT>(code),
                    Normalized(nuvtools::StringValue(*answer, "Message")));
    *result_ = std::move(answer);
  }
  return com::S_OK;
}

// Runs last in the older form, after the slip is stamped and reflected. The component gives back
// no result row, so a failure can only leave as an exception.
void Approval::OlderFormJournals(int16_t flag) {
  const auto journal = CreateComponent<components::IJournalApproval>(
      components::kClsidJournalApprovalComponent, call_.errorText);
  framework::CheckComResult(
      journal->Approve("", flag, journalId_, approver_, journal_.conditionClass));
  if (journalId2_ != 0) {
    framework::CheckComResult(
        journal->Approve("", flag, journalId2_, approver_, journal_.conditionClass));
  }
}

com::HRESULT Approval::StampOffsetSlip(int16_t flag, int16_t mode) {
  const int16_t offsetKind = request_.slipKind == 20 ? 60 : 20;
  // The row is fetched after the stamp on the counter slip, so the query runs against the slip as
  // that call left it.
  const ado::RecordsetPtr offset =
      ComponentQuery::Rows(*slips_, database::kTableNDfh)
          .Equal("NDfhID", com::Variant(LongValue(*header_, "NDfhNMithID")))
          .Equal("NDfhDkbn", com::Variant(offsetKind))
          .Open(call_.userContext, 3, 3, 3);
  // No counter slip of the expected kind means nothing to update, which counts as success.
  if (offset->IsEOF())
    return com::S_OK;
  if (ShortValue(*offset, "NDfhConditionClass") == 0 || (flag == 0 && mode == 1))
    return UpdateRelatedData(call_, offset.get(), flag);
  return com::S_OK;
}

com::HRESULT Approval::Reflect(int16_t newState) {
  const int16_t kind = request_.slipKind;
  // The helpers take -1 to put the slip's effect in and 0 to take it out; this is not a signed
  // factor to multiply with.
  const int16_t direction = newState == 1 ? -1 : 0;
  const int16_t slipClass = ShortValue(*header_, "NDfhDenku");
  LinkedSlips linked;
  linked.orderId = LongValue(*header_, "NDfhNJuchID");
  linked.shipmentId = LongValue(*header_, "NDfhNSykhID");
  // The stock component counts a slip only while its header says reflected: a goods issue or
  // transfer slip's stock is taken out before the header turns unreflected and put in once it
  // has turned reflected.
  const bool stockOnly = kind == kGoodsIssueSlip || kind == kTransferSlip;
  com::HRESULT hr = com::S_OK;
  // The assignment sits inside the condition, so hr stays S_OK when the earlier tests already skip
  // the call.
  if (stockOnly && direction == 0 && com::FAILED(hr = SlipStock(direction)))
    return hr;

  const bool linkKind = (kind == 10 || kind == 50) && slipClass != 7;
  if (linkKind && com::FAILED(hr = ReflectLinks(newState, direction, linked)))
    return hr;

  header_->MoveFirst();
  // The steps that follow are given this recordset and judge the slip by it, so the class has to
  // be set here as well as by the stamp, which went by slip id. Moving this line above
  // ReflectLinks would make the first pass see the new state.
  header_->SetValue("NDfhConditionClass", com::Variant(newState));
  header_->Update();

  switch (kind) {
    case 10:
    case 50:
      // A tax adjustment moves no related data or stock; a sales one counts in the monthly totals
      // while it is reflected, as its insert and delete count it, so its totals go with its
      // state (else a withdrawn adjustment left them behind, and its delete then kept them).
      if (slipClass != 7)
        hr = ReflectTrade(newState, direction, linked);
      else if (kind == kSalesSlip)
        hr = WriteMonthlyTotals(call_, kind, header_.get(), details_.get(), direction);
      break;
    case 20:
    case 60:
      // Payment and deposit slips move no stock and no linked order here, only their related data.
      hr = UpdateRelatedData(call_, header_.get(), direction);
      break;
    case kGoodsIssueSlip:
    case kTransferSlip:
      if (direction == -1)
        hr = SlipStock(direction);
      break;
    default:
      break;
  }
  return hr;
}

// Before the header turns: the linked order or shipment and the stock the slip moved through
// them (the slip's own stock when it has no link).
com::HRESULT Approval::ReflectLinks(int16_t newState, int16_t direction, LinkedSlips& linked) {
  const int16_t kind = request_.slipKind;
  const int32_t orderId = linked.orderId;
  const int32_t shipmentId = linked.shipmentId;
  // The older form does not count a shipment link: order 0 with shipment 12 is handled through the
  // slip's own stock there, but through the linked slips in the newer form.
  const bool hasLink = request_.olderForm ? orderId != 0 : (orderId != 0 || shipmentId != 0);
  if (!hasLink)
    return UpdateStockBalance(call_, kind, *header_, *details_, programClass_, vendorType_, 0);
  // Has to run before the stock step, because the order and shipment rows used below come out of
  // it in linked.
  com::HRESULT hr = ApplyApprovalToLinkedSlips(call_, request_.slipId, *header_, *details_,
                                               direction, programClass_, vendorType_, linked);
  if (com::FAILED(hr))
    return hr;
  // Shipment rows win over order rows when both were read. The final false marks the pass before
  // the header turns; ReflectTrade makes the matching call with true.
  if (linked.shipmentHeader && linked.shipmentLines) {
    return UpdateStockForShipmentLines(call_, kind, header_.get(), details_.get(),
                                       linked.shipmentHeader.get(), linked.shipmentLines.get(),
                                       newState, programClass_, vendorType_, direction, false);
  }
  return UpdateStockForOrderLines(call_, kind, header_.get(), details_.get(),
                                  linked.orderHeader.get(), linked.orderLines.get(), newState,
                                  programClass_, vendorType_, direction, false);
}

// After the header turned, for a sales or purchase slip: the related data, the stock through the
// link or the slip's own, and the monthly totals.
com::HRESULT Approval::ReflectTrade(int16_t newState, int16_t direction,
                                    const LinkedSlips& linked) {
  // This is the second half of the stock movement begun in ReflectLinks. Because stock counts a
  // slip only while its header says reflected, an approval gains its stock in this pass, while a
  // withdrawal already gave it up in the first.
  const int16_t kind = request_.slipKind;
  const int32_t orderId = linked.orderId;
  const int32_t shipmentId = linked.shipmentId;
  com::HRESULT hr = com::S_OK;
  if (com::FAILED(hr = UpdateRelatedData(call_, header_.get(), direction)))
    return hr;
  const bool shipments = linked.shipmentHeader && linked.shipmentLines;
  if (kind == 10 ? orderId != 0
                 : (request_.olderForm ? orderId != 0 && !shipments : !shipments && orderId != 0)) {
    // Taken by a purchase slip with an order, and by a sales slip with an order but no shipment
    // rows. For a sales slip with order 7 and shipment 12 whose rows were read, the next branch
    // applies instead in the newer form.
    hr = UpdateStockForOrderLines(call_, kind, header_.get(), details_.get(),
                                  linked.orderHeader.get(), linked.orderLines.get(), newState,
                                  programClass_, vendorType_, direction, true);
  } else if (kind == 50 && !request_.olderForm && shipments) {
    hr = UpdateStockForShipmentLines(call_, kind, header_.get(), details_.get(),
                                     linked.shipmentHeader.get(), linked.shipmentLines.get(),
                                     newState, programClass_, vendorType_, direction, true);
  } else if (kind == 10 || request_.olderForm || shipmentId == 0) {
    // The slip's own stock, with -1 where the first pass used 0. In the newer form, a sales slip
    // that names a shipment but has neither shipment rows nor an order reaches none of the three
    // branches, so no stock moves in this pass.
    hr = UpdateStockBalance(call_, kind, *header_, *details_, programClass_, vendorType_, -1);
  }
  if (com::FAILED(hr))
    return hr;
  // Reached only when the related data and stock steps succeeded, so a failed step leaves the
  // totals unwritten.
  return WriteMonthlyTotals(call_, kind, header_.get(), details_.get(), direction);
}

com::HRESULT Approval::SlipStock(int16_t direction) {
  if (request_.slipKind != kTransferSlip)
    return UpdateStockBalance(call_, request_.slipKind, *header_, *details_, programClass_,
                              vendorType_, direction);
  // Earlier loops may have left the cursor at the end, and the line kind below is read from the
  // current row.
  details_->MoveFirst();
  // The first line's kind stands for the whole slip. With no lines there is nothing to read, so
  // the receiving kind is assumed.
  const int16_t lineKind =
      details_->IsEOF() ? kTransferReceivingLine : ShortValue(*details_, "NDfDkbn");
  const com::HRESULT hr = UpdateStockBalance(call_, lineKind, *header_, *details_, programClass_,
                                             vendorType_, direction);
  if (com::FAILED(hr))
    return hr;
  // The issuing side follows only after the receiving side succeeded, with the same direction, so
  // both sides of a transfer move together.
  return ApplyTransferStock(call_, *header_, *details_, programClass_, vendorType_, direction);
}

}  // namespace

com::HRESULT ApproveSlip(const RegistCall& call, const ApprovalRequest& request,
                         ado::RecordsetPtr* result) {
  // The temporary lives until Run returns, which covers the references it holds to the call and
  // the request.
  return Approval(call, request, result).Run();
}

int16_t IsCodeChanged(int16_t mode, std::string_view code1, std::string_view code2) {
  // Mode 1 skips the comparison and reports a difference even for equal codes. In any other mode
  // "A01 " and "A01" give 0, and "A01" and "A02" give 1.
  if (mode == 1)
    return 1;
  std::string first(code1);
  std::string second(code2);
  nuvtools::NormalizeInPlace(first, nuvtools::kNormalizeTrim);
  nuvtools::NormalizeInPlace(second, nuvtools::kNormalizeTrim);
  return first != second ? 1 : 0;
}

}  // namespace nuvndfregist::regist
