// Registering an arrangement slip of 50, 200, 500 and 2,000 material lines from one supplier
// through NUVOSVR.NUVOHanTehaiWrap.1 (checks, the program lock, the number, the HanTehai row and
// one purchase-order slip per line through the order slip server, with its stock and backlog), on
// the sample company, side by side (SideBySide.h) with raw SQLite doing the same writes:
//
//   raw side   the rows the call stored, read back and inserted again under new ids, each
//              statement prepared once, in one transaction: the number series moved, the
//              HanTehai row, each purchase order's header and line, the stock row moved by what
//              the call moved it (one upsert). It runs on a SQLite file of its own holding the
//              site's schema and those rows (on a PostgreSQL site as on a SQLite one), so the
//              site's books stay the project's alone: books_differ is the book check's count
//              after the rounds.
//   counters   statements      what the call ran (SQLite sites: every statement of the database
//                              and the lock store)
//              hand_written    what a careful program needs for the same work, written by hand
//                              (HandWrittenMinimum below): each master read once, one statement
//                              per table written, rows of a table in one statement
//              raw_statements  what the raw side runs (a statement per row)
//
// BM_InsertArrangementSlipOwnWork runs the same insert with a stand-in order slip server that
// answers each purchase order at once, so the figure shows the arrangement server's own share
// (its checks, numbering and header row, and building the orders) apart from the order slip
// server's registrations.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RawReplay.h"
#include "SideBySide.h"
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
#include "platform/schema/EmptyLayouts.h"
#include "schemagen/columns/totals.h"
#include "server/arrangement/NuvHanTehaiInterfaces.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "support/TempHome.h"

namespace {

using com::Currency;
using com::Variant;
namespace sample = components::sample;

constexpr int32_t kSlipDate = 20240515;

void Check(com::HRESULT hr, const char* what) {
  if (com::FAILED(hr)) {
    const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
    throw std::runtime_error(std::string(what) + " failed" +
                             (info ? ": " + info->description : std::string()));
  }
}

// The statements a careful program runs for one arrangement slip of any number of lines from
// one supplier, one material and one warehouse (what this bench sends), counted by hand:
constexpr int HandWrittenMinimum() {
  return 2     // the transaction: BEGIN, COMMIT
         + 1   // the program lock taken in the lock store: an insert made only where no
               // holder is, a transaction of its own
         + 1   // and released: its own row deleted by its id
         + 1   // the caller's user row
         + 1   // the company settings
         + 2   // the employee and the department
         + 1   // the products (the one to make and the material), in one read
         + 1   // the warehouses, in one read
         + 1   // the supplier
         + 2   // the tax rates and the company's tax codes
         + 1   // the number series, moved and read in one statement
         + 1   // the HanTehai row
         + 2   // the purchase orders' headers, then their lines, each table in one statement
               // (the project's writer puts up to 32 rows in a statement, so a few more: 3 + 3
               // at 50 lines, and it reads the next header id once to hand the ids out first)
         + 1;  // the stock row, moved once by the sum of the orders
}

struct ClientSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

// Five shelf kits, `count` lines of boards ordered from S001, each under an order number of its
// own.
ClientSlip MakeSlip(int count) {
  ClientSlip slip;
  Check(nuvschema::MakeEmptyRecordset("HanTehaiResult", slip.header), "header layout");
  Check(nuvschema::MakeEmptyRecordset("HanTehaidNJuchID", slip.lines), "line layout");
  ado::Recordset& header = *slip.header;
  header.AddNew();
  header.SetValue("HanTehaiDkbn", Variant(int16_t{86}));
  header.SetValue("HanTehaiYmd1", Variant(kSlipDate));
  header.SetValue("HanTehaiYmd2", Variant(kSlipDate));
  header.SetValue("HanTehaiDenno", Variant(int32_t{0}));
  header.SetValue("HanTehaiTanOldID", Variant(sample::kEmployeeSato));
  header.SetValue("HanTehaiBmnOldID", Variant(sample::kDepartmentPurchase));
  header.SetValue("HanTehaiNSmsmOldID", Variant(sample::kProductKit));
  header.SetValue("HanTehaiMei", Variant("収納棚キット"));
  header.SetValue("HanTehaiNEmsSoOldID", Variant(sample::kWarehouseMain));
  header.SetValue("HanTehaiSuryo", Variant(Currency::Int(5)));
  header.SetValue("HanTehaiTani", Variant("台"));
  header.Update();
  ado::Recordset& lines = *slip.lines;
  for (int i = 0; i < count; ++i) {
    lines.AddNew();
    lines.SetValue("HanTehaidYmd1", Variant(kSlipDate));
    lines.SetValue("HanTehaidYmd2", Variant(kSlipDate));
    lines.SetValue("HanTehaidDenno", Variant(int32_t{1000 + i}));
    lines.SetValue("HanTehaidNSmsmOldID", Variant(sample::kProductBoard));
    lines.SetValue("HanTehaidMei", Variant("棚板"));
    lines.SetValue("HanTehaidNEmsSoOldID", Variant(sample::kWarehouseMain));
    lines.SetValue("HanTehaidIri", Variant(int16_t{1}));
    lines.SetValue("HanTehaidTani", Variant("枚"));
    lines.SetValue("HanTehaidSuryo", Variant(Currency::Int(2)));
    lines.SetValue("HanTehaidSuryo2", Variant(Currency::Int(2)));
    lines.SetValue("HanTehaidTax", Variant(int16_t{1}));
    lines.SetValue("HanTehaidTanka", Variant(Currency::Int(300)));
    lines.SetValue("HanTehaidHyo", Variant(Currency::Int(500)));
    lines.SetValue("HanTehaidLink1OldID", Variant(sample::kSupplierHokkaido));
    lines.SetValue("HanTehaidNJuchTax", Variant(int16_t{1}));
    lines.Update();
  }
  header.MoveFirst();
  lines.MoveFirst();
  return slip;
}

database::Session& Site() {
  return *database::Database::ThreadSession();
}

// The stock figures of the boards in the main warehouse, by column.
std::map<std::string, Currency> BoardStock() {
  std::map<std::string, Currency> figures;
  for (const std::string_view column : nuvschema::columns::kNZmsFigures) {
    database::Statement read =
        Site().Prepare("SELECT " + std::string(column) + " FROM NZms WHERE NZmsNSmsmOldID = " +
                       std::to_string(sample::kProductBoard) +
                       " AND NZmsNEmsSoOldID = " + std::to_string(sample::kWarehouseMain));
    figures[std::string(column)] =
        read.Step() && !read.Get(0).IsNull() ? read.Get(0).ToCy() : Currency();
  }
  return figures;
}

// Copies the rows `where` selects of `table` from the site into `scratch`, column by column.
void CopyRows(database::Session& scratch, const std::string& table, const std::string& where) {
  database::Statement read = Site().Prepare("SELECT * FROM " + table + " WHERE " + where);
  std::optional<database::Statement> write;
  while (read.Step()) {
    if (!write) {
      std::string names, marks;
      for (int c = 0; c < read.ColumnCount(); ++c) {
        names += (c ? ", " : "") + read.ColumnName(c);
        marks += c ? ", ?" : "?";
      }
      write.emplace(
          scratch.Prepare("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")"));
    }
    for (int c = 0; c < read.ColumnCount(); ++c)
      write->Bind(c + 1, read.Get(c));
    write->Execute();
    write->Rewind();
  }
}

// Raw SQLite writing again what the project wrote for one arrangement slip (the raw side above),
// on a SQLite file of its own in the home.
class RawArrangementInsert {
 public:
  RawArrangementInsert(const std::string& path, int32_t slipId,
                       const std::map<std::string, Currency>& stockMoved) {
    {
      std::shared_ptr<database::Session> scratch = database::Database::Open(path);
      database::SchemaCatalogue::Instance().CreateSchema(*scratch);
      const std::string slip = std::to_string(slipId);
      CopyRows(*scratch, "NDen", "NDenDkbn = 86");
      CopyRows(*scratch, "HanTehai", "HanTehaiID = " + slip);
      CopyRows(*scratch, "NJuch", "NJuchDkbn = 85 AND NJuchNMithID = " + slip);
      CopyRows(*scratch, "NJucd",
               "NJucdNHedID IN (SELECT NJuchID FROM NJuch WHERE NJuchDkbn = 85 AND "
               "NJuchNMithID = " +
                   slip + ")");
    }
    db_ = nuvo_bench::OpenRaw(path);
    header_ = nuvo_bench::ReadStoredRows(db_, "SELECT * FROM HanTehai");
    orders_ = nuvo_bench::ReadStoredRows(db_, "SELECT * FROM NJuch ORDER BY NJuchID");
    for (const nuvo_bench::StoredRow& order : orders_) {
      const int64_t id = sqlite3_value_int64(order.values[Position(order, "NJuchID")]);
      orderLines_.push_back(nuvo_bench::ReadStoredRows(
          db_, "SELECT * FROM NJucd WHERE NJucdNHedID = " + std::to_string(id)));
    }
    // The stand-in order slip server of the own-work figure stores no orders.
    if (header_.size() != 1)
      throw std::runtime_error("the project's slip is not stored");
    insertHeader_.emplace(db_, "HanTehai", header_.front(),
                          std::initializer_list<std::string_view>{"HanTehaiID"});
    if (!orders_.empty()) {
      insertOrder_.emplace(db_, "NJuch", orders_.front(),
                           std::initializer_list<std::string_view>{"NJuchID", "NJuchNMithID"});
      insertLine_.emplace(db_, "NJucd", orderLines_.front().front(),
                          std::initializer_list<std::string_view>{"NJucdID", "NJucdNHedID"});
    }
    series_ = Prepare("UPDATE NDen SET NDenNumber = NDenNumber + 1 WHERE NDenDkbn = 86");
    // The stock row: every figure the call moved, added in one upsert.
    std::string names, values, sums;
    for (const auto& [column, moved] : stockMoved) {
      if (moved == Currency())
        continue;
      names += ", " + column;
      values += ", " + std::to_string(moved.raw());
      sums += (sums.empty() ? "" : ", ") + column + " = " + column + " + excluded." + column;
    }
    if (!sums.empty())
      stock_ = Prepare("INSERT INTO NZms (NZmsNSmsmOldID, NZmsNEmsSoOldID" + names + ") VALUES (" +
                       std::to_string(sample::kProductBoard) + ", " +
                       std::to_string(sample::kWarehouseMain) + values +
                       ") ON CONFLICT (NZmsNSmsmOldID, NZmsNEmsSoOldID) DO UPDATE SET " + sums);
  }
  ~RawArrangementInsert() {
    insertHeader_.reset();
    insertOrder_.reset();
    insertLine_.reset();
    for (sqlite3_stmt* statement : {series_, stock_})
      sqlite3_finalize(statement);
    sqlite3_close(db_);
  }
  RawArrangementInsert(const RawArrangementInsert&) = delete;
  RawArrangementInsert& operator=(const RawArrangementInsert&) = delete;

  // BEGIN, the series, the header, two rows per order, the stock row, COMMIT.
  size_t statements() const { return (stock_ ? 5 : 4) + 2 * orders_.size(); }

  void Run() {
    nuvo_bench::CheckSqlite(db_, sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    Step(series_);
    const int64_t slipId = ++lastId_;
    insertHeader_->Run(header_.front(), {slipId});
    for (size_t i = 0; i < orders_.size(); ++i) {
      const int64_t orderId = ++lastOrderId_;
      insertOrder_->Run(orders_[i], {orderId, slipId});
      for (const nuvo_bench::StoredRow& line : orderLines_[i])
        insertLine_->Run(line, {++lastLineId_, orderId});
    }
    if (stock_)
      Step(stock_);
    nuvo_bench::CheckSqlite(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr));
  }

 private:
  static size_t Position(const nuvo_bench::StoredRow& row, const char* column) {
    for (size_t c = 0; c < row.columns.size(); ++c) {
      if (sqlite3_stricmp(row.columns[c].c_str(), column) == 0)
        return c;
    }
    throw std::runtime_error(std::string("no column ") + column);
  }
  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    nuvo_bench::CheckSqlite(db_, sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr));
    return statement;
  }
  void Step(sqlite3_stmt* statement) {
    nuvo_bench::CheckSqlite(db_, sqlite3_step(statement));
    sqlite3_reset(statement);
  }

  sqlite3* db_ = nullptr;
  std::vector<nuvo_bench::StoredRow> header_;
  std::vector<nuvo_bench::StoredRow> orders_;
  std::vector<std::vector<nuvo_bench::StoredRow>> orderLines_;
  std::optional<nuvo_bench::StoredRowInsert> insertHeader_;
  std::optional<nuvo_bench::StoredRowInsert> insertOrder_;
  std::optional<nuvo_bench::StoredRowInsert> insertLine_;
  sqlite3_stmt* series_ = nullptr;
  sqlite3_stmt* stock_ = nullptr;
  // Above the copied rows' ids.
  int64_t lastId_ = 1'000'000;
  int64_t lastOrderId_ = 1'000'000;
  int64_t lastLineId_ = 1'000'000;
};

// An order slip server that registers nothing and answers every purchase order with one row.
class InstantOrders : public com::Object<InstantOrders, nuvnjucregist::INUVONJucRegist> {
 public:
  com::HRESULT InsertNDenpyo(int16_t, com::IDispatch* header, com::IDispatch*, int16_t,
                             std::string_view, int16_t, std::string_view,
                             com::IDispatch** out) override {
    const ado::RecordsetPtr rows =
        ado::Recordset::FromVariant(com::Variant(com::ComPtr<com::IDispatch>(header)));
    *out = rows->Clone().Detach();
    return com::S_OK;
  }
  com::HRESULT DeleteNDenpyo(int32_t, int16_t, std::string_view, int16_t,
                             std::string_view) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT UpdateNFusen(int32_t, int16_t, int16_t, int16_t, std::string_view, std::string_view,
                            int16_t, std::string_view) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT UpdateNDenpyo(int32_t, int16_t, com::IDispatch*, com::IDispatch*, std::string_view,
                             int16_t, std::string_view) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT GetNDenno(int16_t, int16_t, int32_t*) override { return com::E_NOTIMPL; }
  com::HRESULT UpdateNDenno(int16_t, int32_t) override { return com::E_NOTIMPL; }
  com::HRESULT ApproveDenpyo(std::string_view, int16_t, int16_t, int32_t, const com::Variant&,
                             std::string_view) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT DeleteNDenpyo2(int32_t, int16_t, std::string_view, int16_t, std::string_view,
                              int16_t) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT ApproveDenpyo2(std::string_view, int16_t, int16_t, int32_t, const com::Variant&,
                              std::string_view, std::string_view, std::string_view, int16_t,
                              com::IDispatch**) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT CloseDenpyo(std::string_view, int16_t, int16_t, int32_t, const com::Variant&,
                           std::string_view, std::string_view, std::string_view, int16_t,
                           com::IDispatch**) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT DeleteNDenpyo3(int32_t, int16_t, std::string_view, int16_t, std::string_view,
                              int16_t, int16_t) override {
    return com::E_NOTIMPL;
  }
};

void InsertSideBySide(benchmark::State& state, bool ownWork) {
  const int lines = static_cast<int>(state.range(0));
  nuvo_test::TempHome home;
  nuvo_bench::RecordStatements();  // before the first session: every connection is traced
  if (!components::LoadSampleCompany(Site()))
    throw std::runtime_error("sample company");
  Check(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), "components module");
  Check(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), "NuvNDfRegist module");
  Check(com::RegisterModule(NUVO_NJUCREGIST_MODULE_PATH), "NuvNJucRegist module");
  Check(com::RegisterModule(NUVO_HANTEHAI_MODULE_PATH), "NuvHanTehai module");
  complus::testing::SetCallerAccountName("admin");
  {
    com::ComPtr<nuvhantehai::INUVOHanTehaiWrap> front;
    Check(com::CreateInstance(nuvhantehai::kProgIdNUVOHanTehaiWrap, front), "front");
    const ClientSlip slip = MakeSlip(lines);
    int32_t lastId = 0;
    const auto insert = [&] {
      com::IDispatch* written = nullptr;
      Check(
          front->InsertDenpyo(86, slip.header.get(), slip.lines.get(), 0, "P5240", 0, "", &written),
          "InsertDenpyo");
      const auto row = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(written));
      lastId = row->GetValue("HanTehaiID").ToI4();
    };
    insert();  // the stock row the slip moves exists from here, as in daily use
    const std::map<std::string, Currency> before = BoardStock();
    nuvo_bench::StartRecording();
    insert();
    const std::vector<nuvo_bench::RecordedStatement> ran = nuvo_bench::StopRecordingWithFiles();
    if (std::getenv("NUVO_BENCH_STATEMENTS") != nullptr) {
      for (const nuvo_bench::RecordedStatement& statement : ran)
        std::fprintf(stderr, "  %.200s\n", statement.sql.c_str());
    }
    std::map<std::string, Currency> moved = BoardStock();
    for (auto& [column, figure] : moved)
      figure -= before.at(column);
    if (ownWork)
      moved.clear();  // the stand-in moves no stock
    RawArrangementInsert raw(home.file("raw.db"), lastId, moved);
    nuvo_bench::SideBySide(state, insert, [&] { raw.Run(); });
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["statements"] = static_cast<double>(ran.size());
    state.counters["hand_written"] = HandWrittenMinimum();
    state.counters["raw_statements"] = static_cast<double>(raw.statements());
    state.counters["books_differ"] = static_cast<double>(host::CheckBooks(Site()).size());
  }
  complus::testing::SetCallerAccountName(std::nullopt);
  database::Database::CloseThreadSession();
}

void BM_InsertArrangementSlip(benchmark::State& state) {
  InsertSideBySide(state, false);
}
BENCHMARK(BM_InsertArrangementSlip)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

void BM_InsertArrangementSlipOwnWork(benchmark::State& state) {
  com::ClassOverride orders(nuvnjucregist::kClsidNUVONJucRegist,
                            [](const com::IID& iid, void** out) {
                              return com::MakeObject<InstantOrders>()->QueryInterface(iid, out);
                            });
  InsertSideBySide(state, true);
}
BENCHMARK(BM_InsertArrangementSlipOwnWork)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
