/*
 * Carries an import line from its first value checks to a registered slip. The checks compare
 * values with each other and with the product record; most of them put a code into the output line
 * and return false at the first fault. The writers fill detail columns whose names start with the
 * slip type's prefix, and CalcLineTax and AddTaxLines then work from what is stored there.
 * AddLineToSlip watches the slip key and sends the pending slip when a line of another slip
 * arrives. In the item tables, number 0 marks an item the record does not have.
 */
#include "client/transfer/SlipImport.h"

#include "client/transfer/HanyoBase.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/JucSlipRows.h"
#include "client/transfer/LineChecks.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/TaxCodes.h"
#include "platform/win/Profile.h"

namespace transfer::slipimport {

namespace {

using com::Currency;
using com::Variant;

// Slip dates from this one on can take the reduced rate.
constexpr int32_t kNewTaxScheme = 20191001;

std::string PrefixedColumn(std::string_view prefix, std::string_view name) {
  return std::string(prefix) + std::string(name);
}

}  // namespace

Variant ItemValue(const std::string& text, ItemType type) {
  return columns::ValueIn(text, type);
}

std::array<int32_t, 3> ReadDefaults(std::string_view section, int32_t count) {
  const char* keys[] = {"DEFAULTVAL02", "DEFAULTVAL03", "DEFAULTVAL04"};
  std::array<int32_t, 3> values{};
  // With count 2 the first two keys are read and the third value stays 0. A profile that cannot be
  // read also gives 0.
  for (int32_t i = 0; i < count && i < 3; ++i) {
    try {
      values[static_cast<size_t>(i)] =
          win::GetPrivateProfileInt(std::string(section), keys[i], 0, "NUVO.CFG");
    } catch (const win::ProfileError&) {
      values[static_cast<size_t>(i)] = 0;
    }
  }
  return values;
}

int SignOf(const std::string& text) {
  return Sign(StrToCurrency(text));
}

ado::RecordsetPtr FirstRow(com::HRESULT hr, com::IDispatch* out, std::string_view what) {
  // Attached before the result is tested, so an object returned by a failed call is still
  // released. The cast is unchecked: out must be a Recordset.
  auto answer = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
  if (com::FAILED(hr))
    Raise(hr, what);
  if (!answer || answer->RecordCount() == 0)
    throw com::ComError(com::E_FAIL, std::string(what) + ": the answer holds no row");
  answer->MoveFirst();
  return answer;
}

PartnerTerms CustomerTerms(std::string_view code, const ado::Recordset& customer,
                           const LookupResults& found) {
  // The id, rounding and tax kind come from the lookup results, so the customer must have been
  // looked up before this is called.
  return {std::string(code),
          found.customerOldId,
          ShortOr0(customer, "NTmsmBno"),
          ShortOr0(customer, "NTmsmKake"),
          ShortOr0(customer, "NTmsmKan"),
          found.customerRounding,
          found.customerTax};
}

ado::RecordsetPtr MakeProductLookup(const ProductLookup& lookup) {
  ado::RecordsetPtr record = EmptyLayout("NSmsmOldID");
  const PartnerTerms& partner = lookup.partner;
  record->AddNew();
  record->SetValue("NSmsmOldID", Variant(lookup.productId));
  record->SetValue("Name", Variant(static_cast<int16_t>(lookup.defaults[0])));
  record->SetValue("Tanka", Variant(static_cast<int16_t>(lookup.defaults[1])));
  record->SetValue("Genka", Variant(static_cast<int16_t>(lookup.defaults[2])));
  record->SetValue("NTmsmTcd", Variant(partner.code));
  record->SetValue("NTmsmOldID", Variant(partner.id));
  record->SetValue("Bno", Variant(partner.bno));
  record->SetValue("Kake", Variant(partner.kake));
  record->SetValue("Kan", Variant(partner.kan));
  record->SetValue("Hasu", Variant(partner.rounding));
  record->SetValue("NDfhTax", Variant(partner.taxKind));
  record->SetValue("NDfhYmd1", Variant(lookup.date));
  record->SetValue("NSetCode", Variant(int16_t{0}));
  record->SetValue("NSetSuryo", Variant(Currency()));
  // Written only if the caller asks for it and the layout has the column.
  if (lookup.withHoho && record->FieldIndex("Hoho") >= 0)
    record->SetValue("Hoho", Variant(int16_t{0}));
  if (lookup.withYmd3)
    record->SetValue("NDfhYmd3", Variant(lookup.ymd3));
  // The new row is completed first, then made the current one for the receiver.
  record->Update();
  record->MoveFirst();
  return record;
}

// Answers nullopt for an item that has no rule here, leaving it to the caller. Otherwise it gives
// true, or false with the error set. The rules look at signs, and a zero or absent partner makes
// the product 0, which passes.
std::optional<bool> CheckGoodsValue(int32_t item, const std::string& value,
                                    const std::vector<std::string>& values, const GoodsItems& items,
                                    std::string& error) {
  const auto signOf = [&](int32_t n) { return n == 0 ? 0 : SignOf(jucrows::Item(values, n)); };
  const int16_t kind = StrToShort(jucrows::Item(values, items.kind));
  const Currency number = StrToCurrency(value);
  if (item == items.warehouse)
    return kind != 0 || !value.empty() || RefuseValue(error, kMissingValue);
  // A number of boxes needs a pack size that is not zero.
  if (item == items.boxes)
    return Sign(number) == 0 || signOf(items.pack) != 0 || RefuseValue(error, kInvalidValue);
  if (item == items.quantity) {
    if (kind == 0) {
      if (value.empty())
        return RefuseValue(error, kMissingValue);
      const int boxes = signOf(items.boxes);
      // The quantity must not be 0 and must have the sign of the boxes, if there are any: -2 boxes
      // with a quantity of 24 is refused, while 0 boxes allows either sign.
      return (Sign(number) != 0 && (boxes == 0 || boxes == Sign(number))) ||
             RefuseValue(error, kInvalidValue);
    }
    // Kind 3 must stay strictly between -1000 and 1000, so 999 passes and 1000 does not. The
    // remaining kinds have no limit here.
    return kind != 3 || (number > Currency::Int(-1000) && number < Currency::Int(1000)) ||
           RefuseValue(error, kInvalidValue);
  }
  if (item == items.unitPrice)
    return kind != 0 || Sign(number) * signOf(items.costPrice) >= 0 ||
           RefuseValue(error, kInvalidValue);
  if (item == items.amount) {
    if (kind != 4 && value.empty())
      return RefuseValue(error, kMissingValue);
    if (kind != 0)
      return true;
    // The expected sign of the amount: a positive price with a negative quantity gives -1, so an
    // amount of 500 is refused and -500 passes.
    const int price = signOf(items.unitPrice) * signOf(items.quantity);
    const int amount = Sign(number);
    return (amount * signOf(items.costAmount) >= 0 && amount * price >= 0) ||
           RefuseValue(error, kInvalidValue);
  }
  if (items.costAmount != 0 && item == items.costAmount) {
    const int cost = Sign(number);
    // This comparison with the amount holds for each kind, while the one with price and quantity
    // below is for kind 0.
    if (cost * signOf(items.amount) < 0)
      return RefuseValue(error, kInvalidValue);
    const int price = signOf(items.costPrice) * signOf(items.quantity);
    return kind != 0 || cost * price >= 0 || RefuseValue(error, kInvalidValue);
  }
  return std::nullopt;
}

bool RejectWith(const CHanyoBase& type, std::string& out, std::string_view line, int32_t code) {
  // Without a result from PutCheckCode, the output line stays as it was. The constant false lets a
  // check end with this call.
  out = type.PutCheckCode(line, code).value_or(out);
  return false;
}

bool ProductUsable(const CHanyoBase& type, const ado::Recordset& answer, std::string& out,
                   std::string_view line) {
  // A record without the column counts as usable, as does the value 0.
  if (answer.FieldIndex("NSmsmResult") >= 0 && nuvtools::LongValue(answer, "NSmsmResult") != 0)
    return RejectWith(type, out, line, kCodeNotUsable);
  return true;
}

void NormaliseCodes(const CHanyoBase& type, std::vector<std::string>& values,
                    std::span<const CodeRule> rules, int32_t date) {
  for (const CodeRule& rule : rules) {
    // Rules for items the line does not have are passed over, which also keeps the index below
    // within range.
    if (rule.item < 1 || static_cast<size_t>(rule.item) > values.size())
      continue;
    std::string& value = values[static_cast<size_t>(rule.item) - 1];
    value = type.ZeroPadCode(value, rule.codeKind, rule.group, date, rule.level, rule.length);
  }
}

bool NumberIsFree(const CHanyoBase& type, com::HRESULT hr, const Variant& answer, std::string& out,
                  std::string_view line) {
  if (com::FAILED(hr)) {
    // Takes the pending error information away, so a later failure does not report this one's
    // description.
    com::GetErrorInfo();
    return RejectWith(type, out, line, kCodeFailed);
  }
  // Only a 32-bit integer 0 means free. An answer of another type is reported as taken.
  if (answer.vt() == com::VT_I4 && answer.ToI4() == 0)
    return true;
  return RejectWith(type, out, line, kCodeTaken);
}

bool CheckPricesAndAmounts(CHanyoBase& type, const ado::Recordset& product, const LineItems& items,
                           std::string& out, std::string_view line) {
  const auto& values = type.Values();
  const auto value = [&](int32_t n) { return std::string_view(jucrows::Item(values, n)); };
  const int16_t kind = ShortOr0(product, "NSmsmMkbn");
  // For kind 3 the product's own NSmsmSketa is replaced by 1.
  if (!type.CheckQuantity(value(items.goods.quantity),
                          kind == 3 ? 1 : ShortOr0(product, "NSmsmSketa"), out, line))
    return false;
  const int32_t digits = ShortOr0(product, "NSmsmTketa");
  // Each price is checked together with its amount, in this order, and the first fault decides the
  // code. The list price has no amount.
  const std::pair<int32_t, int32_t> pairs[] = {{items.goods.unitPrice, items.goods.amount},
                                               {items.goods.costPrice, items.goods.costAmount},
                                               {items.sellingPrice, items.sellingAmount},
                                               {items.listPrice, 0}};
  for (const auto& [price, amount] : pairs) {
    if (price != 0 && !type.CheckUnitPrice(value(price), digits, out, line))
      return false;
    if (amount != 0 && !type.CheckAmount(value(amount), out, line))
      return false;
  }
  return true;
}

bool CheckProductRecord(CHanyoBase& type, const ado::Recordset& product, const LineItems& items,
                        int16_t refusedSaleKind, std::string& out, std::string_view line) {
  const auto& values = type.Values();
  if (ShortOr0(product, "NSmsmSyskbn") == refusedSaleKind)
    return RejectWith(type, out, line, kCodeNotUsable);
  const int16_t kind = ShortOr0(product, "NSmsmMkbn");
  // The kind in the file must match the product record. The tests below repeat rules of
  // CheckGoodsValue, this time with the kind from the record.
  if (kind != StrToShort(jucrows::Item(values, items.goods.kind)))
    return RejectWith(type, out, line, kCodeContradict);
  if (kind == 0 && SignOf(jucrows::Item(values, items.goods.quantity)) == 0)
    return RejectWith(type, out, line, kCodeRange);
  if (kind != 4 && jucrows::Item(values, items.goods.amount).empty())
    return RejectWith(type, out, line, kCodeRange);
  return CheckPricesAndAmounts(type, product, items, out, line);
}

bool CheckSigns(CHanyoBase& type, const LineItems& items, std::string& out, std::string_view line) {
  const LookupResults& found = type.Lookups();
  // The sign rules apply if both kinds are 0, so the product lookup must have filled them in.
  if (found.productStockKind != 0 || found.productKind != 0)
    return true;
  const auto& values = type.Values();
  const auto sign = [&](int32_t n) { return n == 0 ? 0 : SignOf(jucrows::Item(values, n)); };
  const GoodsItems& goods = items.goods;
  // Prices may not be negative here; a return is expressed by the sign of the quantity.
  if (sign(goods.unitPrice) < 0 || sign(goods.costPrice) < 0 || sign(items.signedPrice) < 0)
    return RejectWith(type, out, line, kCodeContradict);
  const int quantity = sign(goods.quantity);
  // With a price of 0, price times quantity says nothing about the amount, so the amount is
  // compared with the quantity directly: quantity 5, price 0 and amount -300 is refused. The extra
  // test keeps an absent cost price from passing as a price of 0.
  if ((sign(goods.unitPrice) == 0 && quantity * sign(goods.amount) < 0) ||
      (goods.costPrice != 0 && sign(goods.costPrice) == 0 && quantity * sign(goods.costAmount) < 0))
    return RejectWith(type, out, line, kCodeRange);
  return true;
}

bool CheckWarehouseProjectsAndSpares(CHanyoBase& type, const LineItems& items, std::string& out,
                                     std::string_view line) {
  const auto& values = type.Values();
  const auto value = [&](int32_t n) -> const std::string& { return jucrows::Item(values, n); };
  LookupResults& found = type.Lookups();
  if (StrToShort(value(items.goods.kind)) != 0) {
    // Clears the id so that the warehouse of an earlier line is not carried into this one.
    found.warehouseOldId = 0;
  } else {
    if (!type.CheckNEmsCode(value(items.goods.warehouse), StrToLong(value(items.date)), out, line))
      return false;
    if (SignOf(value(items.goods.pack)) == 0 && SignOf(value(items.goods.boxes)) != 0)
      return RejectWith(type, out, line, kCodeRange);
  }
  if (!type.CheckPjCode(0, value(items.project1), out, line) ||
      !type.CheckPjCode(1, value(items.project2), out, line) ||
      !type.CheckPjCode(2, value(items.project3), out, line))
    return false;
  // The whole-number spares are five consecutive items each. In the purchase record these are 62
  // to 66 for the header and 75 to 79 for the line.
  for (int32_t i = 0; i < 5; ++i) {
    if (!IsNumberText(value(items.headerInt1 + i)) || !IsNumberText(value(items.lineInt1 + i)))
      return RejectWith(type, out, line, kCodeFailed);
  }
  return true;
}

bool CheckNoExpansion(CHanyoBase& type, int16_t productKind, int32_t fromVersion, int32_t first,
                      int32_t last, std::string& out, std::string_view line) {
  // Kind 0 may carry these values, and data older than fromVersion is not tested for them.
  if (productKind == 0 || type.DataVersion() < fromVersion)
    return true;
  for (int32_t item = first; item <= last; ++item) {
    if (SignOf(jucrows::Item(type.Values(), item)) != 0)
      return RejectWith(type, out, line, kCodeContradict);
  }
  return true;
}

bool CheckExpansionValue(const std::string& value, int16_t digits, std::string& error) {
  // An empty value is judged as 0.
  const std::string text = value.empty() ? "0" : value;
  if (CheckNumberDigits(text, 10, 4, true) && CheckCurrencyRange(text, digits))
    return true;
  error = kBadDigitsValue;
  return false;
}

void WriteProductTerms(nuvrs::CWrapRs& row, std::string_view prefix,
                       const ado::Recordset& product) {
  const std::string at(prefix);
  const auto copy = [&](std::string_view to, const char* from) {
    row.set_value(at + std::string(to), Variant(ShortOr0(product, from)));
  };
  copy("Mkbn", "NSmsmMkbn");
  copy("Tax", "NSmsmTax");
  copy("Komi", "NSmsmKomi");
  copy("Tketa", "NSmsmTketa");
  copy("Sketa", "NSmsmSketa");
  // Not each product recordset has this column; without it, the target column is left alone.
  if (product.FieldIndex("NSmsmHyo") >= 0)
    row.set_value(at + "Hyo", Variant(nuvtools::AmountValue(product, "NSmsmHyo")));
}

void WriteQuantityAndUnit(nuvrs::CWrapRs& row, std::string_view prefix, int16_t kind,
                          const std::string& quantity, const std::string& unit) {
  // Other kinds leave both the quantity and the unit columns unwritten.
  if (kind != 0 && kind != 3)
    return;
  const std::string at(prefix);
  const Currency number = StrToCurrency(quantity);
  row.set_value(at + "Suryo", Variant(number));
  // A kind 3 line with quantity 0 gets no unit at all. The unit from the file is used for kind 0.
  if (kind == 3 && number != Currency())
    row.set_value(at + "Tani", Variant(std::string_view("％ﾚｽ")));
  else if (kind == 0)
    row.set_value(at + "Tani", ItemValue(unit, ItemType::kText));
}

void AddLineAmount(Currency& total, const nuvrs::CWrapRs& row, std::string_view prefix) {
  // Reads the amount back from the row, so it must have been stored there first.
  total = nuvtools::CurrencyAdd(
      total, nuvtools::AmountValue(row.get_value(std::string(prefix) + "Kingaku")));
}

// Answers 0 for a counted line, 1 for one beyond the limit with the error set, and 2 for a tax
// line, which is never counted.
int32_t CountDetailLine(CHanyoBase& type, int32_t& count, bool taxLine, std::string& error) {
  if (!type.SlipKeyRemembered() || !type.IsSameSlip()) {
    // A new slip restarts the count with this line, or at 0 if it opens with a tax line. Its key
    // is remembered in both cases, so the next line is recognised as belonging to it.
    count = taxLine ? 0 : 1;
    type.RememberSlipKey();
    return taxLine ? 2 : 0;
  }
  if (taxLine)
    return 2;
  if (count >= kMaxDetails) {
    error = kTooManyLines;
    return 1;
  }
  ++count;
  return 0;
}

Currency PeriodRate(std::span<const TaxRateRow> rates, int32_t date, bool useReduced) {
  for (const TaxRateRow& row : rates) {
    // The start date belongs to the period and the end date does not. With one row ending and the
    // next starting on 20191001, 20190930 takes the first and 20191001 the second. The first match
    // wins, and no match gives 0.
    if (row.startDate > date || row.endDate <= date)
      continue;
    return useReduced && row.reducedFlag == 1 ? row.reducedRate : row.rate;
  }
  return Currency();
}

// Needs the amount, kind and tax inclusion already in the row, and the tax code too if the rate
// comes from it. Tax on top is handed back for grouping, included tax as a plain sum.
LineTaxOutcome CalcLineTax(nuvrs::CWrapRs& details, const LineTaxContext& context,
                           std::span<const TaxRateRow> rates, MasterLookup& masters,
                           int16_t reduced, int16_t productKindCode, bool notTaxable,
                           int32_t productId) {
  const auto col = [&](std::string_view name) { return PrefixedColumn(context.prefix, name); };
  // Cleared first, so that the early return for a zero rate leaves no values from before.
  for (const char* name : {"TaxRate", "Sotozei", "Uchizei", "Hasu"})
    details.set_value(col(name), Variant(Currency()));
  Currency rate;
  if (context.rateFromTaxCode) {
    // A code that is not found leaves the rate at 0, and the line then carries no tax.
    const auto row = masters.TaxCodeRow(details.get_trimmedstr(col("TaxCode")));
    if (row && row->FieldIndex("TaxRateRate") >= 0)
      rate = nuvtools::AmountValue(*row, "TaxRateRate");
    details.set_value(col("TaxRate"), Variant(rate));
  } else {
    const bool useReduced = context.slipDate >= kNewTaxScheme && reduced == 1;
    const Currency periodRate =
        notTaxable ? Currency() : PeriodRate(rates, context.slipDate, useReduced);
    // With line tax kind 0 the line itself gets no rate, yet the period's rate still goes into
    // choosing its tax code.
    if (context.lineTaxKind != 0) {
      rate = periodRate;
      details.set_value(col("TaxRate"), Variant(rate));
    }
    const int16_t kind = nuvtools::ShortValue(details.get_value(col("Mkbn")));
    const std::string code =
        kind == 4 ? std::string(nuvtools::kNoTaxCode)
                  : nuvtools::SalesTaxCode(context.slipDate, context.slipTaxKind, periodRate, kind,
                                           reduced, productKindCode);
    details.set_value(col("TaxCode"), Variant(code));
  }
  LineTaxOutcome outcome;
  if (rate == Currency())
    return outcome;
  const int16_t komi = nuvtools::ShortValue(details.get_value(col("Komi")));
  const jucrows::LineTax tax = jucrows::ComputeLineTax(
      nuvtools::AmountValue(details.get_value(col("Kingaku"))), komi, rate, context.lineRounding);
  // Komi 0 puts the tax into the outer column and 1 into the included one. Another value leaves
  // both at 0 and the outcome empty.
  details.set_value(col("Sotozei"), Variant(komi == 0 ? tax.tax : Currency()));
  details.set_value(col("Uchizei"), Variant(komi == 1 ? tax.tax : Currency()));
  if (komi == 0) {
    details.set_value(col("Hasu"), Variant(tax.remainder));
    outcome.grouped =
        TaxedLine{productId, tax.tax, rate, tax.remainder, details.get_trimmedstr(col("TaxCode"))};
  } else if (komi == 1) {
    outcome.included = tax.tax;
  }
  return outcome;
}

Currency AddTaxLines(nuvrs::CWrapRs& details, std::string_view prefix,
                     const std::vector<TaxGroup>& groups, int16_t lineTaxKind, int16_t lineRounding,
                     const std::function<void()>& addRow) {
  const auto col = [&](std::string_view name) { return PrefixedColumn(prefix, name); };
  Currency total;
  for (const TaxGroup& group : groups) {
    const Currency rounded = jucrows::RoundTax(group.taxSum, lineRounding);
    // For kind 3 the remainders of the lines are carried over. Otherwise it is what rounding
    // changed: a sum of 123.7 rounded to 123 leaves 0.7.
    const Currency remainder =
        lineTaxKind == 3 ? group.remainderSum : nuvtools::CurrencySubtract(group.taxSum, rounded);
    // The sign of the sum picks the line that lends its product and code: the largest for a
    // positive sum, the smallest for a negative or zero one.
    const bool positive = group.taxSum > Currency();
    const std::string& code = positive ? group.largestCode : group.smallestCode;
    // Has to open the new row before the columns are set; update below completes it.
    addRow();
    details.set_value(col("Mkbn"), Variant(kTaxLine));
    details.set_value(col("TaxRate"), Variant(group.rate));
    details.set_value(col("Sotozei"), Variant(rounded));
    details.set_value(col("Uchizei"), Variant(Currency()));
    details.set_value(col("Hasu"), Variant(remainder));
    details.set_value(col("NSmsmOldID"),
                      Variant(positive ? group.largestProduct : group.smallestProduct));
    details.set_value(col("TaxCode"),
                      Variant(code.empty() ? std::string(nuvtools::kNoTaxCode) : code));
    details.set_value(col("TaxRateShi"), Variant(Currency()));
    details.update();
    total = nuvtools::CurrencyAdd(total, rounded);
  }
  return total;
}

// Answers 0 without a header, 6 when the slip was registered, 10 when its totals are out of range
// and 5 for another failure. The totals are handed over by reference and start again from zero
// once they have been used or refused.
int32_t SendSlip(CHanyoBase& type, nuvrs::CWrapRs& header, nuvrs::CWrapRs& details,
                 std::array<Currency, 3>& totals, const SlipFront& front) {
  if (!header.is_record_exist())
    return 0;
  try {
    // Runs before the totals are tested, so whatever it adds to them is included.
    front.prepare();
    if (!TotalsInRange(totals[0], totals[1])) {
      totals = {};
      return 10;
    }
    header.first();
    for (size_t i = 0; i < totals.size(); ++i)
      header.set_value(PrefixedColumn(front.headerPrefix, "Kingaku" + std::to_string(i + 1)),
                       Variant(totals[i]));
    header.update();
    totals = {};
    details.first();
    com::IDispatch* answer = nullptr;
    const com::HRESULT hr = front.insert(&answer);
    // Both recordsets are reset before the result is looked at, so a refused slip leaves them in
    // the same state as an accepted one.
    header.init();
    details.init();
    const auto rows = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(answer));
    if (com::FAILED(hr)) {
      com::GetErrorInfo();
      type.NoteRefusal(hr);
      return 5;
    }
    if (!rows || rows->RecordCount() == 0)
      return 5;
    rows->MoveFirst();
    // Success of the call is not enough: the answer must hold a row with an id other than 0.
    return rows->FieldIndex(front.idColumn) >= 0 && nuvtools::LongValue(*rows, front.idColumn) != 0
               ? 6
               : 5;
  } catch (const std::exception&) {
    // A thrown standard exception becomes an ordinary refusal, so the import can go on with the
    // next slip.
    return 5;
  }
}

// A slip is sent when the first line of the next one arrives, so the result may describe the
// previous slip while this line is already added to the new one. The last slip has no such
// follower and must be sent by the caller.
int32_t AddLineToSlip(CHanyoBase& type, int32_t detailCount, bool ignore, const SlipRoad& road) {
  int32_t registered = 0;
  if (!road.pending()) {
    road.start();
  } else if (!type.IsSameSlip()) {
    if (type.PreviousResult() == 3 || type.CanRegisterPending()) {
      // A pending slip without detail lines is counted as a failure and not sent. Unless
      // dropEmptyHeader is set, the function ends here, without starting a new slip or adding this
      // line.
      if (detailCount == 0) {
        type.AddFailures(1);
        if (!road.dropEmptyHeader)
          return 0;
      } else {
        registered = road.send();
        if (registered == 6)
          type.AddRegistered();
        else
          type.AddFailures(1);
      }
    }
    // The new slip begins whether or not the previous one could be registered.
    road.start();
  }
  // Comes after the change of slip, so even an ignored line completes the one before it. Its
  // answer 3 then hides the result of that sending.
  if (ignore)
    return 3;
  road.addLine();
  // 1 means the line was added and there is no result to pass on. Out-of-range totals turn from 10
  // into 9, while 5 and 6 are passed on unchanged.
  return registered == 0 ? 1 : registered == 10 ? 9 : registered;
}

}  // namespace transfer::slipimport
