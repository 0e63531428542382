#include "server/order/read/NJucReadEstimateLines.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TaxCodes.h"
#include "server/framework/ComFailure.h"
#include "server/framework/CompanyTaxCode.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/ErrorText.h"
#include "server/framework/PJManager.h"
#include "server/order/common/OrderCall.h"
#include "server/order/read/NJucReadBuiltTax.h"
#include "server/order/read/NJucReadEstimateLineTax.h"
#include "server/order/read/NJucReadEstimateMasters.h"
#include "server/order/read/NJucReadRowValues.h"

namespace nuvnjucregist::read {
namespace {

using com::Currency;
using com::Variant;

constexpr int16_t kRatesOfSlipDate = 0;
constexpr int16_t kRatesOfEstimate = 1;
constexpr std::string_view kExemptTaxCode = "F0";

struct ProjectColumns {
  std::string_view estimate, id, code, name;
};
constexpr ProjectColumns kLineProjects[] = {
    {"NMitdPj1ID", "NJucdPj1ID", "NJucdPj1Code", "NJucdPj1Name"},
    {"NMitdPj2ID", "NJucdPj2ID", "NJucdPj2Code", "NJucdPj2Name"},
    {"NMitdPj3ID", "NJucdPj3ID", "NJucdPj3Code", "NJucdPj3Name"}};

// Estimate columns the order line takes unchanged, by the order columns' names.
struct Copied {
  std::string_view order, estimate;
};
constexpr Copied kDescription[] = {
    {"NJucdKomi", "NMitdKomi"},     {"NJucdTketa", "NMitdTketa"},
    {"NJucdSketa", "NMitdSketa"},   {"NJucdMei", "NMitdMei"},
    {"NJucdKikaku", "NMitdKikaku"}, {"NJucdColor", "NMitdColor"},
    {"NJucdSize", "NMitdSize"},     {"NJucdNEmsSoOldID", "NMitdNEmsSoOldID"}};
constexpr Copied kQuantities[] = {
    {"NJucdIri", "NMitdIri"},         {"NJucdHako", "NMitdHako"},   {"NJucdSuryo", "NMitdSuryo"},
    {"NJucdTani", "NMitdTani"},       {"NJucdTanka", "NMitdTanka"}, {"NJucdGentan", "NMitdGentan"},
    {"NJucdKingaku", "NMitdKingaku"}, {"NJucdGenka", "NMitdGenka"}, {"NJucdBiko", "NMitdBiko"},
    {"NJucdBaitan", "NMitdBaitan"},   {"NJucdBaika", "NMitdBaika"}, {"NJucdHyo", "NMitdHyo"},
    {"NJucdHyo2", "NMitdHyo2"}};
constexpr Copied kUserFields[] = {{"NJucdVendorType", "NMitdVendorType"},
                                  {"NJucdInt1", "NMitdInt1"},
                                  {"NJucdInt2", "NMitdInt2"},
                                  {"NJucdInt3", "NMitdInt3"},
                                  {"NJucdInt4", "NMitdInt4"},
                                  {"NJucdInt5", "NMitdInt5"},
                                  {"NJucdMoney1", "NMitdMoney1"},
                                  {"NJucdMoney2", "NMitdMoney2"},
                                  {"NJucdMoney3", "NMitdMoney3"},
                                  {"NJucdMoney4", "NMitdMoney4"},
                                  {"NJucdMoney5", "NMitdMoney5"},
                                  {"NJucdChar1", "NMitdChar1"},
                                  {"NJucdChar2", "NMitdChar2"},
                                  {"NJucdChar3", "NMitdChar3"}};
constexpr Copied kLinks[] = {{"NJucdHanExphID", "NMitdHanExphID"}, {"NJucdSItem1", "NMitdSItem1"},
                             {"NJucdSItem2", "NMitdSItem2"},       {"NJucdSItem3", "NMitdSItem3"},
                             {"NJucdUItem1", "NMitdUItem1"},       {"NJucdUItem2", "NMitdUItem2"},
                             {"NJucdUItem3", "NMitdUItem3"}};

void Copy(ado::Recordset& line, const ado::Recordset& estimate, std::span<const Copied> columns) {
  for (const Copied& column : columns)
    line.SetValue(column.order, estimate.GetValue(column.estimate));
}

class LineBuilder {
 public:
  LineBuilder(const OrderCall& call, const framework::CPJManager& projects, int16_t estimateKind,
              ado::Recordset& header, ado::Recordset& lines)
      : call_(call),
        projects_(projects),
        estimateKind_(estimateKind),
        header_(header),
        lines_(lines) {}

  void Build(ado::Recordset& estimateHeader, ado::Recordset& estimateLines) {
    masters_.emplace(call_, LongValue(header_, "NJuchYmd1"));
    rates_ = call_.Create<components::ITableQueryFactory>(components::kClsidTaxRatePeriodComponent);
    const auto company =
        call_.Create<components::IMasterQuery>(components::kClsidMasterQueryComponent);

    const ado::RecordsetPtr settings =
        framework::ComponentQuery::Master(*company, components::kQueryCompanySettings)
            .Open(call_.userContext, 3, 3, 1);
    rateSetting_ = ShortValue(*settings, "CompLastTaxRateBaseDateHan");
    ReadHeader();
    const int32_t estimateDate = LongValue(estimateHeader, "NMithYmd1");
    estimateTax_ = ShortValue(estimateHeader, "NMithTax");
    if (rateSetting_ == kRatesOfSlipDate || rateSetting_ == kRatesOfEstimate) {
      header_.SetValue("NJuchMotoDenpYmd",
                       Variant(rateSetting_ == kRatesOfSlipDate ? int32_t{0} : estimateDate));
      header_.Update();
    }
    masters_->Load(estimateLines);
    LoadTaxCodes();

    int32_t count = 0;
    for (estimateLines.MoveFirst(); !estimateLines.IsEOF(); estimateLines.MoveNext()) {
      if (ShortValue(estimateLines, "NMitdMkbn") == kTaxLine)
        continue;
      const ProductRecord* product = TakeOverable(estimateLines, count);
      if (product == nullptr) {
        header_.SetValue("NJuchResult", Variant(int32_t{1}));
        header_.Update();
        return;
      }
      AddLine(estimateLines, *product, static_cast<int16_t>(count));
      ++count;
    }
  }

 private:
  void ReadHeader() {
    slipDate_ = LongValue(header_, "NJuchYmd1");
    slipKind_ = header_.GetValue("NJuchDkbn");
    slipTax_ = ShortValue(header_, "NJuchTax");
    fractionSetting_ = ShortValue(header_, "NJuchNTmsmHasu");
    slipMark_ = ShortValue(header_, "NJuchMark");
    programClass_ = header_.GetValue("NJuchProgramClass");
  }

  // The tax code master, which gives each line's tax code its kind.
  void LoadTaxCodes() {
    // Its creation failing is a COM error of the step, not a refusal; a component without the
    // query interface is a null one to call (E_POINTER).
    com::ComPtr<com::IUnknown> created;
    framework::CheckComResult(
        com::CreateInstance(components::kClsidTaxCodeMasterComponent, created));
    const auto master = created.As<components::IMasterQuery>();
    if (!master)
      throw framework::ComFailure(com::E_POINTER, std::nullopt);
    taxCodes_ = framework::ReadCompanyTaxCodes(*master, call_.userContext);
  }

  // The product of the line when the line can be taken over as the `count`th line; null when the
  // build stops at it.
  const ProductRecord* TakeOverable(const ado::Recordset& estimate, int32_t count) const {
    // The entry screen holds no more lines than this: the rest would be lost on the way.
    if (count >= kMaxSlipLines)
      return nullptr;
    const ProductRecord* product = masters_->FindProduct(LongValue(estimate, "NMitdNSmsmOldID"));
    if (product == nullptr || !product->IsValidAt(slipDate_))
      return nullptr;
    for (const ProjectColumns& columns : kLineProjects) {
      const int32_t id = RowProjectId(estimate, columns.estimate);
      if (id <= 0)
        continue;
      const framework::ProjectRecord* project = projects_.FindProject(id);
      if (project == nullptr || project->startDate > slipDate_)
        return nullptr;
    }
    return product;
  }

  void AddLine(const ado::Recordset& estimate, const ProductRecord& product, int16_t number) {
    const int16_t lineKind = ShortValue(estimate, "NMitdMkbn");
    ado::Recordset& line = lines_;
    line.AddNew();
    line.SetValue("NJucdID", Variant(int32_t{0}));
    line.SetValue("NJucdDkbn", slipKind_);
    line.SetValue("NJucdNHedID", Variant(int32_t{0}));
    line.SetValue("NJucdEda", Variant(number));
    line.SetValue("NJucdNSmsmOldID", estimate.GetValue("NMitdNSmsmOldID"));
    line.SetValue("NJucdNSmsmScd", Variant(product.code));
    line.SetValue("NJucdMkbn", estimate.GetValue("NMitdMkbn"));
    line.SetValue("NJucdNSmsmZkbn", Variant(product.stockKind));
    line.SetValue("NJucdTax", estimate.GetValue("NMitdTax"));
    line.SetValue("NJucdNSmsmKomi", Variant(product.taxIncluded));
    line.SetValue("NJucdNSmsmReducedTaxHan", Variant(product.reducedSales));
    line.SetValue("NJucdNSmsmReducedTaxShi", Variant(product.reducedPurchase));
    SetRates(line, estimate, product, lineKind);
    Copy(line, estimate, kDescription);
    SetWarehouse(line, product, lineKind);
    Copy(line, estimate, kQuantities);
    if (TaxComesOutOfPrices(estimate, line))
      TakeTaxOutOfPrices(line);
    const bool marked = lineKind == kGoodsLine && slipMark_ == 0;
    line.SetValue("NJucdMark", Variant(static_cast<int16_t>(marked ? 1 : 0)));
    line.SetValue("NJucdArari", Variant(Currency()));
    SetLineTax(line, lineKind);
    line.SetValue("NJucdLinkID", Variant(int32_t{0}));
    line.SetValue("NJucdSumiFlg", Variant(int16_t{0}));
    SetTaxCode(line, estimate, product, lineKind);
    line.SetValue("NJucdFusenFlag", Variant(int16_t{0}));
    line.SetValue("NJucdFusenString", Variant(""));
    line.SetValue("NJucdInputDate", Variant(int32_t{0}));
    line.SetValue("NJucdUpdateTime", Variant(0.0));
    line.SetValue("NJucdProgramClass", programClass_);
    line.SetValue("NJucdZan", line.GetValue("NJucdKingaku"));
    line.SetValue("NJucdRuikei", Variant(Currency()));
    line.SetValue("NJucdJHZan", Variant(Currency()));
    for (const ProjectColumns& columns : kLineProjects) {
      const framework::ProjectRecord* project =
          projects_.FindProject(RowProjectId(estimate, columns.estimate));
      line.SetValue(columns.id, Variant(project != nullptr ? project->id : int32_t{0}));
      line.SetValue(columns.code, Variant(project != nullptr ? project->code : std::string()));
      line.SetValue(columns.name, Variant(project != nullptr ? project->name : std::string()));
    }
    Copy(line, estimate, kUserFields);
    line.SetValue("NJucdConditionClass", Variant(int16_t{1}));
    Copy(line, estimate, kLinks);
    line.SetValue("NJucdSuryo2", Variant(Currency()));
    line.SetValue("NJucdSuryo3", Variant(Currency()));
    line.SetValue("NJucdHaraiRuikei", Variant(Currency()));
    line.SetValue("NJucdSumiFlgType", Variant(int16_t{0}));
    line.Update();
  }

  // The sales-side and cost-side rates: the estimate's, or those of the line's tax kind at the
  // slip date (the reduced rate where the period has one and the product is marked for it).
  void SetRates(ado::Recordset& line, const ado::Recordset& estimate, const ProductRecord& product,
                int16_t lineKind) {
    if (rateSetting_ == kRatesOfEstimate) {
      line.SetValue("NJucdTaxRate", estimate.GetValue("NMitdTaxRate"));
      line.SetValue("NJucdTaxRateShi", estimate.GetValue("NMitdTaxRateShi"));
      return;
    }
    if (lineKind == kNoTaxLine) {
      // A line without tax has no rate, whatever its tax kind's period says.
      line.SetValue("NJucdTaxRate", Variant(Currency()));
      line.SetValue("NJucdTaxRateShi", Variant(Currency()));
      return;
    }
    const int16_t taxKind = ShortValue(estimate, "NMitdTax");
    const std::optional<framework::TaxRatePeriod> period =
        framework::ReadTaxRatePeriod(*rates_, call_.userContext, taxKind, slipDate_);
    if (!period) {
      // Built by parts: nothing here is a format.
      std::string message = "伝票日付に有効な税率がマスターにありません。(税率区分:";
      message += std::to_string(taxKind);
      message += ", 伝票日付:";
      message += std::to_string(slipDate_);
      message += ")";
      framework::RaiseStep(call_.errorText, NJUCREG_E_MST_NOT_EXIST, message);
    }
    const framework::LineRates rates =
        framework::RatesOfPeriod(*period, product.reducedSales, product.reducedPurchase);
    line.SetValue("NJucdTaxRate", Variant(rates.sales));
    line.SetValue("NJucdTaxRateShi", Variant(rates.purchase));
  }

  // A goods line keeps the estimate's warehouse while it is valid at the slip date, else takes
  // the product's, else the warehouse "0000". Other lines have no warehouse code.
  void SetWarehouse(ado::Recordset& line, const ProductRecord& product, int16_t lineKind) {
    if (lineKind != kGoodsLine) {
      line.SetValue("NJucdNEmsCode", Variant(""));
      return;
    }
    const WarehouseRecord warehouse =
        masters_->GoodsLineWarehouse(LongValue(line, "NJucdNEmsSoOldID"), product);
    line.SetValue("NJucdNEmsSoOldID", Variant(warehouse.oldId));
    line.SetValue("NJucdNEmsCode", Variant(warehouse.code));
  }

  // A tax-inclusive estimate line on a slip whose prices carry no tax (tax kind 0) where the
  // estimate's did: its prices lose their tax, unless the line is exempt ("F0").
  bool TaxComesOutOfPrices(const ado::Recordset& estimate, const ado::Recordset& line) const {
    return slipTax_ != estimateTax_ && slipTax_ == 0 &&
           RowTrimmedText(estimate, "NMitdTaxCode") != kExemptTaxCode &&
           ShortValue(line, "NJucdKomi") == 1;
  }

  void TakeTaxOutOfPrices(ado::Recordset& line) {
    if (!roundingMode_)
      roundingMode_ = GetRoundingMode(call_, estimateKind_);
    LinePrices prices{AmountValue(line, "NJucdTanka"),  AmountValue(line, "NJucdKingaku"),
                      AmountValue(line, "NJucdGentan"), AmountValue(line, "NJucdGenka"),
                      AmountValue(line, "NJucdBaitan"), AmountValue(line, "NJucdBaika"),
                      AmountValue(line, "NJucdHyo"),    AmountValue(line, "NJucdHyo2")};
    const PriceTerms terms{AmountValue(line, "NJucdSuryo"),
                           AmountValue(line, "NJucdTaxRate"),
                           AmountValue(line, "NJucdTaxRateShi"),
                           ShortValue(line, "NJucdTax"),
                           ShortValue(line, "NJucdTketa"),
                           fractionSetting_,
                           *roundingMode_};
    ExcludeTaxFromPrices(prices, terms);
    line.SetValue("NJucdKomi", Variant(int16_t{0}));
    line.SetValue("NJucdTanka", Variant(prices.unitPrice));
    line.SetValue("NJucdKingaku", Variant(prices.amount));
    line.SetValue("NJucdGentan", Variant(prices.costPrice));
    line.SetValue("NJucdGenka", Variant(prices.cost));
    line.SetValue("NJucdBaitan", Variant(prices.sellPrice));
    line.SetValue("NJucdBaika", Variant(prices.sellAmount));
    line.SetValue("NJucdHyo", Variant(prices.listPrice));
    line.SetValue("NJucdHyo2", Variant(prices.listPrice2));
  }

  void SetLineTax(ado::Recordset& line, int16_t lineKind) const {
    // A line without tax carries none, whatever rate the estimate gave it.
    const Currency rate = lineKind == kNoTaxLine ? Currency() : AmountValue(line, "NJucdTaxRate");
    const LineTax tax =
        ComputeLineTax(ShortValue(line, "NJucdTax"), ShortValue(line, "NJucdKomi"),
                       AmountValue(line, "NJucdKingaku"), rate, slipTax_, fractionSetting_);
    line.SetValue("NJucdSotozei", Variant(tax.outside));
    line.SetValue("NJucdUchizei", Variant(tax.included));
    line.SetValue("NJucdHasu", Variant(tax.fraction));
  }

  // The tax code: "00" for a line without tax; the estimate's, or the one the tools make for
  // the slip date, the rate and the product's reduced-rate flag. An exempt code ("F0") takes the
  // line's rate and tax to 0; its fraction stays.
  void SetTaxCode(ado::Recordset& line, const ado::Recordset& estimate,
                  const ProductRecord& product, int16_t lineKind) const {
    Variant code;
    if (lineKind == kNoTaxLine) {
      code = Variant(nuvtools::kNoTaxCode);
      line.SetValue("NJucdTaxRate", Variant(Currency()));
    } else {
      code = rateSetting_ == kRatesOfEstimate
                 ? estimate.GetValue("NMitdTaxCode")
                 : Variant(framework::CompanyTaxCode(
                       taxCodes_,
                       nuvtools::SalesTaxCode(slipDate_, slipTax_,
                                              AmountValue(line, "NJucdTaxRate"), lineKind,
                                              product.reducedSales, lineKind != kGoodsLine ? 9 : 0),
                       AmountValue(line, "NJucdTaxRate"), slipDate_));
    }
    line.SetValue("NJucdTaxCode", code);
    const std::string text = RowTrimmedText(line, "NJucdTaxCode");
    if (text == kExemptTaxCode) {
      line.SetValue("NJucdTaxRate", Variant(Currency()));
      line.SetValue("NJucdUchizei", Variant(Currency()));
      line.SetValue("NJucdSotozei", Variant(Currency()));
    }
    line.SetValue("NJucdTaxCodeKbn", Variant(nuvtools::TaxCodeKind(taxCodes_, text)));
  }

  const OrderCall& call_;
  const framework::CPJManager& projects_;
  const int16_t estimateKind_;
  ado::Recordset& header_;
  ado::Recordset& lines_;

  std::optional<EstimateLineMasters> masters_;
  com::ComPtr<components::ITableQueryFactory> rates_;

  int16_t rateSetting_ = 0;
  int32_t slipDate_ = 0;
  Variant slipKind_;
  int16_t slipTax_ = 0;
  int16_t estimateTax_ = 0;
  int16_t fractionSetting_ = 0;
  int16_t slipMark_ = 0;
  Variant programClass_;
  std::optional<int16_t> roundingMode_;  // asked for once, when a line's prices lose their tax

  std::vector<nuvtools::TaxCodeRecord> taxCodes_;
};

}  // namespace

void BuildLinesFromEstimate(const OrderCall& call, const framework::CPJManager& projects,
                            int16_t estimateKind, ado::Recordset& header,
                            ado::Recordset& estimateHeader, ado::Recordset& estimateLines,
                            ado::Recordset& lines) {
  LineBuilder(call, projects, estimateKind, header, lines).Build(estimateHeader, estimateLines);
}

}  // namespace nuvnjucregist::read
