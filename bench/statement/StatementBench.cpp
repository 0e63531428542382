// The statement summary of a billing run (GetNSstMirror) for 200 customers, each with five sales
// slips of two rates and a receipt in the period and a carried-over balance, in a fresh
// NUVO_HOME, through the NuvNSstMaking module created by ProgID (each run one business call).
// It runs side by side with raw SQLite running the statements the summary ran (recorded once,
// replayed each prepared once: SideBySide.h, RawReplay.h); the counters also give the number of
// statements and of parties.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "RawReplay.h"
#include "SideBySide.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableWriter.h"
#include "platform/database/Transaction.h"
#include "server/statement/NuvNSstMakingInterfaces.h"
#include "support/SiteUser.h"
#include "support/TempHome.h"

namespace {

using com::Currency;
using com::Variant;

constexpr int kCustomers = 200;
constexpr int kSlipsEach = 5;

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

// Every customer's master, balance, slips and receipt.
void Seed(database::Session& session) {
  database::Transaction transaction(session);
  int32_t slip = 1;
  int32_t line = 1;
  for (int c = 1; c <= kCustomers; ++c) {
    InsertCustomer(session, c);
    for (int s = 0; s < kSlipsEach; ++s) {
      const int32_t date = 20240402 + s * 5;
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
  ado::RecordsetPtr record =
      ado::MakeRecordset({SchemaCatalogue::Field("SH_Kikan_Start", ColumnType::Int()),
                          SchemaCatalogue::Field("SH_Kikan_End", ColumnType::Int()),
                          SchemaCatalogue::Field("SH_Smb", ColumnType::SmallInt()),
                          SchemaCatalogue::Field("SH_Code_Start", ColumnType::NVarChar(13)),
                          SchemaCatalogue::Field("SH_Code_End", ColumnType::NVarChar(13)),
                          SchemaCatalogue::Field("SH_Ocd_OldID", ColumnType::Int()),
                          SchemaCatalogue::Field("SH_Out", ColumnType::SmallInt())});
  record->AddNew();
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
  Site() {
    nuvo_bench::RecordStatements();
    database::Database::CreateSchema();
    if (com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH) != com::S_OK ||
        com::RegisterModule(NUVO_NSSTMAKING_MODULE_PATH) != com::S_OK) {
      throw std::runtime_error("cannot register the modules");
    }
    complus::testing::SetCallerAccountName("bench");
    nuvo_test::AddSiteUser("bench");
    Seed(*database::Database::ThreadSession());
  }
  ~Site() { database::Database::CloseThreadSession(); }

 private:
  nuvo_test::TempHome home_;
};

void BillingSummary(benchmark::State& state) {
  Site site;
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
  nuvo_bench::StartRecording();
  run();
  nuvo_bench::RawReplay raw(database::Database::Path(), nuvo_bench::StopRecording());

  nuvo_bench::SideBySide(state, run, [&] { raw.Run(); });
  state.SetItemsProcessed(state.iterations() * parties);
  state.counters["parties"] = parties;
  state.counters["statements"] = static_cast<double>(raw.size());
}
BENCHMARK(BillingSummary)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
