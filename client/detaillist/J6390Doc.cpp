/*
 * Fills a detail list in batches. Opening a list hands its condition to the row source, a fetch
 * object then reads one batch, and its rows enter the cache only when a later call waits for that
 * fetch. The methods that read or clear rows therefore begin with WaitForFetch, which turns a
 * running fetch into cached rows or into a box and a failure value. GetRow drives the paging: a
 * miss may start the next batch and still answers 0. Fetches that timed out are parked in
 * abandoned_ and joined before the source is used again.
 */
#include "client/detaillist/J6390Doc.h"

#include <utility>

#include "client/common/MessageBoxes.h"
#include "client/detaillist/CopyHelperJ6390.h"
#include "client/detaillist/CopyHelperP6390.h"
#include "client/detaillist/CopyHelperP9470.h"
#include "client/detaillist/DetailValues.h"
#include "client/detaillist/NDfDetailThread.h"
#include "client/detaillist/NDfDetailThreadJ6390.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/NameListInterfaces.h"
#include "platform/tools/Dates.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"

namespace j6390 {
namespace {

constexpr int32_t kEarliestDate = 18680908;
constexpr char kTimeOutText[] = "データの取得が時間切れになりました。";

template <class T>
com::ComPtr<T> Create(const com::CLSID& clsid) {
  com::ComPtr<T> object;
  com::ThrowIfFailedWithInfo(com::CreateInstance(clsid, object));
  // A creation that reports success without giving the interface becomes an error too, so callers
  // use the result without testing it.
  if (!object)
    throw com::ComError(com::E_NOINTERFACE);
  return object;
}

int32_t LongOf(ado::Recordset& rows, std::string_view column) {
  // A column the recordset lacks counts as 0, the same value FieldValue gives for an EMPTY or NULL
  // field.
  if (rows.FieldIndex(column) < 0)
    return 0;
  return FieldValue(rows, com::VT_I4, column).ToI4();
}

}  // namespace

CJ6390Doc::CJ6390Doc()
    : rows_(CurrentProgramId()),
      title_(TitleOf(CurrentProgramId())),
      programId_(CurrentProgramId()) {}

CJ6390Doc::~CJ6390Doc() {
  // No fetch may outlive the document: each is told to stop and waited for.
  if (fetch_) {
    fetch_->Cancel();
    fetch_->Join();
    // Pairs with the BeginWaitCursor of FetchNextRows, since WaitForFetch, which normally ends it,
    // is not run here.
    ui::CurrentInteraction().EndWaitCursor();
  }
  JoinAbandoned();
}

bool CJ6390Doc::OnNewDocument() {
  if (!CDocument::OnNewDocument())
    return false;
  LoadProjectClasses();
  LoadCompanySettings();
  LoadSlipClassNames();
  return true;
}

void CJ6390Doc::LoadProjectClasses() {
  auto classes =
      Create<components::IOutsideProjectClasses>(components::kClsidOutsideProjectClasses);
  ado::RecordsetPtr rows;
  com::ThrowIfFailedWithInfo(classes->GetProjectClasses(1, 0, "", "", rows));
  projectClasses_ = {};
  // In ADO, BOF and EOF both set mean there are no records, and MoveFirst would raise an error;
  // the table just cleared then stands.
  if (!rows || (rows->IsBOF() && rows->IsEOF()))
    return;
  size_t k = 0;
  // Takes the first three rows at most; with fewer, the remaining classes keep empty codes and
  // names.
  for (rows->MoveFirst(); !rows->IsEOF() && k < projectClasses_.size(); rows->MoveNext(), ++k) {
    projectClasses_[k].code = FieldValue(*rows, com::VT_BSTR, "PjClassCode").ToText();
    projectClasses_[k].name = FieldValue(*rows, com::VT_BSTR, "PjClassShortName").ToText();
  }
}

void CJ6390Doc::LoadCompanySettings() {
  auto company = Create<components::ICompanyInfo>(components::kClsidCompanyInfoComponent);
  ado::RecordsetPtr info;
  com::ThrowIfFailedWithInfo(company->GetCompanyInfo(info));
  projectItems_ = {};
  if (!info || (info->IsBOF() && info->IsEOF()))
    return;
  info->MoveFirst();
  int32_t base = LongOf(*info, "CompLastIntroduceDate");
  // The fallback keeps the comparison below meaningful: against 18680908 a project date of 0, as
  // from a missing column, still leaves its item out of use.
  if (!nuvtools::IsValidDate(base))
    base = kEarliestDate;
  static constexpr const char* kColumns[] = {"CompLastIntroduceDatePj1", "CompLastIntroduceDatePj2",
                                             "CompLastIntroduceDatePj3"};
  // An item is in use when its date is not before the base: with base 20100401, 20120401 gives
  // true, while 20090401 and 0 give false.
  for (size_t k = 0; k < projectItems_.size(); ++k)
    projectItems_[k] = LongOf(*info, kColumns[k]) >= base;
}

void CJ6390Doc::LoadSlipClassNames() {
  // Cleared before the screen is tested, so a shipment document has nine blank entries rather than
  // stale ones.
  slipClasses_ = {};
  const Screen kind = screen();
  if (kind != Screen::kSales && kind != Screen::kPurchase)
    return;
  try {
    auto list = Create<components::IOutsideList>(components::kClsidNameList);
    ado::RecordsetPtr rows;
    com::ThrowIfFailedWithInfo(list->GetList(4, 0, kind == Screen::kSales ? 10 : 11, 0, &rows));
    if (!rows || (rows->IsBOF() && rows->IsEOF()))
      return;
    size_t k = 0;
    for (rows->MoveFirst(); !rows->IsEOF() && k < kSlipClasses; rows->MoveNext(), ++k) {
      slipClasses_[k].code = FieldValue(*rows, com::VT_I2, "ListCode").ToI2();
      slipClasses_[k].name = FieldValue(*rows, com::VT_BSTR, "ListName").ToText();
    }
  } catch (const com::ComError& error) {
    // view_ is first set by OpenDetailList, so while the document is being made this box has no
    // owner window.
    ShowWarning(ErrorDescription(error), view_);
  }
}

void CJ6390Doc::ShowWarning(const std::string& text, ui::HWND owner) {
  nuvclient::ShowWarningBox(owner, title_, text);
}

int32_t CJ6390Doc::OpenDetailList(ado::Recordset* condition, std::string_view programId,
                                  ui::HWND view) {
  // A batch still running for the previous list is taken into the cache here, and this method does
  // not empty the cache itself. A caller that wants only the new list's rows calls ClearRows
  // first, as the view's Recalculate does.
  if (!WaitForFetch())
    return 0;
  JoinAbandoned();
  const Screen kind = ScreenOf(programId);
  const int32_t screenKind = kind == Screen::kPurchase ? components::IDetailRowSource::kPurchaseList
                             : kind == Screen::kShipment
                                 ? components::IDetailRowSource::kShipmentList
                                 : components::IDetailRowSource::kSalesList;
  view_ = view;
  // Reset first, so a condition without these columns does not inherit the previous list's
  // grouping.
  gotoType_ = 0;
  betumeisaiType_ = 0;
  if (condition != nullptr && !condition->IsBOF() && !condition->IsEOF()) {
    if (condition->FieldIndex("sh_goto_type") >= 0)
      gotoType_ = FieldValue(*condition, com::VT_I2, "sh_goto_type").ToI2();
    if (condition->FieldIndex("sh_betumeisai_type") >= 0)
      betumeisaiType_ = FieldValue(*condition, com::VT_I2, "sh_betumeisai_type").ToI2();
  }
  // Made once and then reused for every later list of this document.
  if (!source_)
    source_ = Create<components::IDetailRowSource>(components::kClsidDetailRowSource);
  com::ThrowIfFailedWithInfo(source_->OpenDetails(condition, screenKind));
  int16_t end = 0;
  com::ThrowIfFailedWithInfo(source_->IsEndOfRows(&end));
  // -1 is the COM VARIANT_BOOL for true.
  if (end == -1) {
    endOfRows_ = true;
    // Posted, not sent: the view handles it after this call has returned, along the same path as a
    // finished fetch, and finds no rows there.
    ui::PostMessage(view_, kMsgFetchDone, 0, 0);
    return 1;
  }
  endOfRows_ = false;
  return FetchNextRows() ? 1 : 0;
}

bool CJ6390Doc::WaitForFetch() {
  if (!fetch_)
    return true;
  if (!fetch_->WaitFor(fetchWait_)) {
    // Given up on: it may still be writing its own result, never the caches. It is told to
    // stop and kept until its thread has ended.
    fetch_->Cancel();
    // The move leaves fetch_ empty, so later calls do not wait for this fetch again.
    abandoned_.push_back(std::move(fetch_));
    ui::CurrentInteraction().EndWaitCursor();
    ShowWarning(kTimeOutText, ui::HWND{});
    return false;
  }
  FetchResult result = fetch_->TakeResult();
  // Released before any box is shown. A failure is thus reported once, and the next WaitForFetch
  // finds nothing running and answers true.
  fetch_.reset();
  ui::CurrentInteraction().EndWaitCursor();
  if (result.resultCode < 0) {
    ShowWarning(result.errorText, ui::HWND{});
    return false;
  }
  TakeRows(result);
  return true;
}

void CJ6390Doc::JoinAbandoned() {
  for (std::unique_ptr<CNDfDetailThread>& fetch : abandoned_)
    fetch->Join();
  abandoned_.clear();
}

void CJ6390Doc::TakeRows(FetchResult& result) {
  endOfRows_ = result.endOfRows;
  if (result.rowCacheRows)
    rows_.Append(*result.rowCacheRows);
}

// This document has a single cache, so the flags are ignored; an override may choose among
// several.
CCashRs& CJ6390Doc::CacheFor(uint32_t) {
  return rows_;
}

int32_t CJ6390Doc::GetRowCount(uint32_t displayFlags) {
  // The -1 lets a caller tell a failed wait, whose box has been shown, from an empty list's 0.
  if (!WaitForFetch())
    return -1;
  return CacheFor(displayFlags).Count();
}

int32_t CJ6390Doc::CopyRows(int32_t first, int32_t last, std::string& text, uint32_t displayFlags,
                            uint32_t secondFlags, int16_t gotoType, int16_t betumeisaiType) {
  std::unique_ptr<CCopyHelper> helper = MakeCopyHelper(screen(), slipClasses_);
  if (!helper)
    return 0;
  CNDfDetailRow row;
  int32_t written = 0;
  // Both ends count: rows 2 to 4 give three rows when all are held. The grid's extra row for data
  // still to come is not in the cache and ends the loop.
  for (int32_t n = first; n <= last; ++n) {
    if (GetRow(n, row, displayFlags, false) == 0)
      break;
    helper->SetProjectItems(projectItems_);
    helper->AppendRowText(text, row, displayFlags, secondFlags, gotoType, betumeisaiType);
    ++written;
  }
  return written;
}

std::unique_ptr<CCopyHelper> MakeCopyHelper(Screen screen,
                                            const CCopyHelper::SlipClassTable& slipClasses) {
  switch (screen) {
    case Screen::kSales:
      return std::make_unique<CCopyHelperJ6390>(&slipClasses);
    case Screen::kPurchase:
      return std::make_unique<CCopyHelperP6390>(&slipClasses);
    case Screen::kShipment:
      return std::make_unique<CCopyHelperP9470>();
    default:
      return nullptr;
  }
}

int32_t CJ6390Doc::GetRow(int32_t n, CNDfDetailRow& row, uint32_t displayFlags, bool allowFetch) {
  if (!WaitForFetch())
    return 0;
  CCashRs& cache = CacheFor(displayFlags);
  // Move sets the cache's current row, which ReadDetailRow then reads, so the order matters.
  if (cache.Move(n)) {
    ReadDetailRow(cache, row, screen());
    return 1;
  }
  // The answer stays 0 even when a batch was started. A call made straight afterwards would wait
  // for that batch at the top of this method.
  if (!endOfRows_ && allowFetch)
    FetchNextRows();
  return 0;
}

void CJ6390Doc::ClearRows() {
  // Waiting first lets a running batch arrive and be dropped with the rest, instead of landing in
  // the emptied cache. endOfRows_ is reset afterwards because taking the batch sets it.
  if (!WaitForFetch())
    return;
  endOfRows_ = false;
  rows_.Clear();
}

// Callers must have waited for the previous fetch, since fetch_ is assigned over. True with
// nothing started means that the last row is already held.
bool CJ6390Doc::FetchNextRows() {
  if (endOfRows_)
    return true;
  if (!source_)
    return false;
  // The row source serves one fetch at a time: one given up on ends before the next starts.
  JoinAbandoned();
  fetch_ = MakeFetch(source_);
  if (!fetch_->Start()) {
    fetch_.reset();
    return false;
  }
  // Begun only once the thread runs; a failed start therefore leaves no wait cursor to end.
  ui::CurrentInteraction().BeginWaitCursor();
  return true;
}

std::unique_ptr<CNDfDetailThread> CJ6390Doc::MakeFetch(
    com::ComPtr<components::IDetailRowSource> source) {
  // The tax setting is handed over as the fetch is made, so SetTaxRows has to come before the
  // fetch it is meant for.
  return std::make_unique<CNDfDetailThreadJ6390>(std::move(source), view_, taxRows_);
}

bool CJ6390Doc::FetchToEnd() {
  // Each turn takes the batch under way, then starts the next. A list of three batches with the
  // first running starts two more and ends on the third wait.
  while (WaitForFetch()) {
    if (endOfRows_)
      return true;
    if (!FetchNextRows())
      return false;
  }
  return false;
}

int32_t CJ6390Doc::IsEndReached() {
  if (!WaitForFetch())
    return 0;
  return endOfRows_ ? 1 : 0;
}

}  // namespace j6390
