/*
 * Turns purchase-order import lines into a header row and detail rows and has the order-received
 * front register them as one slip. CheckItemValue judges single values in the check pass; the
 * transfer pass then tests slip number, partners, product and line before BuildHeader and
 * AddDetailLine fill the recordsets and Send submits them. BuildHeader stores the slip's date and
 * supplier terms, which AddDetailLine reads for its product lookup, so the header has to come
 * first. The column tables link file items and lookup results to recordset columns, and the
 * product's master kind and the data version decide which of them a line uses.
 */
#include "client/transfer/HanyoHachu.h"

#include "client/transfer/ColumnTable.h"
#include "client/transfer/HachuItems.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/JucSlipRows.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/win/Profile.h"
#include "server/order/NJucRegistWrapInterface.h"

namespace transfer {

namespace {

using com::Currency;
using com::Variant;
using namespace slipimport;

// Written to NJuchDkbn and passed to each front call below; the 85 in the constructor's list has
// to stay equal to it, or number check and insert would work on another slip kind than the base.
constexpr int16_t kPurchaseOrder = 85;
// A supplier whose prices include tax may not order a product kept with tax included.
constexpr int16_t kTaxIncludedSupplier = 5;

// A 0 marks a position for which the purchase order has no file item: here the cost price and the
// cost amount, which the sales slip types fill.
constexpr GoodsItems kHachuGoodsItems{hachu::kLineKind,
                                      hachu::kWarehouse,
                                      hachu::kPack,
                                      hachu::kBoxes,
                                      hachu::kQuantity,
                                      hachu::kUnitPrice,
                                      0,
                                      hachu::kAmount,
                                      0};
// The four zeros stand where the sales slip types give selling price, selling amount and their
// list or selling prices; a purchase order carries none of these.
constexpr LineItems kHachuLineItems{kHachuGoodsItems,
                                    hachu::kOrderDate,
                                    0,
                                    0,
                                    0,
                                    0,
                                    hachu::kProject1,
                                    hachu::kProject2,
                                    hachu::kProject3,
                                    hachu::kHeaderInt1,
                                    hachu::kLineInt1};

using columns::Form;
using columns::Found;

// Project 1 is missing here because it belongs to the line: the header takes projects 2 and 3
// only, while the line table below takes all three. An Items entry covers a run of items, so the
// five of kHeaderInt1 must stay consecutive in the record format.
constexpr columns::Column kHachuHeaderColumns[] = {
    columns::Fixed("NJuchDkbn", kPurchaseOrder),
    columns::Item("NJuchYmd1", hachu::kOrderDate, Form::kLong),
    columns::Item("NJuchYmd2", hachu::kDeliveryDate, Form::kLong),
    columns::Item("NJuchDenno", hachu::kOrderNumber, Form::kLong),
    columns::Lookup("NJuchLink1OldID", Found::kSupplier),
    columns::Item("NJuchTanmei", hachu::kContactName, Form::kText),
    columns::Lookup("NJuchTanOldID", Found::kEmployee),
    columns::Lookup("NJuchBmnOldID", Found::kDepartment),
    columns::Lookup("NJuchCykOldID", Found::kQueryCustomer),
    columns::Item("NJuchTekmei", hachu::kRemark, Form::kText),
    columns::Lookup("NJuchPj2ID", Found::kProject2),
    columns::Lookup("NJuchPj3ID", Found::kProject3),
    columns::Items("NJuchInt", hachu::kHeaderInt1, 5, Form::kLong),
    columns::Items("NJuchMoney", hachu::kHeaderMoney1, 5, Form::kAmount),
    columns::Items("NJuchChar", hachu::kHeaderChar1, 3, Form::kText),
    columns::Fixed("NJuchVendorType", kVendorType),
    columns::Lookup("NJuchTax", Found::kCustomerTax),
};

// What a line copies into its row, by the product's master kind.
constexpr columns::Column kHachuLineColumns[] = {
    ForKinds(columns::kKind0, columns::Item("NJucdKikaku", hachu::kSpec, Form::kText)),
    ForKinds(columns::kKind0, columns::Item("NJucdColor", hachu::kColor, Form::kText)),
    ForKinds(columns::kKind0, columns::Item("NJucdSize", hachu::kSize, Form::kText)),
    ForKinds(columns::kKind0, columns::Lookup("NJucdNEmsSoOldID", Found::kWarehouse)),
    ForKinds(columns::kKind0, columns::Item("NJucdIri", hachu::kPack, Form::kShort)),
    ForKinds(columns::kKind0, columns::Item("NJucdHako", hachu::kBoxes, Form::kShort)),
    ForKinds(columns::kKind0, columns::Item("NJucdSuryo", hachu::kQuantity, Form::kAmount)),
    ForKinds(columns::kKind0, columns::Item("NJucdTani", hachu::kUnit, Form::kText)),
    ForKinds(columns::kKind0, columns::Item("NJucdTanka", hachu::kUnitPrice, Form::kAmount)),
    ForKinds(columns::kKindsTo2, columns::Item("NJucdKingaku", hachu::kAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo2, columns::Item("NJucdZan", hachu::kAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo2, columns::Item("NJucdBiko", hachu::kNote, Form::kText)),
    ForKinds(columns::kKindsTo2, columns::Lookup("NJucdPj1ID", Found::kProject1)),
    ForKinds(columns::kKindsTo4, columns::Lookup("NJucdNSmsmOldID", Found::kProduct)),
    ForKinds(columns::kKindsTo4, columns::Item("NJucdMei", hachu::kProductName, Form::kText)),
    ForKinds(columns::kKindsTo4, columns::Lookup("NJucdPj2ID", Found::kProject2)),
    ForKinds(columns::kKindsTo4, columns::Lookup("NJucdPj3ID", Found::kProject3)),
    ForKinds(columns::kKindsTo4, columns::Items("NJucdInt", hachu::kLineInt1, 5, Form::kLong)),
    ForKinds(columns::kKindsTo4,
             columns::Items("NJucdMoney", hachu::kLineMoney1, 5, Form::kAmount)),
    ForKinds(columns::kKindsTo4, columns::Items("NJucdChar", hachu::kLineChar1, 3, Form::kText)),
};

// The expansion items of a kind-0 line from data version 2 on.
constexpr columns::Column kHachuExpansionColumns[] = {
    columns::Lookup("NJucdHanExphID", Found::kProductExpansion),
    columns::Items("NJucdSItem", hachu::kProductItem1, 3, Form::kAmount),
    columns::Items("NJucdUItem", hachu::kProductItem1 + 3, 3, Form::kAmount),
};

// The order's offer is the supplier's (CheckProductOffer): no customer ask.
constexpr CHanyoFrontSlip::ProductAsk kHachuProductAsk{};
// Version 2 brings the expansion items. CheckItemValue, CheckLineRules and AddDetailLine each
// compare against 2, so a new version has to be considered in all three.
constexpr int32_t kHachuDataVersions[] = {1, 2};

// The first code is a supplier's, hence the closing kSupplierCodes; the sales slip types leave
// that member at its default.
constexpr slipimport::LineCodeItems kHachuCodes{
    hachu::kSupplier,       hachu::kProduct,
    hachu::kWarehouse,      hachu::kEmployee,
    hachu::kDepartment,     {hachu::kProject1, hachu::kProject2, hachu::kProject3},
    hachu::kDirectDelivery, slipimport::kSupplierCodes};

}  // namespace

// The item numbers tell the base where line kind, slip number, date and product stand in a line.
// The 0 after the product is the place of the customer item, which a purchase order does not have.
CHanyoHachu::CHanyoHachu()
    : CHanyoFrontSlip({"NJuchResult", "NJucdID", "NJucd"},
                      {"P5240", "発注伝票", 85, "PX500", hachu::kLineKind, hachu::kOrderNumber,
                       false, "P5240", 2, hachu::kOrderDate, hachu::kProduct, 0, kHachuProductAsk,
                       BuildHachuItems, kHachuDataVersions, kHachuCodes}) {
  // A header left without lines by a failed line is never sent with the next slip's lines.
  dropEmptyHeader_ = true;
}

// --- check pass ----------------------------------------------------------------------------

bool CHanyoHachu::CheckItemValue(std::string& value, const ImportItem& item, std::string& error) {
  // Rules that compare two items read the other one through Value(), so the order date of the line
  // has to be stored before its delivery date is checked.
  switch (item.number) {
    case hachu::kOrderDate:
      return StrToLong(value) >= companyDate_ || RefuseValue(error, kBadDateValue);
    case hachu::kDeliveryDate: {
      // A date of 0 means that no delivery date was given and passes; otherwise the order date
      // itself is the earliest day accepted.
      const int32_t date = StrToLong(value);
      return date == 0 || date >= StrToLong(Value(hachu::kOrderDate)) ||
             RefuseValue(error, kBadDateValue);
    }
    case hachu::kLineKind: {
      // Compared as Currency so that a fraction is not cut off: 1.5 equals none of the allowed
      // kinds, while a conversion to an integer could let it pass as 1. Kind 3 and tax lines,
      // which the sales slips accept, are refused.
      const Currency kind = StrToCurrency(value);
      for (const int32_t allowed : {0, 1, 2, 4}) {
        if (kind == Currency::Int(allowed))
          return true;
      }
      return RefuseValue(error, kInvalidValue);
    }
    default:
      break;
  }
  // An empty result means that the item is not one of the goods items; only then do the expansion
  // rules below get their turn.
  if (const auto goods = CheckGoodsValue(item.number, value, values_, kHachuGoodsItems, error))
    return *goods;
  if (item.number < hachu::kProductItem1 || item.number > hachu::kPurchaseItem3 ||
      DataVersion() < 2)
    return true;
  // Product items take the digits of expansion kinds 11 to 13, purchase items those of 31 to 33.
  const int32_t offset = item.number - hachu::kProductItem1;
  // Offsets 0 to 2 use entries 0 to 2, and offsets 3 to 5 use entries 6 to 8: the second purchase
  // item has offset 4 and takes entry 7. Entries 3 to 5 are skipped.
  const size_t digits = static_cast<size_t>(offset < 3 ? offset : offset + 3);
  return CheckExpansionValue(value, ExpansionDigits()[digits], error);
}

// --- transfer pass: codes, number and masters ----------------------------------------------

bool CHanyoHachu::CheckSlipNumber(std::string_view line, std::string& out) {
  // The call's result and its answer both go to NumberIsFree, so a failed call and a number
  // already in use are handled in one place.
  const auto front = jucrows::OrderFront();
  Variant answer;
  const com::HRESULT hr = front->CheckHanyoDenno(kPurchaseOrder, GetSlipKey(), &answer);
  return NumberIsFree(*this, hr, answer, out, line);
}

// Stops at the first code that fails, so the rejection in out concerns that code. Direct delivery
// is checked last and takes the item number instead of the value.
bool CHanyoHachu::CheckPartners(int32_t date, std::string& out, std::string_view line) {
  if (!CheckNRmsmCode(Value(hachu::kSupplier), date, out, line) ||
      !CheckEmployeeCode(Value(hachu::kEmployee), date, out, line) ||
      !CheckSoshikiCode(Value(hachu::kDepartment), date, out, line))
    return false;
  return CheckDirectDelivery(hachu::kDirectDelivery, date, out, line);
}

bool CHanyoHachu::CheckProductOffer(int32_t date, std::string& out, std::string_view line) {
  // The record is read for the given date because the terms below need its NRmsmKan, which is not
  // taken from Lookups(). Without a record there are no terms to ask with, so the line is
  // rejected.
  const auto supplier = Masters().SupplierRecord(Value(hachu::kSupplier), date);
  if (!supplier)
    return RejectWith(*this, out, line, kCodeNotFound);
  const LookupResults& found = Lookups();
  // On a purchase order customerRounding and customerTax carry the supplier's terms, despite their
  // names. The two zeros are fields that get no value for a supplier.
  const PartnerTerms terms{
      Value(hachu::kSupplier), found.supplierOldId, 0, 0, ShortOr0(*supplier, "NRmsmKan"),
      found.customerRounding,  found.customerTax};
  const auto answer = ProductRow(terms, date, {true, true});
  if (!ProductUsable(*this, *answer, out, line))
    return false;
  // With tax kind 5 a product whose NSmsmKomi is 1 is rejected, and one with 0 passes; under
  // another tax kind NSmsmKomi does not matter here.
  if (terms.taxKind == kTaxIncludedSupplier && ShortOr0(*answer, "NSmsmKomi") == 1)
    return RejectWith(*this, out, line, kCodeNotUsable);
  return true;
}

// The raw pointer goes to FirstRow together with the call's result, so both are judged before a
// row is handed on; the text describes the failure.
ado::RecordsetPtr CHanyoHachu::FrontProductRow(ado::Recordset& lookup, int32_t date) {
  com::IDispatch* out = nullptr;
  const com::HRESULT hr = jucrows::OrderFront()->GetNJucdNSmsm(kPurchaseOrder, &lookup, date, &out);
  return FirstRow(hr, out, "The product cannot be read from the order-received slip front");
}

// Keeps no product kind for later, unlike the sales slips; CheckLineRules reads it from Lookups()
// instead.
bool CHanyoHachu::CheckProductRules(const ado::Recordset& product, std::string& out,
                                    std::string_view line) {
  if (!CheckProductRecord(*this, product, kHachuLineItems, 1, out, line))
    return false;
  return true;
}

bool CHanyoHachu::CheckLineRules(std::string& out, std::string_view line) {
  if (!CheckSigns(*this, kHachuLineItems, out, line) ||
      !CheckWarehouseProjectsAndSpares(*this, kHachuLineItems, out, line))
    return false;
  // The bound of 2 matches the version test in AddDetailLine, which stores these items for
  // products of kind 0 only.
  return CheckNoExpansion(*this, Lookups().productKind, 2, hachu::kProductItem1,
                          hachu::kPurchaseItem3, out, line);
}

// --- transfer pass: the slip under construction --------------------------------------------

void CHanyoHachu::BuildHeader() {
  const LookupResults& found = Lookups();
  nuvrs::CWrapRs& header = slipHeader_;
  // The default row comes first: the table then overwrites its columns, and those not in the table
  // keep their defaults.
  columns::AddDefaultRow(header, jucrows::kPurchaseProgramClass);
  columns::Write(header, kHachuHeaderColumns, values_, found);
  slipDate_ = StrToLong(Value(hachu::kOrderDate));
  const auto supplier = Masters().SupplierRecord(Value(hachu::kSupplier), slipDate_);
  // Kept for the whole slip, since Lookups() belongs to the line being handled. CheckProductOffer
  // has already rejected a missing supplier, so the 0 for NRmsmKan only covers a record that
  // cannot be read a second time.
  slipSupplier_ = {Value(hachu::kSupplier),
                   found.supplierOldId,
                   0,
                   0,
                   supplier ? ShortOr0(*supplier, "NRmsmKan") : int16_t{0},
                   found.customerRounding,
                   found.customerTax};
  header.update();
}

int32_t CHanyoHachu::Send() {
  // Declared outside the two callbacks because the first one creates the front and the second one
  // uses it. No tax lines are added in between, as an order carries no tax amount.
  com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> front;
  return SendSlip(*this, slipHeader_, slipDetails_, slipTotals_,
                  {"NJuch", "NJuchID", [&] { front = jucrows::OrderFront(); },
                   [&](com::IDispatch** answer) {
                     return front->InsertNDenpyo(
                         kPurchaseOrder, slipHeader_.get(), slipDetails_.get(), 0,
                         jucrows::kPurchaseProgramClass, kVendorType, "", answer);
                   }});
}

void CHanyoHachu::AddDetailLine() {
  LookupResults& found = Lookups();
  nuvrs::CWrapRs& row = slipDetails_;
  // The row must exist before anything is written, since the set_value calls and the column tables
  // below all work on the current row.
  jucrows::AddDetailRow(row, kPurchaseOrder, jucrows::kPurchaseProgramClass, " ");
  // Asks with the supplier and date stored by BuildHeader, so all lines of a slip are looked up on
  // the same terms.
  const auto product = ProductRow(slipSupplier_, slipDate_, {true, false});
  const int16_t kind = ShortOr0(*product, "NSmsmMkbn");
  row.set_value("NJucdMkbn", Variant(kind));
  row.set_value("NJucdTax", Variant(ShortOr0(*product, "NSmsmTax")));
  row.set_value("NJucdKomi", Variant(ShortOr0(*product, "NSmsmKomi")));
  row.set_value("NJucdTketa", Variant(ShortOr0(*product, "NSmsmTketa")));
  row.set_value("NJucdSketa", Variant(ShortOr0(*product, "NSmsmSketa")));
  // The answer may come without this column; a negative index then leaves NJucdHyo as the new row
  // has it.
  if (product->FieldIndex("NSmsmHyo") >= 0)
    row.set_value("NJucdHyo", Variant(nuvtools::AmountValue(*product, "NSmsmHyo")));
  // The kind is the product's, not the file's line kind. A kind-2 line gets amount, note and
  // projects but no quantity or unit price; a kind-4 line gets no amount either. NJucdZan starts
  // out equal to the amount.
  columns::Write(row, kHachuLineColumns, values_, found, kind);
  if (kind == 0 && DataVersion() >= 2)
    columns::Write(row, kHachuExpansionColumns, values_, found);
  // The rate the line is taxed at when it is received; no tax is computed on the order.
  if (ShortOr0(*product, "NSmsmTax") != 0) {
    // The rate is chosen by the slip's date and the product's reduced-rate flag. A product with
    // NSmsmTax 0 never gets here, so its rate column is not written.
    const bool reduced = ShortOr0(*product, "NSmsmReducedTaxShi") == 1;
    row.set_value("NJucdTaxRate", Variant(PeriodRate(TaxRates(), slipDate_, reduced)));
  }
  AddLineAmount();
  // A single space is how a line without a tax code is marked; CHanyoJuc tests for the same mark.
  row.set_value("NJucdTaxCode", Variant(std::string(" ")));
  row.set_value("NJucdTaxRateShi", Variant(Currency()));
  FinishDetailLine();
}

}  // namespace transfer
