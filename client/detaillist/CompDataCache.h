// CCompDataCache: the company data the detail list screens need before they lay out their
// controls and rows (the date display, the earliest valid date, ...), read by loader threads
// (CompDataLoaders.h) while the screen is being built, and waited for only where a value is
// read. One cache serves every detail list window of the process (GetInstance).
//
// A loader writes only its own result; the cache publishes that result when it sees the
// loader's thread end (WaitLoader), so a reader never sees a record half loaded, and a loader
// that is still running is never started again (a second window waits for the same one). A
// loader that does not end within the wait keeps its place and is waited for again by the next
// reader; tearing the cache down waits for every loader's end.
//
// User-interface thread, but the last error text, which loaders set too.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/detaillist/CompDataRecords.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/CompanyInterfaces.h"

namespace j6390 {

class CompDataLoader;

class CCompDataCache {
 public:
  enum Kind : uint8_t {
    kCompanies = 0x01,
    kTerms = 0x02,
    kYears = 0x04,
    kOwnCompany = 0x08,
    kCompanyLast = 0x10,
    kCodeHistory = 0x20,
    kOrganisationHistory = 0x40,
    kLock = 0x80,
  };
  static constexpr int kPositions = 8;
  static constexpr std::chrono::milliseconds kLoaderWait{30000};
  static constexpr std::chrono::milliseconds kTearDownWait{3000};

  CCompDataCache();
  ~CCompDataCache();  // waits for every loader's end
  CCompDataCache(const CCompDataCache&) = delete;
  CCompDataCache& operator=(const CCompDataCache&) = delete;

  // The process's cache, made on the first call; null (with the error text set) when it cannot
  // be made.
  static CCompDataCache* GetInstance();

  // Starts the loaders of the kind bits that are not running already; false, with the error
  // text set, when one cannot be made or started.
  bool Start(uint8_t kinds);
  // True when the loader of `position` has ended (its values then published) or there is none.
  bool WaitLoader(int position);

  // The values; the time-out value when the loader does not end within the wait.
  int16_t GetDateStyle();     // the company's date-mode flag: not 0 the era form; 1
  int32_t GetEarliestDate();  // the earliest valid date; 18680908
  int32_t GetLastValueA();    // the company's closing day; 1
  int16_t GetLastValueB();    // the sales tax-inclusion setting; 0
  int16_t GetLastValueD();    // the sales rounding setting; 2
  int32_t GetLockFlag();      // 1 when the signed-in user has rights; 0
  const CompTermInfo* FindTerm(int32_t date);
  int16_t GetHHistoryValue1(int16_t classNumber, std::string_view group, int32_t date);
  int16_t GetHHistoryValue2(int16_t classNumber, std::string_view group, int32_t date);
  void GetHHistoryRange(int16_t classNumber, std::string_view group, int16_t value,
                        int32_t* earliest, int32_t* latest);
  int16_t GetSHistoryValue(int32_t date);

  std::string GetErrorText() const;
  void SetErrorText(std::string text);
  // The company component the company loaders share, made once; null (error text set) when it
  // cannot be made.
  com::ComPtr<components::ICompanyInfo> GetCompObject();

  // Tests shorten the waits to see a loader that does not end at once.
  void SetWaits(std::chrono::milliseconds loader, std::chrono::milliseconds tearDown) {
    loaderWait_ = loader;
    tearDownWait_ = tearDown;
  }

  const std::vector<CompRow>& companies() const { return companies_; }
  const std::vector<CompTermInfo>& terms() const { return terms_; }
  const std::vector<CompRow>& years() const { return years_; }
  const std::vector<CompRow>& ownCompany() const { return ownCompany_; }
  const CompLastInfo& companyLast() const { return companyLast_; }

 private:
  void Publish(CompDataLoader& loader);

  std::vector<CompRow> companies_;
  std::vector<CompTermInfo> terms_;
  std::vector<CompRow> years_;
  std::vector<CompRow> ownCompany_;
  CompLastInfo companyLast_;
  std::vector<HHistoryInfo> codeHistory_;
  std::vector<SHistoryInfo> organisationHistory_;
  int32_t lockFlag_ = 0;
  std::array<std::unique_ptr<CompDataLoader>, kPositions> loaders_;

  mutable std::mutex errorMutex_;
  std::string errorText_;
  std::mutex companyMutex_;
  com::ComPtr<components::ICompanyInfo> company_;
  std::chrono::milliseconds loaderWait_ = kLoaderWait;
  std::chrono::milliseconds tearDownWait_ = kTearDownWait;
};

}  // namespace j6390
