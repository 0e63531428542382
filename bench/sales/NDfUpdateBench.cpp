// Updating a 200-line sales slip through NUVOSVR.NUVONDfRegist.1: the stored version read and
// retired with every effect taken back (stock, related data, monthly totals, journal slip), the
// new version checked, written and its effects applied, side by side (SideBySide.h) with raw
// SQLite doing the same work:
//
//   /hand_written   the call's statements as a careful program runs them (ReplayedProgram in
//                   HandWritten.h), prepared once, replayed on copies of the site's database and
//                   lock store made after the update, each run committed;
//   /before_call    the same program replayed on a copy of the site's database made before the
//                   update, each run rolled back: every run retires the stored version for real,
//                   but commits nothing, so its times leave out the commit's log write and sync
//                   (compare instructions, not times);
//   /bare_rows      raw SQLite inserting only the header and line rows of the new version (the
//                   measure of earlier figures).
//
// Each prints the call's statements, the replayed program's and the minimum written by hand
// (kUpdateHandWritten below, by HandWritten.h's rule).
#include <benchmark/benchmark.h>

#include <string>

#include "SalesSlipBench.h"
#include "SideBySide.h"
#include "server/sales/NDfRegistInterface.h"

namespace {

using namespace sales_bench;

// What a careful program needs for this update (HandWritten.h's rule): the slip to Osaka sent
// back as it is, three products from one warehouse, one journal line.
//   table          statements  why
//   ProgramLock         2      J6360's program lock, taken (1) and released (1)
//   BEGIN, COMMIT       2      the call's transaction
//   SysUser             1      the caller
//   NDfh                1      the stored header
//   NDf                 1      its lines
//   Dfh                 1      its journal slip's header
//   CompLast            1      the company settings (the call's count of its rows is this read)
//   CompTerm            1      the journal period of the slip's date
//   NTmsm               1      the customer
//   Employee            1      the slip's employee, the customer's and the default ("0000")
//   Soshiki             1      the department
//   NSmsm               1      the lines' products
//   NEms                1      the lines' warehouse
//   HHistory            1      the code lengths
//   NSst                1      the customer's last billing statement
//   MyComp              1      the company's names
//   SEEntry             1      the employee's entries, for the monthly totals
//   NDfh                2      the stored header retired; the new one inserted
//   NDf                 2      the stored lines retired (one UPDATE); the 200 new ones inserted
//                              (one multi-row INSERT)
//   NZms                1      the three stock rows moved by the difference, one upsert
//   NMon                2      the totals moved by the difference (one upsert), the emptied ones
//                              removed (one DELETE)
//   Dfh, Df             2      the journal slip rewritten: its header, its line
//   total              28
constexpr int kUpdateHandWritten = 28;

enum class Raw { kUpdateHandWritten, kBeforeCall, kBareRows };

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
  const std::vector<nuvo_bench::RecordedStatement> ran = nuvo_bench::RecordCall(update);
  if (rawKind != Raw::kBareRows) {
    nuvo_bench::ProgramReplay raw(nuvo_bench::ReplayedProgram(ran),
                                  rawKind == Raw::kBeforeCall
                                      ? nuvo_bench::ProgramReplay::Files::kFromSnapshot
                                      : nuvo_bench::ProgramReplay::Files::kCopies,
                                  site);
    nuvo_bench::SideBySideAfter(state, prepare, update, [&] { raw.Run(); });
    ReportRoad(state, ran, kUpdateHandWritten);
  } else {
    RawSlipInsert raw(database::Database::Path(), current->GetValue("NDfhID").ToI4());
    nuvo_bench::SideBySideAfter(state, prepare, update, [&] { raw.Run(); });
    nuvo_bench::ReportStatements(state, ran, kUpdateHandWritten);
  }
  current = nullptr;
  database::Database::CloseThreadSession();
}
BENCHMARK_CAPTURE(BM_UpdateSalesSlipSideBySide, hand_written, Raw::kUpdateHandWritten)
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
