/*
 * Imports purchase slips (kind 10) by telling the shared slip base which items hold which values
 * and by adding the purchase rules. In the check pass each item is judged by itself or against
 * another item of its line. In the transfer pass CheckMasters validates the codes and the product
 * rules, then BuildHeaderRow and AddDetailRow turn accepted lines into recordset rows. The lookup
 * results connect these steps, and BuildHeaderRow leaves the slip date and supplier terms that the
 * following detail rows use.
 */
#include "client/transfer/HanyoSiire.h"

#include "client/transfer/ColumnTable.h"
#include "client/transfer/GoodsLineChecks.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/SiireItems.h"
#include "client/transfer/SlipImport.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"

namespace transfer {

namespace {

using columns::Form;
using columns::Found;
using com::Currency;
using com::Variant;

// The header columns past those every sales-side header row takes.
constexpr columns::Column kSiireHeaderColumns[] = {
    columns::Item("NDfhKamoku", siire::kAccountKind, Form::kShort),
    columns::Item("NDfhTekmei", siire::kRemark, Form::kText),
    columns::Lookup("NDfhTax", Found::kCustomerTax),
};
constexpr DfHeaderItems kSiireHeader{Found::kSupplier, siire::kContactName, siire::kHeaderInt1,
                                     siire::kHeaderMoney1, siire::kHeaderChar1};

// What a line copies into its row, by the product's master kind.
constexpr columns::Column kSiireLineColumns[] = {
    ForKinds(columns::kKind0, columns::Item("NDfKikaku", siire::kSpec, Form::kText)),
    ForKinds(columns::kKind0, columns::Item("NDfColor", siire::kColor, Form::kText)),
    ForKinds(columns::kKind0, columns::Item("NDfSize", siire::kSize, Form::kText)),
    ForKinds(columns::kKind0, columns::Lookup("NDfNEmsSoOldID", Found::kWarehouse)),
    ForKinds(columns::kKind0, columns::Item("NDfKu", siire::kLineClass, Form::kShort)),
    ForKinds(columns::kKind0, columns::Item("NDfIri", siire::kPack, Form::kShort)),
    ForKinds(columns::kKind0, columns::Item("NDfHako", siire::kBoxes, Form::kShort)),
    ForKinds(columns::kKind0, columns::Item("NDfTanka", siire::kUnitPrice, Form::kAmount)),
    ForKinds(columns::kKindsTo3, columns::Item("NDfHyo2", siire::kStandardCost, Form::kAmount)),
    ForKinds(columns::kKindsTo3, columns::Item("NDfTaxCode", siire::kTaxCode, Form::kText)),
    ForKinds(columns::kKindsTo4, columns::Lookup("NDfNSmsmOldID", Found::kProduct)),
};
constexpr DfLineColumnItems kSiireLine{siire::kAmount,
                                       siire::kNote,
                                       siire::kProductName,
                                       {siire::kLineInt1, siire::kLineMoney1, siire::kLineChar1}};

// The expansion items of a kind-0 line from data version 3 on.
constexpr columns::Column kSiireExpansionColumns[] = {
    columns::Lookup("NDfHanExphID", Found::kPurchaseExpansion),
    columns::Items("NDfSItem", siire::kProductItem1, 3, Form::kAmount),
    columns::Items("NDfUItem", siire::kProductItem1 + 3, 3, Form::kAmount),
};

constexpr int16_t kPurchase = 10;
constexpr int32_t kPurchaseGroup = 3;
// Tax kinds of a supplier: 4 no outer tax on a line, 5 the rate only.
constexpr int16_t kTaxKindNoOuter = 4;
constexpr int16_t kTaxKindRateOnly = 5;
// Slip class 5 is not open to the purchase account kind 1.
constexpr int16_t kAccountKindRefusingClass5 = 1;

using namespace slipimport;

constexpr std::string_view kClassForAccount = "仕入科目に対して不正な伝区が使用されています";

// Used in both passes: CheckItemValue judges single values with it and CheckLineRules the whole
// line. The entries are positional, so their order must follow the members of GoodsLineItems.
constexpr GoodsLineItems kSiireGoods = {siire::kMasterKind,
                                        siire::kWarehouse,
                                        siire::kLineClass,
                                        siire::kPack,
                                        siire::kBoxes,
                                        siire::kQuantity,
                                        siire::kUnitPrice,
                                        siire::kAmount,
                                        0,
                                        0};

// Version 3 is the one that brings the expansion items; the check pass and CopyLineValues both
// test for it.
constexpr int32_t kSiireDataVersions[] = {1, 2, 3};

constexpr slipimport::LineCodeItems kSiireCodes{
    siire::kSupplier,    siire::kProduct,
    siire::kWarehouse,   siire::kEmployee,
    siire::kDepartment,  {siire::kProject1, siire::kProject2, siire::kProject3},
    slipimport::kNoItem, slipimport::kSupplierCodes};

constexpr DfLineItems kSiireLineItems{siire::kTaxCode, siire::kHeaderInt1, siire::kLineInt1,
                                      siire::kProductItem1, siire::kPurchaseItem3};

}  // namespace

// The bindings take the place of overrides: codes, record layout and slip key are given to the
// base as item numbers. The key joins the slip number with arrival date, supplier, slip class and
// account kind, each in the form named beside it.
CHanyoSiire::CHanyoSiire() : CHanyoDfSlip(kPurchase, "PX500", kPurchaseGroup) {
  BindCodes(kSiireCodes, siire::kArrivalDate);
  BindRecord({BuildSiireItems, kSiireDataVersions, siire::kMasterKind});
  BindSlipKey(siire::kSlipNumber, {{siire::kArrivalDate, KeyForm::kLong},
                                   {siire::kSupplier, KeyForm::kText},
                                   {siire::kSlipClass, KeyForm::kShort},
                                   {siire::kAccountKind, KeyForm::kShort}});
}

void CHanyoSiire::LoadDefaults() {
  // The name and unit price choices; the cost choice stays 0 on the purchase side.
  static constexpr const char* kKeys[] = {"DEFAULTVAL04", "DEFAULTVAL05"};
  ReadDefaults(kKeys);
}

// --- check pass ----------------------------------------------------------------------------

bool CHanyoSiire::CheckItemValue(std::string& value, const ImportItem& item, std::string& error) {
  // CheckGoodsItem has three answers: no value means the item is not one of the goods items and
  // the switch below decides, an empty text means accepted, and any other text is the reason for
  // refusal.
  if (const auto goods = CheckGoodsItem(item.number, value, values_, kSiireGoods))
    return goods->empty() || RefuseValue(error, *goods);
  switch (item.number) {
    case siire::kSlipClass: {
      const int16_t slipClass = StrToShort(value);
      if (!IsSlipClass(slipClass))
        return RefuseValue(error, kInvalidValue);
      // Class 5 is judged together with the line's account kind: with account kind 0 it passes,
      // with 1 it is refused. Other valid classes do not look at the account kind.
      return slipClass != 5 ||
             StrToShort(Value(siire::kAccountKind)) != kAccountKindRefusingClass5 ||
             RefuseValue(error, kClassForAccount);
    }
    case siire::kAccountKind: {
      const int16_t kind = StrToShort(value);
      return kind == 0 || kind == 1 || RefuseValue(error, kInvalidValue);
    }
    case siire::kArrivalDate: {
      const int32_t date = StrToLong(value);
      // The company date itself is allowed but the cut-off date is not: with a cut-off of
      // 20240331, that day is refused and 20240401 passes, provided the company date is not later.
      return (date >= companyDate_ && date > Area().purchaseCutOff) ||
             RefuseValue(error, kBadDateValue);
    }
    default:
      break;
  }
  // Relies on the product and purchase items being numbered without a gap. Items outside that
  // range, and all items of data versions below 3, are accepted without a digit check.
  if (item.number < siire::kProductItem1 || item.number > siire::kPurchaseItem3 ||
      DataVersion() < 3)
    return true;
  // Product items 1 to 3 take the first three digit counts, purchase items 1 to 3 the last.
  const int32_t offset = item.number - siire::kProductItem1;
  // Offset 1 uses slot 1 and offset 4 uses slot 7; slots 3 to 5 are passed over.
  const size_t slot = static_cast<size_t>(offset < 3 ? offset : offset + 3);
  return ExpansionItemFits(value, ExpansionDigits()[slot]) || RefuseValue(error, kBadDigitsValue);
}

int32_t CHanyoSiire::CheckDetailCount(std::string& error) {
  // The line's ignored state is handed on as a flag, so the shared counter is still called for
  // ignored lines.
  return CountDetail(!IsIgnoredLine(), error);
}

// --- transfer pass: codes, key and masters -------------------------------------------------

bool CHanyoSiire::CheckSlipNumber(std::string_view line, std::string& out) {
  return CheckNumberWithFront(
      {StrToShort(Value(siire::kSlipClass)), StrToShort(Value(siire::kAccountKind)), LineDate(),
       GetSlipKey(), Value(siire::kSupplier)},
      line, out);
}

// Stops at the first refusal, whose text is then already in the output. The product's own rules
// come last because they need its master record.
bool CHanyoSiire::CheckMasters(std::string_view line, std::string& out) {
  // A skipped tax line is accepted before any master is looked up, so nothing after this point may
  // count on lookups having been made for it.
  if (SkipsTaxLine())
    return true;
  const int32_t date = LineDate();
  // The combined supplier and product check stands last in this chain, since it reads the supplier
  // id from the lookup results.
  if (!CheckNRmsmCode(Value(siire::kSupplier), date, out, line) ||
      !CheckEmployeeCode(Value(siire::kEmployee), date, out, line) ||
      !CheckSoshikiCode(Value(siire::kDepartment), date, out, line) ||
      !CheckNSmsmCode(Value(siire::kProduct), date, out, line) ||
      !CheckSupplierAndProduct(date, out, line))
    return false;
  const auto product = Masters().ProductRecord(Value(siire::kProduct), date);
  if (!product)
    return Reject(out, line, kCodeNotFound);
  return CheckProductRules(*product, out, line) && CheckLineRules(out, line);
}

bool CHanyoSiire::CheckSupplierAndProduct(int32_t date, std::string& out, std::string_view line) {
  const auto supplier = Masters().SupplierRecord(Value(siire::kSupplier), date);
  if (!supplier)
    return Reject(out, line, kCodeNotFound);
  // The calculation, rounding and tax columns come from the supplier record valid on the line's
  // date. BuildHeaderRow assembles the same set of terms for the detail rows.
  const PartnerTerms terms{Value(siire::kSupplier),
                           Lookups().supplierOldId,
                           0,
                           0,
                           ShortOr0(*supplier, "NRmsmKan"),
                           ShortOr0(*supplier, "NRmsmHasu"),
                           ShortOr0(*supplier, "NRmsmTax")};
  return ProductOffered(terms, date, 0, out, line);
}

bool CHanyoSiire::CheckProductRules(const ado::Recordset& product, std::string& out,
                                    std::string_view line) {
  const int16_t kind = ShortOr0(product, "NSmsmMkbn");
  if (ShortOr0(product, "NSmsmSyskbn") == 1)
    return Reject(out, line, kCodeNotUsable);
  // From here on the product's kind and the kind stated on the line are equal, so the tests below
  // can use either.
  if (kind != MasterKind())
    return Reject(out, line, kCodeContradict);
  // Kind 0 needs a quantity other than zero, and every kind but 4 needs an amount. Only a missing
  // amount is refused here: "0" passes this test.
  if ((kind == 0 && Sign(StrToCurrency(Value(siire::kQuantity))) == 0) ||
      (kind != 4 && Value(siire::kAmount).empty()))
    return Reject(out, line, kCodeRange);
  const int32_t priceDigits = ShortOr0(product, "NSmsmTketa");
  // Kind 3 uses a fixed digit count of 1 for the quantity in place of the product's own. Unit
  // price and standard cost share the product's price digits.
  if (!CheckQuantity(Value(siire::kQuantity), kind == 3 ? 1 : ShortOr0(product, "NSmsmSketa"), out,
                     line) ||
      !CheckUnitPrice(Value(siire::kUnitPrice), priceDigits, out, line) ||
      !CheckAmount(Value(siire::kAmount), out, line) ||
      !CheckUnitPrice(Value(siire::kStandardCost), priceDigits, out, line))
    return false;
  const int16_t lineClass = StrToShort(Value(siire::kLineClass));
  // Line classes 0 to 2 belong to kind 0, and class 9 to the other kinds: class 2 on a kind 3 line
  // is refused, and so is class 9 on a kind 0 line.
  if ((lineClass >= 0 && lineClass <= 2 && kind != 0) || (lineClass == 9 && kind == 0))
    return Reject(out, line, kCodeNotUsable);
  const LookupResults& found = Lookups();
  // The sign rules apply only when both product kinds from the lookup are 0 and the line class is
  // not 2.
  if (found.productStockKind == 0 && found.productKind == 0 && lineClass != 2) {
    const int price = Sign(StrToCurrency(Value(siire::kUnitPrice)));
    if (price < 0)
      return Reject(out, line, kCodeContradict);
    const int quantity = Sign(StrToCurrency(Value(siire::kQuantity)));
    // With no unit price to explain the amount, quantity and amount may not have opposite signs:
    // quantity -3 with amount 500 gives -1 and is refused, while -3 with -500 gives 1 and passes.
    // A zero on either side passes.
    if (price == 0 && quantity * Sign(StrToCurrency(Value(siire::kAmount))) < 0)
      return Reject(out, line, kCodeRange);
  }
  return true;
}

bool CHanyoSiire::CheckLineRules(std::string& out, std::string_view line) {
  return CheckLineItems(kSiireGoods, kSiireLineItems, MasterKind(), out, line);
}

// --- transfer pass: the slip's rows --------------------------------------------------------

void CHanyoSiire::BuildHeaderRow() {
  const LookupResults& found = Lookups();
  // Adds the row that the writes below fill; update at the end completes it.
  AddDefaultHeaderRow();
  const int16_t slipClass = StrToShort(Value(siire::kSlipClass));
  // Kept for the slip's detail rows, which look up their product by this date and not by their own
  // line's.
  slipDate_ = LineDate();
  WriteSlipHead(slipClass, slipDate_, siire::kSettlementDate);
  WriteColumns(slipHeader_, kSiireHeaderColumns);
  WriteCommonHeader(kSiireHeader);
  const auto supplier = Masters().SupplierRecord(Value(siire::kSupplier), slipDate_);
  // Holds the supplier terms for the detail rows until the next header is built. A supplier record
  // that is not found leaves the last three terms at 0 and does not stop the slip.
  slipSupplier_ = {Value(siire::kSupplier),
                   found.supplierOldId,
                   0,
                   0,
                   supplier ? ShortOr0(*supplier, "NRmsmKan") : int16_t{0},
                   supplier ? ShortOr0(*supplier, "NRmsmHasu") : int16_t{0},
                   supplier ? ShortOr0(*supplier, "NRmsmTax") : int16_t{0}};
  slipHeader_.update();
}

void CHanyoSiire::AddDetailRow() {
  LookupResults& found = Lookups();
  AddDefaultDetailRow();
  // The lookup fields are named for a customer, but on this side their tax kind is compared with
  // the supplier tax kinds.
  slipTaxKind_ = found.customerTax;
  slipRounding_ = found.customerRounding;
  const auto product = ProductRow(slipSupplier_, slipDate_, 0, false);
  CopyLineValues(*product);
  AddLineAmount();
  // A product whose tax column is 0 gets neither a calculated tax nor a rate from this block.
  if (ShortOr0(*product, "NSmsmTax") != 0) {
    // Kind 5 stores the rate and calculates nothing. The other kinds calculate the line's tax, and
    // kind 4 additionally sets the last argument, which marks a line without outer tax.
    if (slipTaxKind_ != kTaxKindRateOnly) {
      const PartnerTerms terms{{}, 0, 0, 0, 0, found.customerRounding, found.customerTax};
      CalcLineTax(terms, /*keepIncludedFraction=*/false, slipTaxKind_ == kTaxKindNoOuter);
    } else {
      slipDetails_.set_value("NDfTaxRate", Variant(TaxCodeRate()));
    }
  }
  // Written as zero on every purchase line, whichever tax branch was taken.
  slipDetails_.set_value("NDfTaxRateShi", Variant(Currency()));
  slipDetails_.update();
}

// The product's master kind selects the columns: a kind 0 line fills the whole line table, a kind
// 3 line only the entries marked for kinds up to 3 or 4, and a kind 4 line just the product id.
void CHanyoSiire::CopyLineValues(const ado::Recordset& product) {
  const int16_t kind = ShortOr0(product, "NSmsmMkbn");
  WriteProductTerms(product);
  slipDetails_.set_value("NDfKo", Variant(ShortOr0(product, "NSmsmKo")));
  WriteColumns(slipDetails_, kSiireLineColumns, kind);
  WriteCommonLine(kSiireLine, kind);
  // Earlier data versions have no expansion items, and the check pass skips them under the same
  // version test; the two conditions must change together.
  if (kind == 0 && DataVersion() >= 3)
    WriteColumns(slipDetails_, kSiireExpansionColumns);
  WriteQuantityAndUnit(kind, siire::kQuantity, siire::kUnit);
}

}  // namespace transfer
