/*
 * Takes one import line at a time through checks against the masters and the front, then builds a
 * header row and detail rows in memory until the derived type sends them. The check leaves its
 * results in the lookups, lineCustomer_ and ignore_, and the slip-building methods read them, so a
 * line must be checked before it is added. StartSlip freezes partner, date and tax kind for the
 * slip. Lines then add to slipTotals_: 0 holds amounts, 1 the tax of the tax lines, 2 the tax
 * included in amounts.
 */
#include "client/transfer/HanyoFrontSlip.h"

#include "client/transfer/HanyoText.h"
#include "client/transfer/JucSlipRows.h"
#include "platform/com/Variant.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"

namespace transfer {

using namespace slipimport;

CHanyoFrontSlip::CHanyoFrontSlip(Layouts layouts, Binding binding)
    : layouts_(layouts), binding_(binding) {
  sideId_ = binding.side;
}

void CHanyoFrontSlip::LoadDefaults() {
  defaults_ = ReadDefaults(binding_.defaultsId, binding_.defaultsCount);
}

void CHanyoFrontSlip::BuildItemList(int32_t& version, ItemList& items) {
  binding_.buildItems(version, items);
}

void CHanyoFrontSlip::GetDataVersions(std::vector<int32_t>& versions) {
  versions.insert(versions.end(), binding_.dataVersions.begin(), binding_.dataVersions.end());
}

int16_t CHanyoFrontSlip::LineKind() const {
  return StrToShort(Value(binding_.lineKindItem));
}

int32_t CHanyoFrontSlip::GetSlipKey() {
  return StrToLong(Value(binding_.slipKeyItem));
}

void CHanyoFrontSlip::NormaliseCodes() {
  // The qualified name is needed: unqualified, the call would find this member, which hides the
  // namespace function.
  slipimport::NormaliseCodes(*this, values_, slipimport::LineCodeRules(binding_.codes),
                             StrToLong(Value(binding_.dateItem)));
}

bool CHanyoFrontSlip::IsIgnoredLine() {
  return binding_.taxLinesInFile && LineKind() == slipimport::kTaxLine;
}

// Asks IsIgnoredLine directly instead of reading ignore_, which holds a value for this line only
// once CheckMasters has run.
int32_t CHanyoFrontSlip::CheckDetailCount(std::string& error) {
  return CountDetailLine(*this, detailCount_, IsIgnoredLine(), error);
}

bool CHanyoFrontSlip::CheckMasters(std::string_view line, std::string& out) {
  ignore_ = IsIgnoredLine();
  if (ignore_)
    return true;
  const int32_t date = StrToLong(Value(binding_.dateItem));
  const std::string& code = Value(binding_.productItem);
  // The product code is checked ahead of the offer because ProductRow builds its lookup from the
  // productOldId in the lookups. The chain stops at the first refusal.
  if (!CheckPartners(date, out, line) || !CheckNSmsmCode(code, date, out, line) ||
      !CheckProductOffer(date, out, line))
    return false;
  const auto product = Masters().ProductRecord(code, date);
  if (!product)
    return RejectWith(*this, out, line, kCodeNotFound);
  return CheckProductRules(*product, out, line) && CheckLineRules(out, line);
}

bool CHanyoFrontSlip::CheckProductOffer(int32_t date, std::string& out, std::string_view line) {
  return CheckCustomerProduct(Value(binding_.customerItem), date, binding_.productAsk, out, line);
}

bool CHanyoFrontSlip::CheckDirectDelivery(int32_t item, int32_t date, std::string& out,
                                          std::string_view line) {
  // Cleared before the test, so a line with an empty item passes with 0 and does not keep the id
  // of an earlier line's delivery customer.
  Lookups().queryCustomerOldId = 0;
  return Value(item).empty() || CheckNTmsmCode2(Value(item), date, out, line);
}

// Defaults go in first and the bound columns overwrite them. The partner terms come from
// lineCustomer_, so they are those of the line that starts the slip; later lines are priced under
// this copy.
void CHanyoFrontSlip::BuildHeader() {
  const LookupResults& found = Lookups();
  columns::AddDefaultRow(slipHeader_, binding_.side);
  columns::Write(slipHeader_, binding_.headerColumns, values_, found);
  slipHeader_.update();
  slipCustomer_ = lineCustomer_;
  slipDate_ = StrToLong(Value(binding_.dateItem));
  slipTaxKind_ = found.customerTax;
}

// Leaves the row open for the line's own columns; FinishDetailLine stores it.
void CHanyoFrontSlip::AddDetailRow() {
  columns::AddDefaultRow(slipDetails_, binding_.side);
  columns::Write(slipDetails_, binding_.lineDefaults, values_, Lookups());
}

void CHanyoFrontSlip::WriteProductTerms(const ado::Recordset& product) {
  slipimport::WriteProductTerms(slipDetails_, layouts_.linePrefix, product);
}

void CHanyoFrontSlip::WriteQuantityAndUnit(int16_t kind, int32_t quantityItem, int32_t unitItem) {
  slipimport::WriteQuantityAndUnit(slipDetails_, layouts_.linePrefix, kind, Value(quantityItem),
                                   Value(unitItem));
}

void CHanyoFrontSlip::ResetSlip() {
  slipHeader_.init();
  slipDetails_.init();
  slipHeader_ = EmptyLayout(layouts_.header);
  slipDetails_ = EmptyLayout(layouts_.details);
}

// The arguments are unused: what gets sent is the slip built so far, not the line passed in.
int32_t CHanyoFrontSlip::RegisterSlip(std::string_view /*line*/, std::string& /*out*/) {
  return Send();
}

int32_t CHanyoFrontSlip::AddLineToSlip() {
  SlipRoad road{[this] { return SlipPending(); }, [this] { StartSlip(); },
                [this] { return Send(); }, [this] { AddDetailLine(); }};
  road.dropEmptyHeader = dropEmptyHeader_;
  return slipimport::AddLineToSlip(*this, detailCount_, ignore_, road);
}

bool CHanyoFrontSlip::SlipPending() const {
  return SlipKeyRemembered() && slipHeader_.is_record_exist();
}

// The old slip is dropped before the new header is added, and the key is remembered last, so an
// exception from BuildHeader leaves the new key unset.
void CHanyoFrontSlip::StartSlip() {
  DropPendingSlip();
  BuildHeader();
  RememberSlipKey();
}

// Uses lineTaxKind_ and lineRounding_, which CustomerLineProduct sets, so that call comes first.
// Tax is filed into a group only when the outcome carries one; the included part goes to its own
// total.
void CHanyoFrontSlip::CalcLineTax(int16_t reduced, int16_t productKindCode, bool notTaxable,
                                  bool taxCodes) {
  const LineTaxOutcome tax = slipimport::CalcLineTax(
      slipDetails_,
      {layouts_.linePrefix, slipDate_, slipTaxKind_, lineTaxKind_, lineRounding_, taxCodes},
      TaxRates(), Masters(), reduced, productKindCode, notTaxable, Lookups().productOldId);
  if (tax.grouped)
    AddToTaxGroup(lineTaxKind_, *tax.grouped);
  slipTotals_[2] = nuvtools::CurrencyAdd(slipTotals_[2], tax.included);
}

// Runs after the slip's lines are in, since it works from the tax groups they filled. Rounding and
// tax kind are those left by the last line.
void CHanyoFrontSlip::AddTaxLines(const std::function<void()>& addRow) {
  const com::Currency tax = slipimport::AddTaxLines(slipDetails_, layouts_.linePrefix, TaxGroups(),
                                                    lineTaxKind_, lineRounding_, addRow);
  slipTotals_[1] = nuvtools::CurrencyAdd(slipTotals_[1], tax);
}

ado::RecordsetPtr CHanyoFrontSlip::ProductRow(const PartnerTerms& partner, int32_t date,
                                              ProductAsk ask) {
  const ado::RecordsetPtr lookup = MakeProductLookup(
      {Lookups().productOldId, defaults_, partner, date, ask.withHoho, ask.withYmd3});
  return FrontProductRow(*lookup, date);
}

bool CHanyoFrontSlip::CheckCustomerProduct(std::string_view customerCode, int32_t date,
                                           ProductAsk ask, std::string& out,
                                           std::string_view line) {
  const auto customer = Masters().CustomerRecord(customerCode, date);
  if (!customer)
    return RejectWith(*this, out, line, kCodeNotFound);
  // Reached only for a customer found at the date; an unknown code is refused above and
  // lineCustomer_ keeps its former terms.
  lineCustomer_ = CustomerTerms(customerCode, *customer, Lookups());
  const auto answer = ProductRow(lineCustomer_, date, ask);
  return ProductUsable(*this, *answer, out, line);
}

ado::RecordsetPtr CHanyoFrontSlip::CustomerLineProduct(ProductAsk ask) {
  const LookupResults& found = Lookups();
  lineTaxKind_ = found.customerTax;
  lineRounding_ = found.customerRounding;
  return ProductRow(slipCustomer_, slipDate_, ask);
}

void CHanyoFrontSlip::AddLineAmount() {
  slipimport::AddLineAmount(slipTotals_[0], slipDetails_, layouts_.linePrefix);
}

// With codedFrom 3, version 2 always calls CalcLineTax and passes a product tax of 0 as not
// taxable. Version 3 skips the call when product or customer tax is 0, so such a line adds nothing
// to the tax groups or the included total.
void CHanyoFrontSlip::CalcCustomerLineTax(const ado::Recordset& product, int32_t codedFrom) {
  const int16_t reduced = ShortOr0(product, "NSmsmReducedTaxHan");
  const int16_t kindCode = ShortOr0(product, "NSmsmMkbn") != 0 ? 9 : 0;
  const int16_t productTax = ShortOr0(product, "NSmsmTax");
  if (DataVersion() < codedFrom)
    CalcLineTax(reduced, kindCode, productTax == 0, false);
  else if (productTax != 0 && Lookups().customerTax != 0)
    CalcLineTax(reduced, kindCode, false, true);
}

void CHanyoFrontSlip::WriteCostTaxRate(const ado::Recordset& product) {
  // A negative index means the product row has no such column; the detail row then keeps its
  // default rate.
  if (product.FieldIndex("NSmsmTaxRateShi") >= 0)
    slipDetails_.set_value(std::string(layouts_.linePrefix) + "TaxRateShi",
                           com::Variant(nuvtools::AmountValue(product, "NSmsmTaxRateShi")));
}

// Call it last for a line, once its columns are written. The account, warehouse and first project
// ids are zeroed so that a following line that names none does not inherit them.
void CHanyoFrontSlip::FinishDetailLine() {
  slipDetails_.update();
  ++detailCount_;
  LookupResults& found = Lookups();
  found.accountOldId = 0;
  found.warehouseOldId = 0;
  found.projectIds[0] = 0;
}

}  // namespace transfer
