// Inserting a 200-line sales slip through NUVOSVR.NUVONDfRegist.1 with all its effects (checks,
// program lock, numbering, header, lines, stock, related data, monthly totals, journal slip), on
// the sample company, side by side (SideBySide.h) with raw SQLite doing the same work:
//
//   /hand_written   the statements a careful hand-written program runs for this insert
//                   (HandWritten.h: derived from what the call ran, each row read once, no
//                   savepoints, no reads of what it wrote), prepared once, replayed on copies of
//                   the site's database and lock store. Its count is the minimum the call's
//                   statement count is set beside: the lock store's two transactions (take:
//                   begin, holders read, insert, commit; release: begin, delete, commit), the
//                   call's transaction (2), the caller, the company settings and period, each
//                   master the slip names once (customer, employee, department, products,
//                   warehouse, code history, billing terms, company names), the journal slip's
//                   header and line, the header and its id written back, one insert per line
//                   (200), the stock rows (one statement per row), the monthly totals and the
//                   number series (one statement each) and the number written on the header.
//   /bare_rows      raw SQLite inserting only the header and line rows the call stored (the
//                   measure of earlier figures: the cost of the server's road over bare writes).
#include <benchmark/benchmark.h>

#include "SalesSlipBench.h"
#include "SideBySide.h"
#include "server/sales/NDfRegistInterface.h"

namespace {

using namespace sales_bench;

enum class Raw { kHandWritten, kBareRows };

void BM_InsertSalesSlipSideBySide(benchmark::State& state, Raw rawKind) {
  com::ComPtr<nuvndfregist::INUVONDfRegist> regist;
  Check(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRegist, regist), "registering class");
  int32_t lastId = 0;
  // The client's recordsets are built before each timed call: the road starts at the server.
  std::pair<ado::RecordsetPtr, ado::RecordsetPtr> slip;
  const auto prepare = [&] { slip = ClientSlip(); };
  const auto insert = [&] {
    auto& [header, lines] = slip;
    com::IDispatch* stored = nullptr;
    Check(regist->InsertNDenpyo2(50, header.get(), lines.get(), 0, "PC1", "J6360", 0, "", &stored),
          "InsertNDenpyo2");
    const auto result = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    result->MoveFirst();
    lastId = result->GetValue("NDfhID").ToI4();
  };
  prepare();
  insert();  // the stock and monthly rows the slip touches exist from here, as in daily use
  prepare();
  const std::vector<nuvo_bench::RecordedStatement> ran = RecordCall(insert);
  if (rawKind == Raw::kHandWritten) {
    nuvo_bench::ProgramReplay raw(nuvo_bench::HandWrittenProgram(ran),
                                  nuvo_bench::ProgramReplay::Files::kCopies);
    nuvo_bench::SideBySideAfter(state, prepare, insert, [&] { raw.Run(); });
    ReportRoad(state, ran.size(), raw.size());
  } else {
    RawSlipInsert raw(database::Database::Path(), lastId);
    nuvo_bench::SideBySideAfter(state, prepare, insert, [&] { raw.Run(); });
    state.counters["statements"] = static_cast<double>(ran.size());
  }
  database::Database::CloseThreadSession();
}
BENCHMARK_CAPTURE(BM_InsertSalesSlipSideBySide, hand_written, Raw::kHandWritten)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InsertSalesSlipSideBySide, bare_rows, Raw::kBareRows)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);

}  // namespace
