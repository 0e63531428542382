// Savers side by side: client processes of several threads each (8 x 8 for the figures) saving
// shipment slips (or arrangement slips) through the retrying fronts at once, beside one saver
// alone, and raw SQLite doing the same work in the same run. On SQLite and, when NUVO_TEST_DATABASE
// names one (scripts/with-postgres.sh), on PostgreSQL.
//
//   a shipment save    NUVOSVR.NUVONSykRegistWrap InsertNDenpyo of a slip taken over from an order
//                      of the saver's own, shipping one of its notebooks (the order's line stays
//                      open): the shipment lock J9460, the order's J5240T, the slip, the order
//                      line, stock
//   an arrangement     NUVOSVR.NUVOHanTehaiWrap InsertDenpyo of five shelf kits, two boards
//   save               ordered from S001 (one purchase order through the order slip server) and
//                      one from stock: the lock P5240T, the slip, the purchase order, stock
//
// What a thread does before each save (taking the slip over, a purchase-order number) is the
// screen's and is not timed; each save is timed from the call to its answer.
//
//   counters   alone_p50, _p90, _p99      one saver alone: milliseconds a save
//              p50, p90, p99              every save of the savers side by side
//              ratio_p99                  p99 over alone_p99
//              alone_saves, saves         how many saves each percentile is taken over
//              number_p50, number_p99     an arrangement saver's purchase-order number
//                                         (GetNDenno, not timed with the save) side by side
//              refused                    saves the front answered with a failure
//              checked                    1 when the books add up after the run (host/BookCheck.h)
//              cpu_ms, alone_cpu_ms       the clients' CPU time per save side by side and alone
//                                         (user and system; a PostgreSQL server's own not counted)
//              server_cpu_ms,             on PostgreSQL, the server's CPU time per save side by
//              alone_server_cpu_ms        side and alone (its backends', found beside the socket
//                                         as scripts/with-postgres.sh lays the cluster out), from
//                                         "go" to the last answer
//              end_server_cpu_ms,         the server's CPU time after that, per save, while the
//              alone_end_server_cpu_ms    clients' sessions end (their backends leave; a saver
//                                         stays connected until every saver has answered, so
//                                         that no save runs beside the others' sessions ending)
//              raw_alone_p50 ... raw_p99  raw SQLite (below), alone and side by side
//              raw_ratio_p99              raw p99 over raw alone p99
//              statements, hand_written   statements one save runs, and the hand-written
//                                         minimum for its work (HandWritten.h); with
//                                         NUVO_BENCH_STATEMENTS set, listed (RawReplay.h)
//              held_ms, turn_ms ...       on SQLite, where the savers' time went side by side,
//                                         per save (WriterCounters.h), flushes among them
//              flushes, alone_flushes     on PostgreSQL, the server's flushes of its log per
//                                         save side by side and alone (pg_stat_wal wal_sync:
//                                         only where it flushes, fsync on; NUVO_PG_OPTIONS)
//
// Raw SQLite is the hand-written program of one save of the project (recorded in this process,
// HandWritten.h), run by as many threads of this process as the project had savers, each on a
// connection of its own, on one copy of the site's files made after the project's run: the same
// statements with the same values, in transactions of their own that wait for each other as the
// project's do. On PostgreSQL the project's figures stand beside the raw SQLite figures of the
// SQLite run.
//
// Knobs: NUVO_BENCH_PROCESSES and NUVO_BENCH_THREADS (the savers side by side, 2 x 2 by default,
// as CI runs it once to keep it working), NUVO_BENCH_SAVES (saves a thread side by side, 2),
// NUVO_BENCH_ALONE (saves of the saver alone; by default as many as the savers side by side
// make, so that both p99 are read at the same place of samples of one size: the p99 of 20 saves
// is their largest, one stray pause of the machine). With NUVO_BENCH_SPREAD set, the saves side
// by side are also told by their place in their thread and by client, with the share of the
// machine left idle meanwhile (on stderr). The figures of the issue are of
//   NUVO_BENCH_PROCESSES=8 NUVO_BENCH_THREADS=8 NUVO_BENCH_SAVES=3
//
// On SQLite the savers' writes take turns (one write lock for the file): side by side, a save
// waits for the others' time holding the lock, so its time grows with the savers in line, about
// held_ms for each; none is refused and none pauses to try again.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BenchSite.h"
#include "HandWritten.h"
#include "RawReplay.h"
#include "WriterCounters.h"
#include "host/BookCheck.h"
#include "host/SampleSlips.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/database/Database.h"
#include "platform/database/PostgresUri.h"
#include "platform/database/Session.h"
#include "platform/database/SqliteWriterWakeups.h"
#include "platform/database/Statement.h"
#include "server/arrangement/NuvHanTehaiInterfaces.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "support/ChildProcess.h"

namespace {

constexpr int32_t kSlipDate = 20240515;
// Enough notebooks on each order that no run ships them all.
constexpr int64_t kOrdered = 1000000;

int Knob(const char* name, int fallback) {
  const char* text = std::getenv(name);
  const int value = text != nullptr ? std::atoi(text) : 0;
  return value > 0 ? value : fallback;
}

enum class Kind { Shipment, Arrangement };

const char* NameOf(Kind kind) {
  return kind == Kind::Shipment ? "shipment" : "arrangement";
}

// One saver: its fronts, and for shipments its order (id and number).
class Saver {
 public:
  Saver(Kind kind, int32_t orderId, int32_t orderNumber)
      : kind_(kind), orderId_(orderId), orderNumber_(orderNumber) {
    if (kind_ == Kind::Shipment) {
      Create(nuvnsykregist::kProgIdNUVONSykRegistWrap, shipments_);
    } else {
      Create(nuvhantehai::kProgIdNUVOHanTehaiWrap, arrangements_);
      Create(nuvnjucregist::kProgIdNUVONJucRegistWrap, orders_);
    }
  }

  // Prepares a slip as the screen does, then saves it: the save's milliseconds, or -1 when the
  // front refused it (printed).
  double Save() {
    host::ClientSlip slip;
    if (kind_ == Kind::Shipment) {
      Check(host::TakeOverShipment(*shipments_, orderId_, orderNumber_, slip),
            "taking the shipment over");
      host::ShipPart(slip, 1);
    } else {
      int32_t number = 0;
      const auto start = std::chrono::steady_clock::now();
      Check(orders_->GetNDenno(85, -1, &number), "GetNDenno");
      numbering_.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
      slip = host::ShelfKitArrangement({{2, 2, number}, {1, 0, 0}});
    }
    return Timed(slip);
  }
  // Milliseconds each purchase-order number took.
  const std::vector<double>& Numbering() const { return numbering_; }
  void ForgetNumbering() { numbering_.clear(); }

 private:
  template <class T>
  static void Create(const char* progId, com::ComPtr<T>& object) {
    if (com::FAILED(com::CreateInstance(progId, object)) || !object)
      throw std::runtime_error(std::string("cannot create ") + progId);
  }
  static void Check(com::HRESULT hr, const char* what) {
    if (com::FAILED(hr))
      throw std::runtime_error(std::string(what) + ": " + com::ComError::DescribeHResult(hr));
  }

  [[gnu::noinline]] double Timed(const host::ClientSlip& slip) {
    com::IDispatch* written = nullptr;
    const auto start = std::chrono::steady_clock::now();
    const com::HRESULT hr =
        kind_ == Kind::Shipment
            ? shipments_->InsertNDenpyo(25, slip.header.get(), slip.lines.get(), 0, "J9460", 0, "",
                                        &written)
            : arrangements_->InsertDenpyo(86, slip.header.get(), slip.lines.get(), 0, "P5240", 0,
                                          "", &written);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(written));
    if (com::FAILED(hr)) {
      std::fprintf(stderr, "client %d: a %s save was refused: %s\n", static_cast<int>(getpid()),
                   NameOf(kind_), com::ComError::DescribeHResult(hr).c_str());
      return -1;
    }
    return took.count();
  }

  const Kind kind_;
  const int32_t orderId_;
  const int32_t orderNumber_;
  com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> shipments_;
  com::ComPtr<nuvhantehai::INUVOHanTehaiWrap> arrangements_;
  com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> orders_;
  std::vector<double> numbering_;
};

// The client process: "client <kind> <saves> <order id> <order number> ..." (one pair a thread;
// 0 0 for arrangements). Each thread saves once before "go" (a process's first call pays for
// loading), then `saves` times; reports "done <refused> <writer counters> <milliseconds> ...",
// and closes its sessions at "end".
int RunClient(int argc, char** argv) {
  nuvo_bench::CountFlushes();
  const Kind kind = std::string_view(argv[2]) == "shipment" ? Kind::Shipment : Kind::Arrangement;
  const int saves = std::atoi(argv[3]);
  // The writers' figures live with a file's wake-ups, which go when the process's last
  // connection to the file closes (a thread's, as it ends): kept for the whole run.
  std::vector<std::shared_ptr<database::SqliteWriterWakeups>> figures;
  if (!database::IsPostgresUri(database::Database::Path())) {
    for (const std::string& path :
         {database::Database::Path(), database::Database::CompanionPath("service")})
      figures.push_back(database::SqliteWriterWakeups::For(path));
  }
  std::vector<std::unique_ptr<Saver>> savers;
  for (int i = 4; i + 1 < argc; i += 2)
    savers.push_back(std::make_unique<Saver>(kind, std::atoi(argv[i]), std::atoi(argv[i + 1])));
  std::vector<std::vector<double>> took(savers.size());
  std::atomic<int> refused{0};
  std::mutex start;
  start.lock();
  std::mutex end;
  end.lock();
  std::vector<std::thread> threads;
  std::atomic<size_t> ready{0};
  std::latch finished(static_cast<std::ptrdiff_t>(savers.size()));
  for (size_t t = 0; t < savers.size(); ++t) {
    threads.emplace_back([&, t] {
      if (savers[t]->Save() < 0)
        ++refused;
      savers[t]->ForgetNumbering();
      ++ready;
      { const std::lock_guard<std::mutex> go(start); }
      for (int i = 0; i < saves; ++i) {
        const double ms = savers[t]->Save();
        if (ms < 0)
          ++refused;
        else
          took[t].push_back(ms);
      }
      finished.count_down();
      // Connected until every saver of the run has answered: a session's end is not a save's.
      { const std::lock_guard<std::mutex> over(end); }
      database::Database::CloseThreadSession();
    });
  }
  while (ready < savers.size())
    std::this_thread::yield();
  std::printf("ready\n");
  std::fflush(stdout);
  std::string go;
  if (!std::getline(std::cin, go))
    return 1;
  const nuvo_bench::WriterCounters atStart = nuvo_bench::WriterCounters::Now();
  start.unlock();
  finished.wait();
  const nuvo_bench::WriterCounters writers =
      nuvo_bench::WriterCounters::Between(atStart, nuvo_bench::WriterCounters::Now());
  std::printf("numbers");
  for (const std::unique_ptr<Saver>& saver : savers) {
    for (const double ms : saver->Numbering())
      std::printf(" %.3f", ms);
  }
  std::printf("\n");
  std::printf("done %d%s", refused.load(), writers.Text().c_str());
  for (const std::vector<double>& thread : took) {
    for (const double ms : thread)
      std::printf(" %.3f", ms);
  }
  std::printf("\n");
  std::fflush(stdout);
  std::string over;
  std::getline(std::cin, over);
  end.unlock();
  for (std::thread& thread : threads)
    thread.join();
  return 0;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, static_cast<size_t>(p * values.size()));
  return values[at];
}

struct Run {
  std::vector<double> took;       // milliseconds a save
  std::vector<double> numbering;  // milliseconds a purchase-order number
  int refused = 0;
  nuvo_bench::WriterCounters writers;          // on SQLite, what the writers of the clients did
  double seconds = 0;                          // from "go" to the last answer
  std::vector<std::vector<double>> byProcess;  // each client's saves, thread after thread
  double machineIdle = 0;      // the share of the machine's CPU time left idle in the window
  int64_t serverTicks = 0;     // a PostgreSQL server's CPU time in the window, in clock ticks
  int64_t endServerTicks = 0;  // and then while the clients' sessions ended
  int64_t serverFlushes = 0;   // a PostgreSQL server's flushes of its log in the window
};

// The CPU time so far of the PostgreSQL server the benchmark's site is on, in clock ticks: its
// postmaster's with the backends it has reaped and those still running; 0 on SQLite or when the
// server cannot be found (its data folder sits beside the socket, as scripts/with-postgres.sh
// makes it).
int64_t ServerTicks() {
  const std::string location = database::Database::Path();
  const size_t at = location.find("host=");
  if (!database::IsPostgresUri(location) || at == std::string::npos)
    return 0;
  const std::string socket = location.substr(at + 5, location.find('&', at) - at - 5);
  std::ifstream pidFile(socket + "/data/postmaster.pid");
  int postmaster = 0;
  if (!(pidFile >> postmaster))
    return 0;
  // Fields after the command's closing parenthesis: 4 ppid ... 14 utime 15 stime 16 cutime
  // 17 cstime.
  const auto fields = [](const std::string& path) {
    std::ifstream stat(path);
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::vector<int64_t> values;
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
      return values;
    std::istringstream rest(text.substr(close + 2));
    std::string word;
    while (rest >> word)
      values.push_back(std::atoll(word.c_str()));
    return values;  // values[0] is field 3
  };
  const auto own = [&] {
    const std::vector<int64_t> values = fields("/proc/" + std::to_string(postmaster) + "/stat");
    return values.size() > 14 ? values[11] + values[12] + values[13] + values[14] : 0;
  };
  // A backend reaped while its siblings are read moves its time into the postmaster's own:
  // read again until the postmaster's stays the same around the reading.
  for (;;) {
    const int64_t before = own();
    int64_t ticks = before;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      const std::string name = entry.path().filename();
      if (name.find_first_not_of("0123456789") != std::string::npos)
        continue;
      const std::vector<int64_t> child = fields(entry.path().string() + "/stat");
      if (child.size() > 12 && child[1] == postmaster)
        ticks += child[11] + child[12];
    }
    if (own() == before)
      return ticks;
  }
}

// A PostgreSQL server's flushes of its log so far (pg_stat_wal, read anew), 0 on SQLite.
int64_t ServerFlushes() {
  if (!database::IsPostgresUri(database::Database::Path()))
    return 0;
  database::Session& session = *database::Database::ThreadSession();
  session.Execute("SELECT pg_stat_clear_snapshot()");
  database::Statement flushes = session.Prepare("SELECT wal_sync FROM pg_stat_wal");
  return flushes.Step() ? static_cast<int64_t>(flushes.Get(0).ToR8()) : 0;
}

// The machine's CPU time so far (/proc/stat): all of it, and of it idle, in clock ticks.
std::pair<int64_t, int64_t> MachineTicks() {
  std::ifstream stat("/proc/stat");
  std::string cpu;
  stat >> cpu;
  int64_t total = 0;
  int64_t idle = 0;
  int64_t value = 0;
  for (int field = 0; field < 8 && stat >> value; ++field) {
    total += value;
    if (field == 3 || field == 4)  // idle, iowait
      idle += value;
  }
  return {total, idle};
}

// With NUVO_BENCH_SPREAD set, where the slow saves of a run are: the percentiles of the saves by
// their place in their thread (the first starts with every saver at "go"), and by client.
void PrintSpread(const char* what, const Run& run, int saves) {
  if (std::getenv("NUVO_BENCH_SPREAD") == nullptr)
    return;
  std::vector<std::vector<double>> byIndex(static_cast<size_t>(saves));
  for (const std::vector<double>& process : run.byProcess) {
    for (size_t i = 0; i < process.size(); ++i)
      byIndex[i % byIndex.size()].push_back(process[i]);
  }
  const auto line = [](const std::string& name, const std::vector<double>& took) {
    std::fprintf(stderr, "  %-12s n=%3zu p50=%7.2f p90=%7.2f p99=%7.2f max=%7.2f\n", name.c_str(),
                 took.size(), Percentile(took, 0.5), Percentile(took, 0.9), Percentile(took, 0.99),
                 took.empty() ? 0 : *std::max_element(took.begin(), took.end()));
  };
  std::fprintf(stderr, "%s (%.2f s, the machine %.0f %% idle)\n", what, run.seconds,
               100 * run.machineIdle);
  for (size_t i = 0; i < byIndex.size(); ++i)
    line("save " + std::to_string(i + 1), byIndex[i]);
  for (size_t p = 0; p < run.byProcess.size(); ++p)
    line("client " + std::to_string(p + 1), run.byProcess[p]);
}

void Report(benchmark::State& state, const std::string& prefix, const Run& run) {
  for (const auto& [name, p] : {std::pair{"p50", 0.5}, {"p90", 0.9}, {"p99", 0.99}})
    state.counters[prefix + name] = Percentile(run.took, p);
  if (!run.numbering.empty()) {
    state.counters[prefix + "number_p50"] = Percentile(run.numbering, 0.5);
    state.counters[prefix + "number_p99"] = Percentile(run.numbering, 0.99);
  }
}

// The orders the savers ship from, one a saver, registered before the clients start.
std::vector<std::pair<int32_t, int32_t>> RegisterOrders(size_t count) {
  com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> orders;
  if (com::FAILED(com::CreateInstance(nuvnjucregist::kProgIdNUVONJucRegistWrap, orders)))
    throw std::runtime_error("cannot create the order front");
  std::vector<std::pair<int32_t, int32_t>> made;
  for (size_t i = 0; i < count; ++i) {
    const host::ClientSlip order = host::NotebookOrder(kSlipDate, kOrdered);
    com::IDispatch* stored = nullptr;
    const com::HRESULT hr = orders->InsertNDenpyo(80, order.header.get(), order.lines.get(), 0,
                                                  "J5240", 0, "", &stored);
    const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    if (com::FAILED(hr) || !written)
      throw std::runtime_error("cannot register an order");
    written->MoveFirst();
    made.emplace_back(written->GetValue("NJuchID").ToI4(), written->GetValue("NJuchDenno").ToI4());
  }
  return made;
}

// `processes` clients of `threads` savers each, `saves` saves a saver, all at once.
Run RunClients(Kind kind, int processes, int threads, int saves,
               const std::vector<std::pair<int32_t, int32_t>>& orders) {
  std::vector<std::unique_ptr<nuvo_test::ChildProcess>> children;
  size_t next = 0;
  for (int p = 0; p < processes; ++p) {
    std::vector<std::string> args{"client", NameOf(kind), std::to_string(saves)};
    for (int t = 0; t < threads; ++t, ++next) {
      const auto order = kind == Kind::Shipment ? orders.at(next) : std::pair{0, 0};
      args.push_back(std::to_string(order.first));
      args.push_back(std::to_string(order.second));
    }
    children.push_back(std::make_unique<nuvo_test::ChildProcess>(nuvo_bench::ThisProgram(), args));
  }
  for (auto& child : children) {
    if (child->ReadLine() != "ready")
      throw std::runtime_error("a client did not start");
  }
  const auto start = std::chrono::steady_clock::now();
  const auto ticksAtStart = MachineTicks();
  const int64_t serverAtStart = ServerTicks();
  const int64_t flushesAtStart = ServerFlushes();
  for (auto& child : children)
    child->WriteLine("go");
  Run run;
  for (auto& child : children) {
    std::istringstream numbers(child->ReadLine());
    std::string word;
    numbers >> word;
    if (word != "numbers")
      throw std::runtime_error("a client did not finish");
    for (double ms = 0; numbers >> ms;)
      run.numbering.push_back(ms);
    std::istringstream report(child->ReadLine());
    std::string done;
    int refused = 0;
    report >> done >> refused;
    if (done != "done")
      throw std::runtime_error("a client did not finish");
    run.writers.AddFrom(report);
    run.refused += refused;
    run.byProcess.emplace_back();
    for (double ms = 0; report >> ms;) {
      run.took.push_back(ms);
      run.byProcess.back().push_back(ms);
    }
  }
  const int64_t serverAtAnswers = ServerTicks();
  run.serverTicks = serverAtAnswers - serverAtStart;
  const auto ticks = MachineTicks();
  if (ticks.first > ticksAtStart.first) {
    run.machineIdle = static_cast<double>(ticks.second - ticksAtStart.second) /
                      static_cast<double>(ticks.first - ticksAtStart.first);
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (auto& child : children) {
    child->WriteLine("end");
    child->Finish();
  }
  run.endServerTicks = ServerTicks() - serverAtAnswers;
  if (database::IsPostgresUri(database::Database::Path())) {
    // The clients' sessions hand their figures to the server's statistics as they end.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    run.serverFlushes = ServerFlushes() - flushesAtStart;
  }
  return run;
}

// One save of this process, recorded: the statements it ran.
std::vector<nuvo_bench::RecordedStatement> RecordOneSave(Kind kind,
                                                         std::pair<int32_t, int32_t> order) {
  Saver saver(kind, order.first, order.second);
  saver.Save();  // loads what a first call loads
  return nuvo_bench::RecordCall([&] { saver.Save(); });
}

// The program with each of its transactions (every one writes) begun as a writer's, as a
// program written by hand for writers side by side begins them: one that began reading would
// find its snapshot overtaken by the other writers and fail.
std::vector<nuvo_bench::RecordedStatement> WritingTransactionsBeginImmediate(
    std::vector<nuvo_bench::RecordedStatement> program) {
  for (nuvo_bench::RecordedStatement& statement : program) {
    if (statement.text == "BEGIN" || statement.text == "BEGIN DEFERRED")
      statement.sql = statement.text = "BEGIN IMMEDIATE";
  }
  return program;
}

// A copy of the database at `path` (what is committed in it now) at `copy`.
void CopyDatabase(const std::string& path, const std::string& copy) {
  std::remove(copy.c_str());
  sqlite3* db = nuvo_bench::OpenRaw(path);
  const std::string sql = "VACUUM INTO '" + copy + "'";
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  if (rc != SQLITE_OK)
    throw std::runtime_error("cannot copy " + path);
}

// Raw SQLite: `program` run `runs` times by each of `threads` threads at once, on one copy of the
// files it names.
Run RunRaw(std::vector<nuvo_bench::RecordedStatement> program, int threads, int runs) {
  std::map<std::string, std::string> copies;
  for (nuvo_bench::RecordedStatement& statement : program) {
    auto [at, added] = copies.emplace(statement.file, statement.file + "-concurrent");
    if (added)
      CopyDatabase(statement.file, at->second);
    statement.file = at->second;
  }
  std::vector<std::unique_ptr<nuvo_bench::ProgramReplay>> replays;
  for (int t = 0; t < threads; ++t) {
    replays.push_back(std::make_unique<nuvo_bench::ProgramReplay>(
        program, nuvo_bench::ProgramReplay::Files::kInPlace));
  }
  std::vector<std::vector<double>> took(threads);
  std::vector<std::thread> running;
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  for (int t = 0; t < threads; ++t) {
    running.emplace_back([&, t] {
      ++ready;
      while (!go)
        std::this_thread::yield();
      for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        replays[t]->Run();
        took[t].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
      }
    });
  }
  while (ready < threads)
    std::this_thread::yield();
  go = true;
  for (std::thread& thread : running)
    thread.join();
  replays.clear();
  for (const auto& [file, copy] : copies) {
    for (const char* suffix : {"", "-wal", "-shm"})
      std::remove((copy + suffix).c_str());
  }
  Run run;
  for (const std::vector<double>& thread : took)
    run.took.insert(run.took.end(), thread.begin(), thread.end());
  return run;
}

struct Backend {
  const char* name;
  bool postgres;
};

void BM_ConcurrentSaves(benchmark::State& state, Backend backend, Kind kind) {
  const int processes = Knob("NUVO_BENCH_PROCESSES", 2);
  const int threads = Knob("NUVO_BENCH_THREADS", 2);
  const int saves = Knob("NUVO_BENCH_SAVES", 2);
  const int aloneSaves = Knob("NUVO_BENCH_ALONE", processes * threads * saves);
  for (auto _ : state) {
    const auto home = nuvo_bench::MakeSite(
        backend.postgres,
        {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH, NUVO_NMON_MODULE_PATH,
         NUVO_NJUCREGIST_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH, NUVO_HANTEHAI_MODULE_PATH});
    const std::vector<std::pair<int32_t, int32_t>> orders =
        kind == Kind::Shipment ? RegisterOrders(static_cast<size_t>(processes * threads) + 1)
                               : std::vector<std::pair<int32_t, int32_t>>{};
    const auto orderOf = [&](size_t i) {
      return kind == Kind::Shipment ? std::vector{orders.at(i)}
                                    : std::vector<std::pair<int32_t, int32_t>>{};
    };
    const Run alone =
        RunClients(kind, 1, 1, aloneSaves, orderOf(orders.empty() ? 0 : orders.size() - 1));
    const Run together = RunClients(kind, processes, threads, saves, orders);
    Report(state, "alone_", alone);
    Report(state, "", together);
    PrintSpread("side by side", together, saves);
    const double aloneP99 = Percentile(alone.took, 0.99);
    state.counters["ratio_p99"] = aloneP99 > 0 ? Percentile(together.took, 0.99) / aloneP99 : 0;
    state.counters["alone_saves"] = static_cast<double>(alone.took.size());
    state.counters["saves"] = static_cast<double>(together.took.size());
    state.counters["refused"] = together.refused + alone.refused;
    state.counters["checked"] =
        host::CheckBooks(*database::Database::ThreadSession()).empty() ? 1 : 0;

    const auto cpuMs = [](const Run& run) {
      return static_cast<double>(run.writers.cpuNs) * 1e-6 /
             static_cast<double>(std::max<size_t>(1, run.took.size()));
    };
    state.counters["cpu_ms"] = cpuMs(together);
    state.counters["alone_cpu_ms"] = cpuMs(alone);
    if (backend.postgres) {
      const auto serverMs = [](const Run& run, int64_t ticks) {
        return static_cast<double>(ticks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK)) /
               static_cast<double>(std::max<size_t>(1, run.took.size()));
      };
      state.counters["server_cpu_ms"] = serverMs(together, together.serverTicks);
      state.counters["alone_server_cpu_ms"] = serverMs(alone, alone.serverTicks);
      state.counters["end_server_cpu_ms"] = serverMs(together, together.endServerTicks);
      const auto flushes = [](const Run& run) {
        return static_cast<double>(run.serverFlushes) /
               static_cast<double>(std::max<size_t>(1, run.took.size()));
      };
      state.counters["flushes"] = flushes(together);
      state.counters["alone_flushes"] = flushes(alone);
      state.counters["alone_end_server_cpu_ms"] = serverMs(alone, alone.endServerTicks);
    }
    if (!backend.postgres) {
      together.writers.Report(state, static_cast<int64_t>(together.took.size()), together.seconds);
      const std::vector<nuvo_bench::RecordedStatement> ran =
          RecordOneSave(kind, kind == Kind::Shipment ? orders.back() : std::pair{0, 0});
      state.counters["statements"] = static_cast<double>(ran.size());
      const auto program = WritingTransactionsBeginImmediate(nuvo_bench::ReplayedProgram(ran));
      database::Database::CloseThreadSession();
      const Run rawAlone = RunRaw(program, 1, aloneSaves);
      const Run raw = RunRaw(program, processes * threads, saves);
      Report(state, "raw_alone_", rawAlone);
      Report(state, "raw_", raw);
      const double rawAloneP99 = Percentile(rawAlone.took, 0.99);
      state.counters["raw_ratio_p99"] =
          rawAloneP99 > 0 ? Percentile(raw.took, 0.99) / rawAloneP99 : 0;
      state.counters["hand_written"] = static_cast<double>(program.size());
    }
    database::Database::CloseThreadSession();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string_view(argv[1]) == "client")
    return RunClient(argc, argv);
  // Traced from the first connection on, so that one save can be recorded (RawReplay.h).
  nuvo_bench::RecordStatements();
  benchmark::Initialize(&argc, argv);
  std::vector<Backend> backends = {{"sqlite", false}};
  if (nuvo_test::TestDatabase().rfind("postgres", 0) == 0)
    backends.push_back({"postgresql", true});
  for (const Backend& backend : backends) {
    for (const Kind kind : {Kind::Shipment, Kind::Arrangement}) {
      benchmark::RegisterBenchmark(
          (std::string("BM_ConcurrentSaves/") + backend.name + "/" + NameOf(kind)).c_str(),
          BM_ConcurrentSaves, backend, kind)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
