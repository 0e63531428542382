// Inserting, updating and deleting a shipment slip of 200 (and of 2,000) lines taken from an
// order-received slip of as many lines through NUVOSVR.NUVONSykRegist.1 (checks, masters,
// numbering, header, lines and tax, the order write-back of every line, stock), side by side
// (SideBySide.h) with raw SQLite:
//   insert   raw SQLite writing the same rows in one transaction: the header, the lines, the
//            order lines' shipped quantities and the order header;
//   update   the call's statements as a careful program runs them (ReplayedProgram in
//   delete   HandWritten.h), prepared once, replayed on copies of the site's database and lock
//            store made after the call (the delete once more beside a replay from a copy made
//            before it, which reads and deletes the slip's rows as the call does).
// and the update and the delete again beside the raw writes of their net rows (NetRows below):
// only the rows the call changes, one prepared statement a row, none of the call's reads.
// Each prints the call's statements, the replayed program's and the minimum written by hand
// (below), which says what a careful program does, not what the road does now.
//
// Each NetRows bench also reports over_hand_written, the call's statements over the minimum.
//
// 200 lines, runs of --benchmark_min_time=2 on the shared machine (15 cores; the wall and CPU
// figures scatter with the load and from one hour to the next), medians of the rounds;
// instructions counted by callgrind over the timed runs (--toggle-collect='nuvo_bench::Sample
// nuvo_bench::Measure<*'), over the rounds counted (the first run of a benchmark is a round too).
// The NetRows rows: three runs at load 2.6-10, alternated with a build from before the masters
// were indexed by id and start date, the order follow stopped copying the order's rows and the
// stock sums read the lines where they are held (its figures in brackets); the others and the
// breakdown below are from earlier builds:
//   bench                          project   raw      wall     CPU      instr.  statements / hand
//   UpdateShipmentNetRows          2.5 ms    1.1 ms   2.23-2.32x 2.23-2.32x 2.04x 31 / 25 (1.24x)
//                                  [2.48-2.55x CPU, 2.16x instructions]
//   UpdateShipmentFromOrder        6.0 ms    4.0 ms   1.5x     1.8-1.9x         (the replay reads)
//   DeleteShipmentNetRows          1.4 ms    0.7 ms   2.10-2.16x 2.10-2.16x 1.98x 27 / 20 (1.35x)
//                                  [2.27-2.32x CPU]
//   DeleteShipmentFromOrder        6.0 ms    3.8 ms   1.6x     1.9-2.0x
// (2,000 lines, one run: the update 2.31x CPU, the delete 1.74x. One line: the update 7.6-7.9x CPU
// [8.3-8.7x] of a raw update of 36 us: what a call costs whatever its lines, its two program locks
// and their release, the settings, the masters and the commit, is most of the gap at 200 lines; per
// line the update is within 2.5x.) At other hours of the same day the bracketed build ran
// at 2.31-2.54x: the ratio moves between hours by about as much as these changes saved, so only
// runs alternated in the same minutes compare builds. The wall figures move with the raw side's
// commit and, as the CPU ones, with the load; the instruction ratios are the steady ones. The
// call's CPU is further above the raw side's than its instructions: its fixed part is system calls
// (the lock store's transactions, file checks) and code run cold once a call, across a dozen
// libraries. The update is within 2.5x of its net rows in instructions and, in the runs above, in
// CPU. Of its 22.9 million instructions over the three calls counted in an earlier build (the raw
// writes 9.2 million; 18.8 million now):
//   9.2   the writes of the 400 rows, the header and the stock rows, about what the raw ones
//         cost: the rows the rewrite changed are bound where it left them, with the update time
//         as a stamp, not copied into the columns' types first when they hold those already
//   4.9   the read of the slip's 200 stored lines, every column (the rewrite compares them), of
//         which SQLite's own stepping and column reads are 3.6 (a bare sqlite3 loop over the
//         same statement), the rest making the values (each of its column's type, which the
//         recordset then takes without looking at each value's type again)
//   1.5   the order's 200 lines (the columns the booking takes)
//   1.0   the rebuilt lines and order lines compared with the stored ones (texts compared with
//         no call, what differs copied from the values compared)
//   1.8   the order's bookkeeping besides its writes (shipped quantities, remainders, images,
//         backlog, its lock): its lines changed where they are read, with no working copy of
//         them, and found by id looking at the one found last and the next first (a search
//         each cost 0.2 more)
//   1.5   the line build (the lines built with the header's id: no pass of its own sets it);
//         1.1 the masters; 0.3 the stock (a slip's balance rows handed to the writer together,
//         their columns checked once: 0.2 less); 0.2 the figure limits
//   1.4   the rest: the client checks, the invoicing taken from the stored lines, the locks (the
//         two taken, each a lock-store transaction, both let go at the call's end in one), the
//         recordsets made and let go (the lines' ids are looked up in sorted vectors, where a
//         tree node apiece cost 0.5 more)
// No piece of the project's own is large any more: what is left is spread over the recordset's
// value reads and edits (ValueRef, SetValue and Update, about 1.1 million over the calls: the
// walks over the lines fetch each line's values once, not one call a column), the
// values the reads make (about 1.4), the copies of the line build (about 0.6) and the heap
// (about 1.5 in malloc and free, SQLite's own included).
// Writing the rows together as single-row statements instead would not help: measured beside
// the grouped UPDATE ... FROM (VALUES ...) on a raw connection, 200 rows cost the same within 3%.
// The writes and SQLite's part of the one read every rewrite needs are 1.39x the raw writes
// already, leaving 10.2 million for everything else within 2.5x (it takes 10.1 now). Comparing in
// the database instead would bind all 72 copyable columns of every line (near what reading them
// costs) and rewrite each line's entry of the slip-and-place index, to save part of the read.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "HandWritten.h"
#include "RawReplay.h"
#include "SideBySide.h"
#include "StoredRows.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/ErrorInfo.h"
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

// The lines of the slip: 200, and 2,000 to show the roads grow with them, no faster.
constexpr int kLines = 200;
constexpr int kManyLines = 2000;
constexpr int32_t kSlipDate = 20240510;
constexpr int32_t kOrder = 900;

// What a careful program needs (HandWritten.h's rule) for the three writes below, on a shipment
// of 200 lines from order 900 (200 lines of 20 products, one warehouse), whatever the road runs
// today: the order's lines are written back in one statement, and the stock rows once. The same
// count holds for 2,000 lines.
//   insert         statements  why
//   ProgramLock         4      J9460's program lock and the order screen's (J5240), each taken
//                              by one INSERT ... WHERE NOT EXISTS ... RETURNING and released by
//                              one DELETE of its row, each a transaction of its own in the lock
//                              store
//   BEGIN, COMMIT       2      the call's transaction
//   SysUser             1      the caller
//   CompLast            1      the company settings (the call's count of its rows is this read)
//   NTmsm               1      the customer
//   Employee            1      the slip's employee and the default one, by OR
//   Soshiki             1      the slip's department and the employee's
//   NSmsm               1      the lines' products
//   NEms                1      the lines' warehouse
//   NTaxRate            1      the tax rates
//   HHistory            1      the code lengths
//   NJuch               1      the order's header
//   NJucd               1      the order's lines
//   NDen                1      the number series, moved and read in one statement
//   NSykh               1      the header, with its number
//   NSykd               1      the 200 lines, one multi-row INSERT
//   NJucd               1      the 200 order lines' shipped quantities, one UPDATE ... FROM
//                              (VALUES ...)
//   NZms                1      the 20 stock rows, one upsert
//   total              22
constexpr int kInsertHandWritten = 22;
//   update         statements  why
//   ProgramLock         4      J9460's and J5240's, each taken (1) and released (1), as above
//   BEGIN, COMMIT       2      the call's transaction
//   SysUser, CompLast   2      the caller, the company settings
//   NSykh, NSykd        2      the stored header and its lines
//   NDfh, OldNDfh       2      the sales slips made from it (none may be)
//   NTmsm ... HHistory  7      the masters, each once, as for the insert
//   NJuch, NJucd        2      the order's header and its lines
//   NSykh               1      the header rewritten
//   NSykd               1      the 200 lines given their new quantities, one UPDATE ... FROM
//                              (VALUES ...)
//   NJucd               1      the 200 order lines moved by the difference, one UPDATE
//   NZms                1      the 20 stock rows moved by the difference, one upsert
//   total              25
constexpr int kUpdateHandWritten = 25;
//   delete         statements  why
//   ProgramLock         2      J5240's, taken (1) and released (1), as above
//   BEGIN, COMMIT       2      the call's transaction
//   SysUser, CompLast   2      the caller, the company settings
//   NDfh                1      the sales slips made from it (none may be)
//   NSykh, NSykd        2      the stored header and its lines
//   NTmsm ... NEms      5      the customer, the employee, the department, the products, the
//                              warehouse
//   NJuch, NJucd        2      the order's header and its lines
//   NJucd               1      the 200 order lines' shipped quantities taken back, one UPDATE
//   NZms                1      the 20 stock rows taken back, one upsert
//   NSykh, NSykd        2      the header deleted; its 200 lines deleted by the header's id
//   total              20
constexpr int kDeleteHandWritten = 20;

void Check(com::HRESULT hr, const char* what) {
  if (com::FAILED(hr)) {
    const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
    throw std::runtime_error(std::string(what) + " failed" +
                             (info ? ": " + info->description : std::string()));
  }
}

void Run(const std::string& sql) {
  database::Database::ThreadSession()->Prepare(sql).Execute();
}

// Masters valid from 2020 and an order of `lineCount` lines of a quantity no shipment run
// finishes: 1,000,000 of each (held in ten-thousandths), where a round ships 1, so the rounds
// never ship the order out however long the bench runs.
void SetUpSite(int lineCount) {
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
  for (int i = 0; i < lineCount; ++i) {
    Run("INSERT INTO NJucd (NJucdID, NJucdNHedID, NJucdDkbn, NJucdEda, NJucdMkbn, "
        "NJucdConditionClass, NJucdNSmsmOldID, NJucdNEmsSoOldID, NJucdSuryo, NJucdTanka, "
        "NJucdKingaku, NJucdRuikei, NJucdHaraiRuikei, NJucdSumiFlg, NJucdSumiFlgType, NJucdSketa, "
        "NJucdTax, NJucdTaxRate, NJucdKomi) VALUES (" +
        std::to_string(10000 + i) + ", 900, 80, " + std::to_string(i) + ", 0, 1, " +
        std::to_string(i % 20 + 1) +
        ", 101, 10000000000, 120, 1200000000000, 0, 0, 0, 0, 0, 2, 0.1, 0)");
  }
}

std::pair<ado::RecordsetPtr, ado::RecordsetPtr> ClientSlip(int lineCount) {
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
  for (int i = 0; i < lineCount; ++i) {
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
void RawInsert(database::Session& session, int32_t& id, int lineCount) {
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
  for (int i = 0; i < lineCount; ++i) {
    line.Reset();
    line.Bind(1, Variant(id * 10000 - i));  // apart from the next run's up to 10,000 lines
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

// The rows a call changes on a slip of the site above, written raw, one prepared statement a row
// in one transaction, on a copy of the site's database made when this is built: what the call
// must write at least, with none of its reads (its net rows).
//   update   every line's quantity, amount, in-transit amount and time; every order line's
//            remainder, shipped quantity and time; the header's totals and time; the 20 stock rows
//            (each run ships the other of 1 and 2, so every row changes);
//   delete   the header and every line; every order line's remainder, shipped quantity and time;
//            the 20 stock rows. Restore puts the slip back, untimed, for the next run.
class NetRows {
 public:
  explicit NetRows(int32_t slipId) : path_(database::Database::Path() + "-net"), slipId_(slipId) {
    nuvo_bench::CopyDatabase(database::Database::Path(), path_);
    db_ = nuvo_bench::OpenRaw(path_);
    sqlite3_stmt* read = Prepare(
        "SELECT NSykdID, NSykdNJucdID, NSykdSuryo FROM NSykd WHERE NSykdNHedID = ? ORDER BY "
        "NSykdID");
    sqlite3_bind_int(read, 1, slipId_);
    while (sqlite3_step(read) == SQLITE_ROW) {
      lines_.emplace_back(sqlite3_column_int(read, 0), sqlite3_column_int(read, 1));
      quantity_ = static_cast<int>(sqlite3_column_int64(read, 2) / kUnit);
    }
    storedHeader_ = nuvo_bench::ReadStoredRows(
        db_, "SELECT * FROM NSykh WHERE NSykhID = " + std::to_string(slipId_));
    storedLines_ = nuvo_bench::ReadStoredRows(
        db_,
        "SELECT * FROM NSykd WHERE NSykdNHedID = " + std::to_string(slipId_) + " ORDER BY NSykdID");
    line_ = Prepare(
        "UPDATE NSykd SET NSykdSuryo = ?, NSykdKingaku = ?, NSykdSekisouGaku = ?, "
        "NSykdUpdateTime = ? WHERE NSykdID = ?");
    order_ = Prepare(
        "UPDATE NJucd SET NJucdZan = NJucdZan - ?1, NJucdHaraiRuikei = NJucdHaraiRuikei + ?1, "
        "NJucdUpdateTime = ?2 WHERE NJucdID = ?3");
    rewriteHeader_ = Prepare(
        "UPDATE NSykh SET NSykhKingaku1 = ?1, NSykhKingaku4 = ?1, NSykhUpdateTime = ?2 WHERE "
        "NSykhID = ?3");
    stock_ = Prepare(
        "UPDATE NZms SET NZmsZai = NZmsZai - ?1, NZmsJzan = NZmsJzan - ?1, NZmsShip = NZmsShip + "
        "?1 WHERE NZmsNSmsmOldID = ?2 AND NZmsNEmsSoOldID = 101");
    deleteHeader_ = Prepare("DELETE FROM NSykh WHERE NSykhID = ?");
    deleteLine_ = Prepare("DELETE FROM NSykd WHERE NSykdID = ?");
  }
  ~NetRows() {
    for (sqlite3_stmt* statement : statements_)
      sqlite3_finalize(statement);
    storedHeader_.clear();
    storedLines_.clear();
    sqlite3_close(db_);
    for (const char* suffix : {"", "-wal", "-shm"})
      ::unlink((path_ + suffix).c_str());
  }
  NetRows(const NetRows&) = delete;
  NetRows& operator=(const NetRows&) = delete;

  void Update() {
    quantity_ = 3 - quantity_;
    const int64_t moved = (quantity_ == 2 ? 1 : -1) * kUnit;
    Exec("BEGIN IMMEDIATE");
    for (const auto& [line, orderLine] : lines_) {
      sqlite3_bind_int64(line_, 1, quantity_ * kUnit);
      sqlite3_bind_int64(line_, 2, quantity_ * 120 * kUnit);
      sqlite3_bind_int64(line_, 3, quantity_ * 120 * kUnit);
      sqlite3_bind_double(line_, 4, Now());
      sqlite3_bind_int(line_, 5, line);
      Step(line_);
      MoveOrderLine(orderLine, moved);
    }
    sqlite3_bind_int64(rewriteHeader_, 1,
                       quantity_ * 120 * kUnit * static_cast<int64_t>(lines_.size()));
    sqlite3_bind_double(rewriteHeader_, 2, Now());
    sqlite3_bind_int(rewriteHeader_, 3, slipId_);
    Step(rewriteHeader_);
    MoveStock(moved);
    Exec("COMMIT");
  }

  void Delete() {
    Exec("BEGIN IMMEDIATE");
    sqlite3_bind_int(deleteHeader_, 1, slipId_);
    Step(deleteHeader_);
    for (const auto& [line, orderLine] : lines_) {
      sqlite3_bind_int(deleteLine_, 1, line);
      Step(deleteLine_);
      MoveOrderLine(orderLine, -kUnit);
    }
    MoveStock(-kUnit);
    Exec("COMMIT");
    deleted_ = true;
  }
  void Restore() {
    if (!deleted_)
      return;
    Exec("BEGIN IMMEDIATE");
    nuvo_bench::StoredRowInsert header(db_, "NSykh", storedHeader_.front(), {"NSykhID"});
    header.Run(storedHeader_.front(), {slipId_});
    nuvo_bench::StoredRowInsert line(db_, "NSykd", storedLines_.front(), {"NSykdID"});
    for (size_t i = 0; i < storedLines_.size(); ++i)
      line.Run(storedLines_[i], {lines_[i].first});
    Exec("COMMIT");
    deleted_ = false;
  }

 private:
  static constexpr int64_t kUnit = 10000;  // one, in ten-thousandths
  static double Now() { return 46386.5 + static_cast<double>(++ticks_) / 86400000.0; }

  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    nuvo_bench::CheckSqlite(db_, sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr));
    statements_.push_back(statement);
    return statement;
  }
  void Step(sqlite3_stmt* statement) {
    nuvo_bench::CheckSqlite(db_, sqlite3_step(statement));
    sqlite3_reset(statement);
  }
  void Exec(const char* sql) {
    nuvo_bench::CheckSqlite(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
  }
  // The order line shipping `moved` more (ten-thousandths).
  void MoveOrderLine(int32_t orderLine, int64_t moved) {
    sqlite3_bind_int64(order_, 1, moved);
    sqlite3_bind_double(order_, 2, Now());
    sqlite3_bind_int(order_, 3, orderLine);
    Step(order_);
  }
  // Each product's stock row by what its lines moved (every product ships lines / 20 lines).
  void MoveStock(int64_t movedPerLine) {
    const int64_t perProduct = movedPerLine * static_cast<int64_t>(lines_.size() / 20);
    for (int32_t product = 1; product <= 20; ++product) {
      sqlite3_bind_int64(stock_, 1, perProduct);
      sqlite3_bind_int(stock_, 2, product);
      Step(stock_);
    }
  }

  std::string path_;
  int32_t slipId_;
  sqlite3* db_ = nullptr;
  std::vector<sqlite3_stmt*> statements_;
  std::vector<std::pair<int32_t, int32_t>> lines_;  // (NSykdID, NSykdNJucdID)
  std::vector<nuvo_bench::StoredRow> storedHeader_;
  std::vector<nuvo_bench::StoredRow> storedLines_;  // the lines, in the order of lines_
  sqlite3_stmt* line_ = nullptr;
  sqlite3_stmt* order_ = nullptr;
  sqlite3_stmt* rewriteHeader_ = nullptr;
  sqlite3_stmt* stock_ = nullptr;
  sqlite3_stmt* deleteHeader_ = nullptr;
  sqlite3_stmt* deleteLine_ = nullptr;
  int quantity_ = 1;  // what every line ships now
  bool deleted_ = false;
  static inline int64_t ticks_ = 0;
};

// A fresh home with the site above, the modules registered and the caller a user; the
// registering class.
class ShipmentSite {
 public:
  explicit ShipmentSite(int lineCount) : lines_(lineCount) {
    nuvo_bench::RecordStatements();  // before the first session: every connection is traced
    SetUpSite(lineCount);
    Check(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), "components module");
    Check(com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH), "NuvNDfRegist module");
    Check(com::RegisterModule(NUVO_NSYKREGIST_MODULE_PATH), "NuvNSykRegist module");
    complus::testing::SetCallerAccountName("admin");
    nuvo_test::AddSiteUser("admin");
    Check(com::CreateInstance(nuvnsykregist::kProgIdNUVONSykRegist, regist_), "registering class");
  }
  ~ShipmentSite() {
    regist_ = nullptr;
    complus::testing::SetCallerAccountName(std::nullopt);
    database::Database::CloseThreadSession();
  }
  ShipmentSite(const ShipmentSite&) = delete;
  ShipmentSite& operator=(const ShipmentSite&) = delete;

  // A new slip shipping one of every order line; its id.
  int32_t Insert() { return Insert(ClientSlip(lines_)); }
  // The same for the client's slip made before.
  int32_t Insert(const std::pair<ado::RecordsetPtr, ado::RecordsetPtr>& slip) {
    const auto& [header, lines] = slip;
    com::IDispatch* stored = nullptr;
    Check(regist_->InsertNDenpyo(25, header.get(), lines.get(), 0, "J9460", 0, "", &stored),
          "InsertNDenpyo");
    const ado::RecordsetPtr result =
        ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    result->MoveFirst();
    return result->GetValue("NSykhID").ToI4();
  }
  // Slip `id` as the client sends it back: the version it read, its number, every line under
  // the id it is stored with, shipping `quantity`.
  std::pair<ado::RecordsetPtr, ado::RecordsetPtr> ClientCopy(int32_t id, int quantity) const {
    auto [header, lines] = ClientSlip(lines_);
    auto session = database::Database::ThreadSession();
    database::Statement read =
        session->Prepare("SELECT NSykhUpdateTime, NSykhDenno FROM NSykh WHERE NSykhID = ?");
    read.Bind(1, Variant(id));
    Check(read.Step() ? com::S_OK : com::E_FAIL, "the stored header");
    header->SetValue("NSykhID", Variant(id));
    header->SetValue("NSykhUpdateTime", read.Get(0));
    header->SetValue("NSykhDenno", read.Get(1));
    header->Update();
    database::Statement stored =
        session->Prepare("SELECT NSykdID FROM NSykd WHERE NSykdNHedID = ? ORDER BY NSykdNJucdID");
    stored.Bind(1, Variant(id));
    for (lines->MoveFirst(); !lines->IsEOF() && stored.Step(); lines->MoveNext()) {
      lines->SetValue("NSykdID", stored.Get(0));
      lines->SetValue("NSykdSuryo", Variant(com::Currency::Int(quantity)));
      lines->SetValue("NSykdKingaku", Variant(com::Currency::Int(120 * quantity)));
      lines->Update();
    }
    header->MoveFirst();
    lines->MoveFirst();
    return {header, lines};
  }
  void Update(int32_t id, const std::pair<ado::RecordsetPtr, ado::RecordsetPtr>& copy) {
    Check(regist_->UpdateNDenpyo(id, 25, copy.first.get(), copy.second.get(), "J9460", 0, ""),
          "UpdateNDenpyo");
  }
  void Delete(int32_t id) {
    Check(regist_->DeleteNDenpyo(id, 25, "J9460", 0, "", 0, 0), "DeleteNDenpyo");
  }

 private:
  int lines_;
  nuvo_test::TempHome home_;
  com::ComPtr<nuvnsykregist::INUVONSykRegist> regist_;
};

void BM_InsertShipmentFromOrder(benchmark::State& state) {
  const int lineCount = static_cast<int>(state.range(0));
  ShipmentSite site(lineCount);
  site.Insert();  // the stock rows the slip moves exist from here, as in daily use
  const std::vector<nuvo_bench::RecordedStatement> ran =
      nuvo_bench::RecordCall([&] { site.Insert(); });
  auto session = database::Database::ThreadSession();
  int32_t rawId = 0;
  // The client's slip is made before each timed call, as for the update: the road starts at the
  // server.
  std::pair<ado::RecordsetPtr, ado::RecordsetPtr> slip;
  nuvo_bench::SideBySideAfter(
      state, [&] { slip = ClientSlip(lineCount); }, [&] { site.Insert(slip); },
      [&] { RawInsert(*session, rawId, lineCount); });
  state.SetItemsProcessed(state.iterations() * lineCount);
  nuvo_bench::ReportStatements(state, ran, kInsertHandWritten);
}
BENCHMARK(BM_InsertShipmentFromOrder)->Arg(kLines)->Arg(kManyLines)->Unit(benchmark::kMillisecond);

// Updating a 200-line shipment slip (every line's quantity changed, from 1 to 2 and back), beside
// the call's statements as a careful program runs them (ReplayedProgram in HandWritten.h),
// replayed on copies of the site's database and lock store made after the update.
void BM_UpdateShipmentFromOrder(benchmark::State& state) {
  const int lineCount = static_cast<int>(state.range(0));
  ShipmentSite site(lineCount);
  const int32_t id = site.Insert();
  site.Update(id, site.ClientCopy(id, 2));
  std::pair<ado::RecordsetPtr, ado::RecordsetPtr> copy = site.ClientCopy(id, 1);
  const std::vector<nuvo_bench::RecordedStatement> ran =
      nuvo_bench::RecordCall([&] { site.Update(id, copy); });
  nuvo_bench::ProgramReplay raw(nuvo_bench::ReplayedProgram(ran),
                                nuvo_bench::ProgramReplay::Files::kCopies);
  // The client's copy is made before each timed call: the road starts at the server.
  int quantity = 1;
  nuvo_bench::SideBySideAfter(
      state, [&] { copy = site.ClientCopy(id, quantity = 3 - quantity); },
      [&] { site.Update(id, copy); }, [&] { raw.Run(); });
  state.SetItemsProcessed(state.iterations() * lineCount);
  nuvo_bench::ReportStatements(state, ran, kUpdateHandWritten);
}
BENCHMARK(BM_UpdateShipmentFromOrder)->Arg(kLines)->Arg(kManyLines)->Unit(benchmark::kMillisecond);

// The same update beside the raw writes of its net rows (NetRows). The slip of one line shows
// what a call costs whatever its lines: the locks, the settings, the masters, the commit.
void BM_UpdateShipmentNetRows(benchmark::State& state) {
  const int lineCount = static_cast<int>(state.range(0));
  ShipmentSite site(lineCount);
  const int32_t id = site.Insert();
  site.Update(id, site.ClientCopy(id, 2));
  NetRows raw(id);
  int quantity = 2;
  std::pair<ado::RecordsetPtr, ado::RecordsetPtr> copy;
  nuvo_bench::SideBySideAfter(
      state, [&] { copy = site.ClientCopy(id, quantity = 3 - quantity); },
      [&] { site.Update(id, copy); }, [&] { raw.Update(); });
  state.SetItemsProcessed(state.iterations() * lineCount);
  copy = site.ClientCopy(id, quantity = 3 - quantity);
  nuvo_bench::ReportStatements(state, nuvo_bench::RecordCall([&] { site.Update(id, copy); }),
                               kUpdateHandWritten);
}
BENCHMARK(BM_UpdateShipmentNetRows)
    ->Arg(1)
    ->Arg(kLines)
    ->Arg(kManyLines)
    ->Unit(benchmark::kMillisecond);

// Where the replay of a delete runs: on copies made after the call, where the slip is gone (its
// reads answer no rows, its deletes delete none), or from a copy made before it, each
// transaction rolled back, so the replay reads and deletes the slip's rows as the call does.
enum class Copy { kAfterCall, kBeforeCall };

// Deleting a shipment slip of `lineCount` lines stored just before, outside the timing, beside
// the call's statements as a careful program runs them, replayed where `copy` says.
void DeleteShipmentFromOrder(benchmark::State& state, int lineCount, Copy copy) {
  ShipmentSite site(lineCount);
  site.Delete(site.Insert());  // the stock rows the slip moves exist from here
  const int32_t first = site.Insert();
  const std::string path = database::Database::Path();
  if (copy == Copy::kBeforeCall)
    nuvo_bench::SnapshotDatabase(path);
  const std::vector<nuvo_bench::RecordedStatement> ran =
      nuvo_bench::RecordCall([&] { site.Delete(first); });
  nuvo_bench::ProgramReplay raw(nuvo_bench::ReplayedProgram(ran),
                                copy == Copy::kBeforeCall
                                    ? nuvo_bench::ProgramReplay::Files::kFromSnapshot
                                    : nuvo_bench::ProgramReplay::Files::kCopies,
                                path);
  int32_t id = 0;
  nuvo_bench::SideBySideAfter(
      state, [&] { id = site.Insert(); }, [&] { site.Delete(id); }, [&] { raw.Run(); });
  state.SetItemsProcessed(state.iterations() * lineCount);
  nuvo_bench::ReportStatements(state, ran, kDeleteHandWritten);
}

void BM_DeleteShipmentFromOrder(benchmark::State& state) {
  DeleteShipmentFromOrder(state, static_cast<int>(state.range(0)), Copy::kAfterCall);
}
BENCHMARK(BM_DeleteShipmentFromOrder)->Arg(kLines)->Arg(kManyLines)->Unit(benchmark::kMillisecond);

// The same delete beside the raw writes of its net rows (NetRows), the slip put back on the
// copy before each run.
void BM_DeleteShipmentNetRows(benchmark::State& state) {
  const int lineCount = static_cast<int>(state.range(0));
  ShipmentSite site(lineCount);
  site.Delete(site.Insert());  // the stock rows the slip moves exist from here
  int32_t id = site.Insert();
  NetRows raw(id);
  const std::vector<nuvo_bench::RecordedStatement> ran =
      nuvo_bench::RecordCall([&] { site.Delete(id); });
  nuvo_bench::SideBySidePrepared(
      state, [&] { id = site.Insert(); }, [&] { site.Delete(id); }, [&] { raw.Restore(); },
      [&] { raw.Delete(); });
  state.SetItemsProcessed(state.iterations() * lineCount);
  nuvo_bench::ReportStatements(state, ran, kDeleteHandWritten);
}
BENCHMARK(BM_DeleteShipmentNetRows)->Arg(kLines)->Arg(kManyLines)->Unit(benchmark::kMillisecond);

// The same 200-line delete beside a replay that reads and deletes the slip's rows as the call
// does (Copy::kBeforeCall): its instructions compare; its CPU, which commits nothing, does not.
void BM_DeleteShipmentReplayedFromItsStart(benchmark::State& state) {
  DeleteShipmentFromOrder(state, kLines, Copy::kBeforeCall);
}
BENCHMARK(BM_DeleteShipmentReplayedFromItsStart)->Unit(benchmark::kMillisecond);

}  // namespace
