/*
 * Imports quotation slips and registers them through the quotation front instead of the
 * order-received one. The check pass judges single values, some against items earlier in the same
 * line; the transfer pass tests number, partners, product and line rules and then builds the rows.
 * The header and the starting values of a detail row are given to the base as tables, while
 * AddDetailLine fills the rest of the row and computes its tax. Send adds the tax lines just
 * before the insert, so they reflect all lines of the slip.
 */
#include "client/transfer/HanyoMit.h"

#include "client/transfer/ColumnTable.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/JucSlipRows.h"
#include "client/transfer/MitItems.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/EstimateInterfaces.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"

namespace transfer {

namespace {

using com::Currency;
using com::Variant;
using namespace slipimport;

// Goes into both header and detail rows and into each front call; the 90 in the constructor's list
// has to agree with it.
constexpr int16_t kQuotation = 90;

constexpr GoodsItems kMitGoodsItems{mit::kLineKind,  mit::kWarehouse, mit::kPack,
                                    mit::kBoxes,     mit::kQuantity,  mit::kUnitPrice,
                                    mit::kCostPrice, mit::kAmount,    mit::kCostAmount};
// The list price fills two places here, the second of which holds the selling price in the
// order-received slip's table.
constexpr LineItems kMitLineItems{kMitGoodsItems,      mit::kQuoteDate, mit::kSellingPrice,
                                  mit::kSellingAmount, mit::kListPrice, mit::kListPrice,
                                  mit::kProject1,      mit::kProject2,  mit::kProject3,
                                  mit::kHeaderInt1,    mit::kLineInt1};

using columns::Form;
using columns::Found;

// Written by the base, which receives the table through the constructor; no BuildHeader is defined
// here. A new header column therefore needs only an entry in this table. Project 1 is left to the
// lines.
constexpr columns::Column kMitHeaderColumns[] = {
    columns::Fixed("NMithDkbn", kQuotation),
    columns::Item("NMithKamoku", mit::kContract, Form::kShort),
    columns::Item("NMithYmd1", mit::kQuoteDate, Form::kLong),
    columns::Item("NMithYmd2", mit::kContractDate, Form::kLong),
    columns::Item("NMithDenno", mit::kQuoteNumber, Form::kLong),
    columns::Lookup("NMithNTmsmOldID", Found::kCustomer),
    columns::Item("NMithTanmei", mit::kContactName, Form::kText),
    columns::Item("NMithYmd3", mit::kInquiryDate, Form::kLong),
    // The inquiry number is stored as the number its column holds.
    columns::Item("NMithNo", mit::kInquiryNo, Form::kLong),
    columns::Lookup("NMithTanOldID", Found::kEmployee),
    columns::Lookup("NMithBmnOldID", Found::kDepartment),
    columns::Items("NMithTekmei", mit::kRemark1, 6, Form::kText),
    columns::Lookup("NMithPj2ID", Found::kProject2),
    columns::Lookup("NMithPj3ID", Found::kProject3),
    columns::Items("NMithInt", mit::kHeaderInt1, 5, Form::kLong),
    columns::Items("NMithMoney", mit::kHeaderMoney1, 5, Form::kAmount),
    columns::Items("NMithChar", mit::kHeaderChar1, 3, Form::kText),
    columns::Fixed("NMithVendorType", kVendorType),
    columns::Lookup("NMithTax", Found::kCustomerTax),
};

// What a detail row starts from beyond its columns' defaults.
constexpr columns::Column kMitLineDefaults[] = {
    columns::Fixed("NMitdDkbn", kQuotation),
    columns::Fixed("NMitdVendorType", kVendorType),
    columns::FixedText("NMitdTaxCode", "00"),
};

// What a line copies into its row, by the product's master kind.
constexpr columns::Column kMitLineColumns[] = {
    ForKinds(columns::kKind0, columns::Item("NMitdKikaku", mit::kSpec, Form::kText)),
    ForKinds(columns::kKind0, columns::Item("NMitdColor", mit::kColor, Form::kText)),
    ForKinds(columns::kKind0, columns::Item("NMitdSize", mit::kSize, Form::kText)),
    ForKinds(columns::kKind0, columns::Item("NMitdIri", mit::kPack, Form::kShort)),
    ForKinds(columns::kKind0, columns::Item("NMitdHako", mit::kBoxes, Form::kShort)),
    ForKinds(columns::kKind0, columns::Item("NMitdTanka", mit::kUnitPrice, Form::kAmount)),
    ForKinds(columns::kKind0, columns::Item("NMitdGentan", mit::kCostPrice, Form::kAmount)),
    ForKinds(columns::kKind0, columns::Item("NMitdBaitan", mit::kSellingPrice, Form::kAmount)),
    ForKinds(columns::kKindsTo1, columns::Item("NMitdGenka", mit::kCostAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo1 | columns::kKind3,
             columns::Item("NMitdArari", mit::kMargin, Form::kAmount)),
    ForKinds(columns::kKindsTo2, columns::Item("NMitdHyo2", mit::kListPrice, Form::kAmount)),
    ForKinds(columns::kKindsTo2, columns::Item("NMitdBaika", mit::kSellingAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo3, columns::Item("NMitdKingaku", mit::kAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo3, columns::Item("NMitdBiko", mit::kNote, Form::kText)),
    ForKinds(columns::kKindsTo3, columns::Lookup("NMitdPj1ID", Found::kProject1)),
    ForKinds(columns::kKindsTo4, columns::Item("NMitdMei", mit::kProductName, Form::kText)),
    ForKinds(columns::kKindsTo4, columns::Lookup("NMitdNEmsSoOldID", Found::kWarehouse)),
    ForKinds(columns::kKindsTo4, columns::Item("NMitdMark", mit::kSubtotalMark, Form::kShort)),
    columns::Lookup("NMitdPj2ID", Found::kProject2),
    columns::Lookup("NMitdPj3ID", Found::kProject3),
    columns::Items("NMitdInt", mit::kLineInt1, 5, Form::kLong),
    columns::Items("NMitdMoney", mit::kLineMoney1, 5, Form::kAmount),
    columns::Items("NMitdChar", mit::kLineChar1, 3, Form::kText),
};

// The expansion items of a kind-0 line from data version 3 on.
constexpr columns::Column kMitExpansionColumns[] = {
    columns::Lookup("NMitdHanExphID", Found::kProductExpansion),
    columns::Items("NMitdSItem", mit::kProductItem1, 3, Form::kAmount),
    columns::Items("NMitdUItem", mit::kProductItem1 + 3, 3, Form::kAmount),
};

// Never returns an empty pointer: a failed creation and a success without an object both throw, so
// callers use the result without a test.
com::ComPtr<components::IEstimateReader> QuotationFront() {
  com::ComPtr<components::IEstimateReader> front;
  if (com::FAILED(com::CreateInstance(components::kClsidEstimateReader, front)) || !front)
    throw com::ComError(com::E_FAIL, "The quotation slip front cannot be created");
  return front;
}

// Compares as Currency, so a fraction such as 1.5 matches no whole number instead of being cut to
// 1.
bool OneOf(const std::string& value, std::initializer_list<int32_t> allowed) {
  const Currency number = StrToCurrency(value);
  for (const int32_t n : allowed) {
    if (number == Currency::Int(n))
      return true;
  }
  return false;
}

// Both questions are asked when the product is checked; AddDetailLine later looks it up with an
// empty ask.
constexpr CHanyoFrontSlip::ProductAsk kMitProductAsk{true, true};
// Expansion items start with version 3 and the line's tax code with version 4, as the tests below
// assume.
constexpr int32_t kMitDataVersions[] = {1, 2, 3, 4};

// There is no direct delivery item on a quotation, so that member keeps its default and
// CheckPartners has no check for it.
constexpr slipimport::LineCodeItems kMitCodes{
    mit::kCustomer, mit::kProduct,    mit::kWarehouse,
    mit::kEmployee, mit::kDepartment, {mit::kProject1, mit::kProject2, mit::kProject3}};

}  // namespace

// Of the two tables at the end, the first fills the header and the second gives each new detail
// row its starting values. Both result and detail columns carry the prefix NMitd, whereas the
// order slips use a separate result name.
CHanyoMit::CHanyoMit()
    : CHanyoFrontSlip(
          {"NMith", "NMitd", "NMitd"},
          {"J4720", "見積伝票", 90, "JX500", mit::kLineKind, mit::kQuoteNumber, true, "J4720", 3,
           mit::kQuoteDate, mit::kProduct, mit::kCustomer, kMitProductAsk, BuildMitItems,
           kMitDataVersions, kMitCodes, kMitHeaderColumns, kMitLineDefaults}) {}

// --- check pass ----------------------------------------------------------------------------

bool CHanyoMit::CheckItemValue(std::string& value, const ImportItem& item, std::string& error) {
  // Contract and quotation date have to be stored before the contract date is checked, as its rule
  // reads both through Value().
  switch (item.number) {
    case mit::kContract:
    case mit::kSubtotalMark:
      return OneOf(value, {0, 1, 2}) || RefuseValue(error, kInvalidValue);
    case mit::kQuoteDate:
      return StrToLong(value) >= companyDate_ || RefuseValue(error, kBadDateValue);
    case mit::kContractDate:
      // The contract date counts only with a contract. With contract 0 any date passes unchecked;
      // with contract 1 an empty date is missing, and one before the quotation date is refused.
      if (StrToShort(Value(mit::kContract)) == 0)
        return true;
      // Tested before the conversion so that an empty field is reported as missing and not as a
      // bad date.
      if (value.empty())
        return RefuseValue(error, kMissingValue);
      return StrToLong(value) >= StrToLong(Value(mit::kQuoteDate)) ||
             RefuseValue(error, kBadDateValue);
    case mit::kLineKind:
      return OneOf(value, {0, 1, 2, 3, 4, kTaxLine}) || RefuseValue(error, kInvalidValue);
    default:
      break;
  }
  // A goods item is settled here with the verdict it gets; only other items go on to the expansion
  // check.
  if (const auto goods = CheckGoodsValue(item.number, value, values_, kMitGoodsItems, error))
    return *goods;
  if (item.number < mit::kProductItem1 || item.number > mit::kSalesItem3 || DataVersion() < 3)
    return true;
  // Product and sales items follow each other in the digits table as in the file, so the offset
  // from the first product item is the index: offset 3 takes entry 3.
  return CheckExpansionValue(
      value, ExpansionDigits()[static_cast<size_t>(item.number - mit::kProductItem1)], error);
}

// --- transfer pass: codes, number and masters ----------------------------------------------

bool CHanyoMit::CheckSlipNumber(std::string_view line, std::string& out) {
  const auto front = QuotationFront();
  Variant answer;
  // The key is checked under the quotation kind, the same kind Send later inserts with.
  const com::HRESULT hr = front->CheckQuotationNumber(kQuotation, GetSlipKey(), &answer);
  return NumberIsFree(*this, hr, answer, out, line);
}

// The chain ends at the first code that fails, which leaves that code's rejection in out.
bool CHanyoMit::CheckPartners(int32_t date, std::string& out, std::string_view line) {
  return CheckNTmsmCode(Value(mit::kCustomer), date, out, line) &&
         CheckEmployeeCode(Value(mit::kEmployee), date, out, line) &&
         CheckSoshikiCode(Value(mit::kDepartment), date, out, line);
}

// Both the call's result and the returned object pass through FirstRow, so a failed call does not
// reach the product rules as a row.
ado::RecordsetPtr CHanyoMit::FrontProductRow(ado::Recordset& lookup, int32_t date) {
  com::IDispatch* out = nullptr;
  const com::HRESULT hr = QuotationFront()->GetQuotationProduct(kQuotation, &lookup, date, &out);
  return FirstRow(hr, out, "The product cannot be read from the quotation slip front");
}

bool CHanyoMit::CheckProductRules(const ado::Recordset& product, std::string& out,
                                  std::string_view line) {
  if (!CheckProductRecord(*this, product, kMitLineItems, 2, out, line))
    return false;
  // Remembered for CheckLineRules, which runs later and is not given the product record.
  productKind_ = ShortOr0(product, "NSmsmMkbn");
  return true;
}

bool CHanyoMit::CheckLineRules(std::string& out, std::string_view line) {
  if (!CheckSigns(*this, kMitLineItems, out, line) ||
      !CheckWarehouseProjectsAndSpares(*this, kMitLineItems, out, line))
    return false;
  // The inquiry number's column holds a number: a text that is none is refused, not stored as 0.
  if (!IsNumberText(Value(mit::kInquiryNo)))
    return RejectWith(*this, out, line, kCodeFailed);
  // Uses the same version 3 as the column write in CopyLineValues, where only products of kind 0
  // store these items.
  if (!CheckNoExpansion(*this, productKind_, 3, mit::kProductItem1, mit::kSalesItem3, out, line))
    return false;
  // From version 4 on the code of each line that gets this far is checked, a blank one included;
  // the order-received slip skips blanks.
  if (DataVersion() >= 4)
    return CheckTaxRate(Value(mit::kTaxCode), out, line);
  return true;
}

// --- transfer pass: the slip under construction --------------------------------------------

int32_t CHanyoMit::Send() {
  // Shared by the two callbacks: the first creates the front and completes the rows, the second
  // inserts them.
  com::ComPtr<components::IEstimateReader> front;
  return SendSlip(*this, slipHeader_, slipDetails_, slipTotals_,
                  {"NMith", "NMithID",
                   [&] {
                     front = QuotationFront();
                     // Tax lines are added only to a slip that has detail rows, so a header
                     // without lines does not gain a row made of tax alone.
                     if (slipDetails_.is_record_exist())
                       AddTaxLines([this] { AddDetailRow(); });
                     // Runs even when no tax line was added, so that the next slip starts with
                     // empty groups.
                     ClearTaxGroups();
                   },
                   [&](com::IDispatch** answer) {
                     return front->InsertQuotation(
                         kQuotation, slipHeader_.get(), slipDetails_.get(), 0,
                         jucrows::kSalesProgramClass, kVendorType, "", answer);
                   }});
}

void CHanyoMit::AddDetailLine() {
  // Comes before the lookup and the copying because CopyLineValues writes into the current row and
  // adds none itself.
  AddDetailRow();
  const auto product = CustomerLineProduct({});
  CopyLineValues(*product);
  const int16_t kind = ShortOr0(*product, "NSmsmMkbn");
  AddLineAmount();
  // Replaces the "00" that the row received from kMitLineDefaults; lines of earlier versions keep
  // that default.
  if (DataVersion() >= 4)
    slipDetails_.set_value("NMitdTaxCode", ItemValue(Value(mit::kTaxCode), ItemType::kText));
  // NSmsmTax 0 marks a product that is not taxed. The last argument repeats the version test under
  // which the tax code was written above, so the two have to change together.
  CalcLineTax(ShortOr0(*product, "NSmsmReducedTaxHan"), kind != 0 ? 9 : 0,
              ShortOr0(*product, "NSmsmTax") == 0, DataVersion() >= 4);
  WriteCostTaxRate(*product);
  // Stays last, after the amount, the tax and the cost tax rate have been worked out for the row.
  FinishDetailLine();
}

void CHanyoMit::CopyLineValues(const ado::Recordset& product) {
  const LookupResults& found = Lookups();
  nuvrs::CWrapRs& row = slipDetails_;
  // Taken from the product master and not from the file's line kind, so the stored columns follow
  // the product.
  const int16_t kind = ShortOr0(product, "NSmsmMkbn");
  WriteProductTerms(product);
  row.set_value("NMitdNSmsmOldID", Variant(found.productOldId));
  // Kind 1 gets cost amount and margin, kind 2 neither of them, and kind 3 the margin without the
  // cost amount. Entries without ForKinds, such as projects 2 and 3, are written for every kind.
  columns::Write(row, kMitLineColumns, values_, found, kind);
  // Both conditions are needed: other kinds store no expansion items, and files before version 3
  // do not have them.
  if (kind == 0 && DataVersion() >= 3)
    columns::Write(row, kMitExpansionColumns, values_, found);
  // Quantity and unit are absent from the line table because they are written here, by a step that
  // is given the kind.
  WriteQuantityAndUnit(kind, mit::kQuantity, mit::kUnit);
}

}  // namespace transfer
