// The fetch of a detail list's rows: the row filters of both variants as tables, a row source
// that answers late (the time-out, then a reload and the document's end while it still runs)
// and one that fails (its error text, the rows fetched before kept). The sources stand in front
// of the real one's CLSID, as a test factory.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "client/detaillist/NDfDetailThreadJ6390.h"
#include "client/detaillist/NDfDetailThreadP9470.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/DetailListInterfaces.h"
#include "tests/client/detaillist/DetailListSite.h"

namespace {

using com::Variant;
using components::IDetailRowSource;
namespace sample = components::sample;

// Row types 9, 11, 13 and 15 depend on the switch; the other types up to 15 stay with or without
// it.
TEST(DetailRowFilters, TheSalesAndPurchaseListsDropTheTaxTotalsWithoutTheSwitch) {
  for (int32_t type = 1; type <= 15; ++type) {
    SCOPED_TRACE(type);
    EXPECT_TRUE(j6390::KeepsSalesRow(type, true));
    const bool taxTotal = type == 9 || type == 11 || type == 13 || type == 15;
    EXPECT_EQ(j6390::KeepsSalesRow(type, false), !taxTotal);
  }
}

TEST(DetailRowFilters, TheShipmentListKeepsRowsByGotoAndSeparateDetailTypes) {
  struct Case {
    int16_t gotoType, betumeisaiType;
    std::set<int32_t> dropped;
  };
  // Types 4 and 7 are dropped in each case, while 5 and 6 depend on both settings. Go-to type 1
  // loses them with separate-detail type 0 and keeps them with 20; go-to type 21 loses 6 even with
  // 20.
  const std::vector<Case> cases = {
      {11, 0, {4, 7}},      {14, 20, {4, 7}},       {20, 10, {4, 7}},       {44, 0, {4, 7}},
      {46, 20, {4, 7}},     {21, 20, {4, 6, 7}},    {21, 10, {4, 5, 6, 7}}, {1, 20, {4, 7}},
      {1, 0, {4, 5, 6, 7}}, {15, 10, {4, 5, 6, 7}}, {43, 20, {4, 7}},
  };
  for (const Case& c : cases) {
    for (int32_t type = 1; type <= 7; ++type) {
      SCOPED_TRACE("go-to " + std::to_string(c.gotoType) + ", separate-detail " +
                   std::to_string(c.betumeisaiType) + ", row type " + std::to_string(type));
      EXPECT_EQ(j6390::ShipmentKeepsRow(type, c.gotoType, c.betumeisaiType),
                c.dropped.count(type) == 0);
    }
  }
}

// A row source in front of the real one: it can hold a batch back until released, or fail the
// batches after the first with an error of its own.
class StandInSource : public com::Object<StandInSource, IDetailRowSource> {
 public:
  explicit StandInSource(com::ComPtr<IDetailRowSource> real) : real_(std::move(real)) {}

  com::HRESULT OpenDetails(ado::Recordset* condition, int32_t kind) override {
    return real_->OpenDetails(condition, kind);
  }
  // Runs on the fetching thread while the test steers it from its own, so the shared fields are
  // touched only under the mutex. The real source is called after the lock is released, so a slow
  // batch does not block the steering calls.
  com::HRESULT GetNextRows(int32_t count, com::ComPtr<com::IUnknown>& rows) override {
    {
      std::unique_lock lock(mutex_);
      // The call is counted before it can be held back, so calls() includes one that is still
      // waiting.
      ++calls_;
      if (holdBack_) {
        held_ = true;
        changed_.notify_all();
        // The condition is tested again at each wake-up, so a chance wake-up does not let the
        // batch go.
        changed_.wait(lock, [this] { return !holdBack_; });
      }
      // -1 switches failing off. With FailAfter(1) the first call passes, as 1 > 1 is false, and
      // the second fails.
      if (failAfter_ >= 0 && calls_ > failAfter_) {
        // The description has to be set before the failing code is returned, because the
        // document's message box takes its text from it.
        com::SetErrorInfo(com::ErrorInfo{IDetailRowSource::kIid, "DetailRowSource",
                                         "明細の取得に失敗しました。"});
        return com::E_FAIL;
      }
    }
    return real_->GetNextRows(count, rows);
  }
  com::HRESULT IsEndOfRows(int16_t* end) override { return real_->IsEndOfRows(end); }

  void HoldBack() {
    std::lock_guard lock(mutex_);
    holdBack_ = true;
  }
  // Returns once a fetch is really inside GetNextRows. held_ is not cleared afterwards, so on the
  // same source this waits for the first hold only.
  void WaitUntilHeld() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return held_; });
  }
  // May be called when nothing is held, which TearDown relies on.
  void Let() {
    {
      std::lock_guard lock(mutex_);
      holdBack_ = false;
    }
    changed_.notify_all();
  }
  void FailAfter(int calls) {
    std::lock_guard lock(mutex_);
    failAfter_ = calls;
  }
  int calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  com::ComPtr<IDetailRowSource> real_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool holdBack_ = false;
  bool held_ = false;
  int failAfter_ = -1;
  int calls_ = 0;
};

class DetailFetchTest : public detaillist_test::DetailListSite {
 protected:
  void SetUp() override {
    DetailListSite::SetUp();
    // A failed assertion in the base SetUp only leaves that function, so the rest here has to be
    // skipped by hand.
    if (HasFatalFailure())
      return;
    for (int k = 0; k < 3; ++k)
      Register({50,
                sample::kCustomerTokyo,
                20240510 + k,
                0,
                {{sample::kProductTea, sample::kWarehouseMain, 1 + k, 100},
                 {sample::kProductPen, sample::kWarehouseMain, 2, 50}}});
    com::ComPtr<IDetailRowSource> real;
    ASSERT_EQ(com::CreateInstance(components::kClsidDetailRowSource, real), com::S_OK);
    source_ = com::MakeObject<StandInSource>(real);
    override_ = std::make_unique<com::ClassOverride>(
        components::kClsidDetailRowSource,
        [this](const com::IID& iid, void** out) { return source_->QueryInterface(iid, out); });
    // With two rows to a batch, asking for row 2 is what starts the second fetch.
    SetBatchSize(2);
    condition_ = ado::MakeRecordset({ado::FieldInfo{"sh_goto_type", ado::adSmallInt, 0,
                                                    ado::adFldUpdatable | ado::adFldIsNullable}});
    condition_->AddNew();
    condition_->SetValue("sh_goto_type", Variant(int16_t{1}));
    condition_->Update();
    condition_->MoveFirst();
  }
  // The hold is lifted first, so that no fetch stays blocked. The override goes before the source,
  // because its factory reaches the source through this fixture.
  void TearDown() override {
    if (source_)
      source_->Let();
    override_.reset();
    source_ = nullptr;
    DetailListSite::TearDown();
  }

  com::ComPtr<StandInSource> source_;
  std::unique_ptr<com::ClassOverride> override_;
  ado::RecordsetPtr condition_;
};

TEST_F(DetailFetchTest, ASourceThatAnswersLateGivesTheTimeOutAndLeavesTheDocumentSafe) {
  auto doc = MakeDocument<j6390::CJ6390Doc>("J6390");
  ASSERT_EQ(doc->OpenDetailList(condition_.get(), "J6390", ui::HWND{}), 1);
  ASSERT_EQ(doc->GetRowCount(0), 2);

  // Set before the next batch is asked for, or that fetch could run through unheld.
  source_->HoldBack();
  j6390::CNDfDetailRow row;
  EXPECT_EQ(doc->GetRow(2, row, 0, true), 0) << "the next batch is asked for";
  source_->WaitUntilHeld();
  // With the fetch known to be held, a wait of zero gives the time-out at once and in every run.
  doc->SetFetchWait(std::chrono::milliseconds(0));
  EXPECT_EQ(doc->GetRowCount(0), -1);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"データの取得が時間切れになりました。"});
  // The rows cached before stay readable while the late fetch is still under way.
  EXPECT_EQ(doc->GetRow(1, row, 0, false), 1);
  // The time-out is reported once: the next count gives the cached rows again, and no second box
  // turns up at the end of the test.
  EXPECT_EQ(doc->GetRowCount(0), 2);

  // The reload waits for the late fetch, whose rows never reach the new list.
  source_->Let();
  // The normal wait is needed again, as the reload's own fetch would time out with zero.
  doc->SetFetchWait(j6390::CJ6390Doc::kFetchWait);
  doc->ClearRows();
  ASSERT_EQ(doc->OpenDetailList(condition_.get(), "J6390", ui::HWND{}), 1);
  // Two rows are the new list's first batch; rows from the late fetch would raise the count.
  EXPECT_EQ(doc->GetRowCount(0), 2);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(DetailFetchTest, ClosingTheDocumentWhileAFetchIsHeldBackWaitsForIt) {
  Register({30,
            sample::kCustomerOsaka,
            20240512,
            0,
            {{sample::kProductPen, sample::kWarehouseMain, 1, 50}}});
  auto doc = MakeDocument<j6390::CP9470Doc>("P9470");
  // The hold is in place before the list is opened, so here the very first batch is the late one.
  source_->HoldBack();
  ASSERT_EQ(doc->OpenDetailList(condition_.get(), "P9470", ui::HWND{}), 1);
  source_->WaitUntilHeld();
  doc->SetFetchWait(std::chrono::milliseconds(0));
  EXPECT_EQ(doc->GetRowCount(j6390::CP9470Doc::kAmountItem), -1);
  TakeBoxes();
  // Closing the document blocks this thread until the fetch ends, so the release comes from
  // another one. Either may happen first.
  std::thread release([this] { source_->Let(); });
  doc.reset();  // joins the fetch it gave up on
  release.join();
  // Only the held call was made: the closing document asked for no further batch.
  EXPECT_EQ(source_->calls(), 1);
}

TEST_F(DetailFetchTest, AFailingSourceGivesItsErrorTextAndTheRowsCachedBeforeStay) {
  // The first batch arrives as usual and the second one fails.
  source_->FailAfter(1);
  auto doc = MakeDocument<j6390::CJ6390Doc>("J6390");
  ASSERT_EQ(doc->OpenDetailList(condition_.get(), "J6390", ui::HWND{}), 1);
  ASSERT_EQ(doc->GetRowCount(0), 2);
  j6390::CNDfDetailRow row;
  EXPECT_EQ(doc->GetRow(2, row, 0, true), 0);
  EXPECT_EQ(doc->GetRowCount(0), -1);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{"明細の取得に失敗しました。"});
  EXPECT_EQ(answers.boxes.size(), 0u);
  // As with the time-out, -1 is given once and the count then returns to the cached rows.
  EXPECT_EQ(doc->GetRowCount(0), 2) << "the rows fetched before the failure";
  EXPECT_EQ(doc->GetRow(0, row, 0, false), 1);
  EXPECT_EQ(row.rowType, 1);
  EXPECT_EQ(row.code, "C001");
}

TEST_F(DetailFetchTest, TheShipmentListKeepsEveryRowAndTheKeptRowsApart) {
  // A batch of 100 takes the whole list in one fetch, so the counts below are totals and not a
  // first batch.
  SetBatchSize(100);
  for (int k = 0; k < 2; ++k)
    Register({30,
              sample::kCustomerOsaka,
              20240512 + k,
              0,
              {{sample::kProductPen, sample::kWarehouseMain, 1, 50}}});
  auto doc = MakeDocument<j6390::CP9470Doc>("P9470");
  ASSERT_EQ(doc->OpenDetailList(condition_.get(), "P9470", ui::HWND{}), 1);
  // By partner, no separate details: the slip, group and grand totals are kept apart.
  const int32_t all = doc->GetRowCount(j6390::CP9470Doc::kAmountItem);
  // The same fetched rows are counted twice: kAmountItem gives all seven, 0 only those that pass
  // the filter.
  const int32_t kept = doc->GetRowCount(0);
  EXPECT_EQ(all, 1 + 2 + 2 + 1 + 1);  // heading, two lines, two slip totals, group, grand
  // Four of the seven are totals, which go-to type 1 without separate details drops; the heading
  // and the two lines remain.
  EXPECT_EQ(kept, 1 + 2);
  j6390::CNDfDetailRow row;
  for (int32_t n = 0; n < kept; ++n) {
    // With 0 the index runs over the kept rows alone, so 0 to 2 are all valid and no total turns
    // up between them.
    ASSERT_EQ(doc->GetRow(n, row, 0, false), 1);
    EXPECT_TRUE(row.rowType == 1 || row.rowType == 3) << row.rowType;
  }
}

}  // namespace
