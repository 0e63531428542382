// Inserting a 200-line sales slip through NUVOSVR.NUVONDfRegist.1 with all its effects (checks,
// program lock, numbering, header, lines, stock, related data, monthly totals) beside raw SQLite
// inserting the same header and line rows with prepared statements in one transaction, on the
// sample company (SideBySide.h): the ratio is the cost of the server's road over the bare writes.
//
// The statements of one insert are counted beside what a hand-written insert of this slip needs,
// 235: the transaction (2), the program lock taken and released (2), the slip number read and
// written (2), each master the slip names read once (8: customer, employee, department, three
// products, warehouse, company settings), the header (1) and one insert per line (200), one
// update per stock row (3: three products in one warehouse) and one per monthly total (17).
#include <benchmark/benchmark.h>

#include "SalesSlipBench.h"
#include "SideBySide.h"
#include "server/sales/NDfRegistInterface.h"

namespace {

using namespace sales_bench;

constexpr double kHandWrittenInsert = 235;

void BM_InsertSalesSlipSideBySide(benchmark::State& state) {
  com::ComPtr<nuvndfregist::INUVONDfRegist> regist;
  Check(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRegist, regist), "registering class");
  int32_t lastId = 0;
  const auto insert = [&] {
    auto [header, lines] = ClientSlip();
    com::IDispatch* stored = nullptr;
    Check(regist->InsertNDenpyo2(50, header.get(), lines.get(), 0, "PC1", "J6360", 0, "", &stored),
          "InsertNDenpyo2");
    const auto result = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    result->MoveFirst();
    lastId = result->GetValue("NDfhID").ToI4();
  };
  insert();  // the stock and monthly rows the slip touches exist from here, as in daily use
  const size_t statements = CountStatements(insert);
  RawSlipInsert raw(database::Database::Path(), lastId);
  nuvo_bench::SideBySide(state, insert, [&] { raw.Run(); });
  state.counters["lines"] = static_cast<double>(raw.lineCount());
  state.counters["statements"] = static_cast<double>(statements);
  state.counters["hand_written"] = kHandWrittenInsert;
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_InsertSalesSlipSideBySide)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);

}  // namespace
