// Reading a stored shipment slip through NUVOSVR.NUVONSykRead.1: one GetNDenpyo call per run on a
// slip of N lines (products, warehouses, tax codes and projects varying by line), in a fresh home
// with the sample company, side by side with raw SQLite running the call's statements as a careful
// program runs them (ReplayedProgram in HandWritten.h: what the call ran, each query once), each
// prepared once, inside one read transaction as the call reads (SideBySide.h). The counters give
// the call's statements, the replayed program's and the minimum written by hand
// (kShipmentReadHandWritten below).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "HandWritten.h"
#include "RawReplay.h"
#include "SideBySide.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/complus/TestCaller.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/sample/SampleCompany.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "support/TempHome.h"

namespace {

using com::Variant;
namespace sample = components::sample;

// What a careful program needs to read the slip (HandWritten.h's rule), whatever its length: the
// slip to Nagoya (billed through Osaka) delivered to Tokyo, six products, three warehouses, three
// projects.
//   table          statements  why
//   BEGIN, COMMIT       2      one snapshot for the whole slip
//   SysUser             1      the caller
//   UserAuthority       1      the caller's rights
//   NSykh               1      the header
//   NSykd               1      its lines
//   NDfh, OldNDfh       2      the sales slips made from it, in the present and the past table
//   Pj                  1      the header's and the lines' projects
//   NTmsm               2      the customer and the delivery's customer in one; then the customer
//                              billed, whom the customer's row names
//   Employee            1      the slip's employee
//   Soshiki             1      the department
//   NSmsm               1      the lines' products
//   NEms                1      the lines' warehouses and the default one ("0000"), by OR
//   TaxRate             1      the tax codes
//   total              16
constexpr int kShipmentReadHandWritten = 16;

void Check(com::HRESULT hr, const char* what) {
  if (com::FAILED(hr))
    throw std::runtime_error(std::string(what) + " failed");
}

// Stores a shipment slip of `count` lines and answers its id.
int32_t StoreSlip(int count) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  ado::RecordsetPtr header = catalogue.EmptyRecordset("NSykh");
  header->AddNew();
  const std::pair<std::string_view, Variant> headerValues[] = {
      {"NSykhDkbn", Variant(int16_t{25})},
      {"NSykhYmd1", Variant(int32_t{20240415})},
      {"NSykhDenno", Variant(int32_t{1})},
      {"NSykhLink1OldID", Variant(sample::kCustomerNagoya)},
      {"NSykhTanOldID", Variant(sample::kEmployeeSuzuki)},
      {"NSykhBmnOldID", Variant(sample::kDepartmentSales)},
      {"NSykhCykOldID", Variant(sample::kCustomerTokyo)},
      {"NSykhPj2ID", Variant(sample::kProjectFair)},
      {"NSykhConditionClass", Variant(int16_t{1})},
      {"NSykhCheckUserID", Variant("")},
      {"NSykhCloseUserID", Variant("")}};
  for (const auto& [column, value] : headerValues)
    header->SetValue(column, value);
  header->Update();

  com::ComPtr<components::IRecordWriter> writer;
  Check(com::CreateInstance(components::kClsidShipmentSlipTableComponent, writer), "writer");
  int32_t id = 0;
  Check(writer->InsertRecords("", 2043, header.get(), 1, 1, &id), "header");

  const int32_t products[] = {sample::kProductJuice,     sample::kProductTea,
                              sample::kProductDetergent, sample::kProductTissue,
                              sample::kProductPen,       sample::kProductNotebook};
  const int32_t warehouses[] = {sample::kWarehouseMain, sample::kWarehouseOsaka, 555};
  ado::RecordsetPtr lines = catalogue.EmptyRecordset("NSykd");
  for (int i = 0; i < count; ++i) {
    lines->AddNew();
    const std::pair<std::string_view, Variant> lineValues[] = {
        {"NSykdDkbn", Variant(int16_t{25})},
        {"NSykdNHedID", Variant(id)},
        {"NSykdEda", Variant(static_cast<int16_t>(i + 1))},
        {"NSykdNSmsmOldID", Variant(products[i % 6])},
        {"NSykdMkbn", Variant(int16_t{0})},
        {"NSykdMei", Variant("品名")},
        {"NSykdNEmsSoOldID", Variant(warehouses[i % 3])},
        {"NSykdSuryo", Variant(com::Currency::Text("3"))},
        {"NSykdTanka", Variant(com::Currency::Text("120"))},
        {"NSykdKingaku", Variant(com::Currency::Text("360"))},
        {"NSykdTaxCode", Variant(i % 2 == 0 ? "14" : "15")},
        {"NSykdPj1ID", Variant(int32_t{1 + i % 3})}};
    for (const auto& [column, value] : lineValues)
      lines->SetValue(column, value);
    lines->Update();
  }
  std::vector<int32_t> ids(static_cast<size_t>(count));
  Check(writer->InsertRecords("", 2044, lines.get(), 1, count, ids.data()), "lines");
  return id;
}

void BM_ReadStoredShipmentSlip(benchmark::State& state) {
  nuvo_test::TempHome home;
  nuvo_bench::RecordStatements();
  components::LoadSampleCompany(*database::Database::ThreadSession());
  Check(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), "components module");
  Check(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), "NuvNDfRegist module");
  Check(com::RegisterModule(NUVO_NSYKREGIST_MODULE_PATH), "NuvNSykRegist module");
  complus::testing::SetCallerAccountName("admin");
  const int32_t id = StoreSlip(static_cast<int>(state.range(0)));

  com::ComPtr<nuvnsykregist::INUVONSykRead> reader;
  Check(com::CreateInstance(nuvnsykregist::kProgIdNUVONSykRead, reader), "reader");
  const auto read = [&] {
    Variant earliest, rights, words, header, lines;
    Check(reader->GetNDenpyo(id, 25, &earliest, &rights, &words, &header, &lines), "GetNDenpyo");
    benchmark::DoNotOptimize(lines);
  };
  read();
  const std::vector<nuvo_bench::RecordedStatement> ran = nuvo_bench::RecordCall(read);
  nuvo_bench::ProgramReplay raw(nuvo_bench::ReplayedProgram(ran),
                                nuvo_bench::ProgramReplay::Files::kInPlace);
  nuvo_bench::SideBySide(state, read, [&] { raw.RunInReadTransaction(); });
  nuvo_bench::ReportStatements(state, ran, kShipmentReadHandWritten);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  complus::testing::SetCallerAccountName(std::nullopt);
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_ReadStoredShipmentSlip)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
