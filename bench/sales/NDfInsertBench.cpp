// Inserting a 200-line sales slip through NUVOSVR.NUVONDfRegist.1 with all its effects (checks,
// program lock, numbering, header, lines, stock, related data, monthly totals, journal slip), on
// the sample company, side by side (SideBySide.h) with raw SQLite doing the same work:
//
//   /hand_written   the call's statements as a careful program runs them (ReplayedProgram in
//                   HandWritten.h: each row read once, no savepoints, no reads of what it wrote,
//                   every write as the call ran it), prepared once, replayed on copies of the
//                   site's database and lock store;
//   /bare_rows      raw SQLite inserting only the header and line rows the call stored (the
//                   measure of earlier figures: the cost of the server's road over bare writes).
//
// Both print the call's statements, the replayed program's and the minimum written by hand
// (kInsertHandWritten below, by HandWritten.h's rule).
#include <benchmark/benchmark.h>

#include "SalesSlipBench.h"
#include "SideBySide.h"
#include "server/sales/NDfRegistInterface.h"

namespace {

using namespace sales_bench;

// What a careful program needs for this insert (HandWritten.h's rule), the slip to Osaka: one
// customer, three products from one warehouse, one journal line.
//   table          statements  why
//   ProgramLock         2      J6360's program lock, taken (1) and released (1)
//   BEGIN, COMMIT       2      the call's transaction
//   SysUser             1      the caller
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
//   Dfh, Df             2      the journal slip: its header, its line
//   NDfh                2      the header; then its own id as its history id, and its number
//   NDf                 1      the 200 lines, one multi-row INSERT
//   NZms                1      the three stock rows, one upsert
//   NMon                1      the monthly totals, one upsert
//   NDen                1      the number series, moved and read in one statement
//   total              24
constexpr int kInsertHandWritten = 24;

enum class RawInsert { kInsertHandWritten, kBareRows };

void BM_InsertSalesSlipSideBySide(benchmark::State& state, RawInsert rawKind) {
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
  const std::vector<nuvo_bench::RecordedStatement> ran = nuvo_bench::RecordCall(insert);
  if (rawKind == RawInsert::kInsertHandWritten) {
    nuvo_bench::ProgramReplay raw(nuvo_bench::ReplayedProgram(ran),
                                  nuvo_bench::ProgramReplay::Files::kCopies);
    nuvo_bench::SideBySideAfter(state, prepare, insert, [&] { raw.Run(); });
    ReportRoad(state, ran, kInsertHandWritten);
  } else {
    RawSlipInsert raw(database::Database::Path(), lastId);
    nuvo_bench::SideBySideAfter(state, prepare, insert, [&] { raw.Run(); });
    nuvo_bench::ReportStatements(state, ran, kInsertHandWritten);
  }
  database::Database::CloseThreadSession();
}
BENCHMARK_CAPTURE(BM_InsertSalesSlipSideBySide, hand_written, RawInsert::kInsertHandWritten)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InsertSalesSlipSideBySide, bare_rows, RawInsert::kBareRows)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);

}  // namespace
