// Taking slip numbers through NUVOSVR.NUVONDfRegist.1: one GetNDenno call that advances the
// series per iteration, each a business call of its own, from 1 and from 8 threads at once (the
// series row serialises them); from one thread also side by side with raw SQLite replaying the
// statements the call needs, prepared once (SideBySide.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "RawReplay.h"
#include "SalesSlipBench.h"
#include "SideBySide.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/complus/ObjectContext.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "server/sales/NDfRegistInterface.h"
#include "support/SiteUser.h"
#include "support/TempHome.h"

namespace {

using nuvo_bench::Check;
using sales_bench::home;
using sales_bench::TearDownHome;

void SetUpSchemaOnly(const benchmark::State&) {
  home = std::make_unique<nuvo_test::TempHome>();
  nuvo_bench::RecordStatements();
  database::Database::CreateSchema();
  Check(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), "components module");
  Check(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), "NuvNDfRegist module");
  complus::testing::SetCallerAccountName("admin");
  nuvo_test::AddSiteUser("admin");
  database::Database::CloseThreadSession();
}

void BM_TakeSlipNumber(benchmark::State& state) {
  com::ComPtr<nuvndfregist::INUVONDfRegist> regist;
  Check(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRegist, regist), "registering class");
  for (auto _ : state) {
    int32_t number = 0;
    Check(regist->GetNDenno(50, 0, -1, &number), "GetNDenno");
    benchmark::DoNotOptimize(number);
  }
  state.SetItemsProcessed(state.iterations());
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_TakeSlipNumber)
    ->Setup(SetUpSchemaOnly)
    ->Teardown(TearDownHome)
    ->Threads(1)
    ->Threads(8)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// Raw SQLite taking the next number of the series row the way the call does: the write lock
// first, the row read, the number written back, committed. Each run writes a new number, as the
// call does (rewriting the same value would let the commit find nothing new to make durable).
class RawSlipNumber {
 public:
  RawSlipNumber() : db_(nuvo_bench::OpenRaw(database::Database::Path())) {
    nuvo_bench::CheckSqlite(
        db_, sqlite3_prepare_v2(db_,
                                "SELECT \"NDenNumber\" FROM \"NDen\" WHERE \"NDenDkbn\" = ? AND "
                                "\"NDenYearMonth\" = 0",
                                -1, &read_, nullptr));
    nuvo_bench::CheckSqlite(
        db_, sqlite3_prepare_v2(db_,
                                "UPDATE \"NDen\" SET \"NDenNumber\" = ?, \"NDenReserve\" = 0 "
                                "WHERE \"NDenDkbn\" = ? AND \"NDenYearMonth\" = 0",
                                -1, &write_, nullptr));
  }
  ~RawSlipNumber() {
    sqlite3_finalize(read_);
    sqlite3_finalize(write_);
    sqlite3_close(db_);
  }

  int64_t Take() {
    nuvo_bench::CheckSqlite(db_, sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    sqlite3_bind_int(read_, 1, kKind);
    int64_t number = 0;
    if (sqlite3_step(read_) == SQLITE_ROW)
      number = sqlite3_column_int64(read_, 0);
    sqlite3_reset(read_);
    sqlite3_bind_int64(write_, 1, number + 1);
    sqlite3_bind_int(write_, 2, kKind);
    nuvo_bench::CheckSqlite(db_, sqlite3_step(write_));
    sqlite3_reset(write_);
    nuvo_bench::CheckSqlite(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr));
    return number + 1;
  }

 private:
  static constexpr int kKind = 51;  // a series of its own, apart from the call's
  sqlite3* db_;
  sqlite3_stmt* read_ = nullptr;
  sqlite3_stmt* write_ = nullptr;
};

void BM_TakeSlipNumberSideBySide(benchmark::State& state) {
  com::ComPtr<nuvndfregist::INUVONDfRegist> regist;
  Check(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRegist, regist), "registering class");
  const auto take = [&](int16_t kind) {
    int32_t number = 0;
    Check(regist->GetNDenno(kind, 0, -1, &number), "GetNDenno");
    benchmark::DoNotOptimize(number);
  };
  take(50);
  take(51);  // the raw side's series row exists from here
  nuvo_bench::StartRecording();
  take(50);
  const size_t statements = nuvo_bench::StopRecording().size();
  RawSlipNumber raw;
  // One call is a few statements and a synchronous commit: ten per round to time.
  nuvo_bench::SideBySide(
      state, [&] { take(50); }, [&] { benchmark::DoNotOptimize(raw.Take()); }, 10);
  state.counters["statements"] = static_cast<double>(statements);
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_TakeSlipNumberSideBySide)
    ->Setup(SetUpSchemaOnly)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
