// Adding the monthly totals of one 200-line sales slip, in a fresh NUVO_HOME with the sample
// company, through the NuvNMon module created by ProgID (each slip one business call):
//   - MainRoad: WriteNMonFromDenpyoEX, the road of the sales slip server (the rows merged with
//     the stored ones and written at once);
//   - OlderRoad: WriteNMonFromDenpyo, one WriteNMonData per line.
// The first slip inserts the month's rows; every later one adds to them, which is what the
// timing shows. The reported time is per slip. Both roads run side by side with raw SQLite
// running the statements the totals need: the main road's statements for one slip (recorded
// once the month's rows exist), replayed each prepared once (SideBySide.h, RawReplay.h); the
// counters also give how many statements each road runs per slip, the replayed program's count
// (ReplayedProgram in HandWritten.h) and the minimum written by hand (kMonthlyHandWritten).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "HandWritten.h"
#include "RawReplay.h"
#include "SideBySide.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/complus/ObjectContext.h"
#include "platform/complus/TestCaller.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/sample/SampleCompany.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "support/SiteUser.h"
#include "support/TempHome.h"

namespace {

using com::Currency;
using com::Variant;

constexpr int kLines = 200;

// What a careful program needs for one slip's totals, on either road (HandWritten.h's rule): the
// slip to Nagoya (billed through Osaka), six products, the month's rows existing.
//   table          statements  why
//   BEGIN, COMMIT       2      the call's transaction
//   SysUser             1      the caller
//   CompLast            1      the company settings
//   NTmsm               2      the customer; then the customer billed, whom its row names
//   SEEntry, Employee   1      the employee's department (the main road reads the entries, the
//                              older road the employee)
//   NSmsm               1      the lines' products
//   NMon                1      every total row of the slip, one upsert
//   total               9
constexpr int kMonthlyHandWritten = 9;
constexpr int32_t kProducts[] = {3001, 3002, 3003, 3004, 3005, 3006};

struct Slip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr detail;
};

Slip MakeSlip() {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  Slip slip{catalogue.EmptyRecordset("NDfh"), catalogue.EmptyRecordset("NDf")};
  Currency total;
  for (int i = 0; i < kLines; ++i) {
    const Currency amount = Currency::Int(100 + i);
    slip.detail->AddNew();
    slip.detail->SetValue("NDfEda", Variant(static_cast<int16_t>(i + 1)));
    slip.detail->SetValue("NDfNSmsmOldID", Variant(kProducts[i % std::size(kProducts)]));
    slip.detail->SetValue("NDfMkbn", Variant(int16_t{0}));
    slip.detail->SetValue("NDfKu", Variant(int16_t{0}));
    slip.detail->SetValue("NDfSuryo", Variant(Currency::Int(1 + i % 5)));
    slip.detail->SetValue("NDfKingaku", Variant(amount));
    slip.detail->SetValue("NDfArari", Variant(Currency::Int(30)));
    slip.detail->SetValue("NDfUchizei", Variant(Currency::Int(9)));
    slip.detail->Update();
    total += amount;
  }
  slip.header->AddNew();
  slip.header->SetValue("NDfhDkbn", Variant(int16_t{50}));
  slip.header->SetValue("NDfhDenku", Variant(int16_t{0}));
  slip.header->SetValue("NDfhYmd1", Variant(int32_t{20240515}));
  slip.header->SetValue("NDfhLink1OldID", Variant(components::sample::kCustomerNagoya));
  slip.header->SetValue("NDfhTanOldID", Variant(components::sample::kEmployeeYamada));
  slip.header->SetValue("NDfhBmnOldID", Variant(components::sample::kDepartmentSales));
  slip.header->SetValue("NDfhKingaku1", Variant(total));
  slip.header->SetValue("NDfhKingaku3", Variant(Currency::Int(9 * kLines)));
  slip.header->Update();
  return slip;
}

// A fresh home with the sample company and both modules registered.
class Site {
 public:
  Site() {
    nuvo_bench::RecordStatements();
    database::Database::CreateSchema();
    if (com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH) != com::S_OK ||
        com::RegisterModule(NUVO_NMON_MODULE_PATH) != com::S_OK) {
      throw std::runtime_error("cannot register the modules");
    }
    components::LoadSampleCompany(*database::Database::ThreadSession());
    complus::testing::SetCallerAccountName("bench");
    nuvo_test::AddSiteUser("bench");
  }
  ~Site() { database::Database::CloseThreadSession(); }

 private:
  nuvo_test::TempHome home_;
};

com::HRESULT MainRoadCall(nuvnmon::INUVONMonRegistCollection& slips, const Slip& slip) {
  return slips.WriteNMonFromDenpyoEX(50, slip.header.get(), slip.detail.get(), com::VARIANT_TRUE);
}

template <class Write>
void RunSlips(benchmark::State& state, Write write) {
  Site site;
  const Slip slip = MakeSlip();
  com::ComPtr<nuvnmon::INUVONMonRegistCollection> slips;
  if (com::CreateInstance(nuvnmon::kProgIdNUVONMonRegist, slips) != com::S_OK) {
    state.SkipWithError("cannot create NUVONMonRegist");
    return;
  }
  const auto run = [&](auto road) {
    if (road(*slips, slip) != com::S_OK)
      throw std::runtime_error("the slip's totals were refused");
  };
  // The raw side: what the main road runs once the month's rows exist.
  run(MainRoadCall);
  std::vector<std::string> mainRoad;
  for (nuvo_bench::RecordedStatement& statement :
       nuvo_bench::RecordCall([&] { run(MainRoadCall); }))
    mainRoad.push_back(std::move(statement.sql));
  nuvo_bench::RawReplay raw(database::Database::Path(), std::move(mainRoad));
  const std::vector<nuvo_bench::RecordedStatement> ran =
      nuvo_bench::RecordCall([&] { run(write); });

  nuvo_bench::SideBySide(
      state, [&] { run(write); }, [&] { raw.Run(); });
  state.SetItemsProcessed(state.iterations());
  state.counters["lines"] = kLines;
  nuvo_bench::ReportStatements(state, ran, kMonthlyHandWritten);
  state.counters["raw_statements"] = static_cast<double>(raw.size());
}

void MainRoad(benchmark::State& state) {
  RunSlips(state, MainRoadCall);
}
BENCHMARK(MainRoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void OlderRoad(benchmark::State& state) {
  RunSlips(state, [](nuvnmon::INUVONMonRegistCollection& slips, const Slip& slip) {
    return slips.WriteNMonFromDenpyo(50, slip.header.get(), slip.detail.get(), com::VARIANT_TRUE);
  });
}
BENCHMARK(OlderRoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
