/*
 * Holds company data that loader threads read in the background. Start makes and starts one loader
 * for each requested kind, and a getter waits through WaitLoader for the loader it depends on.
 * Once that thread has ended, Publish copies its result into the cache's own members and the
 * loader is dropped, so those members need no lock while one thread does the reading. Only the
 * error text and the shared company component are reached from loader threads, and each has its
 * own mutex.
 */
#include "client/detaillist/CompDataCache.h"

#include <new>

#include "client/detaillist/CompDataLoaders.h"
#include "client/detaillist/DetailValues.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/win/NamedMutex.h"

namespace j6390 {
namespace {

constexpr char kNoMemory[] = "メモリの確保に失敗しました。";
constexpr char kNoThread[] = "スレッドの生成に失敗しました。";

// Turns a kind bit into its index in loaders_: 0x10 shifted right by 4 is 1, so kCompanyLast has
// position 4. Exactly one bit must be set; with 0 the loop would find no end.
int PositionOf(uint8_t kind) {
  int position = 0;
  while ((kind >> position) != 1)
    ++position;
  return position;
}

}  // namespace

// Defined here and not in the header, where CompDataLoader is only declared: the unique_ptr
// members need the complete type.
CCompDataCache::CCompDataCache() = default;

CCompDataCache::~CCompDataCache() {
  // A loader's thread must end before the loader goes: each is waited for briefly, and then for
  // as long as it takes.
  for (std::unique_ptr<CompDataLoader>& loader : loaders_) {
    if (loader && loader->started() && !loader->WaitFor(tearDownWait_))
      loader->WaitFor(std::chrono::milliseconds::max());
    loader.reset();
  }
}

CCompDataCache* CCompDataCache::GetInstance() {
  // Made on the first call from the user-interface thread, before any loader runs; it lives as
  // long as the library and waits for its loaders when it goes.
  static std::unique_ptr<CCompDataCache> instance;
  if (!instance) {
    try {
      instance = std::make_unique<CCompDataCache>();
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  return instance.get();
}

// Works in two passes: the first makes the loaders asked for, the second starts each one not yet
// started, including one left over from an earlier call that failed. On failure, loaders already
// started keep running and are published as usual.
bool CCompDataCache::Start(uint8_t kinds) {
  for (int position = 0; position < kPositions; ++position) {
    const auto kind = static_cast<uint8_t>(1u << position);
    if ((kinds & kind) == 0)
      continue;
    std::unique_ptr<CompDataLoader>& held = loaders_[static_cast<size_t>(position)];
    if (held && held->started() && !held->HasEnded())
      continue;  // still loading: the readers wait for this one
    if (held && held->started())
      WaitLoader(position);  // ended: publish what it read before loading again
    try {
      held = std::make_unique<CompDataLoader>(*this, kind);
    } catch (const std::bad_alloc&) {
      SetErrorText(kNoMemory);
      return false;
    }
  }
  for (std::unique_ptr<CompDataLoader>& loader : loaders_) {
    if (loader && !loader->started() && !loader->Start()) {
      SetErrorText(kNoThread);
      return false;
    }
  }
  return true;
}

// False means only that the wait ran out; the loader stays in its slot for the next reader. An
// unknown position, an empty slot or a loader never started gives true at once, so true alone
// doesn't prove that data was loaded.
bool CCompDataCache::WaitLoader(int position) {
  if (position < 0 || position >= kPositions)
    return true;
  std::unique_ptr<CompDataLoader>& loader = loaders_[static_cast<size_t>(position)];
  if (!loader || !loader->started())
    return true;
  if (!loader->WaitFor(loaderWait_))
    return false;
  Publish(*loader);
  // Dropping the loader after publishing keeps its rows from being added a second time and frees
  // the slot for a later Start.
  loader.reset();
  return true;
}

void CCompDataCache::Publish(CompDataLoader& loader) {
  switch (loader.kind()) {
    case kCompanies:
      companies_.insert(companies_.end(), loader.rows.begin(), loader.rows.end());
      break;
    case kTerms:
      terms_.insert(terms_.end(), loader.terms.begin(), loader.terms.end());
      break;
    case kYears:
      years_.insert(years_.end(), loader.rows.begin(), loader.rows.end());
      break;
    case kOwnCompany:
      ownCompany_.insert(ownCompany_.end(), loader.rows.begin(), loader.rows.end());
      break;
    case kCompanyLast:
      // A loader that ended without a value leaves the stored one as it was.
      if (loader.companyLast)
        companyLast_ = *loader.companyLast;
      break;
    case kCodeHistory:
      codeHistory_.insert(codeHistory_.end(), loader.codeHistory.begin(), loader.codeHistory.end());
      break;
    case kOrganisationHistory:
      organisationHistory_.insert(organisationHistory_.end(), loader.organisationHistory.begin(),
                                  loader.organisationHistory.end());
      break;
    case kLock:
      if (loader.lockFlag)
        lockFlag_ = *loader.lockFlag;
      break;
    default:
      break;
  }
}

// The fixed value 1 stands in only when the wait runs out. With no loader in the slot the stored
// companyLast_ is read, even if nothing was ever loaded into it. The getters below follow the same
// pattern.
int16_t CCompDataCache::GetDateStyle() {
  return WaitLoader(PositionOf(kCompanyLast)) ? companyLast_.dateMode : int16_t{1};
}

int32_t CCompDataCache::GetEarliestDate() {
  return WaitLoader(PositionOf(kCompanyLast)) ? companyLast_.earliestDate : 18680908;
}

int32_t CCompDataCache::GetLastValueA() {
  return WaitLoader(PositionOf(kCompanyLast)) ? companyLast_.valueA : 1;
}

int16_t CCompDataCache::GetLastValueB() {
  return WaitLoader(PositionOf(kCompanyLast)) ? companyLast_.valueB : int16_t{0};
}

int16_t CCompDataCache::GetLastValueD() {
  return WaitLoader(PositionOf(kCompanyLast)) ? companyLast_.valueD : int16_t{2};
}

int32_t CCompDataCache::GetLockFlag() {
  return WaitLoader(PositionOf(kLock)) ? lockFlag_ : 0;
}

// The pointer leads into terms_, so it holds only until a later publishing of terms adds rows and
// may move the vector. When the wait runs out, the terms published so far are searched.
const CompTermInfo* CCompDataCache::FindTerm(int32_t date) {
  WaitLoader(PositionOf(kTerms));
  for (const CompTermInfo& term : terms_) {
    // The start day belongs to the term and the end day does not: a term from 20240401 to 20250401
    // holds 20250331 but not 20250401.
    if (term.start <= date && term.end > date)
      return &term;
  }
  return nullptr;
}

int16_t CCompDataCache::GetHHistoryValue1(int16_t classNumber, std::string_view group,
                                          int32_t date) {
  WaitLoader(PositionOf(kCodeHistory));
  for (const HHistoryInfo& h : codeHistory_) {
    // Class, group and date must all match; the first such row in load order wins, and 0 means
    // none was found.
    if (h.classNumber == classNumber && h.group == group && h.start <= date && h.end > date)
      return h.value1;
  }
  return 0;
}

int16_t CCompDataCache::GetHHistoryValue2(int16_t classNumber, std::string_view group,
                                          int32_t date) {
  WaitLoader(PositionOf(kCodeHistory));
  for (const HHistoryInfo& h : codeHistory_) {
    if (h.classNumber == classNumber && h.group == group && h.start <= date && h.end > date)
      return h.value2;
  }
  return 0;
}

// Gives the earliest start and the latest end over the matching rows, without regard to gaps
// between them. Both results are 0 when no row matches, and either pointer may be null.
void CCompDataCache::GetHHistoryRange(int16_t classNumber, std::string_view group, int16_t value,
                                      int32_t* earliest, int32_t* latest) {
  WaitLoader(PositionOf(kCodeHistory));
  int32_t first = 0, last = 0;
  for (const HHistoryInfo& h : codeHistory_) {
    // The value narrows the search only above 3; with 3 or less, rows of any value1 count.
    if (h.classNumber != classNumber || h.group != group || (value > 3 && h.value1 != value))
      continue;
    // Zero means no start has been taken yet, so the first matching row always sets it.
    if (first == 0 || h.start <= first)
      first = h.start;
    if (h.end >= last)
      last = h.end;
  }
  if (earliest != nullptr)
    *earliest = first;
  if (latest != nullptr)
    *latest = last;
}

int16_t CCompDataCache::GetSHistoryValue(int32_t date) {
  WaitLoader(PositionOf(kOrganisationHistory));
  for (const SHistoryInfo& s : organisationHistory_) {
    if (s.start <= date && s.end > date)
      return s.value;
  }
  // Dates outside every loaded period give 3, as does an empty history.
  return 3;
}

// Returns a copy made under the lock, since a loader thread may replace the text at any time.
std::string CCompDataCache::GetErrorText() const {
  std::lock_guard lock(errorMutex_);
  return errorText_;
}

void CCompDataCache::SetErrorText(std::string text) {
  std::lock_guard lock(errorMutex_);
  errorText_ = std::move(text);
}

// The named mutex is always taken before companyMutex_, and both are held while the component is
// made, so a second thread waits and then finds it ready. A failure leaves company_ null, and the
// next call tries again.
com::ComPtr<components::ICompanyInfo> CCompDataCache::GetCompObject() {
  // One company component for the loaders of every thread; made once, under the name other
  // processes make theirs under too.
  win::NamedMutex named("LOAD_GETCOMP");
  named.Lock();
  com::ComPtr<components::ICompanyInfo> company;
  {
    std::lock_guard lock(companyMutex_);
    if (!company_) {
      com::ComPtr<components::ICompanyInfo> made;
      const com::HRESULT hr = com::CreateInstance(components::kClsidCompanyInfoComponent, made);
      if (com::FAILED(hr) || !made) {
        // The component's own description is preferred; otherwise the result code is described,
        // with E_NOINTERFACE used when the call succeeded but gave no object.
        const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
        SetErrorText(
            info && !info->description.empty()
                ? info->description
                : com::ComError::DescribeHResult(com::FAILED(hr) ? hr : com::E_NOINTERFACE));
      } else {
        company_ = made;
      }
    }
    // The pointer is copied while the lock is held, because another thread may be setting
    // company_.
    company = company_;
  }
  named.Release();
  return company;
}

}  // namespace j6390
