// The previous price of a product for a customer with a history: one GetNDfNSmsm call per run
// through NUVOSVR.NUVONDfRead.1 for the customer Osaka, who has N earlier slips of ten lines each
// (the product asked on every one of them, the newest last), side by side with raw SQLite running
// the call's statements as a careful program runs them (HandWritten.h). The figures for 0, 1,000
// and 10,000 earlier slips show whether the lookup grows with the customer's history; it should
// not: the newest lines are read through an index, as many as asked.
//
//   counters   statements     the call's statements
//              replayed       the replayed program's
//              hand_written   the minimum written by hand (kLookupHandWritten below)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "BenchSite.h"
#include "HandWritten.h"
#include "RawReplay.h"
#include "SalesHistory.h"
#include "SideBySide.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Variant.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/database/PostgresUri.h"
#include "platform/database/Session.h"
#include "platform/sample/SampleCompany.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/sales/NuvNDfRegistInterfaces.h"
#include "support/TempHome.h"

namespace {

using com::Variant;
namespace sample = components::sample;

// What a careful program needs for a product line of a slip whose name, price and cost come from
// the customer's latest line (HandWritten.h's rule):
//   table          statements  why
//   BEGIN, COMMIT       2      one snapshot
//   SysUser             1      the caller
//   NSmsm               1      the product as of the date, with its warehouse's and classes' names
//   NDfh, NDf           1      the customer's newest line of the product, joined
//   NTaxRate            1      the tax rates of the date
//   total               6
// and when the customer never bought it, the prices of the masters instead:
//   NPms, Kake          2      a price agreed with the customer, the customer's rate
//   total               8
constexpr int kLookupHandWritten = 6;
constexpr int kFirstLookupHandWritten = 8;
constexpr int32_t kDate = 20240515;

using nuvo_bench::Check;

// `slips` earlier sales slips of the customer Osaka (SalesHistory.h), the juice on every one.
void SeedHistory(int slips) {
  database::Session& session = *database::Database::ThreadSession();
  nuvo_bench::WriteSalesSlips(session, 1, slips);
  // The server's statistics of the grown tables, as its autovacuum keeps them.
  if (database::IsPostgresUri(database::Database::Path()))
    session.Execute("ANALYZE");
}

void BM_LastLinePriceOverHistory(benchmark::State& state) {
  nuvo_test::TempHome home;
  nuvo_bench::RecordStatements();
  components::LoadSampleCompany(*database::Database::ThreadSession());
  Check(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), "components module");
  Check(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), "NuvNDfRegist module");
  complus::testing::SetCallerAccountName("admin");
  SeedHistory(static_cast<int>(state.range(0)));

  ado::RecordsetPtr instruction;
  Check(nuvschema::MakeEmptyRecordset("NSmsmOldID", instruction), "instruction");
  instruction->AddNew();
  const std::pair<const char*, Variant> values[] = {{"NSmsmOldID", Variant(sample::kProductJuice)},
                                                    {"Name", Variant(int16_t{0})},
                                                    {"Tanka", Variant(int16_t{0})},
                                                    {"Genka", Variant(int16_t{0})},
                                                    {"NTmsmTcd", Variant("C002")},
                                                    {"NTmsmOldID", Variant(sample::kCustomerOsaka)},
                                                    {"Bno", Variant(int16_t{0})},
                                                    {"Kake", Variant(int16_t{0})},
                                                    {"Kan", Variant(int16_t{0})},
                                                    {"Hasu", Variant(int16_t{0})},
                                                    {"NDfhYmd1", Variant(kDate)},
                                                    {"NSetCode", Variant(int16_t{0})},
                                                    {"NSetSuryo", Variant(com::Currency::Int(1))},
                                                    {"NDfhTax", Variant(int16_t{1})},
                                                    {"NDfhYmd3", Variant(int32_t{0})}};
  for (const auto& [column, value] : values)
    instruction->SetValue(column, value);
  instruction->Update();

  com::ComPtr<nuvndfregist::INUVONDfRead> reader;
  Check(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRead, reader), "reader");
  const auto lookup = [&] {
    com::IDispatch* answer = nullptr;
    Check(reader->GetNDfNSmsm(50, instruction.get(), kDate, &answer), "GetNDfNSmsm");
    if (answer != nullptr)
      answer->Release();
  };
  lookup();
  const std::vector<nuvo_bench::RecordedStatement> ran = nuvo_bench::RecordCall(lookup);
  nuvo_bench::ProgramReplay raw(nuvo_bench::ReplayedProgram(ran),
                                nuvo_bench::ProgramReplay::Files::kInPlace);
  nuvo_bench::SideBySide(state, lookup, [&] { raw.RunInReadTransaction(); });
  nuvo_bench::ReportStatements(state, ran,
                               state.range(0) == 0 ? kFirstLookupHandWritten : kLookupHandWritten);
  complus::testing::SetCallerAccountName(std::nullopt);
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_LastLinePriceOverHistory)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
