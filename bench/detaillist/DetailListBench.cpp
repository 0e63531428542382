// The detail list and the checklist as a clerk meets them on a site of 1,000 sales slips holding
// 20,000 lines (100 slips of 200 lines and 900 headers), opened by the client host on the
// offscreen platform, keys sent to whatever has the focus:
//
//   BM_DetailList    first_rows_ms  the list opened until its first rows are in the grid (goal
//                                   200 ms: the first screenful is shown while the rest is read)
//                    page_down_ms, page_up_ms, up_ms
//                                   one key's handling and repaint, averaged over 40 presses
//                                   from the first rows on (goal 16 ms, a frame)
//                    last_row_ms    Ctrl+End until the grid's current row is its last (every
//                                   batch fetched)
//                    idle_cpu_ms    the process's CPU time over 10 s untouched (goal 0)
//                    rows           the grid's rows
//                    raw_ms         raw SQLite stepping through the same 20,000 lines
//   BM_Checklist     first_rows_ms  the checklist opened, its condition dialog confirmed, until
//                                   its list has rows
//                    raw_ms         raw SQLite reading the same 1,000 headers
//
// One iteration each: a screen opens once. The site is made once for both.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSite.h"
#include "client/checklist/J6361Doc.h"
#include "client/checklist/J6361View.h"
#include "client/common/NuvoHSijiIo.h"
#include "client/detaillist/J6390View.h"
#include "client/host/HostMainFrame.h"
#include "client/host/LoginUser.h"
#include "host/ScreenSetup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/complus/ObjectContext.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/sample/SampleCompany.h"
#include "platform/sample/SampleSalesSlip.h"
#include "platform/ui/Application.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/Splitter.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace {

namespace sample = components::sample;
using Clock = std::chrono::steady_clock;

constexpr int32_t kSlipDate = 20240515;
constexpr int kLongSlips = 100;
constexpr int kLinesPerSlip = 200;
constexpr int kShortSlips = 900;

double MillisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ProcessCpuMillis() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void Settle() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

// Boxes answered as their default button; the bench shows none on a sound site.
class Answering : public ui::Interaction {
 public:
  int32_t MessageBox(const ui::MessageBoxRequest&) override { return ui::IDOK; }
};

// The comma-separated columns of `table` but `skipped`.
std::string ColumnsBut(const std::string& table, const std::vector<std::string>& skipped) {
  std::string columns;
  for (const auto& column : database::SchemaCatalogue::Instance().Table(table).columns) {
    bool skip = false;
    for (const std::string& s : skipped)
      skip = skip || s == column.name;
    if (!skip)
      columns += (columns.empty() ? "" : ", ") + column.name;
  }
  return columns;
}

// The site: one 200-line slip registered through the sales slip front, copied into 99 more slips
// and 900 headers by SQL (the list reads slips, it does not check the books).
class Site {
 public:
  Site() {
    home_ = nuvo_bench::MakeSite(
        false, {NUVO_COMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
                NUVO_NJUCREGIST_MODULE_PATH, NUVO_NSYKREGIST_MODULE_PATH,
                NUVO_SCREENCOMPONENTS_MODULE_PATH});
    host::RegisterScreenLibrary("J6390", NUVO_J6390_PATH);
    host::RegisterScreenLibrary("J6361", NUVO_J6361_PATH);
    RegisterFirstSlip();
    CopySlips();
    StoreChecklistConditions();
    database::Database::CloseThreadSession();
  }
  std::string DatabaseFile() const { return home_->path() + "/nuvo.db"; }

 private:
  static void RegisterFirstSlip() {
    com::ComPtr<nuvndfregist::INUVONDfRegistWrap> slips;
    if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, slips)))
      throw std::runtime_error("no sales slip front");
    constexpr sample::SalesSlipLine kLine{
        sample::kProductTea, "緑茶 500ml", "本", sample::kWarehouseMain, 24, 110, 60, "18", "0.08"};
    const std::vector<sample::SalesSlipLine> lines(kLinesPerSlip, kLine);
    const sample::SalesTaxLine tax[] = {{"18", "0.08", kLinesPerSlip * 2640 * 8 / 100}};
    const sample::SalesSlipRows slip = sample::MakeSalesSlip(kSlipDate, lines, tax);
    com::IDispatch* stored = nullptr;
    const com::HRESULT hr = slips->InsertNDenpyo(50, slip.header.get(), slip.lines.get(), 0,
                                                 sample::kSalesSlipProgram, 0, "", &stored);
    const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    if (com::FAILED(hr) || !written)
      throw std::runtime_error("the first slip was not registered");
  }
  static void CopySlips() {
    auto& session = *database::Database::ThreadSession();
    const std::string header = ColumnsBut("NDfh", {"NDfhID", "NDfhDenno"});
    const std::string line = ColumnsBut("NDf", {"NDfID", "NDfNHedID"});
    session.Execute("BEGIN");
    session.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                    std::to_string(kLongSlips + kShortSlips - 1) +
                    ") INSERT INTO NDfh (NDfhID, NDfhDenno, " + header +
                    ") SELECT 1000 + i, 1000 + i, " + header +
                    " FROM NDfh, n WHERE NDfhID = (SELECT MIN(NDfhID) FROM NDfh)");
    session.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                    std::to_string(kLongSlips - 1) + ") INSERT INTO NDf (NDfNHedID, " + line +
                    ") SELECT 1000 + i, " + line +
                    " FROM NDf, n WHERE NDfNHedID = (SELECT MIN(NDfhID) FROM NDfh)");
    session.Execute("COMMIT");
  }
  static void StoreChecklistConditions() {
    nuvclient::CNuvoHSijiIo store("J6361");
    store.LoadSijiData();
    store.PutSijiItemlong(nuvclient::CNuvoHSijiIo::kSearch, "sh_proceedsstart", 20240501, 1);
    store.PutSijiItemlong(nuvclient::CNuvoHSijiIo::kSearch, "sh_proceedsend", 20240531, 1);
    store.PutSijiItemlong(nuvclient::CNuvoHSijiIo::kOutput, "s_output", 0, 1);
  }

  std::unique_ptr<nuvo_test::TempHome> home_;
};

Site& TheSite() {
  static Site site;
  return site;
}

// Milliseconds raw SQLite takes to step through the rows of `sql`, reading each row's first
// column.
double RawMillis(const std::string& file, const std::string& sql, int64_t* rows) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    throw std::runtime_error("raw SQLite cannot open the site");
  const auto start = Clock::now();
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
  *rows = 0;
  int64_t sum = 0;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    ++*rows;
    for (int c = 0; c < sqlite3_column_count(statement); ++c)
      sum += sqlite3_column_bytes(statement, c);
  }
  sqlite3_finalize(statement);
  const double ms = MillisSince(start);
  sqlite3_close(db);
  benchmark::DoNotOptimize(sum);
  return ms;
}

// The host's main window for the site's administrator, boxes answered.
struct Host {
  Host() : scope(answers) {
    host::StartSession(complus::ObjectContext::CallerAccountName());
    frame = std::make_unique<host::HostMainFrame>();
    if (!frame->Start())
      throw std::runtime_error("the client host does not start");
    frame->widget()->resize(1280, 1000);
  }
  ~Host() {
    frame.reset();
    Settle();
  }
  Answering answers;
  ui::ScopedInteraction scope;
  std::unique_ptr<host::HostMainFrame> frame;
};

void BM_DetailList(benchmark::State& state) {
  Site& site = TheSite();
  for (auto _ : state) {
    Host host;
    const auto opened = Clock::now();
    ui::CMDIChildWnd* child = host.frame->OpenScreen("J6390");
    if (child == nullptr)
      throw std::runtime_error("J6390 does not open: " + host.frame->lastError());
    auto* view = dynamic_cast<j6390::CJ6390View*>(child->GetActiveView());
    if (view == nullptr || view->condition() == nullptr)
      throw std::runtime_error("J6390 has no list");
    nuvclient::CNuvTbl2& grid = view->grid();
    while (grid.get_RowCount() == 0)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    Settle();
    state.counters["first_rows_ms"] = MillisSince(opened);

    // Keys as a clerk reads the list: a page down at a time, back up, a row up.
    const auto perKey = [](Qt::Key key, int presses) {
      const auto start = Clock::now();
      for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        Settle();
      }
      return MillisSince(start) / presses;
    };
    state.counters["page_down_ms"] = perKey(Qt::Key_PageDown, 40);
    state.counters["up_ms"] = perKey(Qt::Key_Up, 40);
    state.counters["page_up_ms"] = perKey(Qt::Key_PageUp, 40);

    const auto pressed = Clock::now();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    int32_t row = -1, area = -1;
    for (grid.GetCurCell(&row, &area); row != grid.get_RowCount() - 1; grid.GetCurCell(&row, &area))
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    Settle();
    state.counters["last_row_ms"] = MillisSince(pressed);
    state.counters["rows"] = grid.get_RowCount();

    // Ten seconds of the event loop as the host runs it, nothing pressed.
    const double cpuBefore = ProcessCpuMillis();
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    state.counters["idle_cpu_ms"] = ProcessCpuMillis() - cpuBefore;
  }
  int64_t lines = 0;
  state.counters["raw_ms"] = RawMillis(
      site.DatabaseFile(),
      "SELECT h.NDfhID, h.NDfhYmd1, h.NDfhDenno, d.NDfEda, d.NDfSuryo, d.NDfKingaku, d.NDfMei "
      "FROM NDfh h INNER JOIN NDf d ON d.NDfNHedID = h.NDfhID WHERE h.NDfhConditionClass = 1 AND "
      "d.NDfConditionClass = 1 AND h.NDfhDkbn = 50 AND d.NDfMkbn IN (0, 1, 2, 3, 4) ORDER BY "
      "h.NDfhYmd1, h.NDfhDenno, h.NDfhID, d.NDfEda, d.NDfID",
      &lines);
  state.counters["raw_rows"] = static_cast<double>(lines);
}
BENCHMARK(BM_DetailList)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Checklist(benchmark::State& state) {
  Site& site = TheSite();
  for (auto _ : state) {
    Host host;
    // The condition dialog the screen opens with, confirmed as it stands.
    QTimer confirm;
    confirm.setInterval(5);
    QObject::connect(&confirm, &QTimer::timeout, [] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr)
        return;
      for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("OK")) {
          button->click();
          return;
        }
      }
    });
    confirm.start();
    const auto opened = Clock::now();
    ui::CMDIChildWnd* child = host.frame->OpenScreen("J6361");
    if (child == nullptr)
      throw std::runtime_error("J6361 does not open: " + host.frame->lastError());
    auto* doc = dynamic_cast<j6361::CJ6361Doc*>(child->GetActiveDocument());
    j6361::CJ6361View* view = nullptr;
    while (view == nullptr || view->grid().get_RowCount() == 0) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
      if (doc != nullptr && doc->splitter() != nullptr)
        view = dynamic_cast<j6361::CJ6361View*>(doc->splitter()->GetPane(0, 0));
    }
    Settle();
    state.counters["first_rows_ms"] = MillisSince(opened);
    state.counters["slips"] = view->grid().get_RowCount();
    confirm.stop();
  }
  int64_t slips = 0;
  state.counters["raw_ms"] = RawMillis(
      site.DatabaseFile(),
      "SELECT NDfhID, NDfhDenno, NDfhYmd1, NDfhInputDate, NDfhInputUserID, NDfhCheckUserID FROM "
      "NDfh WHERE NDfhConditionClass = 1 AND NDfhDkbn = 50 AND NDfhYmd1 BETWEEN 20240501 AND "
      "20240531 ORDER BY NDfhYmd1, NDfhDenno, NDfhID",
      &slips);
}
BENCHMARK(BM_Checklist)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int appArgc = 1;
  static char name[] = "detail-list-bench";
  static char* appArgv[] = {name, nullptr};
  ui::Application app(appArgc, appArgv, "NUVO");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
