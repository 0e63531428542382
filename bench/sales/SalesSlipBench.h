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
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "HandWritten.h"
#include "RawReplay.h"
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

inline void Check(com::HRESULT hr, const char* what) {
  if (com::FAILED(hr)) {
    const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
    throw std::runtime_error(std::string(what) + " failed" +
                             (info ? ": " + info->description : std::string()));
  }
}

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

// One stored row as raw values, to be inserted again under other ids.
struct StoredRow {
  std::vector<std::string> columns;
  std::vector<sqlite3_value*> values;  // owned (sqlite3_value_dup)
};

// Raw SQLite writing the header row and the line rows the project wrote for one slip again,
// under new ids: both statements prepared once, every run one transaction.
class RawSlipInsert {
 public:
  RawSlipInsert(const std::string& path, int32_t slipId) : db_(nuvo_bench::OpenRaw(path)) {
    header_ = Read("SELECT * FROM \"NDfh\" WHERE \"NDfhID\" = " + std::to_string(slipId));
    lines_ = Read("SELECT * FROM \"NDf\" WHERE \"NDfNHedID\" = " + std::to_string(slipId) +
                  " ORDER BY \"NDfID\"");
    if (header_.size() != 1 || lines_.empty())
      throw std::runtime_error("the project's slip is not stored");
    insertHeader_ = PrepareInsert("NDfh", header_.front());
    insertLine_ = PrepareInsert("NDf", lines_.front());
  }
  ~RawSlipInsert() {
    for (std::vector<StoredRow>* rows : {&header_, &lines_}) {
      for (StoredRow& row : *rows) {
        for (sqlite3_value* value : row.values)
          sqlite3_value_free(value);
      }
    }
    sqlite3_finalize(insertHeader_);
    sqlite3_finalize(insertLine_);
    sqlite3_close(db_);
  }
  RawSlipInsert(const RawSlipInsert&) = delete;
  RawSlipInsert& operator=(const RawSlipInsert&) = delete;

  size_t lineCount() const { return lines_.size(); }

  void Run() {
    nuvo_bench::CheckSqlite(db_, sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    const int64_t slipId = --nextId_;
    Insert(insertHeader_, header_.front(), "NDfhID", slipId, "", 0);
    for (const StoredRow& line : lines_)
      Insert(insertLine_, line, "NDfID", --nextLineId_, "NDfNHedID", slipId);
    nuvo_bench::CheckSqlite(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr));
  }

 private:
  std::vector<StoredRow> Read(const std::string& select) {
    sqlite3_stmt* statement = nullptr;
    nuvo_bench::CheckSqlite(db_, sqlite3_prepare_v2(db_, select.c_str(), -1, &statement, nullptr));
    std::vector<StoredRow> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      StoredRow row;
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        row.columns.emplace_back(sqlite3_column_name(statement, c));
        row.values.push_back(sqlite3_value_dup(sqlite3_column_value(statement, c)));
      }
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
  }

  sqlite3_stmt* PrepareInsert(const std::string& table, const StoredRow& row) {
    std::string names, marks;
    for (const std::string& column : row.columns) {
      names += (names.empty() ? "\"" : ", \"") + column + "\"";
      marks += marks.empty() ? "?" : ", ?";
    }
    const std::string sql = "INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")";
    sqlite3_stmt* statement = nullptr;
    nuvo_bench::CheckSqlite(db_, sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr));
    return statement;
  }

  // Binds the row with `idColumn` (and `parentColumn`, when named) replaced, and steps.
  void Insert(sqlite3_stmt* statement, const StoredRow& row, std::string_view idColumn, int64_t id,
              std::string_view parentColumn, int64_t parent) {
    for (size_t c = 0; c < row.columns.size(); ++c) {
      const int index = static_cast<int>(c) + 1;
      if (sqlite3_stricmp(row.columns[c].c_str(), std::string(idColumn).c_str()) == 0)
        sqlite3_bind_int64(statement, index, id);
      else if (!parentColumn.empty() &&
               sqlite3_stricmp(row.columns[c].c_str(), std::string(parentColumn).c_str()) == 0)
        sqlite3_bind_int64(statement, index, parent);
      else
        sqlite3_bind_value(statement, index, row.values[c]);
    }
    nuvo_bench::CheckSqlite(db_, sqlite3_step(statement));
    sqlite3_reset(statement);
  }

  sqlite3* db_;
  std::vector<StoredRow> header_;
  std::vector<StoredRow> lines_;
  sqlite3_stmt* insertHeader_ = nullptr;
  sqlite3_stmt* insertLine_ = nullptr;
  // Below every id: the tables number their rows from the highest id up, so the project's next
  // ids stay where they would be without the raw rows.
  int64_t nextId_ = 0;
  int64_t nextLineId_ = 0;
};

}  // namespace sales_bench
