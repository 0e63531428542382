#include "client/transfer/HanyoJuc.h"

#include "client/transfer/HanyoText.h"
#include "client/transfer/JucItems.h"
#include "client/transfer/JucSlipRows.h"
#include "client/transfer/LineChecks.h"
#include "client/transfer/SlipFront.h"
#include "platform/classes/ClassRegistry.h"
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

constexpr int16_t kOrderReceived = 80;
constexpr int16_t kVendorType = 999;
constexpr int16_t kTaxLine = 7;
constexpr int32_t kMaxDetails = 200;
constexpr int32_t kNewTaxScheme = 20191001;
constexpr std::string_view kProgramClass = "JX500";

// Check codes of rejected lines.
constexpr int32_t kCodeTaken = 1;       // "R"
constexpr int32_t kCodeNotFound = 2;    // "D"
constexpr int32_t kCodeFailed = 3;      // "F"
constexpr int32_t kCodeRange = 4;       // "N"
constexpr int32_t kCodeNotUsable = 5;   // "I"
constexpr int32_t kCodeContradict = 6;  // "C"

constexpr std::string_view kBadDate = "不正な日付が使用されています";
constexpr std::string_view kInvalid = "有効ではない値が使用されています";
constexpr std::string_view kEmptyValue = "値が使用されていません";
constexpr std::string_view kBadDigits = "整数部または小数部の桁数が不正です";
constexpr std::string_view kTooManyLines = "明細数が200超えています";

int Sign(Currency value) {
  return value > Currency() ? 1 : value < Currency() ? -1 : 0;
}

int SignOf(const std::string& text) {
  return Sign(StrToCurrency(text));
}

int16_t ShortOr0(const ado::Recordset& row, std::string_view column) {
  return row.FieldIndex(column) < 0 ? 0 : nuvtools::ShortValue(row, column);
}

com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> OrderFront() {
  com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvnjucregist::kClsidNUVONJucRegistWrap, front)) || !front)
    throw com::ComError(com::E_FAIL, "The order-received slip front cannot be created");
  return front;
}

using slipfront::EmptyLayout;
using slipfront::Raise;
using slipfront::TotalsInRange;

}  // namespace

CHanyoJuc::CHanyoJuc() {
  sideId_ = "JX500";
}

const std::string& CHanyoJuc::Value(int32_t item) const {
  return Item(values_, item);
}

int16_t CHanyoJuc::LineKind() const {
  return StrToShort(Value(juc::kLineKind));
}

bool CHanyoJuc::Reject(std::string& out, std::string_view line, int32_t code) const {
  out = PutCheckCode(line, code).value_or(out);
  return false;
}

void CHanyoJuc::BuildItemList(int32_t& version, ItemList& items) {
  BuildJucItems(version, items);
}

void CHanyoJuc::GetDataVersions(std::vector<int32_t>& versions) {
  versions.insert(versions.end(), {1, 2, 3, 4});
}

int32_t CHanyoJuc::GetSlipKey() {
  return StrToLong(Value(juc::kOrderNumber));
}

bool CHanyoJuc::IsIgnoredLine() {
  return LineKind() == kTaxLine;
}

void CHanyoJuc::LoadDefaults() {
  const char* keys[] = {"DEFAULTVAL02", "DEFAULTVAL03", "DEFAULTVAL04"};
  for (size_t i = 0; i < defaults_.size(); ++i) {
    try {
      defaults_[i] = win::GetPrivateProfileInt(GetProgramId(), keys[i], 0, "NUVO.CFG");
    } catch (const win::ProfileError&) {
      defaults_[i] = 0;
    }
  }
}

// --- check pass ----------------------------------------------------------------------------

bool CHanyoJuc::CheckItemValue(std::string& value, const ImportItem& item, std::string& error) {
  const int16_t kind = LineKind();
  const auto fail = [&](std::string_view message) {
    error = message;
    return false;
  };
  const Currency number = StrToCurrency(value);
  switch (item.number) {
    case juc::kOrderDate:
      return StrToLong(value) >= companyDate_ || fail(kBadDate);
    case juc::kDeliveryDate: {
      const int32_t date = StrToLong(value);
      return date == 0 || date >= StrToLong(Value(juc::kOrderDate)) || fail(kBadDate);
    }
    case juc::kLineKind:
      return (number >= Currency() && number <= Currency::Int(4)) ||
             number == Currency::Int(kTaxLine) || fail(kInvalid);
    case juc::kWarehouse:
      return kind != 0 || !value.empty() || fail(kEmptyValue);
    case juc::kBoxes:
      return Sign(number) == 0 || SignOf(Value(juc::kPack)) != 0 || fail(kInvalid);
    case juc::kQuantity:
      if (kind == 0) {
        if (value.empty())
          return fail(kEmptyValue);
        const int boxes = SignOf(Value(juc::kBoxes));
        return (Sign(number) != 0 && (boxes == 0 || boxes == Sign(number))) || fail(kInvalid);
      }
      return kind != 3 || (number > Currency::Int(-1000) && number < Currency::Int(1000)) ||
             fail(kInvalid);
    case juc::kAmount: {
      if (kind != 4 && value.empty())
        return fail(kEmptyValue);
      if (kind != 0)
        return true;
      const int price = SignOf(Value(juc::kUnitPrice)) * SignOf(Value(juc::kQuantity));
      const int amount = Sign(number);
      return (amount * SignOf(Value(juc::kCostAmount)) >= 0 && amount * price >= 0) ||
             fail(kInvalid);
    }
    case juc::kCostAmount: {
      const int cost = Sign(number);
      if (cost * SignOf(Value(juc::kAmount)) < 0)
        return fail(kInvalid);
      const int price = SignOf(Value(juc::kCostPrice)) * SignOf(Value(juc::kQuantity));
      return kind != 0 || cost * price >= 0 || fail(kInvalid);
    }
    default:
      break;
  }
  if (item.number < juc::kProductItem1 || item.number > juc::kSalesItem3 || DataVersion() < 3)
    return true;
  const std::string text = value.empty() ? "0" : value;
  const int16_t digits = ExpansionDigits()[static_cast<size_t>(item.number - juc::kProductItem1)];
  return (CheckNumberDigits(text, 10, 4, true) && CheckCurrencyRange(text, digits)) ||
         fail(kBadDigits);
}

int32_t CHanyoJuc::CheckDetailCount(std::string& error) {
  const bool taxLine = LineKind() == kTaxLine;
  if (!SlipKeyRemembered() || !IsSameSlip()) {
    detailCount_ = taxLine ? 0 : 1;
    RememberSlipKey();
    return taxLine ? 2 : 0;
  }
  if (taxLine)
    return 2;
  if (detailCount_ >= kMaxDetails) {
    error = kTooManyLines;
    return 1;
  }
  ++detailCount_;
  return 0;
}

// --- transfer pass: codes, number and masters ----------------------------------------------

void CHanyoJuc::NormaliseCodes() {
  struct Code {
    int32_t item;
    int32_t codeKind;
    int32_t group;
    int32_t level;
    int32_t length;
  };
  constexpr Code kCodes[] = {
      {juc::kCustomer, 1, 100, 3, 0}, {juc::kDirectDelivery, 1, 100, 3, 0},
      {juc::kProduct, 2, 100, 3, 0},  {juc::kWarehouse, 1, 0, 3, 4},
      {juc::kEmployee, 1, 130, 3, 0}, {juc::kDepartment, 0, 0, 4, 0},
      {juc::kProject1, 0, 0, 0, 0},   {juc::kProject2, 0, 0, 1, 0},
      {juc::kProject3, 0, 0, 2, 0},
  };
  const int32_t date = StrToLong(Value(juc::kOrderDate));
  for (const Code& code : kCodes) {
    if (static_cast<size_t>(code.item) > values_.size())
      continue;
    std::string& value = values_[static_cast<size_t>(code.item) - 1];
    value = ZeroPadCode(value, code.codeKind, code.group, date, code.level, code.length);
  }
}

bool CHanyoJuc::CheckSlipNumber(std::string_view line, std::string& out) {
  const auto front = OrderFront();
  Variant answer;
  if (com::FAILED(front->CheckHanyoDenno(kOrderReceived, GetSlipKey(), &answer))) {
    com::GetErrorInfo();
    return Reject(out, line, kCodeFailed);
  }
  if (answer.vt() == com::VT_I4 && answer.ToI4() == 0)
    return true;
  return Reject(out, line, kCodeTaken);
}

bool CHanyoJuc::CheckMasters(std::string_view line, std::string& out) {
  ignore_ = false;
  if (LineKind() == kTaxLine) {
    ignore_ = true;
    return true;
  }
  const int32_t date = StrToLong(Value(juc::kOrderDate));
  if (!CheckNTmsmCode(Value(juc::kCustomer), date, out, line) ||
      !CheckEmployeeCode(Value(juc::kEmployee), date, out, line) ||
      !CheckSoshikiCode(Value(juc::kDepartment), date, out, line))
    return false;
  Lookups().queryCustomerOldId = 0;
  if (!Value(juc::kDirectDelivery).empty() &&
      !CheckNTmsmCode2(Value(juc::kDirectDelivery), date, out, line))
    return false;
  if (!CheckNSmsmCode(Value(juc::kProduct), date, out, line) ||
      !CheckOrderProduct(date, Value(juc::kCustomer), out, line))
    return false;
  const auto product = Masters().ProductRecord(Value(juc::kProduct), date);
  if (!product)
    return Reject(out, line, kCodeNotFound);
  return CheckProductRules(*product, out, line) && CheckLineRules(out, line);
}

bool CHanyoJuc::CheckOrderProduct(int32_t date, std::string_view customerCode, std::string& out,
                                  std::string_view line) {
  const auto customer = Masters().CustomerRecord(customerCode, date);
  if (!customer)
    return Reject(out, line, kCodeNotFound);
  const LookupResults& found = Lookups();
  lineCustomer_ = {std::string(customerCode),
                   found.customerOldId,
                   ShortOr0(*customer, "NTmsmBno"),
                   ShortOr0(*customer, "NTmsmKake"),
                   ShortOr0(*customer, "NTmsmKan"),
                   found.customerRounding,
                   found.customerTax};
  const auto answer = ProductRow(lineCustomer_, date);
  if (answer->FieldIndex("NSmsmResult") >= 0 && nuvtools::LongValue(*answer, "NSmsmResult") != 0)
    return Reject(out, line, kCodeNotUsable);
  return true;
}

ado::RecordsetPtr CHanyoJuc::ProductRow(const CustomerTerms& customer, int32_t date) {
  ado::RecordsetPtr record = EmptyLayout("NSmsmOldID");
  record->AddNew();
  record->SetValue("NSmsmOldID", Variant(Lookups().productOldId));
  record->SetValue("Name", Variant(static_cast<int16_t>(defaults_[0])));
  record->SetValue("Tanka", Variant(static_cast<int16_t>(defaults_[1])));
  record->SetValue("Genka", Variant(static_cast<int16_t>(defaults_[2])));
  record->SetValue("NTmsmTcd", Variant(customer.code));
  record->SetValue("NTmsmOldID", Variant(customer.id));
  record->SetValue("Bno", Variant(customer.bno));
  record->SetValue("Kake", Variant(customer.kake));
  record->SetValue("Kan", Variant(customer.kan));
  record->SetValue("Hasu", Variant(customer.rounding));
  record->SetValue("NDfhTax", Variant(customer.taxKind));
  record->SetValue("NDfhYmd1", Variant(date));
  record->SetValue("NSetCode", Variant(int16_t{0}));
  record->SetValue("NSetSuryo", Variant(Currency()));
  record->SetValue("NDfhYmd3", Variant(int32_t{0}));
  record->Update();
  record->MoveFirst();
  const auto front = OrderFront();
  com::IDispatch* out = nullptr;
  const com::HRESULT hr = front->GetNJucdNSmsm(kOrderReceived, record.get(), date, &out);
  if (com::FAILED(hr))
    Raise(hr, "The product cannot be read from the order-received slip front");
  auto answer = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
  if (!answer || answer->RecordCount() == 0)
    throw com::ComError(com::E_FAIL, "The order-received slip front answered no product");
  answer->MoveFirst();
  return answer;
}

bool CHanyoJuc::CheckProductRules(const ado::Recordset& product, std::string& out,
                                  std::string_view line) {
  if (ShortOr0(product, "NSmsmSyskbn") == 2)
    return Reject(out, line, kCodeNotUsable);
  const int16_t kind = ShortOr0(product, "NSmsmMkbn");
  if (kind != LineKind())
    return Reject(out, line, kCodeContradict);
  if (kind == 0 && SignOf(Value(juc::kQuantity)) == 0)
    return Reject(out, line, kCodeRange);
  if (!CheckQuantity(Value(juc::kQuantity), kind == 3 ? 1 : ShortOr0(product, "NSmsmSketa"), out,
                     line))
    return false;
  if (kind != 4 && Value(juc::kAmount).empty())
    return Reject(out, line, kCodeRange);
  const int32_t priceDigits = ShortOr0(product, "NSmsmTketa");
  if (!CheckUnitPrice(Value(juc::kUnitPrice), priceDigits, out, line) ||
      !CheckAmount(Value(juc::kAmount), out, line) ||
      !CheckUnitPrice(Value(juc::kCostPrice), priceDigits, out, line) ||
      !CheckAmount(Value(juc::kCostAmount), out, line) ||
      !CheckUnitPrice(Value(juc::kSellingPrice), priceDigits, out, line) ||
      !CheckAmount(Value(juc::kSellingAmount), out, line) ||
      !CheckUnitPrice(Value(juc::kListPrice), priceDigits, out, line))
    return false;
  productKind_ = kind;
  return true;
}

bool CHanyoJuc::CheckLineRules(std::string& out, std::string_view line) {
  LookupResults& found = Lookups();
  if (found.productStockKind == 0 && found.productKind == 0) {
    if (SignOf(Value(juc::kUnitPrice)) < 0 || SignOf(Value(juc::kCostPrice)) < 0 ||
        SignOf(Value(juc::kSellingPrice)) < 0)
      return Reject(out, line, kCodeContradict);
    const int quantity = SignOf(Value(juc::kQuantity));
    if ((SignOf(Value(juc::kUnitPrice)) == 0 && quantity * SignOf(Value(juc::kAmount)) < 0) ||
        (SignOf(Value(juc::kCostPrice)) == 0 && quantity * SignOf(Value(juc::kCostAmount)) < 0))
      return Reject(out, line, kCodeRange);
  }
  const int32_t date = StrToLong(Value(juc::kOrderDate));
  if (LineKind() != 0) {
    found.warehouseOldId = 0;
  } else {
    if (!CheckNEmsCode(Value(juc::kWarehouse), date, out, line))
      return false;
    if (SignOf(Value(juc::kPack)) == 0 && SignOf(Value(juc::kBoxes)) != 0)
      return Reject(out, line, kCodeRange);
  }
  if (!CheckPjCode(0, Value(juc::kProject1), out, line) ||
      !CheckPjCode(1, Value(juc::kProject2), out, line) ||
      !CheckPjCode(2, Value(juc::kProject3), out, line))
    return false;
  for (int32_t i = 0; i < 5; ++i) {
    if (!IsNumberText(Value(juc::kHeaderInt1 + i)) || !IsNumberText(Value(juc::kLineInt1 + i)))
      return Reject(out, line, kCodeFailed);
  }
  if (productKind_ != 0 && DataVersion() >= 3) {
    for (int32_t item = juc::kProductItem1; item <= juc::kSalesItem3; ++item) {
      if (SignOf(Value(item)) != 0)
        return Reject(out, line, kCodeContradict);
    }
  }
  if (DataVersion() >= 4 && Value(juc::kTaxCode) != " ")
    return CheckTaxRate(Value(juc::kTaxCode), out, line);
  return true;
}

// --- transfer pass: the slip under construction --------------------------------------------

void CHanyoJuc::ResetSlip() {
  slipHeader_.init();
  slipDetails_.init();
  slipHeader_ = EmptyLayout("NJuchResult");
  slipDetails_ = EmptyLayout("NJucdID");
}

bool CHanyoJuc::SlipPending() const {
  return SlipKeyRemembered() && slipHeader_.is_record_exist();
}

void CHanyoJuc::StartSlip() {
  DropPendingSlip();
  BuildHeader();
  RememberSlipKey();
}

void CHanyoJuc::BuildHeader() {
  const LookupResults& found = Lookups();
  jucrows::WriteHeader(slipHeader_, values_, found, found.queryCustomerOldId);
  slipHeader_.update();
  slipCustomer_ = lineCustomer_;
  slipDate_ = StrToLong(Value(juc::kOrderDate));
  slipTaxKind_ = found.customerTax;
}

int32_t CHanyoJuc::AddLineToSlip() {
  int32_t registered = 0;
  if (!SlipPending()) {
    StartSlip();
  } else if (!IsSameSlip()) {
    const bool accepted = PreviousResult() == 3 || CanRegisterPending();
    if (accepted) {
      if (detailCount_ == 0) {
        AddFailures(1);
        return 0;
      }
      registered = Send();
      if (registered == 6)
        AddRegistered();
      else
        AddFailures(1);
    }
    StartSlip();
  }
  if (ignore_)
    return 3;
  AddDetailLine();
  return registered == 0 ? 1 : registered == 10 ? 9 : registered;
}

int32_t CHanyoJuc::RegisterSlip(std::string_view /*line*/, std::string& /*out*/) {
  return Send();
}

int32_t CHanyoJuc::Send() {
  if (!slipHeader_.is_record_exist())
    return 0;
  try {
    const auto front = OrderFront();
    AddTaxLines();
    ClearTaxGroups();
    if (!TotalsInRange(slipTotals_[0], slipTotals_[1])) {
      slipTotals_ = {};
      return 10;
    }
    slipHeader_.first();
    for (size_t i = 0; i < slipTotals_.size(); ++i)
      slipHeader_.set_value("NJuchKingaku" + std::to_string(i + 1), Variant(slipTotals_[i]));
    slipHeader_.update();
    slipTotals_ = {};
    slipDetails_.first();
    com::IDispatch* answer = nullptr;
    const com::HRESULT hr =
        front->InsertNDenpyo(kOrderReceived, slipHeader_.get(), slipDetails_.get(), 0,
                             kProgramClass, kVendorType, "", &answer);
    slipHeader_.init();
    slipDetails_.init();
    const auto rows = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(answer));
    if (com::FAILED(hr)) {
      com::GetErrorInfo();
      return 5;
    }
    if (!rows || rows->RecordCount() == 0)
      return 5;
    rows->MoveFirst();
    return rows->FieldIndex("NJuchID") >= 0 && nuvtools::LongValue(*rows, "NJuchID") != 0 ? 6 : 5;
  } catch (const std::exception&) {
    return 5;
  }
}

void CHanyoJuc::AddDetailLine() {
  LookupResults& found = Lookups();
  jucrows::AddDetailRow(slipDetails_);
  lineTaxKind_ = found.customerTax;
  lineRounding_ = found.customerRounding;
  const auto product = ProductRow(slipCustomer_, slipDate_);
  jucrows::CopyLineValues(slipDetails_, *product, values_, found, DataVersion());
  const int16_t kind = ShortOr0(*product, "NSmsmMkbn");
  slipTotals_[0] = nuvtools::CurrencyAdd(
      slipTotals_[0], nuvtools::AmountValue(slipDetails_.get_value("NJucdKingaku")));
  const int16_t reduced = ShortOr0(*product, "NSmsmReducedTaxHan");
  const int16_t productTax = ShortOr0(*product, "NSmsmTax");
  if (DataVersion() <= 3)
    CalcLineTax(reduced, kind != 0 ? 9 : 0, productTax == 0);
  else if (productTax != 0 && found.customerTax != 0)
    CalcLineTax(reduced, kind != 0 ? 9 : 0, false);
  if (product->FieldIndex("NSmsmTaxRateShi") >= 0)
    slipDetails_.set_value("NJucdTaxRateShi",
                           Variant(nuvtools::AmountValue(*product, "NSmsmTaxRateShi")));
  slipDetails_.update();
  ++detailCount_;
  found.accountOldId = 0;
  found.warehouseOldId = 0;
  found.projectIds[0] = 0;
}

Currency CHanyoJuc::PeriodRate(int16_t reduced) const {
  for (const TaxRateRow& row : TaxRates()) {
    if (row.startDate > slipDate_ || row.endDate <= slipDate_)
      continue;
    const bool useReduced = slipDate_ >= kNewTaxScheme && reduced == 1 && row.reducedFlag == 1;
    return useReduced ? row.reducedRate : row.rate;
  }
  return Currency();
}

void CHanyoJuc::CalcLineTax(int16_t reduced, int16_t productKindCode, bool notTaxable) {
  for (const char* column : {"NJucdTaxRate", "NJucdSotozei", "NJucdUchizei", "NJucdHasu"})
    slipDetails_.set_value(column, Variant(Currency()));
  Currency rate;
  if (DataVersion() >= 4) {
    const auto row = Masters().TaxCodeRow(slipDetails_.get_trimmedstr("NJucdTaxCode"));
    if (row && row->FieldIndex("TaxRateRate") >= 0)
      rate = nuvtools::AmountValue(*row, "TaxRateRate");
    slipDetails_.set_value("NJucdTaxRate", Variant(rate));
  } else {
    const Currency periodRate = notTaxable ? Currency() : PeriodRate(reduced);
    if (lineTaxKind_ != 0) {
      rate = periodRate;
      slipDetails_.set_value("NJucdTaxRate", Variant(rate));
    }
    const int16_t kind = nuvtools::ShortValue(slipDetails_.get_value("NJucdMkbn"));
    const std::string code = kind == 4 ? std::string(nuvtools::kNoTaxCode)
                                       : nuvtools::SalesTaxCode(slipDate_, slipTaxKind_, periodRate,
                                                                kind, reduced, productKindCode);
    slipDetails_.set_value("NJucdTaxCode", Variant(code));
  }
  if (rate == Currency())
    return;
  const int16_t komi = nuvtools::ShortValue(slipDetails_.get_value("NJucdKomi"));
  const jucrows::LineTax tax = jucrows::ComputeLineTax(
      nuvtools::AmountValue(slipDetails_.get_value("NJucdKingaku")), komi, rate, lineRounding_);
  slipDetails_.set_value("NJucdSotozei", Variant(komi == 0 ? tax.tax : Currency()));
  slipDetails_.set_value("NJucdUchizei", Variant(komi == 1 ? tax.tax : Currency()));
  if (komi == 0) {
    slipDetails_.set_value("NJucdHasu", Variant(tax.remainder));
    AddToTaxGroup(lineTaxKind_, {Lookups().productOldId, tax.tax, rate, tax.remainder,
                                 slipDetails_.get_trimmedstr("NJucdTaxCode")});
  } else if (komi == 1) {
    slipTotals_[2] = nuvtools::CurrencyAdd(slipTotals_[2], tax.tax);
  }
}

void CHanyoJuc::AddTaxLines() {
  for (const TaxGroup& group : TaxGroups()) {
    const Currency rounded = jucrows::RoundTax(group.taxSum, lineRounding_);
    const Currency remainder =
        lineTaxKind_ == 3 ? group.remainderSum : nuvtools::CurrencySubtract(group.taxSum, rounded);
    const bool positive = group.taxSum > Currency();
    const std::string& code = positive ? group.largestCode : group.smallestCode;
    jucrows::AddDetailRow(slipDetails_);
    slipDetails_.set_value("NJucdMkbn", Variant(kTaxLine));
    slipDetails_.set_value("NJucdTaxRate", Variant(group.rate));
    slipDetails_.set_value("NJucdSotozei", Variant(rounded));
    slipDetails_.set_value("NJucdUchizei", Variant(Currency()));
    slipDetails_.set_value("NJucdHasu", Variant(remainder));
    slipDetails_.set_value("NJucdNSmsmOldID",
                           Variant(positive ? group.largestProduct : group.smallestProduct));
    slipDetails_.set_value("NJucdTaxCode",
                           Variant(code.empty() ? std::string(nuvtools::kNoTaxCode) : code));
    slipDetails_.set_value("NJucdTaxRateShi", Variant(Currency()));
    slipDetails_.update();
    slipTotals_[1] = nuvtools::CurrencyAdd(slipTotals_[1], rounded);
  }
}

}  // namespace transfer
