#include "client/transfer/JucSlipRows.h"

#include <string_view>

#include "client/transfer/HanyoText.h"
#include "client/transfer/JucItems.h"
#include "platform/com/Variant.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"

namespace transfer::jucrows {

namespace {

using com::Currency;
using com::Variant;

constexpr int16_t kOrderReceived = 80;
constexpr int16_t kVendorType = 999;
constexpr std::string_view kProgramClass = "JX500";
// Text columns the import does not fill are one blank.
constexpr std::string_view kBlank = " ";

Variant I2(int32_t value) {
  return Variant(static_cast<int16_t>(value));
}
Variant I4(int32_t value) {
  return Variant(value);
}
Variant Text(const std::string& value) {
  return Variant(value.empty() ? std::string(kBlank) : value);
}

void SetColumns(nuvrs::CWrapRs& rows, std::string_view prefix, int32_t first, int32_t count,
                const Variant& value) {
  for (int32_t i = 0; i < count; ++i)
    rows.set_value(std::string(prefix) + std::to_string(first + i), value);
}

// Items first, first+1, ... into the columns prefix1, prefix2, ...
template <class Read>
void CopyItems(nuvrs::CWrapRs& rows, const std::vector<std::string>& values,
               std::string_view prefix, int32_t firstItem, int32_t count, Read read) {
  for (int32_t i = 0; i < count; ++i)
    rows.set_value(std::string(prefix) + std::to_string(i + 1), read(Item(values, firstItem + i)));
}

Variant LongItem(const std::string& text) {
  return I4(StrToLong(text));
}
Variant ShortItem(const std::string& text) {
  return I2(StrToShort(text));
}
Variant AmountItem(const std::string& text) {
  return Variant(StrToCurrency(text));
}

}  // namespace

const std::string& Item(const std::vector<std::string>& values, int32_t n) {
  static const std::string kEmpty;
  return n >= 1 && static_cast<size_t>(n) <= values.size() ? values[static_cast<size_t>(n) - 1]
                                                           : kEmpty;
}

void WriteHeader(nuvrs::CWrapRs& header, const std::vector<std::string>& values,
                 const LookupResults& found, int32_t directDelivery) {
  header.addnew();
  header.set_value("NJuchID", I4(0));
  header.set_value("NJuchDkbn", I2(kOrderReceived));
  header.set_value("NJuchDenku", I2(0));
  header.set_value("NJuchKamoku", I2(0));
  header.set_value("NJuchYmd1", LongItem(Item(values, juc::kOrderDate)));
  header.set_value("NJuchYmd2", LongItem(Item(values, juc::kDeliveryDate)));
  header.set_value("NJuchDenno", LongItem(Item(values, juc::kOrderNumber)));
  header.set_value("NJuchLink1OldID", I4(found.customerOldId));
  header.set_value("NJuchNMithID", I4(0));
  header.set_value("NJuchTanmei", Text(Item(values, juc::kContactName)));
  header.set_value("NJuchTanOldID", I4(found.employeeOldId));
  header.set_value("NJuchBmnOldID", I4(found.departmentOldId));
  header.set_value("NJuchTekOldID", I4(0));
  header.set_value("NJuchCykOldID", I4(directDelivery));
  header.set_value("NJuchTekmei", Text(Item(values, juc::kRemark)));
  SetColumns(header, "NJuchKingaku", 1, 4, Variant(Currency()));
  header.set_value("NJuchFusenFlag", I2(0));
  header.set_value("NJuchInputDate", I4(0));
  header.set_value("NJuchInputUserID", Variant(kBlank));
  header.set_value("NJuchProgramClass", Variant(kProgramClass));
  header.set_value("NJuchPj2ID", I4(found.projectIds[1]));
  header.set_value("NJuchPj3ID", I4(found.projectIds[2]));
  CopyItems(header, values, "NJuchInt", juc::kHeaderInt1, 5, LongItem);
  CopyItems(header, values, "NJuchMoney", juc::kHeaderMoney1, 5, AmountItem);
  CopyItems(header, values, "NJuchChar", juc::kHeaderChar1, 3, Text);
  header.set_value("NJuchVendorType", I2(kVendorType));
  header.set_value("NJuchConditionClass", I2(0));
  header.set_value("NJuchCheckDate", I4(0));
  header.set_value("NJuchCheckUserID", Variant(kBlank));
  header.set_value("NJuchCloseDate", I4(0));
  header.set_value("NJuchCloseUserID", Variant(kBlank));
  header.set_value("NJuchTax", I2(found.customerTax));
}

void AddDetailRow(nuvrs::CWrapRs& details, int16_t kind, std::string_view programClass,
                  std::string_view taxCode) {
  details.addnew();
  for (const char* column : {"NJucdID", "NJucdNHedID", "NJucdEda", "NJucdNSmsmOldID",
                             "NJucdNEmsSoOldID", "NJucdHanExphID"})
    details.set_value(column, I4(0));
  for (const char* column : {"NJucdPj1ID", "NJucdPj2ID", "NJucdPj3ID"})
    details.set_value(column, I4(0));
  SetColumns(details, "NJucdInt", 1, 5, I4(0));
  details.set_value("NJucdDkbn", I2(kind));
  for (const char* column : {"NJucdMkbn", "NJucdTax", "NJucdKomi", "NJucdTketa", "NJucdSketa",
                             "NJucdMark", "NJucdLinkID", "NJucdSumiFlg", "NJucdFusenFlag",
                             "NJucdConditionClass", "NJucdSumiFlgType", "NJucdIri", "NJucdHako"})
    details.set_value(column, I2(0));
  for (const char* column :
       {"NJucdTaxRate", "NJucdSuryo",   "NJucdTanka",   "NJucdGentan",      "NJucdKingaku",
        "NJucdGenka",   "NJucdBaitan",  "NJucdBaika",   "NJucdHyo",         "NJucdHyo2",
        "NJucdArari",   "NJucdSotozei", "NJucdUchizei", "NJucdHasu",        "NJucdZan",
        "NJucdRuikei",  "NJucdSuryo2",  "NJucdSuryo3",  "NJucdHaraiRuikei", "NJucdTaxRateShi"})
    details.set_value(column, Variant(Currency()));
  SetColumns(details, "NJucdMoney", 1, 5, Variant(Currency()));
  SetColumns(details, "NJucdSItem", 1, 3, Variant(Currency()));
  SetColumns(details, "NJucdUItem", 1, 3, Variant(Currency()));
  for (const char* column : {"NJucdMei", "NJucdKikaku", "NJucdColor", "NJucdSize", "NJucdTani",
                             "NJucdBiko", "NJucdFusenString"})
    details.set_value(column, Variant(kBlank));
  SetColumns(details, "NJucdChar", 1, 3, Variant(kBlank));
  details.set_value("NJucdProgramClass", Variant(programClass));
  details.set_value("NJucdVendorType", I2(kVendorType));
  details.set_value("NJucdTaxCode", Variant(taxCode));
}

namespace {

void CopyGoodsValues(nuvrs::CWrapRs& details, const std::vector<std::string>& values,
                     const LookupResults& found, int32_t version) {
  details.set_value("NJucdKikaku", Text(Item(values, juc::kSpec)));
  details.set_value("NJucdColor", Text(Item(values, juc::kColor)));
  details.set_value("NJucdSize", Text(Item(values, juc::kSize)));
  details.set_value("NJucdNEmsSoOldID", I4(found.warehouseOldId));
  details.set_value("NJucdIri", ShortItem(Item(values, juc::kPack)));
  details.set_value("NJucdHako", ShortItem(Item(values, juc::kBoxes)));
  details.set_value("NJucdTanka", AmountItem(Item(values, juc::kUnitPrice)));
  details.set_value("NJucdGentan", AmountItem(Item(values, juc::kCostPrice)));
  details.set_value("NJucdBaitan", AmountItem(Item(values, juc::kSellingPrice)));
  details.set_value("NJucdMark", ShortItem(Item(values, juc::kOrderMark)));
  if (version < 3)
    return;
  details.set_value("NJucdHanExphID", I4(found.productExpansionH));
  CopyItems(details, values, "NJucdSItem", juc::kProductItem1, 3, AmountItem);
  CopyItems(details, values, "NJucdUItem", juc::kProductItem1 + 3, 3, AmountItem);
}

}  // namespace

void CopyLineValues(nuvrs::CWrapRs& details, const ado::Recordset& product,
                    const std::vector<std::string>& values, const LookupResults& found,
                    int32_t version) {
  const int16_t kind = nuvtools::ShortValue(product, "NSmsmMkbn");
  details.set_value("NJucdMkbn", I2(kind));
  details.set_value("NJucdTax", I2(nuvtools::ShortValue(product, "NSmsmTax")));
  details.set_value("NJucdKomi", I2(nuvtools::ShortValue(product, "NSmsmKomi")));
  details.set_value("NJucdTketa", I2(nuvtools::ShortValue(product, "NSmsmTketa")));
  details.set_value("NJucdSketa", I2(nuvtools::ShortValue(product, "NSmsmSketa")));
  details.set_value("NJucdHyo", Variant(nuvtools::AmountValue(product, "NSmsmHyo")));
  if (kind == 0)
    CopyGoodsValues(details, values, found, version);
  if (kind >= 0 && kind <= 1) {
    details.set_value("NJucdGenka", AmountItem(Item(values, juc::kCostAmount)));
    details.set_value("NJucdArari", AmountItem(Item(values, juc::kMargin)));
  }
  if (kind >= 0 && kind <= 2) {
    details.set_value("NJucdBaika", AmountItem(Item(values, juc::kSellingAmount)));
    details.set_value("NJucdHyo2", AmountItem(Item(values, juc::kListPrice)));
  }
  if (kind >= 0 && kind <= 3) {
    details.set_value("NJucdKingaku", AmountItem(Item(values, juc::kAmount)));
    details.set_value("NJucdBiko", Text(Item(values, juc::kNote)));
    details.set_value("NJucdPj1ID", I4(found.projectIds[0]));
  }
  if (kind >= 0 && kind <= 4) {
    details.set_value("NJucdNSmsmOldID", I4(found.productOldId));
    details.set_value("NJucdMei", Text(Item(values, juc::kProductName)));
    details.set_value("NJucdZan", AmountItem(Item(values, juc::kAmount)));
    details.set_value("NJucdPj2ID", I4(found.projectIds[1]));
    details.set_value("NJucdPj3ID", I4(found.projectIds[2]));
    CopyItems(details, values, "NJucdInt", juc::kLineInt1, 5, LongItem);
    CopyItems(details, values, "NJucdMoney", juc::kLineMoney1, 5, AmountItem);
    CopyItems(details, values, "NJucdChar", juc::kLineChar1, 3, Text);
  }
  if (kind == 3)
    details.set_value("NJucdArari", AmountItem(Item(values, juc::kMargin)));
  if (kind == 0 || kind == 3) {
    const Currency quantity = StrToCurrency(Item(values, juc::kQuantity));
    details.set_value("NJucdSuryo", Variant(quantity));
    if (kind == 3 && quantity != Currency())
      details.set_value("NJucdTani", Variant(std::string_view("％ﾚｽ")));
    else if (kind == 0)
      details.set_value("NJucdTani", Text(Item(values, juc::kUnit)));
  }
  if (version >= 4)
    details.set_value("NJucdTaxCode", Text(Item(values, juc::kTaxCode)));
}

Currency RoundTax(Currency value, int16_t rounding) {
  if (rounding < 0 || rounding > 2)
    return Currency();
  return nuvtools::RoundCurrency(value, 0, nuvtools::RoundModeForFraction(rounding));
}

LineTax ComputeLineTax(Currency amount, int16_t komi, Currency rate, int16_t rounding) {
  const Currency onePlusRate = nuvtools::CurrencyAdd(Currency::Int(1), rate);
  Currency unrounded;
  if (komi == 0)
    unrounded = nuvtools::CurrencySubtract(nuvtools::CurrencyMultiply(amount, onePlusRate), amount);
  else if (komi == 1)
    unrounded = nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(amount, rate), onePlusRate);
  const Currency rounded = RoundTax(unrounded, rounding);
  return {rounded, nuvtools::CurrencySubtract(unrounded, rounded)};
}

}  // namespace transfer::jucrows
