/*
 * Checks the lines of a shipment import and turns the lines of one slip into a header row and its
 * detail rows. The constructor ties the item numbers of this record to the shared slip base, which
 * then reads codes, date and key through them. CheckMasters leaves the customer's terms in
 * lineCustomer_; BuildHeaderRow copies them, with the date, for the slip, and AddDetailRow reads
 * products under those copies. A line therefore needs its master checks before its rows are built,
 * and the header row has to come before the slip's detail rows.
 */
#include "client/transfer/HanyoSyukka.h"

#include "client/transfer/ColumnTable.h"
#include "client/transfer/GoodsLineChecks.h"
#include "client/transfer/HanyoText.h"
#include "client/transfer/LineChecks.h"
#include "client/transfer/SlipImport.h"
#include "client/transfer/SyukkaItems.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"

namespace transfer {

namespace {

using columns::Form;
using columns::Found;
using com::Currency;
using com::Variant;

constexpr DfHeaderItems kSyukkaHeader{Found::kCustomer, syukka::kContactName, syukka::kHeaderInt1,
                                      syukka::kHeaderMoney1, syukka::kHeaderChar1};

// Lookup columns take an id found by the code checks, Item columns a value of the current line,
// Fixed columns a constant. CheckMasters therefore has to have run on the same line before these
// columns are written.
constexpr columns::Column kSyukkaLineColumns[] = {
    columns::Lookup("NDfNSmsmOldID", Found::kProduct),
    columns::Item("NDfKikaku", syukka::kSpec, Form::kText),
    columns::Item("NDfColor", syukka::kColor, Form::kText),
    columns::Item("NDfSize", syukka::kSize, Form::kText),
    columns::Lookup("NDfNEmsSoOldID", Found::kWarehouse),
    columns::Fixed("NDfKu", 0),
    columns::Item("NDfIri", syukka::kPack, Form::kShort),
    columns::Item("NDfHako", syukka::kBoxes, Form::kShort),
    columns::Item("NDfSuryo", syukka::kQuantity, Form::kAmount),
    columns::Item("NDfTani", syukka::kUnit, Form::kText),
    columns::Item("NDfTanka", syukka::kUnitPrice, Form::kAmount),
    // A shipment carries no tax: no tax code either.
    columns::FixedText("NDfTaxCode", " "),
};
constexpr DfLineColumnItems kSyukkaLine{
    syukka::kAmount,
    syukka::kNote,
    syukka::kProductName,
    {syukka::kLineInt1, syukka::kLineMoney1, syukka::kLineChar1}};

constexpr int16_t kSyukkaShipment = 30;

using namespace slipimport;

constexpr slipimport::LineCodeItems kSyukkaCodes{
    syukka::kCustomer,   syukka::kProduct,
    syukka::kWarehouse,  syukka::kEmployee,
    syukka::kDepartment, {syukka::kProject1, syukka::kProject2, syukka::kProject3}};

}  // namespace

// A shipment has no journal group: the link is never asked.
CHanyoSyukka::CHanyoSyukka() : CHanyoDfSlip(kSyukkaShipment, "PX500", 0) {
  BindCodes(kSyukkaCodes, syukka::kShipmentDate);
  BindSlipKey(syukka::kSlipNumber,
              {{syukka::kShipmentDate, KeyForm::kLong}, {syukka::kCustomer, KeyForm::kText}});
  withComputerName_ = false;
}

// RememberSlipKey and CheckSlipNumber share this test, so an over-long code is neither remembered
// as part of a key nor passed to the front.
bool CHanyoSyukka::CustomerCodeTooLong() const {
  return !CheckLength(Value(syukka::kCustomer), kKeyCodeLength);
}

void CHanyoSyukka::BuildItemList(int32_t& /*version*/, ItemList& items) {
  BuildSyukkaItems(items);
}

// --- slip key --------------------------------------------------------------------------------

void CHanyoSyukka::RememberSlipKey() {
  // The remembered key stays as it was; CheckSlipNumber then rejects the line with kCodeNotFound.
  if (CustomerCodeTooLong())
    return;
  CHanyoDfSlip::RememberSlipKey();
}

// --- check pass ----------------------------------------------------------------------------

bool CHanyoSyukka::CheckItemValue(std::string& value, const ImportItem& item, std::string& error) {
  // Empty text and text that is no fixed-form number read as 0, so the sign tests below treat both
  // like a zero.
  const Currency number = StrToCurrency(value);
  switch (item.number) {
    // An unreadable date reads as 0 and is refused whenever companyDate_ is above 0. A date equal
    // to companyDate_ passes.
    case syukka::kShipmentDate:
      return StrToLong(value) >= companyDate_ || RefuseValue(error, kBadDateValue);
    case syukka::kMasterKind:
      return StrToShort(value) == 0 || RefuseValue(error, kInvalidValue);
    // A box count needs a pack size: 3 boxes with an empty pack are refused, while 0 boxes pass
    // with any pack.
    case syukka::kBoxes:
      return Sign(number) == 0 || Sign(StrToCurrency(Value(syukka::kPack))) != 0 ||
             RefuseValue(error, kInvalidValue);
    case syukka::kQuantity: {
      if (value.empty())
        return RefuseValue(error, kMissingValue);
      // Given boxes, the quantity must carry their sign: boxes -2 with quantity -24 pass, boxes -2
      // with quantity 24 do not. Without boxes either sign is accepted, but a zero quantity is
      // not.
      const int boxes = Sign(StrToCurrency(Value(syukka::kBoxes)));
      return (Sign(number) != 0 && (boxes == 0 || boxes == Sign(number))) ||
             RefuseValue(error, kInvalidValue);
    }
    case syukka::kAmount:
      if (value.empty())
        return RefuseValue(error, kMissingValue);
      // The product of the signs is -1 only when they are opposite: quantity -3 with amount 500 is
      // refused, and amount 0 passes with any quantity.
      return Sign(number) * Sign(StrToCurrency(Value(syukka::kQuantity))) >= 0 ||
             RefuseValue(error, kInvalidValue);
    default:
      return true;
  }
}

int32_t CHanyoSyukka::CheckDetailCount(std::string& error) {
  return CountDetail(true, error);
}

// --- transfer pass: codes, number and masters ----------------------------------------------

bool CHanyoSyukka::CheckSlipNumber(std::string_view line, std::string& out) {
  if (CustomerCodeTooLong())
    return Reject(out, line, kCodeNotFound);
  // CHanyoUri passes its slip class in the first place; a shipment record has none and passes -1.
  return CheckNumberWithFront({-1, -1, LineDate(), GetSlipKey(), Value(syukka::kCustomer)}, line,
                              out);
}

bool CHanyoSyukka::CheckMasters(std::string_view line, std::string& out) {
  // The answer is not used, unlike in CHanyoUri: no line leaves the checks early here.
  SkipsTaxLine();
  const int32_t date = LineDate();
  if (!CheckNTmsmCode(Value(syukka::kCustomer), date, out, line) ||
      !CheckEmployeeCode(Value(syukka::kEmployee), date, out, line) ||
      !CheckSoshikiCode(Value(syukka::kDepartment), date, out, line) ||
      !CheckNSmsmCode(Value(syukka::kProduct), date, out, line))
    return false;
  const auto customer = Masters().CustomerRecord(Value(syukka::kCustomer), date);
  if (!customer)
    return Reject(out, line, kCodeNotFound);
  // BuildHeaderRow copies these terms into slipCustomer_ when this line opens a slip, so they have
  // to be set before any row is built.
  lineCustomer_ = CustomerTerms(*customer, syukka::kCustomer);
  // The 0 stands where CHanyoUri passes the arrival date.
  if (!ProductOffered(lineCustomer_, date, 0, out, line))
    return false;
  const auto product = Masters().ProductRecord(Value(syukka::kProduct), date);
  if (!product)
    return Reject(out, line, kCodeNotFound);
  // Only master kind 0 gets past this point, which is why AddDetailRow can write the line as kind
  // 0 without asking again.
  if (ShortOr0(*product, "NSmsmSyskbn") == 1 || ShortOr0(*product, "NSmsmMkbn") != 0)
    return Reject(out, line, kCodeNotUsable);
  if (!CheckQuantity(Value(syukka::kQuantity), ShortOr0(*product, "NSmsmSketa"), out, line) ||
      !CheckUnitPrice(Value(syukka::kUnitPrice), ShortOr0(*product, "NSmsmTketa"), out, line) ||
      !CheckAmount(Value(syukka::kAmount), out, line))
    return false;
  // A quantity too small for four decimals, such as 0.00001, also reads as 0.
  if (Sign(StrToCurrency(Value(syukka::kQuantity))) == 0)
    return Reject(out, line, kCodeRange);
  if (ShortOr0(*product, "NSmsmZkbn") == 1)
    return Reject(out, line, kCodeNotUsable);
  if (!CheckNEmsCode(Value(syukka::kWarehouse), date, out, line))
    return false;
  // The pack is read as a 16-bit value, the form its column is written in. A pack of 40000 is out
  // of range, reads as 0 and gets a line with boxes rejected.
  if (StrToShort(Value(syukka::kPack)) == 0 && Sign(StrToCurrency(Value(syukka::kBoxes))) != 0)
    return Reject(out, line, kCodeRange);
  if (!CheckPjCode(0, Value(syukka::kProject1), out, line) ||
      !CheckPjCode(1, Value(syukka::kProject2), out, line) ||
      !CheckPjCode(2, Value(syukka::kProject3), out, line))
    return false;
  // Both groups are five consecutive item numbers. An empty item is accepted; "12a" or 3000000000
  // is not.
  for (int32_t i = 0; i < 5; ++i) {
    if (!IsNumberText(Value(syukka::kHeaderInt1 + i)) ||
        !IsNumberText(Value(syukka::kLineInt1 + i)))
      return Reject(out, line, kCodeFailed);
  }
  return true;
}

// --- transfer pass: the slip's rows --------------------------------------------------------

void CHanyoSyukka::BuildHeaderRow() {
  AddDefaultHeaderRow();
  // Date and terms are kept until the next header row, so later lines of the slip read their
  // products under the first line's values.
  slipDate_ = LineDate();
  slipHeader_.set_value("NDfhYmd1", Variant(slipDate_));
  slipHeader_.set_value("NDfhDenno", Variant(GetSlipKey()));
  WriteCommonHeader(kSyukkaHeader);
  slipHeader_.update();
  slipCustomer_ = lineCustomer_;
}

void CHanyoSyukka::AddDetailRow() {
  // The defaults go in first so that the values written after them win; update() comes last
  // because it completes the row.
  AddDefaultDetailRow();
  const auto product = ProductRow(slipCustomer_, slipDate_, 0, false);
  WriteColumns(slipDetails_, kSyukkaLineColumns);
  WriteCommonLine(kSyukkaLine, 0);  // a shipment line is a goods line
  slipDetails_.set_value("NDfTketa", Variant(ShortOr0(*product, "NSmsmTketa")));
  slipDetails_.set_value("NDfSketa", Variant(ShortOr0(*product, "NSmsmSketa")));
  slipDetails_.set_value("NDfMkbn", Variant(ShortOr0(*product, "NSmsmMkbn")));
  slipDetails_.set_value("NDfTax", Variant(ShortOr0(*product, "NSmsmTax")));
  slipDetails_.set_value("NDfKomi", Variant(ShortOr0(*product, "NSmsmKomi")));
  AddLineAmount();
  slipDetails_.update();
}

}  // namespace transfer
