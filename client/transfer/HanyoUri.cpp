/*
 * Checks the lines of a sales import and builds the header and detail rows of the slips they form.
 * The constructor ties the record layout, the code items and the slip key to the shared base.
 * CheckItemValue judges single values, while CheckMasters judges a whole line against the masters
 * and leaves the customer's terms and revenue type in members and the found ids in Lookups().
 * BuildHeaderRow copies what belongs to the slip, and AddDetailRow combines those copies with the
 * current line's lookups. A line's rows therefore have to be built while its own lookups still
 * stand, header row first.
 */
#include "client/transfer/HanyoUri.h"

#include "client/transfer/ColumnTable.h"
#include "client/transfer/GoodsLineChecks.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/SlipImport.h"
#include "client/transfer/UriItems.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"

namespace transfer {

namespace {

using columns::Form;
using columns::Found;
using com::Currency;
using com::Variant;

// The header columns past those every sales-side header row takes.
constexpr columns::Column kUriHeaderColumns[] = {
    columns::Lookup("NDfhCykOldID", Found::kQueryCustomer),
    columns::Item("NDfhTekmei", uri::kRemark, Form::kText),
    columns::Item("NDfhBunrui", uri::kClassCode, Form::kText),
    columns::Item("NDfhDenkun", uri::kSlipDivision, Form::kText),
};
constexpr DfHeaderItems kUriHeader{Found::kCustomer, uri::kContactName, uri::kHeaderInt1,
                                   uri::kHeaderMoney1, uri::kHeaderChar1};

// The expansion items of a kind-0 line from data version 3 on.
constexpr columns::Column kUriExpansionColumns[] = {
    columns::Lookup("NDfHanExphID", Found::kProductExpansion),
    columns::Items("NDfSItem", uri::kProductItem1, 3, Form::kAmount),
    columns::Items("NDfUItem", uri::kProductItem1 + 3, 3, Form::kAmount),
};

// What a line copies into its row by the product's master kind, past the goods columns.
constexpr columns::Column kUriLineColumns[] = {
    ForKinds(columns::kKindsTo1 | columns::kKind3,
             columns::Item("NDfArari", uri::kMargin, Form::kAmount)),
    ForKinds(columns::kKindsTo2, columns::Item("NDfBaika", uri::kSellingAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo2, columns::Item("NDfHyo2", uri::kListPrice, Form::kAmount)),
    ForKinds(columns::kKindsTo3, columns::Item("NDfTaxCode", uri::kTaxCode, Form::kText)),
};
constexpr DfLineColumnItems kUriLine{uri::kAmount,
                                     uri::kNote,
                                     uri::kProductName,
                                     {uri::kLineInt1, uri::kLineMoney1, uri::kLineChar1}};

constexpr int16_t kSales = 50;
constexpr int32_t kSalesGroup = 1;

using namespace slipimport;

constexpr GoodsLineItems kUriGoods = {
    uri::kMasterKind, uri::kWarehouse, uri::kLineClass, uri::kPack,      uri::kBoxes,
    uri::kQuantity,   uri::kUnitPrice, uri::kAmount,    uri::kCostPrice, uri::kCostAmount};

constexpr int32_t kUriDataVersions[] = {1, 2, 3, 4, 5};

constexpr slipimport::LineCodeItems kUriCodes{
    uri::kCustomer,      uri::kProduct,    uri::kWarehouse,
    uri::kEmployee,      uri::kDepartment, {uri::kProject1, uri::kProject2, uri::kProject3},
    uri::kDirectDelivery};

constexpr DfLineItems kUriLineItems{uri::kTaxCode, uri::kHeaderInt1, uri::kLineInt1,
                                    uri::kProductItem1, uri::kSalesItem3};

}  // namespace

CHanyoUri::CHanyoUri() : CHanyoDfSlip(kSales, "JX500", kSalesGroup) {
  BindCodes(kUriCodes, uri::kSalesDate);
  BindRecord({BuildUriItems, kUriDataVersions, uri::kMasterKind});
  // Slip number, sales date, slip class and customer together identify a slip. The class counts
  // here because CheckSlipNumber also asks the front about the number under that class.
  BindSlipKey(uri::kSlipNumber, {{uri::kSalesDate, KeyForm::kLong},
                                 {uri::kSlipClass, KeyForm::kShort},
                                 {uri::kCustomer, KeyForm::kText}});
}

void CHanyoUri::LoadDefaults() {
  static constexpr const char* kKeys[] = {"DEFAULTVAL03", "DEFAULTVAL04", "DEFAULTVAL05"};
  ReadDefaults(kKeys);
}

// --- check pass ----------------------------------------------------------------------------

bool CHanyoUri::CheckItemValue(std::string& value, const ImportItem& item, std::string& error) {
  // CheckGoodsItem answers in three ways: no value for an item it has no rule for, an empty text
  // for a value that passes, and an error text for one that is refused. Only the first goes on to
  // the rules below.
  if (const auto goods = CheckGoodsItem(item.number, value, values_, kUriGoods))
    return goods->empty() || RefuseValue(error, *goods);
  switch (item.number) {
    case uri::kSlipClass:
      return IsSlipClass(StrToShort(value)) || RefuseValue(error, kInvalidValue);
    case uri::kSalesDate: {
      const int32_t date = StrToLong(value);
      // The two limits differ at the edge: a date equal to companyDate_ passes, a date equal to
      // salesCutOff is refused. An unreadable date reads as 0.
      return (date >= companyDate_ && date > Area().salesCutOff) ||
             RefuseValue(error, kBadDateValue);
    }
    default:
      break;
  }
  // The expansion items are one unbroken run of item numbers, and their digits are checked from
  // data version 3 on only, the same version from which CopyLineValues writes them.
  if (item.number < uri::kProductItem1 || item.number > uri::kSalesItem3 || DataVersion() < 3)
    return true;
  // The distance from kProductItem1 is the index, so item kProductItem1 + 3, the first one written
  // to NDfUItem, uses entry 3. The range test above keeps the index from going negative.
  const int16_t digits = ExpansionDigits()[static_cast<size_t>(item.number - uri::kProductItem1)];
  return ExpansionItemFits(value, digits) || RefuseValue(error, kBadDigitsValue);
}

int32_t CHanyoUri::CheckDetailCount(std::string& error) {
  // An ignored line still passes through CountDetail, but flagged as one that does not count.
  return CountDetail(!IsIgnoredLine(), error);
}

// --- transfer pass: codes, number and masters ----------------------------------------------

bool CHanyoUri::CheckSlipNumber(std::string_view line, std::string& out) {
  return CheckNumberWithFront(
      {StrToShort(Value(uri::kSlipClass)), -1, LineDate(), GetSlipKey(), Value(uri::kCustomer)},
      line, out);
}

bool CHanyoUri::CheckMasters(std::string_view line, std::string& out) {
  // A skipped line passes without any master check, so lineCustomer_ and lineRevenueType_ keep the
  // values of an earlier line.
  if (SkipsTaxLine())
    return true;
  const int32_t date = LineDate();
  if (!CheckNTmsmCode(Value(uri::kCustomer), date, out, line))
    return false;
  const auto customer = Masters().CustomerRecord(Value(uri::kCustomer), date);
  if (!customer)
    return Reject(out, line, kCodeNotFound);
  const int16_t customerKind = ShortOr0(*customer, "NTmsmMkbn");
  if (customerKind == 2 || customerKind == 3)
    return Reject(out, line, kCodeNotUsable);
  if (!CheckEmployeeCode(Value(uri::kEmployee), date, out, line) ||
      !CheckSoshikiCode(Value(uri::kDepartment), date, out, line))
    return false;
  // The lookup below runs only when a direct delivery code is given. Without this reset, a line
  // with no such code would put an earlier line's id into its header row.
  Lookups().queryCustomerOldId = 0;
  if (!Value(uri::kDirectDelivery).empty() &&
      !CheckNTmsmCode2(Value(uri::kDirectDelivery), date, out, line))
    return false;
  if (!CheckNSmsmCode(Value(uri::kProduct), date, out, line))
    return false;
  // ProductOffered needs these terms, so they are set before it; BuildHeaderRow later takes both
  // the terms and the revenue type over for the slip.
  lineCustomer_ = CustomerTerms(*customer, uri::kCustomer);
  lineRevenueType_ = ShortOr0(*customer, "NTmsmRevenueType");
  if (!ProductOffered(lineCustomer_, date, StrToLong(Value(uri::kArrivalDate)), out, line))
    return false;
  const auto product = Masters().ProductRecord(Value(uri::kProduct), date);
  if (!product)
    return Reject(out, line, kCodeNotFound);
  return CheckProductRules(*product, out, line) && CheckLineRules(out, line);
}

bool CHanyoUri::CheckProductRules(const ado::Recordset& product, std::string& out,
                                  std::string_view line) {
  // The kind comes from the product master, not from the line; the two are compared only further
  // down. The order of the tests decides which reject code a line with several errors gets.
  const int16_t kind = ShortOr0(product, "NSmsmMkbn");
  if (kind == 0 && Sign(StrToCurrency(Value(uri::kQuantity))) == 0)
    return Reject(out, line, kCodeRange);
  if (kind == kTaxLine)
    return Reject(out, line, kCodeNotUsable);
  // Only kind 4 may leave the amount empty; for the other kinds an amount of zero has to be
  // written out as "0".
  if (kind != 4 && Value(uri::kAmount).empty())
    return Reject(out, line, kCodeRange);
  // For kind 3 the quantity is checked with 1 in place of the product's own digit setting.
  if (!CheckQuantity(Value(uri::kQuantity), kind == 3 ? 1 : ShortOr0(product, "NSmsmSketa"), out,
                     line))
    return false;
  // One digit setting serves all four prices, while the amounts are checked without one.
  const int32_t priceDigits = ShortOr0(product, "NSmsmTketa");
  if (!CheckUnitPrice(Value(uri::kUnitPrice), priceDigits, out, line) ||
      !CheckAmount(Value(uri::kAmount), out, line) ||
      !CheckUnitPrice(Value(uri::kCostPrice), priceDigits, out, line) ||
      !CheckAmount(Value(uri::kCostAmount), out, line) ||
      !CheckUnitPrice(Value(uri::kSellingPrice), priceDigits, out, line) ||
      !CheckAmount(Value(uri::kSellingAmount), out, line) ||
      !CheckUnitPrice(Value(uri::kListPrice), priceDigits, out, line))
    return false;
  if (ShortOr0(product, "NSmsmSyskbn") == 2)
    return Reject(out, line, kCodeNotUsable);
  if (kind != MasterKind())
    return Reject(out, line, kCodeContradict);
  // Classes 0 to 2 go with kind 0 only, and class 9 with the other kinds only. An empty class
  // reads as 0, so a kind-1 line that leaves it out is rejected, while the same line with class 9
  // passes.
  const int16_t lineClass = StrToShort(Value(uri::kLineClass));
  if ((lineClass >= 0 && lineClass <= 2 && kind != 0) || (lineClass == 9 && kind == 0))
    return Reject(out, line, kCodeNotUsable);
  const LookupResults& found = Lookups();
  // The sign rules hold only when both lookup kinds are 0 and the line is not of class 2; other
  // lines may carry negative prices.
  if (found.productStockKind == 0 && found.productKind == 0 && lineClass != 2) {
    const auto sign = [&](int32_t item) { return Sign(StrToCurrency(Value(item))); };
    if (sign(uri::kUnitPrice) < 0 || sign(uri::kCostPrice) < 0 || sign(uri::kListPrice) < 0)
      return Reject(out, line, kCodeContradict);
    const int quantity = sign(uri::kQuantity);
    // With a price of 0 the amount is tested against the quantity's sign: quantity 2 with amount
    // -500 is rejected, quantity -2 with amount -500 passes. The cost pair follows the same rule.
    if ((sign(uri::kUnitPrice) == 0 && quantity * sign(uri::kAmount) < 0) ||
        (sign(uri::kCostPrice) == 0 && quantity * sign(uri::kCostAmount) < 0))
      return Reject(out, line, kCodeRange);
  }
  return true;
}

bool CHanyoUri::CheckLineRules(std::string& out, std::string_view line) {
  // productKind is the result of this line's product lookup, so CheckMasters has to get that far
  // before calling this.
  return CheckLineItems(kUriGoods, kUriLineItems, Lookups().productKind, out, line);
}

// --- transfer pass: the slip's rows --------------------------------------------------------

void CHanyoUri::BuildHeaderRow() {
  const LookupResults& found = Lookups();
  AddDefaultHeaderRow();
  // Class and date are kept for the whole slip: CopyLineValues tests the class for the arrival
  // mark, and AddDetailRow reads each product as of the date.
  slipClass_ = StrToShort(Value(uri::kSlipClass));
  slipDate_ = LineDate();
  WriteSlipHead(slipClass_, slipDate_, uri::kBillingDate);
  WriteColumns(slipHeader_, kUriHeaderColumns);
  WriteCommonHeader(kUriHeader);
  // A customer that recognises revenue on arrival keeps the arrival date; without one the
  // revenue waits for it.
  const int32_t arrival = StrToLong(Value(uri::kArrivalDate));
  slipArrivalDate_ = lineRevenueType_ != 0 ? arrival : 0;
  // Revenue type 0 gives 0, and the arrival date is dropped even if the line has one. Any other
  // type gives 2 with an arrival date and 1 without.
  slipHeader_.set_value("NDfhKijun", Variant(static_cast<int16_t>(lineRevenueType_ == 0 ? 0
                                                                  : arrival != 0        ? 2
                                                                                        : 1)));
  slipHeader_.set_value("NDfhYmd3", Variant(slipArrivalDate_));
  slipHeader_.set_value("NDfhTax", Variant(found.customerTax));
  slipHeader_.update();
  // Later lines replace lineCustomer_ in their own checks; this copy keeps the product rows of the
  // slip under the first line's terms.
  slipCustomer_ = lineCustomer_;
}

void CHanyoUri::AddDetailRow() {
  LookupResults& found = Lookups();
  AddDefaultDetailRow();
  // Tax kind and rounding are taken anew from each line's customer lookup, ahead of the amount and
  // tax calls below.
  slipTaxKind_ = found.customerTax;
  slipRounding_ = found.customerRounding;
  const auto product = ProductRow(slipCustomer_, slipDate_, slipArrivalDate_, false);
  CopyLineValues(*product);
  AddLineAmount();
  // Tax is worked out only when product and customer both have a non-zero tax value. Otherwise the
  // four tax columns are set to zero explicitly, so nothing from the default row remains in them.
  // The line's values are written before this point.
  if (ShortOr0(*product, "NSmsmTax") != 0 && found.customerTax != 0) {
    CalcLineTax(lineCustomer_, Area().keepIncludedFraction, /*noOuterTax=*/false);
  } else {
    for (const char* column : {"NDfTaxRate", "NDfSotozei", "NDfUchizei", "NDfHasu"})
      slipDetails_.set_value(column, Variant(Currency()));
  }
  // The product row may lack this column; FieldIndex is then negative and NDfTaxRateShi stays as
  // the default row left it.
  if (product->FieldIndex("NSmsmTaxRateShi") >= 0)
    slipDetails_.set_value("NDfTaxRateShi",
                           Variant(nuvtools::AmountValue(*product, "NSmsmTaxRateShi")));
  slipDetails_.update();
  // Cleared only after the row is complete, so that these ids are not carried over into the next
  // line's row.
  found.accountOldId = 0;
  found.warehouseOldId = 0;
  found.projectIds[0] = 0;
}

void CHanyoUri::CopyLineValues(const ado::Recordset& product) {
  const LookupResults& found = Lookups();
  const int16_t kind = ShortOr0(product, "NSmsmMkbn");
  WriteProductTerms(product);
  const int16_t lineClass = StrToShort(Value(uri::kLineClass));
  // The arrival mark is taken from the line only for a kind-0 product, outside line class 2 and
  // slip class 6; in the other cases 0 is stored, whatever the line says.
  const bool marked = kind == 0 && lineClass != 2 && slipClass_ != 6;
  slipDetails_.set_value("NDfMark",
                         Variant(marked ? StrToShort(Value(uri::kArrivalMark)) : int16_t{0}));
  slipDetails_.set_value("NDfNSmsmOldID", Variant(found.productOldId));
  // Size, warehouse, pack and price columns belong to kind 0 alone; for other kinds this block
  // leaves the default row's values standing.
  if (kind == 0) {
    slipDetails_.set_value("NDfKikaku", ValueAs(uri::kSpec, Form::kText));
    slipDetails_.set_value("NDfColor", ValueAs(uri::kColor, Form::kText));
    slipDetails_.set_value("NDfSize", ValueAs(uri::kSize, Form::kText));
    slipDetails_.set_value("NDfNEmsSoOldID", Variant(found.warehouseOldId));
    slipDetails_.set_value("NDfKu", Variant(lineClass));
    slipDetails_.set_value("NDfIri", ValueAs(uri::kPack, Form::kShort));
    slipDetails_.set_value("NDfHako", ValueAs(uri::kBoxes, Form::kShort));
    slipDetails_.set_value("NDfTanka", ValueAs(uri::kUnitPrice, Form::kAmount));
    // Class 2 lines get no cost price; the cost amount below makes the same exception, so the two
    // stay consistent.
    if (lineClass != 2)
      slipDetails_.set_value("NDfGentan", ValueAs(uri::kCostPrice, Form::kAmount));
    slipDetails_.set_value("NDfBaitan", ValueAs(uri::kSellingPrice, Form::kAmount));
    if (DataVersion() >= 3)
      WriteColumns(slipDetails_, kUriExpansionColumns);
  }
  if (kind >= 0 && kind <= 1 && !(kind == 0 && lineClass == 2))
    slipDetails_.set_value("NDfGenka", ValueAs(uri::kCostAmount, Form::kAmount));
  // The kind picks the columns by their masks: a kind-3 line gets its margin and tax code, but no
  // selling amount or list price, and a kind-2 line gets all but the margin.
  WriteColumns(slipDetails_, kUriLineColumns, kind);
  WriteCommonLine(kUriLine, kind);
  WriteQuantityAndUnit(kind, uri::kQuantity, uri::kUnit);
}

}  // namespace transfer
