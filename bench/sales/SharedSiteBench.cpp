// A shared site under load: 1, 8 and 16 client processes registering 10-line sales slips through
// the retrying front (NUVOSVR.NUVONDfRegistWrap) at once, on SQLite and, when NUVO_TEST_DATABASE
// names one (scripts/with-postgres.sh), on PostgreSQL.
//
//   counters   slips_per_s   slips stored per second of the window, all clients together
//              speedup       slips_per_s over the one-client figure of the same backend: the
//                            mean of the one-client run's and of a one-client window run right
//                            after this one (one_after), as the machine's speed drifts
//              failed        calls the front answered with a failure (after its retries)
//              slow          calls that took 250 ms or more (most of them retried after a pause)
//              flushes       what waited for the disk per slip stored: on SQLite the clients'
//                            flushes of every file (WriterCounters.h), on PostgreSQL the
//                            server's flushes of its log (pg_stat_wal wal_sync: only where the
//                            server flushes at all, fsync on; NUVO_PG_OPTIONS), in the window
//              checked       1 when the books hold after the run (below), else 0
//              lock_waits    on PostgreSQL: the share of the clients' busy server time spent
//                            waiting for a lock, sampled from pg_stat_activity every 5 ms in the
//                            window (LockWaits below), and of it the share of waits for a row
//                            (row_waits: the number series and totals rows the slips share) and
//                            for an advisory lock (key_waits: the program key), and the waits
//                            of the statement that takes the slip number (series_waits)
//
// Each run is a fresh site with the sample company. The clients start together, each first
// registering one slip outside the window (a process's first call pays for loading); then every
// client registers slips for NUVO_BENCH_SECONDS (default 2) and reports the ids the front handed
// back. After the run: no slip number twice, every success stored exactly once and no other
// slip, the monthly totals (the company, the customer, each product) equal to the stored lines,
// and each product's stock moved by exactly the quantities sold.
//
// Figures of 1 and 8 clients (15 cores shared with other work, the load average given), the
// site in /tmp on the machine's disk, PostgreSQL with NUVO_PG_OPTIONS="-c fsync=on
// -c synchronous_commit=on -c full_page_writes=on":
//   SQLite (load 1.5-4, nine runs)   1,103-1,373 and 1,784-2,665 slips a second, 1.44-2.08x
//                            (median 1.86x); held_ms 0.17-0.22 alone, 0.34-0.48 side by side;
//                            flushes 1.00 alone, 1.01-1.05 side by side
//   SQLite checkpointing every 4,000 frames, the same hours (fourteen runs, seven interleaved
//   with the figures above): 1.29-1.72x (median 1.44x), as many as 340 checkpoints tried in
//   one window side by side; before the journal slip was answered as written, the stock and
//   totals worked out and bound ahead of the lock: 1.07-1.12x
//   PostgreSQL (load 2.5-3.7, six runs, the turns at the shared rows of a write taken in one
//   statement)               176-337 and 1,163-1,534 slips a second, 4.5-5.9x; flushes 1.00-1.02
//                            alone and side by side; lock_waits 0.10-0.11. Twelve runs
//                            interleaved: lock_waits 0.08-0.11 against 0.11-0.13 taking the
//                            turns one statement a row, 4.5-5.8x either way
//   PostgreSQL without the flush (fsync off, three runs): 3.9-5.2x, and side by side as many
//   slips a second as with it. A client and its server session spend a save on their
//   processors, one waiting for the other: busy 80 % of the window alone and 76 % side by side,
//   a third of it in the kernel. That time grows by itself side by side: 3.7 ms of the
//   machine's processors a slip alone, 4.6 ms eight at once, as eight copies of any program
//   here run 1.2x slower than one. The waits for a turn and for the flush are 4-5 % each of a
//   client's time side by side (pg_stat_activity sampled every 2 ms). pgbench on the same
//   cluster: durable -N (a row updated and one inserted a transaction) 4.5-5.6x, the same
//   without the flush 5.9-7.8x, read-only 6.4-7.3x
//   What sets the ratio (load 1-2, later): a round trip costs the same side by side as alone
//   (twelve more a save, a SELECT 1 before each of its first statements: 78 us each alone,
//   89 us eight at once, and the ratio rose from 4.3-4.8x to 4.8-5.2x), so fewer round trips
//   would lower it. The processes' own processor time a slip grows instead: 1.8x the server
//   sessions', 2.5x the clients' (perf, evenly over every function), where eight compilers at
//   once run 1.1x slower than one; side by side the processes' short turns on a processor
//   move between processors (16 migrations a slip, none alone). With each client and its
//   server sessions kept on a processor of their own (taskset), 577-706 and 2,860-3,006 slips
//   a second, 4.3-5.0x, fsync on or off: then waits for a turn take 0.34-0.48 of the clients'
//   server time, as the rows every slip of the bench shares (the month's totals of the
//   company, the customer and the products, their stock, the number series) pass from one
//   writer to the next at its commit, about 0.33 ms a slip. Without the program lock (its
//   store's connection and round trips left out, four interleaved runs) both figures rose a
//   fifth and the ratio stayed 4.5-5.7x against 4.7-4.9x
//   PostgreSQL (load 1.5-2, six runs, earlier)  190-308 and 1,237-1,477 slips a second,
//                            4.7-6.2x; flushes 1.00-1.02 alone and side by side. The disk flushed
//                            faster than when these were measured (load 12-13): 123 and 1,021,
//                            8.5x; 116 and 811, 6.6x, flushes 0.83-0.89 side by side
//   PostgreSQL before the lock store's commits stopped waiting for the flush and a durable
//   commit freed its rows before it (load 7.2): 3.02 flushes a slip alone, 2.77 side by side.
// On SQLite a save is one flush, made after the write lock is free; what keeps eight writers from
// going faster is the time they hold the lock one after the other (held_ms), about twice as long
// a slip side by side as alone for the same statements: each holder's page cache starts empty
// after another process's commit (some 30 pages read a slip), and the section runs slower when
// eight processes share the caches.
//
// The clients are this program again ("client" as its first argument), talking over pipes; run
// under callgrind with --trace-children=yes --toggle-collect='*RegisterInWindow*', each client's
// profile counts its registrations in the window only.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BenchSite.h"
#include "WriterCounters.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/sample/SampleCompany.h"
#include "platform/sample/SampleSalesSlip.h"
#include "platform/tools/HeapSettings.h"
#include "platform/win/Folders.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "support/ChildProcess.h"

namespace {

namespace sample = components::sample;

constexpr int kLines = 10;
constexpr int16_t kSalesSlip = sample::kSalesSlipKind;
constexpr int32_t kSlipDate = 20240515;
constexpr int32_t kSlipMonth = 202405;
constexpr const char* kProgramClass = sample::kSalesSlipProgram;
// A call this long has waited out at least one of the front's pauses between attempts.
constexpr std::chrono::milliseconds kSlowCall{250};

// Ten goods lines by turns of four products, one to three of each, from the main warehouse.
std::vector<sample::SalesSlipLine> SlipLines() {
  constexpr sample::SalesSlipLine kProducts[] = {
      {sample::kProductTea, "品名", "", sample::kWarehouseMain, 0, 110, 60, "18", "0.08"},
      {sample::kProductJuice, "品名", "", sample::kWarehouseMain, 0, 120, 70, "18", "0.08"},
      {sample::kProductTissue, "品名", "", sample::kWarehouseMain, 0, 300, 180, "10", "0.10"},
      {sample::kProductNotebook, "品名", "", sample::kWarehouseMain, 0, 150, 80, "10", "0.10"},
  };
  std::vector<sample::SalesSlipLine> lines;
  for (int i = 0; i < kLines; ++i) {
    lines.push_back(kProducts[i % std::size(kProducts)]);
    lines.back().quantity = 1 + i % 3;
  }
  return lines;
}

double WindowSeconds() {
  const char* text = std::getenv("NUVO_BENCH_SECONDS");
  const double seconds = text != nullptr ? std::atof(text) : 0;
  return seconds > 0 ? seconds : 2.0;
}

// One registration through the front: the stored slip's id, or 0 after printing the failure.
int32_t RegisterOne(nuvndfregist::INUVONDfRegistWrap& slips) {
  static const std::vector<sample::SalesSlipLine> lines = SlipLines();
  // No consumption tax lines.
  const sample::SalesSlipRows slip = sample::MakeSalesSlip(kSlipDate, lines);
  com::IDispatch* stored = nullptr;
  const com::HRESULT hr = slips.InsertNDenpyo(kSalesSlip, slip.header.get(), slip.lines.get(), 0,
                                              kProgramClass, 0, "", &stored);
  const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
  if (com::FAILED(hr) || !written) {
    std::fprintf(stderr, "client %d: InsertNDenpyo failed: %s\n", static_cast<int>(getpid()),
                 com::ComError::DescribeHResult(hr).c_str());
    return 0;
  }
  written->MoveFirst();
  return written->GetValue("NDfhID").ToI4();
}

// A registration in the window, apart from the first one (which pays for loading) for profiles.
[[gnu::noinline]] int32_t RegisterInWindow(nuvndfregist::INUVONDfRegistWrap& slips) {
  return RegisterOne(slips);
}

// The client process: one slip before "go", then slips until the window ends; reports
// "done <in window> <failed> <slow> <writer counters> <id> <id> ...".
int RunClient(double seconds) {
  nuvtools::KeepFreedHeapForNextCalls();
  nuvo_bench::CountFlushes();
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> slips;
  if (com::FAILED(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRegistWrap, slips)))
    return 1;
  std::vector<int32_t> ids;
  int failed = 0;
  const int32_t first = RegisterOne(*slips);
  if (first == 0)
    ++failed;
  else
    ids.push_back(first);
  std::printf("ready\n");
  std::fflush(stdout);
  std::string go;
  if (!std::getline(std::cin, go))
    return 1;
  const nuvo_bench::WriterCounters atStart = nuvo_bench::WriterCounters::Now();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int inWindow = 0;
  int slow = 0;
  while (std::chrono::steady_clock::now() < end) {
    const auto start = std::chrono::steady_clock::now();
    const int32_t id = RegisterInWindow(*slips);
    if (std::chrono::steady_clock::now() - start >= kSlowCall)
      ++slow;
    if (id == 0) {
      ++failed;
    } else {
      ids.push_back(id);
      ++inWindow;
    }
  }
  const nuvo_bench::WriterCounters writers =
      nuvo_bench::WriterCounters::Between(atStart, nuvo_bench::WriterCounters::Now());
  std::printf("done %d %d %d%s", inWindow, failed, slow, writers.Text().c_str());
  for (const int32_t id : ids)
    std::printf(" %d", id);
  std::printf("\n");
  std::fflush(stdout);
  return 0;
}

// Amounts are read as the stored count of ten-thousandths (CAST in the statements), so every
// figure compares exactly.
int64_t Number(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty() ? 0 : static_cast<int64_t>(std::llround(value.ToR8()));
}

int64_t Integer(const std::string& sql) {
  database::Statement statement = database::Database::ThreadSession()->Prepare(sql);
  return statement.Step() ? Number(statement.Get(0)) : 0;
}

std::map<int64_t, int64_t> Pairs(const std::string& sql) {
  std::map<int64_t, int64_t> out;
  database::Statement statement = database::Database::ThreadSession()->Prepare(sql);
  while (statement.Step())
    out[Number(statement.Get(0))] = Number(statement.Get(1));
  return out;
}

// Whether the books hold after a run whose clients reported `ids` (see the top); prints each
// difference.
bool BooksHold(const std::vector<int32_t>& ids) {
  bool ok = true;
  auto expect = [&](bool holds, const std::string& what) {
    if (!holds) {
      std::fprintf(stderr, "books: %s\n", what.c_str());
      ok = false;
    }
  };
  const std::string live = "NDfhDkbn = 50 AND NDfhConditionClass = 1";
  expect(
      Integer("SELECT COUNT(*) FROM NDfh WHERE NDfhDkbn = 50") == static_cast<int64_t>(ids.size()),
      "the stored slips are not the slips the clients were answered");
  std::string list;
  for (const int32_t id : ids)
    list += (list.empty() ? "" : ",") + std::to_string(id);
  if (!ids.empty()) {
    expect(Integer("SELECT COUNT(DISTINCT NDfhID) FROM NDfh WHERE NDfhID IN (" + list + ")") ==
               static_cast<int64_t>(ids.size()),
           "a slip the client was answered is missing or was answered twice");
  }
  expect(Integer("SELECT COUNT(*) FROM (SELECT NDfhDenno FROM NDfh WHERE " + live +
                 " GROUP BY NDfhDenno HAVING COUNT(*) > 1) twice") == 0,
         "a slip number was handed out twice");
  const int64_t slipsTotal =
      Integer("SELECT CAST(SUM(NDfhKingaku1) AS bigint) AS figure FROM NDfh WHERE " + live);
  const std::string month = " AND NMonKkbn = 2 AND NMonYm = " + std::to_string(kSlipMonth);
  expect(Integer("SELECT CAST(NMonXurig AS bigint) AS figure FROM NMon WHERE NMonDkbn = 0 AND "
                 "NMonOldID = 0" +
                 month) == slipsTotal,
         "the company's monthly total differs from the stored slips");
  expect(Integer("SELECT CAST(NMonXurig AS bigint) AS figure FROM NMon WHERE NMonDkbn = 10 AND "
                 "NMonOldID = " +
                 std::to_string(sample::kCustomerTokyo) + month) == slipsTotal,
         "the customer's monthly total differs from the stored slips");
  const std::string liveLines =
      " FROM NDf JOIN NDfh ON NDfNHedID = NDfhID WHERE " + live + " AND NDfMkbn = 0";
  const auto amounts = Pairs("SELECT NDfNSmsmOldID, CAST(SUM(NDfKingaku) AS bigint) AS figure" +
                             liveLines + " GROUP BY NDfNSmsmOldID");
  const auto quantities = Pairs("SELECT NDfNSmsmOldID, CAST(SUM(NDfSuryo) AS bigint) AS figure" +
                                liveLines + " GROUP BY NDfNSmsmOldID");
  expect(
      Pairs("SELECT NMonOldID, CAST(NMonXurig AS bigint) AS figure FROM NMon WHERE NMonDkbn = 20" +
            month) == amounts,
      "a product's monthly amount differs from the stored lines");
  expect(
      Pairs("SELECT NMonOldID, CAST(NMonXuris AS bigint) AS figure FROM NMon WHERE NMonDkbn = 20" +
            month) == quantities,
      "a product's monthly quantity differs from the stored lines");
  // Stock is kept per product and warehouse; the slips sell from the main warehouse.
  auto stock = Pairs(
      "SELECT NZmsNSmsmOldID, CAST(-NZmsZai AS bigint) AS figure FROM NZms WHERE NZmsNEmsSoOldID "
      "= " +
      std::to_string(sample::kWarehouseMain));
  for (auto it = stock.begin(); it != stock.end();)
    it = it->second == 0 && quantities.count(it->first) == 0 ? stock.erase(it) : std::next(it);
  expect(stock == quantities, "a product's stock did not move by the quantities sold");
  return ok;
}

struct Backend {
  const char* name;
  bool postgres;
};

// Samples what the site's other server sessions are doing while the clients run, on a session of
// its own: of the samples of a session running a statement, those waiting for a lock.
class LockWaits {
 public:
  LockWaits() : sampler_([this] { Sample(); }) {}
  ~LockWaits() { Stop(); }
  LockWaits(const LockWaits&) = delete;
  LockWaits& operator=(const LockWaits&) = delete;

  void Stop() {
    stop_ = true;
    if (sampler_.joinable())
      sampler_.join();
  }
  double Share(int64_t LockWaits::*waits) const {
    return busy_ > 0 ? static_cast<double>(this->*waits) / static_cast<double>(busy_) : 0;
  }
  int64_t all = 0;     // waiting for any lock
  int64_t rows = 0;    // for a row or a transaction (a row another transaction holds)
  int64_t keys = 0;    // for an advisory lock
  int64_t series = 0;  // in the statement that takes a slip number

 private:
  void Sample() {
    const auto session = database::Database::Open(database::Database::Path());
    database::Statement look = session->Prepare(
        "SELECT COUNT(*) FILTER (WHERE state = 'active'), "
        "COUNT(*) FILTER (WHERE wait_event_type = 'Lock'), "
        "COUNT(*) FILTER (WHERE wait_event IN ('tuple', 'transactionid')), "
        "COUNT(*) FILTER (WHERE wait_event = 'advisory'), "
        "COUNT(*) FILTER (WHERE wait_event_type = 'Lock' AND query ILIKE '%\"NDen\"%') "
        "FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()");
    while (!stop_) {
      if (look.Step()) {
        busy_ += look.Get(0).ToI4();
        all += look.Get(1).ToI4();
        rows += look.Get(2).ToI4();
        keys += look.Get(3).ToI4();
        series += look.Get(4).ToI4();
      }
      look.Reset();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  std::atomic<bool> stop_{false};
  int64_t busy_ = 0;
  std::thread sampler_;  // last: it starts once the counts are in place
};

// The PostgreSQL server's flushes of its log so far (pg_stat_wal), read anew.
int64_t ServerFlushes() {
  database::Session& session = *database::Database::ThreadSession();
  session.Execute("SELECT pg_stat_clear_snapshot()");
  database::Statement flushes = session.Prepare("SELECT wal_sync FROM pg_stat_wal");
  return flushes.Step() ? Number(flushes.Get(0)) : 0;
}

std::map<std::string, double>& OneClientRates() {
  static std::map<std::string, double> rates;
  return rates;
}

// What the clients of one window did, and whether the books held after it.
struct Window {
  int64_t slips = 0;
  int64_t failed = 0;
  int64_t slow = 0;
  bool booksHold = false;
  int64_t serverFlushes = 0;  // on PostgreSQL
  nuvo_bench::WriterCounters writers;
  std::map<std::string, double> lockWaits;  // on PostgreSQL, the shares of LockWaits by counter
};

// `clients` clients registering for `seconds` on a fresh site of the backend; `state`, when
// given, times the window only.
Window RunWindow(const Backend& backend, int clients, double seconds, benchmark::State* state) {
  const auto home = nuvo_bench::MakeSite(
      backend.postgres,
      {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH, NUVO_NMON_MODULE_PATH});
  std::vector<std::unique_ptr<nuvo_test::ChildProcess>> children;
  for (int i = 0; i < clients; ++i) {
    children.push_back(std::make_unique<nuvo_test::ChildProcess>(
        nuvo_bench::ThisProgram(), std::vector<std::string>{"client", std::to_string(seconds)}));
  }
  for (auto& child : children) {
    if (child->ReadLine() != "ready")
      throw std::runtime_error("a client did not start");
  }
  if (state != nullptr)
    state->ResumeTiming();
  std::optional<LockWaits> waits;
  const int64_t flushesBefore = backend.postgres ? ServerFlushes() : 0;
  if (backend.postgres)
    waits.emplace();
  for (auto& child : children)
    child->WriteLine("go");
  Window window;
  std::vector<int32_t> ids;
  for (auto& child : children) {
    std::istringstream report(child->ReadLine());
    std::string done;
    int64_t count = 0;
    int64_t failures = 0;
    int64_t slowCalls = 0;
    report >> done >> count >> failures >> slowCalls;
    if (done != "done")
      throw std::runtime_error("a client did not finish");
    window.writers.AddFrom(report);
    window.slips += count;
    window.failed += failures;
    window.slow += slowCalls;
    for (int32_t id = 0; report >> id;)
      ids.push_back(id);
    child->Finish();
  }
  if (state != nullptr)
    state->PauseTiming();
  if (waits) {
    waits->Stop();
    // The clients' sessions hand their figures to the server's statistics as they end.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    window.serverFlushes = ServerFlushes() - flushesBefore;
    window.lockWaits = {{"lock_waits", waits->Share(&LockWaits::all)},
                        {"row_waits", waits->Share(&LockWaits::rows)},
                        {"key_waits", waits->Share(&LockWaits::keys)},
                        {"series_waits", waits->Share(&LockWaits::series)}};
  }
  window.booksHold = BooksHold(ids);
  database::Database::CloseThreadSession();
  return window;
}

void BM_RegisterSlips(benchmark::State& state, Backend backend) {
  const int clients = static_cast<int>(state.range(0));
  const double seconds = WindowSeconds();
  for (auto _ : state) {
    state.PauseTiming();
    const Window window = RunWindow(backend, clients, seconds, &state);
    const double rate = static_cast<double>(window.slips) / seconds;
    // This machine's speed drifts over tens of seconds, so a speed-up is taken against the mean
    // of the latest one-client window before and one run right after.
    double& one = OneClientRates()[backend.name];
    double baseline = rate;
    if (clients > 1) {
      const double after =
          static_cast<double>(RunWindow(backend, 1, seconds, nullptr).slips) / seconds;
      state.counters["one_after"] = after;
      baseline = one > 0 ? (one + after) / 2 : after;
      one = after;
    } else {
      one = rate;
    }
    for (const auto& [name, share] : window.lockWaits)
      state.counters[name] = share;
    state.counters["slips_per_s"] = rate;
    state.counters["speedup"] = baseline > 0 ? rate / baseline : 0;
    state.counters["failed"] = static_cast<double>(window.failed);
    state.counters["slow"] = static_cast<double>(window.slow);
    state.counters["checked"] = window.booksHold ? 1 : 0;
    if (!backend.postgres)
      window.writers.Report(state, window.slips, seconds);
    else
      state.counters["flushes"] = static_cast<double>(window.serverFlushes) /
                                  static_cast<double>(std::max<int64_t>(1, window.slips));
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "client")
    return RunClient(argc >= 3 ? std::atof(argv[2]) : WindowSeconds());
  benchmark::Initialize(&argc, argv);
  std::vector<Backend> backends = {{"sqlite", false}};
  if (nuvo_test::TestDatabase().rfind("postgres", 0) == 0)
    backends.push_back({"postgresql", true});
  for (const Backend& backend : backends) {
    benchmark::RegisterBenchmark((std::string("BM_RegisterSlips/") + backend.name).c_str(),
                                 BM_RegisterSlips, backend)
        ->ArgName("clients")
        ->Arg(1)
        ->Arg(8)
        ->Arg(16)
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
