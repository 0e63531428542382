// Writing one slip's worth of lines (N rows of the NDf layout, every column but the id) in one
// business call, side by side with raw SQLite (SideBySide.h):
//   - TableWriter: the database layer's insert of a recordset of the layout inside a CallScope;
//   - ComponentWriter: the sales slip table component's record writer (IRecordWriter,
//     InsertRecords), the road registration takes, inside a CallScope;
//   - raw: the same rows bound into one prepared INSERT on a connection set up alike (WAL,
//     synchronous=FULL), BEGIN IMMEDIATE to COMMIT, ids read with sqlite3_last_insert_rowid.
// Each benchmark writes into a database of its own in a fresh NUVO_HOME; rows accumulate.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RawReplay.h"
#include "SideBySide.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/complus/TestCaller.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableNumbers.h"
#include "platform/database/TableWriter.h"
#include "support/TempHome.h"

namespace {

const database::TableDefinition& NDf() {
  return database::SchemaCatalogue::Instance().Table("NDf");
}

// The value of column `c` in row `r`, as a variant of the column's type.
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

// N rows of every NDf column but the id: as a recordset of the layout for the project, and as
// plain C values for raw SQLite, converted before timing.
struct Rows {
  struct Cell {
    int kind;  // 0 integer, 1 real, 2 text
    int64_t i;
    double d;
    std::string s;
  };
  std::vector<size_t> columns;  // catalogue positions written
  ado::RecordsetPtr recordset;
  std::vector<std::vector<Cell>> cells;
};

Rows MakeRows(int count) {
  Rows rows;
  const auto& def = NDf();
  for (size_t c = 0; c < def.columns.size(); ++c) {
    if (def.columns[c].name != def.identity)
      rows.columns.push_back(c);
  }
  rows.recordset = database::SchemaCatalogue::Instance().EmptyRecordset("NDf");
  std::vector<int32_t> fields;
  for (size_t c : rows.columns)
    fields.push_back(rows.recordset->FieldIndex(def.columns[c].name));
  for (int r = 0; r < count; ++r) {
    rows.recordset->AddNew();
    std::vector<Rows::Cell> cells;
    for (size_t k = 0; k < rows.columns.size(); ++k) {
      const database::Column& column = def.columns[rows.columns[k]];
      const com::Variant v = ValueOf(column, r, rows.columns[k]);
      rows.recordset->SetValue(fields[k], v);
      switch (column.type.type) {
        case database::SqlType::SmallInt:
          cells.push_back({0, v.i2(), 0, {}});
          break;
        case database::SqlType::Int:
          cells.push_back({0, v.i4(), 0, {}});
          break;
        case database::SqlType::Money:
          cells.push_back({0, v.cy().raw(), 0, {}});
          break;
        case database::SqlType::Float:
          cells.push_back({1, 0, v.r8(), {}});
          break;
        case database::SqlType::DateTime:
          cells.push_back({1, 0, v.date(), {}});
          break;
        case database::SqlType::NVarChar:
          cells.push_back({2, 0, 0, v.bstr()});
          break;
      }
    }
    rows.recordset->Update();
    rows.cells.push_back(std::move(cells));
  }
  rows.recordset->MoveFirst();
  return rows;
}

// Raw SQLite's insert of the rows, on its own connection.
class RawInsert {
 public:
  explicit RawInsert(const Rows& rows)
      : rows_(rows), db_(nuvo_bench::OpenRaw(database::Database::Path())) {
    const auto& def = NDf();
    std::string sql = "INSERT INTO NDf (";
    std::string values;
    for (size_t k = 0; k < rows.columns.size(); ++k) {
      sql += (k ? ", " : "") + def.columns[rows.columns[k]].name;
      values += (k ? ", ?" : "?");
    }
    sql += ") VALUES (" + values + ")";
    nuvo_bench::CheckSqlite(db_, sqlite3_prepare_v2(db_, sql.c_str(), -1, &insert_, nullptr));
    ids_.resize(rows.cells.size());
  }
  ~RawInsert() {
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
  }

  void Run() {
    nuvo_bench::CheckSqlite(db_, sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    for (size_t r = 0; r < rows_.cells.size(); ++r) {
      const auto& row = rows_.cells[r];
      for (size_t k = 0; k < row.size(); ++k) {
        const int p = static_cast<int>(k) + 1;
        switch (row[k].kind) {
          case 0:
            sqlite3_bind_int64(insert_, p, row[k].i);
            break;
          case 1:
            sqlite3_bind_double(insert_, p, row[k].d);
            break;
          default:
            sqlite3_bind_text(insert_, p, row[k].s.data(), static_cast<int>(row[k].s.size()),
                              SQLITE_TRANSIENT);
        }
      }
      nuvo_bench::CheckSqlite(db_, sqlite3_step(insert_));
      ids_[r] = sqlite3_last_insert_rowid(db_);
      sqlite3_reset(insert_);
    }
    nuvo_bench::CheckSqlite(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr));
    benchmark::DoNotOptimize(ids_.data());
  }

 private:
  const Rows& rows_;
  sqlite3* db_;
  sqlite3_stmt* insert_ = nullptr;
  std::vector<int64_t> ids_;
};

template <class Write>
void InBusinessCall(complus::ObjectContext& context, Write write) {
  complus::CallScope scope(context);
  write();
  context.SetComplete();
  if (scope.Close() != com::S_OK)
    throw std::runtime_error("commit failed");
}

void BM_TableWriterInsert(benchmark::State& state) {
  nuvo_test::TempHome home;
  database::Database::CreateSchema();
  const Rows rows = MakeRows(static_cast<int>(state.range(0)));
  RawInsert raw(rows);
  complus::ObjectContext context;
  nuvo_bench::SideBySide(
      state,
      [&] {
        InBusinessCall(context, [&] {
          auto ids = database::TableWriter(*complus::CallScope::CurrentSession(), NDf())
                         .Insert(*rows.recordset);
          benchmark::DoNotOptimize(ids.data());
        });
      },
      [&] { raw.Run(); });
  state.SetItemsProcessed(state.iterations() * state.range(0));
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_TableWriterInsert)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ComponentWriterInsert(benchmark::State& state) {
  nuvo_test::TempHome home;
  database::Database::CreateSchema();
  if (com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH) != com::S_OK)
    throw std::runtime_error("cannot register the components module");
  const int count = static_cast<int>(state.range(0));
  const Rows rows = MakeRows(count);
  RawInsert raw(rows);
  com::ComPtr<components::IRecordWriter> writer;
  if (com::FAILED(com::CreateInstance(components::kClsidSalesSlipTableComponent, writer)))
    throw std::runtime_error("cannot create the sales slip table component");
  std::vector<int32_t> ids(static_cast<size_t>(count));
  complus::ObjectContext context;
  nuvo_bench::SideBySide(
      state,
      [&] {
        InBusinessCall(context, [&] {
          if (com::FAILED(writer->InsertRecords("", database::kTableNDf, rows.recordset.get(), 1,
                                                count, ids.data())))
            throw std::runtime_error("InsertRecords failed");
        });
      },
      [&] { raw.Run(); });
  state.SetItemsProcessed(state.iterations() * state.range(0));
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_ComponentWriterInsert)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
