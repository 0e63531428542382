#include "server/sales/regist/NDfRegistInsert.h"

#include <array>
#include <string>
#include <vector>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/JournalInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/schema/RecordRows.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ProgramLock.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/regist/NDfRegist.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistOleDate.h"

namespace nuvndfregist::regist {
namespace {

using framework::ComponentQuery;
using nuvtools::LongValue;
using nuvtools::ShortValue;

constexpr int16_t kOwnNumberClass = 7;         // NDfhDenku of a tax adjustment slip
constexpr int16_t kProvisionalDelivery = 5;    // NDfhDenku of a provisional-delivery sales slip
constexpr int32_t kCompanySettingsQuery = 19;  // the one company settings row
constexpr int16_t kJournalOfSlip = 2;          // the journal link's kind for a slip written
constexpr std::string_view kLockRefused =
    "マスター削除処理中のため登録できません。しばらく待ってから処理を実行してください。";
constexpr std::string_view kJournalClosed = "伝票日付が仕訳締切日以前を指しています。";
constexpr std::string_view kPastDate = "伝票日付が過去領域を指しています。";
constexpr std::string_view kClosedDate = "伝票日付が伝票締切日以前の日付です。";

bool HasRows(const ado::Recordset* rows) {
  return rows != nullptr && !(rows->IsBOF() && rows->IsEOF()) && rows->RecordCount() >= 1;
}

bool IsJournalKind(int16_t kind) {
  return kind == kPurchaseSlip || kind == kPaymentSlip || kind == kSalesSlip ||
         kind == kDepositSlip;
}

// The settings of a slip kind: its program lock, closing date column and approval mode column
// (empty: none).
struct KindSettings {
  std::string_view lockId;
  std::string_view closingDate;
  std::string_view approvalMode;
};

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

// A line linked to an order or shipment line that the slip does not take over.
bool IsLeftOutLine(ado::Recordset& line) {
  return (LongValue(line, "NDfNJucdID") != 0 || LongValue(line, "NDfNSykdID") != 0) &&
         ShortValue(line, "NDfSiji") == 0;
}

class Insert {
 public:
  Insert(const RegistCall& call, CNDfRegist& self, const InsertRequest& request)
      : call_(call), self_(self), request_(request), kind_(request.slipKind) {}

  com::HRESULT Run(ado::RecordsetPtr& written);

 private:
  [[noreturn]] void Refuse(com::HRESULT hr, std::string_view text) {
    RaiseStep(call_.errorText, hr, text);
  }
  void CheckDates(ado::Recordset& settings);
  int16_t ApprovalMode(ado::Recordset& settings) const;
  void StampPriceTime();
  void CheckRemains();
  void LoadOrderLines();
  com::HRESULT UpdateLinkedOrders(int16_t approvalMode);
  void CopyInstructions();
  void MakeJournalSlips();
  com::HRESULT ApplyEffects();

  const RegistCall& call_;
  CNDfRegist& self_;
  const InsertRequest& request_;
  const int16_t kind_;
  ado::Recordset* client_ = nullptr;  // the client's header and lines
  ado::Recordset* clientLines_ = nullptr;
  ado::RecordsetPtr header_;  // the rows written
  ado::RecordsetPtr lines_;
  ado::RecordsetPtr orderLines_;  // a purchase slip's order lines (stock update)
  int16_t conditionClass_ = 0;
};

com::HRESULT Insert::Run(ado::RecordsetPtr& written) {
  self_.orderLineMap().clear();
  if (!HasRows(request_.header) || !HasRows(request_.details))
    Refuse(NDFREG_E_RSCOUNT, kNoRecordsMessage);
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

  const auto check =
      CreateComponent<components::IPreWriteCheck>(components::kClsidPreWriteCheck, call_.errorText);
  if (const com::HRESULT hr = check->Check(call_.userContext); com::FAILED(hr))
    throw framework::StepFailure(hr);

  const KindSettings kindSettings = SettingsOf(kind_);
  framework::CProgramLock lock;  // released on every way out
  lock.SetOwner(call_.object.GetOriginalCallerName(), std::string(kindSettings.lockId));
  if (!lock.Lock())
    Refuse(NDFREG_E_PRG_LOCK, kLockRefused);

  client_->MoveFirst();
  if (IsJournalKind(kind_)) {
    const int32_t arrival = LongValue(*client_, "NDfhYmd3");
    if (kind_ == kSalesSlip && nuvtools::IsValidDate(arrival) &&
        !self_.CheckJournalCloseDate(arrival))
      Refuse(NDFREG_E_INVALID_SIWAKE_DATE, kJournalClosed);
    if (!self_.CheckJournalCloseDate(LongValue(*client_, "NDfhYmd1")))
      Refuse(NDFREG_E_INVALID_SIWAKE_DATE, kJournalClosed);
    if (!self_.CheckAccountingLink(*client_, *clientLines_))
      Refuse(NDFREG_E_DF_CONNECT, "販売仕入勘定科目の設定が正しく行われていません。");
  }
  self_.CheckSlipProjects(client_, clientLines_, 0, 0);
  if (!self_.CheckMasters(*client_, *clientLines_))
    Refuse(NDFREG_E_MST_NOT_EXIST, "存在しないマスターが入力されました。");

  int16_t approvalMode = 0;
  {
    const auto company = CreateComponent<components::IMasterQuery>(
        components::kClsidCompanySettingsComponent, call_.errorText);
    const ado::RecordsetPtr settings =
        ComponentQuery::Master(*company, kCompanySettingsQuery).Open(call_.userContext, 3, 3, 1);
    if (settings->IsEOF())
      Refuse(NDFREG_E_HEAD_INFO, kHeaderInfoMessage);
    client_->MoveFirst();
    CheckDates(*settings);
    approvalMode = ApprovalMode(*settings);
  }

  client_->MoveFirst();
  client_->SetValue("NDfhOldID", com::Variant(int32_t{0}));
  client_->Update();
  header_ = self_.BuildHeaderRow(kind_, *client_, request_.updateJournalNumber,
                                 request_.programClass, request_.vendorType, approvalMode);
  header_->MoveFirst();
  conditionClass_ = ShortValue(*header_, "NDfhConditionClass");
  header_->Update();
  self_.CheckDuplicateKey(*header_);

  lines_ = self_.BuildDetailSet(kind_, *header_, *clientLines_, request_.programClass,
                                request_.vendorType);
  StampPriceTime();
  CheckRemains();

  com::HRESULT result = com::S_OK;
  LoadOrderLines();
  if (const com::HRESULT hr = UpdateLinkedOrders(approvalMode); hr != com::S_OK)
    result = hr;
  CopyInstructions();
  MakeJournalSlips();
  if (kind_ == kPaymentSlip || kind_ == kDepositSlip)
    result = self_.CreateOffsetSlip(kind_, *header_, *lines_);

  self_.InsertHeaderRecord(header_.get(), lines_.get());
  self_.InsertDetailRecords(lines_.get());
  if (kind_ == kTransferSlip)
    result = self_.RegistDetails(*header_, *lines_, request_.programClass, request_.vendorType);
  if (const com::HRESULT hr = ApplyEffects(); hr != com::S_OK)
    result = hr;

  header_->MoveFirst();
  header_->Update();
  written = std::move(header_);
  lock.Unlock();
  return result;
}

void Insert::CheckDates(ado::Recordset& settings) {
  const int32_t start = LongValue(settings, "CompLastStartDate");
  const int32_t date = LongValue(*client_, "NDfhYmd1");
  const int32_t date2 = LongValue(*client_, "NDfhYmd2");
  const int32_t arrival = LongValue(*client_, "NDfhYmd3");
  bool past = date < start;
  if (kind_ == kPurchaseSlip || kind_ == kSalesSlip)
    past = past || (date2 != 0 && date2 < start);
  if (kind_ == kSalesSlip)
    past = past || (arrival != 0 && arrival < start);
  if (past)
    Refuse(NDFREG_E_INVALID_DATE, kPastDate);
  const std::string_view closing = SettingsOf(kind_).closingDate;
  if (!closing.empty() && date <= LongValue(settings, closing))
    Refuse(NDFREG_E_INVALID_DATE, kClosedDate);
  if (kind_ == kSalesSlip && arrival != 0 && arrival < date)
    Refuse(NDFREG_E_INVALID_DATE, "売上日より前の着荷日の設定はできません。");
}

int16_t Insert::ApprovalMode(ado::Recordset& settings) const {
  const std::string_view column = SettingsOf(kind_).approvalMode;
  if (column.empty() ||
      (kind_ == kSalesSlip && ShortValue(*client_, "NDfhDenku") == kProvisionalDelivery))
    return 0;
  return ShortValue(settings, column);
}

// The time a line's price was set: now, but for the tax lines of sales and purchase slips and the
// lines of the other kinds.
void Insert::StampPriceTime() {
  const com::Variant now = com::Variant::Date(NowOleDate());
  const com::Variant none(0.0);
  const bool timed = kind_ == kPurchaseSlip || kind_ == kSalesSlip;
  clientLines_->MoveFirst();
  for (lines_->MoveFirst(); !lines_->IsEOF() && !clientLines_->IsEOF();
       lines_->MoveNext(), clientLines_->MoveNext()) {
    const bool taxLine = ShortValue(*lines_, "NDfMkbn") == kConsumptionTaxLine;
    lines_->SetValue("NDfTankaDT", timed && !taxLine ? now : none);
    lines_->Update();
  }
}

void Insert::CheckRemains() {
  if (kind_ == kSalesSlip &&
      !self_.CheckShipmentRemain(header_.get(), lines_.get(), false, true, nullptr))
    Refuse(NDFREG_E_DITL_INFO, "売上伝票において積送残以上の数の登録はできません。");
  if (kind_ != kSalesSlip && kind_ != kPurchaseSlip)
    return;
  ado::RecordsetPtr orderRows;
  if (!self_.CheckOrderRemain(header_.get(), lines_.get(), false, true, &orderRows)) {
    Refuse(NDFREG_E_DITL_INFO, kind_ == kSalesSlip
                                   ? "承認済み受注伝票において受注残以上の数の登録はできません。"
                                   : "承認済み発注伝票において発注残以上の数の登録はできません。");
  }
  if (!self_.CheckUnreflectedOrderQty(*header_, *clientLines_, orderRows.get())) {
    Refuse(NDFREG_E_DITL_INFO,
           kind_ == kSalesSlip
               ? "未反映売上伝票において受注数以上の売上数を作成することはできません。"
               : "未反映仕入伝票において発注数以上の仕入数を作成することはできません。");
  }
}

// A purchase slip made from a purchase order keeps the order's lines for its stock update.
void Insert::LoadOrderLines() {
  header_->MoveFirst();
  const int32_t orderId = LongValue(*header_, "NDfhNJuchID");
  if (kind_ != kPurchaseSlip || orderId == 0)
    return;
  const auto orders = CreateComponent<components::ITableQueryFactory>(
      components::kClsidOrderLineComponent, call_.errorText);
  orderLines_ = ComponentQuery::Rows(*orders, database::kTableNJucd)
                    .Equal("NJucdNHedID", com::Variant(orderId))
                    .Open(call_.userContext, 3, 3, 1);
  OrderLineMap& cache = self_.orderLineMap();
  for (orderLines_->MoveFirst(); !orderLines_->IsEOF(); orderLines_->MoveNext()) {
    nuvschema::OrderLineRecord record{};
    nuvschema::FillOrderLineRecord(record, *orderLines_);
    cache[LongValue(*orderLines_, "NJucdID")] = record;
  }
  orderLines_->MoveFirst();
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
    return self_.UpdateLinkedSlips(*client_, *clientLines_, request_.programClass,
                                   request_.vendorType, 0);
  }
  return com::S_OK;
}

// The written lines' take-over instruction (NDfSiji): kept only on an unreflected sales or
// purchase slip, whose approval applies it later.
void Insert::CopyInstructions() {
  const bool keep = (kind_ == kPurchaseSlip || kind_ == kSalesSlip) && conditionClass_ != 1;
  clientLines_->MoveFirst();
  for (lines_->MoveFirst(); !lines_->IsEOF(); lines_->MoveNext()) {
    int16_t instruction = 0;
    if (keep) {
      while (!clientLines_->IsEOF() && IsLeftOutLine(*clientLines_))
        clientLines_->MoveNext();
      if (clientLines_->IsEOF())
        break;
      instruction = ShortValue(*clientLines_, "NDfSiji");
      clientLines_->MoveNext();
    }
    lines_->SetValue("NDfSiji", com::Variant(instruction));
    lines_->Update();
  }
  lines_->MoveFirst();
}

void Insert::MakeJournalSlips() {
  header_->MoveFirst();
  if (!IsJournalKind(kind_)) {
    header_->SetValue("NDfhDfhID", com::Variant(int32_t{0}));
    header_->Update();
    return;
  }
  const auto journals = CreateComponent<components::IJournalLink>(
      components::kClsidJournalLinkComponent, call_.errorText);
  ado::RecordsetPtr first, firstLines, second, secondLines;
  framework::CheckComResult(journals->MakeJournalSlips(
      "", kJournalOfSlip, 0, 0, header_.get(), lines_.get(), std::string(request_.computerName),
      std::string(request_.programClass), request_.vendorType, first, firstLines, second,
      secondLines));
  const auto firstId = [](const ado::RecordsetPtr& rows) {
    if (!HasRows(rows.get()))
      return int32_t{0};
    rows->MoveFirst();
    return LongValue(*rows, "DfhID");
  };
  header_->MoveFirst();
  header_->SetValue("NDfhDfhID", com::Variant(firstId(first)));
  header_->SetValue("NDfhDfhID2", com::Variant(firstId(second)));
  header_->Update();
}

// What the written slip does to related data, stock and monthly totals.
com::HRESULT Insert::ApplyEffects() {
  header_->MoveFirst();
  lines_->MoveFirst();
  const int16_t slipClass = ShortValue(*header_, "NDfhDenku");
  const std::string_view program = request_.programClass;
  const int16_t vendor = request_.vendorType;
  com::HRESULT hr = com::S_OK;
  const auto check = [](com::HRESULT code) {
    framework::CheckComResult(code);
    return code;
  };
  if (conditionClass_ != 1) {
    // An unreflected slip counts in the stock only as a slip that has no id yet.
    if ((kind_ != kPurchaseSlip && kind_ != kSalesSlip) || slipClass == kOwnNumberClass)
      return com::S_OK;
    const com::Variant id = header_->GetValue("NDfhID");
    header_->SetValue("NDfhID", com::Variant(int32_t{0}));
    header_->Update();
    hr = check(self_.UpdateStockBalance(kind_, *header_, *lines_, program, vendor, -1));
    header_->MoveFirst();
    header_->SetValue("NDfhID", id);
    header_->Update();
    return hr;
  }
  switch (kind_) {
    case kPurchaseSlip:
      if (slipClass == kOwnNumberClass)
        break;
      check(self_.UpdateRelatedData(header_.get(), -1));
      check(self_.UpdateStockBalance(kind_, *header_, *lines_, program, vendor, -1, clientLines_,
                                     orderLines_.get()));
      hr = check(self_.WriteMonthlyTotals(kind_, header_.get(), lines_.get(), -1));
      break;
    case kPaymentSlip:
    case kDepositSlip:
      hr = check(self_.UpdateRelatedData(header_.get(), -1));
      break;
    case kGoodsIssueSlip:
      hr = check(self_.UpdateStockBalance(kind_, *header_, *lines_, program, vendor, -1));
      break;
    case kSalesSlip:
      if (slipClass != kOwnNumberClass) {
        check(self_.UpdateRelatedData(header_.get(), -1));
        check(self_.UpdateStockBalance(kind_, *header_, *lines_, program, vendor, -1));
      }
      hr = check(self_.WriteMonthlyTotals(kind_, header_.get(), lines_.get(), -1));
      break;
    case kTransferSlip: {
      lines_->MoveFirst();
      const int16_t lineKind = ShortValue(*lines_, "NDfDkbn");
      hr = check(self_.UpdateStockBalance(lineKind, *header_, *lines_, program, vendor, -1));
      break;
    }
    default:
      break;
  }
  return hr;
}

}  // namespace

com::HRESULT InsertSlip(const RegistCall& call, CNDfRegist& self, const InsertRequest& request,
                        ado::RecordsetPtr& written) {
  return Insert(call, self, request).Run(written);
}

ado::RecordsetPtr BuildDetailSet(const RegistCall& call,
                                 std::span<const nuvschema::NDfLineRecord> records,
                                 ado::Recordset& header) {
  ado::RecordsetPtr lines;
  if (com::FAILED(nuvschema::MakeNDfRecordset(lines)) || !lines)
    RaiseStep(call.errorText, NDFREG_E_CREATE_SCHEMA, kCreateSchemaMessage);
  header.MoveFirst();
  const int16_t kind = ShortValue(header, "NDfhDkbn");
  if (kind != kPaymentSlip && kind != kDepositSlip) {
    nuvschema::AppendNDfRows(*lines, records);
  } else {
    // A settlement slip's lines go by class: the money first, the offsets and fees after, the tax
    // lines last.
    constexpr std::array<int16_t, 12> kClassOrder = {0, 1, 2, 8, 9, 3, 4, 5, 6, 10, 11, 7};
    std::vector<nuvschema::NDfLineRecord> ordered;
    ordered.reserve(records.size());
    for (const int16_t lineClass : kClassOrder) {
      for (const nuvschema::NDfLineRecord& record : records) {
        if (record.NDfKu == lineClass)
          ordered.push_back(record);
      }
    }
    nuvschema::AppendNDfRows(*lines, ordered);
  }
  if (!(lines->IsBOF() && lines->IsEOF()))
    lines->MoveFirst();
  return lines;
}

}  // namespace nuvndfregist::regist
