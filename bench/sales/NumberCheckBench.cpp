// A typed slip number checked for a partner who has N earlier slips on the same day: one
// CheckHanyoDenno call per run through NUVOSVR.NUVONDfRead.1 (the import's check of each slip),
// a sales slip of the customer Osaka and a purchase slip of the supplier Hokkaido, the number
// free, side by side with raw SQLite running the call's statements as a careful program runs
// them (HandWritten.h). With 0, 1,000 and 10,000 earlier slips of the partner on that day the
// check should cost the same: the number is found through its own index, never by reading the
// partner's day. On PostgreSQL (NUVO_TEST_DATABASE, scripts/with-postgres.sh) the calls go to
// the server.
//
//   counters   vs_fresh       project_us over the same kind's figure without earlier slips in
//                             this run (1 for that one)
//              statements     the call's statements (SQLite)
//              replayed       the replayed program's
//              hand_written   the minimum written by hand (kCheckHandWritten below)
//
// One run each (15 cores shared, load average 4-9), project_us and vs_fresh:
//   earlier slips on the day       0            1,000          10,000
//   SQLite sales                17.3 1.00     16.2 0.94      16.7 0.96
//   SQLite purchases            17.1 1.00     16.2 0.94      16.9 0.99
//   PostgreSQL sales             528 1.00      581 1.10       507 0.96
//   PostgreSQL purchases         594 1.00      509 0.86       597 1.01
// Without the index that leads with the number (the party's and date's serving the lookup), in
// a run beside one with it (load average 12): SQLite sales 25 / 214 / 2,307 us (92 times the
// fresh site), purchases 17 / 106 / 946 us; with it 25 / 24 / 18 us and 18 / 17 / 18 us.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>

#include "BenchSite.h"
#include "HandWritten.h"
#include "RawReplay.h"
#include "SalesHistory.h"
#include "SideBySide.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/PostgresUri.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/sample/SampleCompany.h"
#include "server/sales/NuvNDfRegistInterfaces.h"

namespace {

using com::Variant;
namespace sample = components::sample;

// What a careful program needs to tell whether a number is free for a partner on a day
// (HandWritten.h's rule):
//   table          statements  why
//   BEGIN, COMMIT       2      one snapshot
//   NTmsm / NRmsm       1      the partner by its code at the date
//   NDfh                1      a live slip of the kind with the number, the partner and the day
//   total               4
constexpr int kCheckHandWritten = 4;
constexpr int32_t kDate = 20240515;
constexpr int32_t kFreeNumber = 900000;

using nuvo_bench::Check;

struct Side {
  int16_t kind;
  int32_t party;
  const char* code;
};
constexpr Side kSales{50, sample::kCustomerOsaka, "C002"};
constexpr Side kPurchase{10, sample::kSupplierHokkaido, "S001"};

std::map<int16_t, double>& FreshTimes() {
  static std::map<int16_t, double> times;
  return times;
}

void BM_CheckNumberOverDay(benchmark::State& state, Side side) {
  const bool postgres = database::IsPostgresUri(nuvo_test::TestDatabase());
  nuvo_bench::RecordStatements();
  database::Database::CloseThreadSession();
  const auto home = nuvo_bench::MakeSite(
      postgres, {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH, NUVO_NMON_MODULE_PATH});
  database::Session& session = *database::Database::ThreadSession();
  const int earlier = static_cast<int>(state.range(0));
  nuvo_bench::WriteSalesSlips(session, 1, earlier, 1, {side.kind, side.party, kDate});
  // The server's statistics of the grown tables, as its autovacuum keeps them.
  if (postgres)
    session.Execute("ANALYZE");

  ado::RecordsetPtr header = database::SchemaCatalogue::Instance().EmptyRecordset("NDfhResult");
  header->AddNew();
  header->SetValue("NDfhDkbn", Variant(side.kind));
  header->SetValue("NDfhDenku", Variant(int16_t{0}));
  header->SetValue("NDfhKamoku", Variant(int16_t{0}));
  header->SetValue("NDfhYmd1", Variant(kDate));
  header->SetValue("NDfhDenno", Variant(kFreeNumber));
  header->SetValue("NDfhNTmsmTcd", Variant(side.code));
  header->Update();

  com::ComPtr<nuvndfregist::INUVONDfRead> reader;
  Check(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRead, reader), "reader");
  const auto check = [&] {
    Variant taken;
    Check(reader->CheckHanyoDenno(side.kind, header.get(), kFreeNumber, &taken), "CheckHanyoDenno");
    if (taken.vt() != com::VT_I4 || taken.i4() != 0)
      throw std::runtime_error("the free number was answered as taken");
  };
  check();
  const std::vector<nuvo_bench::RecordedStatement> ran = nuvo_bench::RecordCall(check);
  nuvo_bench::ProgramReplay raw(nuvo_bench::ReplayedProgram(ran),
                                nuvo_bench::ProgramReplay::Files::kInPlace);
  nuvo_bench::SideBySide(
      state, check,
      [&] {
        if (!postgres)
          raw.RunInReadTransaction();
      },
      20);
  double& fresh = FreshTimes()[side.kind];
  if (earlier == 0)
    fresh = state.counters["project_us"];
  state.counters["vs_fresh"] = fresh > 0 ? state.counters["project_us"] / fresh : 0;
  if (!postgres)
    nuvo_bench::ReportStatements(state, ran, kCheckHandWritten);
  database::Database::CloseThreadSession();
}

void Register(const char* name, Side side) {
  benchmark::RegisterBenchmark(name, BM_CheckNumberOverDay, side)
      ->Arg(0)
      ->Arg(1000)
      ->Arg(10000)
      ->MinTime(0.5)
      ->Unit(benchmark::kMicrosecond);
}

[[maybe_unused]] const bool registered = [] {
  Register("BM_CheckSalesNumberOverDay", kSales);
  Register("BM_CheckPurchaseNumberOverDay", kPurchase);
  return true;
}();

}  // namespace
