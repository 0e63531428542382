/*
 * Registers one sample arrangement slip through the COM servers and prints what they kept. The
 * data passes through in a fixed order: an order number is fetched, goes into the first material
 * line, the slip is inserted, and the id in the recordset that comes back is used to read the slip
 * again. Each step needs the result of the one before, so the first failure prints its step and
 * ends the run. The two Add functions fill one recordset row per call and touch no server.
 */
#include "host/ArrangementJob.h"

#include <cstdint>
#include <string>

#include "host/JobRows.h"
#include "host/JobStep.h"
#include "host/SampleSlips.h"
#include "host/SlipKinds.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/sample/SampleCompany.h"
#include "platform/tools/TextValues.h"
#include "server/arrangement/NuvHanTehaiInterfaces.h"
#include "server/order/NuvNJucRegistInterfaces.h"

namespace host {
namespace {

using com::Currency;
using com::Variant;
using nuvtools::TextValue;
namespace sample = components::sample;

// The header row, InsertDenpyo and GetDenpyo all carry this same slip kind, so a change here
// reaches all three.
constexpr int16_t kArrangementSlip = 86;
// The program the slip is registered as: the purchase-order entry screen, whose arrangement
// mode the job stands for.
constexpr char kArrangementProgram[] = "P5240";

void PrintSlip(std::FILE* out, ado::Recordset& header, ado::Recordset& lines) {
  header.MoveFirst();
  std::fprintf(
      out, "arrangement slip %s of %s: %s %s %s to make, clerk %s\n",
      TextValue(header, "HanTehaiDenno").c_str(), TextValue(header, "HanTehaiYmd1").c_str(),
      TextValue(header, "HanTehaiMei").c_str(), TextValue(header, "HanTehaiSuryo").c_str(),
      TextValue(header, "HanTehaiTani").c_str(), TextValue(header, "HanTehaiEmployeeCode").c_str());
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    // An empty supplier code prints as "stock". A line ordered only in part has a supplier, so it
    // names that supplier although the rest comes from stock.
    const std::string supplier = TextValue(lines, "HanTehaidNRmsmRcd");
    std::fprintf(
        out, "  purchase order %s  %s  %s of %s %s required, from %s\n",
        TextValue(lines, "HanTehaidDenno").c_str(), TextValue(lines, "HanTehaidMei").c_str(),
        TextValue(lines, "HanTehaidSuryo").c_str(), TextValue(lines, "HanTehaidSuryo2").c_str(),
        TextValue(lines, "HanTehaidTani").c_str(), supplier.empty() ? "stock" : supplier.c_str());
  }
}

}  // namespace

// The id and the slip number go in as 0; the job takes the real ones from the recordset
// InsertDenpyo answers. The explicit int16_t and int32_t fix the integer width each Variant is
// built from, which a bare 0 would leave as int.
void AddArrangementHeader(ado::Recordset& header, int64_t kits) {
  AddRow(header, {{"HanTehaiResult", Variant(int32_t{0})},
                  {"HanTehaiID", Variant(int32_t{0})},
                  {"HanTehaiDkbn", Variant(kArrangementSlip)},
                  {"HanTehaiYmd1", Variant(kJobSlipDate)},
                  {"HanTehaiYmd2", Variant(kJobSlipDate)},
                  {"HanTehaiDenno", Variant(int32_t{0})},
                  {"HanTehaiTanOldID", Variant(sample::kEmployeeSato)},
                  {"HanTehaiBmnOldID", Variant(sample::kDepartmentPurchase)},
                  {"HanTehaiPj1ID", Variant(int32_t{0})},
                  {"HanTehaiPj2ID", Variant(int32_t{0})},
                  {"HanTehaiPj3ID", Variant(int32_t{0})},
                  {"HanTehaiNSmsmOldID", Variant(sample::kProductKit)},
                  {"HanTehaiMei", Variant("収納棚キット")},
                  {"HanTehaiSKeta", Variant(int16_t{0})},
                  {"HanTehaiNEmsSoOldID", Variant(sample::kWarehouseMain)},
                  {"HanTehaiSuryo", Variant(Currency::Int(kits))},
                  {"HanTehaiTani", Variant("台")}});
}

// `required` comes before `ordered`, both of the same type, so swapped arguments still compile.
// The row keeps the ordered quantity in HanTehaidSuryo and the required one in HanTehaidSuryo2: 8
// required and 0 ordered give 0 and 8.
void AddArrangementLine(ado::Recordset& lines, int64_t required, int64_t ordered,
                        int32_t orderNumber) {
  // Any quantity ordered brings in the supplier, not just a full order: 5 of 20 still names one,
  // and only 0 leaves the id at 0.
  const int32_t supplier = ordered == 0 ? 0 : sample::kSupplierHokkaido;
  AddRow(lines, {{"HanTehaidNJuchID", Variant(int32_t{0})},
                 {"HanTehaidNJucdID", Variant(int32_t{0})},
                 {"HanTehaidYmd1", Variant(kJobSlipDate)},
                 {"HanTehaidYmd2", Variant(kJobSlipDate)},
                 {"HanTehaidDenno", Variant(orderNumber)},
                 {"HanTehaidNSmsmOldID", Variant(sample::kProductBoard)},
                 {"HanTehaidMei", Variant("棚板")},
                 {"HanTehaidSketa", Variant(int16_t{0})},
                 {"HanTehaidNEmsSoOldID", Variant(sample::kWarehouseMain)},
                 {"HanTehaidIri", Variant(int16_t{1})},
                 {"HanTehaidTani", Variant("枚")},
                 {"HanTehaidSuryo", Variant(Currency::Int(ordered))},
                 {"HanTehaidSuryo2", Variant(Currency::Int(required))},
                 {"HanTehaidSuryo3", Variant(Currency())},
                 {"HanTehaidKomi", Variant(int16_t{0})},
                 {"HanTehaidTax", Variant(int16_t{1})},
                 {"HanTehaidTanka", Variant(Currency::Int(300))},
                 {"HanTehaidTketa", Variant(int16_t{0})},
                 {"HanTehaidHyo", Variant(Currency::Int(500))},
                 {"HanTehaidLink1OldID", Variant(supplier)},
                 {"HanTehaidUpdateJournalNum", Variant(int16_t{0})},
                 {"HanTehaidNJuchTax", Variant(int16_t{1})}});
}

// Both servers are created before any call is made, so one that cannot be created ends the job
// before a slip is stored. The smart pointers release what was obtained on every early return.
int RegisterArrangementSlip(std::FILE* out) {
  com::ComPtr<nuvhantehai::INUVOHanTehaiWrap> slips;
  if (const int failed = CreateStep(out, nuvhantehai::kProgIdNUVOHanTehaiWrap, slips))
    return failed;
  // The screen takes the order's number from the purchase orders' series.
  com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> orders;
  if (const int failed = CreateStep(out, nuvnjucregist::kProgIdNUVONJucRegistWrap, orders))
    return failed;
  int32_t orderNumber = 0;
  com::HRESULT hr = orders->GetNDenno(kPurchaseOrder, com::VARIANT_TRUE, &orderNumber);
  if (com::FAILED(hr))
    return FailedStep(out, "GetNDenno", hr);

  // 20 boards ordered, 8 more from stock.
  const ClientSlip slip = ShelfKitArrangement({{20, 20, orderNumber}, {8, 0, 0}});
  if (!slip.header || !slip.lines)
    return FailedStep(out, "making the arrangement slip's recordsets", com::E_FAIL);

  com::IDispatch* stored = nullptr;
  hr = slips->InsertDenpyo(kArrangementSlip, slip.header.get(), slip.lines.get(), 0,
                           kArrangementProgram, 0, "", &stored);
  // Attach takes over the reference the server handed out, without adding one. It comes before the
  // test of hr so that a recordset answered along with a failure is released as well. The cast
  // requires that the object answered is an ado::Recordset.
  const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
  // Success without a recordset counts as a failure too and is reported as E_POINTER, since the id
  // is read from it next.
  if (com::FAILED(hr) || !written)
    return FailedStep(out, "InsertDenpyo", com::FAILED(hr) ? hr : com::E_POINTER);
  written->MoveFirst();
  const int32_t id = written->GetValue("HanTehaiID").ToI4();
  std::fprintf(out, "arrangement slip registered: number %s (HanTehaiID %d)\n",
               TextValue(*written, "HanTehaiDenno").c_str(), id);

  Variant right, state, readHeader, readLines;
  // The slip is stored by now. A failure from here on answers 1 but takes nothing back, and the
  // number printed above tells which slip it was.
  hr = slips->GetDenpyo(id, kArrangementSlip, &right, &state, &readHeader, &readLines);
  if (com::FAILED(hr))
    return FailedStep(out, "GetDenpyo", hr);
  const ado::RecordsetPtr headerRows = ado::Recordset::FromVariant(readHeader);
  const ado::RecordsetPtr lineRows = ado::Recordset::FromVariant(readLines);
  if (!headerRows || !lineRows)
    return FailedStep(out, "GetDenpyo", com::E_POINTER);
  PrintSlip(out, *headerRows, *lineRows);
  return 0;
}

}  // namespace host
