// The company data cache on a real site: its accessors as a table (the company's values once
// the loader has ended, their time-out values while it has not), two windows reading at once,
// and a loader's COM error kept as the error text. The company component stands in front of the
// real one's CLSID, to hold its answer back or fail it.
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "client/detaillist/CompDataCache.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "tests/client/detaillist/DetailListSite.h"

namespace {

using components::ICompanyInfo;
using j6390::CCompDataCache;

// The loader calls in while the test changes the flags, so the flags and the counter are touched
// just under the mutex. Calls that are neither held nor failed go on to the real component.
class StandInCompany : public com::Object<StandInCompany, ICompanyInfo> {
 public:
  explicit StandInCompany(com::ComPtr<ICompanyInfo> real) : real_(std::move(real)) {}

  com::HRESULT GetCompanyInfo(ado::RecordsetPtr& rows) override {
    {
      std::unique_lock lock(mutex_);
      // Counted before the wait, so a call that is still held back is already included.
      ++calls_;
      // The predicate lets a call through at once when nothing is held and sends a woken thread
      // back to sleep if the hold is still on.
      changed_.wait(lock, [this] { return !holdBack_; });
      if (fail_) {
        // The error information is set before the failure returns, so that the caller can pick up
        // its text.
        com::SetErrorInfo(
            com::ErrorInfo{ICompanyInfo::kIid, "CompanyInfo", "会社情報を読めません。"});
        return com::E_FAIL;
      }
    }
    // The lock has ended with the block above, so HoldBack and calls do not have to wait for the
    // real component's read.
    return real_->GetCompanyInfo(rows);
  }
  com::HRESULT GetOwnCompany(int32_t date, int32_t a, int32_t b, const std::string& text,
                             ado::RecordsetPtr& rows) override {
    return real_->GetOwnCompany(date, a, b, text, rows);
  }

  // The flag changes under the mutex so that a waiting call cannot miss it; the notification
  // follows once the lock is released.
  void HoldBack(bool on) {
    {
      std::lock_guard lock(mutex_);
      holdBack_ = on;
    }
    changed_.notify_all();
  }
  // Nothing turns the failure off again. A call already held back fails too, since the flag is
  // read after the wait.
  void Fail() {
    std::lock_guard lock(mutex_);
    fail_ = true;
  }
  int calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  com::ComPtr<ICompanyInfo> real_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool holdBack_ = false;
  bool fail_ = false;
  int calls_ = 0;
};

class CompDataCacheTest : public detaillist_test::DetailListSite {
 protected:
  void SetUp() override {
    DetailListSite::SetUp();
    // A fatal assertion in the base SetUp ends just that function, so without this test the code
    // below would run on a site that is not ready.
    if (HasFatalFailure())
      return;
    // These values come back in the accessor table's loaded column. Date mode 1 equals its
    // time-out value, so that accessor alone cannot tell the two states apart; the start date and
    // the closing day can.
    Execute(
        "UPDATE CompLast SET CompLastDateMode = 1, CompLastStartDate = 20230401, "
        "CompLastShimekiriDate = 20, CompLastUriageUchizeiTax = 1, CompLastHasuuWayHanbai = 0");
    com::ComPtr<ICompanyInfo> real;
    ASSERT_EQ(com::CreateInstance(components::kClsidCompanyInfoComponent, real), com::S_OK);
    company_ = com::MakeObject<StandInCompany>(real);
    // Every creation hands out the same object, so its call count adds up over several loaders.
    override_ = std::make_unique<com::ClassOverride>(
        components::kClsidCompanyInfoComponent,
        [this](const com::IID& iid, void** out) { return company_->QueryInterface(iid, out); });
  }
  void TearDown() override {
    // A loader still held back must be let go first. The test for null covers a SetUp that ended
    // early.
    if (company_)
      company_->HoldBack(false);
    // The override goes before the object because its function dereferences company_.
    override_.reset();
    company_ = nullptr;
    DetailListSite::TearDown();
  }

  com::ComPtr<StandInCompany> company_;
  std::unique_ptr<com::ClassOverride> override_;
};

struct Accessor {
  const char* name;
  std::function<int32_t(CCompDataCache&)> read;
  int32_t loaded;   // the company's value once the loader has ended
  int32_t timeOut;  // while it has not
};

const std::vector<Accessor>& Accessors() {
  static const std::vector<Accessor> accessors = {
      {"GetDateStyle", [](CCompDataCache& c) { return int32_t{c.GetDateStyle()}; }, 1, 1},
      {"GetEarliestDate", [](CCompDataCache& c) { return c.GetEarliestDate(); }, 20230401,
       18680908},
      {"GetLastValueA", [](CCompDataCache& c) { return c.GetLastValueA(); }, 20, 1},
      {"GetLastValueB", [](CCompDataCache& c) { return int32_t{c.GetLastValueB()}; }, 1, 0},
      {"GetLastValueD", [](CCompDataCache& c) { return int32_t{c.GetLastValueD()}; }, 0, 2},
  };
  return accessors;
}

TEST_F(CompDataCacheTest, TheAccessorsAnswerTheCompanysValuesOrTheirTimeOutValues) {
  CCompDataCache cache;
  // The hold must be on before Start, or the loader could end before the time-out values are read.
  company_->HoldBack(true);
  ASSERT_TRUE(cache.Start(CCompDataCache::kCompanyLast));
  // With a wait of zero the accessors give up at once instead of slowing the test.
  cache.SetWaits(std::chrono::milliseconds(0), CCompDataCache::kTearDownWait);
  for (const Accessor& accessor : Accessors()) {
    SCOPED_TRACE(accessor.name);
    EXPECT_EQ(accessor.read(cache), accessor.timeOut);
  }
  EXPECT_EQ(cache.GetSHistoryValue(20240515), 3) << "no department code period loaded";
  EXPECT_EQ(cache.GetLockFlag(), 0);

  company_->HoldBack(false);
  // The same cache now waits for its loader, which shows that an earlier time-out value is not
  // kept.
  cache.SetWaits(CCompDataCache::kLoaderWait, CCompDataCache::kTearDownWait);
  for (const Accessor& accessor : Accessors()) {
    SCOPED_TRACE(accessor.name);
    EXPECT_EQ(accessor.read(cache), accessor.loaded);
  }
  EXPECT_EQ(cache.GetErrorText(), "");
}

TEST_F(CompDataCacheTest, AKindNeverStartedAnswersTheFreshValuesAtOnce) {
  CCompDataCache cache;
  // No kind is asked for, so there is no loader to wait for: the answers are the zeros of a fresh
  // record, not time-out values such as 18680908.
  EXPECT_TRUE(cache.Start(0));
  EXPECT_EQ(cache.GetDateStyle(), 0);
  EXPECT_EQ(cache.GetEarliestDate(), 0);
  EXPECT_EQ(cache.FindTerm(20240515), nullptr);
  // Preset to -1 so that the zeros below prove that both outputs are written.
  int32_t earliest = -1, latest = -1;
  cache.GetHHistoryRange(1, "100", 0, &earliest, &latest);
  EXPECT_EQ(earliest, 0);
  EXPECT_EQ(latest, 0);
  EXPECT_EQ(company_->calls(), 0);
}

TEST_F(CompDataCacheTest, TwoWindowsOpenedAtOnceShareOneLoaderAndReadTheSameValues) {
  CCompDataCache cache;
  company_->HoldBack(true);
  ASSERT_TRUE(cache.Start(CCompDataCache::kCompanyLast));  // the first window
  ASSERT_TRUE(cache.Start(CCompDataCache::kCompanyLast));  // the second, while it loads
  cache.SetWaits(std::chrono::milliseconds(0), CCompDataCache::kTearDownWait);
  EXPECT_EQ(cache.GetEarliestDate(), 18680908) << "nothing half loaded is read";
  company_->HoldBack(false);
  cache.SetWaits(CCompDataCache::kLoaderWait, CCompDataCache::kTearDownWait);
  const int32_t first = cache.GetEarliestDate();
  const int16_t style = cache.GetDateStyle();
  EXPECT_EQ(first, 20230401);
  EXPECT_EQ(style, 1);
  // A later window loads again; what the first read stays until the new loader has ended.
  Execute("UPDATE CompLast SET CompLastStartDate = 20240101");
  company_->HoldBack(true);
  ASSERT_TRUE(cache.Start(CCompDataCache::kCompanyLast));
  // companyLast() gives the record as it stands while the new loader is held; GetEarliestDate
  // below waits and sees the new date.
  EXPECT_EQ(cache.companyLast().earliestDate, 20230401);
  company_->HoldBack(false);
  EXPECT_EQ(cache.GetEarliestDate(), 20240101);
  // Three starts but two calls: the second start joined the loader already running.
  EXPECT_EQ(company_->calls(), 2);
}

TEST_F(CompDataCacheTest, ALoadersComErrorIsKeptAsTheErrorText) {
  CCompDataCache cache;
  company_->Fail();
  ASSERT_TRUE(cache.Start(CCompDataCache::kCompanyLast));
  // The loader has ended, though with an error, so the answer is the untouched 0 and not the
  // time-out value 1.
  EXPECT_EQ(cache.GetDateStyle(), 0) << "the record as it was, not the time-out value";
  EXPECT_EQ(cache.GetEarliestDate(), 0);
  EXPECT_EQ(cache.GetErrorText(), "会社情報を読めません。");
}

TEST_F(CompDataCacheTest, TearingDownWaitsForALoaderStillRunning) {
  auto cache = std::make_unique<CCompDataCache>();
  company_->HoldBack(true);
  ASSERT_TRUE(cache->Start(CCompDataCache::kCompanyLast | CCompDataCache::kTerms));
  cache->SetWaits(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
  EXPECT_EQ(cache->GetDateStyle(), 1);
  // The release needs its own thread because this one may be blocked in the cache's destructor. It
  // can run before or during reset(), and the test must pass either way.
  std::thread release([this] { company_->HoldBack(false); });
  cache.reset();
  release.join();
  EXPECT_EQ(company_->calls(), 1);
}

}  // namespace
