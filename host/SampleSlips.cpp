#include "host/SampleSlips.h"

#include <string>

#include "host/ArrangementJob.h"
#include "host/JobRows.h"
#include "host/ShipmentJob.h"
#include "host/SlipKinds.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/sample/SampleCompany.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"

namespace host {
namespace {

using com::Currency;
using com::Variant;
namespace sample = components::sample;

constexpr int64_t kNotebookPrice = 150;
// The notebook's tax at the new scheme's standard rate, as the order screen makes its code.
constexpr char kNotebookTaxCode[] = "14";
constexpr Currency kNotebookTaxRate = Currency::FromRaw(1000);
// A shipment line that ships part of its order line, which stays open for the rest.
constexpr int16_t kShipPart = 2;

// A shipment line's gross profit: its amount less its included tax, less its cost on a goods or
// service line; a discount line has no cost; any other line no profit.
void PutProfit(ado::Recordset& line) {
  const int16_t kind = nuvtools::ShortValue(line, "NSykdMkbn");
  const Currency net =
      nuvtools::AmountValue(line, "NSykdKingaku") - nuvtools::AmountValue(line, "NSykdUchizei");
  Currency profit;
  if (kind == 0 || kind == 1)
    profit = net - nuvtools::AmountValue(line, "NSykdGenka");
  else if (kind == 3)
    profit = net;
  line.SetValue("NSykdArari", Variant(profit));
}

}  // namespace

ClientSlip NotebookOrder(int32_t date, int64_t quantity) {
  ClientSlip slip;
  if (com::FAILED(nuvschema::MakeNJuchRecordset(slip.header)) ||
      com::FAILED(nuvschema::MakeNJucdRecordset(slip.lines)))
    return {};
  const Currency amount = Currency::Int(kNotebookPrice * quantity);
  AddRow(*slip.lines, {{"NJucdID", Variant(int32_t{0})},
                       {"NJucdDkbn", Variant(kOrderReceived)},
                       {"NJucdMkbn", Variant(int16_t{0})},
                       {"NJucdNSmsmOldID", Variant(sample::kProductNotebook)},
                       {"NJucdNEmsSoOldID", Variant(sample::kWarehouseMain)},
                       {"NJucdPj1ID", Variant(int32_t{0})},
                       {"NJucdPj2ID", Variant(int32_t{0})},
                       {"NJucdPj3ID", Variant(int32_t{0})},
                       {"NJucdMei", Variant("ノート A4")},
                       {"NJucdTani", Variant("冊")},
                       {"NJucdTax", Variant(int16_t{1})},
                       {"NJucdTaxCode", Variant(kNotebookTaxCode)},
                       {"NJucdTaxRate", Variant(kNotebookTaxRate)},
                       {"NJucdSuryo", Variant(Currency::Int(quantity))},
                       {"NJucdTanka", Variant(Currency::Int(kNotebookPrice))},
                       {"NJucdKingaku", Variant(amount)},
                       // Its tax at its rate, whole: the amounts are whole tens.
                       {"NJucdSotozei", Variant(amount * kNotebookTaxRate)},
                       // Without a cost, the whole amount is the line's gross profit.
                       {"NJucdArari", Variant(amount)}});
  AddRow(*slip.header, {{"NJuchID", Variant(int32_t{0})},
                        {"NJuchDkbn", Variant(kOrderReceived)},
                        {"NJuchDenku", Variant(int16_t{0})},
                        {"NJuchKamoku", Variant(int16_t{0})},
                        {"NJuchYmd1", Variant(date)},
                        {"NJuchYmd2", Variant(date)},
                        {"NJuchDenno", Variant(int32_t{0})},
                        {"NJuchLink1OldID", Variant(sample::kCustomerTokyo)},
                        {"NJuchNMithID", Variant(int32_t{0})},
                        {"NJuchTanOldID", Variant(sample::kEmployeeYamada)},
                        {"NJuchBmnOldID", Variant(sample::kDepartmentSales)},
                        {"NJuchCykOldID", Variant(int32_t{0})},
                        {"NJuchPj2ID", Variant(int32_t{0})},
                        {"NJuchPj3ID", Variant(int32_t{0})},
                        {"NJuchTax", Variant(int16_t{1})},
                        {"NJuchFusenFlag", Variant(int16_t{0})},
                        {"NJuchTekmei", Variant("")},
                        {"NJuchKingaku1", Variant(amount)}});
  slip.header->MoveFirst();
  slip.lines->MoveFirst();
  return slip;
}

com::HRESULT TakeOverShipment(nuvnsykregist::INUVONSykRegistWrap& shipments, int32_t orderId,
                              int32_t orderNumber, ClientSlip& slip) {
  const ado::RecordsetPtr screen =
      ShipmentScreenHeader(orderId, orderNumber, sample::kCustomerTokyo);
  if (!screen)
    return com::E_FAIL;
  Variant refreshed, noLines;
  com::HRESULT hr = shipments.GetLatestNSykMst(screen.get(), nullptr, &refreshed, &noLines);
  if (com::FAILED(hr))
    return hr;
  const ado::RecordsetPtr withCustomer = ado::Recordset::FromVariant(refreshed);
  Variant builtHeader, builtLines;
  hr = shipments.GetNSykNJucNMit(kOrderReceived, withCustomer.get(), &builtHeader, &builtLines);
  if (com::FAILED(hr))
    return hr;
  slip.header = ado::Recordset::FromVariant(builtHeader);
  slip.lines = ado::Recordset::FromVariant(builtLines);
  if (!slip.header || !slip.lines)
    return com::E_POINTER;
  // The screen works out the profit of each line it takes over (its prices exclude tax).
  for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
    if (nuvtools::LongValue(*slip.lines, "NSykdNSmsmOldID") == 0)
      continue;
    PutProfit(*slip.lines);
    slip.lines->Update();
  }
  slip.lines->MoveFirst();
  slip.header->MoveFirst();
  return nuvtools::LongValue(*slip.header, "NSykhResult") != 0 ? com::E_FAIL : com::S_OK;
}

void ShipPart(ClientSlip& slip, int64_t quantity) {
  ado::Recordset& header = *slip.header;
  ado::Recordset& lines = *slip.lines;
  Currency amount, tax, remainder;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (nuvtools::ShortValue(lines, "NSykdMkbn") != 0)
      continue;
    // Money is whole yen, as the screen rounds it under the company's default fraction setting
    // (down): a price with decimals times the quantity, and the tax of that amount at the line's
    // rate, what is left of it kept as the line's remainder.
    amount = nuvtools::RoundCurrency(
        nuvtools::CurrencyMultiply(nuvtools::AmountValue(lines, "NSykdTanka"),
                                   Currency::Int(quantity)),
        0, nuvtools::kRoundDown);
    const Currency exact =
        nuvtools::CurrencyMultiply(amount, nuvtools::AmountValue(lines, "NSykdTaxRate"));
    tax = nuvtools::RoundCurrency(exact, 0, nuvtools::kRoundDown);
    remainder = exact - tax;
    // The cost follows the quantity at the unit cost, and the gross profit both.
    const Currency cost = nuvtools::RoundCurrency(
        nuvtools::CurrencyMultiply(nuvtools::AmountValue(lines, "NSykdGentan"),
                                   Currency::Int(quantity)),
        0, nuvtools::kRoundDown);
    lines.SetValue("NSykdSuryo", Variant(Currency::Int(quantity)));
    lines.SetValue("NSykdKingaku", Variant(amount));
    lines.SetValue("NSykdGenka", Variant(cost));
    PutProfit(lines);
    lines.SetValue("NSykdSekisouGaku", Variant(amount));
    lines.SetValue("NSykdSotozei", Variant(tax));
    lines.SetValue("NSykdHasu", Variant(remainder));
    lines.SetValue("NsykdSiji", Variant(kShipPart));
    lines.Update();
  }
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (nuvtools::ShortValue(lines, "NSykdMkbn") == 7) {
      lines.SetValue("NSykdSotozei", Variant(tax));
      lines.SetValue("NSykdHasu", Variant(remainder));
      lines.Update();
    }
  }
  header.MoveFirst();
  header.SetValue("NSykhKingaku1", Variant(amount));
  header.SetValue("NSykhKingaku2", Variant(tax));
  header.Update();
  header.MoveFirst();
  lines.MoveFirst();
}

ClientSlip ShelfKitArrangement(std::initializer_list<BoardLine> boards) {
  ClientSlip slip;
  if (com::FAILED(nuvschema::MakeEmptyRecordset("HanTehaiResult", slip.header)) ||
      com::FAILED(nuvschema::MakeEmptyRecordset("HanTehaidNJuchID", slip.lines)))
    return {};
  AddArrangementHeader(*slip.header);
  for (const BoardLine& board : boards)
    AddArrangementLine(*slip.lines, board.required, board.ordered, board.orderNumber);
  slip.header->MoveFirst();
  slip.lines->MoveFirst();
  return slip;
}

}  // namespace host
