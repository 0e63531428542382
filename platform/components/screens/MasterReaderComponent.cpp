/*
 * Serves key lookups and a reference window for the one master chosen by LoadMaster. Both paths
 * start from NewQuery, which brings the kind's fixed conditions, the reference date and the code
 * order; the stored filters shape only the window. A screen loads a master, then sets its filters,
 * then opens the window, because loading drops the filters of the master before. For the tax code
 * master both paths can extend the rows read with codes from nuvtools::FormTaxCodes.
 */
#include "platform/components/screens/MasterReaderComponent.h"

#include <algorithm>
#include <functional>

#include "platform/components/query/QueryConditions.h"
#include "platform/components/screens/OutputImagePages.h"
#include "platform/components/screens/ReferenceWindow.h"
#include "platform/database/Database.h"
#include "platform/tools/TaxCodes.h"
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

// Strips blanks at the end only, so that a code padded to its column width equals the bare one.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

// Whether a window class offers the form codes of `side`: 3 (the goods lines) a sale's, a
// purchase's and an import's, 4 (the returns and discounts) a return's; no class every side. Class
// 0 (every line) is the master's own codes, which are always offered.
bool OfferedFor(char side, const std::vector<int16_t>& classes) {
  if (classes.empty())
    return true;
  // One matching class is enough: classes 3 and 4 together offer sides 1 to 5, while class 0 alone
  // offers none of the form codes.
  for (const int16_t c : classes) {
    if ((c == 3 && (side == '1' || side == '3' || side == '5')) ||
        (c == 4 && (side == '2' || side == '4')))
      return true;
  }
  return false;
}

// The tax codes the screens put in a line by their form (nuvtools::FormTaxCodes) that the
// company's master `rows` lacks, added to them as its rows: each `wanted` one that is in force at
// `date` (any date for 0); the rows then in code order.
void AddFormTaxCodes(ado::Recordset& rows, int32_t date,
                     const std::function<bool(const nuvtools::TaxCodeRecord&)>& wanted) {
  // The codes already in the rows are collected first, so that the company's own row for a code
  // wins over the form's.
  std::vector<std::string> held;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
    held.push_back(Trimmed(PrintedText(rows.GetValue("TaxRateCode"))));
  // Writes a column only when the recordset has it, so a missing column does not stop the row from
  // being added.
  const auto set = [&](const char* column, const com::Variant& value) {
    if (rows.FieldIndex(column) >= 0)
      rows.SetValue(column, value);
  };
  for (const nuvtools::TaxCodeRecord& code : nuvtools::FormTaxCodes()) {
    // The start date counts and the end date does not; an end of 0 is open. A code from 100 to 200
    // is in force at 100 and 199 but not at 200.
    const bool inForce = date == 0 || (code.TaxRateStartDate <= date &&
                                       (code.TaxRateEndDate == 0 || date < code.TaxRateEndDate));
    if (!inForce || !wanted(code) ||
        std::find(held.begin(), held.end(), code.TaxRateCode) != held.end())
      continue;
    rows.AddNew();
    set("TaxRateID", com::Variant(int32_t{0}));
    set("TaxRateCode", com::Variant(code.TaxRateCode));
    set("TaxRateName", com::Variant(code.TaxRateName));
    set("TaxRateRate", com::Variant(code.TaxRateRate));
    set("TaxRateCodeKbn", com::Variant(code.TaxRateCodeKbn));
    set("TaxRateReducedFlg", com::Variant(code.TaxRateReducedFlg));
    set("TaxRateStartDate", com::Variant(code.TaxRateStartDate));
    set("TaxRateEndDate", com::Variant(code.TaxRateEndDate));
    rows.Update();
  }
  // The added rows must be sorted in among the master's, and the cursor goes back to the start for
  // whoever reads the rows next.
  rows.Sort("TaxRateCode");
  rows.MoveFirst();
}

bool IsTaxCodes(const MasterKind& kind) {
  return kind.table == "TaxRate";
}

}  // namespace

MasterReaderComponent::MasterReaderComponent() = default;

MasterReaderComponent::~MasterReaderComponent() {
  // The window lives on the user-interface thread; released elsewhere, it is handed there.
  if (window_ && !ui::IsUiThread()) {
    // Ownership is given up before the task is posted, so the window is deleted once, by the task.
    // The task captures the window alone, because the reader is gone by the time it runs.
    ReferenceWindow* window = window_.release();
    ui::PostTask([window] { delete window; });
  }
}

// Called with mutex_ held, since it reads kind_. The reference outlives the lock: it points into
// the permanent list behind FindMasterKind.
const MasterKind& MasterReaderComponent::RequireKind() const {
  if (kind_ == nullptr)
    ThrowFailure(com::E_FAIL, "The master reader has no master loaded");
  return *kind_;
}

// Starts the query for the loaded master. A date of 0, or a kind without dated versions, sets no
// reference date. Check turns a failed step into a failure of the whole call.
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
  // Symbols 2 and 6 both set an upper bound, 3 and 4 a lower one; the last argument tells the two
  // of a pair apart. Symbols 5 and 8 do the same thing, and 7 is refused like any unknown number.
  // The high value is read for kRange only.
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
    // Looked up before any state changes, so an unknown number leaves the former master and its
    // filters in force.
    const MasterKind* found = FindMasterKind(kind);
    if (found == nullptr)
      ThrowFailure(com::E_INVALIDARG, "Master kind " + std::to_string(kind) + " is not served");
    const std::lock_guard lock(mutex_);
    kind_ = found;
    from_ = from;
    to_ = to;
    // The filters name columns of the former master and would not fit the new one. option_ is kept
    // across loads.
    filters_.clear();
    windowClasses_.clear();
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
      // The code is compared as text, so a key that arrives as a number is first turned into its
      // printed form.
      ComponentCall::Check(query->Equal(std::string(kind.codeColumn), com::Variant(KeyText(key))));
    } else if ((keyKind == kByHistoryId && !kind.historyIdColumn.empty()) || keyKind == kByRowId) {
      // Key kind 1 gets here only when the master has a history id column; otherwise it ends in
      // the refusal below. The key may have any type that converts to a 32-bit integer.
      com::Variant id;
      if (com::FAILED(key.ChangeType(com::VT_I4, id)))
        ThrowFailure(com::DISP_E_TYPEMISMATCH, "An id key must be a number");
      const std::string_view column = keyKind == kByRowId ? kind.rowIdColumn : kind.historyIdColumn;
      ComponentCall::Check(query->Equal(std::string(column), id));
    } else {
      ThrowFailure(com::E_INVALIDARG, "Key kind " + std::to_string(keyKind) + " is not served");
    }
    *rows = query->Open(*database::Database::ThreadSession());
    // A code the screens make is known as the master's are.
    if (keyKind == kByCode && IsTaxCodes(kind) && (*rows)->RecordCount() == 0) {
      // Reached only when the master has no row for the code. The date passed below is 0, so a
      // code no longer in force is still found and an old line can show its name.
      const std::string code = Trimmed(KeyText(key));
      AddFormTaxCodes(
          **rows, 0, [&](const nuvtools::TaxCodeRecord& form) { return form.TaxRateCode == code; });
    }
    return com::S_OK;
  });
}

HRESULT MasterReaderComponent::OpenRef(int32_t fieldKind, const com::Variant& text, int32_t date,
                                       WindowHandle owner, WindowHandle requester,
                                       int32_t* result) {
  // The three options are passed as 0, and OpenRefWithOptions reads neither them nor the field
  // kind.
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
    // Rows and kind are fetched under the lock, but the window is opened after its release: window
    // code calling back into the reader would otherwise wait for a mutex its own thread holds.
    ado::RecordsetPtr rows;
    const MasterKind* kind = nullptr;
    {
      const std::lock_guard lock(mutex_);
      kind = &RequireKind();
      // The caller's date comes first, then the start given to LoadMaster, then today.
      const int32_t at = date != 0 ? date : (from_ != 0 ? from_ : win::Now().Yyyymmdd());
      auto query = NewQuery(at);
      for (const Filter& filter : filters_)
        Apply(*query, filter);
      // With the initial option of -1, rows with an empty code are listed too.
      if (option_ == 0)
        ComponentCall::Check(query->NotEqual(std::string(kind->codeColumn), com::Variant("")));
      rows = query->Open(*database::Database::ThreadSession());
      // Beside the master's codes, those the screens put in the lines it is opened for.
      if (IsTaxCodes(*kind))
        AddFormTaxCodes(*rows, date, [this](const nuvtools::TaxCodeRecord& form) {
          // The first character of a form code is its side. The caller's own date goes in here,
          // not the default worked out above, so a date of 0 offers form codes of every period.
          return OfferedFor(form.TaxRateCode[0], windowClasses_);
        });
    }
    // The old window goes only after the new rows were read: a failing query leaves it open, while
    // an empty result closes it.
    if (window_)
      window_->Dismiss();
    window_.reset();
    if (rows->RecordCount() == 0)
      return com::S_OK;  // nothing to show: *result stays 1
    // A text of "-1" stands for an empty field, as the screens pass it.
    std::string initial = KeyText(text);
    if (initial == "-1")
      initial.clear();
    // The window takes over the recordset; rows must not be used after this.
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
    // kTaxWindowClass is a setting in the shape of a filter, so it is caught before the column
    // check. For other masters the name is checked like any column.
    if (filter.column == kTaxWindowClass && IsTaxCodes(RequireKind())) {
      // The master's codes are offered to every line; the class chooses the screens' own.
      com::Variant number;
      // Classes add up over several calls. A value that does not convert to a 16-bit number is
      // passed over, and the call still succeeds.
      if (com::SUCCEEDED(filter.value.ChangeType(com::VT_I2, number)))
        windowClasses_.push_back(number.i2());
      return com::S_OK;
    }
    // Checked on a query of its own, so that an unknown column is refused at once.
    auto probe = NewQuery(0);
    // A refusal throws here, before the filter is stored, so filters_ holds only filters that
    // Apply has accepted for the loaded master.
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

// Drops filters and window classes but keeps the loaded master and the option. A window already
// open keeps its rows.
HRESULT MasterReaderComponent::ClearFilter() {
  const std::lock_guard lock(mutex_);
  filters_.clear();
  windowClasses_.clear();
  return com::S_OK;
}

// This setter and the four after it accept their value without keeping it; lookups and the window
// do not depend on them.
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

// Takes effect at the next OpenRef.
HRESULT MasterReaderComponent::SetOption(int32_t option) {
  const std::lock_guard lock(mutex_);
  option_ = option;
  return com::S_OK;
}

}  // namespace components
