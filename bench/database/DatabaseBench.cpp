// Writing one slip's worth of lines (200 rows of the NDf layout) in one transaction:
//   - through the layer: fill an ADO recordset of the layout, insert it with TableWriter inside a
//     CallScope (the way a business call writes), ids handed back;
//   - the same rows through raw prepared sqlite3 statements on a connection set up alike
//     (WAL, synchronous=FULL), ids read with sqlite3_last_insert_rowid.
// Each benchmark writes into a database of its own in a fresh NUVO_HOME.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableWriter.h"
#include "support/TempHome.h"

namespace {

constexpr int kRows = 200;

const database::TableDefinition& NDf() {
  return database::SchemaCatalogue::Instance().Table("NDf");
}

// The value of column `c` in row `r`, as a variant of the column's type; every column but the id.
com::Variant ValueOf(const database::Column& column, int r, size_t c) {
  switch (column.type.type) {
    case database::SqlType::SmallInt:
      return com::Variant(static_cast<int16_t>((r + static_cast<int>(c)) % 100));
    case database::SqlType::Int:
      return com::Variant(static_cast<int32_t>(r * 7 + static_cast<int>(c)));
    case database::SqlType::Money:
      return com::Variant(com::Currency::FromRaw(int64_t{r} * 12345 + static_cast<int64_t>(c)));
    case database::SqlType::Float:
      return com::Variant(r * 0.5);
    case database::SqlType::DateTime:
      return com::Variant::Date(45000.25 + r);
    case database::SqlType::NVarChar: {
      std::string text = "品" + std::to_string(r * 100 + static_cast<int>(c));
      return com::Variant(com::text::Left(text, static_cast<size_t>(column.type.size)));
    }
  }
  return com::Variant::Null();
}

struct Table {
  std::vector<size_t> columns;                  // catalogue positions written (all but the id)
  std::vector<std::vector<com::Variant>> rows;  // rows[r][k] for columns[k]
};

const Table& Data() {
  static const Table table = [] {
    Table t;
    const auto& def = NDf();
    for (size_t c = 0; c < def.columns.size(); ++c) {
      if (def.columns[c].name != def.identity)
        t.columns.push_back(c);
    }
    for (int r = 0; r < kRows; ++r) {
      std::vector<com::Variant> row;
      for (size_t c : t.columns)
        row.push_back(ValueOf(def.columns[c], r, c));
      t.rows.push_back(std::move(row));
    }
    return t;
  }();
  return table;
}

ado::RecordsetPtr Fill() {
  const Table& data = Data();
  ado::RecordsetPtr rs = database::SchemaCatalogue::Instance().EmptyRecordset("NDf");
  std::vector<int32_t> fields;
  for (size_t c : data.columns)
    fields.push_back(rs->FieldIndex(NDf().columns[c].name));
  for (const auto& row : data.rows) {
    rs->AddNew();
    for (size_t k = 0; k < fields.size(); ++k)
      rs->SetValue(fields[k], row[k]);
    rs->Update();
  }
  return rs;
}

void WriteThroughLayer(ado::Recordset& rs, complus::ObjectContext& context) {
  complus::CallScope scope(context);
  auto ids = database::TableWriter(*complus::CallScope::CurrentSession(), NDf()).Insert(rs);
  benchmark::DoNotOptimize(ids.data());
  context.SetComplete();
  if (scope.Close() != com::S_OK)
    throw std::runtime_error("commit failed");
}

void BM_LayerFillAndInsert200(benchmark::State& state) {
  nuvo_test::TempHome home;
  database::Database::CreateSchema();
  complus::ObjectContext context;
  for (auto _ : state) {
    ado::RecordsetPtr rs = Fill();
    WriteThroughLayer(*rs, context);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  database::Database::CloseThreadSession();
}

void BM_LayerInsert200(benchmark::State& state) {
  nuvo_test::TempHome home;
  database::Database::CreateSchema();
  complus::ObjectContext context;
  ado::RecordsetPtr rs = Fill();
  for (auto _ : state)
    WriteThroughLayer(*rs, context);
  state.SetItemsProcessed(state.iterations() * kRows);
  database::Database::CloseThreadSession();
}

void Check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    throw std::runtime_error(sqlite3_errmsg(db));
  }
}

void BM_RawSqliteInsert200(benchmark::State& state) {
  nuvo_test::TempHome home;
  database::Database::CreateSchema();
  database::Database::CloseThreadSession();

  // The same rows as plain C values, converted before timing.
  const Table& data = Data();
  const auto& def = NDf();
  struct Cell {
    int kind;  // 0 integer, 1 real, 2 text
    int64_t i;
    double d;
    std::string s;
  };
  std::vector<std::vector<Cell>> cells;
  for (const auto& row : data.rows) {
    std::vector<Cell> out;
    for (size_t k = 0; k < row.size(); ++k) {
      const com::Variant& v = row[k];
      switch (def.columns[data.columns[k]].type.type) {
        case database::SqlType::SmallInt:
          out.push_back({0, v.i2(), 0, {}});
          break;
        case database::SqlType::Int:
          out.push_back({0, v.i4(), 0, {}});
          break;
        case database::SqlType::Money:
          out.push_back({0, v.cy().raw(), 0, {}});
          break;
        case database::SqlType::Float:
          out.push_back({1, 0, v.r8(), {}});
          break;
        case database::SqlType::DateTime:
          out.push_back({1, 0, v.date(), {}});
          break;
        case database::SqlType::NVarChar:
          out.push_back({2, 0, 0, v.bstr()});
          break;
      }
    }
    cells.push_back(std::move(out));
  }
  std::string sql = "INSERT INTO NDf (";
  std::string values;
  for (size_t k = 0; k < data.columns.size(); ++k) {
    sql += (k ? ", " : "") + def.columns[data.columns[k]].name;
    values += (k ? ", ?" : "?");
  }
  sql += ") VALUES (" + values + ")";

  sqlite3* db = nullptr;
  Check(db, sqlite3_open_v2(database::Database::Path().c_str(), &db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr));
  Check(db, sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr));
  Check(db, sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr));
  sqlite3_stmt* insert = nullptr;
  Check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr));
  std::vector<int64_t> ids(kRows);

  for (auto _ : state) {
    Check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    for (int r = 0; r < kRows; ++r) {
      const auto& row = cells[static_cast<size_t>(r)];
      for (size_t k = 0; k < row.size(); ++k) {
        const int p = static_cast<int>(k) + 1;
        switch (row[k].kind) {
          case 0:
            sqlite3_bind_int64(insert, p, row[k].i);
            break;
          case 1:
            sqlite3_bind_double(insert, p, row[k].d);
            break;
          default:
            sqlite3_bind_text(insert, p, row[k].s.data(), static_cast<int>(row[k].s.size()),
                              SQLITE_TRANSIENT);
        }
      }
      Check(db, sqlite3_step(insert));
      ids[static_cast<size_t>(r)] = sqlite3_last_insert_rowid(db);
      sqlite3_reset(insert);
    }
    Check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    benchmark::DoNotOptimize(ids.data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_RawSqliteInsert200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerInsert200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerFillAndInsert200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
