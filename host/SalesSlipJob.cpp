#include "host/SalesSlipJob.h"

#include <cstdint>
#include <string>

#include "host/JobRows.h"
#include "host/JobStep.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/complus/ObjectContext.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/sample/SampleCompany.h"
#include "platform/tools/TextValues.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace host {
namespace {

using com::Currency;
using com::Variant;
using nuvtools::TextValue;
namespace sample = components::sample;

constexpr int16_t kSalesSlip = 50;
constexpr int32_t kSlipDate = 20240515;
constexpr int32_t kSlipMonth = 202405;
constexpr int32_t kConsumptionTaxLine = 7;  // NDfMkbn of a line that only carries tax
// The program the slip is registered as: the sales slip entry screen, whose work the job does.
constexpr char kProgramClass[] = "J6360";

struct ClientSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

// One goods line as the sales slip screen fills it: what the clerk enters (product, warehouse,
// quantity, unit price) and what the screen takes from the product master (name, unit, cost
// price, tax code and rate). The slip's tax (outside tax, fractions cut) goes on the header.
struct GoodsLine {
  int32_t product;
  const char* name;
  const char* unit;
  int32_t warehouse;
  int64_t quantity;
  int64_t price;
  int64_t cost;
  const char* taxCode;
  const char* taxRate;
  int64_t tax;  // the line's share of the header's tax
};

// Green tea at the reduced rate from the main warehouse, notebooks at the standard rate from
// Osaka, where they are kept.
constexpr GoodsLine kLines[] = {
    {sample::kProductTea, "緑茶 500ml", "本", sample::kWarehouseMain, 24, 110, 60, "18", "0.08",
     211},
    {sample::kProductNotebook, "ノート A4", "冊", sample::kWarehouseOsaka, 10, 150, 80, "10",
     "0.10", 150},
};

// Line `number` of the slip, its amount and cost from the quantity and the prices.
void AddGoodsLine(ado::Recordset& lines, const GoodsLine& line, int16_t number) {
  const Currency amount = Currency::Int(line.quantity * line.price);
  const Currency cost = Currency::Int(line.quantity * line.cost);
  AddRow(lines, {{"NDfID", Variant(int32_t{0})},
                 {"NDfDkbn", Variant(kSalesSlip)},
                 {"NDfNHedID", Variant(int32_t{0})},
                 {"NDfY", Variant(int16_t{kSlipDate / 10000})},
                 {"NDfM", Variant(int16_t{kSlipDate / 100 % 100})},
                 {"NDfD", Variant(int16_t{kSlipDate % 100})},
                 {"NDfEda", Variant(number)},
                 {"NDfNSmsmOldID", Variant(line.product)},
                 {"NDfMkbn", Variant(int16_t{0})},
                 {"NDfTax", Variant(int16_t{1})},
                 {"NDfTaxRate", Variant(Currency::Text(line.taxRate))},
                 {"NDfKomi", Variant(int16_t{0})},
                 {"NDfTketa", Variant(int16_t{0})},
                 {"NDfSketa", Variant(int16_t{0})},
                 {"NDfMei", Variant(line.name)},
                 {"NDfNEmsSoOldID", Variant(line.warehouse)},
                 {"NDfKu", Variant(int16_t{0})},
                 {"NDfSuryo", Variant(Currency::Int(line.quantity))},
                 {"NDfTani", Variant(line.unit)},
                 {"NDfTanka", Variant(Currency::Int(line.price))},
                 {"NDfKingaku", Variant(amount)},
                 {"NDfGentan", Variant(Currency::Int(line.cost))},
                 {"NDfGenka", Variant(cost)},
                 {"NDfArari", Variant(amount - cost)},
                 {"NDfAccountOldID", Variant(int32_t{0})},
                 {"NDfTaxCode", Variant(line.taxCode)},
                 {"NDfFusenFlag", Variant(int16_t{0})},
                 {"NDfConditionClass", Variant(int16_t{0})},
                 {"NDfProgramClass", Variant(kProgramClass)},
                 {"NDfLink1OldID", Variant(int32_t{0})},
                 {"NDfPj1ID", Variant(int32_t{0})},
                 {"NDfPj2ID", Variant(int32_t{0})},
                 {"NDfPj3ID", Variant(int32_t{0})}});
}

// The header of the slip to customer C001 of 2024-05-15, clerk Yamada of the sales department.
void AddHeader(ado::Recordset& header, Currency total, Currency tax) {
  AddRow(header, {{"NDfhID", Variant(int32_t{0})},
                  {"NDfhOldID", Variant(int32_t{0})},
                  {"NDfhDkbn", Variant(kSalesSlip)},
                  {"NDfhDenku", Variant(int16_t{0})},
                  {"NDfhDenno", Variant(int32_t{0})},
                  {"NDfhKamoku", Variant(int16_t{0})},
                  {"NDfhYmd1", Variant(kSlipDate)},
                  {"NDfhYmd2", Variant(kSlipDate)},
                  {"NDfhYmd3", Variant(int32_t{0})},
                  {"NDfhLink1OldID", Variant(sample::kCustomerTokyo)},
                  {"NDfhNMithID", Variant(int32_t{0})},
                  {"NDfhNJuchID", Variant(int32_t{0})},
                  {"NDfhTanmei", Variant("")},
                  {"NDfhTanOldID", Variant(sample::kEmployeeYamada)},
                  {"NDfhBmnOldID", Variant(sample::kDepartmentSales)},
                  {"NDfhTekOldID", Variant(int32_t{0})},
                  {"NDfhCykOldID", Variant(int32_t{0})},
                  {"NDfhTekmei", Variant("")},
                  {"NDfhKingaku1", Variant(total)},
                  {"NDfhKingaku2", Variant(tax)},
                  {"NDfhKingaku3", Variant(Currency())},
                  {"NDfhKingaku4", Variant(Currency())},
                  {"NDfhTax", Variant(int16_t{1})},
                  {"NDfhDfhID", Variant(int32_t{0})},
                  {"NDfhDfhID2", Variant(int32_t{0})},
                  {"NDfhFusenFlag", Variant(int16_t{0})},
                  {"NDfhInputDate", Variant(kSlipDate)},
                  {"NDfhInputUserID", Variant(complus::ObjectContext::CallerAccountName())},
                  {"NDfhConditionClass", Variant(int16_t{0})},
                  {"NDfhYunyu", Variant(int16_t{0})},
                  {"NDfhProgramClass", Variant(kProgramClass)},
                  {"NDfhPj2ID", Variant(int32_t{0})},
                  {"NDfhPj3ID", Variant(int32_t{0})},
                  {"NDfhRequestFlg", Variant(int16_t{0})},
                  {"NDfhVendorType", Variant(int16_t{0})},
                  {"NDfhCheckDate", Variant(int32_t{0})},
                  {"NDfhNSykhID", Variant(int32_t{0})}});
}

// The slip to customer C001 of 2024-05-15, clerk Yamada of the sales department: header and line
// recordsets as the sales slip screen hands them to the server, the tax outside the prices.
ClientSlip MakeSalesSlip() {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  ClientSlip slip{catalogue.EmptyRecordset("NDfh"), catalogue.EmptyRecordset("NDf")};
  Currency total;
  Currency tax;
  int16_t number = 0;
  for (const GoodsLine& line : kLines) {
    total = total + Currency::Int(line.quantity * line.price);
    tax = tax + Currency::Int(line.tax);
    AddGoodsLine(*slip.lines, line, ++number);
  }
  slip.lines->MoveFirst();
  AddHeader(*slip.header, total, tax);
  return slip;
}

void PrintSlip(std::FILE* out, ado::Recordset& header, ado::Recordset& lines) {
  header.MoveFirst();
  std::fprintf(out, "sales slip %s of %s, customer C001: amount %s, tax %s, approved %s by %s\n",
               TextValue(header, "NDfhDenno").c_str(), TextValue(header, "NDfhYmd1").c_str(),
               TextValue(header, "NDfhKingaku1").c_str(), TextValue(header, "NDfhKingaku2").c_str(),
               TextValue(header, "NDfhCheckDate").c_str(),
               TextValue(header, "NDfhCheckUserID").c_str());
  int number = 0;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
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
  if (const int failed = CreateStep(out, nuvnmon::kProgIdNUVONMonWrap, totals))
    return failed;
  ado::RecordsetPtr rows;
  com::HRESULT hr = totals->GetNMonData(nuvnmon::KEY_TYPE_NMONOLDID, 2, 10, sample::kCustomerTokyo,
                                        kSlipMonth, kSlipMonth, &rows);
  if (com::FAILED(hr))
    return FailedStep(out, "GetNMonData", hr);
  // A customer's rows hold amounts: the quantities are kept on the products' rows.
  std::fprintf(out, "monthly sales totals of customer C001, 2024-05:\n");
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

  const ClientSlip slip = MakeSalesSlip();
  com::IDispatch* stored = nullptr;
  com::HRESULT hr = slips->InsertNDenpyo(kSalesSlip, slip.header.get(), slip.lines.get(), 0,
                                         kProgramClass, 0, "", &stored);
  const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
  if (com::FAILED(hr) || !written)
    return FailedStep(out, "InsertNDenpyo", com::FAILED(hr) ? hr : com::E_POINTER);
  written->MoveFirst();
  const int32_t id = written->GetValue("NDfhID").ToI4();
  std::fprintf(out, "sales slip registered: number %s (NDfhID %d)\n",
               TextValue(*written, "NDfhDenno").c_str(), id);

  // The server lets only the caller approve, in its own name.
  const std::string approver = complus::ObjectContext::CallerAccountName();
  hr = slips->ApproveDenpyo("", kSalesSlip, com::VARIANT_TRUE, id, approver);
  if (com::FAILED(hr))
    return FailedStep(out, "ApproveDenpyo", hr);
  std::fprintf(out, "sales slip approved by %s\n", approver.c_str());

  Variant rights, state, journal, header, lines;
  hr = slips->GetNDenpyo(0, id, kSalesSlip, &rights, &state, &journal, &header, &lines);
  if (com::FAILED(hr))
    return FailedStep(out, "GetNDenpyo", hr);
  const ado::RecordsetPtr readHeader = ado::Recordset::FromVariant(header);
  const ado::RecordsetPtr readLines = ado::Recordset::FromVariant(lines);
  if (!readHeader || !readLines)
    return FailedStep(out, "GetNDenpyo", com::E_POINTER);
  PrintSlip(out, *readHeader, *readLines);
  return PrintMonthlyTotals(out);
}

}  // namespace host
