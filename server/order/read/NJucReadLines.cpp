/*
 * Builds the detail line rows of an order slip, either from stored lines or from lines on the
 * screen. Both entry points first create a LineMasters, which walks the lines once to collect ids
 * and reads the masters for one date; AppendLines then walks the lines again and adds one output
 * row for each. The fillers copy the key columns first and take their lookup ids from the output
 * row. They differ when a product is missing: PutStoredLine zeroes the product kinds, while
 * PutScreenLine keeps those the line came with.
 */
#include "server/order/read/NJucReadLines.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TaxCodes.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/ComFailure.h"
#include "server/framework/CompanyTaxCode.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MasterListReads.h"
#include "server/framework/MasterText.h"
#include "server/framework/PJManager.h"
#include "server/order/common/OrderCall.h"
#include "server/order/read/NJucReadHeaderFields.h"
#include "server/order/read/NJucReadMasterRows.h"

namespace nuvnjucregist::read {
namespace {

using com::Variant;
namespace columns = nuvschema::columns;

// Each row is id, code, name in that order; PutProjects addresses them by position.
constexpr std::string_view kProjectColumns[3][3] = {{"NJucdPj1ID", "NJucdPj1Code", "NJucdPj1Name"},
                                                    {"NJucdPj2ID", "NJucdPj2Code", "NJucdPj2Name"},
                                                    {"NJucdPj3ID", "NJucdPj3Code", "NJucdPj3Name"}};

std::string TrimmedText(const ado::Recordset& row, std::string_view column) {
  return framework::TrimmedTrailingSpaces(row, column);
}

// Both flags are true together only when there are no rows, so the test works at any cursor
// position.
bool IsEmpty(const ado::Recordset& rows) {
  return rows.IsBOF() && rows.IsEOF();
}

// The masters the lines of one slip mirror, read once for the slip's date.
class LineMasters {
 public:
  // Reads everything except the default warehouse, so lookups for the lines need no query of their
  // own. It leaves the cursor of `lines` at EOF, and AppendLines moves it back to the first row.
  LineMasters(const OrderCall& call, ado::Recordset& lines, int32_t date, bool readTaxCodes)
      : call_(call), date_(date) {
    auto products =
        call.Create<components::IProductReader>(components::kClsidProductMasterComponent);
    auto warehouses =
        call.Create<components::IWarehouseReader>(components::kClsidWarehouseMasterComponent);
    // A second interface of the warehouse component. It is kept as a member for DefaultWarehouse,
    // while the two readers are needed only inside this constructor.
    codes_ = warehouses.As<components::ITableQueryFactory>();
    if (!codes_)
      throw framework::ComFailure(com::E_NOINTERFACE, std::nullopt);

    // One entry per line, duplicates and zero ids included: the lists answer each id once.
    std::vector<int32_t> productIds;
    std::vector<int32_t> warehouseIds;
    // MoveFirst needs a row, so a slip without lines skips the loop and the list reads get empty
    // id lists.
    if (!IsEmpty(lines)) {
      for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
        productIds.push_back(LongValue(lines, "NJucdNSmsmOldID"));
        warehouseIds.push_back(LongValue(lines, "NJucdNEmsSoOldID"));
      }
    }

    ado::RecordsetPtr rows =
        framework::ReadProductsAt(*products, call.userContext, productIds, date);
    if (rows && !IsEmpty(*rows)) {
      for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
        ProductRecord product = ReadProductRow(*rows);
        // Keyed by the id in the row itself; if an id comes back more than once, the last row
        // stands. An id without a row at the date simply has no entry.
        products_.insert_or_assign(product.oldId, std::move(product));
      }
    }
    rows = framework::ReadWarehousesAt(*warehouses, call.userContext, warehouseIds, date);
    if (rows && !IsEmpty(*rows)) {
      for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
        WarehouseRecord warehouse = ReadWarehouseRow(*rows);
        warehouses_.insert_or_assign(warehouse.oldId, std::move(warehouse));
      }
    }

    // The tax code master is a plain COM error when it cannot be made, as any of its calls.
    com::ComPtr<components::IMasterQuery> taxMaster;
    // Created even when the codes are not going to be read, so a failure here also stops the
    // reading of a purchase order.
    framework::CheckComResult(
        com::CreateInstance(components::kClsidTaxCodeMasterComponent, taxMaster));
    // When skipped, the list stays empty and KnowsTaxCode answers false for every code.
    if (readTaxCodes) {
      taxCodes_ = framework::ReadCompanyTaxCodes(*taxMaster, call.userContext);
    }
  }

  // The pointer stays valid for the life of this object, because the maps do not change after
  // construction.
  const ProductRecord* Product(int32_t oldId) const {
    const auto found = products_.find(oldId);
    return found == products_.end() ? nullptr : &found->second;
  }
  const WarehouseRecord* Warehouse(int32_t oldId) const {
    const auto found = warehouses_.find(oldId);
    return found == warehouses_.end() ? nullptr : &found->second;
  }

  // The default warehouse (code "0000") at the slip date; none when it has no row then. Asked
  // for each line that misses its own warehouse.
  std::optional<WarehouseRecord> DefaultWarehouse() const {
    ado::RecordsetPtr row = framework::ComponentQuery::Rows(*codes_, database::kTableNEms)
                                .Equal("NEmsDkbn", Variant(int16_t{1}))
                                .Equal("NEmsCode", Variant("0000"))
                                .Equal("NEmsSkbn", Variant(int16_t{41}))
                                .ReferenceDate(date_)
                                .Open(call_.userContext, 3, 3, 1);
    // A missing default warehouse is an ordinary answer here, left to the caller to handle, and
    // raises no error.
    if (!row || IsEmpty(*row))
      return std::nullopt;
    row->MoveFirst();
    return ReadWarehouseRow(*row);
  }

  // The kind of a tax code in the tax code master (by the code's form when the master has no row
  // for it; 0 for an empty code).
  int16_t TaxCodeKind(std::string_view code) const {
    return nuvtools::TaxCodeKind(taxCodes_, code);
  }
  // Whether the master holds the code at all.
  bool KnowsTaxCode(std::string_view code) const {
    for (const nuvtools::TaxCodeRecord& record : taxCodes_) {
      // Only the master's code is trimmed here; the caller must pass a code already free of
      // trailing blanks, as TrimmedText delivers it. A master code "10 " then matches "10", but an
      // argument "10 " would match nothing.
      if (com::text::TrimRightBlanks(record.TaxRateCode) == code)
        return true;
    }
    return false;
  }

 private:
  // A reference, which suffices because each LineMasters lives only within the function that
  // received the call.
  const OrderCall& call_;
  const int32_t date_;
  com::ComPtr<components::ITableQueryFactory> codes_;
  std::map<int32_t, ProductRecord> products_;
  std::map<int32_t, WarehouseRecord> warehouses_;
  std::vector<nuvtools::TaxCodeRecord> taxCodes_;
};

// The warehouse of a goods line: its own at the date, else the default one, whose id replaces the
// line's. Without a default warehouse the line keeps its id and shows no code.
void PutGoodsWarehouse(ado::Recordset& out, const LineMasters& masters) {
  // Reads the id from the output row, so the key columns must have been copied before.
  if (const WarehouseRecord* own = masters.Warehouse(LongValue(out, "NJucdNEmsSoOldID"))) {
    out.SetValue("NJucdNEmsCode", Variant(own->code));
    return;
  }
  if (const std::optional<WarehouseRecord> fallback = masters.DefaultWarehouse()) {
    // Id and code change together. If a line names 12, which has no row at the date, and the
    // default warehouse has id 3, the output shows 3 with the default's code. A later copy of
    // NJucdNEmsSoOldID from the line would undo this.
    out.SetValue("NJucdNEmsSoOldID", Variant(fallback->oldId));
    out.SetValue("NJucdNEmsCode", Variant(fallback->code));
    return;
  }
  out.SetValue("NJucdNEmsCode", Variant(""));
}

void PutProjects(ado::Recordset& out, const ado::Recordset& line,
                 const framework::CPJManager& projects) {
  // The loop variable hides the namespace alias of the same name, so the schema's column lists
  // cannot be reached through it inside this loop.
  for (const auto& columns : kProjectColumns) {
    const Variant stored = line.GetValue(columns[0]);
    // A null or an id of another type is looked up as 0; the type is tested before the value is
    // read.
    const int32_t id = stored.vt() == com::VT_I4 ? stored.i4() : 0;
    const framework::ProjectRecord* project = projects.FindProject(id);
    // An id the cache does not hold is written as 0 beside empty texts, so the output never shows
    // an id without its project.
    out.SetValue(columns[0], Variant(project != nullptr ? project->id : int32_t{0}));
    out.SetValue(columns[1], Variant(project != nullptr ? project->code : std::string()));
    out.SetValue(columns[2], Variant(project != nullptr ? project->name : std::string()));
  }
}

void PutStoredLine(ado::Recordset& out, const ado::Recordset& line, const LineMasters& masters,
                   const framework::CPJManager& projects, bool orderReceived) {
  Copy(out, line, columns::kNJucdReadKey);
  // Read from the output row, so it depends on the key columns copied just above.
  const int16_t lineKind = ShortValue(out, "NJucdMkbn");
  if (const ProductRecord* product = masters.Product(LongValue(out, "NJucdNSmsmOldID"))) {
    out.SetValue("NJucdNSmsmScd", Variant(product->code));
    // A tax line gets stock kind 0 even when its product has another one; the other product kinds
    // are taken over for every line kind.
    out.SetValue("NJucdNSmsmZkbn", Variant(lineKind == kTaxLine ? int16_t{0} : product->stockKind));
    out.SetValue("NJucdNSmsmKomi", Variant(product->taxIncluded));
    out.SetValue("NJucdNSmsmReducedTaxHan", Variant(product->reducedSales));
    out.SetValue("NJucdNSmsmReducedTaxShi", Variant(product->reducedPurchase));
  } else {
    // Code and kinds are all reset, so a line whose product has no row at the date shows no
    // product values. Its product id stays.
    out.SetValue("NJucdNSmsmScd", Variant(""));
    for (std::string_view kind : columns::kNJucdProductKinds)
      out.SetValue(kind, Variant(int16_t{0}));
  }
  // Only goods lines look for a warehouse; for other kinds the code is emptied without a lookup.
  if (lineKind == kGoodsLine)
    PutGoodsWarehouse(out, masters);
  else
    out.SetValue("NJucdNEmsCode", Variant(""));
  Copy(out, line, columns::kNJucdReadLineValues);
  // Always starts at zero on this path and is not taken from the stored line, whereas
  // PutScreenLine copies the value it is given.
  out.SetValue("NJucdJHZan", Variant(com::Currency()));
  PutProjects(out, line, projects);
  Copy(out, line, columns::kNJucdReadTail);
  // Comes after the copies because the tax code is read from the output row. For purchase orders
  // the kind is 0 and the code is not looked at.
  out.SetValue(
      "NJucdTaxCodeKbn",
      Variant(orderReceived ? masters.TaxCodeKind(TrimmedText(out, "NJucdTaxCode")) : int16_t{0}));
}

void PutScreenLine(ado::Recordset& out, const ado::Recordset& line, const LineMasters& masters,
                   const framework::CPJManager& projects, int32_t date) {
  Copy(out, line, columns::kNJucdReadKey);
  const int16_t lineKind = ShortValue(out, "NJucdMkbn");
  // Tax lines bypass the product and warehouse masters, so a change in a master does not alter
  // them on a refresh.
  if (lineKind == kTaxLine) {
    // A tax line keeps what it was made with; its product kinds get a defined value.
    Copy(out, line, columns::kNJucdTaxLineKept);
    for (std::string_view kind : columns::kNJucdTaxLineDefaults)
      out.SetValue(kind, Variant(int16_t{0}));
  } else {
    const ProductRecord* product = masters.Product(LongValue(out, "NJucdNSmsmOldID"));
    // Being in the map is not enough on this path: the record must also pass its own validity test
    // for the slip date.
    if (product != nullptr && product->IsValidAt(date)) {
      out.SetValue("NJucdNSmsmScd", Variant(product->code));
      out.SetValue("NJucdNSmsmZkbn", Variant(product->stockKind));
      out.SetValue("NJucdNSmsmKomi", Variant(product->taxIncluded));
      out.SetValue("NJucdNSmsmReducedTaxHan", Variant(product->reducedSales));
      out.SetValue("NJucdNSmsmReducedTaxShi", Variant(product->reducedPurchase));
    } else {
      out.SetValue("NJucdNSmsmScd", Variant(""));
      // Only the code is emptied; the product kinds stay as the screen had them, so the line keeps
      // its tax and stock treatment.
      Copy(out, line, columns::kNJucdProductKinds);
    }
    // Other line kinds keep the warehouse code from the screen, where PutStoredLine would empty
    // it.
    if (lineKind == kGoodsLine)
      PutGoodsWarehouse(out, masters);
    else
      Copy(out, line, "NJucdNEmsCode");
  }
  Copy(out, line, columns::kNJucdReadLineValues);
  Copy(out, line, "NJucdJHZan");
  PutProjects(out, line, projects);
  Copy(out, line, columns::kNJucdReadTail);
  int16_t taxCodeKind = 0;
  // Tested on each line's own slip kind. A code in the master gives the master's kind. For a code
  // not in it, a non-zero kind derived from its form wins; only when that is 0 does the line's
  // kind count. If the form gives 0 and the line carries 2, the result is 2.
  if (ShortValue(line, "NJucdDkbn") == kOrderReceivedSlip) {
    const std::string code = TrimmedText(out, "NJucdTaxCode");
    // A code the master does not know keeps the kind the line came with.
    taxCodeKind = masters.KnowsTaxCode(code) || masters.TaxCodeKind(code) != 0
                      ? masters.TaxCodeKind(code)
                      : ShortValue(line, "NJucdTaxCodeKbn");
  }
  out.SetValue("NJucdTaxCodeKbn", Variant(taxCodeKind));
}

// One output row per given line, in order, each filled by `put`.
template <class Put>
void AppendLines(ado::Recordset& result, ado::Recordset& lines, Put&& put) {
  // An empty input adds no rows and leaves `result` untouched; the check also keeps MoveFirst from
  // running without a row.
  if (IsEmpty(lines))
    return;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext())
    ado::AppendRow(result, [&](ado::Recordset& out) { put(out, lines); });
}

}  // namespace

com::HRESULT ReadDetailLines(const OrderCall& call, const framework::CPJManager& projects,
                             ado::Recordset& result, ado::Recordset& stored,
                             const ado::Recordset& header) {
  // Date and slip kind come from the header's current row and apply to all lines, so the caller
  // must have positioned the header.
  const int32_t date = LongValue(header, "NJuchYmd1");
  const bool orderReceived = ShortValue(header, "NJuchDkbn") == kOrderReceivedSlip;
  // Must be complete before AppendLines starts, because both move the cursor of the same
  // recordset.
  const LineMasters masters(call, stored, date, orderReceived);
  AppendLines(result, stored, [&](ado::Recordset& out, const ado::Recordset& line) {
    PutStoredLine(out, line, masters, projects, orderReceived);
  });
  // The only value this function returns; failures raised on the way leave as exceptions.
  return com::S_OK;
}

com::HRESULT RefreshDetailLines(const OrderCall& call, const framework::CPJManager& projects,
                                ado::Recordset& result, ado::Recordset& screen, int32_t slipDate) {
  // Stays false for a screen without lines, in which case the tax codes are not read.
  bool orderReceived = false;
  if (!IsEmpty(screen)) {
    screen.MoveFirst();
    // Taken from the first line alone, and it decides whether the tax codes are read for all of
    // them. PutScreenLine then tests each line's own kind, so the lines of one screen need to
    // share a single slip kind.
    orderReceived = ShortValue(screen, "NJucdDkbn") == kOrderReceivedSlip;
  }
  const LineMasters masters(call, screen, slipDate, orderReceived);
  AppendLines(result, screen, [&](ado::Recordset& out, const ado::Recordset& line) {
    // The date is passed on as well because the filler tests each product's validity itself.
    PutScreenLine(out, line, masters, projects, slipDate);
  });
  return com::S_OK;
}

}  // namespace nuvnjucregist::read
