#include "client/transfer/HanyoSyukka.h"

#include "client/transfer/GoodsLineChecks.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/LineChecks.h"
#include "client/transfer/SyukkaItems.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"

namespace transfer {

namespace {

using com::Currency;
using com::Variant;

constexpr int16_t kShipment = 30;
constexpr int32_t kKeyCodeLength = 13;

constexpr int32_t kCodeNotFound = 2;   // "D"
constexpr int32_t kCodeFailed = 3;     // "F"
constexpr int32_t kCodeRange = 4;      // "N"
constexpr int32_t kCodeNotUsable = 5;  // "I"

}  // namespace

// A shipment has no journal group: the link is never asked.
CHanyoSyukka::CHanyoSyukka() : CHanyoDfSlip(kShipment, "PX500", 0) {
  withComputerName_ = false;
}

int32_t CHanyoSyukka::ShipmentDate() const {
  return StrToLong(Value(syukka::kShipmentDate));
}

bool CHanyoSyukka::CustomerCodeTooLong() const {
  return !CheckLength(Value(syukka::kCustomer), kKeyCodeLength);
}

void CHanyoSyukka::BuildItemList(int32_t& /*version*/, ItemList& items) {
  BuildSyukkaItems(items);
}

// --- slip key --------------------------------------------------------------------------------

int32_t CHanyoSyukka::GetSlipKey() {
  return StrToLong(Value(syukka::kSlipNumber));
}

bool CHanyoSyukka::IsSameSlip() {
  return CHanyoBase::IsSameSlip() && ShipmentDate() == keyDate_ &&
         Value(syukka::kCustomer) == keyCustomer_;
}

void CHanyoSyukka::RememberSlipKey() {
  if (CustomerCodeTooLong())
    return;
  CHanyoBase::RememberSlipKey();
  keyDate_ = ShipmentDate();
  keyCustomer_ = Value(syukka::kCustomer);
}

void CHanyoSyukka::ResetTypeState() {
  keyDate_ = 0;
  keyCustomer_.clear();
}

// --- check pass ----------------------------------------------------------------------------

bool CHanyoSyukka::CheckItemValue(std::string& value, const ImportItem& item, std::string& error) {
  const auto fail = [&](std::string_view message) {
    error = message;
    return false;
  };
  const Currency number = StrToCurrency(value);
  switch (item.number) {
    case syukka::kShipmentDate:
      return StrToLong(value) >= baseDate_ || fail(kBadDateValue);
    case syukka::kMasterKind:
      return StrToShort(value) == 0 || fail(kInvalidValue);
    case syukka::kBoxes:
      return Sign(number) == 0 || Sign(StrToCurrency(Value(syukka::kPack))) != 0 ||
             fail(kInvalidValue);
    case syukka::kQuantity: {
      if (value.empty())
        return fail(kMissingValue);
      const int boxes = Sign(StrToCurrency(Value(syukka::kBoxes)));
      return (Sign(number) != 0 && (boxes == 0 || boxes == Sign(number))) || fail(kInvalidValue);
    }
    case syukka::kAmount:
      if (value.empty())
        return fail(kMissingValue);
      return Sign(number) * Sign(StrToCurrency(Value(syukka::kQuantity))) >= 0 ||
             fail(kInvalidValue);
    default:
      return true;
  }
}

int32_t CHanyoSyukka::CheckDetailCount(std::string& error) {
  return CountDetail(true, error);
}

// --- transfer pass: codes, number and masters ----------------------------------------------

void CHanyoSyukka::PrepareValues() {
  const CodePad code[] = {{syukka::kCustomer, 1, 100, 3, 0}};
  PadCodes(code, ShipmentDate());
}

void CHanyoSyukka::NormaliseCodes() {
  constexpr CodePad kCodes[] = {
      {syukka::kCustomer, 1, 100, 3, 0}, {syukka::kProduct, 2, 100, 3, 0},
      {syukka::kWarehouse, 1, 0, 3, 4},  {syukka::kEmployee, 1, 130, 3, 0},
      {syukka::kDepartment, 0, 0, 4, 0}, {syukka::kProject1, 0, 0, 0, 0},
      {syukka::kProject2, 0, 0, 1, 0},   {syukka::kProject3, 0, 0, 2, 0},
  };
  PadCodes(kCodes, ShipmentDate());
}

bool CHanyoSyukka::CheckSlipNumber(std::string_view line, std::string& out) {
  if (CustomerCodeTooLong())
    return Reject(out, line, kCodeNotFound);
  return CheckNumberWithFront({-1, -1, ShipmentDate(), GetSlipKey(), Value(syukka::kCustomer)},
                              line, out);
}

bool CHanyoSyukka::CheckMasters(std::string_view line, std::string& out) {
  skip_ = false;
  const int32_t date = ShipmentDate();
  if (!CheckNTmsmCode(Value(syukka::kCustomer), date, out, line) ||
      !CheckEmployeeCode(Value(syukka::kEmployee), date, out, line) ||
      !CheckSoshikiCode(Value(syukka::kDepartment), date, out, line) ||
      !CheckNSmsmCode(Value(syukka::kProduct), date, out, line))
    return false;
  const auto customer = Masters().CustomerRecord(Value(syukka::kCustomer), date);
  if (!customer)
    return Reject(out, line, kCodeNotFound);
  const LookupResults& found = Lookups();
  lineCustomer_ = {Value(syukka::kCustomer),
                   found.customerOldId,
                   ShortOr0(*customer, "NTmsmBno"),
                   ShortOr0(*customer, "NTmsmKake"),
                   ShortOr0(*customer, "NTmsmKan"),
                   found.customerRounding,
                   found.customerTax};
  const auto answer = ProductRow(lineCustomer_, date, 0, /*withMethod=*/true);
  if (answer->FieldIndex("NSmsmResult") >= 0 && nuvtools::LongValue(*answer, "NSmsmResult") != 0)
    return Reject(out, line, kCodeNotUsable);
  const auto product = Masters().ProductRecord(Value(syukka::kProduct), date);
  if (!product)
    return Reject(out, line, kCodeNotFound);
  if (ShortOr0(*product, "NSmsmSyskbn") == 1 || ShortOr0(*product, "NSmsmMkbn") != 0)
    return Reject(out, line, kCodeNotUsable);
  if (!CheckQuantity(Value(syukka::kQuantity), ShortOr0(*product, "NSmsmSketa"), out, line) ||
      !CheckUnitPrice(Value(syukka::kUnitPrice), ShortOr0(*product, "NSmsmTketa"), out, line) ||
      !CheckAmount(Value(syukka::kAmount), out, line))
    return false;
  if (Sign(StrToCurrency(Value(syukka::kQuantity))) == 0)
    return Reject(out, line, kCodeRange);
  if (ShortOr0(*product, "NSmsmZkbn") == 1)
    return Reject(out, line, kCodeNotUsable);
  if (!CheckNEmsCode(Value(syukka::kWarehouse), date, out, line))
    return false;
  if (StrToShort(Value(syukka::kPack)) == 0 && Sign(StrToCurrency(Value(syukka::kBoxes))) != 0)
    return Reject(out, line, kCodeRange);
  if (!CheckPjCode(0, Value(syukka::kProject1), out, line) ||
      !CheckPjCode(1, Value(syukka::kProject2), out, line) ||
      !CheckPjCode(2, Value(syukka::kProject3), out, line))
    return false;
  for (int32_t i = 0; i < 5; ++i) {
    if (!IsNumberText(Value(syukka::kHeaderInt1 + i)) ||
        !IsNumberText(Value(syukka::kLineInt1 + i)))
      return Reject(out, line, kCodeFailed);
  }
  return true;
}

// --- transfer pass: the slip's rows --------------------------------------------------------

void CHanyoSyukka::BuildHeaderRow() {
  const LookupResults& found = Lookups();
  AddDefaultHeaderRow();
  slipDate_ = ShipmentDate();
  slipHeader_.set_value("NDfhYmd1", Variant(slipDate_));
  slipHeader_.set_value("NDfhDenno", Variant(GetSlipKey()));
  slipHeader_.set_value("NDfhLink1OldID", Variant(found.customerOldId));
  slipHeader_.set_value("NDfhTanmei", ValueAs(syukka::kContactName, Form::kText));
  slipHeader_.set_value("NDfhTanOldID", Variant(found.employeeOldId));
  slipHeader_.set_value("NDfhBmnOldID", Variant(found.departmentOldId));
  slipHeader_.set_value("NDfhPj2ID", Variant(found.projectIds[1]));
  slipHeader_.set_value("NDfhPj3ID", Variant(found.projectIds[2]));
  CopyItems(slipHeader_, "NDfhInt", syukka::kHeaderInt1, 5, Form::kLong);
  CopyItems(slipHeader_, "NDfhMoney", syukka::kHeaderMoney1, 5, Form::kAmount);
  CopyItems(slipHeader_, "NDfhChar", syukka::kHeaderChar1, 3, Form::kText);
  slipHeader_.update();
  slipCustomer_ = lineCustomer_;
}

void CHanyoSyukka::AddDetailRow() {
  const LookupResults& found = Lookups();
  AddDefaultDetailRow();
  const auto product = ProductRow(slipCustomer_, slipDate_, 0, false);
  slipDetails_.set_value("NDfNSmsmOldID", Variant(found.productOldId));
  slipDetails_.set_value("NDfMei", ValueAs(syukka::kProductName, Form::kText));
  slipDetails_.set_value("NDfKikaku", ValueAs(syukka::kSpec, Form::kText));
  slipDetails_.set_value("NDfColor", ValueAs(syukka::kColor, Form::kText));
  slipDetails_.set_value("NDfSize", ValueAs(syukka::kSize, Form::kText));
  slipDetails_.set_value("NDfNEmsSoOldID", Variant(found.warehouseOldId));
  slipDetails_.set_value("NDfKu", Variant(int16_t{0}));
  slipDetails_.set_value("NDfIri", ValueAs(syukka::kPack, Form::kShort));
  slipDetails_.set_value("NDfHako", ValueAs(syukka::kBoxes, Form::kShort));
  slipDetails_.set_value("NDfSuryo", ValueAs(syukka::kQuantity, Form::kAmount));
  slipDetails_.set_value("NDfTani", ValueAs(syukka::kUnit, Form::kText));
  slipDetails_.set_value("NDfTanka", ValueAs(syukka::kUnitPrice, Form::kAmount));
  slipDetails_.set_value("NDfKingaku", ValueAs(syukka::kAmount, Form::kAmount));
  slipDetails_.set_value("NDfBiko", ValueAs(syukka::kNote, Form::kText));
  // A shipment carries no tax: no tax code either.
  slipDetails_.set_value("NDfTaxCode", Variant(std::string(" ")));
  slipDetails_.set_value("NDfPj1ID", Variant(found.projectIds[0]));
  slipDetails_.set_value("NDfPj2ID", Variant(found.projectIds[1]));
  slipDetails_.set_value("NDfPj3ID", Variant(found.projectIds[2]));
  CopyItems(slipDetails_, "NDfInt", syukka::kLineInt1, 5, Form::kLong);
  CopyItems(slipDetails_, "NDfMoney", syukka::kLineMoney1, 5, Form::kAmount);
  CopyItems(slipDetails_, "NDfChar", syukka::kLineChar1, 3, Form::kText);
  slipDetails_.set_value("NDfTketa", Variant(ShortOr0(*product, "NSmsmTketa")));
  slipDetails_.set_value("NDfSketa", Variant(ShortOr0(*product, "NSmsmSketa")));
  slipDetails_.set_value("NDfMkbn", Variant(ShortOr0(*product, "NSmsmMkbn")));
  slipDetails_.set_value("NDfTax", Variant(ShortOr0(*product, "NSmsmTax")));
  slipDetails_.set_value("NDfKomi", Variant(ShortOr0(*product, "NSmsmKomi")));
  slipTotals_[0] = nuvtools::CurrencyAdd(
      slipTotals_[0], nuvtools::AmountValue(slipDetails_.get_value("NDfKingaku")));
  slipDetails_.update();
}

}  // namespace transfer
