#include "client/order/J5240Doc.h"

#include <algorithm>
#include <array>

#include "client/common/Utility.h"
#include "client/slipkit/CompanyLookups.h"
#include "client/slipkit/ProgramClass.h"
#include "client/slipkit/RecordLocks.h"
#include "client/slipkit/ScreenBoxes.h"
#include "client/slipkit/ToolsText.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TextNormalizer.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/View.h"

namespace j5240 {
namespace {

// The screens whose slips count as entered on this side of the system, per mode.
constexpr std::array<std::u16string_view, 8> kOrderReceivedOrigins = {
    u"J5240", u"J6360", u"J9460", u"J9461", u"J5241", u"J94W0", u"J63Q0", u"JX500"};
constexpr std::array<std::u16string_view, 9> kPurchaseOrderOrigins = {
    u"P5240", u"PX500", u"P6360", u"P6370", u"P5250", u"P5241", u"P5260", u"P63Q0", u"P5270"};

constexpr int32_t kLockReleaseFailed = 353;

}  // namespace

CJ5240Doc::CJ5240Doc()
    : mode_(ScreenMode::Of(CurrentProgramId())),
      arithmetic_({slip_, tax_, party_,
                   [this] { return std::span<const nuvtools::TaxCodeRecord>(taxRateCodes_); },
                   [this] { return mode_.orderReceived(); },
                   [this](int32_t n) { ShowMessage(n, ui::MB_OK | ui::MB_ICONEXCLAMATION); }}),
      lookups_({mode_, slip_, tax_, arithmetic_, [this] { return companyDates_; },
                [this](const com::ComError& e) { ShowComError(e); }}),
      masters_({mode_.programIdUtf8(), mode_.orderReceived(),
                [this] { return companyDates_.startDate; },
                [this](const com::ComError& e) { ShowComError(e); }}),
      lineInput_(
          {mode_, slip_, party_, masters_, [this](const com::ComError& e) { ShowComError(e); }}),
      computerName_(slipkit::RecordLocks::ScreenComputerName()) {}

CJ5240Doc::~CJ5240Doc() {
  running_ = false;
  queue_.WaitRegistThread();
  if (heldRecordLock_ != 0 && !ReleaseHeldRecordLock())
    ShowMessage(kLockReleaseFailed, ui::MB_OK);
}

bool CJ5240Doc::OnNewDocument() {
  if (!ui::CDocument::OnNewDocument())
    return false;
  slip_.SetIdentity(
      {mode_.slipKind, mode_.programId, com::text::ToUtf16(ui::UserProfile::LoginUserId())});
  SetTitle(mode_.caption);
  LoadCompanyData();
  if (int32_t message = 0; masters_.CreateMasterAccess(message) == 0) {
    // The document is not made: the box has no owner yet.
    if (message != 0) {
      ui::MessageBoxRequest request;
      request.text = GetMessageText(message);
      request.caption = mode_.caption;
      request.type = ui::MB_OK | ui::MB_ICONEXCLAMATION;
      ui::ShowMessageBox(request);
    }
    return false;
  }
  slip_.ResetSlipBlock(nullptr);
  // A screen whose tax rates cannot be read or held cannot work out a slip's tax: it does not
  // start (the failure was shown).
  if (!lookups_.LoadTaxRates())
    return false;
  slip_.SaveSlip();
  editState_ = 0;
  return true;
}

void CJ5240Doc::OnCloseDocument() {
  running_ = false;
  queue_.WaitRegistThread();
  ui::CDocument::OnCloseDocument();
}

void CJ5240Doc::LoadCompanyData() {
  companyDates_ = {};
  taxRateCodes_.clear();
  // Either may be missing: the document is made with what was read.
  try {
    if (const ado::RecordsetPtr row = slipkit::ReadCompanySettings()) {
      companyDates_.startDate = nuvtools::LongValue(*row, "CompLastStartDate");
      companyDates_.projectStart = {nuvtools::LongValue(*row, "CompLastIntroduceDatePj1"),
                                    nuvtools::LongValue(*row, "CompLastIntroduceDatePj2"),
                                    nuvtools::LongValue(*row, "CompLastIntroduceDatePj3")};
    }
    taxRateCodes_ = slipkit::ReadTaxCodeList();
  } catch (const com::ComError&) {
  }
}

int CJ5240Doc::IsOwnScreenSlip() const {
  const std::u16string_view programClass = slip_.working().header.NJuchProgramClass.view();
  const auto belongs = [&](std::u16string_view id) {
    return slipkit::IsProgramClassOf(programClass, id);
  };
  if (mode_.orderReceived())
    return std::ranges::any_of(kOrderReceivedOrigins, belongs) ? 1 : 0;
  return std::ranges::any_of(kPurchaseOrderOrigins, belongs) ? 1 : 0;
}

ui::HWND CJ5240Doc::OwnerWindow() const {
  // Once the screen began to close its boxes have no owner: the view may be gone.
  if (view_ == nullptr || !running_ || std::ranges::find(GetViews(), view_) == GetViews().end())
    return {};
  return view_->GetSafeHwnd();
}

void CJ5240Doc::PostSlipNumber(int32_t number) const {
  if (view_ != nullptr)
    ui::PostMessage(view_->GetSafeHwnd(), kMsgSlipNumber, static_cast<ui::WPARAM>(number), 0);
}

void CJ5240Doc::PostRegistrationDone(int32_t slipId) const {
  if (view_ != nullptr)
    ui::PostMessage(view_->GetSafeHwnd(), kMsgRegistrationDone, static_cast<ui::WPARAM>(slipId), 0);
}

int32_t CJ5240Doc::ShowMessageText(std::string_view text, uint32_t type) const {
  return slipkit::ShowScreenText(OwnerWindow(), mode_.caption, text, type);
}

int32_t CJ5240Doc::ShowMessage(int32_t number, uint32_t type) const {
  return ShowMessageText(GetMessageText(number), type);
}

std::string CJ5240Doc::GetMessageText(int32_t number) {
  return nuvclient::CUtility::LoadMessageText(number);
}

void CJ5240Doc::ShowComError(const com::ComError& error) const {
  slipkit::ShowComErrorBox(OwnerWindow(), mode_.caption, error);
}

bool CJ5240Doc::InsertLine(OrderSlipBlock* block, int n) {
  if (slip_.InsertLine(block, n))
    return true;
  ShowMessageText(OrderSlip::kSlipFullText, ui::MB_OK | ui::MB_ICONINFORMATION);
  return false;
}

int CJ5240Doc::OpenInputConfig() {
  int inUse = 0;
  const auto& classes = lookups_.projectClasses();
  for (size_t k = 0; k < classes.size(); ++k)
    if (classes[k].inUse == 1)
      inUse |= 1 << k;
  return lineInput_.OpenInputConfig(inUse);
}

bool CJ5240Doc::LoadTaxRates() {
  const bool loaded = lookups_.LoadTaxRates();
  tax_.CopyTaxCodesToSummary(slip_.saved());
  return loaded;
}

void CJ5240Doc::ClearSlip() {
  // A lock left held would keep other clerks out of the slip until the screen closes.
  if (heldRecordLock_ != 0 && !ReleaseHeldRecordLock())
    ShowMessage(kLockReleaseFailed, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  rightsWord_ = statusWord_ = 0;
  editState_ = 0;
  tax_.ClearEntryTaxes();
  slip_.ClearUsedFlags();
  slip_.ResetSlipBlock(nullptr);
  CopyTaxCodesToSummary();
  party_ = {};
  lineInput_.ClearSnapshots();
  slip_.ForgetTaxInclusions();
}

int CJ5240Doc::CheckBulkOrderQuantity(com::Currency newQuantity, com::Currency required) const {
  const char* refusal = slip_.BulkOrderRefusal(newQuantity, required);
  if (refusal == nullptr)
    return 1;
  ShowMessageText(refusal, ui::MB_OK | ui::MB_ICONINFORMATION);
  return 0;
}

std::string CJ5240Doc::GetChecklistTitle(bool captionOnly) const {
  if (captionOnly)
    return mode_.caption;
  return mode_.orderReceived() ? "受注伝票チェックリスト" : "発注伝票チェックリスト";
}

int CJ5240Doc::IsAllZeroText(std::u16string_view text) {
  return std::ranges::all_of(text, [](char16_t c) { return c == u'0'; }) ? 1 : 0;
}

std::string CJ5240Doc::FormatNumberText(std::string_view text, int digits) {
  return slipkit::ToolsText::FormatNumberText(text, static_cast<size_t>(std::max(digits, 0)));
}

std::string CJ5240Doc::FormatCodeText(std::string_view code, int length) {
  const std::string text =
      slipkit::ToolsText::ZeroFilledCode(code, static_cast<size_t>(std::max(length, 0)));
  return text == "0" ? std::string() : text;
}

std::string CJ5240Doc::NormalizeFieldText(std::string_view text) {
  std::string normalized(text);
  nuvtools::NormalizeInPlace(normalized, nuvtools::kNormalizeTrim);
  return normalized;
}

void CJ5240Doc::ClearAllLines() {
  // The order-received screen's lines, whichever screen asks.
  const OrderSlip::Identity kept = slip_.identity();
  slip_.SetIdentity({80, kOrderReceivedId, kept.loginUser});
  OrderSlipBlock& block = slip_.working();
  const OrderSlipHeader header = block.header;
  const int32_t updateFlag = block.updateFlag;
  slip_.ResetSlipBlock(nullptr);
  block.header = header;
  block.updateFlag = updateFlag;
  slip_.SetIdentity(kept);
  slip_.ClearUsedFlags();
  tax_.ClearEntryTaxes();
  CopyTaxCodesToSummary();
}

bool CJ5240Doc::ReleaseHeldRecordLock() {
  const int32_t lock = heldRecordLock_;
  heldRecordLock_ = 0;
  try {
    slipkit::RecordLocks(mode_.programIdUtf8(), computerName_).Unlock(lock);
    return true;
  } catch (const com::ComError&) {
    return false;
  }
}

}  // namespace j5240
