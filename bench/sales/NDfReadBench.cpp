// Reading a stored sales slip through NUVOSVR.NUVONDfRead.1: one GetNDenpyo call per run on a
// slip of N lines (products, warehouses, accounts and projects varying by line), in a fresh home
// with the sample company, side by side with raw SQLite running the call's statements as a
// careful program runs them (ReplayedProgram in HandWritten.h: what the call ran, each query
// once), each prepared once, inside one read transaction as the call reads (SideBySide.h).
// The line counts show whether any cost grows faster than the lines do.
//
//   counters   statements     the call's statements
//              replayed       the replayed program's
//              hand_written   the minimum written by hand (kReadHandWritten below)
//              project_mb     the resident memory one call adds at its peak, megabytes (the
//              raw_mb         freed heap given back before it, PeakGrowthMegabytes in
//                             SideBySide.h), and the same for the raw program holding every row
//                             it read, as its answer to the caller (RunKeepingRows)
//              mb_ratio       project_mb / raw_mb
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BenchSite.h"
#include "HandWritten.h"
#include "RawReplay.h"
#include "SideBySide.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/complus/ObjectContext.h"
#include "platform/complus/TestCaller.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/sample/SampleCompany.h"
#include "server/sales/NuvNDfRegistInterfaces.h"
#include "support/TempHome.h"

namespace {

using com::Variant;
namespace sample = components::sample;

// What a careful program needs to read the slip (HandWritten.h's rule), whatever its length: the
// slip to Nagoya (billed through Osaka) delivered to Tokyo, six products, three warehouses, five
// accounts, three projects.
//   table          statements  why
//   BEGIN, COMMIT       2      one snapshot for the whole slip
//   SysUser             1      the caller
//   UserAuthority       1      the caller's rights
//   CompLast            1      the company settings
//   NDfh                1      the header
//   NDf                 1      its lines
//   Pj                  1      the header's and the lines' projects
//   NTmsm               2      the customer and the delivery's customer in one; then the customer
//                              billed, whom the customer's row names
//   NSst                1      the billed customer's last statement
//   Employee            1      the slip's employee
//   Soshiki             1      the department
//   NSmsm               1      the lines' products
//   NEms                1      the lines' warehouses and the default one ("0000"), by OR
//   TaxRate             1      the tax codes
//   Account             1      the lines' accounts
//   total              17
constexpr int kReadHandWritten = 17;

using nuvo_bench::Check;

// Stores a sales slip of `count` lines and answers its history id.
int32_t StoreSlip(int count) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  ado::RecordsetPtr header = catalogue.EmptyRecordset("NDfh");
  header->AddNew();
  const std::pair<std::string_view, Variant> headerValues[] = {
      {"NDfhDkbn", Variant(int16_t{50})},
      {"NDfhDenku", Variant(int16_t{0})},
      {"NDfhYmd1", Variant(int32_t{20240415})},
      {"NDfhDenno", Variant(int32_t{1})},
      {"NDfhLink1OldID", Variant(sample::kCustomerNagoya)},
      {"NDfhTanOldID", Variant(sample::kEmployeeSuzuki)},
      {"NDfhBmnOldID", Variant(sample::kDepartmentSales)},
      {"NDfhCykOldID", Variant(sample::kCustomerTokyo)},
      {"NDfhPj2ID", Variant(sample::kProjectFair)},
      {"NDfhConditionClass", Variant(int16_t{0})},
      {"NDfhOldID", Variant(int32_t{0})}};
  for (const auto& [column, value] : headerValues)
    header->SetValue(column, value);
  header->Update();

  com::ComPtr<components::IRecordWriter> writer;
  Check(com::CreateInstance(components::kClsidSalesSlipTableComponent, writer), "writer");
  int32_t id = 0;
  Check(writer->InsertRecords("", 2005, header.get(), 1, 1, &id), "header");

  const int32_t products[] = {sample::kProductJuice,     sample::kProductTea,
                              sample::kProductDetergent, sample::kProductTissue,
                              sample::kProductPen,       sample::kProductNotebook};
  const int32_t warehouses[] = {sample::kWarehouseMain, sample::kWarehouseOsaka, 555};
  ado::RecordsetPtr lines = catalogue.EmptyRecordset("NDf");
  for (int i = 0; i < count; ++i) {
    lines->AddNew();
    const std::pair<std::string_view, Variant> lineValues[] = {
        {"NDfDkbn", Variant(int16_t{50})},
        {"NDfNHedID", Variant(id)},
        {"NDfEda", Variant(static_cast<int16_t>(i + 1))},
        {"NDfNSmsmOldID", Variant(products[i % 6])},
        {"NDfMkbn", Variant(int16_t{0})},
        {"NDfMei", Variant("品名")},
        {"NDfNEmsSoOldID", Variant(warehouses[i % 3])},
        {"NDfSuryo", Variant(com::Currency::Text("3"))},
        {"NDfTanka", Variant(com::Currency::Text("120"))},
        {"NDfKingaku", Variant(com::Currency::Text("360"))},
        {"NDfAccountOldID", Variant(int32_t{1 + i % 5})},
        {"NDfTaxCode", Variant(i % 2 == 0 ? "10" : "18")},
        {"NDfPj1ID", Variant(int32_t{1 + i % 3})}};
    for (const auto& [column, value] : lineValues)
      lines->SetValue(column, value);
    lines->Update();
  }
  std::vector<int32_t> ids(static_cast<size_t>(count));
  Check(writer->InsertRecords("", 2004, lines.get(), 1, count, ids.data()), "lines");
  return id;
}

void BM_ReadStoredSalesSlip(benchmark::State& state) {
  nuvo_test::TempHome home;
  nuvo_bench::RecordStatements();
  components::LoadSampleCompany(*database::Database::ThreadSession());
  Check(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), "components module");
  Check(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), "NuvNDfRegist module");
  complus::testing::SetCallerAccountName("admin");
  const int32_t oldId = StoreSlip(static_cast<int>(state.range(0)));

  com::ComPtr<nuvndfregist::INUVONDfRead> reader;
  Check(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRead, reader), "reader");
  const auto read = [&] {
    Variant rights, words, journal, header, lines;
    Check(reader->GetNDenpyo(oldId, 0, 50, &rights, &words, &journal, &header, &lines),
          "GetNDenpyo");
    benchmark::DoNotOptimize(lines);
  };
  read();
  const std::vector<nuvo_bench::RecordedStatement> ran = nuvo_bench::RecordCall(read);
  nuvo_bench::ProgramReplay raw(nuvo_bench::ReplayedProgram(ran),
                                nuvo_bench::ProgramReplay::Files::kInPlace);
  const double projectMb = nuvo_bench::PeakGrowthMegabytes(read);
  const double rawMb = nuvo_bench::PeakGrowthMegabytes([&] { raw.RunKeepingRows(); });
  state.counters["project_mb"] = projectMb;
  state.counters["raw_mb"] = rawMb;
  state.counters["mb_ratio"] = rawMb > 0 ? projectMb / rawMb : 0;
  nuvo_bench::SideBySide(state, read, [&] { raw.RunInReadTransaction(); });
  nuvo_bench::ReportStatements(state, ran, kReadHandWritten);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  complus::testing::SetCallerAccountName(std::nullopt);
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_ReadStoredSalesSlip)
    ->Arg(10)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
