/*
 * Fills a detail line from the current product and answers what comes up while a line is edited:
 * warehouse, calculated quantities, earlier prices, rate prices and input settings. The slip,
 * product and masters are held by reference in c_, so a line written here is the slip's own.
 * SetLineFromProduct chains the warehouse methods: the department's code, the choice between
 * codes, the row id, and only then the writing. Failures of the warehouse lookups reach the caller
 * as com::ComError; the calculator, the rate prices and the settings dialog show the error and
 * return false, and LoadLastPrices turns it into a count of 0.
 */
#include "client/shipment/LineLookups.h"

#include <algorithm>
#include <string>

#include "client/common/MasterKeys.h"
#include "client/shipment/ServerCalls.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/LineDialogs.h"
#include "client/slipkit/ProductLine.h"
#include "client/slipkit/ProductPrices.h"
#include "client/slipkit/RatePrices.h"
#include "client/slipkit/RecordValues.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/LineCalculatorInterfaces.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/rs/CWrapRs.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"

namespace j9460 {
namespace {

using com::Currency;

using nuvclient::masters::kByCode;
using nuvclient::masters::kByRowId;
// The highest bit here is bit 24, so the bits 28 to 30 that InputConfigMask adds for the project
// classes cannot collide with it.
constexpr int32_t kInputSwitches = 0x1FFB0F7;

// The first row of a reader's answer, or none.
ado::RecordsetPtr FirstRow(components::IMasterReader* reader, int32_t keyKind,
                           const com::Variant& key, int32_t date) {
  // A missing reader is raised as an error, so that callers do not take it for "no such row",
  // which is the empty pointer returned below.
  if (reader == nullptr)
    throw com::ComError(com::E_POINTER);
  ado::RecordsetPtr rows;
  com::ThrowIfFailedWithInfo(reader->GetMasterRs(keyKind, key, date, &rows));
  if (!rows || rows->IsEOF())
    return {};
  rows->MoveFirst();
  return rows;
}

// Null and empty values give an empty string. Only trailing spaces go, so "0012  " becomes "0012";
// leading spaces stay.
std::u16string Trimmed(const com::Variant& value) {
  std::string text = value.IsNull() || value.IsEmpty() ? std::string() : value.ToText();
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return com::text::ToUtf16(text);
}

}  // namespace

// Two lookups at the same slip date: the department by its code, then the warehouse by the row id
// found in the department's row. `warehouse` is assigned only after both have succeeded, and
// SetLineFromProduct relies on that to keep its preset value.
bool LineLookups::GetDepartmentWarehouseCode(const std::u16string& code,
                                             std::u16string& warehouse) const {
  const int32_t date = c_.slip.header().NSykhYmd1;
  const ado::RecordsetPtr department =
      FirstRow(c_.masters.reader(1), kByCode, com::Variant(com::text::FromUtf16(code)), date);
  if (!department)
    return false;
  const int32_t id = nuvtools::LongValue(department->GetValue("SoshikiNEmsSoOldID"));
  // A department without a warehouse of its own leaves the line the product's.
  const ado::RecordsetPtr store = FirstRow(c_.masters.reader(4), kByRowId, com::Variant(id), date);
  if (!store)
    return false;
  warehouse = Trimmed(store->GetValue("NEmsCode"));
  return true;
}

// Returns 0 when no warehouse has this code at the slip date; a failing reader throws instead.
int32_t LineLookups::GetWarehouseId(const std::u16string& code) const {
  const ado::RecordsetPtr store =
      FirstRow(c_.masters.reader(4), kByCode, com::Variant(com::text::FromUtf16(code)),
               c_.slip.header().NSykhYmd1);
  return store ? nuvtools::LongValue(store->GetValue("NEmsOldID")) : 0;
}

// The product's code wins unless it consists of zeros. Product "0005" with department "0012" gives
// "0005", and product "0000" gives "0012". An empty product code also passes the all-zero test and
// yields the department's. An empty department code is tested first and gives "0000", whatever the
// product has.
std::u16string LineLookups::ChooseWarehouseCode(const std::u16string& productCode,
                                                const std::u16string& departmentCode) {
  if (departmentCode.empty())
    return kDefaultWarehouse;
  if (productCode == departmentCode)
    return productCode;
  if (std::ranges::all_of(productCode, [](char16_t c) { return c == u'0'; }))
    return departmentCode;
  return productCode;
}

void LineLookups::SetLineFromProduct(int i) {
  ShipmentSlipLine& l = c_.slip.line(i);
  const ProductRecord& p = c_.product;
  const ShipmentSlipHeader& h = c_.slip.header();
  // The warehouse first: a failing lookup leaves the line as it was.
  const std::u16string productStore(p.NEmsCode.view());
  // Preset with the product's code because the lookup's result is ignored: without a department
  // warehouse both codes are equal, and product "0005" gives "0005" again.
  std::u16string departmentStore = productStore;
  GetDepartmentWarehouseCode(std::u16string(h.NSykhSoshikiCode.view()), departmentStore);
  const std::u16string chosen = ChooseWarehouseCode(productStore, departmentStore);
  const int32_t storeId = GetWarehouseId(chosen);

  // The note and its flag are copied out before the line is reset, since `l = {}` clears them with
  // the rest.
  const int16_t flag = l.NSykdFusenFlag;
  const auto note = l.NSykdFusenString;
  l = {};
  l.NSykdFusenFlag = flag;
  l.NSykdFusenString = note;
  l.NSykdInputDate = nuvtools::Today();
  l.NSykdDkbn = kShipmentKind;
  slipkit::PlaceProductFields<ShipmentSlipLineColumns>(l, p);
  // Code and row id come from the same choice and must be changed together. The id is 0 when the
  // chosen code has no warehouse row.
  l.NSykdNEmsCode.Assign(chosen);
  l.NSykdNEmsSoOldID = storeId;
  // The header decides first: 1 forces 1 and 2 forces 0. With another value the product's own
  // setting applies.
  l.NSykdKomi = h.NSykhNTmsmKan == 1 ? 1 : h.NSykhNTmsmKan == 2 ? 0 : p.NSmsmKomi;
  slipkit::PlaceProductPrices<ShipmentSlipLineColumns>(
      l, {p.NSmsmMkbn, p.NSmsmHyo, p.NSmsmGen, p.NSmsmBaika, p.NDfHako, p.NDfSuryo, p.NSmsmZkbn});
  l.NSykdHanExphID = p.NSmsmHExp;
}

// The whole line travels to the calculator as a one-row recordset, together with the column that
// changed, for example "SURYO" as "NSykdSuryo". The answer is gathered in a copy, and the line is
// assigned once, at the end.
bool LineLookups::EvaluateLineFormula(int i, std::string_view columnKey, bool recalculate) {
  static constexpr std::pair<std::string_view, const char*> kColumns[] = {
      {"IRISU", "NSykdIri"},     {"HAKOSU", "NSykdHako"},   {"SURYO", "NSykdSuryo"},
      {"TANKA", "NSykdTanka"},   {"SITEM1", "NSykdSItem1"}, {"SITEM2", "NSykdSItem2"},
      {"SITEM3", "NSykdSItem3"}, {"UITEM1", "NSykdUItem1"}, {"UITEM2", "NSykdUItem2"},
      {"UITEM3", "NSykdUItem3"}};
  // An unknown key still asks the calculator, with no column.
  std::string column;
  for (const auto& [key, name] : kColumns)
    if (key == columnKey)
      column = name;
  try {
    ShipmentSlipLine& line = c_.slip.line(i);
    auto calculator =
        slipkit::CreateComponent<components::ILineCalculator>(components::kClsidLineCalculator);
    ado::RecordsetPtr sent;
    com::ThrowIfFailedWithInfo(nuvschema::MakeEmptyRecordset("NSykdID", sent));
    sent->AddNew();
    // Each visited field goes into the column of its own name, so the columns of the empty
    // recordset have to match the names VisitFields passes.
    VisitFields(line, [&](std::string_view name, const auto& field) {
      slipkit::SetColumn(*sent, name, slipkit::FieldValue(field));
    });
    sent->Update();
    // The cursor is put on the row just added before the recordset is handed over.
    sent->MoveFirst();
    ado::RecordsetPtr answer;
    com::ThrowIfFailedWithInfo(
        calculator->Calculate(kShipmentKind, sent.get(), column, recalculate, answer));
    if (!answer || answer->IsEOF())
      return false;
    answer->MoveFirst();
    // Read whole before the line takes any of it: a figure it cannot hold changes nothing.
    ShipmentSlipLine updated = line;
    slipkit::ReadColumnValue(answer->GetValue("NSykdIri"), updated.NSykdIri);
    slipkit::ReadColumnValue(answer->GetValue("NSykdHako"), updated.NSykdHako);
    slipkit::ReadColumnValue(answer->GetValue("NSykdSuryo"), updated.NSykdSuryo);
    for (const auto& [name, field] : {std::pair{"NSykdSItem1", &updated.NSykdSItem1},
                                      std::pair{"NSykdSItem2", &updated.NSykdSItem2},
                                      std::pair{"NSykdSItem3", &updated.NSykdSItem3},
                                      std::pair{"NSykdUItem1", &updated.NSykdUItem1},
                                      std::pair{"NSykdUItem2", &updated.NSykdUItem2},
                                      std::pair{"NSykdUItem3", &updated.NSykdUItem3}})
      slipkit::ReadColumnValue(answer->GetValue(name), *field);
    line = updated;
    return true;
  } catch (const com::ComError& error) {
    c_.showComError(error);
    return false;
  }
}

// Looks up by the header's customer id and the line's product id. Unlike the other component calls
// here, an error is not shown to the clerk.
int LineLookups::LoadLastPrices(int i, std::array<PriceHistoryEntry, kLastPrices>& entries) const {
  try {
    const ado::RecordsetPtr answer =
        fronts::LastPrices(c_.slip.header().NSykhLink1OldID, c_.slip.line(i).NSykdNSmsmOldID);
    if (!answer)
      return 0;
    nuvrs::CWrapRs rows(answer);
    return slipkit::ReadEarlierPrices(rows, entries, true);
  } catch (const com::ComError&) {
    // No earlier price to show: the dialog shows an empty table.
    return 0;
  }
}

bool LineLookups::LoadRateCalcData(int i, RateCalcData& data) const {
  // Cleared before anything can fail, so a false result leaves empty prices and not those of an
  // earlier line.
  data = {};
  const ShipmentSlipLine& line = c_.slip.line(i);
  const ShipmentSlipHeader& header = c_.slip.header();
  try {
    auto masters = slipkit::CreateComponent<components::IMasterCodeQuery>(
        components::kClsidMasterCodeQueryComponent);
    ado::RecordsetPtr answer;
    com::ThrowIfFailedWithInfo(masters->Open(components::IMasterCodeQuery::kProductKind,
                                             components::IMasterCodeQuery::kProductPriceQuery,
                                             line.NSykdNSmsmScd.Utf8(), header.NSykhYmd1, answer));
    // A missing recordset counts as an error and is shown by the handler below; a recordset
    // without rows is an unknown product and returns false silently.
    if (!answer)
      throw com::ComError(com::E_POINTER);
    nuvrs::CWrapRs rows(answer);
    if (!rows.is_record_exist())
      return false;
    rows.first();
    const int decimals = line.NSykdTketa;
    // ReadRatePrices gets the header's and the line's tax settings plus two conversions, one
    // adding tax and one taking included tax out. Both use the line's tax rate and price decimals,
    // so the converted prices are rounded the way the line's own prices are.
    data = slipkit::ReadRatePrices(
        rows, header.NSykhNTmsmKake, line.NSykdTketa, line.NSykdKomi,
        [&](Currency& price, bool) { c_.arithmetic.AddTax(line.NSykdTaxRate, price, decimals); },
        [&](Currency& price, bool) {
          c_.arithmetic.RemoveIncludedTax(line.NSykdTaxRate, price, decimals);
        });
    return true;
  } catch (const com::ComError& error) {
    c_.showComError(error);
    return false;
  }
}

// The base switches plus one bit for each project class in use. With classes 1 and 3 in use, inUse
// is 5 and the mask becomes 0x51FFB0F7. Adding works like setting a bit because the added bits are
// still clear. Bits of inUse above the third are ignored.
int32_t LineLookups::InputConfigMask() const {
  int32_t mask = kInputSwitches;
  const int inUse = c_.projectClassesInUse();
  if ((inUse & 1) != 0)
    mask += 0x10000000;
  if ((inUse & 2) != 0)
    mask += 0x20000000;
  if ((inUse & 4) != 0)
    mask += 0x40000000;
  return mask;
}

// True means the dialog call succeeded, not that the clerk changed a setting.
bool LineLookups::OpenInputConfigDialog() const {
  try {
    auto config = slipkit::CreateComponent<components::IInputConfig>(components::kClsidInputConfig);
    int32_t result = 0;
    com::ThrowIfFailedWithInfo(config->ShowDialog(InputConfigMask(), &result));
    return true;
  } catch (const com::ComError& error) {
    c_.showComError(error);
    return false;
  }
}

}  // namespace j9460
