#include "platform/components/screens/MasterReaderComponent.h"

#include "platform/components/query/QueryConditions.h"
#include "platform/components/screens/OutputImagePages.h"
#include "platform/components/screens/ReferenceWindow.h"
#include "platform/database/Database.h"
#include "platform/ui/MessageQueue.h"
#include "platform/win/Clock.h"

namespace components {
namespace {

constexpr int32_t kByHistoryId = 1;
constexpr int32_t kByCode = 2;
constexpr int32_t kByRowId = 3;
constexpr std::string_view kTaxWindowClass = "TaxRateWindowClass";

HRESULT NullOutput() {
  return ComponentCall::Report(MasterReaderComponent::kInfo, IMasterReader::kIid, com::E_POINTER,
                               "The master reader was given no place for its answer");
}

std::string KeyText(const com::Variant& key) {
  return PrintedText(key);
}

}  // namespace

MasterReaderComponent::MasterReaderComponent() = default;

MasterReaderComponent::~MasterReaderComponent() {
  // The window lives on the user-interface thread; released elsewhere, it is handed there.
  if (window_ && !ui::IsUiThread()) {
    ReferenceWindow* window = window_.release();
    ui::PostTask([window] { delete window; });
  }
}

const MasterKind& MasterReaderComponent::RequireKind() const {
  if (kind_ == nullptr)
    ThrowFailure(com::E_FAIL, "The master reader has no master loaded");
  return *kind_;
}

com::ComPtr<QueryConditions> MasterReaderComponent::NewQuery(int32_t date) const {
  const MasterKind& kind = RequireKind();
  QuerySource source = QuerySource::ForTable(kind.table);
  source.fixed = kind.fixed;
  auto query = com::MakeObject<QueryConditions>(kInfo, std::move(source), false);
  if (kind.dated && date != 0)
    ComponentCall::Check(query->SetReferenceDate(date));
  ComponentCall::Check(query->SortBy(std::string(kind.codeColumn)));
  return query;
}

void MasterReaderComponent::Apply(QueryConditions& query, const Filter& filter) {
  const std::string& c = filter.column;
  switch (filter.symbol) {
    case kRange:
      ComponentCall::Check(query.Between(c, filter.value, filter.high, -1));
      break;
    case 0:
      ComponentCall::Check(query.Equal(c, filter.value));
      break;
    case 1:
      ComponentCall::Check(query.NotEqual(c, filter.value));
      break;
    case 2:
      ComponentCall::Check(query.UpperBound(c, filter.value, -1));
      break;
    case 3:
      ComponentCall::Check(query.LowerBound(c, filter.value, -1));
      break;
    case 4:
      ComponentCall::Check(query.LowerBound(c, filter.value, 0));
      break;
    case 6:
      ComponentCall::Check(query.UpperBound(c, filter.value, 0));
      break;
    case 5:
    case 8:
      ComponentCall::Check(query.AddOrValue(c, filter.value, -1));
      break;
    default:
      ThrowFailure(com::E_INVALIDARG, "Filter symbol " + std::to_string(filter.symbol) +
                                          " of column " + c + " is not known");
  }
}

HRESULT MasterReaderComponent::LoadMaster(int32_t kind, int32_t from, int32_t to) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    const MasterKind* found = FindMasterKind(kind);
    if (found == nullptr)
      ThrowFailure(com::E_INVALIDARG, "Master kind " + std::to_string(kind) + " is not served");
    const std::lock_guard lock(mutex_);
    kind_ = found;
    from_ = from;
    to_ = to;
    filters_.clear();
    return com::S_OK;
  });
}

HRESULT MasterReaderComponent::GetMasterRecords(int32_t keyKind, const com::Variant& key,
                                                int32_t date, const com::Variant&,
                                                ado::RecordsetPtr* rows) {
  if (rows == nullptr)
    return NullOutput();
  *rows = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    const std::lock_guard lock(mutex_);
    const MasterKind& kind = RequireKind();
    auto query = NewQuery(date);
    if (keyKind == kByCode) {
      ComponentCall::Check(query->Equal(std::string(kind.codeColumn), com::Variant(KeyText(key))));
    } else if ((keyKind == kByHistoryId && !kind.historyIdColumn.empty()) || keyKind == kByRowId) {
      com::Variant id;
      if (com::FAILED(key.ChangeType(com::VT_I4, id)))
        ThrowFailure(com::DISP_E_TYPEMISMATCH, "An id key must be a number");
      const std::string_view column = keyKind == kByRowId ? kind.rowIdColumn : kind.historyIdColumn;
      ComponentCall::Check(query->Equal(std::string(column), id));
    } else {
      ThrowFailure(com::E_INVALIDARG, "Key kind " + std::to_string(keyKind) + " is not served");
    }
    *rows = query->Open(*database::Database::ThreadSession());
    return com::S_OK;
  });
}

HRESULT MasterReaderComponent::OpenRef(int32_t fieldKind, const com::Variant& text, int32_t date,
                                       WindowHandle owner, WindowHandle requester,
                                       int32_t* result) {
  return OpenRefWithOptions(fieldKind, text, 0, 0, 0, date, owner, requester, result);
}

HRESULT MasterReaderComponent::OpenRefWithOptions(int32_t, const com::Variant& text, int32_t,
                                                  int32_t, int32_t, int32_t date,
                                                  WindowHandle owner, WindowHandle requester,
                                                  int32_t* result) {
  if (result == nullptr)
    return NullOutput();
  *result = 1;
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (!ui::IsUiThread())
      ThrowFailure(com::E_FAIL, "A reference window opens on the screens' thread");
    ado::RecordsetPtr rows;
    const MasterKind* kind = nullptr;
    {
      const std::lock_guard lock(mutex_);
      kind = &RequireKind();
      const int32_t at = date != 0 ? date : (from_ != 0 ? from_ : win::Now().Yyyymmdd());
      auto query = NewQuery(at);
      for (const Filter& filter : filters_)
        Apply(*query, filter);
      if (option_ == 0)
        ComponentCall::Check(query->NotEqual(std::string(kind->codeColumn), com::Variant("")));
      rows = query->Open(*database::Database::ThreadSession());
    }
    if (window_)
      window_->Dismiss();
    window_.reset();
    if (rows->RecordCount() == 0)
      return com::S_OK;  // nothing to show: *result stays 1
    // A text of "-1" stands for an empty field, as the screens pass it.
    std::string initial = KeyText(text);
    if (initial == "-1")
      initial.clear();
    window_ = std::make_unique<ReferenceWindow>(
        *kind, std::move(rows), initial, ui::HwndFromParam(owner), ui::HwndFromParam(requester));
    if (!window_->Open())
      ThrowFailure(com::E_FAIL, "The reference window cannot be shown");
    *result = 0;
    return com::S_OK;
  });
}

HRESULT MasterReaderComponent::CloseRef() {
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (window_)
      window_->Dismiss();
    window_.reset();
    return com::S_OK;
  });
}

HRESULT MasterReaderComponent::AddFilter(Filter filter) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    const std::lock_guard lock(mutex_);
    if (filter.column == kTaxWindowClass && RequireKind().table == "TaxRate")
      return com::S_OK;  // every code is offered to every line
    // Checked on a query of its own, so that an unknown column is refused at once.
    auto probe = NewQuery(0);
    Apply(*probe, filter);
    filters_.push_back(std::move(filter));
    return com::S_OK;
  });
}

HRESULT MasterReaderComponent::SetFilter(const std::string& column, int32_t symbol,
                                         const com::Variant& value) {
  return AddFilter(Filter{column, symbol, value, {}});
}

HRESULT MasterReaderComponent::SetRangeFilter(const std::string& column, const com::Variant& low,
                                              const com::Variant& high) {
  return AddFilter(Filter{column, kRange, low, high});
}

HRESULT MasterReaderComponent::ClearFilter() {
  const std::lock_guard lock(mutex_);
  filters_.clear();
  return com::S_OK;
}

HRESULT MasterReaderComponent::SetRefFlag(int16_t) {
  return com::S_OK;
}
HRESULT MasterReaderComponent::SetRefValue(int16_t) {
  return com::S_OK;
}
HRESULT MasterReaderComponent::SetRefOption(int32_t) {
  return com::S_OK;
}
HRESULT MasterReaderComponent::SetTaxPayMode(int32_t) {
  return com::S_OK;
}
HRESULT MasterReaderComponent::SetWindowOption(int32_t) {
  return com::S_OK;
}

HRESULT MasterReaderComponent::SetOption(int32_t option) {
  const std::lock_guard lock(mutex_);
  option_ = option;
  return com::S_OK;
}

}  // namespace components
