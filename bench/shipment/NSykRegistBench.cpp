// Inserting a 200-line shipment slip from an order-received slip of 200 lines through
// NUVOSVR.NUVONSykRegist.1 (checks, masters, numbering, header, lines and tax, the order write-back
// of every line, stock) beside raw SQLite writing the same rows in one transaction: the header,
// the 200 lines, the 200 order lines' shipped quantities and the order header (SideBySide.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "SideBySide.h"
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
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "support/SiteUser.h"
#include "support/TempHome.h"

namespace {

using com::Variant;

constexpr int kLines = 200;
constexpr int32_t kSlipDate = 20240510;
constexpr int32_t kOrder = 900;

void Check(com::HRESULT hr, const char* what) {
  if (com::FAILED(hr))
    throw std::runtime_error(std::string(what) + " failed");
}

void Run(const std::string& sql) {
  database::Database::ThreadSession()->Prepare(sql).Execute();
}

// Masters valid from 2020 and an order of kLines lines of a quantity no shipment run finishes.
void SetUpSite() {
  database::Database::CreateSchema();
  Run("INSERT INTO CompLast (CompLastID, CompLastStartDate, CompLastHasuuWayHanbai, "
      "CompLastDenApproveModeSyukka) VALUES (1, 20200101, 0, 0)");
  Run("INSERT INTO NTmsm (NTmsmID, NTmsmOldID, NTmsmOcdOldID, NTmsmEmployeeOldID, "
      "NTmsmRealStartDate, NTmsmRealEndDate, NTmsmEmpRealStartDate, NTmsmEmpRealEndDate, "
      "NTmsmKbnRealStartDate1, NTmsmKbnRealEndDate1, NTmsmKbnRealStartDate2, "
      "NTmsmKbnRealEndDate2, NTmsmKbnRealStartDate3, NTmsmKbnRealEndDate3) VALUES (1, 1, 1, 1, "
      "20200101, 99991231, 20200101, 99991231, 20200101, 99991231, 20200101, 99991231, 20200101, "
      "99991231)");
  Run("INSERT INTO Employee (EmployeeID, EmployeeOldID, EmployeeSoshikiOldID, "
      "EmployeeRealStartDate, EmployeeRealEndDate, EmployeeSoshikiRealStartDate, "
      "EmployeeSoshikiRealEndDate) VALUES (1, 1, 101, 20200101, 99991231, 20200101, 99991231)");
  Run("INSERT INTO Soshiki (SoshikiID, SoshikiOldID, SoshikiRealStartDate, SoshikiRealEndDate) "
      "VALUES (1, 101, 20200101, 99991231)");
  Run("INSERT INTO NEms (NEmsID, NEmsDkbn, NEmsSkbn, NEmsOldID, NEmsCode, NEmsRealStartDate, "
      "NEmsRealEndDate) VALUES (101, 1, 41, 101, 'W1', 20200101, 99991231)");
  Run("INSERT INTO TaxRate (TaxRateID, TaxRateCode, TaxRateCodeKbn) VALUES (1, '14', 2)");
  Run("INSERT INTO NTaxRate (NTaxRateKbn, NTaxRateRate, NTaxRateStartDate) VALUES (1, 0.1, "
      "20191001)");
  for (int product = 1; product <= 20; ++product) {
    Run("INSERT INTO NSmsm (NSmsmID, NSmsmOldID, NSmsmMkbn, NSmsmZkbn, NSmsmSketa, "
        "NSmsmRealStartDate, NSmsmRealEndDate, NSmsmKbnRealStartDate1, NSmsmKbnRealEndDate1, "
        "NSmsmKbnRealStartDate2, NSmsmKbnRealEndDate2, NSmsmKbnRealStartDate3, "
        "NSmsmKbnRealEndDate3) VALUES (" +
        std::to_string(product) + ", " + std::to_string(product) +
        ", 0, 1, 0, 20200101, 99991231, 20200101, 99991231, 20200101, 99991231, 20200101, "
        "99991231)");
  }
  Run("INSERT INTO NJuch (NJuchID, NJuchDkbn, NJuchDenno, NJuchYmd1, NJuchLink1OldID, NJuchTax, "
      "NJuchCheckDate, NJuchCloseDate, NJuchConditionClass) VALUES (900, 80, 900, 20240501, 1, "
      "1, 0, 0, 1)");
  for (int i = 0; i < kLines; ++i) {
    Run("INSERT INTO NJucd (NJucdID, NJucdNHedID, NJucdDkbn, NJucdEda, NJucdMkbn, "
        "NJucdConditionClass, NJucdNSmsmOldID, NJucdNEmsSoOldID, NJucdSuryo, NJucdTanka, "
        "NJucdKingaku, NJucdRuikei, NJucdHaraiRuikei, NJucdSumiFlg, NJucdSumiFlgType, NJucdSketa, "
        "NJucdTax, NJucdTaxRate, NJucdKomi) VALUES (" +
        std::to_string(10000 + i) + ", 900, 80, " + std::to_string(i) + ", 0, 1, " +
        std::to_string(i % 20 + 1) + ", 101, 1000000, 120, 120000000, 0, 0, 0, 0, 0, 2, 0.1, 0)");
  }
}

std::pair<ado::RecordsetPtr, ado::RecordsetPtr> ClientSlip() {
  ado::RecordsetPtr header;
  Check(nuvschema::MakeEmptyRecordset("NSykhResult", header), "header layout");
  header->AddNew();
  const std::pair<std::string_view, Variant> headerValues[] = {
      {"NSykhID", Variant(int32_t{0})},
      {"NSykhDkbn", Variant(int16_t{25})},
      {"NSykhYmd1", Variant(kSlipDate)},
      {"NSykhDenno", Variant(int32_t{0})},
      {"NSykhLink1OldID", Variant(int32_t{1})},
      {"NSykhTanOldID", Variant(int32_t{1})},
      {"NSykhBmnOldID", Variant(int32_t{101})},
      {"NSykhCykOldID", Variant(int32_t{0})},
      {"NSykhTax", Variant(int16_t{1})},
      {"NSykhNJuchID", Variant(kOrder)},
      {"NSykhPj2ID", Variant(int32_t{0})},
      {"NSykhPj3ID", Variant(int32_t{0})},
      {"NSykhConditionClass", Variant(int16_t{1})}};
  for (const auto& [column, value] : headerValues)
    header->SetValue(column, value);
  header->Update();
  ado::RecordsetPtr lines;
  Check(nuvschema::MakeEmptyRecordset("NSykdID", lines), "line layout");
  for (int i = 0; i < kLines; ++i) {
    lines->AddNew();
    const std::pair<std::string_view, Variant> lineValues[] = {
        {"NSykdID", Variant(int32_t{0})},
        {"NsykdDkbn", Variant(int16_t{25})},
        {"NSykdMkbn", Variant(int16_t{0})},
        {"NSykdNSmsmOldID", Variant(static_cast<int32_t>(i % 20 + 1))},
        {"NSykdNEmsSoOldID", Variant(int32_t{101})},
        {"NSykdTaxRate", Variant(com::Currency::Text("0.1"))},
        {"NSykdTaxCode", Variant("14")},
        {"NSykdKomi", Variant(int16_t{0})},
        {"NSykdSuryo", Variant(com::Currency::Int(1))},
        {"NSykdTanka", Variant(com::Currency::Int(120))},
        {"NSykdKingaku", Variant(com::Currency::Int(120))},
        {"NSykdNJucdID", Variant(static_cast<int32_t>(10000 + i))},
        {"NsykdSiji", Variant(int16_t{2})},
        {"NSykdPj1ID", Variant(int32_t{0})},
        {"NSykdPj2ID", Variant(int32_t{0})},
        {"NSykdPj3ID", Variant(int32_t{0})}};
    for (const auto& [column, value] : lineValues)
      lines->SetValue(column, value);
    lines->Update();
  }
  header->MoveFirst();
  lines->MoveFirst();
  return {header, lines};
}

// The same rows by hand: header, lines, the order lines' shipped quantity and the order header.
void RawInsert(database::Session& session, int32_t& id) {
  database::Transaction transaction(session);
  --id;  // below the ids the tables hand out, so the two never meet
  database::Statement header = session.Prepare(
      "INSERT INTO NSykh (NSykhID, NSykhDkbn, NSykhYmd1, NSykhDenno, NSykhLink1OldID, "
      "NSykhTanOldID, NSykhBmnOldID, NSykhTax, NSykhNJuchID, NSykhConditionClass) VALUES (?, 25, "
      "?, ?, 1, 1, 101, 1, 900, 1)");
  header.Bind(1, Variant(id));
  header.Bind(2, Variant(kSlipDate));
  header.Bind(3, Variant(id));
  header.Execute();
  database::Statement line = session.Prepare(
      "INSERT INTO NSykd (NSykdID, NSykdNHedID, NsykdDkbn, NSykdEda, NSykdMkbn, NSykdNSmsmOldID, "
      "NSykdNEmsSoOldID, NSykdSuryo, NSykdTanka, NSykdKingaku, NSykdNJucdID, NSykdConditionClass) "
      "VALUES (?, ?, 25, ?, 0, ?, 101, 1, 120, 120, ?, 1)");
  database::Statement order =
      session.Prepare("UPDATE NJucd SET NJucdHaraiRuikei = NJucdHaraiRuikei + 1 WHERE NJucdID = ?");
  for (int i = 0; i < kLines; ++i) {
    line.Reset();
    line.Bind(1, Variant(id * 1000 - i));
    line.Bind(2, Variant(id));
    line.Bind(3, Variant(static_cast<int16_t>(i)));
    line.Bind(4, Variant(static_cast<int32_t>(i % 20 + 1)));
    line.Bind(5, Variant(static_cast<int32_t>(10000 + i)));
    line.Execute();
    order.Reset();
    order.Bind(1, Variant(static_cast<int32_t>(10000 + i)));
    order.Execute();
  }
  session.Prepare("UPDATE NJuch SET NJuchDenku = 0 WHERE NJuchID = 900").Execute();
  transaction.Commit();
}

void BM_InsertShipmentFromOrder(benchmark::State& state) {
  nuvo_test::TempHome home;
  SetUpSite();
  Check(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), "components module");
  Check(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), "NuvNDfRegist module");
  Check(com::RegisterModule(NUVO_NSYKREGIST_MODULE_PATH), "NuvNSykRegist module");
  complus::testing::SetCallerAccountName("admin");
  nuvo_test::AddSiteUser("admin");
  com::ComPtr<nuvnsykregist::INUVONSykRegist> regist;
  Check(com::CreateInstance(nuvnsykregist::kProgIdNUVONSykRegist, regist), "registering class");
  const auto insert = [&] {
    auto [header, lines] = ClientSlip();
    com::IDispatch* stored = nullptr;
    Check(regist->InsertNDenpyo(25, header.get(), lines.get(), 0, "J9460", 0, "", &stored),
          "InsertNDenpyo");
    const ado::RecordsetPtr result =
        ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    benchmark::DoNotOptimize(result);
  };
  auto session = database::Database::ThreadSession();
  int32_t rawId = 0;
  nuvo_bench::SideBySide(state, insert, [&] { RawInsert(*session, rawId); });
  state.SetItemsProcessed(state.iterations() * kLines);
  complus::testing::SetCallerAccountName(std::nullopt);
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_InsertShipmentFromOrder)->Unit(benchmark::kMillisecond);

}  // namespace
