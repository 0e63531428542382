#include "server/shipment/read/NSykReadLines.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/tools/NumericValues.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadLineMasters.h"

namespace nuvnsykregist::read {
namespace {

using com::Variant;

constexpr int16_t kGoodsLine = 0;
constexpr int16_t kTaxLine = 7;

// The stored columns copied as they are, in the order of the record (the master fields and the
// projects come between them).
constexpr std::string_view kKeyColumns[] = {"NSykdID",         "NsykdDkbn",       "NSykdNHedID",
                                            "NSykdEda",        "NSykdNSmsmOldID", "NSykdMkbn",
                                            "NSykdNEmsSoOldID"};
constexpr std::string_view kLineColumns[] = {"NSykdTax",
                                             "NSykdTaxRate",
                                             "NSykdKomi",
                                             "NSykdTketa",
                                             "NSykdSketa",
                                             "NSykdMei",
                                             "NSykdKikaku",
                                             "NSykdColor",
                                             "NSykdSize",
                                             "NSykdIri",
                                             "NSykdHako",
                                             "NSykdSuryo",
                                             "NSykdRuikei",
                                             "NSykdRuikei2",
                                             "NSykdSumiFlg",
                                             "NSykdOtiFlg",
                                             "NSykdEndUriDate",
                                             "NSykdTani",
                                             "NSykdTanka",
                                             "NSykdGentan",
                                             "NSykdKingaku",
                                             "NSykdGenka",
                                             "NSykdBiko",
                                             "NSykdBaitan",
                                             "NSykdBaika",
                                             "NSykdMark",
                                             "NSykdHyo",
                                             "NSykdHyo2",
                                             "NSykdArari",
                                             "NSykdSotozei",
                                             "NSykdUchizei",
                                             "NSykdHasu",
                                             "NSykdNJucdID",
                                             "NSykdFusenFlag",
                                             "NSykdFusenString",
                                             "NSykdInputDate",
                                             "NSykdConditionClass",
                                             "NSykdUpdateTime",
                                             "NSykdProgramClass",
                                             "NsykdSiji"};
constexpr std::string_view kTailColumns[] = {
    "NSykdInt1",   "NSykdInt2",    "NSykdInt3",      "NSykdInt4",       "NSykdInt5",
    "NSykdMoney1", "NSykdMoney2",  "NSykdMoney3",    "NSykdMoney4",     "NSykdMoney5",
    "NSykdChar1",  "NSykdChar2",   "NSykdChar3",     "NSykdVendorType", "NSykdHanExphID",
    "NSykdSItem1", "NSykdSItem2",  "NSykdSItem3",    "NSykdUItem1",     "NSykdUItem2",
    "NSykdUItem3", "NSykdTaxCode", "NSykdTaxRateShi"};
constexpr std::string_view kProjectColumns[3][3] = {{"NSykdPj1ID", "NSykdPj1Code", "NSykdPj1Name"},
                                                    {"NSykdPj2ID", "NSykdPj2Code", "NSykdPj2Name"},
                                                    {"NSykdPj3ID", "NSykdPj3Code", "NSykdPj3Name"}};

// A field found by name once for all lines; a name the recordset lacks fails as a by-name access
// would.
int32_t IndexOf(const ado::Recordset& rows, std::string_view name) {
  const int32_t index = rows.FieldIndex(name);
  if (index < 0)
    throw com::ComError(com::ADO_E_ITEMNOTFOUND, "No field \"" + std::string(name) + "\"");
  return index;
}

// Where each field of a result row comes from: 200 lines of about ninety fields, so the fields
// are found by name once, not per line.
struct LineLayout {
  LineLayout(const ado::Recordset& result, const ado::Recordset& stored) {
    AddCopies(result, stored, kKeyColumns);
    AddCopies(result, stored, kLineColumns);
    AddCopies(result, stored, kTailColumns);
    scd = IndexOf(result, "NSykdNSmsmScd");
    stockKind = IndexOf(result, "NSykdNSmsmZkbn");
    taxIncluded = IndexOf(result, "NSykdNSmsmKomi");
    reducedSales = IndexOf(result, "NSykdNSmsmReducedTaxHan");
    reducedPurchase = IndexOf(result, "NSykdNSmsmReducedTaxShi");
    warehouseId = IndexOf(result, "NSykdNEmsSoOldID");
    warehouseCode = IndexOf(result, "NSykdNEmsCode");
    taxCodeKind = IndexOf(result, "NSykdTaxCodeKbn");
    storedProduct = IndexOf(stored, "NSykdNSmsmOldID");
    storedLineKind = IndexOf(stored, "NSykdMkbn");
    storedWarehouse = IndexOf(stored, "NSykdNEmsSoOldID");
    storedTaxCode = IndexOf(stored, "NSykdTaxCode");
    for (size_t p = 0; p < 3; ++p) {
      for (size_t c = 0; c < 3; ++c)
        projects[p][c] = IndexOf(result, kProjectColumns[p][c]);
      storedProjects[p] = IndexOf(stored, kProjectColumns[p][0]);
    }
  }

  template <size_t N>
  void AddCopies(const ado::Recordset& result, const ado::Recordset& stored,
                 const std::string_view (&names)[N]) {
    for (std::string_view name : names)
      copies.emplace_back(IndexOf(result, name), IndexOf(stored, name));
  }

  std::vector<std::pair<int32_t, int32_t>> copies;  // result field, stored field
  int32_t scd, stockKind, taxIncluded, reducedSales, reducedPurchase;
  int32_t warehouseId, warehouseCode, taxCodeKind;
  int32_t storedProduct, storedLineKind, storedWarehouse, storedTaxCode;
  std::array<std::array<int32_t, 3>, 3> projects{};  // id, code, name of projects 1 to 3
  std::array<int32_t, 3> storedProjects{};
};

int32_t LongAt(const ado::Recordset& stored, int32_t index) {
  return nuvtools::LongValue(stored.ValueRef(index));
}
int16_t ShortAt(const ado::Recordset& stored, int32_t index) {
  return nuvtools::ShortValue(stored.ValueRef(index));
}
std::string TrimmedAt(const ado::Recordset& stored, int32_t index) {
  const Variant& value = stored.ValueRef(index);
  if (value.IsNull() || value.IsEmpty())
    return std::string();
  return com::text::TrimRightBlanks(value.ToText());
}

void PutMasters(std::vector<Variant>& row, const ado::Recordset& stored, const LineLayout& at,
                LineMasters& masters) {
  const int16_t lineKind = ShortAt(stored, at.storedLineKind);
  if (const ProductRow* product = masters.Product(LongAt(stored, at.storedProduct))) {
    row[at.scd] = Variant(product->code);
    row[at.stockKind] = Variant(lineKind == kTaxLine ? int16_t{0} : product->stockKind);
    row[at.taxIncluded] = Variant(product->taxIncluded);
    row[at.reducedSales] = Variant(product->reducedSales);
    row[at.reducedPurchase] = Variant(product->reducedPurchase);
  } else {
    row[at.scd] = Variant("");
    for (const int32_t field : {at.stockKind, at.taxIncluded, at.reducedSales, at.reducedPurchase})
      row[field] = Variant(int16_t{0});
  }
  if (lineKind != kGoodsLine) {
    row[at.warehouseCode] = Variant("");
  } else if (const WarehouseRow* own = masters.Warehouse(LongAt(stored, at.storedWarehouse))) {
    row[at.warehouseCode] = Variant(own->code);
  } else {
    const WarehouseRow& fallback = masters.DefaultWarehouse();
    row[at.warehouseId] = Variant(fallback.oldId);
    row[at.warehouseCode] = Variant(fallback.code);
  }
}

void PutProjects(std::vector<Variant>& row, const ado::Recordset& stored, const LineLayout& at,
                 const ShipmentProjects& projects) {
  for (size_t p = 0; p < 3; ++p) {
    const framework::ProjectRecord* project =
        projects.FindProject(LongAt(stored, at.storedProjects[p]));
    row[at.projects[p][0]] = Variant(project != nullptr ? project->id : int32_t{0});
    row[at.projects[p][1]] = Variant(project != nullptr ? project->code : std::string());
    row[at.projects[p][2]] = Variant(project != nullptr ? project->name : std::string());
  }
}

}  // namespace

void FillDetailResult(const ShipmentCall& call, ado::Recordset& result, ado::Recordset& stored,
                      const ado::Recordset& header) {
  const int32_t date = nuvtools::LongValue(header, "NSykhYmd1");
  LineMasters masters(call, stored, {"NSykdNSmsmOldID", "NSykdNEmsSoOldID"}, date);
  if (stored.RecordCount() <= 0)
    return;
  const LineLayout at(result, stored);
  const auto fields = static_cast<size_t>(result.FieldCount());
  std::vector<Variant> row;
  for (stored.MoveFirst(); !stored.IsEOF(); stored.MoveNext()) {
    row.assign(fields, Variant::Null());
    for (const auto& [to, from] : at.copies)
      row[to] = stored.ValueRef(from);
    PutMasters(row, stored, at, masters);
    PutProjects(row, stored, at, call.base.projects());
    row[at.taxCodeKind] = Variant(masters.TaxCodeKind(TrimmedAt(stored, at.storedTaxCode)));
    result.AppendRow(row);
  }
}

}  // namespace nuvnsykregist::read
