/*
 * Turns the lines of a stored source slip into new sales lines. The products and warehouses of all
 * source lines are read once into caches, and the lines are then walked in order: finished and
 * consumption tax lines are dropped, and the others are checked and written. The first line that
 * fails a check ends the walk and puts 1 into the new header's NDfhResult. A written line mixes
 * values copied from the source, product values as of the sales date and amounts reduced to what
 * is still open. The sales date, the rounding and the tax helper must all be set up before the
 * first line is written.
 */
#include "server/sales/read/NDfReadSourceLines.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/CalcBaika.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MasterListReads.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesMasterRows.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadProjects.h"
#include "server/sales/read/NDfReadSourceTables.h"
#include "server/sales/read/NDfReadSourceTax.h"
#include "server/sales/read/NDfReadSourceTotals.h"
#include "server/sales/read/NDfReadWarehouses.h"

namespace nuvndfregist {
namespace {

using com::Currency;
using com::Variant;
using nuvtools::AmountValue;

constexpr int16_t kGoodsLine = 0;
constexpr int16_t kDirectSalesDenku = 6;

// The columns a new line copies from the source line of the same name after the prefix.
constexpr const char* kProductCopies[] = {"NSmsmOldID",  "Mkbn",       "Tax",    "Komi",   "Tketa",
                                          "Sketa",       "Mei",        "Kikaku", "Color",  "Size",
                                          "NEmsSoOldID", "VendorType", "Int1",   "Int2",   "Int3",
                                          "Int4",        "Int5",       "Money1", "Money2", "Money3",
                                          "Money4",      "Money5",     "Char1",  "Char2",  "Char3"};
// Kept apart from the product columns because WriteLine copies these later, directly before the
// price conversion and the open-quantity step that change them.
constexpr const char* kQuantityCopies[] = {"Iri",     "Hako",  "Suryo",  "Tani",  "Tanka", "Gentan",
                                           "Kingaku", "Genka", "Baitan", "Baika", "Hyo",   "Hyo2"};
constexpr const char* kTailCopies[] = {"HanExphID", "SItem1", "SItem2", "SItem3",
                                       "UItem1",    "UItem2", "UItem3"};

class SourceLineBuilder {
 public:
  SourceLineBuilder(ReadCall& call, int16_t kind)
      : call_(call),
        kind_(kind),
        prefix_(TablesOf(kind).line),
        products_(CreateComponent<components::IProductReader>(
            components::kClsidProductMasterComponent, call.errorText)),
        warehouseMaster_(CreateComponent<components::IWarehouseReader>(
            components::kClsidClassificationCodeComponent, call.errorText)),
        rates_(CreateComponent<components::ITableQueryFactory>(
            components::kClsidTaxRatePeriodComponent, call.errorText)),
        company_(CreateComponent<components::IMasterQuery>(
            components::kClsidCompanySettingsComponent, call.errorText)),
        tax_(call, kind, *company_, *rates_) {
    // The second interface of the warehouse component, used for table queries when a line's
    // warehouse has to be replaced. It is asked for here so that a component without it fails
    // before any line is built.
    codes_ = warehouseMaster_.As<components::ITableQueryFactory>();
    if (!codes_)
      RaiseStep(call_.errorText, NDFREG_E_CREATE_IF, kCreateInterfaceMessage);
  }

  // Answers S_OK for a refusal too, so the caller has to look at NDfhResult. Lines added before
  // the refused one stay in `result`. A source without lines gives no rows and leaves the header's
  // result as it was.
  com::HRESULT Build(ado::Recordset& header, const ado::Recordset& sourceHeader,
                     ado::Recordset& source, ado::Recordset& result) {
    tax_.SetBaseDate(header, sourceHeader);
    // Needed before LoadMasters, which reads the masters as of this date.
    date_ = LongValue(header, "NDfhYmd1");
    LoadMasters(source);
    // The company's rounding of the kind, read once for every amount of the call.
    fraction_ = GetRoundingSettings(call_, kind_);
    tax_.Prepare(header, sourceHeader, fraction_);

    // Counts written lines only, starting at 0: if the second of three source lines is skipped,
    // the new lines are numbered 0 and 1.
    int16_t number = 0;
    if (source.RecordCount() == 0)
      return com::S_OK;
    for (source.MoveFirst(); !source.IsEOF(); source.MoveNext()) {
      // Skipping comes before the checks, so a finished line whose product or project is no longer
      // valid does not refuse the slip.
      if (Skipped(source))
        continue;
      // The test for a missing product must stay first, since the next one reads through the
      // iterator. A cached product is still checked against its validity on the sales date.
      const auto found = productCache_.find(LongValue(source, Src("NSmsmOldID")));
      if (found == productCache_.end() || !ProductValid(found->second) || !WarehouseValid(source) ||
          !ProjectsValid(source)) {
        header.SetValue("NDfhResult", Variant(int32_t{1}));
        header.Update();
        return com::S_OK;
      }
      result.AddNew();
      WriteLine(result, header, source, found->second, number++);
      result.Update();
    }
    return com::S_OK;
  }

 private:
  std::string Src(const char* suffix) const { return prefix_ + suffix; }

  // Fills both caches with one master read each instead of one per line. An id the master does not
  // answer is simply absent from its cache, and the later steps take that as not valid on the
  // sales date. The walk leaves `source` at its end, so Build moves back to the first line.
  void LoadMasters(ado::Recordset& source) {
    productCache_.clear();
    warehouseCache_.clear();
    // Every line, taken or not, duplicates and zero ids included: the masters answer each id
    // once.
    std::vector<int32_t> productIds;
    std::vector<int32_t> warehouseIds;
    if (source.RecordCount() > 0) {
      for (source.MoveFirst(); !source.IsEOF(); source.MoveNext()) {
        productIds.push_back(LongValue(source, Src("NSmsmOldID")));
        warehouseIds.push_back(LongValue(source, Src("NEmsSoOldID")));
      }
    }
    ado::RecordsetPtr rows =
        framework::ReadProductsAt(*products_, call_.userContext, productIds, date_);
    if (rows && rows->RecordCount() > 0) {
      for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
        ProductRow product = framework::ReadProductMasterRow(*rows);
        // The index is evaluated before the assignment moves the row, so the key is still the
        // product's own id.
        productCache_[product.oldId] = std::move(product);
      }
    }
    rows = framework::ReadWarehousesAt(*warehouseMaster_, call_.userContext, warehouseIds, date_);
    if (rows && rows->RecordCount() > 0) {
      for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
        WarehouseRow warehouse = framework::ReadWarehouseMasterRow(*rows);
        warehouseCache_[warehouse.oldId] = std::move(warehouse);
      }
    }
  }

  // The finished flag is tested for every kind but the estimate. The source's consumption tax
  // lines are not carried over for any kind.
  bool Skipped(const ado::Recordset& source) const {
    if (kind_ != kEstimate && ShortValue(source, Src("SumiFlg")) == 1)
      return true;
    return ShortValue(source, Src("Mkbn")) == kConsumptionTaxLine;
  }

  bool ProductValid(const ProductRow& product) const { return product.IsValidAt(date_); }

  // A shipment's goods line must leave from a warehouse valid on the sales date.
  bool WarehouseValid(const ado::Recordset& source) const {
    // Other kinds pass here even with a warehouse that is no longer valid, because WriteWarehouse
    // finds a substitute. A shipment's goods line is refused instead of being moved to another
    // warehouse.
    if (kind_ != kShipmentSlip || ShortValue(source, "NSykdMkbn") != kGoodsLine)
      return true;
    return warehouseCache_.contains(LongValue(source, "NSykdNEmsSoOldID"));
  }

  // Unlike the header step this also covers project slot 1, and it is tested for each line taken.
  bool ProjectsValid(const ado::Recordset& source) const {
    return ProjectsStartedBy(call_, source, prefix_, {"Pj1ID", "Pj2ID", "Pj3ID"}, date_);
  }

  // The order of the steps matters, as later ones read what earlier ones put into the line: the
  // warehouse step needs the copied line class and warehouse id, and the open quantity needs the
  // copied prices and amounts.
  void WriteLine(ado::Recordset& line, const ado::Recordset& header, const ado::Recordset& source,
                 const ProductRow& product, int16_t number) {
    line.SetValue("NDfID", Variant(int32_t{0}));
    line.SetValue("NDfDkbn", header.GetValue("NDfhDkbn"));
    line.SetValue("NDfNHedID", Variant(int32_t{0}));
    // The sales date split by integer division: 20240315 gives year 2024, month 3 and day 15.
    line.SetValue("NDfY", Variant(static_cast<int16_t>(date_ / 10000)));
    line.SetValue("NDfM", Variant(static_cast<int16_t>(date_ / 100 % 100)));
    line.SetValue("NDfD", Variant(static_cast<int16_t>(date_ % 100)));
    line.SetValue("NDfEda", Variant(number));

    // Code, stock kind and tax settings come from the product master as of the sales date, while
    // the name and other descriptive columns are copied from the source line below.
    SetText(line, "NDfNSmsmScd", product.code);
    line.SetValue("NDfNSmsmZkbn", Variant(product.stockKind));
    line.SetValue("NDfNSmsmKomi", Variant(product.taxIncluded));
    line.SetValue("NDfNSmsmReducedTaxHan", Variant(product.reducedSales));
    line.SetValue("NDfNSmsmReducedTaxShi", Variant(product.reducedPurchase));

    Copy(line, source, kProductCopies);
    tax_.SetRates(line, source, product);
    WriteWarehouse(line, product);
    // Read from the new line, so it is valid only after the product columns have been copied.
    const bool goods = ShortValue(line, "NDfMkbn") == kGoodsLine;
    line.SetValue("NDfKu", Variant(goods ? int16_t{0} : int16_t{9}));
    Copy(line, source, kQuantityCopies);
    // Stands between the copy and the open-quantity step, so the reduced amounts are worked out
    // from the prices as this call leaves them.
    tax_.ConvertIncludedPrices(line, source);
    if (goods)
      TakeOpenQuantity(line, source);

    line.SetValue("NDfBiko", source.GetValue(Src("Biko")));
    // An order-table line links by its own id. A shipment line passes on the order line it came
    // from and adds its own id in NDfNSykdID. An estimate leaves both links 0.
    line.SetValue("NDfNJucdID", kind_ == kEstimate       ? Variant(int32_t{0})
                                : kind_ == kShipmentSlip ? source.GetValue("NSykdNJucdID")
                                                         : source.GetValue("NJucdID"));
    line.SetValue("NDfNSykdID",
                  kind_ == kShipmentSlip ? source.GetValue("NSykdID") : Variant(int32_t{0}));
    line.SetValue("NDfMark", Variant(Mark(header, source, goods)));

    line.SetValue("NDfArari", Variant(Currency()));
    // Comes after TakeOpenQuantity, so the line already holds the amounts of the open quantity and
    // not those of the whole source line.
    tax_.SetTaxAmounts(line);
    line.SetValue("NDfSumiFlg", Variant(int16_t{0}));
    line.SetValue("NDfKo", Variant(kind_ == kPurchaseOrderSlip ? product.accountKind : int16_t{0}));
    line.SetValue("NDfDfID", Variant(int32_t{0}));
    line.SetValue("NDfAccountOldID", Variant(int32_t{0}));
    for (std::string_view column : nuvschema::columns::kNDfLineAccounts)
      line.SetValue(column, Variant(""));
    tax_.SetTaxCode(line, source, product);

    line.SetValue("NDfFusenFlag", Variant(int16_t{0}));
    line.SetValue("NDfFusenString", Variant(""));
    line.SetValue("NDfInputDate", Variant(int32_t{0}));
    line.SetValue("NDfTankaDT", Variant(0.0));
    // The new line starts with its own class 1; the source line's value is not taken over.
    line.SetValue("NDfConditionClass", Variant(int16_t{1}));
    line.SetValue("NDfUpdateTime", Variant(0.0));
    line.SetValue("NDfProgramClass", header.GetValue("NDfhProgramClass"));
    line.SetValue("NDfLink1OldID", Variant(int32_t{0}));
    for (std::string_view column : nuvschema::columns::kNDfLineParties)
      line.SetValue(column, Variant(""));
    line.SetValue("NDfTankaFlag", Variant(int16_t{1}));
    line.SetValue("NDfSiji", Variant(int16_t{0}));
    WriteProjects(line, source);
    Copy(line, source, kTailCopies);
  }

  // The array length is deduced, so a suffix added to one of the lists is picked up without
  // further change. It is then read from every source kind under that kind's prefix.
  template <size_t N>
  void Copy(ado::Recordset& line, const ado::Recordset& source, const char* const (&suffixes)[N]) {
    for (const char* suffix : suffixes)
      line.SetValue(std::string("NDf") + suffix, source.GetValue(Src(suffix)));
  }

  // Chooses in three steps: the source line's warehouse if it was valid on the sales date, else
  // the product's own, else the default one. Lines other than goods get a blank code, while the id
  // copied from the source stays.
  void WriteWarehouse(ado::Recordset& line, const ProductRow& product) {
    if (ShortValue(line, "NDfMkbn") != kGoodsLine) {
      line.SetValue("NDfNEmsCode", Variant(""));
      return;
    }
    const auto cached = warehouseCache_.find(LongValue(line, "NDfNEmsSoOldID"));
    if (cached != warehouseCache_.end()) {
      SetText(line, "NDfNEmsCode", cached->second.code);
      return;
    }
    // The line's warehouse is no longer valid: the product's own, or the default one.
    line.SetValue("NDfNEmsSoOldID", Variant(product.warehouseOldId));
    SetText(line, "NDfNEmsCode", product.warehouseCode);
    // The product's warehouse is already in the line and this query only confirms it for the sales
    // date; a row found means it stays.
    ado::RecordsetPtr valid = framework::ComponentQuery::Rows(*codes_, database::kTableNEms)
                                  .Equal("NEmsDkbn", Variant(int16_t{1}))
                                  .Equal("NEmsOldID", Variant(product.warehouseOldId))
                                  .Equal("NEmsSkbn", Variant(int16_t{41}))
                                  .ReferenceDate(date_)
                                  .Open(call_.userContext, 3, 3, 1);
    if (valid->RecordCount() > 0)
      return;
    // Without a default warehouse on that date the line shows none: id 0 and no code.
    const WarehouseRow warehouse = DefaultWarehouse(call_, *codes_, date_);
    line.SetValue("NDfNEmsSoOldID", Variant(warehouse.oldId));
    SetText(line, "NDfNEmsCode", warehouse.code);
  }

  // What an order or shipment goods line still has to deliver.
  void TakeOpenQuantity(ado::Recordset& line, const ado::Recordset& source) {
    // Starts at zero; each kind adds up its own delivered totals. An estimate has none and keeps
    // its full quantity.
    Currency delivered;
    switch (kind_) {
      case kEstimate:
        return;
      case kShipmentSlip:
        delivered = nuvtools::CurrencyAdd(AmountValue(source, "NSykdRuikei"),
                                          AmountValue(source, "NSykdRuikei2"));
        break;
      case kPurchaseOrderSlip:
        delivered = AmountValue(source, "NJucdRuikei");
        break;
      default:
        delivered = nuvtools::CurrencyAdd(AmountValue(source, "NJucdRuikei"),
                                          AmountValue(source, "NJucdHaraiRuikei"));
        break;
    }
    // With nothing delivered, the copied quantity and amounts stay exactly as the source has them
    // and are not rounded again.
    if (delivered == Currency())
      return;
    // Taken before NDfSuryo is overwritten, because the rescaling below needs both quantities.
    // With 10 ordered and 4 delivered, 6 go into the line.
    const Currency ordered = AmountValue(line, "NDfSuryo");
    const Currency open = nuvtools::CurrencySubtract(ordered, delivered);
    line.SetValue("NDfSuryo", Variant(open));
    line.SetValue("NDfHako", Variant(framework::CCalcBaika::CalcCaseCount(
                                 ShortValue(line, "NDfIri"), ShortValue(line, "NDfHako"), open)));
    // Reads the old amount and writes the new one into the same column, so it may run only once
    // per amount; a second run would start from the reduced value.
    const auto rescale = [&](const char* price, const char* amount) {
      line.SetValue(amount, Variant(CalcLineAmount(fraction_, open, AmountValue(line, price),
                                                   ordered, AmountValue(line, amount))));
    };
    rescale("NDfTanka", "NDfKingaku");
    // A purchase order carries no cost or selling amounts of its own.
    if (kind_ == kPurchaseOrderSlip)
      return;
    rescale("NDfGentan", "NDfGenka");
    rescale("NDfBaitan", "NDfBaika");
  }

  // Gives 1 only for a goods line that is not from a purchase order, under a header whose
  // NDfhDenku is not 6 and whose NDfhMark is 0. A shipment line already marked 1 also gives 0.
  int16_t Mark(const ado::Recordset& header, const ado::Recordset& source, bool goods) const {
    if (kind_ == kPurchaseOrderSlip || !goods ||
        ShortValue(header, "NDfhDenku") == kDirectSalesDenku || ShortValue(header, "NDfhMark") != 0)
      return 0;
    if (kind_ == kShipmentSlip && ShortValue(source, "NSykdMark") == 1)
      return 0;
    return 1;
  }

  void WriteProjects(ado::Recordset& line, const ado::Recordset& source) {
    // The columns are written out in full because the third name is spelt NDfPJ3Name, which does
    // not follow the pattern of the other two.
    static constexpr std::array<std::array<const char*, 4>, 3> kProjects = {{
        {"Pj1ID", "NDfPj1ID", "NDfPj1Code", "NDfPj1Name"},
        {"Pj2ID", "NDfPj2ID", "NDfPj2Code", "NDfPj2Name"},
        {"Pj3ID", "NDfPj3ID", "NDfPj3Code", "NDfPJ3Name"},
    }};
    for (const auto& [sourceId, id, code, name] : kProjects)
      PutProject(call_, line, ProjectIdValue(source, Src(sourceId)), id, code, name);
  }

  ReadCall& call_;
  const int16_t kind_;
  const std::string prefix_;
  com::ComPtr<components::IProductReader> products_;
  com::ComPtr<components::IWarehouseReader> warehouseMaster_;
  com::ComPtr<components::ITableQueryFactory> rates_;
  com::ComPtr<components::IMasterQuery> company_;
  com::ComPtr<components::ITableQueryFactory> codes_;
  // Must stay below `rates_` and `company_`: members are initialised in declaration order, and the
  // tax helper is handed both components.
  SourceLineTax tax_;
  // Both caches are keyed by the old id and hold the state of the sales date only, so they must be
  // reloaded whenever `date_` changes.
  ProductCache productCache_;
  WarehouseCache warehouseCache_;
  int32_t date_ = 0;
  // The company's rounding for this kind, shared by the tax helper and the rescaled amounts so
  // that both round alike.
  int16_t fraction_ = 0;
};

}  // namespace

// Each call has its own builder, so no cached master row outlives it. `header` is the new slip's
// header and is written to when a line is refused.
com::HRESULT BuildLinesFromSource(ReadCall& call, int16_t kind, ado::Recordset& header,
                                  const ado::Recordset& sourceHeader, ado::Recordset& sourceLines,
                                  ado::Recordset& result) {
  SourceLineBuilder builder(call, kind);
  return builder.Build(header, sourceHeader, sourceLines, result);
}

}  // namespace nuvndfregist
