// Deleting a 200-line sales slip through NUVOSVR.NUVONDfRegist.1: the slip and its lines retired
// with every effect taken back (stock, related data, monthly totals, journal slip). Each round
// stores a slip first, outside the timing, then deletes it, side by side (SideBySide.h) with
// raw SQLite running the statements a careful hand-written program runs for the delete
// (HandWritten.h), prepared once, replayed on copies of the site's database and lock store:
//
//   /hand_written   the database copied after the delete, each run committed (the measure of
//                   earlier figures): the retiring updates find their rows as they leave them;
//   /before_call    the database copied before the delete, each run rolled back: every run
//                   retires the slip for real from where the delete started, but commits
//                   nothing, so its CPU and wall time leave out the commit's log write and sync
//                   (compare instructions, not times).
//
// The hand-written count, the minimum the call's count is set beside, does not grow with the
// slip's length: the lock store's two transactions, the call's transaction (2), the caller and
// the company settings, the stored header and its lines read (2), each master once, the journal
// slip read and retired, the header's billing mark and retirement, the lines retired (one
// statement), one statement per stock row the slip moved (3 here: three products in one
// warehouse), one for the monthly totals it counted in and one removing the emptied totals.
#include <benchmark/benchmark.h>

#include <string>

#include "SalesSlipBench.h"
#include "SideBySide.h"
#include "server/sales/NDfRegistInterface.h"

namespace {

using namespace sales_bench;

enum class Copy { kBeforeCall, kAfterCall };

void BM_DeleteSalesSlip(benchmark::State& state, Copy copy) {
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
  const std::string site = database::Database::Path();
  if (copy == Copy::kBeforeCall)
    nuvo_bench::SnapshotDatabase(site);
  const std::vector<nuvo_bench::RecordedStatement> ran = RecordCall([&] { erase(first); });
  nuvo_bench::ProgramReplay raw(nuvo_bench::HandWrittenProgram(ran),
                                copy == Copy::kBeforeCall
                                    ? nuvo_bench::ProgramReplay::Files::kFromSnapshot
                                    : nuvo_bench::ProgramReplay::Files::kCopies,
                                site);
  std::pair<int32_t, int32_t> slip;
  nuvo_bench::SideBySideAfter(
      state, [&] { slip = insert(); }, [&] { erase(slip); }, [&] { raw.Run(); });
  ReportRoad(state, ran.size(), raw.size());
  database::Database::CloseThreadSession();
}
BENCHMARK_CAPTURE(BM_DeleteSalesSlip, hand_written, Copy::kAfterCall)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeleteSalesSlip, before_call, Copy::kBeforeCall)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);

}  // namespace
