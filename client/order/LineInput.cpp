#include "client/order/LineInput.h"

#include <algorithm>
#include <string>

#include "client/order/OrderRecordsets.h"
#include "client/slipkit/Components.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/LineCalculatorInterfaces.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "server/order/NJucRegistWrapInterface.h"

namespace j5240 {
namespace {

using com::Currency;

// The master readers of the document: departments (kind 88) and warehouses (kind 51).
constexpr int kDepartmentReader = 1;
constexpr int kWarehouseReader = 4;
constexpr int32_t kByCode = 2;
// A department names its warehouse by the warehouse's history id (NEmsOldID).
constexpr int32_t kByHistoryId = 1;

// The lines' cells the line calculation may be told changed, and their columns.
struct CellColumn {
  std::string_view key;
  const char* column;
};
constexpr CellColumn kCellColumns[] = {
    {"IRISU", "NJucdIri"},     {"HAKOSU", "NJucdHako"},   {"SURYO", "NJucdSuryo"},
    {"TANKA", "NJucdTanka"},   {"SITEM1", "NJucdSItem1"}, {"SITEM2", "NJucdSItem2"},
    {"SITEM3", "NJucdSItem3"}, {"UITEM1", "NJucdUItem1"}, {"UITEM2", "NJucdUItem2"},
    {"UITEM3", "NJucdUItem3"},
};

template <size_t N>
void ReadText(const nuvrs::CWrapRs& row, std::string_view column, FixedText<N>& field) {
  field.AssignUtf8(row.get_trimmedstr(column));
}

bool AllZeroDigits(std::u16string_view text) {
  return std::ranges::all_of(text, [](char16_t c) { return c == u'0'; });
}

}  // namespace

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
  c_.partyRules = {p.NTmsmKan, p.NTmsmTax};
}

void LineInput::ReadProductRecord(const nuvrs::CWrapRs& row) {
  ProductSnapshot p;
  const auto i2 = [&](std::string_view c) { return nuvtools::ShortValue(row.get_value(c)); };
  const auto i4 = [&](std::string_view c) { return nuvtools::LongValue(row.get_value(c)); };
  const auto cy = [&](std::string_view c) { return nuvtools::AmountValue(row.get_value(c)); };
  p.NSmsmResult = i4("NSmsmResult");
  p.NSmsmID = i4("NSmsmID");
  ReadText(row, "NSmsmScd", p.NSmsmScd);
  p.NSmsmOldID = i4("NSmsmOldID");
  ReadText(row, "ObjectName1", p.ObjectName1);
  p.NSmsmSyskbn = i2("NSmsmSyskbn");
  p.NSmsmMkbn = i2("NSmsmMkbn");
  p.NSmsmZkbn = i2("NSmsmZkbn");
  if (p.NSmsmMkbn == 0) {
    ReadText(row, "NSmsmKikaku", p.NSmsmKikaku);
    ReadText(row, "NSmsmColor", p.NSmsmColor);
    ReadText(row, "NSmsmSize", p.NSmsmSize);
    ReadText(row, "NSmsmTani", p.NSmsmTani);
    p.NSmsmIri = i2("NSmsmIri");
    ReadText(row, "NEmsCode", p.NEmsCode);
    p.NEmsOldID = i4("NEmsOldID");
    ReadText(row, "NEmsMei", p.NEmsMei);
  }
  p.NSmsmTax = i2("NSmsmTax");
  p.NSmsmKomi = i2("NSmsmKomi");
  p.NSmsmTketa = i2("NSmsmTketa");
  p.NSmsmSketa = i2("NSmsmSketa");
  if (p.NSmsmMkbn >= 0 && p.NSmsmMkbn <= 2) {
    p.NSmsmHyo = cy("NSmsmHyo");
    p.NSmsmGen = cy("NSmsmGen");
    p.NSmsmBaika = cy("NSmsmBaika");
  }
  p.NSmsmHExp = i4("NSmsmHExp");
  p.NSmsmSExp = i4("NSmsmSExp");
  for (size_t i = 0; i < p.NSmsmSItem.size(); ++i)
    p.NSmsmSItem[i] = cy("NSmsmSItem" + std::to_string(i + 1));
  p.NSmsmKomi2 = i2("NSmsmKomi2");
  p.NSmsmReducedTaxHan = i2("NSmsmReducedTaxHan");
  p.NSmsmReducedTaxShi = i2("NSmsmReducedTaxShi");
  p.NSmsmTaxRateShi = cy("NSmsmTaxRateShi");
  product_ = p;
  c_.slip.SetCurrentTaxClass(p.NSmsmTax);
  c_.slip.SetCurrentTaxInclusion(p.NSmsmKomi2);
  c_.slip.SetCurrentReducedTaxFlags(p.NSmsmReducedTaxHan, p.NSmsmReducedTaxShi);
}

bool LineInput::SetHeaderItem(int item, int n, const com::Variant& value) {
  OrderSlipHeader& h = c_.slip.working().header;
  OrderSlipLine& l = *c_.slip.GetLineRecord(n);
  try {
    const auto text = [&](auto& field) { field.AssignUtf8(value.ToText()); };
    switch (item) {
      case 0:
        h.NJuchYmd1 = value.ToI4();
        break;
      case 1:
        h.NJuchDenno = value.ToI4();
        break;
      case 5:
        text(h.NJuchTanmei);
        break;
      case 8:
        h.NJuchPj2ID = l.NJucdPj2ID = value.ToI4();
        break;
      case 9:
        h.NJuchPj3ID = l.NJucdPj3ID = value.ToI4();
        break;
      case 10:
        text(h.NJuchTekmei);
        break;
      case 30:
        l.NJucdMkbn = value.ToI2();
        break;
      case 31:
        text(l.NJucdNSmsmScd);
        break;
      case 32:
        text(l.NJucdMei);
        break;
      case 33:
        text(l.NJucdKikaku);
        break;
      case 34:
        text(l.NJucdColor);
        break;
      case 35:
        text(l.NJucdSize);
        break;
      case 36:
        l.NJucdPj1ID = value.ToI4();
        break;
      case 37:
        text(l.NJucdNEmsCode);
        break;
      case 38:
        l.NJucdIri = value.ToI2();
        break;
      case 39:
        l.NJucdHako = value.ToI2();
        break;
      case 40:
        l.NJucdSuryo = value.ToCy();
        break;
      case 41:
        text(l.NJucdTani);
        break;
      case 42:
        l.NJucdTanka = value.ToCy();
        break;
      case 43:
        l.NJucdGentan = value.ToCy();
        break;
      case 44:
        l.NJucdBaitan = value.ToCy();
        break;
      case 45:
        l.NJucdKingaku = value.ToCy();
        break;
      case 46:
        l.NJucdGenka = value.ToCy();
        break;
      case 47:
        l.NJucdBaika = value.ToCy();
        break;
      case 48:
        l.NJucdSItem1 = value.ToCy();
        break;
      case 49:
        l.NJucdSItem2 = value.ToCy();
        break;
      case 50:
        l.NJucdSItem3 = value.ToCy();
        break;
      case 51:
        l.NJucdUItem1 = value.ToCy();
        break;
      case 52:
        l.NJucdUItem2 = value.ToCy();
        break;
      case 53:
        l.NJucdUItem3 = value.ToCy();
        break;
      case 54:
        l.NJucdArari = value.ToCy();
        break;
      case 56:
        text(l.NJucdBiko);
        break;
      case 57:
        l.NJucdHyo = value.ToCy();
        break;
      case 58:
        l.NJucdMark = value.ToI2();
        break;
      case 59:
        text(l.NJucdTaxCode);
        break;
      case 60:
        l.NJucdHyo2 = value.ToCy();
        break;
      case 61:
        h.NJuchYmd2 = value.ToI4();
        break;
      default:
        return false;
    }
    return true;
  } catch (const com::ComError&) {
    // Each field is converted before it is assigned: a refused value changed nothing.
    return false;
  }
}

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

int32_t LineInput::GetWarehouseId(std::u16string_view code) const {
  const ado::RecordsetPtr row =
      MasterRow(kWarehouseReader, kByCode, com::Variant(com::text::FromUtf16(code)));
  return row ? nuvtools::LongValue(row->GetValue("NEmsOldID")) : 0;
}

void LineInput::SetLineFromProduct(int n) {
  OrderSlipLine& l = *c_.slip.GetLineRecord(n);
  const ProductSnapshot& p = product_;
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
  l.NJucdNSmsmOldID = p.NSmsmOldID;
  l.NJucdNSmsmScd = p.NSmsmScd.view();
  l.NJucdMei = p.ObjectName1.view();
  l.NJucdKikaku = p.NSmsmKikaku.view();
  l.NJucdColor = p.NSmsmColor.view();
  l.NJucdSize = p.NSmsmSize.view();
  l.NJucdMkbn = p.NSmsmMkbn;
  l.NJucdTani = p.NSmsmTani.view();
  l.NJucdIri = p.NSmsmIri;
  l.NJucdTax = p.NSmsmTax;
  l.NJucdKomi = p.NSmsmKomi;
  l.NJucdTketa = p.NSmsmTketa;
  l.NJucdSketa = p.NSmsmSketa;
  l.NJucdSItem1 = p.NSmsmSItem[0];
  l.NJucdSItem2 = p.NSmsmSItem[1];
  l.NJucdSItem3 = p.NSmsmSItem[2];
  l.NJucdNSmsmKomi = p.NSmsmKomi2;
  l.NJucdTaxRateShi = p.NSmsmTaxRateShi;
  l.NJucdNSmsmReducedTaxHan = p.NSmsmReducedTaxHan;
  l.NJucdNSmsmReducedTaxShi = p.NSmsmReducedTaxShi;
  l.NJucdHanExphID = c_.mode.orderReceived() ? p.NSmsmHExp : p.NSmsmSExp;

  std::u16string warehouse(p.NEmsCode.view());
  const std::u16string_view department = c_.slip.working().header.NJuchSoshikiCode.view();
  if (!department.empty())
    GetDepartmentWarehouse(department, warehouse);
  const std::u16string code = ChooseWarehouseCode(p.NEmsCode.view(), warehouse);
  l.NJucdNEmsCode.Assign(code);
  l.NJucdNEmsSoOldID = GetWarehouseId(code);

  const bool received = c_.mode.orderReceived();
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

}  // namespace j5240
