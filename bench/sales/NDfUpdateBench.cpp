// Updating a 200-line sales slip through NUVOSVR.NUVONDfRegist.1: the stored version read and
// retired with every effect taken back (stock, related data, monthly totals, journal slip), the
// new version checked, written and its effects applied, side by side (SideBySide.h) with raw
// SQLite doing the same work:
//
//   /hand_written   the statements a careful hand-written program runs for this update
//                   (HandWritten.h), prepared once, replayed on copies of the site's database
//                   and lock store made after the update, each run committed. Its count is the
//                   minimum the call's count is set beside: the lock store's two transactions, the
//                   call's transaction (2), the stored header and its lines read (2), the caller,
//                   the company settings and period, each master once, the journal slip read and
//                   rewritten (header and line), the stored header and lines retired (one statement
//                   each), the stock rows and monthly totals taken back and applied again (one
//                   statement per stock row and one for the totals each way, the emptied totals
//                   removed in one), the new header and one insert per line (200).
//   /before_call    the same program replayed on a copy of the site's database made before the
//                   update, each run rolled back: every run retires the stored version for real,
//                   but commits nothing, so its times leave out the commit's log write and sync
//                   (compare instructions, not times).
//   /bare_rows      raw SQLite inserting only the header and line rows of the new version (the
//                   measure of earlier figures).
#include <benchmark/benchmark.h>

#include <string>

#include "SalesSlipBench.h"
#include "SideBySide.h"
#include "server/sales/NDfRegistInterface.h"

namespace {

using namespace sales_bench;

enum class Raw { kHandWritten, kBeforeCall, kBareRows };

void BM_UpdateSalesSlipSideBySide(benchmark::State& state, Raw rawKind) {
  com::ComPtr<nuvndfregist::INUVONDfRegist> regist;
  Check(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRegist, regist), "registering class");
  ado::RecordsetPtr current;  // the slip's current version
  const auto keep = [&](com::IDispatch* stored) {
    current = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    current->MoveFirst();
  };
  {
    auto [header, lines] = ClientSlip();
    com::IDispatch* stored = nullptr;
    Check(regist->InsertNDenpyo2(50, header.get(), lines.get(), 0, "PC1", "J6360", 0, "", &stored),
          "InsertNDenpyo2");
    keep(stored);
  }
  // The client's recordsets are built before each timed call: the road starts at the server.
  std::pair<ado::RecordsetPtr, ado::RecordsetPtr> slip;
  const auto prepare = [&] {
    slip = ClientSlip();
    // The client sends back what it read of the version it replaces.
    for (const char* column : {"NDfhID", "NDfhOldID", "NDfhDenno", "NDfhDfhID", "NDfhDfhID2"})
      slip.first->SetValue(column, current->GetValue(column));
    slip.first->Update();
  };
  const auto update = [&] {
    auto& [header, lines] = slip;
    com::IDispatch* stored = nullptr;
    Check(regist->UpdateNDenpyo2(current->GetValue("NDfhID").ToI4(),
                                 current->GetValue("NDfhDfhID").ToI4(), 50, header.get(),
                                 lines.get(), "PC1", "J6360", 0, "", &stored),
          "UpdateNDenpyo2");
    keep(stored);
  };
  prepare();
  const std::string site = database::Database::Path();
  if (rawKind == Raw::kBeforeCall)
    nuvo_bench::SnapshotDatabase(site);  // where the recorded update starts
  const std::vector<nuvo_bench::RecordedStatement> ran = RecordCall(update);
  if (rawKind != Raw::kBareRows) {
    nuvo_bench::ProgramReplay raw(nuvo_bench::HandWrittenProgram(ran),
                                  rawKind == Raw::kBeforeCall
                                      ? nuvo_bench::ProgramReplay::Files::kFromSnapshot
                                      : nuvo_bench::ProgramReplay::Files::kCopies,
                                  site);
    nuvo_bench::SideBySideAfter(state, prepare, update, [&] { raw.Run(); });
    ReportRoad(state, ran.size(), raw.size());
  } else {
    RawSlipInsert raw(database::Database::Path(), current->GetValue("NDfhID").ToI4());
    nuvo_bench::SideBySideAfter(state, prepare, update, [&] { raw.Run(); });
    state.counters["statements"] = static_cast<double>(ran.size());
  }
  current = nullptr;
  database::Database::CloseThreadSession();
}
BENCHMARK_CAPTURE(BM_UpdateSalesSlipSideBySide, hand_written, Raw::kHandWritten)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UpdateSalesSlipSideBySide, before_call, Raw::kBeforeCall)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UpdateSalesSlipSideBySide, bare_rows, Raw::kBareRows)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);

}  // namespace
