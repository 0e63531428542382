/*
 * Takes one sample sales slip through its whole life: stored, approved, read back and printed,
 * followed by the customer's monthly totals. RegisterSalesSlip drives the steps in that order,
 * because approval and reading back need the id the insert answers, and the totals are to be read
 * once the slip is in. PrintSlip and PrintMonthlyTotals only read and print. The first step that
 * fails is reported through FailedStep or CreateStep, and its exit code ends the job; a slip
 * stored before that is not taken back here.
 */
#include "host/SalesSlipJob.h"

#include <cstdint>
#include <string>

#include "host/JobStep.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/complus/ObjectContext.h"
#include "platform/sample/SampleCompany.h"
#include "platform/sample/SampleSalesSlip.h"
#include "platform/tools/TextValues.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace host {
namespace {

using com::Variant;
using nuvtools::TextValue;
namespace sample = components::sample;

// Has to be the month of kJobSlipDate (20240515 gives 202405), or the totals printed would not be
// those the slip belongs to. The heading in PrintMonthlyTotals spells the month out as well.
constexpr int32_t kSlipMonth = 202405;
constexpr int32_t kConsumptionTaxLine = 7;  // NDfMkbn of a line that only carries tax

// Green tea at the reduced rate from the main warehouse, notebooks at the standard rate from
// Osaka, where they are kept.
constexpr sample::SalesSlipLine kLines[] = {
    {sample::kProductTea, "緑茶 500ml", "本", sample::kWarehouseMain, 24, 110, 60, "18", "0.08"},
    {sample::kProductNotebook, "ノート A4", "冊", sample::kWarehouseOsaka, 10, 150, 80, "10",
     "0.10"},
};
// The slip's tax, outside the prices, per rate on the rate's whole amount: 8 % of 2,640 is
// 211.2, which C001's fraction setting rounds up; 10 % of 1,500 is 150.
constexpr sample::SalesTaxLine kTaxLines[] = {{"18", "0.08", 212}, {"10", "0.10", 150}};

// Moves the position in both recordsets; `lines` is left past its last row.
void PrintSlip(std::FILE* out, ado::Recordset& header, ado::Recordset& lines) {
  header.MoveFirst();
  std::fprintf(out, "sales slip %s of %s, customer C001: amount %s, tax %s, approved %s by %s\n",
               TextValue(header, "NDfhDenno").c_str(), TextValue(header, "NDfhYmd1").c_str(),
               TextValue(header, "NDfhKingaku1").c_str(), TextValue(header, "NDfhKingaku2").c_str(),
               TextValue(header, "NDfhCheckDate").c_str(),
               TextValue(header, "NDfhCheckUserID").c_str());
  int number = 0;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    // A tax line has its own print form and is skipped before `number` is raised, so the goods
    // lines stay numbered 1, 2 and so on wherever the tax lines stand among them.
    if (lines.GetValue("NDfMkbn").ToI4() == kConsumptionTaxLine) {
      std::fprintf(out, "  consumption tax line  tax code %s  tax %s\n",
                   TextValue(lines, "NDfTaxCode").c_str(), TextValue(lines, "NDfSotozei").c_str());
      continue;
    }
    std::fprintf(out, "  line %d  %s  %s %s at %s  amount %s  gross profit %s  tax code %s\n",
                 ++number, TextValue(lines, "NDfMei").c_str(), TextValue(lines, "NDfSuryo").c_str(),
                 TextValue(lines, "NDfTani").c_str(), TextValue(lines, "NDfTanka").c_str(),
                 TextValue(lines, "NDfKingaku").c_str(), TextValue(lines, "NDfArari").c_str(),
                 TextValue(lines, "NDfTaxCode").c_str());
  }
}

// The customer's totals as the monthly totals server answers them, through its front.
int PrintMonthlyTotals(std::FILE* out) {
  com::ComPtr<nuvnmon::INUVONMonWrap> totals;
  // A nonzero result is the exit code, and CreateStep has already printed the reason.
  if (const int failed = CreateStep(out, nuvnmon::kProgIdNUVONMonWrap, totals))
    return failed;
  ado::RecordsetPtr rows;
  com::HRESULT hr = totals->GetNMonData(nuvnmon::KEY_TYPE_NMONOLDID, 2, 10, sample::kCustomerTokyo,
                                        kSlipMonth, kSlipMonth, &rows);
  if (com::FAILED(hr))
    return FailedStep(out, "GetNMonData", hr);
  // A customer's rows hold amounts: the quantities are kept on the products' rows.
  std::fprintf(out, "monthly sales totals of customer C001, 2024-05:\n");
  // With no rows for the month, just the heading is printed and the step still counts as done.
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    std::fprintf(out, "  amount %s  gross profit %s\n", TextValue(*rows, "NMonXurig").c_str(),
                 TextValue(*rows, "NMonXuria").c_str());
  }
  return 0;
}

}  // namespace

int RegisterSalesSlip(std::FILE* out) {
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> slips;
  if (const int failed = CreateStep(out, nuvndfregist::kProgIdNUVONDfRegistWrap, slips))
    return failed;

  const sample::SalesSlipRows slip = sample::MakeSalesSlip(kJobSlipDate, kLines, kTaxLines);
  com::IDispatch* stored = nullptr;
  com::HRESULT hr =
      slips->InsertNDenpyo(sample::kSalesSlipKind, slip.header.get(), slip.lines.get(), 0,
                           sample::kSalesSlipProgram, 0, "", &stored);
  // Attach takes over the reference the server handed out without adding another, so it is
  // released exactly once. Doing this before the result is checked covers the failure path too.
  // The cast relies on the object behind the IDispatch being an ado::Recordset.
  const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
  // A call that succeeds but hands back no recordset is a failure as well; E_POINTER stands in for
  // its success code, which would otherwise be printed as the error.
  if (com::FAILED(hr) || !written)
    return FailedStep(out, "InsertNDenpyo", com::FAILED(hr) ? hr : com::E_POINTER);
  written->MoveFirst();
  // This id, not the printed slip number, is what the approval and the reading back use to find
  // the slip.
  const int32_t id = written->GetValue("NDfhID").ToI4();
  std::fprintf(out, "sales slip registered: number %s (NDfhID %d)\n",
               TextValue(*written, "NDfhDenno").c_str(), id);

  // The server lets only the caller approve, in its own name.
  const std::string approver = complus::ObjectContext::CallerAccountName();
  hr = slips->ApproveDenpyo("", sample::kSalesSlipKind, com::VARIANT_TRUE, id, approver);
  if (com::FAILED(hr))
    return FailedStep(out, "ApproveDenpyo", hr);
  std::fprintf(out, "sales slip approved by %s\n", approver.c_str());

  Variant rights, state, journal, header, lines;
  // Five values come back, but only the header and the lines are used below.
  hr = slips->GetNDenpyo(0, id, sample::kSalesSlipKind, &rights, &state, &journal, &header, &lines);
  if (com::FAILED(hr))
    return FailedStep(out, "GetNDenpyo", hr);
  const ado::RecordsetPtr readHeader = ado::Recordset::FromVariant(header);
  const ado::RecordsetPtr readLines = ado::Recordset::FromVariant(lines);
  // PrintSlip takes references, so both recordsets must exist before they are dereferenced.
  if (!readHeader || !readLines)
    return FailedStep(out, "GetNDenpyo", com::E_POINTER);
  PrintSlip(out, *readHeader, *readLines);
  // The result of the totals step becomes the result of the whole job.
  return PrintMonthlyTotals(out);
}

}  // namespace host
