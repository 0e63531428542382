/*
 * Builds order-received slips from import lines, adds their tax lines and registers them through
 * the order-received front. After the check of single values, the transfer pass tests number,
 * partners, product and line, and then fills header and detail rows. The steps hand values on
 * through members: CheckProductRules sets productKind_ for CheckLineRules, and BuildHeader fixes
 * customer, date and tax kind for the slip's lines, so their order matters. Tax is gathered while
 * lines are added and becomes tax lines only in Send.
 */
#include "client/transfer/HanyoJuc.h"

#include "client/transfer/HanyoText.h"
#include "client/transfer/JucItems.h"
#include "client/transfer/JucSlipRows.h"
#include "client/transfer/LineChecks.h"
#include "client/transfer/SlipImport.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TaxCodes.h"
#include "platform/win/Profile.h"
#include "server/order/NJucRegistWrapInterface.h"

namespace transfer {

namespace {

using com::Currency;
using com::Variant;
using jucrows::Item;
using namespace slipimport;

// The product lookup of an order line carries the third date, not the delivery method.
constexpr CHanyoFrontSlip::ProductAsk kJucProductAsk{false, true};

constexpr GoodsItems kJucGoodsItems{juc::kLineKind,  juc::kWarehouse, juc::kPack,
                                    juc::kBoxes,     juc::kQuantity,  juc::kUnitPrice,
                                    juc::kCostPrice, juc::kAmount,    juc::kCostAmount};
// The selling price stands in two places. The quotation's table has the list price in the second
// of them, so the positions are not interchangeable.
constexpr LineItems kJucLineItems{kJucGoodsItems,      juc::kOrderDate, juc::kSellingPrice,
                                  juc::kSellingAmount, juc::kListPrice, juc::kSellingPrice,
                                  juc::kProject1,      juc::kProject2,  juc::kProject3,
                                  juc::kHeaderInt1,    juc::kLineInt1};

// Version 3 brings the expansion items and version 4 the tax code; the version tests below rely on
// these two steps.
constexpr int32_t kJucDataVersions[] = {1, 2, 3, 4};

constexpr slipimport::LineCodeItems kJucCodes{
    juc::kCustomer,      juc::kProduct,    juc::kWarehouse,
    juc::kEmployee,      juc::kDepartment, {juc::kProject1, juc::kProject2, juc::kProject3},
    juc::kDirectDelivery};

}  // namespace

CHanyoJuc::CHanyoJuc()
    : CHanyoFrontSlip({"NJuchResult", "NJucdID", "NJucd"},
                      {"J5240", "受注伝票", 80, "JX500", juc::kLineKind, juc::kOrderNumber, true,
                       "J5240", 3, juc::kOrderDate, juc::kProduct, juc::kCustomer, kJucProductAsk,
                       BuildJucItems, kJucDataVersions, kJucCodes}) {}

// --- check pass ----------------------------------------------------------------------------

bool CHanyoJuc::CheckItemValue(std::string& value, const ImportItem& item, std::string& error) {
  // Converted up front for the line kind alone; the date rules read the text again as a long.
  const Currency number = StrToCurrency(value);
  switch (item.number) {
    case juc::kOrderDate:
      return StrToLong(value) >= companyDate_ || RefuseValue(error, kBadDateValue);
    case juc::kDeliveryDate: {
      const int32_t date = StrToLong(value);
      return date == 0 || date >= StrToLong(Value(juc::kOrderDate)) ||
             RefuseValue(error, kBadDateValue);
    }
    // Accepts 0 to 4 and the tax line's kind. Unlike on a purchase order, kind 3 is allowed.
    case juc::kLineKind:
      return (number >= Currency() && number <= Currency::Int(4)) ||
             number == Currency::Int(kTaxLine) || RefuseValue(error, kInvalidValue);
    default:
      break;
  }
  if (const auto goods = CheckGoodsValue(item.number, value, values_, kJucGoodsItems, error))
    return *goods;
  if (item.number < juc::kProductItem1 || item.number > juc::kSalesItem3 || DataVersion() < 3)
    return true;
  // The offset is the index itself: the fourth item uses entry 3, where a purchase order would
  // move on to entry 6.
  return CheckExpansionValue(
      value, ExpansionDigits()[static_cast<size_t>(item.number - juc::kProductItem1)], error);
}

// --- transfer pass: codes, number and masters ----------------------------------------------

bool CHanyoJuc::CheckSlipNumber(std::string_view line, std::string& out) {
  // Created for this one question; Send creates its own front when the slip is registered.
  const auto front = jucrows::OrderFront();
  Variant answer;
  const com::HRESULT hr =
      front->CheckHanyoDenno(jucrows::kOrderReceivedKind, GetSlipKey(), &answer);
  return NumberIsFree(*this, hr, answer, out, line);
}

// Customer, employee and department come before direct delivery, and the first failure ends the
// check with its own message.
bool CHanyoJuc::CheckPartners(int32_t date, std::string& out, std::string_view line) {
  if (!CheckNTmsmCode(Value(juc::kCustomer), date, out, line) ||
      !CheckEmployeeCode(Value(juc::kEmployee), date, out, line) ||
      !CheckSoshikiCode(Value(juc::kDepartment), date, out, line))
    return false;
  return CheckDirectDelivery(juc::kDirectDelivery, date, out, line);
}

ado::RecordsetPtr CHanyoJuc::FrontProductRow(ado::Recordset& lookup, int32_t date) {
  com::IDispatch* out = nullptr;
  const com::HRESULT hr =
      jucrows::OrderFront()->GetNJucdNSmsm(jucrows::kOrderReceivedKind, &lookup, date, &out);
  return FirstRow(hr, out, "The product cannot be read from the order-received slip front");
}

bool CHanyoJuc::CheckProductRules(const ado::Recordset& product, std::string& out,
                                  std::string_view line) {
  if (!CheckProductRecord(*this, product, kJucLineItems, 2, out, line))
    return false;
  // Set only once the product has passed; CheckLineRules needs it for the expansion check and
  // therefore has to run afterwards.
  productKind_ = ShortOr0(product, "NSmsmMkbn");
  return true;
}

bool CHanyoJuc::CheckLineRules(std::string& out, std::string_view line) {
  if (!CheckSigns(*this, kJucLineItems, out, line) ||
      !CheckWarehouseProjectsAndSpares(*this, kJucLineItems, out, line))
    return false;
  if (!CheckNoExpansion(*this, productKind_, 3, juc::kProductItem1, juc::kSalesItem3, out, line))
    return false;
  // A single space means that the line names no tax code, so there is nothing to check. Earlier
  // versions have no such item, hence the version test first.
  if (DataVersion() >= 4 && Value(juc::kTaxCode) != " ")
    return CheckTaxRate(Value(juc::kTaxCode), out, line);
  return true;
}

// --- transfer pass: the slip under construction --------------------------------------------

void CHanyoJuc::BuildHeader() {
  const LookupResults& found = Lookups();
  jucrows::WriteHeader(slipHeader_, values_, found, found.queryCustomerOldId);
  slipHeader_.update();
  // Copies the first line's customer for the whole slip, because lineCustomer_ follows the line
  // being handled.
  slipCustomer_ = lineCustomer_;
  slipDate_ = StrToLong(Value(juc::kOrderDate));
  slipTaxKind_ = found.customerTax;
}

int32_t CHanyoJuc::Send() {
  com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> front;
  return SendSlip(*this, slipHeader_, slipDetails_, slipTotals_,
                  {"NJuch", "NJuchID",
                   [&] {
                     // The front comes first: if it cannot be created, the exception leaves before
                     // tax lines are added to the slip.
                     front = jucrows::OrderFront();
                     // AddTaxLines gets a callback for new rows because only the slip type knows
                     // how its detail row is set up.
                     AddTaxLines([this] { jucrows::AddDetailRow(slipDetails_); });
                     // Has to follow AddTaxLines, which needs the groups; left filled, they would
                     // carry this slip's tax into the next one.
                     ClearTaxGroups();
                   },
                   [&](com::IDispatch** answer) {
                     return front->InsertNDenpyo(jucrows::kOrderReceivedKind, slipHeader_.get(),
                                                 slipDetails_.get(), 0, jucrows::kSalesProgramClass,
                                                 kVendorType, "", answer);
                   }});
}

void CHanyoJuc::AddDetailLine() {
  // Opens the row that every later step writes to; FinishDetailLine closes the sequence, so new
  // columns have to be set before it.
  jucrows::AddDetailRow(slipDetails_);
  const auto product = CustomerLineProduct(kJucProductAsk);
  jucrows::CopyLineValues(slipDetails_, *product, values_, Lookups(), DataVersion());
  AddLineAmount();
  // The tax needs the product's terms, so it comes after the lookup. The 4 is the data version
  // from which a line brings its own tax code.
  CalcCustomerLineTax(*product, 4);
  WriteCostTaxRate(*product);
  FinishDetailLine();
}

}  // namespace transfer
