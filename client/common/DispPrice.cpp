/*
 * Holds up to five price rows and shows them in a grid whose title, layout and width depend on
 * m_purchase. The caller sets the switches and adds the rows before the dialog opens, because
 * OnInitDialog reads them once: it loads the layout, places the controls, sets the column formats
 * and then fills the cells. Rows or switches changed after that do not reach the grid.
 */
#include "client/common/DispPrice.h"

#include <algorithm>

#include "platform/com/Text.h"
#include "platform/ui/controls/ButtonControl.h"

namespace nuvclient {
namespace {

constexpr int32_t kOk = 19100;
constexpr int32_t kGrid = 19160;
constexpr int32_t kAttrFormat = 2;
constexpr int32_t kAttrDateFormat = 21;

// `text` into a field of `units` UTF-16 units and a terminator, cut before a unit that would
// not fit and never between the halves of a surrogate pair.
template <size_t N>
void CutInto(std::array<char16_t, N>& field, std::string_view utf8) {
  const std::u16string wide = com::text::ToUtf16(utf8);
  // N counts the terminator, so N - 1 units can hold text. In the 43-unit name, a 44-unit text
  // whose last two units form a pair is cut to 42 units, not 43.
  size_t n = std::min(wide.size(), N - 1);
  if (n > 0 && n < wide.size() && wide[n - 1] >= 0xD800 && wide[n - 1] <= 0xDBFF)
    --n;
  // Mark() and Name() read up to the first zero, so without this the tail of a longer earlier text
  // would show after a shorter one.
  field.fill(u'\0');
  std::copy_n(wide.begin(), n, field.begin());
}

}  // namespace

void DispPriceRow::SetMark(std::string_view utf8) {
  CutInto(mark, utf8);
}
void DispPriceRow::SetName(std::string_view utf8) {
  CutInto(name, utf8);
}

CDispPrice::CDispPrice(const ui::ResourceModule* tables, ui::CWnd* parent)
    : ui::CNUVODialog(kTemplateId, parent), tables_(tables) {
  OnEventDo<ui::ButtonEvents::Click>(kOk, [this] { OnOK(); });
}

bool CDispPrice::AddRow(const DispPriceRow& row) {
  // m_rowCount is a public field, so both ends are checked before it is used as an index.
  if (m_rowCount < 0 || static_cast<size_t>(m_rowCount) >= kMaxRows)
    return false;
  m_rows[static_cast<size_t>(m_rowCount++)] = row;
  return true;
}

void CDispPrice::OnCreateControls() {
  ui::CRect size(0, 0, 463, 97);
  MapDialogRect(&size);
  // The size is in dialog units until MapDialogRect turns it into pixels. The controls get their
  // places in OnInitDialog.
  SetDialogSize(size.Width(), size.Height());
  ok_.Create("", 0, {}, this, kOk);
  grid_.Create("", 0, {}, this, kGrid);
}

bool CDispPrice::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  const bool purchase = m_purchase != 0;
  SetWindowText(purchase ? "前５回の仕入単価参照" : "前５回の適用売価参照");
  grid_.LoadTable(tables_, purchase ? "IDR_TBL_DISPPRICE_S" : "IDR_TBL_DISPPRICE");
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx, h = cell.cy;
  if (purchase) {
    // The purchase prices have no cost column: the dialog is narrower by it.
    ui::CRect shown;
    GetClientRect(&shown);
    SetDialogSize(46 * w, shown.Height());
  }
  ui::CRect client;
  GetClientRect(&client);
  // With w = 8 the purchase grid spans 8 to 292 and its button 300 to 356, in a dialog set to 368.
  grid_.MoveWindow(w, h, purchase ? 36 * w - w / 2 : 40 * w, 6 * h + h / 5);
  // Rows taller than the font would hide the last prices (the grid has no vertical scroll
  // bar): the grid takes the height of its five rows.
  grid_.put_VisibleRows(static_cast<int32_t>(kMaxRows));
  if (purchase)
    ok_.MoveWindow(38 * w - w / 2, h, 7 * w, 6 * h / 5);
  else
    ok_.MoveWindow(42 * w, h, client.Width() - 43 * w, 6 * h / 5);
  ok_.put_Text("OK");
  SetColumnFormats();
  ShowRows();
  return true;
}

void CDispPrice::SetColumnFormats() {
  grid_.SetCellAttr(0, "URIBI", kAttrDateFormat, -1,
                    com::Variant(m_eraDates != 0 ? "%N %n年 %M月 %D日" : "%Y/%02M/%02D"));
  static constexpr int32_t kPriceFormats[3] = {0x05008000, 0x05210000, 0x05220000};
  static constexpr int32_t kListFormats[3] = {0x03008000, 0x03210000, 0x03220000};
  // The date format above applies even when the decimals are out of range and the price formats
  // are left alone.
  if (m_priceDecimals < 0 || m_priceDecimals > 2)
    return;
  const auto d = static_cast<size_t>(m_priceDecimals);
  grid_.SetCellAttr(0, "BAIKA", kAttrFormat, -1, com::Variant(kPriceFormats[d]));
  if (m_purchase == 0)
    grid_.SetCellAttr(0, "GENKA", kAttrFormat, -1, com::Variant(kPriceFormats[d]));
  grid_.SetCellAttr(0, "HKAKAKU", kAttrFormat, -1, com::Variant(kListFormats[d]));
}

void CDispPrice::ShowRows() {
  grid_.ClearRows();
  const int32_t count = std::clamp<int32_t>(m_rowCount, 0, static_cast<int32_t>(kMaxRows));
  grid_.put_RowCount(count);
  for (int32_t i = 0; i < count; ++i) {
    const DispPriceRow& row = m_rows[static_cast<size_t>(i)];
    grid_.SetCellValue(0, "URIBI", i, com::Variant(row.date));
    grid_.SetCellValue(0, "BAIKA", i, com::Variant(row.price));
    grid_.SetCellValue(0, "ZEI", i, com::Variant(com::text::FromUtf16(row.Mark())));
    // With the cost switched off, the cell gets a default Currency, so the column itself stays.
    if (m_purchase == 0)
      grid_.SetCellValue(0, "GENKA", i, com::Variant(m_showCost != 0 ? row.cost : com::Currency()));
    grid_.SetCellValue(0, "HKAKAKU", i, com::Variant(row.listPrice));
    grid_.SetCellValue(0, "HINMEI", i, com::Variant(com::text::FromUtf16(row.Name())));
  }
  grid_.Redraw();
}

}  // namespace nuvclient
