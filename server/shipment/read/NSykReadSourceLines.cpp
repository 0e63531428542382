/*
 * Builds the lines of a new shipment slip from the lines of an order or an estimate.
 * BuildDetailsFromSource creates one SourceLineBuild, whose Run reads the slip-wide settings once
 * and then passes the source lines still to be shipped through Shippable and AddLine. AddLine
 * copies the source columns first and lets later steps read and correct them in the new row, so
 * the order of those steps is part of the result. The header must already be filled and the
 * project cache loaded; a line that cannot be shipped refuses the whole slip.
 */
#include "server/shipment/read/NSykReadSourceLines.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"
#include "server/shipment/common/NSykCalcBaika.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/read/NSykReadLineMasters.h"
#include "server/shipment/read/NSykReadSourceHeader.h"
#include "server/shipment/read/NSykReadSourceLineTax.h"
#include "server/shipment/read/NSykReadText.h"

namespace nuvnsykregist::read {
namespace {

using com::Currency;
using com::Variant;

constexpr int16_t kShipmentKind = 25;
constexpr std::string_view kExemptTaxCode = "F0";

// Copied from the source line with the same suffix, in this order.
constexpr std::string_view kCopied[] = {
    "NSmsmOldID", "Mkbn",   "Tax",         "Komi",       "Tketa",  "Sketa",  "Mei",    "Kikaku",
    "Color",      "Size",   "NEmsSoOldID", "VendorType", "Int1",   "Int2",   "Int3",   "Int4",
    "Int5",       "Money1", "Money2",      "Money3",     "Money4", "Money5", "Char1",  "Char2",
    "Char3",      "Iri",    "Hako",        "Suryo",      "Tani",   "Tanka",  "Gentan", "Kingaku",
    "Genka",      "Baitan", "Baika",       "Hyo",        "Hyo2",   "Biko"};
constexpr std::string_view kCopiedLinks[] = {"HanExphID", "SItem1", "SItem2", "SItem3",
                                             "UItem1",    "UItem2", "UItem3", "TaxCode"};

std::string Column(std::string_view prefix, std::string_view suffix) {
  return std::string(prefix) + std::string(suffix);
}

// Holds what is common to the lines of one slip. Header and output are kept by reference and must
// outlive the object; the masters, rates and slip values are empty or zero until Run sets them, so
// the helper steps depend on being called from Run.
class SourceLineBuild {
 public:
  SourceLineBuild(const ShipmentCall& call, int16_t kind, ado::Recordset& header,
                  ado::Recordset& out)
      : call_(call),
        estimate_(kind == kEstimateKind),
        line_(estimate_ ? "NMitd" : "NJucd"),
        header_(header),
        out_(out) {}

  void Run(ado::Recordset& sourceHeader, ado::Recordset& sourceLines);

 private:
  std::string Src(std::string_view suffix) const { return Column(line_, suffix); }
  const ProductRow* Shippable(const ado::Recordset& source, int32_t count) const;
  void AddLine(const ado::Recordset& source, const ProductRow& product, int16_t number);
  void PutRates(ado::Recordset& row, const ado::Recordset& source, const ProductRow& product);
  void PutWarehouse(ado::Recordset& row, const ProductRow& product);
  void PutProjects(ado::Recordset& row, const ado::Recordset& source) const;
  void TakeTaxOutOfPrices(ado::Recordset& row, const ado::Recordset& source);
  void TakeOpenQuantity(ado::Recordset& row, const ado::Recordset& source);
  void PutTax(ado::Recordset& row, const ado::Recordset& source, const ProductRow& product);

  const ShipmentCall& call_;
  // Must stay declared before line_: members are initialised in declaration order and line_ picks
  // its prefix from estimate_.
  const bool estimate_;
  const std::string line_;
  ado::Recordset& header_;
  ado::Recordset& out_;
  // Optional because it needs the source lines and the shipment date, which Run supplies; the
  // steps dereference it without a test.
  std::optional<LineMasters> masters_;
  com::ComPtr<components::ITableQueryFactory> rates_;
  int16_t setting_ = 0;
  int32_t date_ = 0;
  int16_t slipTax_ = 0;
  int16_t sourceTax_ = 0;
  int16_t customerFraction_ = 0;
};

void SourceLineBuild::Run(ado::Recordset& sourceHeader, ado::Recordset& sourceLines) {
  const std::string head = estimate_ ? "NMith" : "NJuch";
  setting_ = call_.base.GetTaxRateBaseSetting();
  // Done before the test for an empty source, so the header gets its original date even when there
  // are no lines to build.
  PutOriginalSlipDate(header_, setting_, LongValue(sourceHeader, Column(head, "Ymd1")));
  date_ = LongValue(header_, "NSykhYmd1");
  slipTax_ = ShortValue(header_, "NSykhTax");
  customerFraction_ = ShortValue(header_, "NSykhNTmsmHasu");
  sourceTax_ = ShortValue(sourceHeader, Column(head, "Tax"));
  const std::string productColumn = Src("NSmsmOldID");
  const std::string warehouseColumn = Src("NEmsSoOldID");
  masters_.emplace(call_, sourceLines, LineIdColumns{productColumn, warehouseColumn}, date_);
  rates_ = call_.Create<components::ITableQueryFactory>(components::kClsidTaxRatePeriodComponent);
  if (sourceLines.RecordCount() <= 0)
    return;
  int32_t count = 0;
  for (sourceLines.MoveFirst(); !sourceLines.IsEOF(); sourceLines.MoveNext()) {
    // Finished order lines and tax lines are passed over before Shippable looks at them, so an
    // expired product on such a line does not refuse the slip. They take no number either: of four
    // lines with the second finished, the others become 0, 1 and 2.
    if ((!estimate_ && ShortValue(sourceLines, "NJucdSumiFlg") == 1) ||
        ShortValue(sourceLines, Src("Mkbn")) == kTaxLine)
      continue;
    const ProductRow* product = Shippable(sourceLines, count);
    // Lines appended before this one stay in the output, so NSykhResult and not the number of rows
    // tells whether the build succeeded.
    if (product == nullptr) {
      header_.SetValue("NSykhResult", Variant(kRefused));
      header_.Update();
      return;
    }
    AddLine(sourceLines, *product, static_cast<int16_t>(count));
    ++count;
  }
}

const ProductRow* SourceLineBuild::Shippable(const ado::Recordset& source, int32_t count) const {
  // The entry screen holds no more lines than this: the rest would be lost on the way.
  if (count >= kMaxSlipLines)
    return nullptr;
  const ProductRow* product = masters_->Product(LongValue(source, Src("NSmsmOldID")));
  if (product == nullptr || !product->IsValidAt(date_))
    return nullptr;
  // Line projects follow the header's rule, here for three slots: below 1 means none, otherwise
  // the project must be cached and started by the shipment date.
  for (const char* slot : {"Pj1ID", "Pj2ID", "Pj3ID"}) {
    const int32_t id = LongValue(source, Src(slot));
    if (id < 1)
      continue;
    const framework::ProjectRecord* project = call_.base.projects().FindProject(id);
    if (project == nullptr || project->startDate > date_)
      return nullptr;
  }
  return product;
}

void SourceLineBuild::AddLine(const ado::Recordset& source, const ProductRow& product,
                              int16_t number) {
  ado::Recordset& row = out_;
  row.AddNew();
  // A failure in the steps below would leave a half-filled new row pending; it is cancelled before
  // the error goes on to the caller.
  try {
    row.SetValue("NSykdID", Variant(int32_t{0}));
    row.SetValue("NsykdDkbn", header_.GetValue("NSykhDkbn"));
    row.SetValue("NSykdNHedID", Variant(int32_t{0}));
    row.SetValue("NSykdEda", Variant(number));
    PutText(row, "NSykdNSmsmScd", product.code);
    row.SetValue("NSykdNSmsmZkbn", Variant(product.stockKind));
    row.SetValue("NSykdNSmsmKomi", Variant(product.taxIncluded));
    row.SetValue("NSykdNSmsmReducedTaxHan", Variant(product.reducedSales));
    row.SetValue("NSykdNSmsmReducedTaxShi", Variant(product.reducedPurchase));
    // The steps after this read quantity, prices, tax kind and line kind from the new row, so the
    // copy has to come first.
    for (std::string_view suffix : kCopied)
      row.SetValue(Column("NSykd", suffix), source.GetValue(Src(suffix)));
    row.SetValue("NSykdNJucdID", estimate_ ? Variant(int32_t{0}) : source.GetValue("NJucdID"));
    for (std::string_view suffix : kCopiedLinks)
      row.SetValue(Column("NSykd", suffix), source.GetValue(Src(suffix)));
    PutRates(row, source, product);
    PutWarehouse(row, product);
    const bool marked =
        ShortValue(row, "NSykdMkbn") == kGoodsLine && ShortValue(header_, "NSykhMark") == 0;
    row.SetValue("NSykdMark", Variant(static_cast<int16_t>(marked ? 1 : 0)));
    row.SetValue("NSykdFusenFlag", Variant(int16_t{0}));
    row.SetValue("NSykdFusenString", Variant(""));
    row.SetValue("NSykdInputDate", Variant(int32_t{0}));
    row.SetValue("NSykdConditionClass", Variant(int16_t{1}));
    row.SetValue("NSykdUpdateTime", Variant(0.0));
    row.SetValue("NSykdProgramClass", header_.GetValue("NSykhProgramClass"));
    row.SetValue("NsykdSiji", Variant(int16_t{0}));
    PutProjects(row, source);
    // Prices lose their tax at the full quantity first, then the quantity is cut to what is open,
    // and the tax is computed last from the resulting amount. PutRates has to come before them,
    // since it stores the rates they use.
    TakeTaxOutOfPrices(row, source);
    TakeOpenQuantity(row, source);
    row.SetValue("NSykdArari", Variant(Currency()));
    PutTax(row, source, product);
    row.Update();
  } catch (...) {
    row.CancelUpdate();
    throw;
  }
}

void SourceLineBuild::PutRates(ado::Recordset& row, const ado::Recordset& source,
                               const ProductRow& product) {
  if (setting_ == kSourceRates) {
    row.SetValue("NSykdTaxRate", source.GetValue(Src("TaxRate")));
    row.SetValue("NSykdTaxRateShi", source.GetValue(Src("TaxRateShi")));
    return;
  }
  const LineRates rates = RatesAtDate(call_, *rates_, ShortValue(row, "NSykdTax"),
                                      ShortValue(row, "NSykdMkbn"), product, date_);
  row.SetValue("NSykdTaxRate", Variant(rates.sales));
  row.SetValue("NSykdTaxRateShi", Variant(rates.purchase));
}

void SourceLineBuild::PutWarehouse(ado::Recordset& row, const ProductRow& product) {
  if (ShortValue(row, "NSykdMkbn") != kGoodsLine) {
    row.SetValue("NSykdNEmsCode", Variant(""));
    return;
  }
  // The id was copied with the source columns, so a warehouse that still exists needs its code
  // alone.
  if (const WarehouseRow* own = masters_->Warehouse(LongValue(row, "NSykdNEmsSoOldID"))) {
    PutText(row, "NSykdNEmsCode", own->code);
    return;
  }
  // The source's warehouse is gone: the product's own while it is an active warehouse, else
  // the default one.
  if (masters_->IsActiveWarehouse(product.warehouseOldId)) {
    row.SetValue("NSykdNEmsSoOldID", Variant(product.warehouseOldId));
    PutText(row, "NSykdNEmsCode", product.warehouseCode);
    return;
  }
  const WarehouseRow& fallback = masters_->DefaultWarehouse();
  row.SetValue("NSykdNEmsSoOldID", Variant(fallback.oldId));
  PutText(row, "NSykdNEmsCode", fallback.code);
}

void SourceLineBuild::PutProjects(ado::Recordset& row, const ado::Recordset& source) const {
  for (const char* n : {"1", "2", "3"}) {
    const std::string pj = std::string("Pj") + n;
    // Shippable has refused positive ids missing from the cache, so no record here means that the
    // slot is empty.
    const framework::ProjectRecord* project =
        call_.base.projects().FindProject(LongValue(source, Src(pj + "ID")));
    row.SetValue(Column("NSykd", pj + "ID"),
                 Variant(project != nullptr ? project->id : int32_t{0}));
    PutText(row, Column("NSykd", pj + "Code"), project != nullptr ? project->code : "");
    PutText(row, Column("NSykd", pj + "Name"), project != nullptr ? project->name : "");
  }
}

// A tax-included source line on a slip without tax (kind 0) where the source had tax: its
// prices lose their tax, unless the line is exempt ("F0").
void SourceLineBuild::TakeTaxOutOfPrices(ado::Recordset& row, const ado::Recordset& source) {
  // Goes on just when the slip has tax kind 0 and the source another one: with source kind 1 and
  // slip kind 0 the prices are converted, with 0 on both sides nothing changes.
  if (slipTax_ == sourceTax_ || slipTax_ != 0 ||
      Trimmed(source, Src("TaxCode")) == kExemptTaxCode || ShortValue(row, "NSykdKomi") != 1)
    return;
  const int16_t taxKind = ShortValue(row, "NSykdTax");
  const int16_t digits = ShortValue(row, "NSykdTketa");
  const Currency quantity = AmountValue(row, "NSykdSuryo");
  // The line amount at a price takes the company's fraction setting as every road prices it.
  const int16_t amountSetting = call_.base.GetCompanyRounding();
  // With a unit price, the net price is rounded first and the amount is rebuilt from it, so that
  // the two agree: a net price of 100 at quantity 3 gives 300. With a unit price of 0 there is
  // nothing to rebuild from, and the tax is taken out of the amount itself at 0 digits.
  const auto exclude = [&](const char* price, const char* amount, const char* rateColumn) {
    const Currency rate = AmountValue(row, rateColumn);
    const Currency unit = AmountValue(row, price);
    if (unit != Currency()) {
      const Currency net =
          CCalcBaika::CalcRoundedTax(customerFraction_, taxKind, digits, rate, unit);
      row.SetValue(price, Variant(net));
      row.SetValue(amount, Variant(nuvtools::AmountOfQuantity(quantity, net, amountSetting)));
    } else {
      row.SetValue(amount, Variant(CCalcBaika::CalcRoundedTax(customerFraction_, taxKind, 0, rate,
                                                              AmountValue(row, amount))));
    }
  };
  // From here on the line counts as priced without tax. Left at 1, PutTax would still hand it to
  // ComputeLineTax as tax-included.
  row.SetValue("NSykdKomi", Variant(int16_t{0}));
  exclude("NSykdTanka", "NSykdKingaku", "NSykdTaxRate");
  exclude("NSykdGentan", "NSykdGenka", "NSykdTaxRateShi");
  exclude("NSykdBaitan", "NSykdBaika", "NSykdTaxRate");
  for (const char* list : {"NSykdHyo", "NSykdHyo2"})
    row.SetValue(list, Variant(CCalcBaika::CalcRoundedTax(customerFraction_, taxKind, digits,
                                                          AmountValue(row, "NSykdTaxRate"),
                                                          AmountValue(row, list))));
}

void SourceLineBuild::TakeOpenQuantity(ado::Recordset& row, const ado::Recordset& source) {
  if (estimate_ || ShortValue(row, "NSykdMkbn") != kGoodsLine)
    return;
  // Both running totals count as delivered. Ordered 10 with 3 and 2 delivered leaves 5 open; with
  // 12 delivered, -2 becomes 0. A return of -10 with -4 delivered leaves -6, and with -12
  // delivered, 2 becomes 0.
  const Currency delivered = nuvtools::CurrencyAdd(AmountValue(source, "NJucdRuikei"),
                                                   AmountValue(source, "NJucdHaraiRuikei"));
  if (delivered == Currency())
    return;
  // Read before NSykdSuryo is overwritten, because the amounts below are worked out from the
  // ordered quantity and its amount as well as from the open quantity.
  const Currency ordered = AmountValue(row, "NSykdSuryo");
  Currency open = nuvtools::CurrencySubtract(ordered, delivered);
  // Delivered beyond the order: nothing is left to ship. A return line (negative quantity) is
  // the mirror: what is left of it stays negative and stops at 0, never turning into a sale.
  if ((ordered >= Currency() && open < Currency()) || (ordered < Currency() && open > Currency()))
    open = Currency();
  row.SetValue("NSykdSuryo", Variant(open));
  row.SetValue("NSykdHako", Variant(CCalcBaika::CalcCaseCount(ShortValue(row, "NSykdIri"),
                                                              ShortValue(row, "NSykdHako"), open)));
  for (const auto& [price, amount] :
       {std::pair{"NSykdTanka", "NSykdKingaku"}, std::pair{"NSykdGentan", "NSykdGenka"},
        std::pair{"NSykdBaitan", "NSykdBaika"}})
    row.SetValue(amount, Variant(call_.base.CalcAmount(kShipmentKind, open, AmountValue(row, price),
                                                       ordered, AmountValue(row, amount))));
}

void SourceLineBuild::PutTax(ado::Recordset& row, const ado::Recordset& source,
                             const ProductRow& product) {
  const int16_t lineKind = ShortValue(row, "NSykdMkbn");
  // Works on the final amount: NSykdKomi and NSykdKingaku may both have been changed by the two
  // steps before. The tax kind of the new slip is passed, not the source's.
  const LineTax tax = ComputeLineTax(ShortValue(row, "NSykdTax"), ShortValue(row, "NSykdKomi"),
                                     AmountValue(row, "NSykdKingaku"),
                                     AmountValue(row, "NSykdTaxRate"), slipTax_, customerFraction_);
  row.SetValue("NSykdSotozei", Variant(tax.outside));
  row.SetValue("NSykdUchizei", Variant(tax.included));
  row.SetValue("NSykdHasu", Variant(tax.fraction));
  row.SetValue("NSykdSumiFlg", Variant(int16_t{0}));
  row.SetValue("NSykdRuikei", Variant(Currency()));
  row.SetValue("NSykdRuikei2", Variant(Currency()));
  row.SetValue("NSykdOtiFlg", Variant(int32_t{0}));
  row.SetValue("NSykdEndUriDate", Variant(int32_t{0}));
  row.SetValue("NSykdSekisouGaku", row.GetValue("NSykdKingaku"));
  if (lineKind == kNoTaxLine) {
    row.SetValue("NSykdTaxCode", Variant("00"));
    row.SetValue("NSykdTaxRate", Variant(Currency()));
  } else {
    // Code and rate come from the same side: under setting 1 both are the source's, otherwise the
    // code is derived from the rate PutRates stored.
    if (setting_ == kSourceRates)
      row.SetValue("NSykdTaxCode", source.GetValue(Src("TaxCode")));
    else
      PutText(row, "NSykdTaxCode",
              nuvtools::SalesTaxCode(date_, slipTax_, AmountValue(row, "NSykdTaxRate"), lineKind,
                                     product.reducedSales,
                                     static_cast<int16_t>(lineKind != kGoodsLine ? 9 : 0)));
    // The final code is known only after the tax was computed, so an exempt line has its rate and
    // both taxes taken back to 0 here. SumHeaderTotals would otherwise add its inside tax to the
    // header.
    if (Text(row, "NSykdTaxCode") == kExemptTaxCode) {
      row.SetValue("NSykdTaxRate", Variant(Currency()));
      row.SetValue("NSykdUchizei", Variant(Currency()));
      row.SetValue("NSykdSotozei", Variant(Currency()));
    }
  }
  // Looked up last, from the code finally stored, since the branches above may have replaced the
  // copied one.
  row.SetValue("NSykdTaxCodeKbn", Variant(masters_->TaxCodeKind(Trimmed(row, "NSykdTaxCode"))));
}

}  // namespace

// Call it after FillHeaderFromSource has built the header and before SumHeaderTotals adds up the
// lines. Both headers must stand on their rows, as Run reads them without moving; the source lines
// are walked from their start, and the new rows are appended to `out`.
void BuildDetailsFromSource(const ShipmentCall& call, int16_t kind, ado::Recordset& header,
                            ado::Recordset& sourceHeader, ado::Recordset& sourceLines,
                            ado::Recordset& out) {
  SourceLineBuild(call, kind, header, out).Run(sourceHeader, sourceLines);
}

}  // namespace nuvnsykregist::read
