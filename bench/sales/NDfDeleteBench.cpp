// Deleting a 200-line sales slip through NUVOSVR.NUVONDfRegist.1: the slip and its lines retired
// with every effect taken back (stock, related data, monthly totals, journal slip). Each round
// stores a slip first, outside the timing, then deletes it, side by side (SideBySide.h) with
// raw SQLite running the call's statements as a careful program runs them (ReplayedProgram in
// HandWritten.h), prepared once, replayed on copies of the site's database and lock store:
//
//   /hand_written   the database copied after the delete, each run committed (the measure of
//                   earlier figures): the retiring updates find their rows as they leave them;
//   /before_call    the database copied before the delete, each run rolled back: every run
//                   retires the slip for real from where the delete started, but commits
//                   nothing, so its CPU and wall time leave out the commit's log write and sync
//                   (compare instructions, not times).
//
// Each prints the call's statements, the replayed program's and the minimum written by hand
// (kDeleteHandWritten below, by HandWritten.h's rule), which does not grow with the slip's length.
#include <benchmark/benchmark.h>

#include <string>

#include "SalesSlipBench.h"
#include "SideBySide.h"
#include "server/sales/NDfRegistInterface.h"

namespace {

using namespace sales_bench;

// What a careful program needs for this delete (HandWritten.h's rule): the slip to Osaka, three
// products from one warehouse, one journal line. The delete takes no program lock.
//   table          statements  why
//   BEGIN, COMMIT       2      the call's transaction
//   SysUser             1      the caller
//   NDfh                1      the stored header
//   NDf                 1      its lines
//   CompLast            1      the company settings (the call's count of its rows is this read)
//   NTmsm               1      the customer
//   Employee            1      the slip's employee and the customer's
//   Soshiki             1      the department
//   NSmsm               1      the lines' products
//   NEms                1      the lines' warehouse
//   Dfh                 1      the journal slip's header
//   SEEntry             1      the employee's entries, for the monthly totals
//   Dfh                 1      the journal slip retired
//   NDfh                1      the header's billing mark cleared and the header retired, one UPDATE
//   NDf                 1      the 200 lines retired, one UPDATE
//   NZms                1      the three stock rows taken back, one upsert
//   NMon                2      the totals taken back (one upsert), the emptied ones removed
//   total              19
constexpr int kDeleteHandWritten = 19;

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
  const std::vector<nuvo_bench::RecordedStatement> ran =
      nuvo_bench::RecordCall([&] { erase(first); });
  nuvo_bench::ProgramReplay raw(nuvo_bench::ReplayedProgram(ran),
                                copy == Copy::kBeforeCall
                                    ? nuvo_bench::ProgramReplay::Files::kFromSnapshot
                                    : nuvo_bench::ProgramReplay::Files::kCopies,
                                site);
  std::pair<int32_t, int32_t> slip;
  nuvo_bench::SideBySideAfter(
      state, [&] { slip = insert(); }, [&] { erase(slip); }, [&] { raw.Run(); });
  ReportRoad(state, ran, kDeleteHandWritten);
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
