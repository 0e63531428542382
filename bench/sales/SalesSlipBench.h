// What the sales slip saving benchmarks share: a fresh home with the sample company and the
// modules registered (SetUpHome / TearDownHome), the 200-line sales slip as the entry screen sends
// it, the counters each write road reports, and raw SQLite writing the rows the project wrote for
// one slip again (the bare rows, a second baseline beside the hand-written program).
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BenchSite.h"
#include "HandWritten.h"
#include "RawReplay.h"
#include "StoredRows.h"
#include "host/BookCheck.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/sample/SampleCompany.h"
#include "support/TempHome.h"

namespace sales_bench {

using com::Variant;
namespace sample = components::sample;

constexpr int kLines = 200;
constexpr int32_t kSlipDate = 20240510;

inline std::unique_ptr<nuvo_test::TempHome> home;

using nuvo_bench::Check;

inline void SetUpHome(const benchmark::State&) {
  home = std::make_unique<nuvo_test::TempHome>();
  nuvo_bench::RecordStatements();  // before the first session: every connection is traced
  if (!components::LoadSampleCompany(*database::Database::ThreadSession()))
    throw std::runtime_error("sample company");
  database::Database::ThreadSession()->Execute(
      "UPDATE CompLast SET CompLastSiwakeCloseDate = 0, CompLastDenCloseDateUri = 0, "
      "CompLastStartDate = 20240101, CompLastDenApproveModeUriage = 0");
  Check(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), "components module");
  Check(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), "NuvNDfRegist module");
  Check(com::RegisterModule(NUVO_NMON_MODULE_PATH), "NuvNMon module");
  complus::testing::SetCallerAccountName("admin");
  database::Database::CloseThreadSession();
}

inline void TearDownHome(const benchmark::State&) {
  complus::testing::SetCallerAccountName(std::nullopt);
  database::Database::CloseThreadSession();
  home.reset();
}

// A sales slip to Osaka of 200 goods lines as the entry screen sends it: products by turns, two
// pieces at 100 each, from the main warehouse.
inline std::pair<ado::RecordsetPtr, ado::RecordsetPtr> ClientSlip() {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  ado::RecordsetPtr header = catalogue.EmptyRecordset("NDfh");
  header->AddNew();
  const std::pair<std::string_view, Variant> headerValues[] = {
      {"NDfhID", Variant(int32_t{0})},
      {"NDfhDkbn", Variant(int16_t{50})},
      {"NDfhDenku", Variant(int16_t{0})},
      {"NDfhKamoku", Variant(int16_t{0})},
      {"NDfhYmd1", Variant(kSlipDate)},
      {"NDfhYmd2", Variant(kSlipDate)},
      {"NDfhYmd3", Variant(int32_t{0})},
      {"NDfhDenno", Variant(int32_t{0})},
      {"NDfhLink1OldID", Variant(sample::kCustomerOsaka)},
      {"NDfhNMithID", Variant(int32_t{0})},
      {"NDfhNJuchID", Variant(int32_t{0})},
      {"NDfhNSykhID", Variant(int32_t{0})},
      {"NDfhTanOldID", Variant(sample::kEmployeeYamada)},
      {"NDfhBmnOldID", Variant(sample::kDepartmentSales)},
      {"NDfhTekOldID", Variant(int32_t{0})},
      {"NDfhCykOldID", Variant(int32_t{0})},
      {"NDfhTekmei", Variant("摘要")},
      {"NDfhKingaku1", Variant(com::Currency::Int(200 * kLines))},
      {"NDfhKingaku2", Variant(com::Currency::Int(0))},
      {"NDfhKingaku3", Variant(com::Currency::Int(0))},
      {"NDfhKingaku4", Variant(com::Currency::Int(0))},
      {"NDfhTax", Variant(int16_t{1})},
      {"NDfhDfhID", Variant(int32_t{0})},
      {"NDfhDfhID2", Variant(int32_t{0})},
      {"NDfhFusenFlag", Variant(int16_t{0})},
      {"NDfhOldID", Variant(int32_t{0})},
      {"NDfhYunyu", Variant(int16_t{0})},
      {"NDfhPj2ID", Variant(int32_t{0})},
      {"NDfhPj3ID", Variant(int32_t{0})},
      {"NDfhRequestFlg", Variant(int16_t{0})},
      {"NDfhCheckDate", Variant(int32_t{0})}};
  for (const auto& [column, value] : headerValues)
    header->SetValue(column, value);
  header->Update();
  ado::RecordsetPtr lines = catalogue.EmptyRecordset("NDf");
  const int32_t products[] = {sample::kProductTea, sample::kProductJuice, sample::kProductTissue};
  for (int i = 0; i < kLines; ++i) {
    lines->AddNew();
    const std::pair<std::string_view, Variant> lineValues[] = {
        {"NDfID", Variant(int32_t{0})},
        {"NDfDkbn", Variant(int16_t{50})},
        {"NDfNHedID", Variant(int32_t{0})},
        {"NDfEda", Variant(static_cast<int16_t>(i + 1))},
        {"NDfNSmsmOldID", Variant(products[i % 3])},
        {"NDfMkbn", Variant(int16_t{0})},
        {"NDfTax", Variant(int16_t{1})},
        {"NDfTaxRate", Variant(com::Currency::Double(0.08))},
        {"NDfKomi", Variant(int16_t{0})},
        {"NDfMei", Variant("品名")},
        {"NDfNEmsSoOldID", Variant(sample::kWarehouseMain)},
        {"NDfKu", Variant(int16_t{0})},
        {"NDfSuryo", Variant(com::Currency::Int(2))},
        {"NDfTanka", Variant(com::Currency::Int(100))},
        {"NDfKingaku", Variant(com::Currency::Int(200))},
        {"NDfTaxCode", Variant("10")},
        {"NDfFusenFlag", Variant(int16_t{0})},
        {"NDfConditionClass", Variant(int16_t{0})},
        {"NDfLink1OldID", Variant(int32_t{0})},
        {"NDfPj1ID", Variant(int32_t{0})},
        {"NDfPj2ID", Variant(int32_t{0})},
        {"NDfPj3ID", Variant(int32_t{0})}};
    for (const auto& [column, value] : lineValues)
      lines->SetValue(column, value);
    lines->Update();
  }
  header->MoveFirst();
  lines->MoveFirst();
  return {header, lines};
}

// A write road's statement counters (ReportStatements in HandWritten.h) and the books of the
// site after the road's rounds: `books_differ` counts the book check's differences (0 when the
// stock, totals and links still add up).
inline void ReportRoad(benchmark::State& state,
                       const std::vector<nuvo_bench::RecordedStatement>& ran, int handWritten) {
  nuvo_bench::ReportStatements(state, ran, handWritten);
  state.counters["books_differ"] =
      static_cast<double>(host::CheckBooks(*database::Database::ThreadSession()).size());
}

// Raw SQLite writing the header row and the line rows the project wrote for one slip again,
// under new ids and slip numbers: both statements prepared once, every run one transaction.
class RawSlipInsert {
 public:
  RawSlipInsert(const std::string& path, int32_t slipId) : db_(nuvo_bench::OpenRaw(path)) {
    header_ = nuvo_bench::ReadStoredRows(
        db_, "SELECT * FROM \"NDfh\" WHERE \"NDfhID\" = " + std::to_string(slipId));
    lines_ = nuvo_bench::ReadStoredRows(db_, "SELECT * FROM \"NDf\" WHERE \"NDfNHedID\" = " +
                                                 std::to_string(slipId) + " ORDER BY \"NDfID\"");
    if (header_.size() != 1 || lines_.empty())
      throw std::runtime_error("the project's slip is not stored");
    // A slip number is stored once: each copy takes a number of its own, below every real one.
    insertHeader_.emplace(db_, "NDfh", header_.front(),
                          std::initializer_list<std::string_view>{"NDfhID", "NDfhDenno"});
    insertLine_.emplace(db_, "NDf", lines_.front(),
                        std::initializer_list<std::string_view>{"NDfID", "NDfNHedID"});
  }
  ~RawSlipInsert() {
    insertHeader_.reset();
    insertLine_.reset();
    sqlite3_close(db_);
  }
  RawSlipInsert(const RawSlipInsert&) = delete;
  RawSlipInsert& operator=(const RawSlipInsert&) = delete;

  size_t lineCount() const { return lines_.size(); }

  void Run() {
    nuvo_bench::CheckSqlite(db_, sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    const int64_t slipId = --nextId_;
    insertHeader_->Run(header_.front(), {slipId, slipId});
    for (const nuvo_bench::StoredRow& line : lines_)
      insertLine_->Run(line, {--nextLineId_, slipId});
    nuvo_bench::CheckSqlite(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr));
  }

 private:
  sqlite3* db_;
  std::vector<nuvo_bench::StoredRow> header_;
  std::vector<nuvo_bench::StoredRow> lines_;
  std::optional<nuvo_bench::StoredRowInsert> insertHeader_;
  std::optional<nuvo_bench::StoredRowInsert> insertLine_;
  // Below every id: the tables number their rows from the highest id up, so the project's next
  // ids stay where they would be without the raw rows.
  int64_t nextId_ = 0;
  int64_t nextLineId_ = 0;
};

}  // namespace sales_bench
