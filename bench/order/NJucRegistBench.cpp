// Registering a 200-line purchase order through NUVOSVR.NUVONJucRegist.1 (checks, numbering,
// header, lines, stock) beside a raw insert of the same header and 200 line rows into the
// database in one transaction: the ratio is the cost of the server's road over the bare writes.
// The insert prints the call's statements, the replayed program's (ReplayedProgram in
// HandWritten.h) and the minimum written by hand (kOrderHandWritten below).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "HandWritten.h"
#include "RawReplay.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "support/SiteUser.h"
#include "support/TempHome.h"

namespace {

using com::Variant;

constexpr int kLines = 200;
constexpr int32_t kSlipDate = 20240510;

// What a careful program needs for this order (HandWritten.h's rule): one supplier, 20 products
// from one warehouse.
//   table          statements  why
//   ProgramLock         2      P5240's program lock, taken (1) and released (1)
//   BEGIN, COMMIT       2      the call's transaction
//   SysUser             1      the caller
//   CompLast            1      the company settings (the call's count of its rows is this read)
//   NRmsm               1      the supplier
//   Employee            1      the slip's employee
//   Soshiki             1      the department
//   NSmsm               1      the lines' products
//   NEms                1      the lines' warehouse
//   TaxRate             1      the tax codes
//   NDen                1      the number series, moved and read in one statement
//   NJuch               1      the header, with its number
//   NJucd               1      the 200 lines, one multi-row INSERT
//   NZms                1      the 20 stock rows, one upsert
//   total              16
constexpr int kOrderHandWritten = 16;

std::unique_ptr<nuvo_test::TempHome> home;

void Check(com::HRESULT hr, const char* what) {
  if (com::FAILED(hr))
    throw std::runtime_error(std::string(what) + " failed");
}

void Run(const std::string& sql) {
  database::Database::ThreadSession()->Prepare(sql).Execute();
}

void SetUpHome(const benchmark::State&) {
  home = std::make_unique<nuvo_test::TempHome>();
  nuvo_bench::RecordStatements();  // before the first session: every connection is traced
  database::Database::CreateSchema();
  Check(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), "components module");
  Check(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), "NuvNDfRegist module");
  Check(com::RegisterModule(NUVO_NJUCREGIST_MODULE_PATH), "NuvNJucRegist module");
  complus::testing::SetCallerAccountName("admin");
  nuvo_test::AddSiteUser("admin");
  Run("INSERT INTO CompLast (CompLastID, CompLastIntroduceDateHanbai, "
      "CompLastDenApproveModeCyumon, CompLastHasuuWayShiire) VALUES (1, 20200101, 0, 0)");
  Run("INSERT INTO NRmsm (NRmsmID, NRmsmOldID, NRmsmOcdOldID, NRmsmEmployeeOldID, "
      "NRmsmRealStartDate, NRmsmRealEndDate, NRmsmEmpRealStartDate, NRmsmEmpRealEndDate, "
      "NRmsmKbnRealStartDate1, NRmsmKbnRealEndDate1, NRmsmKbnRealStartDate2, "
      "NRmsmKbnRealEndDate2, NRmsmKbnRealStartDate3, NRmsmKbnRealEndDate3) VALUES "
      "(1, 1, 1, 1, 20200101, 99991231, 20200101, 99991231, 20200101, 99991231, 20200101, "
      "99991231, 20200101, 99991231)");
  Run("INSERT INTO Employee (EmployeeID, EmployeeOldID, EmployeeRealStartDate, "
      "EmployeeRealEndDate, EmployeeSoshikiRealStartDate, EmployeeSoshikiRealEndDate) VALUES "
      "(1, 1, 20200101, 99991231, 20200101, 99991231)");
  Run("INSERT INTO Soshiki (SoshikiID, SoshikiOldID, SoshikiRealStartDate, SoshikiRealEndDate) "
      "VALUES (1, 101, 20200101, 99991231)");
  Run("INSERT INTO NEms (NEmsID, NEmsDkbn, NEmsSkbn, NEmsOldID, NEmsRealStartDate, "
      "NEmsRealEndDate) VALUES (101, 1, 41, 101, 20200101, 99991231)");
  for (int product = 1; product <= 20; ++product) {
    Run("INSERT INTO NSmsm (NSmsmID, NSmsmOldID, NSmsmMkbn, NSmsmRealStartDate, "
        "NSmsmRealEndDate, NSmsmKbnRealStartDate1, NSmsmKbnRealEndDate1, "
        "NSmsmKbnRealStartDate2, NSmsmKbnRealEndDate2, NSmsmKbnRealStartDate3, "
        "NSmsmKbnRealEndDate3) VALUES (" +
        std::to_string(product) + ", " + std::to_string(product) +
        ", 0, 20200101, 99991231, 20200101, 99991231, 20200101, 99991231, 20200101, 99991231)");
  }
  database::Database::CloseThreadSession();
}

void TearDownHome(const benchmark::State&) {
  complus::testing::SetCallerAccountName(std::nullopt);
  database::Database::CloseThreadSession();
  home.reset();
}

std::pair<ado::RecordsetPtr, ado::RecordsetPtr> ClientSlip() {
  ado::RecordsetPtr header;
  Check(nuvschema::MakeNJuchRecordset(header), "header layout");
  header->AddNew();
  const std::pair<std::string_view, Variant> headerValues[] = {
      {"NJuchID", Variant(int32_t{0})},         {"NJuchDkbn", Variant(int16_t{85})},
      {"NJuchYmd1", Variant(kSlipDate)},        {"NJuchDenno", Variant(int32_t{0})},
      {"NJuchLink1OldID", Variant(int32_t{1})}, {"NJuchTanOldID", Variant(int32_t{1})},
      {"NJuchBmnOldID", Variant(int32_t{101})}, {"NJuchTax", Variant(int16_t{1})}};
  for (const auto& [column, value] : headerValues)
    header->SetValue(column, value);
  header->Update();
  ado::RecordsetPtr lines;
  Check(nuvschema::MakeNJucdRecordset(lines), "line layout");
  for (int i = 0; i < kLines; ++i) {
    lines->AddNew();
    const std::pair<std::string_view, Variant> lineValues[] = {
        {"NJucdID", Variant(int32_t{0})},
        {"NJucdDkbn", Variant(int16_t{85})},
        {"NJucdMkbn", Variant(int16_t{0})},
        {"NJucdNSmsmOldID", Variant(static_cast<int32_t>(i % 20 + 1))},
        {"NJucdNEmsSoOldID", Variant(int32_t{101})},
        {"NJucdMei", Variant("品名")},
        {"NJucdSuryo", Variant(com::Currency::Int(3))},
        {"NJucdTanka", Variant(com::Currency::Int(120))},
        {"NJucdKingaku", Variant(com::Currency::Int(360))}};
    for (const auto& [column, value] : lineValues)
      lines->SetValue(column, value);
    lines->Update();
  }
  header->MoveFirst();
  lines->MoveFirst();
  return {header, lines};
}

void BM_InsertOrderSlip(benchmark::State& state) {
  com::ComPtr<nuvnjucregist::INUVONJucRegist> regist;
  Check(com::CreateInstance(nuvnjucregist::kProgIdNUVONJucRegist, regist), "registering class");
  const auto insert = [&](ado::Recordset& header, ado::Recordset& lines) {
    com::IDispatch* stored = nullptr;
    Check(regist->InsertNDenpyo(85, &header, &lines, 0, "P5240", 0, "", &stored), "InsertNDenpyo");
    const ado::RecordsetPtr result =
        ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    benchmark::DoNotOptimize(result);
  };
  std::vector<nuvo_bench::RecordedStatement> ran;
  {
    auto [header, lines] = ClientSlip();
    insert(*header, *lines);  // the stock rows the slip moves exist from here, as in daily use
    auto [again, againLines] = ClientSlip();
    ran = nuvo_bench::RecordCall([&] { insert(*again, *againLines); });
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto [header, lines] = ClientSlip();
    state.ResumeTiming();
    insert(*header, *lines);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  nuvo_bench::ReportStatements(state, ran, kOrderHandWritten);
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_InsertOrderSlip)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);

void BM_RawInsertOfTheSameRows(benchmark::State& state) {
  auto session = database::Database::ThreadSession();
  int32_t id = 1000000;
  for (auto _ : state) {
    database::Transaction transaction(*session);
    ++id;
    database::Statement header = session->Prepare(
        "INSERT INTO NJuch (NJuchID, NJuchDkbn, NJuchYmd1, NJuchDenno, NJuchLink1OldID, "
        "NJuchTanOldID, NJuchBmnOldID, NJuchTax, NJuchConditionClass) VALUES (?, 85, ?, ?, 1, 1, "
        "101, 1, 1)");
    header.Bind(1, Variant(id)).Bind(2, Variant(kSlipDate)).Bind(3, Variant(id));
    header.Execute();
    database::Statement line = session->Prepare(
        "INSERT INTO NJucd (NJucdNHedID, NJucdDkbn, NJucdEda, NJucdMkbn, NJucdNSmsmOldID, "
        "NJucdNEmsSoOldID, NJucdMei, NJucdSuryo, NJucdTanka, NJucdKingaku, NJucdZan) VALUES "
        "(?, 85, ?, 0, ?, 101, '品名', ?, ?, ?, ?)");
    for (int i = 0; i < kLines; ++i) {
      line.Reset();
      line.Bind(1, Variant(id))
          .Bind(2, Variant(static_cast<int16_t>(i)))
          .Bind(3, Variant(static_cast<int32_t>(i % 20 + 1)))
          .Bind(4, Variant(com::Currency::Int(3)))
          .Bind(5, Variant(com::Currency::Int(120)))
          .Bind(6, Variant(com::Currency::Int(360)))
          .Bind(7, Variant(com::Currency::Int(360)));
      line.Execute();
    }
    transaction.Commit();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_RawInsertOfTheSameRows)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
