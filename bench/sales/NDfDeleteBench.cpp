// Deleting a 200-line sales slip through NUVOSVR.NUVONDfRegist.1: the slip and its lines retired
// with every effect taken back (stock, related data, monthly totals, journal slip). Each round
// stores a slip first, outside the timing, then deletes it; the statements of one delete are
// counted (SalesSlipBench.h).
//
// A hand-written delete needs about 30 statements whatever the slip's length: the transaction
// (2), the program lock (2), the stored header and its lines read (2), the header and the lines
// retired (2, one statement each), one update per stock row the slip moved (3 here: three
// products in one warehouse), one update per monthly total it counted in (17 here), and the
// journal slip retired (1). The delete's count is set beside that figure.
#include <benchmark/benchmark.h>

#include "SalesSlipBench.h"
#include "server/sales/NDfRegistInterface.h"

namespace {

using namespace sales_bench;

constexpr double kHandWrittenDelete = 30;

void BM_DeleteSalesSlip(benchmark::State& state) {
  com::ComPtr<nuvndfregist::INUVONDfRegist> regist;
  Check(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRegist, regist), "registering class");
  const auto insert = [&] {
    auto [header, lines] = ClientSlip();
    com::IDispatch* stored = nullptr;
    Check(regist->InsertNDenpyo2(50, header.get(), lines.get(), 0, "PC1", "J6360", 0, "", &stored),
          "InsertNDenpyo2");
    const auto result = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    result->MoveFirst();
    return std::pair(result->GetValue("NDfhID").ToI4(), result->GetValue("NDfhDfhID").ToI4());
  };
  const auto erase = [&](std::pair<int32_t, int32_t> slip) {
    Check(regist->DeleteNDenpyo2(slip.first, slip.second, 50, 0, "PC1", "J6360", 0, "", 1),
          "DeleteNDenpyo2");
  };
  erase(insert());  // the stock and monthly rows exist from here, as in daily use
  const auto first = insert();
  const size_t statements = CountStatements([&] { erase(first); });
  for (auto _ : state) {
    state.PauseTiming();
    const auto slip = insert();
    state.ResumeTiming();
    erase(slip);
  }
  state.counters["statements"] = static_cast<double>(statements);
  state.counters["hand_written"] = kHandWrittenDelete;
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_DeleteSalesSlip)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);

}  // namespace
