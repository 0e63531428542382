/*
 * Checks import lines for shipment slips and turns the accepted ones into a header and a detail
 * recordset, which the shipment front takes in one insert. A first pass tests single values; a
 * second checks codes, slip number and master data, then builds the rows. The column tables say
 * which item or looked-up id fills which field, so most copying is data rather than code. The
 * overrides share the base's state: the current line's values, the lookup results and the slip's
 * recordsets and totals. A line's code checks must run before its row is written, because the row
 * takes its ids from the lookup results.
 */
#include "client/transfer/HanyoNSyk.h"

#include "client/transfer/ColumnTable.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/JucSlipRows.h"
#include "client/transfer/NSykItems.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "server/shipment/NSykRegistWrapInterface.h"

namespace transfer {

namespace {

using com::Currency;
using com::Variant;
using namespace slipimport;

// Goes into the header and detail rows and into the front calls below. The constructor passes the
// same number as a literal, so the two must change together.
constexpr int16_t kNSykShipment = 25;
// Customers of these master kinds take no shipment.
constexpr int16_t kBillingOnlyCustomer = 2;
constexpr int16_t kOtherCustomer = 3;

// The entries are positional: moving one would make the shared goods checks read another item of
// the line without any compile error.
constexpr GoodsItems kNSykGoodsItems{nsyk::kLineKind,  nsyk::kWarehouse, nsyk::kPack,
                                     nsyk::kBoxes,     nsyk::kQuantity,  nsyk::kUnitPrice,
                                     nsyk::kCostPrice, nsyk::kAmount,    nsyk::kCostAmount};
constexpr LineItems kNSykLineItems{kNSykGoodsItems,      nsyk::kShipDate,  nsyk::kSellingPrice,
                                   nsyk::kSellingAmount, nsyk::kListPrice, nsyk::kListPrice,
                                   nsyk::kProject1,      nsyk::kProject2,  nsyk::kProject3,
                                   nsyk::kHeaderInt1,    nsyk::kLineInt1};

using columns::Form;
using columns::Found;

// Lookup columns take an id found by the code checks, while Item columns convert the line's own
// text. An Items entry with a count fills a run of fields from consecutive items, so its items
// must stay next to each other in the record.
constexpr columns::Column kNSykHeaderColumns[] = {
    columns::Fixed("NSykhDkbn", kNSykShipment),
    columns::Item("NSykhYmd1", nsyk::kShipDate, Form::kLong),
    columns::Item("NSykhDenno", nsyk::kSlipNumber, Form::kLong),
    columns::Lookup("NSykhLink1OldID", Found::kCustomer),
    columns::Item("NSykhTanmei", nsyk::kContactName, Form::kText),
    columns::Lookup("NSykhTanOldID", Found::kEmployee),
    columns::Lookup("NSykhBmnOldID", Found::kDepartment),
    columns::Lookup("NSykhCykOldID", Found::kQueryCustomer),
    columns::Item("NSykhTekmei", nsyk::kRemark, Form::kText),
    columns::Item("NSykhBunrui", nsyk::kCategory, Form::kText),
    columns::Item("NSykhDenkun", nsyk::kSlipClass, Form::kText),
    columns::Lookup("NSykhPj2ID", Found::kProject2),
    columns::Lookup("NSykhPj3ID", Found::kProject3),
    columns::Fixed("NSykhVendorType", kVendorType),
    columns::Items("NSykhInt", nsyk::kHeaderInt1, 5, Form::kLong),
    columns::Items("NSykhMoney", nsyk::kHeaderMoney1, 5, Form::kAmount),
    columns::Items("NSykhChar", nsyk::kHeaderChar1, 3, Form::kText),
    columns::Lookup("NSykhTax", Found::kCustomerTax),
};

// What a detail row starts from beyond its columns' defaults; the slip kind goes under the name
// the shipment layout spells so.
constexpr columns::Column kNSykLineDefaults[] = {
    columns::Fixed("NsykdDkbn", kNSykShipment),
    columns::Fixed("NSykdVendorType", kVendorType),
    columns::FixedText("NSykdTaxCode", "00"),
};

// What a line copies into its row, by the product's master kind.
constexpr columns::Column kNSykLineColumns[] = {
    ForKinds(columns::kKind0, columns::Item("NSykdMark", nsyk::kArrivalMark, Form::kShort)),
    ForKinds(columns::kKind0, columns::Item("NSykdKikaku", nsyk::kSpec, Form::kText)),
    ForKinds(columns::kKind0, columns::Item("NSykdColor", nsyk::kColor, Form::kText)),
    ForKinds(columns::kKind0, columns::Item("NSykdSize", nsyk::kSize, Form::kText)),
    ForKinds(columns::kKind0, columns::Lookup("NSykdNEmsSoOldID", Found::kWarehouse)),
    ForKinds(columns::kKind0, columns::Item("NSykdIri", nsyk::kPack, Form::kShort)),
    ForKinds(columns::kKind0, columns::Item("NSykdHako", nsyk::kBoxes, Form::kShort)),
    ForKinds(columns::kKind0, columns::Item("NSykdTanka", nsyk::kUnitPrice, Form::kAmount)),
    ForKinds(columns::kKind0, columns::Item("NSykdGentan", nsyk::kCostPrice, Form::kAmount)),
    ForKinds(columns::kKind0, columns::Item("NSykdBaitan", nsyk::kSellingPrice, Form::kAmount)),
    ForKinds(columns::kKind0, columns::Lookup("NSykdHanExphID", Found::kProductExpansion)),
    ForKinds(columns::kKind0, columns::Items("NSykdSItem", nsyk::kProductItem1, 3, Form::kAmount)),
    ForKinds(columns::kKind0,
             columns::Items("NSykdUItem", nsyk::kProductItem1 + 3, 3, Form::kAmount)),
    ForKinds(columns::kKindsTo1, columns::Item("NSykdGenka", nsyk::kCostAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo1 | columns::kKind3,
             columns::Item("NSykdArari", nsyk::kMargin, Form::kAmount)),
    ForKinds(columns::kKindsTo2, columns::Item("NSykdBaika", nsyk::kSellingAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo2, columns::Item("NSykdHyo2", nsyk::kListPrice, Form::kAmount)),
    ForKinds(columns::kKindsTo3, columns::Item("NSykdKingaku", nsyk::kAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo3, columns::Item("NSykdBiko", nsyk::kNote, Form::kText)),
    ForKinds(columns::kKindsTo4, columns::Lookup("NSykdNSmsmOldID", Found::kProduct)),
    ForKinds(columns::kKindsTo4, columns::Item("NSykdMei", nsyk::kProductName, Form::kText)),
    ForKinds(columns::kKindsTo4, columns::Lookup("NSykdPj1ID", Found::kProject1)),
    ForKinds(columns::kKindsTo4, columns::Lookup("NSykdPj2ID", Found::kProject2)),
    ForKinds(columns::kKindsTo4, columns::Lookup("NSykdPj3ID", Found::kProject3)),
    ForKinds(columns::kKindsTo4, columns::Items("NSykdInt", nsyk::kLineInt1, 5, Form::kLong)),
    ForKinds(columns::kKindsTo4, columns::Items("NSykdMoney", nsyk::kLineMoney1, 5, Form::kAmount)),
    ForKinds(columns::kKindsTo4, columns::Items("NSykdChar", nsyk::kLineChar1, 3, Form::kText)),
};

// Creates a new front on each call. A success code with an empty pointer counts as failure too, so
// callers can use the result without testing it.
com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> ShipmentFront() {
  com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvnsykregist::kClsidNUVONSykRegistWrap, front)) || !front)
    throw com::ComError(com::E_FAIL, "The shipment slip front cannot be created");
  return front;
}

constexpr CHanyoFrontSlip::ProductAsk kNSykProductAsk{true, true};
// The tax code item is read from version 2 on, by CheckLineRules and AddDetailLine.
constexpr int32_t kNSykDataVersions[] = {1, 2};

constexpr slipimport::LineCodeItems kNSykCodes{
    nsyk::kCustomer,      nsyk::kProduct,    nsyk::kWarehouse,
    nsyk::kEmployee,      nsyk::kDepartment, {nsyk::kProject1, nsyk::kProject2, nsyk::kProject3},
    nsyk::kDirectDelivery};

}  // namespace

// Apart from the overrides, this is where the slip type is described to the base: key items,
// accepted versions, code items, header columns and detail defaults. The per-line column table is
// not among them; CopyLineValues applies it.
CHanyoNSyk::CHanyoNSyk()
    : CHanyoFrontSlip(
          {"NSykhResult", "NSykdID", "NSykd"},
          {"J9461", "販売出荷伝票", 25, "JX500", nsyk::kLineKind, nsyk::kSlipNumber, true, "J9460",
           3, nsyk::kShipDate, nsyk::kProduct, nsyk::kCustomer, kNSykProductAsk, BuildNSykItems,
           kNSykDataVersions, kNSykCodes, kNSykHeaderColumns, kNSykLineDefaults}) {}

// --- check pass ----------------------------------------------------------------------------

bool CHanyoNSyk::CheckItemValue(std::string& value, const ImportItem& item, std::string& error) {
  // A date equal to companyDate_ passes. RefuseValue runs only when the test fails, and its result
  // is then the answer.
  if (item.number == nsyk::kShipDate)
    return StrToLong(value) >= companyDate_ || RefuseValue(error, kBadDateValue);
  // Kinds 0 to 4 are goods and text lines, and kTaxLine is let through as well. Whether the kind
  // suits the product is decided later, in CheckProductRules.
  if (item.number == nsyk::kLineKind) {
    const Currency number = StrToCurrency(value);
    return (number >= Currency() && number <= Currency::Int(4)) ||
           number == Currency::Int(kTaxLine) || RefuseValue(error, kInvalidValue);
  }
  // Items on which the shared goods check has no verdict are accepted.
  return CheckGoodsValue(item.number, value, values_, kNSykGoodsItems, error).value_or(true);
}

// --- transfer pass: codes, number and masters ----------------------------------------------

bool CHanyoNSyk::CheckSlipNumber(std::string_view line, std::string& out) {
  // The front is asked with the slip kind and the current key. The call's result and its answer go
  // to NumberIsFree together, so a failed call is judged there as well.
  const auto front = ShipmentFront();
  Variant answer;
  const com::HRESULT hr = front->CheckHanyoDenno(kNSykShipment, GetSlipKey(), &answer);
  return NumberIsFree(*this, hr, answer, out, line);
}

// The first failing check writes the rejection and ends the method, so a line gets one reason. The
// customer comes first because its kind can rule the line out before the other codes are looked
// up.
bool CHanyoNSyk::CheckPartners(int32_t date, std::string& out, std::string_view line) {
  if (!CheckNTmsmCode(Value(nsyk::kCustomer), date, out, line))
    return false;
  // The code check answers just yes or no, so the record is fetched to learn the customer's kind.
  // A missing record is reported as not found, an unsuitable kind as not usable.
  const auto customer = Masters().CustomerRecord(Value(nsyk::kCustomer), date);
  if (!customer)
    return RejectWith(*this, out, line, kCodeNotFound);
  const int16_t customerKind = ShortOr0(*customer, "NTmsmMkbn");
  if (customerKind == kBillingOnlyCustomer || customerKind == kOtherCustomer)
    return RejectWith(*this, out, line, kCodeNotUsable);
  if (!CheckEmployeeCode(Value(nsyk::kEmployee), date, out, line) ||
      !CheckSoshikiCode(Value(nsyk::kDepartment), date, out, line))
    return false;
  return CheckDirectDelivery(nsyk::kDirectDelivery, date, out, line);
}

// Hands the prepared lookup recordset to the front and takes the product's row from the answer.
// The temporary front lives until the end of the call statement. FirstRow gets the call's result
// along with the pointer, so a failure is handled there.
ado::RecordsetPtr CHanyoNSyk::FrontProductRow(ado::Recordset& lookup, int32_t date) {
  com::IDispatch* out = nullptr;
  const com::HRESULT hr = ShipmentFront()->GetNSykdNSmsm(kNSykShipment, &lookup, date, &out);
  return FirstRow(hr, out, "The product cannot be read from the shipment slip front");
}

// The order of the tests decides which code is reported. A product of kind 1 on a line of kind 0
// with an empty amount gives kCodeRange, because the amount is tested before the kinds are
// compared.
bool CHanyoNSyk::CheckProductRules(const ado::Recordset& product, std::string& out,
                                   std::string_view line) {
  const int16_t kind = ShortOr0(product, "NSmsmMkbn");
  if (kind == kTaxLine)
    return RejectWith(*this, out, line, kCodeNotUsable);
  // Only products of kind 0 need a quantity; other kinds may have zero here.
  if (kind == 0 && SignOf(Value(nsyk::kQuantity)) == 0)
    return RejectWith(*this, out, line, kCodeRange);
  // Kind 4 may leave the amount out, and the column table does not write an amount for it either.
  if (kind != 4 && Value(nsyk::kAmount).empty())
    return RejectWith(*this, out, line, kCodeRange);
  if (!CheckPricesAndAmounts(*this, product, kNSykLineItems, out, line))
    return false;
  if (ShortOr0(product, "NSmsmSyskbn") == 2)
    return RejectWith(*this, out, line, kCodeNotUsable);
  // The row's columns are chosen by the product's kind. Without this match, a line declared as one
  // kind would be stored with the fields of another.
  if (kind != LineKind())
    return RejectWith(*this, out, line, kCodeContradict);
  return true;
}

bool CHanyoNSyk::CheckLineRules(std::string& out, std::string_view line) {
  if (!CheckSigns(*this, kNSykLineItems, out, line) ||
      !CheckWarehouseProjectsAndSpares(*this, kNSykLineItems, out, line))
    return false;
  // A single blank means no tax code and passes without a lookup. Other text, an empty one
  // included, goes to CheckTaxRate.
  if (DataVersion() >= 2 && Value(nsyk::kTaxCode) != " ")
    return CheckTaxRate(Value(nsyk::kTaxCode), out, line);
  return true;
}

// --- transfer pass: the slip under construction --------------------------------------------

int32_t CHanyoNSyk::Send() {
  // Declared outside the two steps because both use it: the first creates the front, the second
  // inserts through it. SendSlip therefore has to run them in that order.
  com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> front;
  return SendSlip(*this, slipHeader_, slipDetails_, slipTotals_,
                  {"NSykh", "NSykhID",
                   [&] {
                     // Creating the front before the tax lines means that a failure throws while
                     // the detail rows are still unchanged.
                     front = ShipmentFront();
                     // Tax lines are added through the same AddDetailRow as goods lines, so they
                     // start from the same defaults. The groups are cleared only afterwards, since
                     // the tax lines are made from them, and the next slip must start with none.
                     AddTaxLines([this] { AddDetailRow(); });
                     ClearTaxGroups();
                   },
                   [&](com::IDispatch** answer) {
                     return front->InsertNDenpyo(kNSykShipment, slipHeader_.get(),
                                                 slipDetails_.get(), 0, jucrows::kSalesProgramClass,
                                                 kVendorType, "", answer);
                   }});
}

// AddDetailRow opens the row that the following steps fill, and FinishDetailLine ends it, so new
// fields must be written between the two. The kind comes from the product just read, not from the
// line.
void CHanyoNSyk::AddDetailLine() {
  AddDetailRow();
  const auto product = CustomerLineProduct({});
  const int16_t kind = ShortOr0(*product, "NSmsmMkbn");
  WriteProductTerms(*product);
  CopyLineValues(kind);
  AddLineAmount();
  // A version 1 line keeps the code "00" that its row started with.
  if (DataVersion() >= 2)
    slipDetails_.set_value("NSykdTaxCode", ItemValue(Value(nsyk::kTaxCode), ItemType::kText));
  CalcCustomerLineTax(*product, 2);
  WriteCostTaxRate(*product);
  FinishDetailLine();
}

// For kind 2 the table writes selling amount, list price, amount, note and the general fields, but
// no warehouse, prices, cost amount or margin. Kind 3 does get a margin, because that entry names
// it separately. Quantity and unit are not in the table; the base writes them by kind.
void CHanyoNSyk::CopyLineValues(int16_t kind) {
  columns::Write(slipDetails_, kNSykLineColumns, values_, Lookups(), kind);
  WriteQuantityAndUnit(kind, nsyk::kQuantity, nsyk::kUnit);
}

}  // namespace transfer
