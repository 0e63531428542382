// Registering a 200-line sales slip as the screen does: the document's slip queued and stored by
// the registration worker through the sales slip front, beside raw SQLite inserting the same
// header and line rows; and the registration recordsets alone, beside the same raw insert.
#include <benchmark/benchmark.h>

#include "SalesSlipBench.h"
#include "SideBySide.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/SlipRecordsets.h"
#include "platform/ui/UserProfile.h"

namespace {

using namespace sales_bench;

// The working slip of a clerk: 200 lines of two notebooks at 150 for the Tokyo customer.
void FillSlip(j6360::CJ6360Doc& doc) {
  doc.ClearSlip();
  auto& header = doc.working().header;
  header.NDfhYmd1 = header.NDfhYmd2 = kSlipDate;
  header.NDfhLink1OldID = sample::kCustomerTokyo;
  header.NDfhTanOldID = sample::kEmployeeYamada;
  header.NDfhBmnOldID = sample::kDepartmentSales;
  header.NDfhTax = 1;
  for (int n = 0; n < j6360::SalesSlip::kLines; ++n) {
    j6360::SalesSlipLine* line = doc.GetRowPtr(n);
    line->NDfNSmsmOldID = sample::kProductNotebook;
    line->NDfNEmsSoOldID = sample::kWarehouseMain;
    line->NDfSuryo = com::Currency::Int(2);
    line->NDfTanka = com::Currency::Int(150);
    // The amount is entered to agree with quantity and price, 2 x 150 = 300, so the 200 lines come
    // to 60,000 before any tax.
    line->NDfKingaku = com::Currency::Int(300);
    line->NDfTaxRate = com::Currency::Text("0.1");
    line->NDfTax = 1;
    line->NDfTaxCode.AssignUtf8("10");
    line->NDfTaxCodeKbn = 2;
    doc.UpdateRowUsed(n);
  }
  // The totals come after the loop because they need every row filled: rows first, then the tax
  // lines, then the header's sum.
  doc.RecalcAllRows();
  doc.CalcTaxLines();
  header.NDfhKingaku1 = doc.SumRowAmounts();
  doc.AssignTaxLineProducts();
  doc.NumberLines();
}

// The highest header id stands for the newest slip, which holds while ids rise and nothing else is
// registering. COALESCE turns the NULL that MAX gives on an empty table into 0.
int32_t LastSlipId() {
  database::Statement query =
      database::Database::ThreadSession()->Prepare("SELECT COALESCE(MAX(NDfhID), 0) FROM NDfh");
  return query.Step() ? query.Get(0).ToI4() : 0;
}

void BM_RegisterThroughTheWorkerSideBySide(benchmark::State& state) {
  ui::UserProfile::SetLoginUserId("admin");
  j6360::CJ6360Doc doc;
  FillSlip(doc);
  // One timed round starts the worker, queues the slip and waits for it. Filling the slip stays
  // outside, so each round registers the same content.
  const auto registerOne = [&] {
    doc.StartRegistWorker();
    doc.QueueWorkingSlip(false);
    doc.WaitRegistThread();
  };
  // The worker's calls hand back no result here, so a stored slip is recognised by the highest id
  // having changed.
  const int32_t before = LastSlipId();
  registerOne();
  const int32_t first = LastSlipId();
  if (first == before)
    throw std::runtime_error("the worker stored no slip");
  // The raw side takes this stored slip as its model, so one registration must have succeeded
  // before it is built.
  RawSlipInsert raw(database::Database::Path(), first);
  nuvo_bench::SideBySide(state, registerOne, [&] { raw.Run(); });
  state.counters["lines"] = static_cast<double>(raw.lineCount());
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_RegisterThroughTheWorkerSideBySide)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);

// Only the project side stays in memory here; the raw side still inserts its rows into the
// database.
void BM_BuildRegistRecordsetsSideBySide(benchmark::State& state) {
  ui::UserProfile::SetLoginUserId("admin");
  j6360::CJ6360Doc doc;
  FillSlip(doc);
  // This untimed registration exists to give the raw side a stored slip to copy.
  doc.StartRegistWorker();
  doc.QueueWorkingSlip(false);
  doc.WaitRegistThread();
  RawSlipInsert raw(database::Database::Path(), LastSlipId());
  const j6360::SalesSlip& slip = doc.working();
  nuvo_bench::SideBySide(
      state,
      [&] {
        // New recordsets each round keep rows from piling up across iterations.
        ado::RecordsetPtr header = j6360::SlipRecordsets::EmptyHeader();
        ado::RecordsetPtr detail = j6360::SlipRecordsets::EmptyDetail();
        j6360::SlipRecordsets::WriteHeaderRs(*header, slip.header);
        j6360::SlipRecordsets::WriteDetailRs(*detail, slip, 0, j6360::SalesSlip::kLines);
        j6360::SlipRecordsets::WriteTaxLineRs(*detail, slip, 0, j6360::SalesSlip::kTaxLines);
        benchmark::DoNotOptimize(detail->RecordCount());
      },
      [&] { raw.Run(); });
  database::Database::CloseThreadSession();
}
BENCHMARK(BM_BuildRegistRecordsetsSideBySide)
    ->Setup(SetUpHome)
    ->Teardown(TearDownHome)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
