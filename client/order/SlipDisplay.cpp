/*
 * Moves the working slip's data into the form's controls and the detail grid. The header goes out
 * through ShowSlipHeader, which empties the header controls first and then calls ShowDates and
 * ShowPartnerPanel. Lines go from ShowLine to ShowLineCells, which writes the cells that the
 * line's kind calls for and takes formats, tax colours and progress from helpers. ShowLineCells
 * issues no Redraw of its own; ShowLine does so once after its rows. ViewState's orderReceived
 * flag switches texts and cells between the order-received and the purchase form.
 */
#include "client/order/SlipDisplay.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/DisplayStates.h"
#include "client/order/FieldText.h"
#include "client/order/FormControls.h"
#include "client/order/GridTables.h"
#include "client/order/OrderLookups.h"
#include "client/order/OrderSlip.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/ViewState.h"
#include "client/slipkit/HeaderValues.h"
#include "client/slipkit/StickyNoteTips.h"
#include "platform/com/Variant.h"
#include "platform/tools/Dates.h"
#include "platform/tools/TaxCodes.h"
#include "platform/ui/Button.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

// Attribute numbers as SetLineCellFormats hands them to SetCellAttr: the limit travels as a
// string, the format as an integer.
constexpr int32_t kAttrLimit = 0, kAttrFormat = 2;

std::string Number(int32_t value) {
  return std::to_string(value);
}

}  // namespace

// Writes a text value into the detail grid, so numbers must be turned into text first. Rows count
// from 0.
void SlipDisplay::Cell(const char* key, int32_t row, const std::string& text) {
  grid_.SetCellValue(0, key, row, com::Variant(text));
}

// Both dates; a slip that cannot be changed keeps them disabled.
void SlipDisplay::ShowDates() {
  const OrderSlipHeader& h = slip_.working().header;
  // Either condition freezes both dates: an edit state of 2 or more, or an approved slip.
  const bool frozen = slip_.editState() >= 2 || slip_.IsApprovedSlip() != 0;
  auto* slipDate = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(form_.GetDlgItem(ctl::kSlipDate));
  auto* due = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(form_.GetDlgItem(ctl::kDueDate));
  auto* check = dynamic_cast<ui::CButton*>(form_.GetDlgItem(ctl::kDueCheck));
  // The slip date is disabled here but not enabled again for a slip that can be changed.
  if (frozen) {
    if (slipDate != nullptr)
      slipDate->EnableWindow(false);
    if (due != nullptr)
      due->EnableWindow(false);
  }
  // A date of 0 means none is stored, and the control then keeps the date it has.
  if (slipDate != nullptr && h.NJuchYmd1 != 0)
    slipDate->put_Date(h.NJuchYmd1);
  if (due != nullptr && check != nullptr) {
    // The check box says whether the slip has a due date. Without one the control still gets a
    // starting value, today or the company's start date if that is later, but stays disabled so
    // that it does not pass for a stored date.
    if (h.NJuchYmd2 != 0) {
      check->SetCheck(ui::BST_CHECKED);
      // The date is filled in for a frozen slip too, but the control must not be opened again by
      // this branch.
      due->EnableWindow(!frozen);
      due->put_Date(h.NJuchYmd2);
    } else {
      due->put_Date(std::max(nuvtools::Today(), companyDates_.startDate));
      check->SetCheck(ui::BST_UNCHECKED);
      due->EnableWindow(false);
    }
  }
}

// The partner's name, address and telephone lines, and the tax or the order type.
void SlipDisplay::ShowPartnerPanel() {
  const OrderSlipHeader& h = slip_.working().header;
  auto* panel = dynamic_cast<nuvclient::CNuvTbl2*>(form_.GetDlgItem(ctl::kPartnerGrid));
  // Nothing of a partner shown before stays (a billing row this partner does not have).
  if (panel != nullptr)
    slipkit::EmptyPartnerGrid(*panel, s_.orderReceived);
  // Without the panel control each write does nothing, so the code below needs no test of its own.
  const auto put = [&](const char* key, const std::string& text) {
    if (panel != nullptr)
      panel->SetCellValue(0, key, 0, com::Variant(text));
  };
  put("NAME1", h.NJuchMatchPersonLastName.Utf8());
  put("NAME2", h.NJuchMatchPerson1stName.Utf8());
  put("ADRESS1", FormatCodeText(h.NJuchContactAddress1.Utf8(), 40));
  put("ADRESS2", h.NJuchContactTav.Utf8());
  put("TEL", "TEL：");
  put("TELNO", h.NJuchContactTel.Utf8());
  put("FAX", "FAX：");
  put("FAXNO", h.NJuchContactFax.Utf8());
  if (s_.orderReceived) {
    put("ZEIH", "消費税：");
    static constexpr const char* kTax[] = {"免税", "請求書一括", "納品書毎", "明細単位"};
    // The range test guards the table index: 2 shows 納品書毎, while 4 or -1 writes nothing and leaves
    // the cell as EmptyPartnerGrid left it.
    if (h.NJuchTax >= 0 && h.NJuchTax <= 3)
      put("ZEI", kTax[h.NJuchTax]);
    // The billing row appears only when the two ids differ; when they are equal both cells stay as
    // emptied above.
    if (h.NJuchLink1OldID != h.NJuchNTmsmOcdOldID) {
      put("SEIKYUH", "請求先：");
      put("SEIKYU", h.NJuchNTmsmOcd.Utf8());
    }
  } else {
    static constexpr const char* kTypes[] = {"", "【引当発注】", "【在庫補充】", "【一括発注】"};
    // Type 0 writes an empty text, and a value outside 0 to 3 writes nothing.
    if (h.NJuchKamoku >= 0 && h.NJuchKamoku <= 3)
      put("HACHUTYPE", kTypes[h.NJuchKamoku]);
  }
  if (panel != nullptr)
    panel->Redraw();
}

void SlipDisplay::ShowSlipHeader() {
  // This must come first: the slip number, the estimate and the project fields are written only
  // under conditions, so a value from the slip shown before would otherwise remain.
  display_.ClearHeaderControls();
  const OrderSlipHeader& h = slip_.working().header;
  ShowDates();
  if (!s_.autoNumber)
    form_.SetDlgItemText(ctl::kSlipNo, Number(h.NJuchDenno));
  form_.SetDlgItemText(ctl::kPartner, h.NJuchNTmsmTcd.Utf8());
  form_.SetDlgItemText(ctl::kDirect, h.NJuchNTmsm3Tcd.Utf8());
  // 0 stands for no estimate, and the field is then left empty instead of showing "0".
  if (h.NJuchNMithDenno != 0)
    form_.SetDlgItemText(ctl::kEstimate, Number(h.NJuchNMithDenno));
  if (auto* direct = dynamic_cast<nuvclient::CNuvTbl2*>(form_.GetDlgItem(ctl::kDirectGrid))) {
    direct->SetCellValue(0, "NAME1", 0, com::Variant(h.NJuchMatch3PersonLastName.Utf8()));
    direct->SetCellValue(0, "NAME2", 0, com::Variant(h.NJuchMatch3Person1stName.Utf8()));
    direct->Redraw();
  }
  form_.SetDlgItemText(ctl::kMemo, h.NJuchTekmei.Utf8());
  // The class index is one below the field's number: projects[1] governs project 2 and projects[2]
  // project 3. A class not in use gets neither code nor name.
  const auto& projects = lookups_.projectClasses();
  if (projects[1].inUse != 0) {
    form_.SetDlgItemText(ctl::kProject2, h.NJuchPj2Code.Utf8());
    form_.SetDlgItemText(ctl::kProject2Name, h.NJuchPj2Name.Utf8());
  }
  if (projects[2].inUse != 0) {
    form_.SetDlgItemText(ctl::kProject3, h.NJuchPj3Code.Utf8());
    form_.SetDlgItemText(ctl::kProject3Name, h.NJuchPj3Name.Utf8());
  }
  ShowPartnerPanel();
  form_.SetDlgItemText(ctl::kContact, FormatCodeText(h.NJuchTanmei.Utf8(), 28));
  form_.SetDlgItemText(ctl::kStaff, h.NJuchEmployeeCode.Utf8());
  form_.SetDlgItemText(ctl::kStaffName, FormatCodeText(h.NJuchMatch2PersonName.Utf8(), 40));
  form_.SetDlgItemText(ctl::kDepartment, h.NJuchSoshikiCode.Utf8());
  form_.SetDlgItemText(ctl::kDepartmentName, h.NJuchSoshikiName.Utf8());
}

// Sets the attribute on four columns and redraws once at the end; the values in the cells are not
// touched.
void SlipDisplay::HideCostColumns() {
  for (const char* key : {"GENTANKA", "GENKA", "ARARI", "RIEKIRITSU"})
    grid_.SetCellAttr(0, key, 1, -1, com::Variant(int32_t{530}));
  grid_.Redraw();
}

void SlipDisplay::OnEstimateButtonMessage(const ui::CWnd* button) {
  // The null test is needed besides the comparison: if the form had no such control, a null button
  // would equal the null lookup result.
  if (button == nullptr || button != form_.GetDlgItem(ctl::kEstimateRef))
    return;
  s_.chosenEstimateId = 0;
  form_.SetDlgItemText(ctl::kEstimate, Number(slip_.working().header.NJuchNMithDenno));
}

void SlipDisplay::ResetDetailGrid() {
  // The rows are taken down to none, cleared and then set up again at the full count, so the grid
  // starts over before the document's lines are emptied.
  grid_.put_RowCount(0);
  grid_.ClearRows();
  grid_.put_RowCount(GridTables::kRows);
  grid_.Redraw();
  grid_.put_TopRow(0);
  // 300 lies past the 200 rows, so the remembered row equals no row of the fresh grid.
  s_.lastCellRow = 300;
  clearAllLines_();
  form_.SetDlgItemText(ctl::kDirect, "");
  if (auto* direct = dynamic_cast<nuvclient::CNuvTbl2*>(form_.GetDlgItem(ctl::kDirectGrid)))
    GridTables::EmptyPanel(*direct);
  // The direct-delivery destination is emptied in the document as well as on the form; otherwise
  // the next ShowSlipHeader would bring it back from the header.
  OrderSlipHeader& h = slip_.working().header;
  h.NJuchCykOldID = 0;
  h.NJuchNTmsm3Tcd.Assign(u"");
  h.NJuchMatch3PersonLastName.Assign(u"");
  h.NJuchMatch3Person1stName.Assign(u"");
  // The partner panel and the totals go with the lines: nothing of the slip before stays.
  if (auto* panel = dynamic_cast<nuvclient::CNuvTbl2*>(form_.GetDlgItem(ctl::kPartnerGrid)))
    slipkit::EmptyPartnerGrid(*panel, s_.orderReceived);
  // The totals are plain text fields outside the grid, so clearing its rows does not reach them.
  for (const int32_t id : {ctl::kLineCount, ctl::kAmountTotal, ctl::kTaxTotal, ctl::kWithTaxTotal,
                           ctl::kCostTotal, ctl::kProfit, ctl::kProfitRate, ctl::kSlipTax})
    form_.SetDlgItemText(id, "");
  // Clearing the rows took the line numbers too. They are shown from 1, so row 0 gets "1".
  for (int32_t row = 0; row < GridTables::kRows; ++row)
    Cell("GYONO", row, Number(row + 1));
}

void SlipDisplay::SetLineCellFormats(int32_t row) {
  // The record is dereferenced untested, so `row` must be a line the document has.
  const OrderSlipLine& line = *slip_.GetLineRecord(row);
  const auto set = [&](const char* key, int32_t format, const char* limit) {
    grid_.SetCellAttr(0, key, kAttrFormat, row, com::Variant(format));
    grid_.SetCellAttr(0, key, kAttrLimit, row, com::Variant(std::string(limit)));
  };
  // Kind 3 takes fixed formats for quantity, amount and profit, whatever digit settings the line
  // carries, and has no unit price formats to set.
  if (line.NJucdMkbn == 3) {
    set("SURYO", 0x05210020, "5");
    set("URIAGE", 0x05000020, "13");
    set("ARARI", 0x05000020, "13");
    return;
  }
  static constexpr int32_t kQuantity[] = {0x05000020, 0x05210020, 0x05220020, 0x05240020};
  // NJucdSketa picks the quantity format: 2 gives 0x05220020. Outside 0 to 3 the cell keeps the
  // format it has.
  if (line.NJucdSketa >= 0 && line.NJucdSketa <= 3)
    set("SURYO", kQuantity[line.NJucdSketa], "9");
  static constexpr int32_t kPrice[] = {0x05000020, 0x05210020, 0x05220020};
  const int16_t d = line.NJucdTketa;
  // Leaves before the price table is indexed; the quantity format set above stays in force.
  if (d < 0 || d > 2)
    return;
  // An extra flag is added to the format unless NJucdNSmsmZkbn is 1. With d = 1 and the flag,
  // TANKA gets 0x05210020 + 0x02000000 = 0x07210020, while BAITANKA stays at 0x05210020 because it
  // is set without the flag.
  const int32_t m = line.NJucdNSmsmZkbn == 1 ? 0 : 0x02000000;
  const char* limit = d == 2 ? "10" : "11";
  set("TANKA", kPrice[d] + m, limit);
  set("GENTANKA", kPrice[d] + m, limit);
  set("BAITANKA", kPrice[d], limit);
  set("HKAKAKU", kPrice[d] + m, "9");
}

void SlipDisplay::SetTaxCellColors(int32_t row, std::string_view taxCode) {
  const bool reduced = nuvtools::IsReducedRateTaxCode(taxRateCodes_, taxCode);
  // A reduced-rate code overrides the colour by row parity. Row 3 takes colour 36 with a reduced
  // code and 8 otherwise; row 4 takes 36 or 7.
  const int32_t index = reduced ? 36 : (row % 2 == 1 ? 8 : 7);
  // The grid takes a colour as its RGB value.
  const auto colour = static_cast<int32_t>(ui::UserProfile::Color(index));
  // The attribute number follows the row's parity alone, even for a reduced rate: 13 on odd rows,
  // 10 on even ones.
  const int32_t attr = row % 2 == 1 ? 13 : 10;
  for (const char* key : {"ZEIKUBUN", "ZEI", "ZEIDUMMY", "ZEIDUMMY2"})
    grid_.SetCellAttr(0, key, attr, row, com::Variant(colour));
}

void SlipDisplay::ShowOneLine(int32_t row) {
  if (slip_.usedFlag(row) != 0)
    ShowLineCells(row);
}

void SlipDisplay::ShowLineCells(int32_t row) {
  // Apart from the six item cells, a cell the line's kind does not use is not blanked but keeps
  // what the grid held. ShowLine with a negative row clears the grid beforehand; a call for a
  // single row does not.
  const OrderSlipLine& l = *slip_.GetLineRecord(row);
  const int16_t kind = l.NJucdMkbn;
  const bool order = s_.orderReceived;
  const com::Currency items[] = {l.NJucdSItem1, l.NJucdSItem2, l.NJucdSItem3,
                                 l.NJucdUItem1, l.NJucdUItem2, l.NJucdUItem3};
  static constexpr const char* kItems[] = {"SITEM1", "SITEM2", "SITEM3",
                                           "UITEM1", "UITEM2", "UITEM3"};
  // Names and amounts pair up by position, so both arrays must keep the same order. Kinds other
  // than 0 get empty texts here, which removes earlier amounts.
  for (size_t i = 0; i < std::size(kItems); ++i)
    Cell(kItems[i], row, kind == 0 ? nuvclient::MoneyText(items[i]) : std::string());
  // The kind goes in as a number, not through Cell, which would store it as text.
  grid_.SetCellValue(0, "MASTER", row, com::Variant(kind));
  Cell("SCODE", row, l.NJucdNSmsmScd.Utf8());
  Cell("HINMEI", row, l.NJucdMei.Utf8());
  if (kind == 0 || kind == 3 || kind == 4)
    SetLineCellFormats(row);
  const bool k0 = kind == 0, k1 = kind == 1, k2 = kind == 2, k3 = kind == 3, k4 = kind == 4;
  if (k0 || k4) {
    Cell("KIKAKU", row, l.NJucdKikaku.Utf8());
    Cell("COLOR", row, l.NJucdColor.Utf8());
    Cell("SIZE", row, l.NJucdSize.Utf8());
  }
  if (k0)
    Cell("SOUKO", row, l.NJucdNEmsCode.Utf8());
  // Kind 4 shows both counts as soon as one of them is not 0: 12 and 0 appear as "12" and "0",
  // while 0 and 0 write neither. Kind 0 shows them in either case.
  if (k0 || (k4 && (l.NJucdIri != 0 || l.NJucdHako != 0))) {
    Cell("IRISU", row, Number(l.NJucdIri));
    Cell("HAKOSU", row, Number(l.NJucdHako));
  }
  if (k0) {
    Cell("TANKA", row, nuvclient::MoneyText(l.NJucdTanka));
    Cell("GENTANKA", row, nuvclient::MoneyText(l.NJucdGentan));
    Cell("BAITANKA", row, nuvclient::MoneyText(l.NJucdBaitan));
  }
  if (k0 || k1)
    Cell("GENKA", row, nuvclient::MoneyText(l.NJucdGenka));
  if (k0 || k1 || k2)
    Cell("BAIKA", row, nuvclient::MoneyText(l.NJucdBaika));
  if (k0 || k1 || k3)
    Cell("ARARI", row, nuvclient::MoneyText(l.NJucdArari));
  if (k0 || k3 || k4) {
    Cell("SURYO", row, nuvclient::MoneyText(l.NJucdSuryo));
    Cell("TANI", row, l.NJucdTani.Utf8());
  }
  if (k0 || k1 || k2)
    Cell("HKAKAKU", row, nuvclient::MoneyText(l.NJucdHyo));
  // Kind 4 carries no amount, remark, project or tax cells.
  if (!k4) {
    Cell("URIAGE", row, nuvclient::MoneyText(l.NJucdKingaku));
    Cell("BIKOU", row, l.NJucdBiko.Utf8());
    Cell("BIKOU_DSP", row, l.NJucdBiko.Utf8());
    Cell("PROJECT", row, l.NJucdPj1Code.Utf8());
    // The tax code and its colours belong to the order-received form; the tax text below is
    // written in both modes.
    if (order) {
      Cell("ZEIKUBUN", row, l.NJucdTaxCode.Utf8());
      SetTaxCellColors(row, l.NJucdTaxCode.Utf8());
    }
    Cell("ZEI", row, TaxText(l));
  }
  if (k0 || k1) {
    // The profit rate is taken on the amount less NJucdUchizei: 1100 with 100 of it gives a base
    // of 1000.
    const com::Currency net = l.NJucdKingaku - l.NJucdUchizei;
    Cell("RIEKIRITSU", row,
         nuvclient::MoneyText(SlipArithmetic::CalcProfitRate(l.NJucdArari, net)));
  }
  // The mark is set but not removed here; a line without it leaves the cell as it is.
  if (order && l.NJucdMark == 1)
    Cell("HACHU", row, "*");
  if (l.NJucdFusenFlag == 1)
    grid_.SetCellValue(0, "FUSEN", row, slipkit::StickyNoteTips::MarkIcon());
  ShowProgress(row, l);
}

std::string SlipDisplay::TaxText(const OrderSlipLine& l) const {
  const bool order = s_.orderReceived;
  const std::string code = l.NJucdTaxCode.Utf8();
  std::string tax;
  // These two codes are tested before the rate, since with a rate of 0 they would otherwise read
  // 非課税 instead of 免税. On the purchase form they have no special meaning, and NJucdTax decides
  // instead of the rate.
  if (order && (code == "F0" || code == "H0"))
    tax = "免税";
  else if (order ? l.NJucdTaxRate == com::Currency() : l.NJucdTax == 0)
    tax = "非課税";
  else
    tax = l.NJucdKomi == 1 ? "税込み" : "税抜き";
  return tax;
}

// How far the line was shipped (received), or that it was whole.
void SlipDisplay::ShowProgress(int32_t row, const OrderSlipLine& l) {
  const bool order = s_.orderReceived;
  const bool complete = l.NJucdSumiFlg != 0;
  // A complete line still shows its running totals when NJucdSumiFlgType is 1; with another type
  // it shows just the word for shipped or received.
  if (!complete || l.NJucdSumiFlgType == 1) {
    const com::Currency first = l.NJucdRuikei;
    // Only order-received lines have a second total. When both totals are 0 nothing is written, so
    // an untouched line shows no zero.
    const com::Currency second = order ? l.NJucdHaraiRuikei : com::Currency();
    if (first != com::Currency() || second != com::Currency())
      Cell("RUI", row, SlipArithmetic::FormatQuantityText(first, second, l.NJucdSketa));
  } else {
    Cell("RUI", row, order ? "出荷" : "入荷");
  }
}

void SlipDisplay::ShowLine(int32_t row) {
  if (!gridReady)
    return;
  // A negative row rebuilds the whole grid. Clearing also removes the line numbers, so they are
  // written again for all rows, used or not, before the used lines are filled in. A row at or past
  // the end changes no cell.
  if (row < 0) {
    grid_.ClearRows();
    for (int32_t r = 0; r < GridTables::kRows; ++r)
      Cell("GYONO", r, Number(r + 1));
    for (int32_t r = 0; r < GridTables::kRows; ++r)
      ShowOneLine(r);
  } else if (row < GridTables::kRows) {
    ShowOneLine(row);
  }
  grid_.Redraw();
}

}  // namespace j5240
