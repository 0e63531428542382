#include "host/SampleSlips.h"

#include <string>
#include <utility>
#include <vector>

#include "host/JobRows.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/sample/SampleCompany.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"

namespace host {
namespace {

using com::Currency;
using com::Variant;
namespace sample = components::sample;

constexpr int16_t kOrderReceived = 80;
constexpr int16_t kShipmentSlip = 25;
constexpr int16_t kArrangementSlip = 86;
constexpr int64_t kNotebookPrice = 150;
// A shipment line that ships part of its order line, which stays open for the rest.
constexpr int16_t kShipPart = 2;

// The screen's new shipment slip for the order, before its customer is brought in.
ado::RecordsetPtr ShipmentScreenHeader(int32_t orderId, int32_t orderNumber, int32_t date) {
  ado::RecordsetPtr header;
  if (com::FAILED(nuvschema::MakeEmptyRecordset("NSykhResult", header)))
    return nullptr;
  AddRow(*header, {{"NSykhResult", Variant(int32_t{0})},
                   {"NSykhID", Variant(int32_t{0})},
                   {"NSykhDkbn", Variant(kShipmentSlip)},
                   {"NSykhYmd1", Variant(date)},
                   {"NSykhDenno", Variant(int32_t{0})},
                   {"NSykhLink1OldID", Variant(sample::kCustomerTokyo)},
                   {"NSykhNMithID", Variant(int32_t{0})},
                   {"NSykhNJuchID", Variant(orderId)},
                   {"NSykhNJuchDenno", Variant(orderNumber)},
                   {"NSykhTanOldID", Variant(sample::kEmployeeYamada)},
                   {"NSykhBmnOldID", Variant(sample::kDepartmentSales)},
                   {"NSykhCykOldID", Variant(int32_t{0})},
                   {"NSykhPj2ID", Variant(int32_t{0})},
                   {"NSykhPj3ID", Variant(int32_t{0})},
                   {"NSykhConditionClass", Variant(int16_t{1})},
                   {"NSykhMark", Variant(int32_t{0})}});
  header->MoveFirst();
  return header;
}

void AddBoardLine(ado::Recordset& lines, int32_t date, const BoardLine& board) {
  const int32_t supplier = board.ordered == 0 ? 0 : sample::kSupplierHokkaido;
  AddRow(lines, {{"HanTehaidNJuchID", Variant(int32_t{0})},
                 {"HanTehaidNJucdID", Variant(int32_t{0})},
                 {"HanTehaidYmd1", Variant(date)},
                 {"HanTehaidYmd2", Variant(date)},
                 {"HanTehaidDenno", Variant(board.ordered == 0 ? int32_t{0} : board.orderNumber)},
                 {"HanTehaidNSmsmOldID", Variant(sample::kProductBoard)},
                 {"HanTehaidMei", Variant("棚板")},
                 {"HanTehaidSketa", Variant(int16_t{0})},
                 {"HanTehaidNEmsSoOldID", Variant(sample::kWarehouseMain)},
                 {"HanTehaidIri", Variant(int16_t{1})},
                 {"HanTehaidTani", Variant("枚")},
                 {"HanTehaidSuryo", Variant(Currency::Int(board.ordered))},
                 {"HanTehaidSuryo2", Variant(Currency::Int(board.required))},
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
                       {"NJucdTaxRate", Variant(Currency::Text("0.1"))},
                       {"NJucdSuryo", Variant(Currency::Int(quantity))},
                       {"NJucdTanka", Variant(Currency::Int(kNotebookPrice))},
                       {"NJucdKingaku", Variant(amount)}});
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
                              int32_t orderNumber, int32_t date, ClientSlip& slip) {
  const ado::RecordsetPtr screen = ShipmentScreenHeader(orderId, orderNumber, date);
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
  slip.header->MoveFirst();
  return nuvtools::LongValue(*slip.header, "NSykhResult") != 0 ? com::E_FAIL : com::S_OK;
}

void ShipPart(ClientSlip& slip, int64_t quantity) {
  ado::Recordset& header = *slip.header;
  ado::Recordset& lines = *slip.lines;
  Currency amount, tax;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (nuvtools::ShortValue(lines, "NSykdMkbn") != 0)
      continue;
    const Currency ordered = nuvtools::AmountValue(lines, "NSykdSuryo");
    amount = nuvtools::CurrencyMultiply(nuvtools::AmountValue(lines, "NSykdTanka"),
                                        Currency::Int(quantity));
    tax = nuvtools::CurrencyDivide(
        nuvtools::CurrencyMultiply(nuvtools::AmountValue(lines, "NSykdSotozei"),
                                   Currency::Int(quantity)),
        ordered);
    lines.SetValue("NSykdSuryo", Variant(Currency::Int(quantity)));
    lines.SetValue("NSykdKingaku", Variant(amount));
    lines.SetValue("NSykdSekisouGaku", Variant(amount));
    lines.SetValue("NSykdSotozei", Variant(tax));
    lines.SetValue("NsykdSiji", Variant(kShipPart));
    lines.Update();
  }
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (nuvtools::ShortValue(lines, "NSykdMkbn") == 7) {
      lines.SetValue("NSykdSotozei", Variant(tax));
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

ClientSlip ShelfKitArrangement(int32_t date, std::initializer_list<BoardLine> boards) {
  ClientSlip slip;
  if (com::FAILED(nuvschema::MakeEmptyRecordset("HanTehaiResult", slip.header)) ||
      com::FAILED(nuvschema::MakeEmptyRecordset("HanTehaidNJuchID", slip.lines)))
    return {};
  AddRow(*slip.header, {{"HanTehaiResult", Variant(int32_t{0})},
                        {"HanTehaiID", Variant(int32_t{0})},
                        {"HanTehaiDkbn", Variant(kArrangementSlip)},
                        {"HanTehaiYmd1", Variant(date)},
                        {"HanTehaiYmd2", Variant(date)},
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
                        {"HanTehaiSuryo", Variant(Currency::Int(5))},
                        {"HanTehaiTani", Variant("台")}});
  for (const BoardLine& board : boards)
    AddBoardLine(*slip.lines, date, board);
  slip.header->MoveFirst();
  slip.lines->MoveFirst();
  return slip;
}

ado::RecordsetPtr BillingRunConditions(int32_t start, int32_t end, int16_t closingDay) {
  using database::ColumnType;
  using database::SchemaCatalogue;
  const std::vector<std::pair<std::string, Variant>> values = {
      {"SH_Kikan_Start", Variant(start)},
      {"SH_Kikan_End", Variant(end)},
      {"SH_Smb", Variant(closingDay)},
      {"SH_Code_Start", Variant("")},
      {"SH_Code_End", Variant("")},
      {"SH_Ocd_OldID", Variant(int32_t{0})},
      {"SH_Keitai", Variant(int16_t{0})},
      {"SH_Out", Variant(int16_t{1})},
      {"SH_Only", Variant(int16_t{0})},
      {"SH_Yosi", Variant(int16_t{0})},
      {"SH_Bunrui", Variant(int16_t{0})},
      {"SH_Inji3", Variant(int16_t{1})},
      {"SH_Jyoken3", Variant(int16_t{0})},
      {"SH_Program", Variant("J7420")},
      {"SH_User", Variant("")},
      {"sh_identity", Variant("")},
      {"sh_vendortype", Variant(int16_t{0})}};
  std::vector<ado::FieldInfo> fields;
  for (const auto& [name, value] : values) {
    const ColumnType type = value.vt() == com::VT_I2   ? ColumnType::SmallInt()
                            : value.vt() == com::VT_I4 ? ColumnType::Int()
                                                       : ColumnType::NVarChar(13);
    fields.push_back(SchemaCatalogue::Field(name, type));
  }
  ado::RecordsetPtr record = ado::MakeRecordset(fields);
  record->AddNew();
  for (const auto& [name, value] : values)
    record->SetValue(name, value);
  record->Update();
  return record;
}

}  // namespace host
