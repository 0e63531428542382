#include "client/transfer/HanyoNSyk.h"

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

constexpr int16_t kShipment = 25;
constexpr std::string_view kProgramClass = "JX500";
// Customers of these master kinds take no shipment.
constexpr int16_t kBillingOnlyCustomer = 2;
constexpr int16_t kOtherCustomer = 3;

constexpr GoodsItems kGoodsItems{nsyk::kLineKind,  nsyk::kWarehouse, nsyk::kPack,
                                 nsyk::kBoxes,     nsyk::kQuantity,  nsyk::kUnitPrice,
                                 nsyk::kCostPrice, nsyk::kAmount,    nsyk::kCostAmount};
constexpr LineItems kLineItems{kGoodsItems,          nsyk::kShipDate,  nsyk::kSellingPrice,
                               nsyk::kSellingAmount, nsyk::kListPrice, nsyk::kListPrice,
                               nsyk::kProject1,      nsyk::kProject2,  nsyk::kProject3,
                               nsyk::kHeaderInt1,    nsyk::kLineInt1};

com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> ShipmentFront() {
  com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvnsykregist::kClsidNUVONSykRegistWrap, front)) || !front)
    throw com::ComError(com::E_FAIL, "The shipment slip front cannot be created");
  return front;
}

Variant I2(int32_t value) {
  return Variant(static_cast<int16_t>(value));
}

Variant I4(int32_t value) {
  return Variant(value);
}

}  // namespace

CHanyoNSyk::CHanyoNSyk() {
  sideId_ = "JX500";
}

const std::string& CHanyoNSyk::Value(int32_t item) const {
  return jucrows::Item(values_, item);
}

int16_t CHanyoNSyk::LineKind() const {
  return StrToShort(Value(nsyk::kLineKind));
}

void CHanyoNSyk::BuildItemList(int32_t& version, ItemList& items) {
  BuildNSykItems(version, items);
}

void CHanyoNSyk::GetDataVersions(std::vector<int32_t>& versions) {
  versions.insert(versions.end(), {1, 2});
}

int32_t CHanyoNSyk::GetSlipKey() {
  return StrToLong(Value(nsyk::kSlipNumber));
}

bool CHanyoNSyk::IsIgnoredLine() {
  return LineKind() == kTaxLine;
}

void CHanyoNSyk::LoadDefaults() {
  // The shipment entry screen keeps its choices under its own program id.
  defaults_ = ReadDefaults("J9460", 3);
}

// --- check pass ----------------------------------------------------------------------------

bool CHanyoNSyk::CheckItemValue(std::string& value, const ImportItem& item, std::string& error) {
  const auto fail = [&](std::string_view message) {
    error = message;
    return false;
  };
  if (item.number == nsyk::kShipDate)
    return StrToLong(value) >= companyDate_ || fail(kBadDate);
  if (item.number == nsyk::kLineKind) {
    const Currency number = StrToCurrency(value);
    return (number >= Currency() && number <= Currency::Int(4)) ||
           number == Currency::Int(kTaxLine) || fail(kInvalid);
  }
  return CheckGoodsValue(item.number, value, values_, kGoodsItems, error).value_or(true);
}

int32_t CHanyoNSyk::CheckDetailCount(std::string& error) {
  return CountDetailLine(*this, detailCount_, LineKind() == kTaxLine, error);
}

// --- transfer pass: codes, number and masters ----------------------------------------------

void CHanyoNSyk::NormaliseCodes() {
  constexpr CodeRule kCodes[] = {
      {nsyk::kCustomer, 1, 100, 3, 0}, {nsyk::kDirectDelivery, 1, 100, 3, 0},
      {nsyk::kProduct, 2, 100, 3, 0},  {nsyk::kWarehouse, 1, 0, 3, 4},
      {nsyk::kEmployee, 1, 130, 3, 0}, {nsyk::kDepartment, 0, 0, 4, 0},
      {nsyk::kProject1, 0, 0, 0, 0},   {nsyk::kProject2, 0, 0, 1, 0},
      {nsyk::kProject3, 0, 0, 2, 0},
  };
  slipimport::NormaliseCodes(*this, values_, kCodes, StrToLong(Value(nsyk::kShipDate)));
}

bool CHanyoNSyk::CheckSlipNumber(std::string_view line, std::string& out) {
  const auto front = ShipmentFront();
  Variant answer;
  const com::HRESULT hr = front->CheckHanyoDenno(kShipment, GetSlipKey(), &answer);
  return NumberIsFree(*this, hr, answer, out, line);
}

bool CHanyoNSyk::CheckMasters(std::string_view line, std::string& out) {
  const int32_t date = StrToLong(Value(nsyk::kShipDate));
  if (!CheckNTmsmCode(Value(nsyk::kCustomer), date, out, line))
    return false;
  const auto customer = Masters().CustomerRecord(Value(nsyk::kCustomer), date);
  if (!customer)
    return RejectWith(*this, out, line, kCodeNotFound);
  const int16_t customerKind = ShortOr0(*customer, "NTmsmMkbn");
  if (customerKind == kBillingOnlyCustomer || customerKind == kOtherCustomer)
    return RejectWith(*this, out, line, kCodeNotUsable);
  if (!CheckEmployeeCode(Value(nsyk::kEmployee), date, out, line) ||
      !CheckSoshikiCode(Value(nsyk::kDepartment), date, out, line))
    return false;
  Lookups().queryCustomerOldId = 0;
  if (!Value(nsyk::kDirectDelivery).empty() &&
      !CheckNTmsmCode2(Value(nsyk::kDirectDelivery), date, out, line))
    return false;
  if (!CheckNSmsmCode(Value(nsyk::kProduct), date, out, line) ||
      !CheckShipmentProduct(date, out, line))
    return false;
  const auto product = Masters().ProductRecord(Value(nsyk::kProduct), date);
  if (!product)
    return RejectWith(*this, out, line, kCodeNotFound);
  return CheckProductRules(*product, out, line) && CheckLineRules(out, line);
}

bool CHanyoNSyk::CheckShipmentProduct(int32_t date, std::string& out, std::string_view line) {
  const auto customer = Masters().CustomerRecord(Value(nsyk::kCustomer), date);
  if (!customer)
    return RejectWith(*this, out, line, kCodeNotFound);
  lineCustomer_ = slipimport::CustomerTerms(Value(nsyk::kCustomer), *customer, Lookups());
  const auto answer = ProductRow(lineCustomer_, date, true);
  return ProductUsable(*this, *answer, out, line);
}

ado::RecordsetPtr CHanyoNSyk::ProductRow(const PartnerTerms& customer, int32_t date,
                                         bool withHohoAndYmd3) {
  const ado::RecordsetPtr record = MakeProductLookup(
      {Lookups().productOldId, defaults_, customer, date, withHohoAndYmd3, withHohoAndYmd3});
  const auto front = ShipmentFront();
  com::IDispatch* out = nullptr;
  const com::HRESULT hr = front->GetNSykdNSmsm(kShipment, record.get(), date, &out);
  return FirstRow(hr, out, "The product cannot be read from the shipment slip front");
}

bool CHanyoNSyk::CheckProductRules(const ado::Recordset& product, std::string& out,
                                   std::string_view line) {
  const int16_t kind = ShortOr0(product, "NSmsmMkbn");
  if (kind == kTaxLine)
    return RejectWith(*this, out, line, kCodeNotUsable);
  if (kind == 0 && SignOf(Value(nsyk::kQuantity)) == 0)
    return RejectWith(*this, out, line, kCodeRange);
  if (kind != 4 && Value(nsyk::kAmount).empty())
    return RejectWith(*this, out, line, kCodeRange);
  if (!CheckPricesAndAmounts(*this, product, kLineItems, out, line))
    return false;
  if (ShortOr0(product, "NSmsmSyskbn") == 2)
    return RejectWith(*this, out, line, kCodeNotUsable);
  if (kind != LineKind())
    return RejectWith(*this, out, line, kCodeContradict);
  return true;
}

bool CHanyoNSyk::CheckLineRules(std::string& out, std::string_view line) {
  if (!CheckSigns(*this, kLineItems, out, line) ||
      !CheckWarehouseProjectsAndSpares(*this, kLineItems, out, line))
    return false;
  if (DataVersion() >= 2 && Value(nsyk::kTaxCode) != " ")
    return CheckTaxRate(Value(nsyk::kTaxCode), out, line);
  return true;
}

// --- transfer pass: the slip under construction --------------------------------------------

void CHanyoNSyk::ResetSlip() {
  slipHeader_.init();
  slipDetails_.init();
  slipHeader_ = EmptyLayout("NSykhResult");
  slipDetails_ = EmptyLayout("NSykdID");
}

bool CHanyoNSyk::SlipPending() const {
  return SlipKeyRemembered() && slipHeader_.is_record_exist();
}

void CHanyoNSyk::StartSlip() {
  DropPendingSlip();
  BuildHeader();
  RememberSlipKey();
}

void CHanyoNSyk::BuildHeader() {
  const LookupResults& found = Lookups();
  nuvrs::CWrapRs& header = slipHeader_;
  const Variant blank = TextValue("");
  const auto item = [&](int32_t n, ItemType type) { return ItemValue(Value(n), type); };
  header.addnew();
  header.set_value("NSykhID", I4(0));
  header.set_value("NSykhDkbn", I2(kShipment));
  header.set_value("NSykhYmd1", item(nsyk::kShipDate, ItemType::kLong));
  header.set_value("NSykhDenno", item(nsyk::kSlipNumber, ItemType::kLong));
  header.set_value("NSykhDenpEndDateFlg", I2(0));
  header.set_value("NSykhDeleteFlg", I2(0));
  header.set_value("NSykhCloseUserID", blank);
  header.set_value("NSykhLink1OldID", I4(found.customerOldId));
  for (const char* column : {"NSykhNTmsmTcd",
                             "NSykhMatchPersonLastName",
                             "NSykhMatchPerson1stName",
                             "NSykhContactZipCode",
                             "NSykhContactAddress1",
                             "NSykhContactTav",
                             "NSykhContactTel",
                             "NSykhContactFax",
                             "NSykhContactEMail",
                             "NSykhNTmsmKeisyo",
                             "NSykhNTmsmOcd",
                             "NSykhEmployeeCode",
                             "NSykhMatch2PersonName",
                             "NSykhSoshikiCode",
                             "NSykhSoshikiName",
                             "NSykhNTmsm3Tcd",
                             "NSykhMatch3PersonLastName",
                             "NSykhMatch3Person1stName",
                             "NSykhPj2Code",
                             "NSykhPj2Name",
                             "NSykhPj3Code",
                             "NSykhPj3Name",
                             "NSykhInputUserID",
                             "NSykhCheckUserID"})
    header.set_value(column, blank);
  for (const char* column :
       {"NSykhNTmsmBno", "NSykhNTmsmKake", "NSykhNTmsmKan", "NSykhNTmsmSmb", "NSykhNTmsmHasu",
        "NSykhNTmsmKancyo", "NSykhNTmsmNJisya", "NSykhNTmsmNYosi2", "NSykhFusenFlag",
        "NSykhConditionClass", "NSykhMark"})
    header.set_value(column, I2(0));
  for (const char* column : {"NSykhNTmsmOcdOldID", "NSykhNMithID", "NSykhNMithDenno",
                             "NSykhNJuchID", "NSykhNJuchDenno", "NSykhInputDate", "NSykhCheckDate"})
    header.set_value(column, I4(0));
  header.set_value("NSykhTanmei", item(nsyk::kContactName, ItemType::kText));
  header.set_value("NSykhTanOldID", I4(found.employeeOldId));
  header.set_value("NSykhBmnOldID", I4(found.departmentOldId));
  header.set_value("NSykhCykOldID", I4(found.queryCustomerOldId));
  header.set_value("NSykhTekmei", item(nsyk::kRemark, ItemType::kText));
  SetColumns(header, "NSykhKingaku", 4, Variant(Currency()));
  header.set_value("NSykhBunrui", item(nsyk::kCategory, ItemType::kText));
  header.set_value("NSykhDenkun", item(nsyk::kSlipClass, ItemType::kText));
  header.set_value("NSykhProgramClass", Variant(kProgramClass));
  header.set_value("NSykhPj2ID", I4(found.projectIds[1]));
  header.set_value("NSykhPj3ID", I4(found.projectIds[2]));
  header.set_value("NSykhVendorType", I2(kVendorType));
  CopyItems(header, values_, "NSykhInt", nsyk::kHeaderInt1, 5, ItemType::kLong);
  CopyItems(header, values_, "NSykhMoney", nsyk::kHeaderMoney1, 5, ItemType::kAmount);
  CopyItems(header, values_, "NSykhChar", nsyk::kHeaderChar1, 3, ItemType::kText);
  header.set_value("NSykhTax", I2(found.customerTax));
  header.update();
  slipCustomer_ = lineCustomer_;
  slipDate_ = StrToLong(Value(nsyk::kShipDate));
  slipTaxKind_ = found.customerTax;
}

int32_t CHanyoNSyk::AddLineToSlip() {
  return slipimport::AddLineToSlip(*this, detailCount_, false,
                                   {[this] { return SlipPending(); }, [this] { StartSlip(); },
                                    [this] { return Send(); }, [this] { AddDetailLine(); }});
}

int32_t CHanyoNSyk::RegisterSlip(std::string_view /*line*/, std::string& /*out*/) {
  return Send();
}

int32_t CHanyoNSyk::Send() {
  com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> front;
  return SendSlip(*this, slipHeader_, slipDetails_, slipTotals_,
                  {"NSykh", "NSykhID",
                   [&] {
                     front = ShipmentFront();
                     AddTaxLines();
                     ClearTaxGroups();
                   },
                   [&](com::IDispatch** answer) {
                     return front->InsertNDenpyo(kShipment, slipHeader_.get(), slipDetails_.get(),
                                                 0, kProgramClass, kVendorType, "", answer);
                   }});
}

void CHanyoNSyk::AddDetailRow() {
  nuvrs::CWrapRs& row = slipDetails_;
  row.addnew();
  // The slip kind and the instruction flag go under the names the shipment layout spells so.
  row.set_value("NsykdDkbn", I2(kShipment));
  row.set_value("NSykdVendorType", I2(kVendorType));
  row.set_value("NSykdProgramClass", Variant(kProgramClass));
  row.set_value("NSykdTaxCode", Variant(std::string("00")));
  for (const char* column :
       {"NSykdNSmsmScd", "NSykdMei", "NSykdKikaku", "NSykdColor", "NSykdSize", "NSykdNEmsCode",
        "NSykdTani", "NSykdBiko", "NSykdFusenString", "NSykdPj1Code", "NSykdPj1Name",
        "NSykdPj2Code", "NSykdPj2Name", "NSykdPj3Code", "NSykdPj3Name"})
    row.set_value(column, TextValue(""));
  SetColumns(row, "NSykdChar", 3, TextValue(""));
  for (const char* column : {"NSykdID", "NSykdNHedID", "NSykdNSmsmOldID", "NSykdNEmsSoOldID",
                             "NSykdEndUriDate", "NSykdNJucdID", "NSykdInputDate", "NSykdPj1ID",
                             "NSykdPj2ID", "NSykdPj3ID", "NSykdHanExphID"})
    row.set_value(column, I4(0));
  SetColumns(row, "NSykdInt", 5, I4(0));
  for (const char* column :
       {"NSykdEda", "NSykdNSmsmZkbn", "NSykdMkbn", "NSykdTax", "NSykdKomi", "NSykdTketa",
        "NSykdSketa", "NSykdIri", "NSykdHako", "NSykdSumiFlg", "NSykdOtiFlg", "NSykdMark",
        "NSykdFusenFlag", "NSykdConditionClass", "NsykdSiji"})
    row.set_value(column, I2(0));
  for (const char* column :
       {"NSykdTaxRate", "NSykdSuryo", "NSykdRuikei", "NSykdRuikei2", "NSykdTanka", "NSykdGentan",
        "NSykdKingaku", "NSykdGenka", "NSykdBaitan", "NSykdBaika", "NSykdHyo", "NSykdHyo2",
        "NSykdArari", "NSykdSotozei", "NSykdUchizei", "NSykdHasu", "NSykdSekisouGaku",
        "NSykdTaxRateShi"})
    row.set_value(column, Variant(Currency()));
  SetColumns(row, "NSykdMoney", 5, Variant(Currency()));
  SetColumns(row, "NSykdSItem", 3, Variant(Currency()));
  SetColumns(row, "NSykdUItem", 3, Variant(Currency()));
}

void CHanyoNSyk::AddDetailLine() {
  LookupResults& found = Lookups();
  nuvrs::CWrapRs& row = slipDetails_;
  AddDetailRow();
  lineTaxKind_ = found.customerTax;
  lineRounding_ = found.customerRounding;
  const auto product = ProductRow(slipCustomer_, slipDate_, false);
  const int16_t kind = ShortOr0(*product, "NSmsmMkbn");
  row.set_value("NSykdMkbn", I2(kind));
  row.set_value("NSykdTax", I2(ShortOr0(*product, "NSmsmTax")));
  row.set_value("NSykdKomi", I2(ShortOr0(*product, "NSmsmKomi")));
  row.set_value("NSykdTketa", I2(ShortOr0(*product, "NSmsmTketa")));
  row.set_value("NSykdSketa", I2(ShortOr0(*product, "NSmsmSketa")));
  if (product->FieldIndex("NSmsmHyo") >= 0)
    row.set_value("NSykdHyo", Variant(nuvtools::AmountValue(*product, "NSmsmHyo")));
  CopyLineValues(kind);
  slipTotals_[0] =
      nuvtools::CurrencyAdd(slipTotals_[0], nuvtools::AmountValue(row.get_value("NSykdKingaku")));
  if (DataVersion() >= 2)
    row.set_value("NSykdTaxCode", ItemValue(Value(nsyk::kTaxCode), ItemType::kText));
  const int16_t reduced = ShortOr0(*product, "NSmsmReducedTaxHan");
  const int16_t productTax = ShortOr0(*product, "NSmsmTax");
  if (DataVersion() <= 1)
    CalcLineTax(reduced, kind != 0 ? 9 : 0, productTax == 0);
  else if (productTax != 0 && found.customerTax != 0)
    CalcLineTax(reduced, kind != 0 ? 9 : 0, false);
  if (product->FieldIndex("NSmsmTaxRateShi") >= 0)
    row.set_value("NSykdTaxRateShi", Variant(nuvtools::AmountValue(*product, "NSmsmTaxRateShi")));
  row.update();
  ++detailCount_;
  found.accountOldId = 0;
  found.warehouseOldId = 0;
  found.projectIds[0] = 0;
}

void CHanyoNSyk::CopyLineValues(int16_t kind) {
  const LookupResults& found = Lookups();
  nuvrs::CWrapRs& row = slipDetails_;
  const auto item = [&](int32_t n, ItemType type) { return ItemValue(Value(n), type); };
  row.set_value("NSykdMark", kind == 0 ? item(nsyk::kArrivalMark, ItemType::kShort) : I2(0));
  if (kind == 0) {
    row.set_value("NSykdKikaku", item(nsyk::kSpec, ItemType::kText));
    row.set_value("NSykdColor", item(nsyk::kColor, ItemType::kText));
    row.set_value("NSykdSize", item(nsyk::kSize, ItemType::kText));
    row.set_value("NSykdNEmsSoOldID", I4(found.warehouseOldId));
    row.set_value("NSykdIri", item(nsyk::kPack, ItemType::kShort));
    row.set_value("NSykdHako", item(nsyk::kBoxes, ItemType::kShort));
    row.set_value("NSykdTanka", item(nsyk::kUnitPrice, ItemType::kAmount));
    row.set_value("NSykdGentan", item(nsyk::kCostPrice, ItemType::kAmount));
    row.set_value("NSykdBaitan", item(nsyk::kSellingPrice, ItemType::kAmount));
    row.set_value("NSykdHanExphID", I4(found.productExpansionH));
    CopyItems(row, values_, "NSykdSItem", nsyk::kProductItem1, 3, ItemType::kAmount);
    CopyItems(row, values_, "NSykdUItem", nsyk::kProductItem1 + 3, 3, ItemType::kAmount);
  }
  if (kind >= 0 && kind <= 1) {
    row.set_value("NSykdGenka", item(nsyk::kCostAmount, ItemType::kAmount));
    row.set_value("NSykdArari", item(nsyk::kMargin, ItemType::kAmount));
  }
  if (kind >= 0 && kind <= 2) {
    row.set_value("NSykdBaika", item(nsyk::kSellingAmount, ItemType::kAmount));
    row.set_value("NSykdHyo2", item(nsyk::kListPrice, ItemType::kAmount));
  }
  if (kind >= 0 && kind <= 3) {
    row.set_value("NSykdKingaku", item(nsyk::kAmount, ItemType::kAmount));
    row.set_value("NSykdBiko", item(nsyk::kNote, ItemType::kText));
  }
  if (kind >= 0 && kind <= 4) {
    row.set_value("NSykdNSmsmOldID", I4(found.productOldId));
    row.set_value("NSykdMei", item(nsyk::kProductName, ItemType::kText));
    for (int32_t level = 0; level < 3; ++level)
      row.set_value("NSykdPj" + std::to_string(level + 1) + "ID",
                    I4(found.projectIds[static_cast<size_t>(level)]));
    CopyItems(row, values_, "NSykdInt", nsyk::kLineInt1, 5, ItemType::kLong);
    CopyItems(row, values_, "NSykdMoney", nsyk::kLineMoney1, 5, ItemType::kAmount);
    CopyItems(row, values_, "NSykdChar", nsyk::kLineChar1, 3, ItemType::kText);
  }
  if (kind == 3)
    row.set_value("NSykdArari", item(nsyk::kMargin, ItemType::kAmount));
  if (kind == 0 || kind == 3) {
    const Currency quantity = StrToCurrency(Value(nsyk::kQuantity));
    row.set_value("NSykdSuryo", Variant(quantity));
    if (kind == 3 && quantity != Currency())
      row.set_value("NSykdTani", Variant(std::string_view("％ﾚｽ")));
    else if (kind == 0)
      row.set_value("NSykdTani", item(nsyk::kUnit, ItemType::kText));
  }
}

void CHanyoNSyk::CalcLineTax(int16_t reduced, int16_t productKindCode, bool notTaxable) {
  const LineTaxOutcome tax = slipimport::CalcLineTax(
      slipDetails_,
      {"NSykd", slipDate_, slipTaxKind_, lineTaxKind_, lineRounding_, DataVersion() >= 2},
      TaxRates(), Masters(), reduced, productKindCode, notTaxable, Lookups().productOldId);
  if (tax.grouped)
    AddToTaxGroup(lineTaxKind_, *tax.grouped);
  slipTotals_[2] = nuvtools::CurrencyAdd(slipTotals_[2], tax.included);
}

void CHanyoNSyk::AddTaxLines() {
  const Currency tax = slipimport::AddTaxLines(slipDetails_, "NSykd", TaxGroups(), lineTaxKind_,
                                               lineRounding_, [this] { AddDetailRow(); });
  slipTotals_[1] = nuvtools::CurrencyAdd(slipTotals_[1], tax);
}

}  // namespace transfer
