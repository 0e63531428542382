#include "host/MainJob.h"

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/complus/ObjectContext.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/sample/SampleCompany.h"
#include "platform/win/Folders.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "server/monthly/NuvNMonInterfaces.h"

namespace host {
namespace {

int Fail(std::FILE* out, const char* step, com::HRESULT hr) {
  const auto info = com::GetErrorInfo();
  std::fprintf(out, "%s failed: 0x%08X %s\n", step, static_cast<unsigned>(hr),
               info ? info->description.c_str() : "");
  return 1;
}

void PrintRegisteredClasses(std::FILE* out) {
  const auto classes = com::ListRegisteredClasses();
  std::fprintf(out, "%zu registered classes\n", classes.size());
  for (const auto& c : classes) {
    std::fprintf(out, "  %s  %s\n", c.clsid.ToString().c_str(), c.progId.c_str());
  }
}

// A report program's use of the query generator: the previous sales slip before one.
int QueryTexts(std::FILE* out) {
  com::ComPtr<nuvqgenhan::INUVOSlipRegist> slips;
  com::HRESULT hr = com::CreateInstance(nuvqgenhan::kProgIdNUVOSlipRegist, slips);
  if (com::FAILED(hr))
    return Fail(out, "creating NUVODA.NUVOSlipRegist.1", hr);
  hr = slips->SetNDfLastSlipCondition(50, 0);
  if (com::FAILED(hr))
    return Fail(out, "SetNDfLastSlipCondition", hr);
  std::string text;
  slips->GetQueryString(&text);
  std::fprintf(out, "query text, last sales slip:\n  %s\n", text.c_str());
  return 0;
}

// A sales slip of the sample company: header and lines as the sales slip server hands them on.
struct SampleSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

SampleSlip MakeSampleSalesSlip() {
  using com::Currency;
  using com::Variant;
  namespace sample = components::sample;
  const auto& catalogue = database::SchemaCatalogue::Instance();
  SampleSlip slip{catalogue.EmptyRecordset("NDfh"), catalogue.EmptyRecordset("NDf")};
  slip.header->AddNew();
  slip.header->SetValue("NDfhID", Variant(int32_t{1}));
  slip.header->SetValue("NDfhDkbn", Variant(int16_t{50}));
  slip.header->SetValue("NDfhYmd1", Variant(int32_t{20240515}));
  slip.header->SetValue("NDfhLink1OldID", Variant(sample::kCustomerTokyo));
  slip.header->SetValue("NDfhTanOldID", Variant(sample::kEmployeeYamada));
  slip.header->SetValue("NDfhBmnOldID", Variant(sample::kDepartmentSales));
  slip.header->SetValue("NDfhKingaku1", Variant(Currency::Int(13000)));
  slip.header->Update();
  struct Line {
    int32_t product;
    int64_t quantity, amount, profit;
  };
  const Line lines[] = {{sample::kProductTea, 10, 3000, 900},
                        {sample::kProductNotebook, 50, 10000, 2500}};
  int16_t number = 1;
  for (const Line& line : lines) {
    slip.lines->AddNew();
    slip.lines->SetValue("NDfDkbn", Variant(int16_t{50}));
    slip.lines->SetValue("NDfEda", Variant(number++));
    slip.lines->SetValue("NDfNSmsmOldID", Variant(line.product));
    slip.lines->SetValue("NDfMkbn", Variant(int16_t{0}));
    slip.lines->SetValue("NDfKu", Variant(int16_t{0}));
    slip.lines->SetValue("NDfSuryo", Variant(Currency::Int(line.quantity)));
    slip.lines->SetValue("NDfKingaku", Variant(Currency::Int(line.amount)));
    slip.lines->SetValue("NDfArari", Variant(Currency::Int(line.profit)));
    slip.lines->Update();
  }
  slip.lines->MoveFirst();
  return slip;
}

// The monthly totals server keeps NMon in step with a saved sales slip, through its retrying
// front, and answers the customer's totals.
int MonthlyTotals(std::FILE* out) {
  com::ComPtr<nuvnmon::INUVONMonCollectionWrap> writer;
  com::HRESULT hr = com::CreateInstance(nuvnmon::kProgIdNUVONMonWrap, writer);
  if (com::FAILED(hr))
    return Fail(out, "creating NUVOSVR.NUVONMonWrap.1", hr);
  const SampleSlip slip = MakeSampleSalesSlip();
  hr = writer->WriteNMonFromDenpyoEX(50, slip.header.get(), slip.lines.get(), com::VARIANT_TRUE);
  if (com::FAILED(hr))
    return Fail(out, "WriteNMonFromDenpyoEX", hr);

  com::ComPtr<nuvnmon::INUVONMonWrap> reader;
  hr = writer.As(reader);
  if (com::FAILED(hr))
    return Fail(out, "INUVONMonWrap", hr);
  ado::RecordsetPtr rows;
  hr = reader->GetNMonData(nuvnmon::KEY_TYPE_NMONOLDID, 2, 10, components::sample::kCustomerTokyo,
                           202405, 202405, &rows);
  if (com::FAILED(hr))
    return Fail(out, "GetNMonData", hr);
  std::fprintf(out, "monthly sales totals of customer C001, 2024-05:\n");
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    std::fprintf(out, "  quantity %s  amount %s  gross profit %s\n",
                 rows->GetValue("NMonXuris").ToText().c_str(),
                 rows->GetValue("NMonXurig").ToText().c_str(),
                 rows->GetValue("NMonXuria").ToText().c_str());
  }
  return 0;
}

}  // namespace

int RunMainJob(std::FILE* out) {
  std::fprintf(out, "NUVO_HOME: %s\n", win::NuvoHome().c_str());
  PrintRegisteredClasses(out);
  // The work runs on behalf of the account that runs it, a user of the company since setup.
  if (const int failed = QueryTexts(out))
    return failed;
  return MonthlyTotals(out);
}

}  // namespace host
