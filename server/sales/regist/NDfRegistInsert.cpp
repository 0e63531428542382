#include "server/sales/regist/NDfRegistInsert.h"

#include <span>
#include <string>
#include <vector>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/JournalInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/BOCommon.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ProgramLock.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegistCaches.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistDetailRecords.h"
#include "server/sales/regist/NDfRegistHeaderRow.h"
#include "server/sales/regist/NDfRegistHeaderTotals.h"
#include "server/sales/regist/NDfRegistLinkedBalances.h"
#include "server/sales/regist/NDfRegistNumbering.h"
#include "server/sales/regist/NDfRegistOleDate.h"
#include "server/sales/regist/NDfRegistProjects.h"
#include "server/sales/regist/NDfRegistRemainChecks.h"
#include "server/sales/regist/NDfRegistRowWrites.h"
#include "server/sales/regist/NDfRegistSaveSteps.h"

namespace nuvndfregist::regist {
namespace {

using framework::ComponentQuery;
using nuvtools::LongValue;
using nuvtools::ShortValue;

// A line a new slip writes: not a tax line, and either taken over (NDfSiji set) or linked to no
// order or shipment line.
bool IsWrittenLine(ado::Recordset& line) {
  if (ShortValue(line, "NDfMkbn") == kConsumptionTaxLine)
    return false;
  return ShortValue(line, "NDfSiji") != 0 ||
         (LongValue(line, "NDfNJucdID") == 0 && LongValue(line, "NDfNSykdID") == 0);
}

bool AnyWrittenLine(ado::Recordset& details) {
  for (details.MoveFirst(); !details.IsEOF(); details.MoveNext()) {
    if (IsWrittenLine(details))
      return true;
  }
  return false;
}

class Insert {
 public:
  Insert(const RegistCall& call, const InsertRequest& request)
      : call_(call), request_(request), kind_(request.slipKind) {}

  com::HRESULT Run(ado::RecordsetPtr& written);

 private:
  [[noreturn]] void Refuse(com::HRESULT hr, std::string_view text) {
    RaiseStep(call_.errorText, hr, text);
  }
  void CheckClient();
  int16_t CheckSlip();
  com::HRESULT WriteSlip(int16_t approvalMode);
  void StampPriceTime();
  void CheckRemains();
  com::HRESULT UpdateLinkedOrders(int16_t approvalMode);

  const RegistCall& call_;
  const InsertRequest& request_;
  const int16_t kind_;
  ado::Recordset* client_ = nullptr;  // the client's header and lines
  ado::Recordset* clientLines_ = nullptr;
  ado::RecordsetPtr header_;  // the rows written
  ado::RecordsetPtr lines_;
};

// The client's slip as sent, before the lock is taken.
void Insert::CheckClient() {
  CheckSentSlip(call_, kind_, request_.header, request_.details,
                {request_.programClass, request_.computerName});
  client_ = request_.header;
  clientLines_ = request_.details;
  client_->MoveFirst();

  // A slip made from an order or shipment writes only the lines it takes over; with none, there
  // is no slip to write, and the caller hears so rather than a success without a header.
  if (kind_ == kPurchaseSlip || kind_ == kSalesSlip) {
    const bool linked = LongValue(*client_, "NDfhNJuchID") != 0 ||
                        (kind_ == kSalesSlip && LongValue(*client_, "NDfhNSykhID") != 0);
    if (linked && !AnyWrittenLine(*clientLines_))
      Refuse(NDFREG_E_RSCOUNT, kNothingToWriteMessage);
  }
  RunPreWriteCheck(call_);
}

// The slip against the masters, the journals and the company settings; answers the approval
// mode the new slip is written in.
int16_t Insert::CheckSlip() {
  client_->MoveFirst();
  CheckJournalDates(call_, kind_, *client_, *clientLines_);
  return CheckMastersAndDates(call_, kind_, *client_, *clientLines_);
}

// Builds and writes the header, the lines and what they change elsewhere; the number last.
com::HRESULT Insert::WriteSlip(int16_t approvalMode) {
  client_->MoveFirst();
  client_->SetValue("NDfhOldID", com::Variant(int32_t{0}));
  client_->Update();
  // The series' number is taken last (NumberStoredHeader below): its row stays locked to the
  // end of the call, and other saves of the kind wait for it only that long. Where the first
  // write locks the whole database it is taken with the header (NumberHeaderBeforeWrite).
  header_ = BuildHeaderRow(call_,
                           {kind_, request_.updateJournalNumber, request_.programClass,
                            request_.vendorType, approvalMode, 0, true},
                           *client_);
  header_->MoveFirst();
  header_->Update();
  CheckDuplicateKey(call_, *header_);

  lines_ = BuildDetailSet(call_, kind_, *header_, *clientLines_, request_.programClass,
                          request_.vendorType);
  StampPriceTime();
  CheckRemains();

  com::HRESULT result = com::S_OK;
  CopyInstructions(kind_, *header_, *clientLines_, *lines_);
  // What the slip changes elsewhere is worked out before its first write where it needs only the
  // slip's own figures: the stock and monthly rows are added at the commit, so the write lock,
  // taken at the first write, is held for the writes and not for the working out.
  const SlipEffects effects{kind_, header_.get(), lines_.get(), request_.programClass,
                            request_.vendorType};
  const bool effectsAfter = EffectsNeedStoredSlip(kind_, *header_);
  const com::HRESULT effectsFirst = effectsAfter ? com::S_OK : ApplySlipEffects(call_, effects);
  MakeJournalSlips(call_, kind_, *header_, *lines_, 0, 0, request_.computerName,
                   request_.programClass, request_.vendorType);
  if (kind_ == kPaymentSlip || kind_ == kDepositSlip)
    result = CreateOffsetSlip(call_, kind_, *header_, *lines_);

  NumberHeaderBeforeWrite(call_, *header_);
  InsertHeaderRecord(call_, header_.get(), lines_.get());
  InsertDetailRecords(call_, lines_.get());
  if (kind_ == kTransferSlip)
    result = RegistDetails(call_, *header_, *lines_, request_.programClass, request_.vendorType);
  // Once the slip has its id: what its take-over changes on the order is kept under it.
  if (const com::HRESULT hr = UpdateLinkedOrders(approvalMode); hr != com::S_OK)
    result = hr;
  if (const com::HRESULT hr = effectsAfter ? ApplySlipEffects(call_, effects) : effectsFirst;
      hr != com::S_OK)
    result = hr;
  NumberStoredHeader(call_, header_);
  return result;
}

com::HRESULT Insert::Run(ado::RecordsetPtr& written) {
  CheckClient();
  framework::CProgramLock lock;  // released on every way out
  LockForSave(call_, lock, kind_);
  if (const auto refused = TakeShipmentOrderLines(call_, *client_, *clientLines_))
    Refuse(refused->code, refused->text);

  const int16_t approvalMode = CheckSlip();
  const com::HRESULT result = WriteSlip(approvalMode);
  header_->MoveFirst();
  header_->Update();
  written = std::move(header_);
  lock.Unlock();
  return result;
}

// The time a line's price was set: now, but for the tax lines of sales and purchase slips and the
// lines of the other kinds.
void Insert::StampPriceTime() {
  const com::Variant now = com::Variant::Date(NowOleDate());
  const com::Variant none(0.0);
  const bool timed = kind_ == kPurchaseSlip || kind_ == kSalesSlip;
  // The columns found once: every line of a long slip is stamped.
  const nuvtools::RowColumn lineKind(*lines_, "NDfMkbn");
  const int32_t priceTime = lines_->FieldIndex("NDfTankaDT");
  clientLines_->MoveFirst();
  for (lines_->MoveFirst(); !lines_->IsEOF() && !clientLines_->IsEOF();
       lines_->MoveNext(), clientLines_->MoveNext()) {
    const bool taxLine = lineKind.Short(*lines_) == kConsumptionTaxLine;
    const com::Variant& stamp = timed && !taxLine ? now : none;
    if (priceTime >= 0)
      lines_->SetValue(priceTime, stamp);
    else
      lines_->SetValue("NDfTankaDT", stamp);  // refused, naming the column
    lines_->Update();
  }
}

void Insert::CheckRemains() {
  if (!LinkedSlipsStored(call_, *header_))
    Refuse(NDFREG_E_HEAD_INFO, kSlipChangedMessage);
  if (kind_ == kSalesSlip &&
      !CheckShipmentRemain(call_, header_.get(), lines_.get(), false, true, nullptr))
    Refuse(NDFREG_E_DITL_INFO, kOverInTransitMessage);
  if (kind_ != kSalesSlip && kind_ != kPurchaseSlip)
    return;
  ado::RecordsetPtr orderRows;
  if (!CheckOrderRemain(call_, header_.get(), lines_.get(), false, true, &orderRows)) {
    Refuse(NDFREG_E_DITL_INFO,
           kind_ == kSalesSlip ? kOverReceivedOrderMessage : kOverPurchaseOrderMessage);
  }
  if (!CheckUnreflectedOrderQty(call_, *header_, *clientLines_, orderRows.get())) {
    Refuse(NDFREG_E_DITL_INFO,
           kind_ == kSalesSlip ? kUnreflectedOverReceivedMessage : kUnreflectedOverPurchaseMessage);
  }
}

// A slip saved reflected (approval mode 0) that takes over order or shipment lines moves their
// balances.
com::HRESULT Insert::UpdateLinkedOrders(int16_t approvalMode) {
  client_->MoveFirst();
  if ((kind_ != kPurchaseSlip && kind_ != kSalesSlip) || approvalMode != 0 ||
      (LongValue(*client_, "NDfhNJuchID") == 0 && LongValue(*client_, "NDfhNSykhID") == 0))
    return com::S_OK;
  for (clientLines_->MoveFirst(); !clientLines_->IsEOF(); clientLines_->MoveNext()) {
    if (ShortValue(*clientLines_, "NDfMkbn") == kConsumptionTaxLine ||
        ShortValue(*clientLines_, "NDfSiji") == 0)
      continue;
    header_->MoveFirst();
    return UpdateLinkedSlips(call_, *header_, *clientLines_, request_.programClass,
                             request_.vendorType, 0);
  }
  return com::S_OK;
}

}  // namespace

com::HRESULT InsertSlip(const RegistCall& call, const InsertRequest& request,
                        ado::RecordsetPtr& written) {
  return Insert(call, request).Run(written);
}

ado::RecordsetPtr BuildDetailSet(const RegistCall& call, int16_t slipKind, ado::Recordset& header,
                                 ado::Recordset& details, std::string_view programClass,
                                 int16_t vendorType) {
  // The tax code table is read for sales and purchase slips only.
  header.MoveFirst();
  const int16_t headerKind = ShortValue(header, "NDfhDkbn");
  const bool taxed = headerKind == kSalesSlip || headerKind == kPurchaseSlip;
  const bool settlement = headerKind == kPaymentSlip || headerKind == kDepositSlip;
  ado::RecordsetPtr rows = BuildDetailRows(
      call, taxed ? std::span(TaxRateTable(call)) : std::span<const nuvtools::TaxCodeRecord>(),
      slipKind, header, details, programClass, vendorType, settlement);
  SetHeaderTotals(call, header, *rows);
  return rows;
}

}  // namespace nuvndfregist::regist
