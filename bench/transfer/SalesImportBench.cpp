// Importing 1,000 sales slip lines (100 slips of ten lines, the tissue P004 on every line, all for
// the customer Osaka, C002) through the transfer engine as the import screen runs it: the file
// checked, the check pass over every line, then the transfer pass registering the slips through
// the sales slip server, each line's price looked up among the customer's earlier lines. The
// customer has 0, 1,000 or 10,000 earlier slips of ten lines (SalesHistory.h, written as rows
// before the run); the time per line should not grow with them.
//
// Side by side (SideBySide.h) with the raw writes of as many slips and lines (WriteSalesSlips:
// 100 headers and 1,000 lines, one prepared statement a row, one transaction) through the same
// session, on the same database. On PostgreSQL (NUVO_TEST_DATABASE, scripts/with-postgres.sh)
// the same runs go to the server.
//
//   counters   project_us, raw_us, ratio, cpu_ratio   as SideBySide.h
//              us_per_line                            the import's median wall time per line
//              registered                             the slips the last import registered (100)
//
// One run of three rounds each (load average 26-31 on SQLite, 18-28 on PostgreSQL, 15 cores),
// the import's median wall time per line:
//   earlier slips      0         1,000     10,000    10,000 / 0
//   SQLite             1.50 ms   1.47 ms   1.33 ms   0.88x
//   PostgreSQL         5.51 ms   5.01 ms   5.27 ms   0.96x
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "BenchSite.h"
#include "SalesHistory.h"
#include "SideBySide.h"
#include "client/transfer/CheckPass.h"
#include "client/transfer/HanyoSettings.h"
#include "client/transfer/HanyoUri.h"
#include "client/transfer/ImportFormat.h"
#include "client/transfer/SlipLines.h"
#include "client/transfer/TransferPass.h"
#include "platform/com/Text.h"
#include "platform/database/Database.h"
#include "platform/database/PostgresUri.h"
#include "platform/database/Session.h"
#include "support/TempHome.h"

namespace {

constexpr int kSlips = 100;
constexpr int kLinesPerSlip = 10;
constexpr int kLines = kSlips * kLinesPerSlip;
// The imported slips' numbers, above the history's (its numbers are its ids, up to 10,000).
constexpr int32_t kFirstNumber = 100000;

// The file of one import: slips numbered from `first`, in CP932, comma separated.
void WriteImportFile(const std::string& path, int32_t first) {
  std::ofstream out(path, std::ios::binary);
  for (int slip = 0; slip < kSlips; ++slip) {
    for (int line = 0; line < kLinesPerSlip; ++line)
      out << com::text::ToCp932(transfer_test::SalesLine(first + slip)) << "\r\n";
  }
}

// Both passes over the file, as the import screen's dialogs drive them; the slips registered.
int32_t Import(const std::string& path) {
  transfer::CHanyoUri slipType;
  slipType.SetCompanyInfo(20240201);
  slipType.SetLastAllowedDate(20251231);
  transfer::HanyoSettings settings;
  settings.importFile = path;
  settings.charCode = 3;
  settings.separatorForm = transfer::kFormComma;
  slipType.TakeScreenSettings(settings);
  if (!slipType.CheckImportFile())
    throw std::runtime_error("the import file: " + slipType.GetErrorText());
  transfer::CheckPass check(slipType);
  if (!check.Start())
    throw std::runtime_error("the check pass: " + slipType.GetErrorText());
  while (check.Step()) {
  }
  check.Finish();
  if (!check.CanTransfer())
    throw std::runtime_error("the check pass found errors in the file");
  transfer::TransferPass pass(slipType);
  if (!pass.Start())
    throw std::runtime_error("the transfer pass: " + pass.ErrorText());
  while (pass.Step()) {
  }
  pass.Finish(false);
  return slipType.Registered();
}

void BM_ImportSalesOverHistory(benchmark::State& state) {
  const bool postgres = !nuvo_test::TestDatabase().empty();
  const std::unique_ptr<nuvo_test::TempHome> home = nuvo_bench::MakeSite(
      postgres, {NUVO_COMPONENTS_MODULE_PATH, NUVO_SCREENCOMPONENTS_MODULE_PATH,
                 NUVO_NDFREGIST_MODULE_PATH, NUVO_NMON_MODULE_PATH});
  database::Session& session = *database::Database::ThreadSession();
  nuvo_bench::WriteSalesSlips(session, 1, static_cast<int>(state.range(0)));

  const std::string file = home->path() + "/slips.txt";
  int32_t next = kFirstNumber;
  int32_t registered = 0;
  int32_t rawId = 0;  // the raw slips go below the ids the tables hand out
  nuvo_bench::SideBySideAfter(
      state,
      [&] {
        WriteImportFile(file, next);
        next += kSlips;
        // The statistics follow the tables between imports, as autovacuum keeps them: on the
        // statistics of a table analyzed empty, the server plans the last-price lookup for an
        // empty table however it grows (up to 0.2 s a line within one import).
        if (postgres)
          session.Execute("ANALYZE");
      },
      [&] {
        registered = Import(file);
        if (registered != kSlips)
          throw std::runtime_error("the import registered " + std::to_string(registered) +
                                   " slips of " + std::to_string(kSlips));
      },
      [&] {
        nuvo_bench::WriteSalesSlips(session, rawId - 1, kSlips, -1);
        rawId -= kSlips;
      });
  state.counters["us_per_line"] = state.counters["project_us"] / kLines;
  state.counters["registered"] = registered;
  state.SetItemsProcessed(state.iterations() * kLines);
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_ImportSalesOverHistory)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
