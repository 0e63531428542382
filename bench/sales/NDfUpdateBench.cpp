// Updating a 200-line sales slip through NUVOSVR.NUVONDfRegist.1: the stored version read and
// retired with every effect taken back (stock, related data, monthly totals, journal slip), the
// new version checked, numbered, written and its effects applied, beside raw SQLite inserting the
// same header and line rows with prepared statements in one transaction (SideBySide.h): the
// ratio is the cost of the server's update over the bare writes of one version.
//
// The statements of one update are counted beside what a hand-written update of this slip needs,
// 239: the transaction (2), the program lock (2), the stored header and its lines read (2), the
// stored header and lines retired (2, one statement each), each master read once (8), the new
// header (1) and one insert per line (200), one update per stock row (3) and per monthly total
// (17) for the difference, and the journal slip's header and lines rewritten (2).
#include <benchmark/benchmark.h>

#include "SalesSlipBench.h"
#include "SideBySide.h"
#include "server/sales/NDfRegistInterface.h"

namespace {

using namespace sales_bench;

constexpr double kHandWrittenUpdate = 239;

void BM_UpdateSalesSlipSideBySide(benchmark::State& state) {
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
  const auto update = [&] {
    auto [header, lines] = ClientSlip();
    // The client sends back what it read of the version it replaces.
    for (const char* column : {"NDfhID", "NDfhOldID", "NDfhDenno", "NDfhDfhID", "NDfhDfhID2"})
      header->SetValue(column, current->GetValue(column));
    header->Update();
    com::IDispatch* stored = nullptr;
    Check(regist->UpdateNDenpyo2(current->GetValue("NDfhID").ToI4(),
                                 current->GetValue("NDfhDfhID").ToI4(), 50, header.get(),
                                 lines.get(), "PC1", "J6360", 0, "", &stored),
          "UpdateNDenpyo2");
    keep(stored);
  };
  const size_t statements = CountStatements(update);
  RawSlipInsert raw(database::Database::Path(), current->GetValue("NDfhID").ToI4());
  nuvo_bench::SideBySide(state, update, [&] { raw.Run(); });
  state.counters["lines"] = static_cast<double>(raw.lineCount());
  state.counters["statements"] = static_cast<double>(statements);
  state.counters["hand_written"] = kHandWrittenUpdate;
  current = nullptr;
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_UpdateSalesSlipSideBySide)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);

}  // namespace
