// Importing 1,000 slip lines (100 slips of ten lines, the tissue P004 on every line, all of one
// partner on one day) through the transfer engine as the import screen runs it: the file checked,
// the check pass over every line, then the transfer pass registering the slips through the sales
// slip server. Sales slips of the customer Osaka (C002) and purchase slips of the supplier
// Hokkaido (S001), dated 2024-05-15; the partner has 0, 1,000 or 10,000 earlier slips of ten
// lines on that very day (SalesHistory.h, written as rows before the run): the time per line
// should not grow with them.
//
// Each round runs, in turns that rotate, three things on the same database:
//   import   the import of a file of 100 new slips
//   direct   the same slips registered through the sales slip front directly
//            (NUVOSVR.NUVONDfRegistWrap InsertNDenpyo2, as the import calls it): the slips the
//            round's last import stored, read back through the front and sent again under new
//            numbers, untimed but for the 100 calls
//   raw      raw writes of as many slips and lines (WriteSalesSlips: 100 headers and 1,000
//            lines, one prepared statement a row, one transaction) through the same session
// On PostgreSQL (NUVO_TEST_DATABASE, scripts/with-postgres.sh) everything goes to the server.
//
//   counters   import_us, direct_us, raw_us   median wall time of each
//              vs_direct        median of import / direct per round (at most 2)
//              ratio            median of import / raw per round
//              vs_fresh         import_us over the same slip kind's figure without earlier
//                               slips in this run
//              us_per_line      import_us a line
//              statements_per_line   the statements one import runs (SQLite's trace; on
//                               PostgreSQL pg_stat_statements where the server loads it,
//                               NUVO_PG_OPTIONS) over its 1,000 lines; at most 12
//              registered       the slips the last import registered (100)
//
// Figures (15 cores shared with other work), the import's median time, vs_direct and vs_fresh for
// 0, 1,000 and 10,000 earlier slips on the day, statements a line:
//   site on the disk (/tmp), each slip's commit waiting for the disk; one run, load 2.5
//   SQLite sales         106 ms 1.42 1.00   100 ms 1.44 0.94    98 ms 1.43 0.92   4.5
//   SQLite purchases      90 ms 1.42 1.00    93 ms 1.55 1.04    91 ms 1.47 1.02   4.2
//   site in memory (/dev/shm), no flush to wait for; one run, load 2.5
//   SQLite sales          67 ms 1.62 1.00    67 ms 1.64 1.00    66 ms 1.66 0.98   4.5
//   SQLite purchases      62 ms 1.78 1.00    62 ms 1.77 1.00    62 ms 1.83 1.00   4.2
//   PostgreSQL, durable commits (NUVO_PG_OPTIONS with fsync and synchronous_commit on,
//   pg_stat_statements), two runs, load 1-2.5; the flushes' time scatters with the disk's, and
//   the first import of a run pays for the cluster's cold start (vs_fresh below 1 after it)
//   PostgreSQL sales    593 ms 1.45 1.00  489 ms 1.43 0.82  403 ms 1.38 0.68   5.5
//                       581 ms 1.76 1.00  390 ms 1.44 0.67  392 ms 1.39 0.67
//   PostgreSQL purch.   431 ms 1.61 1.00  367 ms 1.51 0.85  441 ms 1.50 1.02   5.1
//                       444 ms 1.60 1.00  419 ms 1.53 0.94  444 ms 1.41 1.00
// The times of one run scatter with the machine's load (vs_fresh both ways); the ratios of a
// round are steadier. A pass looks each code up in its masters once, and asks once whether a
// product is offered; a product's row (its last price) is read once a slip. Before that (every
// master read once a slip): 6.4 and 6.3 statements a line, in memory 1.94 (sales) and 2.07-2.12
// (purchases) times the direct registration, on PostgreSQL 1.48-2.23 and 1.80-2.58. Before
// the import read anything once a slip: 36.7 statements a line, 628 ms, 8.6 times the direct
// registration (SQLite, in memory).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSite.h"
#include "RawReplay.h"
#include "SalesHistory.h"
#include "SideBySide.h"
#include "client/transfer/CheckPass.h"
#include "client/transfer/CompanyCodeAttributes.h"
#include "client/transfer/HanyoSettings.h"
#include "client/transfer/HanyoSiire.h"
#include "client/transfer/HanyoUri.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/SlipLines.h"
#include "client/transfer/TransferPass.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/database/Database.h"
#include "platform/database/PostgresUri.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/sample/SampleCompany.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "support/TempHome.h"

namespace {

namespace sample = components::sample;
using com::Variant;
using nuvo_bench::Check;

constexpr int kSlips = 100;
constexpr int kLinesPerSlip = 10;
constexpr int kLines = kSlips * kLinesPerSlip;
constexpr int32_t kDate = 20240515;
// The imported slips' numbers, above the history's (its numbers are its ids, up to 10,000), and
// the numbers the direct registrations take, above every import's.
constexpr int32_t kFirstNumber = 100000;
constexpr int32_t kFirstDirectNumber = 500000;

struct Kind {
  int16_t slipKind;
  int32_t party;
  const char* programClass;
  std::string (*line)(int32_t number, const transfer_test::Items& more,
                      const std::string& separator);
  std::unique_ptr<transfer::CHanyoBase> (*make)();
};
const Kind kSales{50, sample::kCustomerOsaka, "JX500", &transfer_test::SalesLine,
                  [] { return std::unique_ptr<transfer::CHanyoBase>(new transfer::CHanyoUri); }};
const Kind kPurchase{10, sample::kSupplierHokkaido, "PX500", &transfer_test::PurchaseLine, [] {
                       return std::unique_ptr<transfer::CHanyoBase>(new transfer::CHanyoSiire);
                     }};

// The file of one import: slips numbered from `first`, in CP932, comma separated.
void WriteImportFile(const Kind& kind, const std::string& path, int32_t first) {
  std::ofstream out(path, std::ios::binary);
  for (int slip = 0; slip < kSlips; ++slip) {
    for (int line = 0; line < kLinesPerSlip; ++line)
      out << com::text::ToCp932(kind.line(first + slip, {}, ",")) << "\r\n";
  }
}

// Both passes over the file, as the import screen's dialogs drive them; the slips registered.
int32_t Import(const Kind& kind, const std::string& path) {
  const std::unique_ptr<transfer::CHanyoBase> slipType = kind.make();
  slipType->SetCompanyInfo(20240201);
  // The company's code attributes, as the import screen hands them over.
  if (!slipType->SetCompanyObject(std::make_shared<transfer::CompanyCodeAttributes>(), 20251231))
    throw std::runtime_error("the company's code attributes");
  transfer::HanyoSettings settings;
  settings.importFile = path;
  settings.charCode = 3;
  settings.separatorForm = transfer::kFormComma;
  slipType->TakeScreenSettings(settings);
  if (!slipType->CheckImportFile())
    throw std::runtime_error("the import file: " + slipType->GetErrorText());
  transfer::CheckPass check(*slipType);
  if (!check.Start())
    throw std::runtime_error("the check pass: " + slipType->GetErrorText());
  while (check.Step()) {
  }
  check.Finish();
  if (!check.CanTransfer())
    throw std::runtime_error("the check pass found errors in the file");
  transfer::TransferPass pass(*slipType);
  if (!pass.Start())
    throw std::runtime_error("the transfer pass: " + pass.ErrorText());
  while (pass.Step()) {
  }
  pass.Finish(false);
  if (slipType->Registered() != kSlips)
    throw std::runtime_error("the import registered " + std::to_string(slipType->Registered()) +
                             " slips of " + std::to_string(kSlips));
  return slipType->Registered();
}

// One slip as the front hands it back, to be sent again.
struct FrontSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

// The slips of `kind` numbered `first` on, as the front reads them back, renumbered from
// `number` as new slips.
std::vector<FrontSlip> ReadBack(nuvndfregist::INUVONDfRegistWrap& front, const Kind& kind,
                                int32_t first, int32_t number) {
  database::Statement ids = database::Database::ThreadSession()->Prepare(
      "SELECT NDfhOldID FROM NDfh WHERE NDfhDkbn = ?1 AND NDfhDenno >= ?2 AND NDfhDenno < ?3 "
      "AND NDfhConditionClass IN (0, 1) ORDER BY NDfhDenno");
  ids.Bind(1, Variant(kind.slipKind)).Bind(2, Variant(first)).Bind(3, Variant(first + kSlips));
  std::vector<int32_t> oldIds;
  while (ids.Step())
    oldIds.push_back(ids.Get(0).ToI4());
  std::vector<FrontSlip> slips;
  for (const int32_t oldId : oldIds) {
    Variant rights, words, journal, header, lines;
    Check(front.GetNDenpyo(oldId, 0, kind.slipKind, &rights, &words, &journal, &header, &lines),
          "GetNDenpyo");
    FrontSlip slip{ado::Recordset::FromVariant(header), ado::Recordset::FromVariant(lines)};
    slip.header->MoveFirst();
    slip.header->SetValue("NDfhID", Variant(int32_t{0}));
    slip.header->SetValue("NDfhOldID", Variant(int32_t{0}));
    slip.header->SetValue("NDfhDenno", Variant(number++));
    slip.header->Update();
    for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
      slip.lines->SetValue("NDfID", Variant(int32_t{0}));
      slip.lines->SetValue("NDfNHedID", Variant(int32_t{0}));
      slip.lines->Update();
    }
    slip.lines->MoveFirst();
    slips.push_back(std::move(slip));
  }
  if (slips.size() != static_cast<size_t>(kSlips))
    throw std::runtime_error("the import's slips were not read back");
  return slips;
}

void RegisterDirectly(nuvndfregist::INUVONDfRegistWrap& front, const Kind& kind,
                      const std::vector<FrontSlip>& slips) {
  for (const FrontSlip& slip : slips) {
    com::IDispatch* answer = nullptr;
    Check(front.InsertNDenpyo2(kind.slipKind, slip.header.get(), slip.lines.get(), 0, "BENCH",
                               kind.programClass, 999, "", &answer),
          "InsertNDenpyo2");
    ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(answer));
  }
}

// The statements the server has run so far (pg_stat_statements), or -1 without it.
int64_t ServerStatements(database::Session& session) {
  try {
    database::Statement count =
        session.Prepare("SELECT COALESCE(SUM(calls), 0) FROM pg_stat_statements");
    return count.Step() ? static_cast<int64_t>(count.Get(0).ToR8()) : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

std::map<int16_t, double>& FreshTimes() {
  static std::map<int16_t, double> times;
  return times;
}

void BM_ImportOverDay(benchmark::State& state, const Kind* kind) {
  const bool postgres = database::IsPostgresUri(nuvo_test::TestDatabase());
  nuvo_bench::RecordStatements();
  database::Database::CloseThreadSession();
  const std::unique_ptr<nuvo_test::TempHome> home = nuvo_bench::MakeSite(
      postgres, {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                 NUVO_NDFREGIST_MODULE_PATH, NUVO_NMON_MODULE_PATH});
  database::Session& session = *database::Database::ThreadSession();
  nuvo_bench::WriteSalesSlips(session, 1, static_cast<int>(state.range(0)), 1,
                              {kind->slipKind, kind->party, kDate});
  if (postgres) {
    try {
      session.Execute("CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    } catch (const std::exception&) {
    }
  }
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
  Check(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRegistWrap, front), "front");

  const std::string file = home->path() + "/slips.txt";
  int32_t next = kFirstNumber;
  int32_t direct = kFirstDirectNumber;
  int32_t rawId = 0;  // the raw slips go below the ids the tables hand out
  int32_t registered = 0;
  // The statistics follow the tables between imports, as autovacuum keeps them: on the
  // statistics of a table analyzed empty, the server plans the last-price lookup for an empty
  // table however it grows.
  const auto analyze = [&] {
    if (postgres)
      session.Execute("ANALYZE");
  };
  const auto importNext = [&] {
    WriteImportFile(*kind, file, next);
    analyze();
    next += kSlips;
    return [&] { registered = Import(*kind, file); };
  };

  // One import recorded, untimed: its statements.
  auto recorded = importNext();
  const int64_t serverBefore = postgres ? ServerStatements(session) : -1;
  const std::vector<nuvo_bench::RecordedStatement> ran = nuvo_bench::RecordCall(recorded);
  const int64_t serverAfter = postgres ? ServerStatements(session) : -1;
  double statements = static_cast<double>(ran.size());
  if (postgres)
    statements = serverBefore >= 0 && serverAfter >= 0 ? serverAfter - serverBefore - 1 : 0;
  state.counters["statements_per_line"] = statements / kLines;

  std::vector<double> imports, directs, raws, vsDirect, vsRaw;
  int turn = 0;
  for (auto _ : state) {
    const int32_t lastImported = next - kSlips;
    std::vector<std::function<void()>> runs = {
        [&] {
          auto run = importNext();
          imports.push_back(nuvo_bench::Measure(run, 1).wall);
        },
        [&] {
          const std::vector<FrontSlip> slips = ReadBack(*front, *kind, lastImported, direct);
          direct += kSlips;
          analyze();
          auto run = [&] { RegisterDirectly(*front, *kind, slips); };
          directs.push_back(nuvo_bench::Measure(run, 1).wall);
        },
        [&] {
          auto run = [&] {
            nuvo_bench::WriteSalesSlips(session, rawId - 1, kSlips, -1,
                                        {kind->slipKind, kind->party, kDate});
          };
          rawId -= kSlips;
          raws.push_back(nuvo_bench::Measure(run, 1).wall);
        }};
    for (size_t i = 0; i < runs.size(); ++i)
      runs[(i + turn) % runs.size()]();
    ++turn;
    vsDirect.push_back(imports.back() / directs.back());
    vsRaw.push_back(imports.back() / raws.back());
  }
  const double importUs = nuvo_bench::Median(imports);
  state.counters["import_us"] = importUs;
  state.counters["direct_us"] = nuvo_bench::Median(directs);
  state.counters["raw_us"] = nuvo_bench::Median(raws);
  state.counters["vs_direct"] = nuvo_bench::Median(vsDirect);
  state.counters["ratio"] = nuvo_bench::Median(vsRaw);
  state.counters["us_per_line"] = importUs / kLines;
  double& fresh = FreshTimes()[kind->slipKind];
  if (state.range(0) == 0)
    fresh = importUs;
  state.counters["vs_fresh"] = fresh > 0 ? importUs / fresh : 0;
  state.counters["registered"] = registered;
  state.SetItemsProcessed(state.iterations() * kLines);
  front = nullptr;
  database::Database::CloseThreadSession();
}

void Register(const char* name, const Kind* kind) {
  benchmark::RegisterBenchmark(name, BM_ImportOverDay, kind)
      ->Arg(0)
      ->Arg(1000)
      ->Arg(10000)
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool registered = [] {
  Register("BM_ImportSalesOverDay", &kSales);
  Register("BM_ImportPurchasesOverDay", &kPurchase);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
