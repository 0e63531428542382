// Time to build one slip query text, from constructing the builder to reading its text, as a
// query method does it for each call.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/StatementScan.h"

namespace {

// The longest text a slip-family builder makes: the sales FROM clause with every list, all 73
// catalogue joins, a condition of every kind, both table pairs joined by UNION ALL.
std::string LongestSalesStatement() {
  qgen::CNDfQCraftman q;
  q.SetStdDateColumn("HEAD.NDfhYmd1");
  q.SetCustomerSide(1);
  q.BuildJoinCatalogue();
  for (const int16_t kind : {10, 20, 30, 50, 60, 70})
    q.AddSlipKind(kind);
  q.AddDenkuFlags({1, 1, 1, 1, 1, 1, 1, 1, 1});
  q.BuildSelectFrom("HEAD.*, DITL.*, HEAD_NTMSM_TCD.NTmsmTcd, DITL_NSMSM_SCD.NSmsmScd ", 0, {0, 1});
  for (int16_t entry = 0; entry < qgen::CSlipQCraftman::kCatalogueSize; ++entry) {
    q.UseJoin(entry);
  }
  q.AddDateWindow(1, "NDfhYmd1", 20240331, 20240430);
  std::string from = "C0001", to = "C9999", name = "O'Neil 50%", user = "clerk'1";
  std::vector<std::string> codes{"A01", "A02", " ", "A04", "", "A06"};
  std::string groupFrom = "G1", groupTo = "G9";
  q.AddQualifiedTextRange(5, "HEAD_NTMSM_TCD", "NTmsmTcd", from, to);
  q.AddQualifiedLike(5, "DITL", "NDfMei", name);
  q.AddQualifiedTextCompare(5, 2, "HEAD", "NDfhInputUser", user);
  q.AddQualifiedTextInList(5, "DITL_NSMSM_SCD", "NSmsmScd", codes);
  q.AddQualifiedRange(5, "HEAD", "NDfhDenno", 1, 999999);
  q.AddQualifiedShortInList(5, "DITL", "NDfMkbn", {0, 1, 3});
  q.AddCondition(5, qgen::CSlipQCraftman::MakeProjectGroupCondition("DITL.NDfPj1ID", "100",
                                                                    groupFrom, groupTo));
  q.Append("ORDER BY HEAD_NTMSM_TCD.NTmsmTcd, HEAD.NDfhYmd1, HEAD.NDfhDenno, DITL.NDfEda ");
  return qgen::FillTableSlots(q.GetText(), {"NDfh", "NDf"}) + "UNION ALL " +
         qgen::FillTableSlots(q.GetText(), {"OldNDfh", "OldNDf"});
}

void BM_LongestSalesStatement(benchmark::State& state) {
  size_t length = 0;
  for (auto _ : state) {
    std::string text = LongestSalesStatement();
    length = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes_per_text"] = static_cast<double>(length);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LongestSalesStatement);

// The part of it that every slip query pays: the catalogue for the reference date.
void BM_SalesJoinCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    qgen::CNDfQCraftman q;
    q.SetStdDate(20240401);
    q.BuildJoinCatalogue();
    benchmark::DoNotOptimize(q.GetJoinEntry(72));
  }
}
BENCHMARK(BM_SalesJoinCatalogue);

}  // namespace

BENCHMARK_MAIN();
