/*
 * Deletes a slip logically: its rows stay in the tables and get a retired condition class, while
 * its journal slips are deleted and its effects on related data, stock and monthly totals are
 * taken back. Delete::Run reads the slip once to learn which linked program lock it needs, takes
 * that lock, reads the slip again and checks that it may go. Only then does it touch the journals
 * and pass on to Retire, which handles an offset partner or issuing lines before the slip itself.
 * Refusals and component failures leave by exception, so no step tests for them afterwards.
 * NextRequestFlag, also usable from outside, works out the request flag that a change or delete
 * leaves behind.
 */
#include "server/sales/regist/NDfRegistDelete.h"

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/JournalInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ProgramLock.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCaches.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLineMasters.h"
#include "server/sales/regist/NDfRegistLinkedBalances.h"
#include "server/sales/regist/NDfRegistLinkedReversal.h"
#include "server/sales/regist/NDfRegistMasterChecks.h"
#include "server/sales/regist/NDfRegistProjects.h"
#include "server/sales/regist/NDfRegistRowWrites.h"
#include "server/sales/regist/NDfRegistSaveSteps.h"
#include "server/sales/regist/NDfRegistStockBalance.h"

namespace nuvndfregist::regist {
namespace {

using framework::CheckComResult;
using framework::ComponentQuery;
using nuvtools::LongValue;
using nuvtools::ShortValue;

constexpr int32_t kClosedOrder = 18680908;  // NJuchCloseDate from this on: the order is closed
constexpr int16_t kDeleteJournal = -1;
// Takes NextRequestFlag to its last rule, the one for modes other than 1.
constexpr int16_t kDeleteMode = 2;

class Delete {
 public:
  // lineKind_ is computed from kind_, which works because kind_ is declared first and members are
  // initialised in declaration order. Only a transfer slip differs: its header has one kind, and
  // its lines are stored under separate receiving and issuing kinds.
  Delete(const RegistCall& call, const DeleteRequest& request)
      : call_(call),
        request_(request),
        kind_(request.slipKind),
        lineKind_(kind_ == kTransferSlip ? kTransferReceivingLine : kind_) {}

  com::HRESULT Run();

 private:
  // Throws through RaiseStep and does not come back, so the code after a call may rely on the
  // refused condition being false.
  [[noreturn]] void Refuse(com::HRESULT hr, std::string_view text) {
    RaiseStep(call_.errorText, hr, text);
  }
  void OpenComponents();
  // The program lock reverting the links of stored `header` takes ("" when it reverts none).
  std::string LinkedLockId(ado::Recordset& header) const;
  // The stored slip as the caller may delete it: the version it read, not approved.
  void ReadStored();
  // The slip's lines, dates and masters allow the delete; an offset slip or one with cleared
  // journal lines does not.
  void CheckDeletable();
  void DeleteJournals(com::HRESULT& hr);
  // The slip, its lines and what goes with them retired; its effects taken back.
  com::HRESULT Retire(com::HRESULT hr);
  void CheckSourceSlip();
  void RetirePartner(int16_t newState, int16_t state);
  com::HRESULT RetireIssuingLines(int16_t newState);
  com::HRESULT TakeBack(int16_t newState);

  const RegistCall& call_;
  const DeleteRequest& request_;
  const int16_t kind_;
  const int16_t lineKind_;
  // Initialised from request_, so it has to stay declared below it.
  const std::string programClass_{request_.programClass};
  com::ComPtr<components::ITableQueryFactory> slips_;
  com::ComPtr<components::ISlipState> states_;
  com::ComPtr<components::IJournalStatus> journalStatus_;
  ado::RecordsetPtr header_;
  int16_t state_ = 0;      // the stored NDfhConditionClass
  int32_t journalId_ = 0;  // the stored NDfhDfhID
  int32_t partnerId_ = 0;  // the stored NDfhNMithID
  ado::RecordsetPtr lines_;
};

com::HRESULT Delete::Run() {
  // Refused before a component is created or a lock is taken, so a request for physical deletion
  // has no effect at all.
  if (!request_.logical)
    Refuse(NDFREG_E_DELETE_PARAM, "伝票をテ－ブルから物理的に削除することはできません。");
  OpenComponents();
  // Asking for a linked program's lock may give the call's transaction up (CProgramLock), and
  // another call may change or delete the slip meanwhile: the lock is taken before what decides
  // the writes is read, and the linked road holds it beside this one.
  framework::CProgramLock linkedLock;
  // This first read serves only to choose the lock. Nothing else is kept from it, since the slip
  // may change while the lock is being waited for.
  const std::string lockId =
      LinkedLockId(*ReadCurrentVersion(call_, *slips_, kind_, request_.slipId));
  if (!lockId.empty())
    LockLinkedProgram(call_, linkedLock, lockId);
  ReadStored();
  // The lock was chosen from the earlier read. If the slip had a shipment then (J9460T) but now
  // has only an order (J5240T), the wrong lock is held, so the call is refused instead of going on
  // under it.
  if (LinkedLockId(*header_) != lockId)
    Refuse(NDFREG_E_HEAD_INFO, kSlipChangedMessage);
  CheckDeletable();

  header_->MoveFirst();
  const int32_t orderId = LongValue(*header_, "NDfhNJuchID");
  const int32_t shipmentId = LongValue(*header_, "NDfhNSykhID");

  com::HRESULT hr = com::S_OK;
  // An empty lock id means no links are to be reverted, so the linked step is skipped and hr stays
  // S_OK.
  if (!lockId.empty()) {
    hr = LockLinkedPrograms(call_, kind_, request_.slipId, orderId, shipmentId,
                            request_.programClass, request_.vendorType);
    CheckComResult(hr);
  }
  DeleteJournals(hr);
  return Retire(hr);
}

void Delete::OpenComponents() {
  RunPreWriteCheck(call_);
  slips_ = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call_.errorText);
  states_ = CreateComponent<components::ISlipState>(components::kClsidSalesSlipTableComponent,
                                                    call_.errorText);
  journalStatus_ = CreateComponent<components::IJournalStatus>(
      components::kClsidJournalStatusComponent, call_.errorText);
}

// A lock is needed only when the caller asks for links to be reverted, the slip is a purchase or
// sales slip in condition class 1, and it names an order or a shipment. Run calls this on both
// reads and compares the answers, so the result must depend on nothing but the request and the
// given header.
std::string Delete::LinkedLockId(ado::Recordset& header) const {
  header.MoveFirst();
  const int32_t orderId = LongValue(header, "NDfhNJuchID");
  const int32_t shipmentId = LongValue(header, "NDfhNSykhID");
  if (!request_.revertLinks || (kind_ != kPurchaseSlip && kind_ != kSalesSlip) ||
      (orderId == 0 && shipmentId == 0) || ShortValue(header, "NDfhConditionClass") != 1)
    return {};
  // On a sales slip the shipment takes precedence: with both ids set, J9460T is chosen and the
  // order's J5240T is not.
  if (kind_ == kSalesSlip && shipmentId != 0)
    return "J9460T";
  return kind_ == kSalesSlip ? "J5240T" : "P5240T";
}

// Fills header_ and the values taken from it. It must run after the linked lock is taken and
// before CheckDeletable, which uses journalId_ and header_.
void Delete::ReadStored() {
  header_ = ReadCurrentVersion(call_, *slips_, kind_, request_.slipId);
  state_ = ShortValue(*header_, "NDfhConditionClass");
  // The journal slip deleted with the slip is the slip's own, not whichever a caller names; a
  // caller that names none (0) deletes it all the same.
  journalId_ = LongValue(*header_, "NDfhDfhID");
  if (request_.journalId != 0 && request_.journalId != journalId_)
    Refuse(NDFREG_E_HEAD_INFO, kSlipChangedMessage);
  RefuseApproved(call_, *header_);
  // Only a standalone delete looks at the source order or shipment; otherwise this test is left
  // out.
  if (request_.standalone && (kind_ == kSalesSlip || kind_ == kPurchaseSlip))
    CheckSourceSlip();
}

void Delete::CheckDeletable() {
  // Selected by lineKind_, so for a transfer slip these are the receiving lines only;
  // RetireIssuingLines reads the issuing ones.
  lines_ = ComponentQuery::Rows(*slips_, database::kTableNDf)
               .Equal("NDfDkbn", com::Variant(lineKind_))
               .Equal("NDfNHedID", com::Variant(request_.slipId))
               .SortBy("NDfEda")
               .Open(call_.userContext, 3, 3, 3);
  header_->MoveFirst();
  // The slip's own date, NDfhYmd1, is held against the journal closing date, and only for kinds
  // that have journals.
  if (IsJournalKind(kind_) && !CheckJournalCloseDate(call_, LongValue(*header_, "NDfhYmd1")))
    Refuse(NDFREG_E_INVALID_SIWAKE_DATE, kJournalClosedMessage);
  // Rebuilds the project cache for this slip, which CheckMasters reads next, so the two calls
  // cannot change places.
  CheckSlipProjects(call_, header_.get(), lines_.get(), 0);
  if (!CheckMasters(call_, *header_, *lines_))
    Refuse(NDFREG_E_MST_NOT_EXIST_DEL, kDeleteMasterMissingMessage);

  header_->MoveFirst();
  partnerId_ = LongValue(*header_, "NDfhNMithID");
  // A partner id of 0 on a slip with an offset line marks the slip that was made by the offset. A
  // slip that does name a partner passes here, and Retire takes the partner along.
  if ((kind_ == kPaymentSlip || kind_ == kDepositSlip) && partnerId_ == 0 &&
      !(lines_->IsBOF() && lines_->IsEOF())) {
    // A slip made by offsetting goes only with the slip that made it.
    for (lines_->MoveFirst(); !lines_->IsEOF(); lines_->MoveNext()) {
      if (ShortValue(*lines_, "NDfKu") == kOffsetLine) {
        Refuse(NDFREG_E_DITL_INFO, kind_ == kDepositSlip
                                       ? "支払伝票の相殺で作成された入金伝票の削除はできません。"
                                       : "入金伝票の相殺で作成された支払伝票の削除はできません。");
      }
    }
  }
  if (journalId_ != 0 && IsJournalKind(kind_)) {
    int32_t status = 0;
    CheckComResult(journalStatus_->GetJournalStatus("", journalId_, status));
    // The status is a set of bits; only the cleared bit stops the delete, whatever others are set.
    if ((status & components::kJournalCleared) != 0)
      Refuse(NDFREG_E_DITL_INFO, "消込済みの明細を持つ伝票の削除はできません。");
  }
}

// Leaves hr untouched when there is nothing to delete: the caller did not ask for it, the state is
// neither 0 nor 1, no journal id is stored, or the kind has no journals.
void Delete::DeleteJournals(com::HRESULT& hr) {
  if (!request_.deleteJournal || (state_ != 0 && state_ != 1) || journalId_ == 0 ||
      !IsJournalKind(kind_)) {
    return;
  }
  const auto journals = CreateComponent<components::IJournalLink>(
      components::kClsidJournalLinkComponent, call_.errorText);
  const std::string computer(request_.computerName);
  // The assignment inside the call keeps the component's success code for the caller, while a
  // failure throws.
  CheckComResult(hr = journals->DeleteJournalSlip("", journalId_, kDeleteJournal, computer,
                                                  programClass_, request_.vendorType));
  header_->MoveFirst();
  if (const int32_t second = LongValue(*header_, "NDfhDfhID2"); second != 0) {
    CheckComResult(hr = journals->DeleteJournalSlip("", second, kDeleteJournal, computer,
                                                    programClass_, request_.vendorType));
  }
}

com::HRESULT Delete::Retire(com::HRESULT hr) {
  // The stored state decides how much is undone later. State 1 becomes kRetiredReflected, and
  // TakeBack reverses the full effects; other states become kRetiredOther, for which at most the
  // stock is adjusted.
  const int16_t newState = state_ == 1 ? kRetiredReflected : kRetiredOther;
  if ((kind_ == kPaymentSlip || kind_ == kDepositSlip) && partnerId_ != 0)
    RetirePartner(newState, state_);
  if (kind_ == kTransferSlip)
    hr = RetireIssuingLines(newState);

  header_->MoveFirst();
  if (request_.standalone) {
    // Worked out from the stored flag in delete mode, so for a journal kind a stored 1 or 2
    // becomes 3 and other values stay.
    const int16_t flag = NextRequestFlag(kDeleteMode, kind_, ShortValue(*header_, "NDfhDenku"),
                                         ShortValue(*header_, "NDfhRequestFlg"));
    CheckComResult(hr = states_->SetRequestFlag(call_.userContext, kind_, request_.slipId, flag,
                                                programClass_, request_.vendorType, ""));
  }
  // The header is addressed by kind_ and the lines by lineKind_; for a transfer slip these differ,
  // and using one for both would miss rows.
  CheckComResult(hr = states_->SetSlipConditionClass(call_.userContext, kind_, request_.slipId,
                                                     newState, programClass_));
  CheckComResult(hr = states_->SetLineConditionClass(call_.userContext, lineKind_, request_.slipId,
                                                     newState, programClass_));
  // Here hr holds the code of the line update. A success code other than S_OK survives: if the
  // line update gave S_FALSE and TakeBack gives S_OK, the answer is S_FALSE; if TakeBack gives
  // something else than S_OK, that wins.
  if (const com::HRESULT last = TakeBack(newState); last != com::S_OK || hr == com::S_OK)
    hr = last;
  return hr;
}

// A sales or purchase slip whose source order or shipment was cancelled cannot be deleted.
void Delete::CheckSourceSlip() {
  header_->MoveFirst();
  int32_t orderId = LongValue(*header_, "NDfhNJuchID");
  bool cancelled = false;
  const int32_t shipmentId = LongValue(*header_, "NDfhNSykhID");
  if (kind_ == kSalesSlip && shipmentId != 0) {
    const auto shipments = CreateComponent<components::ITableQueryFactory>(
        components::kClsidShipmentSlipComponent, call_.errorText);
    const ado::RecordsetPtr shipment = ComponentQuery::Rows(*shipments, database::kTableNSykh)
                                           .Equal("NSykhID", com::Variant(shipmentId))
                                           .Equal("NSykhDkbn", com::Variant(kShipmentSlip))
                                           .Open(call_.userContext, 3, 3, 3);
    if (!shipment->IsEOF()) {
      orderId = LongValue(*shipment, "NSykhNJuchID");
      // The field counts as a cancellation only when it holds a real date; the order query below
      // is then skipped, as the answer is already known.
      cancelled = nuvtools::IsValidDate(LongValue(*shipment, "NSykhDenpEndDateFlg"));
    }
  }
  if (orderId != 0 && !cancelled) {
    const auto orders = CreateComponent<components::ITableQueryFactory>(
        components::kClsidOrderLineComponent, call_.errorText);
    cancelled = ComponentQuery::Count(*orders, database::kTableNJuch)
                    .Equal("NJuchID", com::Variant(orderId))
                    .Equal("NJuchDkbn", com::Variant(OrderKindOf(kind_)))
                    .LowerBound("NJuchCloseDate", com::Variant(kClosedOrder), -1)
                    .OpenCount(call_.userContext, 3, 3, 3) > 0;
  }
  if (cancelled)
    Refuse(NDFREG_E_HEAD_INFO, "基となる伝票が取消処理されているので削除できません。");
}

// The offset partner of a payment or deposit slip goes with it.
void Delete::RetirePartner(int16_t newState, int16_t state) {
  header_->MoveFirst();
  const int32_t partnerId = LongValue(*header_, "NDfhNMithID");
  const int16_t partnerKind = kind_ == kDepositSlip ? kPaymentSlip : kDepositSlip;
  const ado::RecordsetPtr partner = ComponentQuery::Rows(*slips_, database::kTableNDfh)
                                        .Equal("NDfhID", com::Variant(partnerId))
                                        .Equal("NDfhDkbn", com::Variant(partnerKind))
                                        .Open(call_.userContext, 3, 3, 3);
  // The slip names a partner that cannot be found, so the pair no longer matches what was stored
  // and the delete stops.
  if (partner->IsEOF())
    Refuse(NDFREG_E_HEAD_INFO, kSlipChangedMessage);
  if (request_.standalone) {
    const int16_t flag =
        NextRequestFlag(kDeleteMode, partnerKind, ShortValue(*partner, "NDfhDenku"),
                        ShortValue(*partner, "NDfhRequestFlg"));
    CheckComResult(states_->SetRequestFlag(call_.userContext, partnerKind, partnerId, flag,
                                           programClass_, request_.vendorType, ""));
  }
  CheckComResult(states_->SetSlipConditionClass(call_.userContext, partnerKind, partnerId, newState,
                                                programClass_));
  CheckComResult(states_->SetLineConditionClass(call_.userContext, partnerKind, partnerId, newState,
                                                programClass_));
  if (state == 1)
    CheckComResult(UpdateRelatedData(call_, partner.get(), 0));
}

// A transfer slip's issuing lines are retired with it and leave the stock of the issuing
// warehouse.
com::HRESULT Delete::RetireIssuingLines(int16_t newState) {
  const ado::RecordsetPtr issuing = ComponentQuery::Rows(*slips_, database::kTableNDf)
                                        .Equal("NDfDkbn", com::Variant(kTransferIssuingLine))
                                        .Equal("NDfNHedID", com::Variant(request_.slipId))
                                        .SortBy("NDfEda")
                                        .Open(call_.userContext, 3, 3, 3);
  com::HRESULT hr = states_->SetLineConditionClass(call_.userContext, kTransferIssuingLine,
                                                   request_.slipId, newState, programClass_);
  CheckComResult(hr);
  if (newState == kRetiredReflected) {
    hr = UpdateStockBalance(call_, kTransferIssuingLine, *header_, *issuing, request_.programClass,
                            request_.vendorType, 0);
  }
  return hr;
}

// The slip's own effects taken back, as its insert applied them: a tax adjustment slip (class
// 7) moved no related data or stock, and on the purchase side no monthly totals either.
com::HRESULT Delete::TakeBack(int16_t newState) {
  header_->MoveFirst();
  const bool adjustment = ShortValue(*header_, "NDfhDenku") == kOwnNumberClass;
  const std::string_view program = request_.programClass;
  const int16_t vendor = request_.vendorType;
  // Throws on failure and otherwise hands the code through, so a step can be checked and returned
  // in one expression.
  const auto check = [](com::HRESULT code) {
    CheckComResult(code);
    return code;
  };
  if (newState == kRetiredOther) {
    // Outside the reflected state only ordinary purchase and sales slips have stock to give back;
    // other kinds and tax adjustment slips finish here.
    if ((kind_ != kPurchaseSlip && kind_ != kSalesSlip) || adjustment)
      return com::S_OK;
    // An unreflected slip counts in the stock only as a slip that has no id.
    const com::Variant id = header_->GetValue("NDfhID");
    header_->SetValue("NDfhID", com::Variant(int32_t{0}));
    header_->Update();
    const com::HRESULT hr =
        check(UpdateStockBalance(call_, kind_, *header_, *lines_, program, vendor, 0));
    header_->MoveFirst();
    header_->SetValue("NDfhID", id);
    header_->Update();
    return hr;
  }
  switch (kind_) {
    case kPurchaseSlip:
      if (adjustment)
        return com::S_OK;
      check(UpdateRelatedData(call_, header_.get(), 0));
      check(UpdateStockBalance(call_, kind_, *header_, *lines_, program, vendor, 0));
      return check(WriteMonthlyTotals(call_, kind_, header_.get(), lines_.get(), 0));
    case kSalesSlip:
      // Unlike on the purchase side, a tax adjustment here skips related data and stock but still
      // falls through to the monthly totals.
      if (!adjustment) {
        check(UpdateRelatedData(call_, header_.get(), 0));
        check(UpdateStockBalance(call_, kind_, *header_, *lines_, program, vendor, 0));
      }
      return check(WriteMonthlyTotals(call_, kind_, header_.get(), lines_.get(), 0));
    case kPaymentSlip:
    case kDepositSlip:
      return check(UpdateRelatedData(call_, header_.get(), 0));
    case kGoodsIssueSlip:
      return check(UpdateStockBalance(call_, kind_, *header_, *lines_, program, vendor, 0));
    case kTransferSlip:
      // Only the receiving warehouse is handled here; Retire has already dealt with the issuing
      // side through RetireIssuingLines.
      return check(
          UpdateStockBalance(call_, kTransferReceivingLine, *header_, *lines_, program, vendor, 0));
    default:
      return com::S_OK;
  }
}

}  // namespace

com::HRESULT DeleteSlip(const RegistCall& call, const DeleteRequest& request) {
  return Delete(call, request).Run();
}

// Kinds without journals keep their flag. In mode 1 a slip class other than 0 turns 0, 1, 2 and 4
// into 4, while class 0 turns 1 and 2 into 2 and 4 back into 0. In other modes 1 and 2 become 3.
// Values not named stay as they are, so a 3 remains 3 throughout.
int16_t NextRequestFlag(int16_t mode, int16_t slipKind, int16_t slipClass, int16_t requestFlag) {
  if (!IsJournalKind(slipKind))
    return requestFlag;
  if (mode == 1) {
    if (slipClass != 0)
      return requestFlag == 0 || requestFlag == 1 || requestFlag == 2 || requestFlag == 4
                 ? int16_t{4}
                 : requestFlag;
    switch (requestFlag) {
      case 1:
      case 2:
        return 2;
      case 4:
        return 0;
      default:
        return requestFlag;
    }
  }
  return requestFlag == 1 || requestFlag == 2 ? int16_t{3} : requestFlag;
}

}  // namespace nuvndfregist::regist
