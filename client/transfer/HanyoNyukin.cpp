/*
 * Imports receipt and payment slips with one set of code: the DepositSide given at construction
 * supplies the item numbers and says whether the partner is a supplier or a customer. The check
 * pass tests each item and tracks which line kinds the slip already holds. The transfer pass pads
 * codes, checks the number and the masters, then builds the rows. CheckMasters has to run before
 * the row builders, which use the ids and tax terms it leaves behind. JournalEntry reads its
 * values back from the rows, so these must be filled first.
 */
#include "client/transfer/HanyoNyukin.h"

#include <array>

#include "client/transfer/GoodsLineChecks.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/LineChecks.h"
#include "client/transfer/SlipImport.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"

namespace transfer {

namespace {

using com::Currency;
using com::Variant;

using namespace slipimport;
constexpr int16_t kBillKind = 3;
constexpr int16_t kOtherPartnerKind = 4;
// KindFits uses the kind as an index into kinds_, so that array needs a place for each kind from 0
// to 11.
constexpr int16_t kLastKind = 11;

// The header's and a line's columns, at the items of the side's record.
std::array<columns::Column, 8> HeaderColumns(const DepositSide& side) {
  using columns::Form;
  using columns::Found;
  // Built on request because the item numbers differ between the sides. The ids are not in the
  // table: they come from the lookup results at the moment of writing.
  return {columns::Lookup("NDfhTanOldID", Found::kEmployee),
          columns::Lookup("NDfhBmnOldID", Found::kDepartment),
          columns::Item("NDfhTekmei", side.remark, Form::kText),
          columns::Lookup("NDfhPj2ID", Found::kProject2),
          columns::Lookup("NDfhPj3ID", Found::kProject3),
          columns::Items("NDfhInt", side.headerInt1, 5, Form::kLong),
          columns::Items("NDfhMoney", side.headerMoney1, 5, Form::kAmount),
          columns::Items("NDfhChar", side.headerChar1, 3, Form::kText)};
}

std::array<columns::Column, 6> LineColumns(const DepositSide& side) {
  using columns::Form;
  using columns::Found;
  return {columns::Lookup("NDfPj1ID", Found::kProject1),
          columns::Lookup("NDfPj2ID", Found::kProject2),
          columns::Lookup("NDfPj3ID", Found::kProject3),
          columns::Items("NDfInt", side.lineInt1, 5, Form::kLong),
          columns::Items("NDfMoney", side.lineMoney1, 5, Form::kAmount),
          columns::Items("NDfChar", side.lineChar1, 3, Form::kText)};
}

// These kinds need an account, and a slip may hold only one of them.
bool IsBankKind(int16_t kind) {
  return kind == 2 || kind == 8 || kind == 9;
}

// A deposit line's codes: its partner, employee, department and projects.
slipimport::LineCodeItems DepositCodes(const DepositSide& side) {
  // The project codes lie two items apart. CheckMasters counts with the same step, so a change of
  // the record must be made in both places.
  return {.partner = side.partner,
          .employee = side.employee,
          .department = side.department,
          .projects = {side.project1, side.project1 + 2, side.project1 + 4},
          .partnerGroup =
              side.partnerIsSupplier ? slipimport::kSupplierCodes : slipimport::kCustomerCodes};
}

}  // namespace

CHanyoNyukin::CHanyoNyukin(const DepositSide& side)
    : CHanyoDfSlip(side.slipKind, side.side, side.journalGroup), side_(side) {
  // Date and partner belong to the key besides the number, so a change in either starts a new slip
  // even when the number stays the same.
  std::vector<KeyItem> key{{side.date, KeyForm::kLong}, {side.partner, KeyForm::kText}};
  // A side without an account kind keeps one account per file.
  if (side.accountKind != 0)
    key.push_back({side.accountKind, KeyForm::kShort});
  BindSlipKey(side.number, std::move(key));
}

void CHanyoNyukin::BuildItemList(int32_t& /*version*/, ItemList& items) {
  BuildDepositItems(side_, items);
}

int16_t CHanyoNyukin::LineKind() const {
  return StrToShort(Value(side_.kind));
}

// Gives -1 for a side that has no account kind, which is what the number check passes on.
// BuildHeaderRow stores 0 in that case instead.
int16_t CHanyoNyukin::AccountKind() const {
  return side_.accountKind == 0 ? int16_t{-1} : StrToShort(Value(side_.accountKind));
}

// A code over the key length cannot serve as part of the slip key. RememberSlipKey then does
// nothing, and the number and master checks reject the line as not found.
bool CHanyoNyukin::PartnerCodeTooLong() const {
  return !CheckLength(Value(side_.partner), kKeyCodeLength);
}

// True for 5, 6, 7, 10 and 11. Kinds 8 and 9 lie in between but are bank kinds, so a plain "5 and
// above" would be wrong here.
bool CHanyoNyukin::CarriesTax(int16_t kind) {
  return (kind >= 5 && kind <= 7) || kind == 10 || kind == 11;
}

// Kind 1 uses an account on the payment side only. CheckMasters and AddDetailRow both ask here, so
// an account that is stored has also been checked.
bool CHanyoNyukin::UsesAccount(int16_t kind) const {
  return IsBankKind(kind) || (side_.partnerIsSupplier && kind == 1);
}

// --- slip key --------------------------------------------------------------------------------

void CHanyoNyukin::RememberSlipKey() {
  if (PartnerCodeTooLong())
    return;
  CHanyoDfSlip::RememberSlipKey();
}

// The kinds seen are cleared with the base's state, so that they cannot count against the first
// slip of a new run.
void CHanyoNyukin::ResetTypeState() {
  CHanyoDfSlip::ResetTypeState();
  kinds_ = {};
}

// --- check pass ----------------------------------------------------------------------------

bool CHanyoNyukin::KindFits(int16_t kind) {
  // Must come first, because the kind is used as an array index below.
  if (kind < 0 || kind > kLastKind)
    return false;
  const auto at = [](int16_t k) { return static_cast<size_t>(k); };
  // The first line of a slip starts a fresh set with its own kind, and its key becomes the one
  // that later lines are compared with.
  if (!SlipKeyRemembered() || !IsSameSlip()) {
    kinds_ = {};
    kinds_[at(kind)] = true;
    RememberSlipKey();
    return true;
  }
  // Each kind may occur once per slip.
  if (kinds_[at(kind)])
    return false;
  // The bank kinds share one place: after a line of kind 2, a line of kind 8 is refused although 8
  // itself has not occurred yet. A refused kind is not recorded.
  if (IsBankKind(kind) && (kinds_[2] || kinds_[8] || kinds_[9]))
    return false;
  kinds_[at(kind)] = true;
  return true;
}

bool CHanyoNyukin::CheckItemValue(std::string& value, const ImportItem& item, std::string& error) {
  const int16_t kind = LineKind();
  const int32_t n = item.number;
  if (n == side_.accountKind) {
    const int16_t account = StrToShort(value);
    return account == 0 || account == 1 || RefuseValue(error, kInvalidValue);
  }
  if (n == side_.date) {
    const int32_t date = StrToLong(value);
    // The date may equal companyDate_ but must lie after the cut-off; a date equal to the cut-off
    // is refused.
    const int32_t cutOff = side_.partnerIsSupplier ? Area().paymentCutOff : Area().receiptCutOff;
    return (date >= companyDate_ && date > cutOff) || RefuseValue(error, kBadDateValue);
  }
  // KindFits records the kind as well as testing it, so it must run once per line: a second call
  // for the same line would find the kind taken and refuse it.
  if (n == side_.kind)
    return KindFits(StrToShort(value)) || RefuseValue(error, kInvalidValue);
  // Only zero is refused; a negative amount passes.
  if (n == side_.amount)
    return StrToCurrency(value) != Currency() || RefuseValue(error, kInvalidValue);
  // Zero means no due date. Any other must be later than the slip's date, so the same day is
  // refused. The test applies to all kinds, though only kind 3 stores the date.
  if (n == side_.dueDate) {
    const int32_t due = StrToLong(value);
    return due == 0 || due > StrToLong(Value(side_.date)) || RefuseValue(error, kInvalidValue);
  }
  if (n == side_.counterAccount) {
    if (kind != kOtherPartnerKind)
      return true;
    // Tested before the conversion, so that an empty item is reported as missing and not judged as
    // a number.
    if (value.empty())
      return RefuseValue(error, kMissingValue);
    const int16_t counter = StrToShort(value);
    return counter == 0 || counter == 1 || RefuseValue(error, kInvalidValue);
  }
  if (n == side_.taxCode) {
    // Receipts of kind 5 and above name their tax code; payments of kind 7 may leave it out.
    const bool needed =
        side_.partnerIsSupplier ? kind == 5 || kind == 6 || kind == 10 || kind == 11 : kind >= 5;
    return !needed || !value.empty() || RefuseValue(error, kMissingValue);
  }
  if (n == side_.otherPartner)
    return kind != kOtherPartnerKind || !value.empty() || RefuseValue(error, kMissingValue);
  return true;
}

// --- transfer pass: codes, number and masters ----------------------------------------------

void CHanyoNyukin::PrepareValues() {
  // Only the partner code is padded here; it is the one code that belongs to the slip key.
  // NormaliseCodes handles the full set.
  const slipimport::CodeRule code[] = {slipimport::PartnerCodeRule(DepositCodes(side_))};
  PadCodes(code, StrToLong(Value(side_.date)));
}

void CHanyoNyukin::NormaliseCodes() {
  const int32_t date = StrToLong(Value(side_.date));
  PadCodes(slipimport::LineCodeRules(DepositCodes(side_)), date);
  // The other partner comes from the opposite group: a customer on a payment, a supplier on a
  // receipt.
  const slipimport::CodeRule accounts[] = {
      {side_.account, 1, 160, 3, 0},
      {side_.otherPartner, 1,
       side_.partnerIsSupplier ? slipimport::kCustomerCodes : slipimport::kSupplierCodes, 3, 0},
  };
  PadCodes(accounts, date);
}

bool CHanyoNyukin::CheckSlipNumber(std::string_view line, std::string& out) {
  // Turned away before the front is asked, since such a code cannot be part of a valid key.
  if (PartnerCodeTooLong())
    return Reject(out, line, kCodeNotFound);
  return CheckNumberWithFront(
      {-1, AccountKind(), StrToLong(Value(side_.date)), GetSlipKey(), Value(side_.partner)}, line,
      out);
}

bool CHanyoNyukin::CheckMasters(std::string_view line, std::string& out) {
  skip_ = false;
  if (PartnerCodeTooLong())
    return Reject(out, line, kCodeNotFound);
  const int32_t date = StrToLong(Value(side_.date));
  const int16_t kind = LineKind();
  const bool partnerFound = side_.partnerIsSupplier
                                ? CheckNRmsmCode(Value(side_.partner), date, out, line)
                                : CheckNTmsmCode(Value(side_.partner), date, out, line);
  if (!partnerFound)
    return false;
  // Kept aside because the check of the other partner below works on the same lookup results. The
  // header and the included tax use these saved terms.
  partnerTax_ = Lookups().customerTax;
  partnerRounding_ = Lookups().customerRounding;
  if (!CheckEmployeeCode(Value(side_.employee), date, out, line) ||
      !CheckSoshikiCode(Value(side_.department), date, out, line))
    return false;
  if (UsesAccount(kind)) {
    // A receipt's account needs the customer's sub-account of its group; a payment's, but for
    // kind 1, the supplier's.
    const bool customer = !side_.partnerIsSupplier;
    const int32_t rule = side_.partnerIsSupplier ? (kind != 1 ? 1 : 0) : 1;
    if (!CheckAccountCode(Value(side_.account), date, out, line, customer, rule, kind))
      return false;
  }
  // Checked whenever it is filled, whatever the kind; CheckItemValue demands it for kind 4 only.
  // The result is held back until the terms are restored, so they are right after a failed check
  // too.
  if (!Value(side_.otherPartner).empty()) {
    const bool found =
        CheckNRmsmCode2(Value(side_.otherPartner), date, out, line, !side_.partnerIsSupplier);
    // The other partner's terms are not the slip's.
    Lookups().customerTax = partnerTax_;
    Lookups().customerRounding = partnerRounding_;
    if (!found)
      return false;
  }
  if (!CheckPjCode(0, Value(side_.project1), out, line) ||
      !CheckPjCode(1, Value(side_.project1 + 2), out, line) ||
      !CheckPjCode(2, Value(side_.project1 + 4), out, line))
    return false;
  if (!Value(side_.taxCode).empty() && !CheckTaxRate(Value(side_.taxCode), out, line))
    return false;
  // Runs with an empty tax code too, unlike the rate check before it.
  if (!CheckHKKmkEntry(Value(side_.taxCode), date, kind, out, line))
    return false;
  // The five spare numbers of the header and of the line are later stored as longs, so text that
  // is not a number rejects the line here.
  for (int32_t i = 0; i < 5; ++i) {
    if (!IsNumberText(Value(side_.headerInt1 + i)) || !IsNumberText(Value(side_.lineInt1 + i)))
      return Reject(out, line, kCodeFailed);
  }
  return true;
}

// --- transfer pass: the slip's rows --------------------------------------------------------

void CHanyoNyukin::BuildHeaderRow() {
  // Takes its values from the line that is current when it is called, and its ids from that line's
  // checks.
  const LookupResults& found = Lookups();
  AddDefaultHeaderRow();
  slipHeader_.set_value("NDfhKamoku", Variant(side_.accountKind == 0 ? int16_t{0} : AccountKind()));
  slipHeader_.set_value("NDfhYmd1", ValueAs(side_.date, Form::kLong));
  slipHeader_.set_value("NDfhDenno", Variant(GetSlipKey()));
  slipHeader_.set_value("NDfhLink1OldID", Variant(side_.partnerIsSupplier ? found.supplierOldId
                                                                          : found.customerOldId));
  WriteColumns(slipHeader_, HeaderColumns(side_));
  slipHeader_.set_value("NDfhTax", Variant(partnerTax_));
  slipHeader_.update();
}

void CHanyoNyukin::AddDetailRow() {
  LookupResults& found = Lookups();
  AddDefaultDetailRow();
  const int16_t kind = LineKind();
  const Currency amount = StrToCurrency(Value(side_.amount));
  slipDetails_.set_value("NDfKu", Variant(kind));
  slipDetails_.set_value("NDfKingaku", Variant(amount));
  WriteColumns(slipDetails_, LineColumns(side_));
  // Kinds without an account store 0, so an id left in the lookup results does not get into the
  // row.
  slipDetails_.set_value("NDfAccountOldID",
                         Variant(UsesAccount(kind) ? found.accountOldId : int32_t{0}));
  // The slip's own partner fills one of the two ids, so the other partner is found in the opposite
  // one: on a payment the customer's, on a receipt the supplier's.
  if (kind == kOtherPartnerKind) {
    slipDetails_.set_value("NDfLink1OldID", Variant(side_.partnerIsSupplier ? found.customerOldId
                                                                            : found.supplierOldId));
    if (side_.counterAccount != 0)
      slipDetails_.set_value("NDfKo", ValueAs(side_.counterAccount, Form::kShort));
  }
  if (kind == kBillKind) {
    // The bill's due date goes where the receipt and payment readers take it from.
    slipDetails_.set_value("NDfNJucdID", ValueAs(side_.dueDate, Form::kLong));
    slipDetails_.set_value("NDfMei", ValueAs(side_.billNumber, Form::kText));
  }
  if (CarriesTax(kind)) {
    slipDetails_.set_value("NDfTaxCode", ValueAs(side_.taxCode, Form::kText));
    // The tax is already contained in the amount, so it is stored beside it and the amount stays
    // as it is. At a rate of zero the field keeps its default.
    const Currency rate = TaxCodeRate();
    if (rate != Currency())
      slipDetails_.set_value("NDfUchizei", Variant(IncludedTax(amount, rate, partnerRounding_)));
  }
  // Amounts are summed with their sign: lines of 1000 and -300 leave a total of 700.
  slipTotals_[0] = nuvtools::CurrencyAdd(slipTotals_[0], amount);
  slipDetails_.update();
  // Cleared once the row is written, so that the next line does not start with this line's account
  // and first project.
  found.accountOldId = 0;
  found.projectIds[0] = 0;
}

std::optional<vexlink::CHKDENINFO> CHanyoNyukin::JournalEntry(bool header) {
  const int32_t partner = nuvtools::LongValue(slipHeader_.get_value("NDfhLink1OldID"));
  // Payments pass their account kind in the header and their kind in the line's product field.
  const bool payment = side_.accountKind != 0;
  if (header) {
    const int32_t kamoku = payment ? nuvtools::ShortValue(slipHeader_.get_value("NDfhKamoku")) : -1;
    return vexlink::CHKDENINFO{journalGroup_, 1, payment ? 0 : -1, kamoku, -1, -1, 0, -1,
                               partner,       0};
  }
  const int16_t kind = nuvtools::ShortValue(slipDetails_.get_value("NDfKu"));
  // A line of kind 4 is entered for the other partner, the remaining kinds for the partner in the
  // header.
  const int32_t linePartner = kind == kOtherPartnerKind
                                  ? nuvtools::LongValue(slipDetails_.get_value("NDfLink1OldID"))
                                  : partner;
  // The kind takes one of two neighbouring places: for kind 4 a receipt passes 4 and -1, a payment
  // 0 and 4.
  return vexlink::CHKDENINFO{journalGroup_,       0,           -1, -1, -1, -1, payment ? 0 : kind,
                             payment ? kind : -1, linePartner, 0};
}

}  // namespace transfer
