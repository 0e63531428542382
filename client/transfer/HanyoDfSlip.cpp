/*
 * Collects the lines of one slip in a header recordset and a detail recordset and registers them
 * through the sales slip front when a line with another key arrives or the base asks for it. Lines
 * reach AddLineToSlip after the checks, whose master ids wait in Lookups() for the column writers.
 * Amounts, outer tax and included tax run up in slipTotals_[0], [1] and [2], while outer tax also
 * goes into tax groups that Send turns into tax lines. Answers of the front and the journal link
 * are kept per slip or per pass, so the Forget methods must run at those borders.
 */
#include "client/transfer/HanyoDfSlip.h"

#include <string>
#include <utility>
#include <vector>

#include "client/transfer/ColumnTable.h"
#include "client/transfer/GoodsLineChecks.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/JucSlipRows.h"
#include "client/transfer/SlipFront.h"
#include "client/transfer/SlipImport.h"
#include "client/transfer/TaxGroups.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "platform/win/Folders.h"
#include "platform/win/Profile.h"
#include "server/framework/FractionRounding.h"

namespace transfer {

namespace {

using com::Currency;
using com::Variant;

// Detail lines of this kind skip the journal link check, see JournalEntry.
constexpr int16_t kOpenAmountLine = 4;
constexpr size_t kComputerNameLength = 16;

// Check codes of rejected lines.
using namespace slipimport;

// Line tax, included tax and the tax of a group all round through here, so the same setting treats
// them alike.
Currency Rounded(Currency value, int16_t rounding) {
  return framework::RoundByFraction(value, 0, rounding);
}

}  // namespace

CHanyoDfSlip::CHanyoDfSlip(int16_t slipKind, std::string_view side, int32_t journalGroup)
    : slipKind_(slipKind), programClass_(side), journalGroup_(journalGroup) {
  sideId_ = std::string(side);
  computerName_ = win::ComputerName().substr(0, kComputerNameLength);
}

// Must run before the first key comparison. The reset follows the assignment because it builds one
// empty value per key item; the qualified call runs this class's reset even where a derived class
// overrides it.
void CHanyoDfSlip::BindSlipKey(int32_t numberItem, std::vector<KeyItem> items) {
  numberItem_ = numberItem;
  keyItems_ = std::move(items);
  CHanyoDfSlip::ResetTypeState();
}

int32_t CHanyoDfSlip::GetSlipKey() {
  return StrToLong(Value(numberItem_));
}

// Numeric items are parsed and written back as text, so "007" and "7" give the same key value;
// text items compare exactly as they stand in the file.
std::vector<std::string> CHanyoDfSlip::KeyValues() const {
  std::vector<std::string> values;
  for (const KeyItem& key : keyItems_) {
    const std::string& value = Value(key.item);
    if (key.form == KeyForm::kLong)
      values.push_back(std::to_string(StrToLong(value)));
    else if (key.form == KeyForm::kShort)
      values.push_back(std::to_string(StrToShort(value)));
    else
      values.push_back(value);
  }
  return values;
}

// The number alone does not identify a slip: two lines with number 12 but another value in a bound
// key item belong to different slips. The base part also keeps this false until a key was
// remembered.
bool CHanyoDfSlip::IsSameSlip() {
  return CHanyoBase::IsSameSlip() && KeyValues() == keyValues_;
}

void CHanyoDfSlip::RememberSlipKey() {
  CHanyoBase::RememberSlipKey();
  keyValues_ = KeyValues();
}

// All three answers hold for the slip being read: the number check, the product rows with their
// prices, and what the journal link has looked up.
void CHanyoDfSlip::ForgetSlipReads() {
  CHanyoBase::ForgetSlipReads();
  checkedNumber_.reset();
  productRows_.clear();
  journalLink_ = vexlink::CVexlink();
}

// Whether a product is offered to a partner does not change with the slip, so these rows outlive
// ForgetSlipReads and go only here.
void CHanyoDfSlip::ForgetPassReads() {
  CHanyoBase::ForgetPassReads();
  offeredRows_.clear();
}

// The start values match what KeyValues yields for empty input: "0" for the numeric forms, an
// empty text otherwise.
void CHanyoDfSlip::ResetTypeState() {
  keyValues_.clear();
  for (const KeyItem& key : keyItems_)
    keyValues_.emplace_back(key.form == KeyForm::kText ? "" : "0");
}

void CHanyoDfSlip::BuildItemList(int32_t& version, ItemList& items) {
  if (record_.build)
    record_.build(version, items);
}

// A record description without versions of its own falls back to the base's single version 1.
void CHanyoDfSlip::GetDataVersions(std::vector<int32_t>& versions) {
  if (record_.versions.empty())
    return CHanyoBase::GetDataVersions(versions);
  versions.insert(versions.end(), record_.versions.begin(), record_.versions.end());
}

int16_t CHanyoDfSlip::MasterKind() const {
  return StrToShort(Value(record_.masterKindItem));
}

// Item number 0 means that the record has no master kind column; the test comes first so that no
// value is read for it and no line is ignored.
bool CHanyoDfSlip::IsIgnoredLine() {
  return record_.masterKindItem != 0 && MasterKind() == kTaxLine;
}

// Sets skip_ for the current line, and AddLineToSlip reads it later. It has to run for every line
// before AddLineToSlip, or the previous line's answer would decide. Tax lines of the file are left
// out because Send adds its own from the tax groups.
bool CHanyoDfSlip::SkipsTaxLine() {
  skip_ = IsIgnoredLine();
  return skip_;
}

CHanyoDfSlip::PartnerTerms CHanyoDfSlip::CustomerTerms(const ado::Recordset& customer,
                                                       int32_t codeItem) {
  return slipimport::CustomerTerms(Value(codeItem), customer, Lookups());
}

// Asks with the method included, which selects the rows kept for the pass. A nonzero NSmsmResult
// rejects the line; an answer without that column counts as offered.
bool CHanyoDfSlip::ProductOffered(const PartnerTerms& partner, int32_t date, int32_t headerDate3,
                                  std::string& out, std::string_view line) {
  const auto answer = ProductRow(partner, date, headerDate3, /*withMethod=*/true);
  if (answer->FieldIndex("NSmsmResult") >= 0 && nuvtools::LongValue(*answer, "NSmsmResult") != 0)
    return Reject(out, line, slipimport::kCodeNotUsable);
  return true;
}

void CHanyoDfSlip::WriteColumns(nuvrs::CWrapRs& rows, std::span<const columns::Column> table,
                                int32_t kind) {
  columns::Write(rows, table, values_, Lookups(), kind);
}

// The lookup columns take the ids found by the master checks of the same line, so those checks
// must have run before the header is written.
void CHanyoDfSlip::WriteCommonHeader(const DfHeaderItems& items) {
  using columns::Found;
  const columns::Column common[] = {
      columns::Lookup("NDfhLink1OldID", items.partner),
      columns::Item("NDfhTanmei", items.contactName, Form::kText),
      columns::Lookup("NDfhTanOldID", Found::kEmployee),
      columns::Lookup("NDfhBmnOldID", Found::kDepartment),
      columns::Lookup("NDfhPj2ID", Found::kProject2),
      columns::Lookup("NDfhPj3ID", Found::kProject3),
      columns::Items("NDfhInt", items.int1, 5, Form::kLong),
      columns::Items("NDfhMoney", items.money1, 5, Form::kAmount),
      columns::Items("NDfhChar", items.char1, 3, Form::kText),
  };
  WriteColumns(slipHeader_, common);
}

void CHanyoDfSlip::WriteProductTerms(const ado::Recordset& product) {
  slipimport::WriteProductTerms(slipDetails_, "NDf", product);
}

void CHanyoDfSlip::WriteQuantityAndUnit(int16_t kind, int32_t quantityItem, int32_t unitItem) {
  slipimport::WriteQuantityAndUnit(slipDetails_, "NDf", kind, Value(quantityItem), Value(unitItem));
}

// Reads the amount back from the current detail row, so it belongs after the row's amount column
// was written.
void CHanyoDfSlip::AddLineAmount() {
  slipimport::AddLineAmount(slipTotals_[0], slipDetails_, "NDf");
}

Variant CHanyoDfSlip::ValueAs(int32_t item, Form form) const {
  return columns::ValueIn(Value(item), form);
}

// The section is the program id. A key that is absent or cannot be read leaves 0, and keys beyond
// the size of defaults_ are ignored. ProductRow puts these values into its cache key and its
// query.
void CHanyoDfSlip::ReadDefaults(std::span<const char* const> keys) {
  defaults_ = {};
  for (size_t i = 0; i < keys.size() && i < defaults_.size(); ++i) {
    try {
      defaults_[i] = win::GetPrivateProfileInt(GetProgramId(), keys[i], 0, "NUVO.CFG");
    } catch (const win::ProfileError&) {
      defaults_[i] = 0;
    }
  }
}

int32_t CHanyoDfSlip::LineDate() const {
  return StrToLong(Value(codeDateItem_));
}

// Pads the partner code alone; the other codes of the line follow in NormaliseCodes. Both use the
// line's own date, since code lengths can depend on it.
void CHanyoDfSlip::PrepareValues() {
  const slipimport::CodeRule partner[] = {slipimport::PartnerCodeRule(codes_)};
  PadCodes(partner, LineDate());
}

void CHanyoDfSlip::NormaliseCodes() {
  PadCodes(slipimport::LineCodeRules(codes_), LineDate());
}

void CHanyoDfSlip::PadCodes(std::span<const slipimport::CodeRule> codes, int32_t date) {
  slipimport::NormaliseCodes(*this, values_, codes, date);
}

int32_t CHanyoDfSlip::CountDetail(bool counted, std::string& error) {
  return slipimport::CountDetailLine(*this, detailCount_, !counted, error);
}

// The masks decide by line kind which columns are written. Amount and note have a narrower mask
// than name, projects and spare columns; a column outside its mask keeps the default of the new
// row.
void CHanyoDfSlip::WriteCommonLine(const DfLineColumnItems& items, int32_t kind) {
  using columns::ForKinds;
  using columns::Found;
  constexpr uint8_t kTo3 = columns::kKindsTo3;
  constexpr uint8_t kTo4 = columns::kKindsTo4;
  const columns::Column common[] = {
      ForKinds(kTo3, columns::Item("NDfKingaku", items.amount, Form::kAmount)),
      ForKinds(kTo3, columns::Item("NDfBiko", items.note, Form::kText)),
      ForKinds(kTo4, columns::Item("NDfMei", items.productName, Form::kText)),
      ForKinds(kTo4, columns::Lookup("NDfPj1ID", Found::kProject1)),
      ForKinds(kTo4, columns::Lookup("NDfPj2ID", Found::kProject2)),
      ForKinds(kTo4, columns::Lookup("NDfPj3ID", Found::kProject3)),
      ForKinds(kTo4, columns::Items("NDfInt", items.spares[0], 5, Form::kLong)),
      ForKinds(kTo4, columns::Items("NDfMoney", items.spares[1], 5, Form::kAmount)),
      ForKinds(kTo4, columns::Items("NDfChar", items.spares[2], 3, Form::kText)),
  };
  WriteColumns(slipDetails_, common, kind);
}

void CHanyoDfSlip::WriteSlipHead(int16_t slipClass, int32_t date, int32_t secondDateItem) {
  slipHeader_.set_value("NDfhDenku", Variant(slipClass));
  slipHeader_.set_value("NDfhYmd1", Variant(date));
  // Only slip class 0 carries the second date; for the others the column is set to 0 whatever the
  // file holds.
  slipHeader_.set_value("NDfhYmd2", Variant(slipClass == 0 ? StrToLong(Value(secondDateItem)) : 0));
  slipHeader_.set_value("NDfhDenno", Variant(GetSlipKey()));
}

// Stops at the first failing check, so `out` carries one check code. The ids found on the way stay
// in Lookups() for the column writers.
bool CHanyoDfSlip::CheckLineItems(const GoodsLineItems& goods, const DfLineItems& items,
                                  int16_t expansionKind, std::string& out, std::string_view line) {
  if (MasterKind() == 0) {
    if (!CheckNEmsCode(Value(goods.warehouse), LineDate(), out, line))
      return false;
    // Boxes need a pack size: pack 0 with 3 boxes is rejected, pack 12 with 3 boxes passes, and so
    // does pack 0 with 0 boxes.
    if (Sign(StrToCurrency(Value(goods.pack))) == 0 && Sign(StrToCurrency(Value(goods.boxes))) != 0)
      return Reject(out, line, kCodeRange);
  } else {
    // No warehouse is looked up for these lines; clearing the id keeps one found for an earlier
    // line out of this line's row.
    Lookups().warehouseOldId = 0;
  }
  if (!CheckPjCode(0, Value(codes_.projects[0]), out, line) ||
      !CheckPjCode(1, Value(codes_.projects[1]), out, line) ||
      !CheckPjCode(2, Value(codes_.projects[2]), out, line))
    return false;
  // A single blank stands for no tax code and is not looked up.
  if (Value(items.taxCode) != " " && !CheckTaxRate(Value(items.taxCode), out, line))
    return false;
  // The five spare integers of the header and of the line lie in consecutive items, so one loop
  // covers both. They must be number texts because the writers later convert them to long.
  for (int32_t i = 0; i < 5; ++i) {
    if (!IsNumberText(Value(items.headerInt1 + i)) || !IsNumberText(Value(items.lineInt1 + i)))
      return Reject(out, line, kCodeFailed);
  }
  return slipimport::CheckNoExpansion(*this, expansionKind, 3, items.expansionFirst,
                                      items.expansionLast, out, line);
}

bool CHanyoDfSlip::Reject(std::string& out, std::string_view line, int32_t code) const {
  return slipimport::RejectWith(*this, out, line, code);
}

// The lines of a slip repeat its number, so the front is asked once per key and the kept answer is
// judged again for each line, which puts the current line's text into `out`. A changed date,
// partner or class makes another key and another query.
bool CHanyoDfSlip::CheckNumberWithFront(const SlipNumberKey& key, std::string_view line,
                                        std::string& out) {
  if (checkedNumber_ && checkedNumber_->key == key)
    return slipimport::NumberIsFree(*this, checkedNumber_->hr, checkedNumber_->answer, out, line);
  ado::RecordsetPtr row = slipfront::EmptyLayout("NDfhResult");
  row->AddNew();
  row->SetValue("NDfhDkbn", Variant(slipKind_));
  row->SetValue("NDfhDenku", Variant(key.denku));
  row->SetValue("NDfhKamoku", Variant(key.kamoku));
  row->SetValue("NDfhYmd1", Variant(key.date));
  row->SetValue("NDfhDenno", Variant(key.number));
  row->SetValue("NDfhNTmsmTcd", Variant(key.partner));
  row->Update();
  row->MoveFirst();
  const auto front = slipfront::SalesFront();
  Variant answer;
  const com::HRESULT hr = front->CheckHanyoDenno(slipKind_, row.get(), key.number, &answer);
  // A failed check is made again by the next line.
  if (com::SUCCEEDED(hr))
    checkedNumber_ = CheckedNumber{key, hr, answer};
  return slipimport::NumberIsFree(*this, hr, answer, out, line);
}

// Gives the front's product row for the line's product and the partner's terms, from the kept rows
// where possible. Raises ComError when the front fails or answers no row, so nothing empty is ever
// kept.
ado::RecordsetPtr CHanyoDfSlip::ProductRow(const PartnerTerms& partner, int32_t date,
                                           int32_t headerDate3, bool withMethod) {
  const int32_t product = Lookups().productOldId;
  // Every value that goes into the query must be in the key, or a line would get another line's
  // answer. Commas keep 1,23 apart from 12,3, and the partner code stands last because, as free
  // text, it could hold a comma itself.
  std::string key;
  for (const int32_t value :
       {product, defaults_[0], defaults_[1], defaults_[2], partner.id, int32_t{partner.bno},
        int32_t{partner.kake}, int32_t{partner.kan}, int32_t{partner.rounding},
        int32_t{partner.taxKind}, date, headerDate3})
    key += std::to_string(value) + ",";
  key += partner.code;
  auto& kept = withMethod ? offeredRows_ : productRows_;
  if (const auto found = kept.find(key); found != kept.end())
    return found->second->Clone();
  const ado::RecordsetPtr condition = slipimport::MakeProductLookup(
      {product, defaults_, partner, date, withMethod, true, headerDate3});
  const auto front = slipfront::SalesFront();
  com::IDispatch* out = nullptr;
  const com::HRESULT hr = front->GetNDfNSmsm(slipKind_, condition.get(), date, &out);
  if (com::FAILED(hr))
    slipfront::Raise(hr, "The product cannot be read from the sales slip front");
  auto answer = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
  if (!answer || answer->RecordCount() == 0)
    throw com::ComError(com::E_FAIL, "The sales slip front answered no product");
  answer->MoveFirst();
  // The kept recordset stays on its first row; callers get a clone with a cursor of its own, so
  // moving through it does not disturb later hits.
  kept.emplace(std::move(key), answer);
  return answer->Clone();
}

// --- the slip under construction -----------------------------------------------------------

void CHanyoDfSlip::ResetSlip() {
  slipHeader_.init();
  slipDetails_.init();
  try {
    slipHeader_ = slipfront::EmptyLayout("NDfhResult");
    slipDetails_ = slipfront::EmptyLayout("NDfID");
  } catch (const com::ComError&) {
    // Left empty: the next header row cannot be made and the line fails with "F".
  }
}

// Needs both the key and a header row: after Send has emptied the rows the old key is still
// remembered, and the next line must start a new slip even when its key is the same.
bool CHanyoDfSlip::SlipPending() const {
  return SlipKeyRemembered() && slipHeader_.is_record_exist();
}

// The order matters: the old slip goes first, then the header row is built, because the journal
// link check reads partner, class and date from it. The key is remembered before that check, so it
// stands even when the entry is refused.
bool CHanyoDfSlip::StartSlip() {
  DropPendingSlip();
  BuildHeaderRow();
  RememberSlipKey();
  return JournalLinkAccepts(true);
}

// `status` is what became of the previous slip when this line closed it: 0 nothing sent, 5 not
// registered, 6 registered, 10 totals out of range. For a refused line these turn into 4, 8, 7 and
// 10.
int32_t CHanyoDfSlip::RefusedResult(int32_t status) const {
  return status == 0 ? 4 : status == 10 ? 10 : status == 6 ? 7 : 8;
}

int32_t CHanyoDfSlip::Refused(int32_t status) {
  AddFailures(1);
  return RefusedResult(status);
}

// Example: lines of slip 101 return 1. The first line of slip 102 sends 101, and with Send's 6 the
// registered count rises and this line returns 6. Had the journal link refused that line, the
// result would be 7 and one failure would be counted.
int32_t CHanyoDfSlip::AddLineToSlip() {
  int32_t status = 0;
  if (!SlipPending()) {
    if (!StartSlip())
      return Refused(status);
  } else if (!IsSameSlip()) {
    // Result 3 is an ignored tax line, which CanRegisterPending does not include although it
    // leaves the slip intact. After any other rejected line the pending slip is not sent, and
    // StartSlip drops it.
    if (PreviousResult() == 3 || CanRegisterPending()) {
      if (detailCount_ == 0) {
        AddFailures(1);
        return 0;
      }
      status = Send();
      if (status == 6)
        AddRegistered();
      else
        AddFailures(1);
    }
    if (!StartSlip())
      return Refused(status);
  }
  // Comes after the change of slip, so a tax line can still close the previous slip and open its
  // own without adding a detail row.
  if (skip_)
    return 3;
  AddDetailRow();
  ++detailCount_;
  // Checks the row just added, which must still be the current one in slipDetails_.
  if (!JournalLinkAccepts(false))
    return Refused(status);
  return status == 0 ? 1 : status == 10 ? 9 : status;
}

int32_t CHanyoDfSlip::RegisterSlip(std::string_view /*line*/, std::string& /*out*/) {
  return Send();
}

// Returns 0 without a header row, 10 for totals out of range, 6 when registered and 5 when not.
int32_t CHanyoDfSlip::Send() {
  if (!slipHeader_.is_record_exist())
    return 0;
  // Obtained before anything is changed: if it raises, no tax line has been added and the totals
  // are as they were.
  const auto front = slipfront::SalesFront();
  // The tax lines add to slipTotals_[1], so they must precede the range check and the header
  // totals. Clearing the groups afterwards keeps this slip's tax out of the next one.
  AddTaxLines();
  ClearTaxGroups();
  if (!slipfront::TotalsInRange(slipTotals_[0], slipTotals_[1])) {
    slipTotals_ = {};
    return 10;
  }
  slipHeader_.first();
  // Fills NDfhKingaku1 to NDfhKingaku3 with line amounts, outer tax and included tax, in the order
  // of slipTotals_.
  for (size_t i = 0; i < slipTotals_.size(); ++i)
    slipHeader_.set_value("NDfhKingaku" + std::to_string(i + 1), Variant(slipTotals_[i]));
  slipHeader_.update();
  slipTotals_ = {};
  slipDetails_.first();
  com::IDispatch* answer = nullptr;
  const com::HRESULT hr =
      withComputerName_
          ? front->InsertNDenpyo2(slipKind_, slipHeader_.get(), slipDetails_.get(), 0,
                                  computerName_, programClass_, kVendorType, "", &answer)
          : front->InsertNDenpyo(slipKind_, slipHeader_.get(), slipDetails_.get(), 0, programClass_,
                                 kVendorType, "", &answer);
  // Emptied whatever the front answered, so a refused slip is not sent a second time.
  slipHeader_.init();
  slipDetails_.init();
  // The slip's lines may be a later line's last price (whether a product is offered to the
  // partner is the masters' answer and stays).
  productRows_.clear();
  // Takes over the answer's reference before the result is tested, so it is released on the
  // failure path too.
  const auto rows = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(answer));
  if (com::FAILED(hr)) {
    com::GetErrorInfo();
    NoteRefusal(hr);
    return 5;
  }
  if (!rows || rows->RecordCount() == 0)
    return 5;
  rows->MoveFirst();
  // Success of the call is not enough: only a nonzero id in the answer counts as registered.
  return rows->FieldIndex("NDfhID") >= 0 && nuvtools::LongValue(*rows, "NDfhID") != 0 ? 6 : 5;
}

void CHanyoDfSlip::AddDefaultHeaderRow() {
  columns::AddDefaultRow(slipHeader_, programClass_);
  slipHeader_.set_value("NDfhDkbn", Variant(slipKind_));
  slipHeader_.set_value("NDfhVendorType", Variant(kVendorType));
}

void CHanyoDfSlip::AddDefaultDetailRow() {
  columns::AddDefaultRow(slipDetails_, programClass_);
  slipDetails_.set_value("NDfDkbn", Variant(slipKind_));
  slipDetails_.set_value("NDfKu", Variant(int16_t{9}));
  slipDetails_.set_value("NDfVendorType", Variant(kVendorType));
  // A line that gets no tax code of its own keeps "00", the code AddTaxLines also uses for a group
  // without one.
  slipDetails_.set_value("NDfTaxCode", Variant(std::string("00")));
}

// --- tax ---------------------------------------------------------------------------------------

Currency CHanyoDfSlip::TaxCodeRate() {
  const auto row = Masters().TaxCodeRow(slipDetails_.get_trimmedstr("NDfTaxCode"));
  if (!row || row->FieldIndex("TaxRateRate") < 0)
    return Currency();
  return nuvtools::AmountValue(*row, "TaxRateRate");
}

// Works on the current detail row, which must already hold tax code, amount, NDfKomi, product id
// and NDfKo. The three tax columns are zeroed first, so an unknown tax code or a zero rate leaves
// no tax behind.
void CHanyoDfSlip::CalcLineTax(const PartnerTerms& partner, bool keepIncludedFraction,
                               bool noOuterTax) {
  for (const char* column : {"NDfSotozei", "NDfUchizei", "NDfHasu"})
    slipDetails_.set_value(column, Variant(Currency()));
  const auto row = Masters().TaxCodeRow(slipDetails_.get_trimmedstr("NDfTaxCode"));
  if (!row || row->FieldIndex("TaxRateRate") < 0)
    return;
  const Currency rate = nuvtools::AmountValue(*row, "TaxRateRate");
  slipDetails_.set_value("NDfTaxRate", Variant(rate));
  if (rate == Currency()) {
    slipDetails_.set_value("NDfTax", Variant(int16_t{0}));
    return;
  }
  const int16_t komi = nuvtools::ShortValue(slipDetails_.get_value("NDfKomi"));
  const Currency amount = nuvtools::AmountValue(slipDetails_.get_value("NDfKingaku"));
  if (komi == 1) {
    // The rate is a fraction: an amount of 1100 at 0.1 contains 1100 * 0.1 / 1.1 = 100. Included
    // tax goes to the third total and never into a tax group, since it is already part of the
    // amount.
    const Currency tax = IncludedTax(amount, rate, partner.rounding);
    slipDetails_.set_value("NDfUchizei", Variant(tax));
    if (keepIncludedFraction) {
      const Currency raw = nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(amount, rate),
                                                    nuvtools::CurrencyAdd(Currency::Int(1), rate));
      slipDetails_.set_value("NDfHasu", Variant(nuvtools::CurrencySubtract(raw, tax)));
    }
    slipTotals_[2] = nuvtools::CurrencyAdd(slipTotals_[2], tax);
    return;
  }
  const Currency onePlusRate = nuvtools::CurrencyAdd(Currency::Int(1), rate);
  Currency raw;
  // Tax on top: 1005 at 0.08 gives 1085.4 - 1005 = 80.4. If the setting rounds down, 80 is the tax
  // and 0.4 the fraction. With noOuterTax raw stays 0, and the line is still filed into its group.
  if (komi == 0 && !noOuterTax)
    raw = nuvtools::CurrencySubtract(nuvtools::CurrencyMultiply(amount, onePlusRate), amount);
  // A rounding setting outside 0 to 2 rounds as the servers round it, so the imported tax is
  // the tax the sales slip server would give the same line.
  const Currency rounded = Rounded(raw, partner.rounding);
  const Currency fraction = nuvtools::CurrencySubtract(raw, rounded);
  if (komi == 0) {
    slipDetails_.set_value("NDfSotozei", Variant(rounded));
    slipDetails_.set_value("NDfHasu", Variant(fraction));
    AddToTaxGroup(slipTaxKind_, {nuvtools::LongValue(slipDetails_.get_value("NDfNSmsmOldID")),
                                 rounded, rate, fraction, slipDetails_.get_trimmedstr("NDfTaxCode"),
                                 nuvtools::ShortValue(slipDetails_.get_value("NDfKo"))});
  }
}

Currency CHanyoDfSlip::IncludedTax(Currency amount, Currency rate, int16_t rounding) {
  const Currency onePlusRate = nuvtools::CurrencyAdd(Currency::Int(1), rate);
  return Rounded(nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(amount, rate), onePlusRate),
                 rounding);
}

// Adds one detail row per tax group, directly to slipDetails_ and without raising detailCount_ or
// asking the journal link.
void CHanyoDfSlip::AddTaxLines() {
  for (const TaxGroup& group : TaxGroups()) {
    const Currency rounded = Rounded(group.taxSum, slipRounding_);
    // Under separate remainders the group's own sum of line fractions is written; otherwise the
    // fraction is what rounding took off, such as 0.6 when a sum of 120.6 is rounded to 120.
    const Currency fraction = slipTaxKind_ == kTaxKindSeparateRemainders
                                  ? group.remainderSum
                                  : nuvtools::CurrencySubtract(group.taxSum, rounded);
    // The tax line borrows product, code and NDfKo from one line of the group: the largest for a
    // positive sum, the smallest for a negative or zero one.
    const bool positive = group.taxSum > Currency();
    const std::string& code = positive ? group.largestCode : group.smallestCode;
    AddDefaultDetailRow();
    slipDetails_.set_value("NDfKu", Variant(int16_t{9}));
    slipDetails_.set_value("NDfTankaFlag", Variant(int16_t{0}));
    slipDetails_.set_value("NDfMkbn", Variant(kTaxLine));
    slipDetails_.set_value("NDfTaxRate", Variant(group.rate));
    slipDetails_.set_value("NDfSotozei", Variant(rounded));
    slipDetails_.set_value("NDfUchizei", Variant(Currency()));
    slipDetails_.set_value("NDfHasu", Variant(fraction));
    slipDetails_.set_value("NDfNSmsmOldID",
                           Variant(positive ? group.largestProduct : group.smallestProduct));
    slipDetails_.set_value("NDfTaxCode", Variant(code.empty() ? std::string("00") : code));
    slipDetails_.set_value("NDfKo", Variant(positive ? group.largestKo : group.smallestKo));
    slipDetails_.set_value("NDfTaxRateShi", Variant(Currency()));
    slipDetails_.update();
    slipTotals_[1] = nuvtools::CurrencyAdd(slipTotals_[1], rounded);
  }
}

// --- the journal link ----------------------------------------------------------------------

std::optional<vexlink::CHKDENINFO> CHanyoDfSlip::JournalEntry(bool header) {
  const int32_t partner = nuvtools::LongValue(slipHeader_.get_value("NDfhLink1OldID"));
  if (header) {
    // Purchase slips pass their account kind; a sales slip carries none.
    const int32_t account =
        journalGroup_ == 3 ? nuvtools::ShortValue(slipHeader_.get_value("NDfhKamoku")) : -1;
    return vexlink::CHKDENINFO{journalGroup_,
                               1,
                               account,
                               nuvtools::ShortValue(slipHeader_.get_value("NDfhDenku")),
                               -1,
                               -1,
                               -1,
                               -1,
                               partner,
                               0};
  }
  const int16_t kind = nuvtools::ShortValue(slipDetails_.get_value("NDfMkbn"));
  // No entry means nothing to check, and JournalLinkAccepts takes the line.
  if (kind == kOpenAmountLine)
    return std::nullopt;
  return vexlink::CHKDENINFO{journalGroup_,
                             0,
                             -1,
                             -1,
                             kind,
                             nuvtools::ShortValue(slipDetails_.get_value("NDfKu")),
                             -1,
                             nuvtools::LongValue(slipDetails_.get_value("NDfNSmsmOldID")),
                             partner,
                             0};
}

bool CHanyoDfSlip::JournalLinkAccepts(bool header) {
  slipHeader_.first();
  const int32_t date = nuvtools::LongValue(slipHeader_.get_value("NDfhYmd1"));
  const auto entry = JournalEntry(header);
  if (!entry)
    return true;
  // Starts as unchecked, and only an entry reported missing refuses the line; one that stays
  // unchecked passes.
  std::vector<vexlink::ChkDenResultEnum> results(1, vexlink::kUnchecked);
  journalLink_.CheckExistanceHKKmkEntry({*entry}, date, results);
  return results.empty() || results.front() != vexlink::kMissing;
}

}  // namespace transfer
