#include "server/sales/regist/NDfRegistUpdate.h"

#include <set>
#include <string>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/BOCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/NuvBase.h"
#include "server/framework/ProgramLock.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCaches.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistDelete.h"
#include "server/sales/regist/NDfRegistHeaderRow.h"
#include "server/sales/regist/NDfRegistInsert.h"
#include "server/sales/regist/NDfRegistLinkedBalances.h"
#include "server/sales/regist/NDfRegistLinkedReversal.h"
#include "server/sales/regist/NDfRegistMasterChecks.h"
#include "server/sales/regist/NDfRegistNumbering.h"
#include "server/sales/regist/NDfRegistOffsetSlip.h"
#include "server/sales/regist/NDfRegistOleDate.h"
#include "server/sales/regist/NDfRegistRemainChecks.h"
#include "server/sales/regist/NDfRegistRowWrites.h"
#include "server/sales/regist/NDfRegistSaveSteps.h"

namespace nuvndfregist::regist {
namespace {

using framework::CheckComResult;
using framework::ComponentQuery;

constexpr int16_t kPartInstruction = 2;  // and in part
constexpr int16_t kUpdateMode = 1;       // NextRequestFlag's mode of a slip updated

bool IsOwnNumberOrKeyed(int16_t slipClass) {
  return slipClass == 5 || slipClass == 6;
}

class Update {
 public:
  Update(const RegistCall& call, const UpdateRequest& request)
      : call_(call), request_(request), kind_(request.slipKind) {}

  com::HRESULT Run(ado::RecordsetPtr& written);

 private:
  [[noreturn]] void Refuse(com::HRESULT hr, std::string_view text) {
    RaiseStep(call_.errorText, hr, text);
  }
  void ReadStoredVersion();
  int16_t CheckNewVersion();
  void BuildNewVersion(int16_t approvalMode);
  com::HRESULT WriteNewVersion(int16_t approvalMode);
  void CheckShipmentRemain(int16_t approvalMode);
  void LinkVersion();
  void StampPriceTime();
  ado::RecordsetPtr LinesHeldToOrderedQuantity();
  com::HRESULT UpdateLinkedOrders(ado::Recordset* takingOver);
  bool TakesOverLinkedSlip(int16_t approvalMode);
  ado::RecordsetPtr LinesTakingOver();
  com::HRESULT RenewOffsetSlip();
  void WriteHeader();

  const RegistCall& call_;
  const UpdateRequest& request_;
  const int16_t kind_;
  ado::Recordset* client_ = nullptr;  // the client's header and lines of the new version
  ado::Recordset* clientLines_ = nullptr;
  com::ComPtr<components::ITableQueryFactory> slips_;
  ado::RecordsetPtr stored_;  // the stored version's header
  int16_t storedClass_ = 0;
  ado::RecordsetPtr header_;  // the rows written
  ado::RecordsetPtr lines_;
};

com::HRESULT Update::Run(ado::RecordsetPtr& written) {
  CheckSentSlip(call_, kind_, request_.header, request_.details,
                {request_.programClass, request_.computerName});
  client_ = request_.header;
  clientLines_ = request_.details;
  RunPreWriteCheck(call_);

  framework::CProgramLock lock;  // released on every way out
  LockForSave(call_, lock, kind_);

  slips_ = CreateComponent<components::ITableQueryFactory>(
      components::kClsidSalesSlipTableComponent, call_.errorText);
  ReadStoredVersion();
  if (const auto refused = TakeShipmentOrderLines(call_, *client_, *clientLines_))
    Refuse(refused->code, refused->text);

  const int16_t approvalMode = CheckNewVersion();
  CheckShipmentRemain(approvalMode);

  // The stored version's effects are taken back; its journal slips and linked slips are
  // renewed below from the new version.
  const com::HRESULT retired =
      DeleteSlip(call_, {request_.slipId, request_.journalId, kind_, request_.computerName,
                         request_.programClass, true, false, false, request_.vendorType, false});
  if (com::FAILED(retired))
    throw framework::StepFailure(retired);

  BuildNewVersion(approvalMode);
  const com::HRESULT result = WriteNewVersion(approvalMode);
  header_->MoveFirst();
  header_->Update();
  written = std::move(header_);
  lock.Unlock();
  return result;
}

// The new version passes the insert's checks, and the replaced one may not lie in a closed
// journal period either: an update takes its journal slips back. Answers the company's approval
// mode of the new version.
int16_t Update::CheckNewVersion() {
  client_->MoveFirst();
  CheckJournalDates(call_, kind_, *client_, *clientLines_);
  stored_->MoveFirst();
  if (IsJournalKind(kind_) && !CheckJournalCloseDate(call_, LongValue(*stored_, "NDfhYmd1")))
    Refuse(NDFREG_E_INVALID_SIWAKE_DATE, kJournalClosedMessage);
  return CheckMastersAndDates(call_, kind_, *client_, *clientLines_);
}

// The rows of the new version: its header (for the version it replaces) and lines.
void Update::BuildNewVersion(int16_t approvalMode) {
  // The header is built for the version the client replaces: its approval stamp is that
  // version's, whatever id the client's header carries.
  client_->MoveFirst();
  client_->SetValue("NDfhID", com::Variant(request_.slipId));
  client_->Update();
  header_ = BuildHeaderRow(
      call_, {kind_, 0, request_.programClass, request_.vendorType, approvalMode, request_.slipId},
      *client_);
  LinkVersion();
  lines_ = BuildDetailSet(call_, kind_, *header_, *clientLines_, request_.programClass,
                          request_.vendorType);
  StampPriceTime();

  header_->MoveFirst();
  const ado::RecordsetPtr heldLines = LinesHeldToOrderedQuantity();
  if (!CheckUnreflectedOrderQty(call_, *header_, heldLines ? *heldLines : *clientLines_, nullptr) &&
      (kind_ == kSalesSlip || kind_ == kPurchaseSlip)) {
    Refuse(NDFREG_E_DITL_INFO,
           kind_ == kSalesSlip ? kUnreflectedOverReceivedMessage : kUnreflectedOverPurchaseMessage);
  }
}

// Writes the new version with its journal slips, counter slip, linked slips and effects.
// Answers the code of the last step that gave one.
com::HRESULT Update::WriteNewVersion(int16_t approvalMode) {
  com::HRESULT result = com::S_OK;
  // The instructions the linked slip is taken over by, before the written lines lose them; none
  // (null) when the new version takes over no linked slip.
  const ado::RecordsetPtr takingOver =
      TakesOverLinkedSlip(approvalMode) ? LinesTakingOver() : ado::RecordsetPtr();
  CopyInstructions(kind_, *header_, *clientLines_, *lines_);
  stored_->MoveFirst();
  MakeJournalSlips(call_, kind_, *header_, *lines_, LongValue(*stored_, "NDfhDfhID"),
                   LongValue(*stored_, "NDfhDfhID2"), request_.computerName, request_.programClass,
                   request_.vendorType);
  if (kind_ == kPaymentSlip || kind_ == kDepositSlip)
    result = RenewOffsetSlip();

  WriteHeader();
  InsertDetailRecords(call_, lines_.get());
  if (kind_ == kTransferSlip)
    result = RegistDetails(call_, *header_, *lines_, request_.programClass, request_.vendorType);
  // Once the new version has its id: what its take-over changes on the order is kept under it.
  if (const com::HRESULT hr = UpdateLinkedOrders(takingOver.get()); hr != com::S_OK)
    result = hr;
  if (const com::HRESULT hr = ApplySlipEffects(
          call_, {kind_, header_.get(), lines_.get(), request_.programClass, request_.vendorType});
      hr != com::S_OK)
    result = hr;
  return result;
}

// Only the current version can be replaced: one already replaced or deleted (retired) is
// refused, so two clerks saving the same slip never fork its history.
void Update::ReadStoredVersion() {
  stored_ = ReadCurrentVersion(call_, *slips_, kind_, request_.slipId);
  storedClass_ = ShortValue(*stored_, "NDfhConditionClass");
  RefuseApproved(call_, *stored_);
}

// The shipment remainder is checked on the client's slip as it would be saved (reflected when
// no approval is needed); the header then carries the stored class again.
void Update::CheckShipmentRemain(int16_t approvalMode) {
  if (!LinkedSlipsStored(call_, *client_))
    Refuse(NDFREG_E_HEAD_INFO, kSlipChangedMessage);
  client_->MoveFirst();
  client_->SetValue("NDfhConditionClass", com::Variant(int16_t(approvalMode == 0 ? 1 : 0)));
  client_->Update();
  if (!regist::CheckShipmentRemain(call_, client_, clientLines_, false, false, nullptr))
    Refuse(NDFREG_E_DITL_INFO, kOverInTransitMessage);
  client_->MoveFirst();
  client_->SetValue("NDfhConditionClass", com::Variant(storedClass_));
  client_->Update();
  clientLines_->MoveFirst();
}

// The new version's request flag moves on from the stored one's, it names the version it
// replaces and keeps the slip's history id; a changed number of a keyed slip must be free.
void Update::LinkVersion() {
  stored_->MoveFirst();
  client_->MoveFirst();
  header_->MoveFirst();
  header_->SetValue("NDfhRequestFlg", com::Variant(NextRequestFlag(
                                          kUpdateMode, kind_, ShortValue(*client_, "NDfhDenku"),
                                          ShortValue(*stored_, "NDfhRequestFlg"))));
  header_->SetValue("NDfhPrevID", com::Variant(request_.slipId));
  header_->SetValue("NDfhOldID", com::Variant(LongValue(*stored_, "NDfhOldID")));
  header_->Update();
  const int16_t storedSlipClass = ShortValue(*stored_, "NDfhDenku");
  if (IsOwnNumberOrKeyed(storedSlipClass) &&
      (ShortValue(*header_, "NDfhDenku") != storedSlipClass ||
       LongValue(*header_, "NDfhDenno") != LongValue(*stored_, "NDfhDenno")))
    CheckDuplicateKey(call_, *header_);
}

// A price is stamped with the time it was set: a line keeps the client's stamp unless the slip
// date moved or the client marks the price as changed.
void Update::StampPriceTime() {
  const com::Variant now = com::Variant::Date(NowOleDate());
  const com::Variant none(0.0);
  stored_->MoveFirst();
  header_->MoveFirst();
  const bool dateMoved = LongValue(*header_, "NDfhYmd1") != LongValue(*stored_, "NDfhYmd1");
  const bool timed = kind_ == kPurchaseSlip || kind_ == kSalesSlip;
  const bool flagged = clientLines_->FieldIndex("NDfTankaFlag") >= 0;
  clientLines_->MoveFirst();
  for (lines_->MoveFirst(); !lines_->IsEOF() && !clientLines_->IsEOF();
       lines_->MoveNext(), clientLines_->MoveNext()) {
    com::Variant stamp = none;
    if (timed && ShortValue(*lines_, "NDfMkbn") != kConsumptionTaxLine) {
      const bool marked =
          flagged && ShortValue(*clientLines_, "NDfTankaFlag") == 1;  // a client may not send it
      const com::Variant kept = clientLines_->GetValue("NDfTankaDT");
      const bool unset = kept.vt() == com::VT_NULL || kept.vt() == com::VT_EMPTY;
      stamp = dateMoved || marked || unset ? now : kept;
    }
    lines_->SetValue("NDfTankaDT", stamp);
    lines_->Update();
  }
}

// The new lines an unsaved version may not take beyond their order line's quantity. A line that
// takes its order line whole (NDfSiji 1) over from the replaced reflected version is left out:
// that version's whole-quantity close set the order line's quantity to its own sold total (the
// quantity ordered is not kept), and the line, once reflected, sets it to what was delivered
// anyway. Null when every line counts.
ado::RecordsetPtr Update::LinesHeldToOrderedQuantity() {
  if (storedClass_ != 1 || (kind_ != kPurchaseSlip && kind_ != kSalesSlip))
    return nullptr;
  // Only a line taking its order line whole can be left out: without one, the stored lines are
  // not read.
  bool anyWhole = false;
  for (clientLines_->MoveFirst(); !clientLines_->IsEOF() && !anyWhole; clientLines_->MoveNext())
    anyWhole = ShortValue(*clientLines_, "NDfSiji") == kWholeQuantity;
  clientLines_->MoveFirst();
  if (!anyWhole)
    return nullptr;
  std::set<int32_t> takenOver;
  const ado::RecordsetPtr stored = ReadStoredSlipLines(call_, request_.slipId);
  if (HasAnyRow(*stored)) {
    for (stored->MoveFirst(); !stored->IsEOF(); stored->MoveNext()) {
      if (ShortValue(*stored, "NDfMkbn") == 0 && LongValue(*stored, "NDfNJucdID") != 0)
        takenOver.insert(LongValue(*stored, "NDfNJucdID"));
    }
  }
  const auto free = [&](const ado::Recordset& line) {
    return ShortValue(line, "NDfSiji") == kWholeQuantity &&
           takenOver.contains(LongValue(line, "NDfNJucdID"));
  };
  ado::RecordsetPtr held;
  for (clientLines_->MoveFirst(); !clientLines_->IsEOF(); clientLines_->MoveNext()) {
    if (free(*clientLines_)) {
      held = EmptyLayout(call_, nuvschema::MakeNDfRecordset);
      break;
    }
  }
  if (held) {
    for (clientLines_->MoveFirst(); !clientLines_->IsEOF(); clientLines_->MoveNext()) {
      if (!free(*clientLines_))
        framework::CNuvBase::CopyRecord(*held, *clientLines_, true);
    }
  }
  clientLines_->MoveFirst();
  return held;
}

// The order or shipment slip the slip was made from: every effect of the stored version is taken
// back from the slip it was made from (what it sold, and what it changed beyond that), then the
// new version, when it counts, is applied to the slip it is made from, which need not be the same
// one: a new version that drops or changes the link leaves nothing of the old one behind.
// `takingOver` is null unless the new version counts and names a slip it is made from
// (TakesOverLinkedSlip).
com::HRESULT Update::UpdateLinkedOrders(ado::Recordset* takingOver) {
  if (kind_ != kPurchaseSlip && kind_ != kSalesSlip)
    return com::S_OK;
  stored_->MoveFirst();
  const int32_t storedOrder = LongValue(*stored_, "NDfhNJuchID");
  const int32_t storedShipment = LongValue(*stored_, "NDfhNSykhID");
  com::HRESULT hr = com::S_OK;
  if (storedClass_ == 1 && (storedOrder != 0 || storedShipment != 0)) {
    hr = LockLinkedPrograms(call_, kind_, request_.slipId, storedOrder, storedShipment,
                            request_.programClass, request_.vendorType);
    CheckComResult(hr);
  }
  if (takingOver != nullptr) {
    hr = UpdateLinkedSlips(call_, *header_, *takingOver, request_.programClass, request_.vendorType,
                           1);
    CheckComResult(hr);
  }
  header_->MoveFirst();
  if (ShortValue(*header_, "NDfhConditionClass") == 1 &&
      !CheckOrderRemain(call_, header_.get(), lines_.get(), true, false, nullptr)) {
    Refuse(NDFREG_E_DITL_INFO,
           kind_ == kSalesSlip ? kOverReceivedOrderMessage : kOverPurchaseOrderMessage);
  }
  return hr;
}

// Whether the new version, counting at once (approval mode 0), is applied to the order or
// shipment slip its header names.
bool Update::TakesOverLinkedSlip(int16_t approvalMode) {
  if (approvalMode != 0 || (kind_ != kPurchaseSlip && kind_ != kSalesSlip))
    return false;
  header_->MoveFirst();
  return LongValue(*header_, "NDfhNJuchID") != 0 || LongValue(*header_, "NDfhNSykhID") != 0;
}

// The new version's lines as the linked slip takes them over, with the client's instructions: a
// line that names an order or shipment line without one (a version read back, whose reflected
// lines keep none) takes it over in part.
ado::RecordsetPtr Update::LinesTakingOver() {
  // A copy: the written lines keep what they carry.
  const ado::RecordsetPtr lines = EmptyLayout(call_, nuvschema::MakeNDfRecordset);
  for (lines_->MoveFirst(); !lines_->IsEOF(); lines_->MoveNext())
    framework::CNuvBase::CopyRecord(*lines, *lines_, true);
  lines_->MoveFirst();
  for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext()) {
    if (ShortValue(*lines, "NDfSiji") == 0 &&
        (LongValue(*lines, "NDfNJucdID") != 0 || LongValue(*lines, "NDfNSykdID") != 0)) {
      lines->SetValue("NDfSiji", com::Variant(kPartInstruction));
      lines->Update();
    }
  }
  lines->MoveFirst();
  return lines;
}

// The counter slip of an offset line continues the one the stored version names: a new header
// naming some other counter slip would graft this slip onto that slip's history.
com::HRESULT Update::RenewOffsetSlip() {
  stored_->MoveFirst();
  header_->MoveFirst();
  const int32_t named = LongValue(*header_, "NDfhNMithID");
  const int32_t storedCounter = LongValue(*stored_, "NDfhNMithID");
  if (named != 0 && named != storedCounter)
    Refuse(NDFREG_E_HEAD_INFO, kSlipChangedMessage);
  // A header that names none still continues the stored version's counter slip.
  header_->SetValue("NDfhNMithID", com::Variant(storedCounter));
  header_->Update();
  return UpdateOffsetSlip(call_, kind_, *header_, *lines_);
}

// The new version's header is written whole, its history id (NDfhOldID) included, and its lines
// are made its own.
void Update::WriteHeader() {
  const auto writer = CreateComponent<components::IRecordWriter>(
      components::kClsidSalesSlipTableComponent, call_.errorText);
  header_->MoveFirst();
  int32_t newId = 0;
  CheckComResult(
      writer->InsertRecords(call_.userContext, database::kTableNDfh, header_.get(), 0, 1, &newId));
  header_->MoveFirst();
  header_->SetValue("NDfhID", com::Variant(newId));
  header_->Update();
  OwnLinesOf(*lines_, newId);
}

}  // namespace

com::HRESULT UpdateSlip(const RegistCall& call, const UpdateRequest& request,
                        ado::RecordsetPtr& written) {
  return Update(call, request).Run(written);
}

}  // namespace nuvndfregist::regist
