/*
 * Fills the header and detail rows of an order-received slip from the values of its import lines,
 * and computes a line's tax. Column tables describe the plain copies, and the functions add what
 * depends on the product, the data version or a second source. WriteHeader adds its own row,
 * whereas CopyLineValues needs the row AddDetailRow has added before it. ComputeLineTax stands
 * apart from the rows and returns the rounded tax together with what the rounding took away.
 */
#include "client/transfer/JucSlipRows.h"

#include <string_view>

#include "client/transfer/ColumnTable.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/JucItems.h"
#include "client/transfer/SlipImport.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Variant.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "server/order/NJucRegistWrapInterface.h"

namespace transfer::jucrows {

namespace {

using com::Currency;
using com::Variant;

using columns::Form;
using columns::Found;

// Copies that need no condition. The direct delivery is not among them, since WriteHeader receives
// it as an argument of its own.
constexpr columns::Column kJucHeaderColumns[] = {
    columns::Fixed("NJuchDkbn", kOrderReceivedKind),
    columns::Item("NJuchYmd1", juc::kOrderDate, Form::kLong),
    columns::Item("NJuchYmd2", juc::kDeliveryDate, Form::kLong),
    columns::Item("NJuchDenno", juc::kOrderNumber, Form::kLong),
    columns::Lookup("NJuchLink1OldID", Found::kCustomer),
    columns::Item("NJuchTanmei", juc::kContactName, Form::kText),
    columns::Lookup("NJuchTanOldID", Found::kEmployee),
    columns::Lookup("NJuchBmnOldID", Found::kDepartment),
    columns::Item("NJuchTekmei", juc::kRemark, Form::kText),
    columns::Lookup("NJuchPj2ID", Found::kProject2),
    columns::Lookup("NJuchPj3ID", Found::kProject3),
    columns::Items("NJuchInt", juc::kHeaderInt1, 5, Form::kLong),
    columns::Items("NJuchMoney", juc::kHeaderMoney1, 5, Form::kAmount),
    columns::Items("NJuchChar", juc::kHeaderChar1, 3, Form::kText),
    columns::Fixed("NJuchVendorType", slipimport::kVendorType),
    columns::Lookup("NJuchTax", Found::kCustomerTax),
};

// What a line copies into its row, by the product's master kind.
constexpr columns::Column kJucLineColumns[] = {
    ForKinds(columns::kKind0, columns::Item("NJucdKikaku", juc::kSpec, Form::kText)),
    ForKinds(columns::kKind0, columns::Item("NJucdColor", juc::kColor, Form::kText)),
    ForKinds(columns::kKind0, columns::Item("NJucdSize", juc::kSize, Form::kText)),
    ForKinds(columns::kKind0, columns::Lookup("NJucdNEmsSoOldID", Found::kWarehouse)),
    ForKinds(columns::kKind0, columns::Item("NJucdIri", juc::kPack, Form::kShort)),
    ForKinds(columns::kKind0, columns::Item("NJucdHako", juc::kBoxes, Form::kShort)),
    ForKinds(columns::kKind0, columns::Item("NJucdTanka", juc::kUnitPrice, Form::kAmount)),
    ForKinds(columns::kKind0, columns::Item("NJucdGentan", juc::kCostPrice, Form::kAmount)),
    ForKinds(columns::kKind0, columns::Item("NJucdBaitan", juc::kSellingPrice, Form::kAmount)),
    ForKinds(columns::kKind0, columns::Item("NJucdMark", juc::kOrderMark, Form::kShort)),
    ForKinds(columns::kKindsTo1, columns::Item("NJucdGenka", juc::kCostAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo1 | columns::kKind3,
             columns::Item("NJucdArari", juc::kMargin, Form::kAmount)),
    ForKinds(columns::kKindsTo2, columns::Item("NJucdBaika", juc::kSellingAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo2, columns::Item("NJucdHyo2", juc::kListPrice, Form::kAmount)),
    ForKinds(columns::kKindsTo3, columns::Item("NJucdKingaku", juc::kAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo3, columns::Item("NJucdBiko", juc::kNote, Form::kText)),
    ForKinds(columns::kKindsTo3, columns::Lookup("NJucdPj1ID", Found::kProject1)),
    ForKinds(columns::kKindsTo4, columns::Lookup("NJucdNSmsmOldID", Found::kProduct)),
    ForKinds(columns::kKindsTo4, columns::Item("NJucdMei", juc::kProductName, Form::kText)),
    ForKinds(columns::kKindsTo4, columns::Item("NJucdZan", juc::kAmount, Form::kAmount)),
    ForKinds(columns::kKindsTo4, columns::Lookup("NJucdPj2ID", Found::kProject2)),
    ForKinds(columns::kKindsTo4, columns::Lookup("NJucdPj3ID", Found::kProject3)),
    ForKinds(columns::kKindsTo4, columns::Items("NJucdInt", juc::kLineInt1, 5, Form::kLong)),
    ForKinds(columns::kKindsTo4, columns::Items("NJucdMoney", juc::kLineMoney1, 5, Form::kAmount)),
    ForKinds(columns::kKindsTo4, columns::Items("NJucdChar", juc::kLineChar1, 3, Form::kText)),
};

// The expansion items of a kind-0 line from data version 3 on.
constexpr columns::Column kJucExpansionColumns[] = {
    columns::Lookup("NJucdHanExphID", Found::kProductExpansion),
    columns::Items("NJucdSItem", juc::kProductItem1, 3, Form::kAmount),
    columns::Items("NJucdUItem", juc::kProductItem1 + 3, 3, Form::kAmount),
};

// The cast picks a 16-bit Variant; a value outside -32768 to 32767 would wrap.
Variant I2(int32_t value) {
  return Variant(static_cast<int16_t>(value));
}
Variant I4(int32_t value) {
  return Variant(value);
}
// An empty text is replaced by columns::kBlank, so the column is not given an empty string; other
// texts pass unchanged.
Variant TextOrBlank(const std::string& value) {
  return Variant(value.empty() ? std::string(columns::kBlank) : value);
}

}  // namespace

// Each call creates a new instance. Failure throws, so callers never receive a null pointer.
com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> OrderFront() {
  com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvnjucregist::kClsidNUVONJucRegistWrap, front)) || !front)
    throw com::ComError(com::E_FAIL, "The order-received slip front cannot be created");
  return front;
}

// Items count from 1: n = 40 reads values[39]. A number of 0 or beyond the line's last value gives
// an empty text instead of reading outside the vector. That text is static because a reference is
// returned; otherwise the reference is good only as long as the caller's vector.
const std::string& Item(const std::vector<std::string>& values, int32_t n) {
  static const std::string kEmpty;
  return n >= 1 && static_cast<size_t>(n) <= values.size() ? values[static_cast<size_t>(n) - 1]
                                                           : kEmpty;
}

// The default row has to come first, as the table and the last assignment write into it.
void WriteHeader(nuvrs::CWrapRs& header, const std::vector<std::string>& values,
                 const LookupResults& found, int32_t directDelivery) {
  columns::AddDefaultRow(header, kSalesProgramClass);
  columns::Write(header, kJucHeaderColumns, values, found);
  header.set_value("NJuchCykOldID", I4(directDelivery));
}

// The tax code given here is a starting value: CopyLineValues replaces it from data version 4 on,
// and for older versions it stays.
void AddDetailRow(nuvrs::CWrapRs& details, int16_t kind, std::string_view programClass,
                  std::string_view taxCode) {
  columns::AddDefaultRow(details, programClass);
  details.set_value("NJucdDkbn", I2(kind));
  details.set_value("NJucdVendorType", I2(slipimport::kVendorType));
  details.set_value("NJucdTaxCode", Variant(taxCode));
}

void CopyLineValues(nuvrs::CWrapRs& details, const ado::Recordset& product,
                    const std::vector<std::string>& values, const LookupResults& found,
                    int32_t version) {
  // The kind comes from the product master, not from the line's own kind item, and it decides
  // below which columns are filled. The product recordset must therefore stand on the line's
  // product.
  const int16_t kind = nuvtools::ShortValue(product, "NSmsmMkbn");
  details.set_value("NJucdMkbn", I2(kind));
  details.set_value("NJucdTax", I2(nuvtools::ShortValue(product, "NSmsmTax")));
  details.set_value("NJucdKomi", I2(nuvtools::ShortValue(product, "NSmsmKomi")));
  details.set_value("NJucdTketa", I2(nuvtools::ShortValue(product, "NSmsmTketa")));
  details.set_value("NJucdSketa", I2(nuvtools::ShortValue(product, "NSmsmSketa")));
  details.set_value("NJucdHyo", Variant(nuvtools::AmountValue(product, "NSmsmHyo")));
  columns::Write(details, kJucLineColumns, values, found, kind);
  // Versions 1 and 2 do not use items 57 to 62, so the expansion columns keep what the default row
  // gave them.
  if (kind == 0 && version >= 3)
    columns::Write(details, kJucExpansionColumns, values, found);
  // Other kinds get neither quantity nor unit here and keep the default row's values.
  if (kind == 0 || kind == 3) {
    const Currency quantity = StrToCurrency(Item(values, juc::kQuantity));
    details.set_value("NJucdSuryo", Variant(quantity));
    // A kind 3 line ignores the unit in the file. With quantity 5 it gets the fixed unit text;
    // with quantity 0 it falls through both branches and its unit is left alone. A kind 0 line
    // takes the file's unit, or the blank if that is empty.
    if (kind == 3 && quantity != Currency())
      details.set_value("NJucdTani", Variant(std::string_view("％ﾚｽ")));
    else if (kind == 0)
      details.set_value("NJucdTani", TextOrBlank(Item(values, juc::kUnit)));
  }
  // Item 54 is in use only from version 4 on. An empty item also overwrites the code set by
  // AddDetailRow, with the blank.
  if (version >= 4)
    details.set_value("NJucdTaxCode", TextOrBlank(Item(values, juc::kTaxCode)));
}

// Rounds to whole units in one of three ways, numbered 0 to 2. Any other number gives zero, not
// the unrounded value, so in ComputeLineTax the full tax then ends up in the remainder.
Currency RoundTax(Currency value, int16_t rounding) {
  if (rounding < 0 || rounding > 2)
    return Currency();
  return nuvtools::RoundCurrency(value, 0, nuvtools::RoundModeForFraction(rounding));
}

// The rate is a fraction, 0.1 for ten percent, because 1 is added to it directly. A komi of 0 puts
// the tax on top of the amount, and 1 takes it out of an amount that includes it; any other value
// leaves the tax and the remainder at zero.
LineTax ComputeLineTax(Currency amount, int16_t komi, Currency rate, int16_t rounding) {
  const Currency onePlusRate = nuvtools::CurrencyAdd(Currency::Int(1), rate);
  Currency unrounded;
  // With rate 0.1, komi 0 and amount 1000 give 1100 - 1000 = 100; komi 1 and amount 1100 give 110
  // / 1.1 = 100. Multiplying before dividing matters, as Currency holds four decimals: 0.1 / 1.1
  // taken first would be cut to about 0.0909 and lose precision on large amounts.
  if (komi == 0)
    unrounded = nuvtools::CurrencySubtract(nuvtools::CurrencyMultiply(amount, onePlusRate), amount);
  else if (komi == 1)
    unrounded = nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(amount, rate), onePlusRate);
  // The two parts always add up to the unrounded tax. Amount 1000 including tax at 0.1 gives about
  // 90.909; rounded to 90 the remainder is about 0.909, rounded to 91 it is about -0.091, so the
  // remainder can be negative.
  const Currency rounded = RoundTax(unrounded, rounding);
  return {rounded, nuvtools::CurrencySubtract(unrounded, rounded)};
}

}  // namespace transfer::jucrows
