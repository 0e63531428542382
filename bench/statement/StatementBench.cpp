// Billing runs for 200 customers, each with sales slips of two rates and a receipt in the period
// and a carried-over balance, in a fresh NUVO_HOME, through the NuvNSstMaking module created by
// ProgID (each run one business call):
//
//   BillingSummary     GetNSstMirror, five slips each, beside raw SQLite running the statements
//                      the summary ran (recorded once, replayed each prepared once: RawReplay.h)
//   BillingRegistration  CalcNSstProc, twenty slips each: every statement computed party by
//                      party, replaced in the statement tables and its slips marked billed, beside
//                      raw SQLite summing the same amounts with one grouped query and inserting
//                      the statement rows in one transaction
//   IssuePrint         an issue of the billing statements printed (NUVONSstMakingPrint, item
//                      lines, 20 rows a page, five slips each): every party's statement generated,
//                      paged to the end and registered with its billed marks while printing,
//                      beside raw SQLite summing the same amounts and, party by party in a
//                      transaction of its own, replacing the statement row and marking the
//                      party's slips billed
//
// Both side by side (SideBySide.h); the counters also give the number of parties, the call's
// statements, the replayed program's (ReplayedProgram in HandWritten.h) and the minimum written by
// hand (below).
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "HandWritten.h"
#include "RawReplay.h"
#include "SideBySide.h"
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
#include "platform/database/TableWriter.h"
#include "platform/database/Transaction.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "support/SiteUser.h"
#include "support/TempHome.h"

namespace {

using com::Currency;
using com::Variant;

constexpr int kCustomers = 200;

// What a careful program needs (HandWritten.h's rule) for the three runs below, over the 200
// billed customers of closing day 31, none billed through another, their slips all in the
// present table.
//   summary        statements  why
//   BEGIN, COMMIT       2      one snapshot for the whole summary
//   SysUser             1      the caller
//   NTmsm               2      the customers billed on the day; then those billed through them
//   NZan                2      the last balance date before the period; the balances of that date
//   NDfh, OldNDfh       2      the period's sales and receipts (by OR), in both tables
//   NDf                 1      the sales' lines, for the tax by rate
//   TaxRate             1      the tax codes
//   total              11
constexpr int kSummaryHandWritten = 11;
//   registration   statements  why
//   BEGIN, COMMIT       2      the call's transaction
//   SysUser             1      the caller
//   NTmsm ... TaxRate  10      as for the summary, and the tax rates (NTaxRate) and the lines'
//                              products (NSmsm)
//   NSst                1      the period's statements already registered, to replace
//   NSstRate, NSst      2      those statements' rate rows and the statements deleted
//   NSst, NSstRate      2      the 200 new statements, then their 400 rate rows, each one
//                              multi-row INSERT
//   NDfh                1      the period's slips marked billed, one UPDATE (none is in the past
//                              table, which the read told)
//   total              19
constexpr int kRegistrationHandWritten = 19;
//   issue          statements  why
//   BEGIN, COMMIT       2      the sums read in one snapshot first
//   SysUser             1      the caller
//   MyComp, CompLast    2      the company's names and settings, for the print
//   NTmsm ... NSst     11      as for the registration
//   per party       7 x 200    each party registered as its page is printed, in a transaction of
//                              its own: BEGIN, its rate rows and statement deleted, its statement
//                              and rate rows inserted, its slips marked billed, COMMIT
//   total            1416
constexpr int kIssueHandWritten = 1416;

void Insert(database::Session& session, std::string_view table,
            std::initializer_list<std::pair<std::string_view, Variant>> values) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  ado::RecordsetPtr row = catalogue.EmptyRecordset(table);
  row->AddNew();
  for (const auto& [column, value] : values)
    row->SetValue(column, value);
  row->Update();
  database::TableWriter(session, catalogue.Table(table))
      .Insert(*row, database::TableWriter::Ids::Keep);
}

void InsertLine(database::Session& session, int32_t id, int32_t slip, int16_t kind, int16_t mkbn,
                const char* rate, const char* code, Currency amount, Currency tax) {
  Insert(session, "NDf",
         {{"NDfID", Variant(id)},
          {"NDfDkbn", Variant(kind)},
          {"NDfNHedID", Variant(slip)},
          {"NDfEda", Variant(static_cast<int16_t>(id % 100))},
          {"NDfMkbn", Variant(mkbn)},
          {"NDfTax", Variant(int16_t{1})},
          {"NDfKomi", Variant(int16_t{0})},
          {"NDfKu", Variant(int16_t{0})},
          {"NDfTaxRate", Variant(Currency::Text(rate))},
          {"NDfTaxCode", Variant(code)},
          {"NDfKingaku", Variant(amount)},
          {"NDfSotozei", Variant(tax)},
          {"NDfArari", Variant(Currency())},
          {"NDfHasu", Variant(Currency())},
          {"NDfUchizei", Variant(Currency())},
          {"NDfBaitan", Variant(Currency())},
          {"NDfConditionClass", Variant(int16_t{1})}});
}

void InsertSlip(database::Session& session, int32_t id, int16_t kind, int32_t party, int32_t date,
                Currency amount, Currency tax) {
  Insert(session, "NDfh",
         {{"NDfhID", Variant(id)},
          {"NDfhOldID", Variant(id)},
          {"NDfhDenno", Variant(id)},
          {"NDfhDkbn", Variant(kind)},
          {"NDfhDenku", Variant(int16_t{0})},
          {"NDfhKamoku", Variant(int16_t{0})},
          {"NDfhYmd1", Variant(date)},
          {"NDfhYmd2", Variant(date)},
          {"NDfhLink1OldID", Variant(party)},
          {"NDfhKingaku1", Variant(amount)},
          {"NDfhKingaku2", Variant(tax)},
          {"NDfhKingaku3", Variant(Currency())},
          {"NDfhTax", Variant(int16_t{1})},
          {"NDfhConditionClass", Variant(int16_t{1})}});
}

void InsertCustomer(database::Session& session, int32_t oldId) {
  const std::string code = "C" + std::to_string(1000 + oldId);
  Insert(session, "NTmsm",
         {{"NTmsmID", Variant(oldId)},
          {"NTmsmOldID", Variant(oldId)},
          {"NTmsmTcdID", Variant(oldId)},
          {"NTmsmTcd", Variant(code)},
          {"NTmsmOcdOldID", Variant(oldId)},
          {"NTmsmSmb", Variant(int16_t{31})},
          {"NTmsmTax", Variant(int16_t{1})},
          {"NTmsmHasu", Variant(int16_t{0})},
          {"NTmsmPersonLastName", Variant("得意先")},
          {"NTmsmStartDate", Variant(int32_t{20190401})},
          {"NTmsmEndDate", Variant(int32_t{99991231})},
          {"NTmsmRealStartDate", Variant(int32_t{20190401})},
          {"NTmsmRealEndDate", Variant(int32_t{99991231})}});
  Insert(session, "NZan",
         {{"NZanDkbn", Variant(int16_t{2})},
          {"NZanMstOldID", Variant(oldId)},
          {"NZanDate", Variant(int32_t{20240331})},
          {"NZanZan1", Variant(Currency::Int(1000 + oldId))},
          {"NZanZan2", Variant(Currency())}});
}

// The tax-rate table of the slips' rates: 10 % with the reduced 8 %.
void InsertTaxRates(database::Session& session) {
  Insert(session, "NTaxRate",
         {{"NTaxRateKbn", Variant(int16_t{1})},
          {"NTaxRateRate", Variant(Currency::Text("0.10"))},
          {"NTaxRateStartDate", Variant(int32_t{20191001})},
          {"NTaxRateEndDate", Variant(int32_t{99991231})},
          {"NTaxRateReducedTaxFlg", Variant(int16_t{1})},
          {"NTaxRateReducedTaxRate", Variant(Currency::Text("0.08"))}});
}

// Every customer's master, balance, slips and receipt.
void Seed(database::Session& session, int slipsEach) {
  database::Transaction transaction(session);
  InsertTaxRates(session);
  int32_t slip = 1;
  int32_t line = 1;
  for (int c = 1; c <= kCustomers; ++c) {
    InsertCustomer(session, c);
    for (int s = 0; s < slipsEach; ++s) {
      const int32_t date = 20240401 + s % 28;
      InsertSlip(session, slip, 50, c, date, Currency::Int(1500), Currency::Int(140));
      InsertLine(session, line++, slip, 50, 0, "0.10", "14", Currency::Int(1000), Currency());
      InsertLine(session, line++, slip, 50, 0, "0.08", "15", Currency::Int(500), Currency());
      InsertLine(session, line++, slip, 50, 7, "0.10", "14", Currency(), Currency::Int(100));
      InsertLine(session, line++, slip, 50, 7, "0.08", "15", Currency(), Currency::Int(40));
      ++slip;
    }
    InsertSlip(session, slip, 60, c, 20240425, Currency::Int(2000), Currency());
    InsertLine(session, line++, slip, 60, 0, "0", "00", Currency::Int(2000), Currency());
    ++slip;
  }
  transaction.Commit();
}

ado::RecordsetPtr Condition() {
  using database::ColumnType;
  using database::SchemaCatalogue;
  std::vector<ado::FieldInfo> fields = {
      SchemaCatalogue::Field("SH_Kikan_Start", ColumnType::Int()),
      SchemaCatalogue::Field("SH_Kikan_End", ColumnType::Int()),
      SchemaCatalogue::Field("SH_Smb", ColumnType::SmallInt()),
      SchemaCatalogue::Field("SH_Code_Start", ColumnType::NVarChar(13)),
      SchemaCatalogue::Field("SH_Code_End", ColumnType::NVarChar(13)),
      SchemaCatalogue::Field("SH_Ocd_OldID", ColumnType::Int()),
      SchemaCatalogue::Field("SH_Out", ColumnType::SmallInt()),
      SchemaCatalogue::Field("SH_Program", ColumnType::NVarChar(8))};
  for (const char* flag :
       {"SH_Keitai", "SH_Yosi", "SH_Bunrui", "SH_Inji3", "SH_Jyoken3", "sh_vendortype"}) {
    fields.push_back(SchemaCatalogue::Field(flag, ColumnType::SmallInt()));
  }
  ado::RecordsetPtr record = ado::MakeRecordset(fields);
  record->AddNew();
  for (const char* flag : {"SH_Keitai", "SH_Yosi", "SH_Bunrui", "SH_Jyoken3", "sh_vendortype"})
    record->SetValue(flag, Variant(int16_t{0}));
  record->SetValue("SH_Inji3", Variant(int16_t{1}));
  record->SetValue("SH_Program", Variant("J7420"));
  record->SetValue("SH_Kikan_Start", Variant(int32_t{20240401}));
  record->SetValue("SH_Kikan_End", Variant(int32_t{20240430}));
  record->SetValue("SH_Smb", Variant(int16_t{31}));
  record->SetValue("SH_Code_Start", Variant(""));
  record->SetValue("SH_Code_End", Variant(""));
  record->SetValue("SH_Ocd_OldID", Variant(int32_t{0}));
  record->SetValue("SH_Out", Variant(int16_t{1}));
  record->Update();
  return record;
}

// A fresh home with the schema, the modules and the customers.
class Site {
 public:
  explicit Site(int slipsEach) {
    nuvo_bench::RecordStatements();
    database::Database::CreateSchema();
    if (com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH) != com::S_OK ||
        com::RegisterModule(NUVO_NDFREGIST_MODULE_PATH) != com::S_OK ||
        com::RegisterModule(NUVO_NSSTMAKING_MODULE_PATH) != com::S_OK) {
      throw std::runtime_error("cannot register the modules");
    }
    complus::testing::SetCallerAccountName("bench");
    nuvo_test::AddSiteUser("bench");
    Seed(*database::Database::ThreadSession(), slipsEach);
  }
  ~Site() { database::Database::CloseThreadSession(); }

 private:
  nuvo_test::TempHome home_;
};

void BillingSummary(benchmark::State& state) {
  Site site(5);
  com::ComPtr<nuvnsstmaking::INUVONSstMaking> making;
  if (com::CreateInstance(nuvnsstmaking::kProgIdNUVONSstMaking, making) != com::S_OK) {
    state.SkipWithError("cannot create NUVONSstMaking");
    return;
  }
  const ado::RecordsetPtr condition = Condition();
  int32_t parties = 0;
  const auto run = [&] {
    ado::RecordsetPtr rows;
    if (making->GetNSstMirror(2, condition.get(), &rows) != com::S_OK || !rows)
      throw std::runtime_error("the summary failed");
    parties = rows->RecordCount();
  };
  run();
  const std::vector<nuvo_bench::RecordedStatement> ran = nuvo_bench::RecordCall(run);
  std::vector<std::string> texts;
  for (const nuvo_bench::RecordedStatement& statement : ran)
    texts.push_back(statement.sql);
  nuvo_bench::RawReplay raw(database::Database::Path(), std::move(texts));

  nuvo_bench::SideBySide(state, run, [&] { raw.Run(); });
  state.SetItemsProcessed(state.iterations() * parties);
  state.counters["parties"] = parties;
  nuvo_bench::ReportStatements(state, ran, kSummaryHandWritten);
}
BENCHMARK(BillingSummary)->Unit(benchmark::kMillisecond)->UseRealTime();

// Raw SQLite making the same statements: the period's sums per customer in one grouped query
// over the slips and the balances, then the statements replaced in one transaction.
class RawRegistration {
 public:
  RawRegistration() : db_(nuvo_bench::OpenRaw(database::Database::Path())) {
    Prepare(sums_,
            "SELECT h.NDfhLink1OldID, z.NZanZan1 + z.NZanZan2, "
            "SUM(CASE WHEN h.NDfhDkbn = 60 THEN h.NDfhKingaku1 ELSE 0 END), "
            "SUM(CASE WHEN h.NDfhDkbn = 50 THEN h.NDfhKingaku1 + h.NDfhKingaku2 ELSE 0 END), "
            "SUM(CASE WHEN h.NDfhDkbn = 50 THEN h.NDfhKingaku2 ELSE 0 END), "
            "SUM(CASE WHEN h.NDfhDkbn = 50 THEN 1 ELSE 0 END) "
            "FROM NDfh h JOIN NZan z ON z.NZanDkbn = 2 AND z.NZanMstOldID = h.NDfhLink1OldID "
            "WHERE h.NDfhConditionClass = 1 AND ((h.NDfhDkbn = 50 AND h.NDfhYmd2 BETWEEN ?1 AND "
            "?2) OR (h.NDfhDkbn = 60 AND h.NDfhYmd1 BETWEEN ?1 AND ?2)) "
            "GROUP BY h.NDfhLink1OldID ORDER BY h.NDfhLink1OldID");
    Prepare(remove_, "DELETE FROM NSst WHERE NSstDkbn = 2 AND NSstTo = ?1");
    Prepare(insert_,
            "INSERT INTO NSst (NSstDkbn, NSstMstOldID, NSstFrom, NSstTo, NSstSei, NSstNyu, "
            "NSstKuri, NSstUri, NSstZei, NSstKomi, NSstZan, NSstDen) "
            "VALUES (2, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
  }
  ~RawRegistration() {
    for (sqlite3_stmt* s : {sums_, remove_, insert_})
      sqlite3_finalize(s);
    sqlite3_close(db_);
  }
  RawRegistration(const RawRegistration&) = delete;
  RawRegistration& operator=(const RawRegistration&) = delete;

  void Run() {
    using nuvo_bench::CheckSqlite;
    CheckSqlite(db_, sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    sqlite3_bind_int(remove_, 1, kEnd);
    CheckSqlite(db_, sqlite3_step(remove_));
    sqlite3_reset(remove_);
    sqlite3_bind_int(sums_, 1, kStart);
    sqlite3_bind_int(sums_, 2, kEnd);
    while (CheckRow(sqlite3_step(sums_))) {
      const int64_t carryIn = sqlite3_column_int64(sums_, 1);
      const int64_t receipts = sqlite3_column_int64(sums_, 2);
      const int64_t sales = sqlite3_column_int64(sums_, 3);
      const int64_t tax = sqlite3_column_int64(sums_, 4);
      sqlite3_bind_int(insert_, 1, sqlite3_column_int(sums_, 0));
      sqlite3_bind_int(insert_, 2, kStart);
      sqlite3_bind_int(insert_, 3, kEnd);
      sqlite3_bind_int64(insert_, 4, carryIn);
      sqlite3_bind_int64(insert_, 5, receipts);
      sqlite3_bind_int64(insert_, 6, carryIn - receipts);
      sqlite3_bind_int64(insert_, 7, sales - tax);
      sqlite3_bind_int64(insert_, 8, tax);
      sqlite3_bind_int64(insert_, 9, sales);
      sqlite3_bind_int64(insert_, 10, carryIn - receipts + sales);
      sqlite3_bind_int64(insert_, 11, sqlite3_column_int64(sums_, 5) * Currency::kScale);
      CheckSqlite(db_, sqlite3_step(insert_));
      sqlite3_reset(insert_);
    }
    sqlite3_reset(sums_);
    CheckSqlite(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr));
  }

 private:
  static constexpr int32_t kStart = 20240401;
  static constexpr int32_t kEnd = 20240430;

  void Prepare(sqlite3_stmt*& statement, const char* sql) {
    nuvo_bench::CheckSqlite(db_, sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr));
  }
  bool CheckRow(int rc) {
    nuvo_bench::CheckSqlite(db_, rc);
    return rc == SQLITE_ROW;
  }

  sqlite3* db_;
  sqlite3_stmt* sums_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
};

void BillingRegistration(benchmark::State& state) {
  Site site(20);
  com::ComPtr<nuvnsstmaking::INUVONSstMaking> making;
  if (com::CreateInstance(nuvnsstmaking::kProgIdNUVONSstMaking, making) != com::S_OK) {
    state.SkipWithError("cannot create NUVONSstMaking");
    return;
  }
  const ado::RecordsetPtr condition = Condition();
  const auto run = [&] {
    int32_t registered = 0;
    if (making->CalcNSstProc(2, condition.get(), &registered) != com::S_OK || registered != 1)
      throw std::runtime_error("the registration failed");
  };
  run();
  const std::vector<nuvo_bench::RecordedStatement> ran = nuvo_bench::RecordCall(run);
  RawRegistration raw;
  raw.Run();
  nuvo_bench::SideBySide(state, run, [&] { raw.Run(); });
  state.SetItemsProcessed(state.iterations() * kCustomers);
  state.counters["parties"] = kCustomers;
  nuvo_bench::ReportStatements(state, ran, kRegistrationHandWritten);
}
BENCHMARK(BillingRegistration)->Unit(benchmark::kMillisecond)->UseRealTime();

// The print conditions of an issue (SH_Keitai 0) on item lines (SH_Yosi 0).
ado::RecordsetPtr PrintCondition() {
  using database::ColumnType;
  using database::SchemaCatalogue;
  std::vector<std::pair<std::string, Variant>> values = {
      {"SH_Kikan_Start", Variant(int32_t{20240401})},
      {"SH_Kikan_End", Variant(int32_t{20240430})},
      {"SH_Smb", Variant(int16_t{31})},
      {"SH_Code_Start", Variant("")},
      {"SH_Code_End", Variant("")},
      {"SH_Ocd_OldID", Variant(int32_t{0})},
      {"SH_Out", Variant(int16_t{1})},
      {"SH_Inji3", Variant(int16_t{1})},
      {"SH_Kaisi", Variant(int32_t{1})},
      {"SH_Program", Variant("J7420")},
      {"SH_User", Variant("")},
      {"sh_identity", Variant("")},
      {"SH_Coment_1", Variant("")},
      {"SH_Coment_2", Variant("")},
      {"SH_Coment_3", Variant("")}};
  for (const char* flag :
       {"SH_Keitai", "SH_Only",   "SH_Yosi",   "SH_Bunrui",  "SH_Inji0",     "SH_Inji1",
        "SH_Inji2",  "SH_Inji4",  "SH_Inji5",  "SH_Inji6",   "SH_Inji7",     "SH_Inji8",
        "SH_Inji9",  "SH_Inji10", "SH_Inji11", "SH_Jyoken1", "SH_Jyoken2",   "SH_Jyoken3",
        "SH_Kagami", "SH_Hikae",  "SH_Page",   "SH_Shamei",  "sh_vendortype"}) {
    values.emplace_back(flag, Variant(int16_t{0}));
  }
  std::vector<ado::FieldInfo> fields;
  for (const auto& [name, value] : values) {
    const ColumnType type = value.vt() == com::VT_I2   ? ColumnType::SmallInt()
                            : value.vt() == com::VT_I4 ? ColumnType::Int()
                                                       : ColumnType::NVarChar(64);
    fields.push_back(SchemaCatalogue::Field(name, type));
  }
  ado::RecordsetPtr record = ado::MakeRecordset(fields);
  record->AddNew();
  for (const auto& [name, value] : values)
    record->SetValue(name, value);
  record->Update();
  return record;
}

// Raw SQLite registering the same issue: the period's sums per customer in one grouped query,
// then each customer in a transaction of its own: its statement row replaced, its slips of the
// period marked billed.
class RawIssue {
 public:
  RawIssue() : db_(nuvo_bench::OpenRaw(database::Database::Path())) {
    Prepare(sums_,
            "SELECT h.NDfhLink1OldID, z.NZanZan1 + z.NZanZan2, "
            "SUM(CASE WHEN h.NDfhDkbn = 60 THEN h.NDfhKingaku1 ELSE 0 END), "
            "SUM(CASE WHEN h.NDfhDkbn = 50 THEN h.NDfhKingaku1 + h.NDfhKingaku2 ELSE 0 END), "
            "SUM(CASE WHEN h.NDfhDkbn = 50 THEN h.NDfhKingaku2 ELSE 0 END), "
            "SUM(CASE WHEN h.NDfhDkbn = 50 THEN 1 ELSE 0 END) "
            "FROM NDfh h JOIN NZan z ON z.NZanDkbn = 2 AND z.NZanMstOldID = h.NDfhLink1OldID "
            "WHERE h.NDfhConditionClass = 1 AND ((h.NDfhDkbn = 50 AND h.NDfhYmd2 BETWEEN ?1 AND "
            "?2) OR (h.NDfhDkbn = 60 AND h.NDfhYmd1 BETWEEN ?1 AND ?2)) "
            "GROUP BY h.NDfhLink1OldID ORDER BY h.NDfhLink1OldID");
    Prepare(remove_, "DELETE FROM NSst WHERE NSstDkbn = 2 AND NSstMstOldID = ?1 AND NSstTo = ?2");
    Prepare(insert_,
            "INSERT INTO NSst (NSstDkbn, NSstMstOldID, NSstFrom, NSstTo, NSstSei, NSstNyu, "
            "NSstKuri, NSstUri, NSstZei, NSstKomi, NSstZan, NSstDen, NSstHakko) "
            "VALUES (2, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, -1)");
    Prepare(mark_,
            "UPDATE NDfh SET NDfhRequestFlg = 1 WHERE NDfhLink1OldID = ?1 AND "
            "NDfhConditionClass = 1 AND ((NDfhDkbn = 50 AND NDfhYmd2 BETWEEN ?2 AND ?3) OR "
            "(NDfhDkbn = 60 AND NDfhYmd1 BETWEEN ?2 AND ?3))");
  }
  ~RawIssue() {
    for (sqlite3_stmt* s : {sums_, remove_, insert_, mark_})
      sqlite3_finalize(s);
    sqlite3_close(db_);
  }
  RawIssue(const RawIssue&) = delete;
  RawIssue& operator=(const RawIssue&) = delete;

  void Run() {
    sqlite3_bind_int(sums_, 1, kStart);
    sqlite3_bind_int(sums_, 2, kEnd);
    while (CheckRow(sqlite3_step(sums_)))
      RegisterParty();
    sqlite3_reset(sums_);
  }

 private:
  static constexpr int32_t kStart = 20240401;
  static constexpr int32_t kEnd = 20240430;

  void RegisterParty() {
    using nuvo_bench::CheckSqlite;
    const int party = sqlite3_column_int(sums_, 0);
    const int64_t carryIn = sqlite3_column_int64(sums_, 1);
    const int64_t receipts = sqlite3_column_int64(sums_, 2);
    const int64_t sales = sqlite3_column_int64(sums_, 3);
    const int64_t tax = sqlite3_column_int64(sums_, 4);
    CheckSqlite(db_, sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    sqlite3_bind_int(remove_, 1, party);
    sqlite3_bind_int(remove_, 2, kEnd);
    Step(remove_);
    const int64_t values[] = {carryIn,
                              receipts,
                              carryIn - receipts,
                              sales - tax,
                              tax,
                              sales,
                              carryIn - receipts + sales,
                              sqlite3_column_int64(sums_, 5) * Currency::kScale};
    sqlite3_bind_int(insert_, 1, party);
    sqlite3_bind_int(insert_, 2, kStart);
    sqlite3_bind_int(insert_, 3, kEnd);
    for (int i = 0; i < 8; ++i)
      sqlite3_bind_int64(insert_, 4 + i, values[i]);
    Step(insert_);
    sqlite3_bind_int(mark_, 1, party);
    sqlite3_bind_int(mark_, 2, kStart);
    sqlite3_bind_int(mark_, 3, kEnd);
    Step(mark_);
    CheckSqlite(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr));
  }
  void Step(sqlite3_stmt* statement) {
    nuvo_bench::CheckSqlite(db_, sqlite3_step(statement));
    sqlite3_reset(statement);
  }
  void Prepare(sqlite3_stmt*& statement, const char* sql) {
    nuvo_bench::CheckSqlite(db_, sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr));
  }
  bool CheckRow(int rc) {
    nuvo_bench::CheckSqlite(db_, rc);
    return rc == SQLITE_ROW;
  }

  sqlite3* db_;
  sqlite3_stmt* sums_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* mark_ = nullptr;
};

// Every page of one issue, each read as a print engine reads it; answers the pages.
int32_t PrintIssue(const ado::RecordsetPtr& condition) {
  com::ComPtr<nuvnsstmaking::INUVOOutputImage> print;
  if (com::CreateInstance(nuvnsstmaking::kProgIdNUVONSstMakingPrint, print) != com::S_OK)
    throw std::runtime_error("cannot create NUVONSstMakingPrint");
  if (print->SetOutputType(nuvnsstmaking::OUTPUT_TYPE_J7420) != com::S_OK ||
      print->SetMaxBodyCount(0, 20) != com::S_OK ||
      print->SetConditionInfo(0, condition.get()) != com::S_OK ||
      print->GenerateOutputImage() != com::S_OK) {
    const auto error = com::GetErrorInfo();
    throw std::runtime_error("the print did not start: " +
                             (error ? error->description : std::string()));
  }
  int32_t pages = 0;
  int16_t end = com::VARIANT_FALSE;
  for (;;) {
    ado::RecordsetPtr header;
    ado::RecordsetPtr body;
    if (print->GetPageHeader(&header) != com::S_OK || print->GetPageBody(&body) != com::S_OK)
      throw std::runtime_error("a page could not be read");
    ++pages;
    print->get_EndOfPage(&end);
    if (end != com::VARIANT_FALSE)
      return pages;
    if (print->Next() != com::S_OK)
      throw std::runtime_error("a page could not be made");
  }
}

int64_t PrintedStatements() {
  database::Statement count = database::Database::ThreadSession()->Prepare(
      "SELECT COUNT(*) FROM NSst WHERE NSstHakko = -1");
  const Variant n = count.Step() ? count.Get(0) : Variant();
  return n.vt() == com::VT_I4 ? n.i4() : n.integer();
}

void IssuePrint(benchmark::State& state) {
  Site site(5);
  const ado::RecordsetPtr condition = PrintCondition();
  int32_t pages = 0;
  const auto run = [&] { pages = PrintIssue(condition); };
  run();
  if (PrintedStatements() != kCustomers) {
    state.SkipWithError("the issue did not register every party");
    return;
  }
  const std::vector<nuvo_bench::RecordedStatement> ran = nuvo_bench::RecordCall(run);
  RawIssue raw;
  raw.Run();
  nuvo_bench::SideBySide(state, run, [&] { raw.Run(); });
  state.SetItemsProcessed(state.iterations() * kCustomers);
  state.counters["parties"] = kCustomers;
  state.counters["pages"] = pages;
  nuvo_bench::ReportStatements(state, ran, kIssueHandWritten);
}
BENCHMARK(IssuePrint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
