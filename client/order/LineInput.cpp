/*
 * Turns what is entered or looked up into fields of the working slip. A master row is first read
 * into a snapshot, and a new line is then built from the product snapshot, so ReadProductRecord
 * must run before SetLineFromProduct. Reading a row also passes its tax settings on to the shared
 * party rules or to the slip. The line calculation, the note and the settings dialog catch a COM
 * error and show it, while the master lookups let it through to their caller.
 */
#include "client/order/LineInput.h"

#include <algorithm>
#include <string>

#include "client/common/MasterKeys.h"
#include "client/order/MasterAccess.h"
#include "client/order/OrderRecordsets.h"
#include "client/order/PartyTaxRules.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/ProductLine.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/LineCalculatorInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "server/order/NJucRegistWrapInterface.h"

namespace j5240 {
namespace {

using com::Currency;

using nuvclient::masters::kByCode;
// A department names its warehouse by the warehouse's history id (NEmsOldID).
using nuvclient::masters::kByHistoryId;

// The lines' cells the line calculation may be told changed, and their columns.
struct CellColumn {
  std::string_view key;
  const char* column;
};
// ApplyLineCalculation turns the cell key into the column name with this table: "HAKOSU" becomes
// "NJucdHako". A key that is not listed leaves the column name empty, and the calculation is still
// called.
constexpr CellColumn kCellColumns[] = {
    {"IRISU", "NJucdIri"},     {"HAKOSU", "NJucdHako"},   {"SURYO", "NJucdSuryo"},
    {"TANKA", "NJucdTanka"},   {"SITEM1", "NJucdSItem1"}, {"SITEM2", "NJucdSItem2"},
    {"SITEM3", "NJucdSItem3"}, {"UITEM1", "NJucdUItem1"}, {"UITEM2", "NJucdUItem2"},
    {"UITEM3", "NJucdUItem3"},
};

// A value into a field of its type: a text cut at the field's room; a number the field cannot
// hold throws com::ComError before the field changes.
void Assign(int16_t& field, const com::Variant& value) {
  field = value.ToI2();
}
void Assign(int32_t& field, const com::Variant& value) {
  field = value.ToI4();
}
void Assign(Currency& field, const com::Variant& value) {
  field = value.ToCy();
}
template <size_t N>
void Assign(FixedText<N>& field, const com::Variant& value) {
  field.AssignUtf8(value.ToText());
}

// The field is a template argument, so every item gets a plain function of one signature and the
// table below can hold them all. The record that is not concerned stays unnamed.
template <auto Field>
void OfHeader(OrderSlipHeader& h, OrderSlipLine&, const com::Variant& v) {
  Assign(h.*Field, v);
}
template <auto Field>
void OfLine(OrderSlipHeader&, OrderSlipLine& l, const com::Variant& v) {
  Assign(l.*Field, v);
}
// The header's project and line n's carry the same id.
template <auto HeaderField, auto LineField>
void OfBoth(OrderSlipHeader& h, OrderSlipLine& l, const com::Variant& v) {
  // Converted once, before either field is written: if the conversion throws, header and line
  // still agree.
  const int32_t id = v.ToI4();
  h.*HeaderField = l.*LineField = id;
}

// The items the form stores by number: below 30 and 61 the header, 30 to 60 line n.
struct ItemSetter {
  int item;
  void (*set)(OrderSlipHeader&, OrderSlipLine&, const com::Variant&);
};
using H = OrderSlipHeader;
using L = OrderSlipLine;
// Searched by number, so gaps and order do not matter; a number without an entry, such as 55, is
// refused by SetHeaderItem. Items 8 and 9 write line n as well as the header.
constexpr ItemSetter kItemSetters[] = {
    {0, OfHeader<&H::NJuchYmd1>},
    {1, OfHeader<&H::NJuchDenno>},
    {5, OfHeader<&H::NJuchTanmei>},
    {8, OfBoth<&H::NJuchPj2ID, &L::NJucdPj2ID>},
    {9, OfBoth<&H::NJuchPj3ID, &L::NJucdPj3ID>},
    {10, OfHeader<&H::NJuchTekmei>},
    {30, OfLine<&L::NJucdMkbn>},
    {31, OfLine<&L::NJucdNSmsmScd>},
    {32, OfLine<&L::NJucdMei>},
    {33, OfLine<&L::NJucdKikaku>},
    {34, OfLine<&L::NJucdColor>},
    {35, OfLine<&L::NJucdSize>},
    {36, OfLine<&L::NJucdPj1ID>},
    {37, OfLine<&L::NJucdNEmsCode>},
    {38, OfLine<&L::NJucdIri>},
    {39, OfLine<&L::NJucdHako>},
    {40, OfLine<&L::NJucdSuryo>},
    {41, OfLine<&L::NJucdTani>},
    {42, OfLine<&L::NJucdTanka>},
    {43, OfLine<&L::NJucdGentan>},
    {44, OfLine<&L::NJucdBaitan>},
    {45, OfLine<&L::NJucdKingaku>},
    {46, OfLine<&L::NJucdGenka>},
    {47, OfLine<&L::NJucdBaika>},
    {48, OfLine<&L::NJucdSItem1>},
    {49, OfLine<&L::NJucdSItem2>},
    {50, OfLine<&L::NJucdSItem3>},
    {51, OfLine<&L::NJucdUItem1>},
    {52, OfLine<&L::NJucdUItem2>},
    {53, OfLine<&L::NJucdUItem3>},
    {54, OfLine<&L::NJucdArari>},
    {56, OfLine<&L::NJucdBiko>},
    {57, OfLine<&L::NJucdHyo>},
    {58, OfLine<&L::NJucdMark>},
    {59, OfLine<&L::NJucdTaxCode>},
    {60, OfLine<&L::NJucdHyo2>},
    {61, OfHeader<&H::NJuchYmd2>},
};

template <size_t N>
void ReadText(const nuvrs::CWrapRs& row, std::string_view column, FixedText<N>& field) {
  field.AssignUtf8(row.get_trimmedstr(column));
}

// True for an empty text too, so a product without a warehouse code gives way to the other code
// just as "0000" does.
bool AllZeroDigits(std::u16string_view text) {
  return std::ranges::all_of(text, [](char16_t c) { return c == u'0'; });
}

}  // namespace

// Empties the snapshots only: the party rules and the slip's current tax settings keep what the
// last row read gave them.
void LineInput::ClearSnapshots() {
  party_ = {};
  product_ = {};
}

void LineInput::ReadCustomerRecord(const nuvrs::CWrapRs& row) {
  PartySnapshot p;
  const auto i2 = [&](std::string_view c) { return nuvtools::ShortValue(row.get_value(c)); };
  const auto i4 = [&](std::string_view c) { return nuvtools::LongValue(row.get_value(c)); };
  p.NTmsmResult = i4("NTmsmResult");
  p.NTmsmTcdID = i4("NTmsmTcdID");
  ReadText(row, "NTmsmTcd", p.NTmsmTcd);
  p.NTmsmOldID = i4("NTmsmOldID");
  ReadText(row, "MatchPersonLastName", p.MatchPersonLastName);
  ReadText(row, "MatchPerson1stName", p.MatchPerson1stName);
  // Which columns are read depends on the mode, here and at the branch number below; a field that
  // is not read keeps its initial value from the fresh snapshot.
  if (!c_.mode.orderReceived())
    ReadText(row, "ContactZipCode", p.ContactZipCode);
  ReadText(row, "ContactAddress1", p.ContactAddress1);
  ReadText(row, "ContactAddress2", p.ContactAddress2);
  ReadText(row, "ContactTel", p.ContactTel);
  ReadText(row, "ContactFax", p.ContactFax);
  ReadText(row, "ContactEMail", p.ContactEMail);
  ReadText(row, "Match2PersonName", p.Match2PersonName);
  p.EmployeeOldID = i4("EmployeeOldID");
  ReadText(row, "EmployeeCode", p.EmployeeCode);
  ReadText(row, "Match3PersonName", p.Match3PersonName);
  p.SoshikiOldID = i4("SoshikiOldID");
  ReadText(row, "SoshikiCode", p.SoshikiCode);
  ReadText(row, "SoshikiName", p.SoshikiName);
  if (c_.mode.orderReceived())
    p.NTmsmBno = i2("NTmsmBno");
  else
    ReadText(row, "NTmsmKeisyo", p.NTmsmKeisyo);
  p.NTmsmKake = i2("NTmsmKake");
  p.NTmsmKan = i2("NTmsmKan");
  p.NTmsmOcdOldID = i4("NTmsmOcdOldID");
  ReadText(row, "NTmsmOcd", p.NTmsmOcd);
  p.NTmsmHasu = i2("NTmsmHasu");
  p.NTmsmTax = i2("NTmsmTax");
  // Read whole before anything changes: a row that cannot be read leaves the snapshot as it was.
  party_ = p;
  // Set together with the snapshot, so both describe the same party row.
  c_.partyRules = {p.NTmsmKan, p.NTmsmTax};
}

// The row is read into a local record first, so a read that throws leaves the old snapshot and the
// slip's tax settings alone. The slip then receives the product's tax class, inclusion and
// reduced-tax flags as its current ones, before any line is made from the product.
void LineInput::ReadProductRecord(const nuvrs::CWrapRs& row) {
  ProductSnapshot p;
  slipkit::ReadProductRecord(row, p);
  product_ = p;
  c_.slip.SetCurrentTaxClass(p.NSmsmTax);
  c_.slip.SetCurrentTaxInclusion(p.NSmsmKomi2);
  c_.slip.SetCurrentReducedTaxFlags(p.NSmsmReducedTaxHan, p.NSmsmReducedTaxShi);
}

// False stands for an unknown item as well as for a refused value, and no message is shown. The
// setter only stores: amounts and totals that depend on the field are not worked out again here.
bool LineInput::SetHeaderItem(int item, int n, const com::Variant& value) {
  const auto entry = std::ranges::find(kItemSetters, item, &ItemSetter::item);
  if (entry == std::end(kItemSetters))
    return false;
  try {
    // The line record is fetched and dereferenced for header items too, so `n` must name an
    // existing line whatever the item.
    entry->set(c_.slip.working().header, *c_.slip.GetLineRecord(n), value);
    return true;
  } catch (const com::ComError&) {
    // Each value is converted before it is assigned: a refused value changed nothing.
    return false;
  }
}

// The product's code wins unless it is empty or all zeros. Product "0012" with other "0031" gives
// "0012"; product "0000" with "0031" gives "0031". An empty `other` gives "0000" whatever the
// product says.
std::u16string LineInput::ChooseWarehouseCode(std::u16string_view product,
                                              std::u16string_view other) {
  if (other.empty())
    return u"0000";
  if (product == other)
    return std::u16string(product);
  if (AllZeroDigits(product))
    return std::u16string(other);
  return std::u16string(product);
}

// The first row found for the key, looked up with the slip's NJuchYmd1, or null when there is
// none. A reader that is not available or a failed call throws, so null means only that nothing
// was found.
ado::RecordsetPtr LineInput::MasterRow(int reader, int32_t keyKind, const com::Variant& key) const {
  components::IMasterReader* master = c_.masters.reader(reader);
  if (master == nullptr)
    throw com::ComError(com::E_POINTER);
  ado::RecordsetPtr rows;
  com::ThrowIfFailedWithInfo(master->GetMasterRecords(
      keyKind, key, c_.slip.working().header.NJuchYmd1, com::Variant(), &rows));
  if (!rows || rows->RecordCount() == 0)
    return nullptr;
  rows->MoveFirst();
  return rows;
}

// Goes from the department code to its row, from there to the warehouse's history id, and from
// that to the warehouse code. The result 1 says the department was found; if its warehouse has no
// row, `warehouse` keeps what the caller put in it.
int LineInput::GetDepartmentWarehouse(std::u16string_view department,
                                      std::u16string& warehouse) const {
  const ado::RecordsetPtr row =
      MasterRow(kDepartmentReader, kByCode, com::Variant(com::text::FromUtf16(department)));
  if (!row)
    return 0;
  const int32_t id = nuvtools::LongValue(row->GetValue("SoshikiNEmsSoOldID"));
  if (const ado::RecordsetPtr place = MasterRow(kWarehouseReader, kByHistoryId, com::Variant(id)))
    warehouse = com::text::ToUtf16(nuvrs::CWrapRs(place).get_trimmedstr("NEmsCode"));
  return 1;
}

// The history id of the warehouse with this code, or 0 when no row has it.
int32_t LineInput::GetWarehouseId(std::u16string_view code) const {
  const ado::RecordsetPtr row =
      MasterRow(kWarehouseReader, kByCode, com::Variant(com::text::FromUtf16(code)));
  return row ? nuvtools::LongValue(row->GetValue("NEmsOldID")) : 0;
}

// Uses the product snapshot as it stands. The warehouse lookups can throw and nothing here catches
// that, so the caller must be ready for a com::ComError after the line has been cleared.
void LineInput::SetLineFromProduct(int n) {
  OrderSlipLine& l = *c_.slip.GetLineRecord(n);
  const ProductSnapshot& p = product_;
  // Copied out before ClearLine empties the record and put back right after it; another field that
  // must survive a change of product needs both steps.
  const int16_t noteFlag = l.NJucdFusenFlag;
  const auto note = l.NJucdFusenString;
  const Currency required = l.NJucdSuryo2, third = l.NJucdSuryo3, issued = l.NJucdHaraiRuikei;
  c_.slip.ClearLine(l);
  l.NJucdFusenFlag = noteFlag;
  l.NJucdFusenString = note;
  l.NJucdSuryo2 = required;
  l.NJucdSuryo3 = third;
  l.NJucdHaraiRuikei = issued;
  l.NJucdProgramClass.Assign(c_.mode.programId);
  slipkit::PlaceProductFields<OrderSlipLineColumns>(l, p);
  l.NJucdKomi = p.NSmsmKomi;
  l.NJucdHanExphID = c_.mode.orderReceived() ? p.NSmsmHExp : p.NSmsmSExp;

  // Starts as the product's own code, so without a department, or when the lookup finds nothing,
  // both codes are equal and the product's code is kept; if that is empty as well, the line gets
  // "0000".
  std::u16string warehouse(p.NEmsCode.view());
  const std::u16string_view department = c_.slip.working().header.NJuchSoshikiCode.view();
  if (!department.empty())
    GetDepartmentWarehouse(department, warehouse);
  const std::u16string code = ChooseWarehouseCode(p.NEmsCode.view(), warehouse);
  l.NJucdNEmsCode.Assign(code);
  // Looked up from the code just chosen, so that code and id name the same warehouse; 0 when the
  // code has no row.
  l.NJucdNEmsSoOldID = GetWarehouseId(code);

  const bool received = c_.mode.orderReceived();
  // The kind decides where the prices go: kind 0 fills the unit prices, kinds 1 and 2 the amounts,
  // and the cost amount is set for kind 1 only. Any other kind returns at once, so its price
  // fields and NJucdHyo stay as the steps above left them.
  switch (p.NSmsmMkbn) {
    case 0:
      l.NJucdTanka = p.NSmsmBaika;
      if (received) {
        l.NJucdBaitan = p.NSmsmHyo;
        l.NJucdGentan = p.NSmsmGen;
      }
      l.NJucdNSmsmZkbn = p.NSmsmZkbn;
      break;
    case 1:
    case 2:
      l.NJucdKingaku = p.NSmsmBaika;
      if (received) {
        l.NJucdBaika = p.NSmsmHyo;
        if (p.NSmsmMkbn == 1)
          l.NJucdGenka = p.NSmsmGen;
      }
      break;
    default:
      return;
  }
  l.NJucdHyo = l.NJucdHyo2 = p.NSmsmHyo;
}

// Sends the line to the calculator as a recordset of one row and takes back only the quantities
// and the six item values. Prices and amounts are not read from the answer, so the line keeps its
// own.
int LineInput::ApplyLineCalculation(int n, std::string_view cellKey, bool firstEntry) {
  try {
    auto calculator =
        slipkit::CreateComponent<components::ILineCalculator>(components::kClsidLineCalculator);
    std::string column;
    for (const CellColumn& c : kCellColumns)
      if (c.key == cellKey)
        column = c.column;
    OrderSlipLine& l = *c_.slip.GetLineRecord(n);
    ado::RecordsetPtr rows = OrderRecordsets::EmptyDetail();
    OrderRecordsets::AppendLine(*rows, l);
    ado::RecordsetPtr answer;
    com::ThrowIfFailedWithInfo(
        calculator->Calculate(c_.mode.slipKind, rows.get(), column, firstEntry, answer));
    // An answer without a record leaves the line unchanged and returns 0, as an error does, but
    // without a message.
    nuvrs::CWrapRs row(answer);
    if (!row.is_record_exist())
      return 0;
    row.first();
    // Every value is read before the line changes.
    OrderSlipLine next = l;
    next.NJucdIri = nuvtools::ShortValue(row.get_value("NJucdIri"));
    next.NJucdHako = nuvtools::ShortValue(row.get_value("NJucdHako"));
    next.NJucdSuryo = nuvtools::AmountValue(row.get_value("NJucdSuryo"));
    next.NJucdSItem1 = nuvtools::AmountValue(row.get_value("NJucdSItem1"));
    next.NJucdSItem2 = nuvtools::AmountValue(row.get_value("NJucdSItem2"));
    next.NJucdSItem3 = nuvtools::AmountValue(row.get_value("NJucdSItem3"));
    next.NJucdUItem1 = nuvtools::AmountValue(row.get_value("NJucdUItem1"));
    next.NJucdUItem2 = nuvtools::AmountValue(row.get_value("NJucdUItem2"));
    next.NJucdUItem3 = nuvtools::AmountValue(row.get_value("NJucdUItem3"));
    l = next;
    return 1;
  } catch (const com::ComError& error) {
    c_.showComError(error);
    return 0;
  }
}

// Sends the flag and text as they stand in the line, addressed by the slip's id and the line's
// NJucdEda, and changes nothing in the slip. Success is 0 here, unlike the neighbouring methods,
// where it is 1.
int LineInput::SendLineStickyNote(int n) {
  try {
    const OrderSlipLine& l = *c_.slip.GetLineRecord(n);
    auto front = slipkit::CreateComponent<nuvnjucregist::INUVONJucRegistWrap>(
        nuvnjucregist::kClsidNUVONJucRegistWrap);
    com::ThrowIfFailedWithInfo(front->UpdateNFusen(
        c_.slip.working().header.NJuchID, c_.mode.slipKind, l.NJucdEda, l.NJucdFusenFlag,
        l.NJucdFusenString.Utf8(), c_.mode.programIdUtf8(), 999, ""));
    return 0;
  } catch (const com::ComError& error) {
    c_.showComError(error);
    return 2;
  }
}

// Adds one switch per project class in use to the fixed switches of the mode. With classes 1 and 3
// in use the argument is 5, which adds 0x10000000 and 0x40000000; for an order received the flags
// become 0x51FF90F7.
int LineInput::OpenInputConfig(int projectClassesInUse) {
  constexpr int32_t kOrderReceivedSwitches = 0x1FF90F7;
  constexpr int32_t kPurchaseOrderSwitches = 0xFF8F07;
  constexpr int32_t kProjectClassSwitch = 0x10000000;
  int32_t flags = c_.mode.orderReceived() ? kOrderReceivedSwitches : kPurchaseOrderSwitches;
  // Three classes at most: bits above the third are ignored, and a fourth shift would reach the
  // sign bit of the 32-bit flags.
  for (int k = 0; k < 3; ++k)
    if ((projectClassesInUse & (1 << k)) != 0)
      flags |= kProjectClassSwitch << k;
  try {
    auto settings =
        slipkit::CreateComponent<components::IInputConfig>(components::kClsidInputConfig);
    // Required by the call but not passed on: the result 1 says that the dialog call succeeded,
    // not what the clerk chose.
    int32_t answer = 0;
    com::ThrowIfFailedWithInfo(settings->ShowDialog(flags, &answer));
    return 1;
  } catch (const com::ComError& error) {
    c_.showComError(error);
    return 0;
  }
}

}  // namespace j5240
