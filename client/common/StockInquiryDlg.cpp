/*
 * Runs a modal dialog that shows one product's stock in one warehouse and hands the line's cases,
 * quantity, warehouse and display mode back through its public members. OnInitDialog resolves the
 * warehouse, fetches the figures and fills the grid; a change of warehouse repeats the fetch. The
 * private state entry_ splits the dialog in two: outside the entry the line's fields are open and
 * OK closes it, during the entry only the reserved figures are typed and OK stores them and stays.
 * SetEntry is the one place that switches between the two, and figures_ is the source the grid is
 * refilled from.
 */
#include "client/common/StockInquiryDlg.h"

#include <algorithm>
#include <cstdlib>

#include "client/common/AreaProfile.h"
#include "client/common/ButtonIcons.h"
#include "client/common/ComCheck.h"
#include "client/common/MasterKeys.h"
#include "client/common/Utility.h"
#include "client/common/ValueText.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/ui/UserProfile.h"
#include "platform/win/Profile.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace nuvclient {
namespace {

// Entry in the section setting_.section under which the display mode m_nZaikosu (0, 1 or 2) is
// kept between runs.
constexpr char kModeKey[] = "ZAIKOSU";
constexpr int32_t kAutoBox = 19105;
constexpr int32_t kAlwaysBox = 19106;
constexpr int32_t kReferenceButton = 19182;
using masters::kByCode;
using masters::kByHistoryId;
using masters::kMasterWarehouse;
constexpr int32_t kAttrStyle = 1;
constexpr int32_t kAttrStyleEx = 2;
// The two reserved figures are typed only during the entry, their editor opening at once.
constexpr uint32_t kReservedStyle = ui::CS_VCENTER | ui::CS_RIGHT;
constexpr uint32_t kReservedEntryStyle = kReservedStyle | ui::CS_EDITABLE | ui::CS_EDITONLY;
// The ten cells that get a number format in FillGrid. Seven are filled from Figures; SNUM, ZAIY
// and YZAI are worked out in Recompute.
constexpr std::array<const char*, 10> kValueCells = {"ZAI",   "ZAI2", "JZAN", "SNUM",  "HZAN",
                                                     "HZAN2", "ZAIY", "YZAI", "KSZAN", "KZAN"};

// A column the answer does not carry counts as 0 instead of failing the whole inquiry.
com::Currency Figure(const ado::Recordset& rows, const char* column) {
  if (rows.FieldIndex(column) < 0)
    return {};
  return nuvclient::ValueMoney(rows.GetValue(column));
}

com::Currency CellNumber(const com::Variant& value) {
  return nuvclient::ValueMoney(value);
}

// Accepts text with digit grouping: "1,234.5" is read as 1234.5 once commas and spaces are
// dropped. Text that is no number gives 0, not an error.
com::Currency ParseQuantity(const std::string& text) {
  std::string digits;
  for (const char c : text)
    if (c != ',' && c != ' ')
      digits.push_back(c);
  com::Currency value;
  return com::SUCCEEDED(com::Currency::FromText(digits, value)) ? value : com::Currency();
}

}  // namespace

CZaikoDlg::CZaikoDlg(const ui::ResourceModule* tables) : CZaikoDlg(tables, {"売上伝票", "J6360"}) {}

// Only registers the handlers; the controls they refer to are created later, in OnCreateControls.
// The handlers capture this, so they rely on the dialog staying where it is.
CZaikoDlg::CZaikoDlg(const ui::ResourceModule* tables, Setting setting)
    : ui::CNUVODialog(kTemplateId, nullptr), tables_(tables), setting_(setting) {
  OnEventDo<ui::ButtonEvents::Click>(kOkButton, [this] { OnClickOk(); });
  OnEventDo<ui::ButtonEvents::Click>(kCancelButton, [this] { EndDialog(ui::IDCANCEL); });
  OnEventDo<ui::ButtonEvents::Click>(kEntryButton, [this] { SetEntry(true); });
  OnEventDo<ui::EditEvents::FocusLost>(kCasesEdit, [this] { OnCasesLeft(); });
  OnEventDo<ui::EditEvents::FocusLost>(kQuantityEdit, [this] { OnQuantityLeft(); });
  OnEventDo<ui::EditEvents::FocusLost>(kWarehouseEdit, [this] { OnWarehouseLeft(); });
  OnEvent<ui::GridEvents::CellChanged>(
      kGrid, [this](int32_t, const std::string& key, int32_t, com::Variant*, com::Variant* typed,
                    int32_t, int32_t) {
        // A typed reserved figure goes into figures_ at once so that Recompute can show its effect
        // on the derived cells. Nothing is stored yet; that waits for OK in OnClickOk.
        if (typed != nullptr && (key == "ZAI2" || key == "HZAN2")) {
          (key == "ZAI2" ? figures_.zai2 : figures_.hzan2) = CellNumber(*typed);
          Recompute();
        }
        return true;
      });
  OnEvent<ui::GridEvents::CellMoved>(kGrid, [this](int32_t area, const std::string& key, int32_t) {
    // Moving onto a reserved figure starts the entry in that very cell. The test of entry_ keeps
    // moves made during the entry, where the grid is already open, from starting it again.
    if (!entry_ && area == 0 && (key == "ZAI2" || key == "HZAN2"))
      SetEntry(true, key);
    return true;
  });
  OnCommand(kAutoBox, [this] { OnModeBox(true); });
  OnCommand(kAlwaysBox, [this] { OnModeBox(false); });
  OnEventDo<ui::EditEvents::FocusGained>(
      kWarehouseEdit, [this] { SetStatusWindowText(CUtility::LoadMessageText(1987)); });
  OnEventDo<ui::EditEvents::FocusGained>(
      kCasesEdit, [this] { SetStatusWindowText(CUtility::LoadMessageText(1988)); });
  OnEventDo<ui::EditEvents::FocusGained>(
      kQuantityEdit, [this] { SetStatusWindowText(CUtility::LoadMessageText(1989)); });
  OnMessage(components::kMsgReferenceChosen, &CZaikoDlg::OnReferenceChosen);
  // Opens the reference list at the current warehouse code, or at "-1" when there is none. The
  // button's window handle goes along, and OnReferenceChosen accepts a choice only when it comes
  // back with that handle. Without a reader the click does nothing.
  OnEvent<ui::ButtonEvents::Click>(kReferenceButton, [this] {
    int32_t result = 0;
    if (reader_ &&
        com::SUCCEEDED(reader_->OpenRef(
            kByCode, com::Variant(m_strNEmsCode.empty() ? std::string("-1") : m_strNEmsCode),
            m_lDate, ui::ToWParam(GetSafeHwnd()), ui::ToWParam(reference_.GetSafeHwnd()),
            &result)) &&
        result == 1)
      MessageBox(CUtility::LoadMessageText(1795), setting_.caption,
                 ui::MB_OK | ui::MB_ICONINFORMATION);
    return true;
  });
}

CZaikoDlg::~CZaikoDlg() = default;

com::Currency CZaikoDlg::QuantityLimit(int16_t decimals) {
  // Currency counts in ten-thousandths, so the raw value for two decimals, 999999900, is
  // 99,999.99. Decimals outside 0 to 3 are clamped to the nearest entry, which keeps the index
  // within the table.
  static constexpr std::array<int64_t, 4> kRaw = {99999990000, 9999999000, 999999900, 99999990};
  return com::Currency::FromRaw(kRaw[static_cast<size_t>(std::clamp<int>(decimals, 0, 3))]);
}

// Throws a ComError when the front cannot be created. The raw answer pointer is handed straight to
// FiguresOf, which owns it from then on, so it must not be released here.
CZaikoDlg::Figures CZaikoDlg::ReadFigures(int32_t productOldId, int32_t warehouseOldId,
                                          int32_t date) {
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)) || !front)
    throw com::ComError(com::E_FAIL);
  com::IDispatch* answer = nullptr;
  const com::HRESULT hr = front->GetNDfDispZaiko(productOldId, warehouseOldId, date, &answer);
  return FiguresOf(hr, answer);
}

CZaikoDlg::Figures CZaikoDlg::FiguresOf(com::HRESULT hr, com::IDispatch* answer) {
  // The answer is attached before the result is checked: if Check throws, an object delivered
  // along with the failure is still released.
  const ado::RecordsetPtr rows =
      ado::Recordset::FromVariant(com::Variant(com::ComPtr<com::IDispatch>::Attach(answer)));
  Check(hr);
  Figures figures;
  // No recordset or an empty one is not an error: every figure stays 0.
  if (!rows || (rows->IsBOF() && rows->IsEOF()))
    return figures;
  rows->MoveFirst();
  figures.zai = Figure(*rows, "ZaikoZai");
  figures.jzan = Figure(*rows, "ZaikoJzan");
  figures.kzan = Figure(*rows, "ZaikoKzan");
  figures.hzan = Figure(*rows, "ZaikoHzan");
  figures.zai2 = Figure(*rows, "ZaikoZai2");
  figures.hzan2 = Figure(*rows, "ZaikoHzan2");
  figures.szan = Figure(*rows, "ZaikoSzan");
  return figures;
}

// Reads the grid's cell, not figures_, so the derived cells, which have no member of their own,
// can be asked for too.
com::Currency CZaikoDlg::Shown(std::string_view key) const {
  return CellNumber(grid_.GetCellValue(0, key, 0));
}

// All controls are made with an empty rectangle; Layout gives them their places once the dialog is
// initialised.
void CZaikoDlg::OnCreateControls() {
  warehouseEdit_.Create("", 0, {}, this, kWarehouseEdit);
  reference_.Create("", 0, {}, this, kReferenceButton);
  warehouseCaption_.Create("", ui::SS_LEFT, {}, this, 19183);
  perCaseCaption_.Create("入数", ui::SS_LEFT, {}, this, 19172);
  perCase_.Create("", ui::SS_RIGHT, {}, this, 19167);
  casesCaption_.Create("箱数(&H):", ui::SS_LEFT, {}, this, 19168);
  casesEdit_.Create("", 0, {}, this, kCasesEdit);
  quantityCaption_.Create("数　量(&I):", ui::SS_LEFT, {}, this, 19169);
  quantityEdit_.Create("", 0, {}, this, kQuantityEdit);
  grid_.Create("", ui::WS_TABSTOP, {}, this, kGrid);
  autoBox_.Create("数量項目欄で自動表示する。(&J)", ui::BS_AUTOCHECKBOX, {}, this, kAutoBox);
  alwaysBox_.Create("数値が入力済でも自動表示する。(&K)", ui::BS_AUTOCHECKBOX, {}, this,
                    kAlwaysBox);
  ok_.Create("", 0, {}, this, kOkButton);
  cancel_.Create("", 0, {}, this, kCancelButton);
  entryButton_.Create("", 0, {}, this, kEntryButton);
}

// The order matters: the grid needs its table and its row before values are set, the warehouse
// must be resolved before FetchFigures uses its id, and the field limits are set before
// ShowLineValues writes the texts.
bool CZaikoDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  SetWindowText("在庫数の照会");
  grid_.LoadTable(tables_, "IDR_TBL_ZAI");
  grid_.put_RowCount(1);
  Layout();
  try {
    m_nZaikosu = win::GetPrivateProfileInt(setting_.section, kModeKey, 0, LastUsedAreaFile());
  } catch (const win::ProfileError&) {
    // An unreadable profile counts as mode 0, the same as a missing entry.
    m_nZaikosu = 0;
  }
  OpenReader();
  if (reader_)
    LookUpWarehouse(kByHistoryId, std::to_string(m_lNEmsOldID));
  warehouseEdit_.put_Text(m_strNEmsCode);
  try {
    figures_ = FetchFigures();
  } catch (const com::ComError& error) {
    // The dialog still opens after a failed fetch; figures_ has kept its initial zeros.
    MessageBox(error.what(), setting_.caption, ui::MB_OK | ui::MB_ICONWARNING);
  }
  ButtonIcons::Set({{&ok_, ButtonIcons::kOk},
                    {&cancel_, ButtonIcons::kCancel},
                    {&entryButton_, ButtonIcons::kEdit}});
  ButtonIcons::SetReference(reference_);
  ok_.put_Text("OK");
  cancel_.put_Text("キャンセル");
  entryButton_.put_Text("修正");
  reference_.put_Text("参照");
  perCase_.SetWindowText(std::to_string(m_nIri));
  for (CStaticCaption* caption : {&perCaseCaption_, &casesCaption_, &quantityCaption_})
    caption->SetCaptionColor(ui::UserProfile::Color(4), ui::UserProfile::Color(9));
  SetUpEdits();
  // Mode 0 leaves both boxes clear and the second one disabled, 1 checks the first, 2 checks both.
  // OnModeBox turns the boxes back into the same numbers.
  autoBox_.SetCheck(m_nZaikosu >= 1 ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  alwaysBox_.SetCheck(m_nZaikosu == 2 ? ui::BST_CHECKED : ui::BST_UNCHECKED);
  alwaysBox_.EnableWindow(m_nZaikosu >= 1);
  // Fills the grid as well. ShowLineValues comes after it because it picks the field that gets the
  // focus from those left enabled.
  SetEntry(false);
  ShowLineValues();
  // False because ShowLineValues has already set the focus itself.
  return false;
}

// Everything is measured in character cells, so the dialog grows with the font. With a cell of 8
// by 16, a line is 24 high, the grid spans 48 to 290, the fields below start at 304, and the
// dialog becomes 272 by 448.
void CZaikoDlg::Layout() {
  const ui::CSize cell = GetCharCell();
  const int32_t w = cell.cx, h = cell.cy;
  const int32_t line = 3 * h / 2;
  warehouseEdit_.MoveWindow(w, h, 5 * w, line);
  reference_.MoveWindow(6 * w + w / 2, h, 4 * w, line);
  warehouseCaption_.MoveWindow(11 * w, h, 16 * w, line);
  grid_.MoveWindow(w, 3 * h, 22 * w + 2, 10 * line + 2);
  const int32_t below = 4 * h + 10 * line;
  perCaseCaption_.MoveWindow(w, below, 5 * w, line);
  perCase_.MoveWindow(6 * w, below, 5 * w, line);
  casesCaption_.MoveWindow(w, below + 2 * h, 5 * w, line);
  casesEdit_.MoveWindow(6 * w, below + 2 * h, 5 * w, line);
  quantityCaption_.MoveWindow(12 * w, below + 2 * h, 5 * w, line);
  quantityEdit_.MoveWindow(17 * w, below + 2 * h, 7 * w, line);
  autoBox_.MoveWindow(w, below + 4 * h, 20 * w, line);
  alwaysBox_.MoveWindow(2 * w, below + 6 * h, 20 * w, line);
  ok_.MoveWindow(25 * w, h, 8 * w, 2 * h);
  cancel_.MoveWindow(25 * w, 7 * h / 2, 8 * w, 2 * h);
  entryButton_.MoveWindow(25 * w, 6 * h, 8 * w, 2 * h);
  SetDialogSize(34 * w, below + 9 * h);
}

// On either failure reader_ ends up null, and that is what the rest of the dialog tests: the
// warehouse can then not be changed and the reference button is disabled, while the line's values
// can still be typed.
void CZaikoDlg::OpenReader() {
  if (com::FAILED(com::CreateInstance(components::kClsidMasterReader, reader_)) || !reader_) {
    reader_ = nullptr;
    Warn(386);
    return;
  }
  if (com::FAILED(reader_->SelectMaster(kMasterWarehouse, 0, 0))) {
    reader_ = nullptr;
    Warn(483);
  }
}

void CZaikoDlg::SetUpEdits() {
  warehouseEdit_.put_Limit(ui::INuvEditControl::kLimitLength, 4);
  warehouseEdit_.put_InputKind(1);
  warehouseEdit_.put_FillZero(true);
  warehouseEdit_.put_ImeMode(1);
  casesEdit_.put_ImeMode(1);
  casesEdit_.put_InputKind(4096);
  casesEdit_.put_Limit(ui::INuvEditControl::kLimitDigits, 4);
  casesEdit_.put_MaxBytes(4096);
  quantityEdit_.put_ImeMode(1);
  quantityEdit_.put_InputKind(4096);
  // Seven digits suffice for the largest whole quantity, 9,999,999; with decimals one more is
  // allowed. The limit on the value itself is QuantityLimit's.
  quantityEdit_.put_Limit(ui::INuvEditControl::kLimitDigits, m_nSketa > 0 ? 8 : 7);
  quantityEdit_.put_MaxBytes(4096);
  quantityEdit_.put_Decimals(m_nSketa);
  reference_.EnableWindow(reader_ != nullptr);
}

// With m_bRestricted set just one of the two fields is usable, chosen by m_bRestrictedToCases, and
// the other stays blank. Otherwise the quantity is open only while there are no cases, since it
// then follows from them: 5 cases of 12 show "5" and a locked 60.
void CZaikoDlg::ShowLineValues() {
  const bool cases = m_nIri != 0;
  casesEdit_.put_Text(m_nHako != 0 && !(m_bRestricted && !m_bRestrictedToCases)
                          ? std::to_string(m_nHako)
                          : std::string());
  quantityEdit_.put_Text(m_cySuryo != com::Currency() && !(m_bRestricted && m_bRestrictedToCases)
                             ? m_cySuryo.ToText()
                             : std::string());
  casesEdit_.EnableWindow(cases && !(m_bRestricted && !m_bRestrictedToCases));
  quantityEdit_.EnableWindow(!(m_bRestricted && m_bRestrictedToCases) &&
                             (m_bRestricted || m_nHako == 0));
  // Start item 40 asks for the cases and 41 for the quantity. Any other value picks the cases if
  // the product has a per-case count and either cases are present or no quantity is: per case 12,
  // no cases and quantity 7 start in the quantity. A disabled cases field gives way to the
  // quantity.
  const bool startInCases = m_nStartItem == 40 || (m_nStartItem != 41 && cases &&
                                                   (m_nHako != 0 || m_cySuryo == com::Currency()));
  if (startInCases && casesEdit_.IsWindowEnabled())
    casesEdit_.SetFocus();
  else
    quantityEdit_.SetFocus();
}

// Puts figures_ into row 0, overwriting what the cells held, with a number style chosen by the
// decimals, clamped to 0 to 3. The cells worked out from others are left to Recompute, which also
// redraws the grid.
void CZaikoDlg::FillGrid() {
  static constexpr std::array<int32_t, 4> kStyles = {0x4208000, 0x4210000, 0x4220000, 0x4240000};
  const int32_t style = kStyles[static_cast<size_t>(std::clamp<int>(m_nSketa, 0, 3))];
  for (const char* key : kValueCells) {
    const std::string_view k(key);
    const bool editable = k == "ZAI2" || k == "HZAN2" || k == "ZAIY";
    grid_.SetCellAttr(0, key, kAttrStyleEx, -1, com::Variant(style + (editable ? 0x20 : 0)));
  }
  grid_.SetCellValue(0, "ZAI", 0, com::Variant(figures_.zai));
  grid_.SetCellValue(0, "ZAI2", 0, com::Variant(figures_.zai2));
  grid_.SetCellValue(0, "JZAN", 0, com::Variant(figures_.jzan));
  grid_.SetCellValue(0, "HZAN", 0, com::Variant(figures_.hzan));
  grid_.SetCellValue(0, "HZAN2", 0, com::Variant(figures_.hzan2));
  grid_.SetCellValue(0, "KSZAN", 0, com::Variant(figures_.szan));
  grid_.SetCellValue(0, "KZAN", 0, com::Variant(figures_.kzan));
  Recompute();
}

// Example: stock 100, reserved 10 and order backlog 30 make 60 shippable; 50 on order less 5
// reserved make 45; the expected stock is 105. KSZAN and KZAN take no part in the sums.
void CZaikoDlg::Recompute() {
  // Shippable D = A - B - C, expected of orders G = E - F, expected stock H = D + G.
  const com::Currency shippable = figures_.zai - figures_.zai2 - figures_.jzan;
  const com::Currency ordered = figures_.hzan - figures_.hzan2;
  grid_.SetCellValue(0, "SNUM", 0, com::Variant(shippable));
  grid_.SetCellValue(0, "ZAIY", 0, com::Variant(ordered));
  grid_.SetCellValue(0, "YZAI", 0, com::Variant(shippable + ordered));
  grid_.Redraw();
}

// Returns false with id, code, name and caption untouched when there is no reader, the call fails
// or no row matches, so the caller can fall back on the previous warehouse. On success all four
// change together.
bool CZaikoDlg::LookUpWarehouse(int32_t keyKind, const std::string& key) {
  if (!reader_)
    return false;
  ado::RecordsetPtr rows;
  if (com::FAILED(reader_->GetMasterRs(keyKind, com::Variant(key), m_lDate, &rows)) || !rows ||
      (rows->IsBOF() && rows->IsEOF()))
    return false;
  rows->MoveFirst();
  m_lNEmsOldID = rows->GetValue("NEmsOldID").ToI4();
  m_strNEmsCode = rows->GetValue("NEmsCode").ToText();
  warehouseName_ = rows->GetValue("NEmsMei").ToText();
  warehouseCaption_.SetWindowText(warehouseName_);
  return true;
}

void CZaikoDlg::OnWarehouseLeft() {
  const std::string typed = warehouseEdit_.get_Text();
  // Leaving the field unchanged must not cost a lookup and a fetch.
  if (typed == m_strNEmsCode || !reader_)
    return;
  if (!LookUpWarehouse(kByCode, typed)) {
    Warn(1756);
    // m_strNEmsCode still holds the last warehouse found, so the field returns to it and gets the
    // focus back.
    warehouseEdit_.put_Text(m_strNEmsCode);
    warehouseEdit_.SetFocus();
    return;
  }
  // Shows the code as the master row spells it, which also makes the next comparison with
  // m_strNEmsCode come out equal.
  warehouseEdit_.put_Text(m_strNEmsCode);
  try {
    figures_ = FetchFigures();
  } catch (const com::ComError& error) {
    MessageBox(error.what(), setting_.caption, ui::MB_OK | ui::MB_ICONWARNING);
  }
  FillGrid();
}

void CZaikoDlg::OnCasesLeft() {
  const int16_t cases = static_cast<int16_t>(std::atoi(casesEdit_.get_Text().c_str()));
  // On a restricted line the cases are kept by themselves; no quantity is worked out from them.
  if (m_bRestricted) {
    m_nHako = cases;
    return;
  }
  com::Currency quantity;
  // The multiplication is tested first, so the limits are compared only with a valid product. 5
  // cases of 12 give 60; 9999 cases of 1000 give 9,999,000, which passes without decimals but
  // exceeds the 999,999.9 allowed with one.
  if (com::FAILED(com::Currency::Multiply(com::Currency::Int(cases), com::Currency::Int(m_nIri),
                                          quantity)) ||
      quantity > QuantityLimit(m_nSketa) || quantity < -QuantityLimit(m_nSketa)) {
    Warn(1801);
    casesEdit_.put_Text("");
    quantityEdit_.put_Text("");
    casesEdit_.SetFocus();
    return;
  }
  m_nHako = cases;
  // Zero cases leave the quantity as it is and open its field for typing; other cases overwrite it
  // and lock the field.
  if (cases != 0) {
    m_cySuryo = quantity;
    quantityEdit_.put_Text(quantity.ToText());
  }
  quantityEdit_.EnableWindow(cases == 0);
}

void CZaikoDlg::OnQuantityLeft() {
  m_cySuryo = ParseQuantity(quantityEdit_.get_Text());
}

// Called for both boxes; only the first one enables or disables the second. Clearing the first
// gives mode 0 but leaves the second's check mark in place, so checking the first again brings
// back mode 2.
void CZaikoDlg::OnModeBox(bool first) {
  const bool on = autoBox_.GetCheck() == ui::BST_CHECKED;
  if (first)
    alwaysBox_.EnableWindow(on);
  m_nZaikosu = !on ? 0 : alwaysBox_.GetCheck() == ui::BST_CHECKED ? 2 : 1;
  SetStatusWindowText(CUtility::LoadMessageText(first ? 1990 : 1991));
}

// Switches the whole dialog between showing and entry. entry_ is set first because the CellMoved
// handler tests it, and the cell styles are set before FillGrid refills and redraws the grid. The
// cell argument matters only when switching on.
void CZaikoDlg::SetEntry(bool on, const std::string& cell) {
  entry_ = on;
  ok_.put_Text(on ? "登録(&S)" : "OK");
  ButtonIcons::Set(ok_, on ? ButtonIcons::kRegister : ButtonIcons::kOk, ButtonIcons::Shown());
  for (const char* key : {"ZAI2", "HZAN2"})
    grid_.SetCellAttr(
        0, key, kAttrStyle, -1,
        com::Variant(static_cast<int32_t>(on ? kReservedEntryStyle : kReservedStyle)));
  FillGrid();
  // Outside the entry the figures are only shown: Tab passes the grid by (entering it would
  // make its first cell current and start the entry), a click still starts it.
  grid_.ModifyStyle(on ? 0 : ui::WS_TABSTOP, on ? ui::WS_TABSTOP : 0);
  // During the entry these inputs are locked, so the warehouse the reserved figures belong to
  // cannot change before they are stored.
  for (ui::CWnd* input : std::initializer_list<ui::CWnd*>{
           &warehouseEdit_, &autoBox_, &reference_, &entryButton_, &casesEdit_, &quantityEdit_})
    input->EnableWindow(!on);
  if (on) {
    grid_.SetFocus();
    grid_.SetCurCell(0, cell, 0);
    return;
  }
  // The loop above has just enabled its inputs without conditions, so the rules for the cases, the
  // quantity and the reference button have to be applied again here, after it.
  alwaysBox_.EnableWindow(autoBox_.GetCheck() == ui::BST_CHECKED);
  casesEdit_.EnableWindow(m_nIri != 0 && !(m_bRestricted && !m_bRestrictedToCases));
  quantityEdit_.EnableWindow(!(m_bRestricted && m_bRestrictedToCases) &&
                             (m_bRestricted || m_nHako == 0));
  reference_.EnableWindow(reader_ != nullptr);
}

// Builds a single row in memory, keyed by product and warehouse, and passes it to the stock
// closing component. The two quantities are read from the grid cells. A COM failure is shown to
// the user and reported as false.
bool CZaikoDlg::StoreReserved() {
  try {
    com::ComPtr<components::IStockClosing> closing;
    if (com::FAILED(com::CreateInstance(components::kClsidStockClosing, closing)) || !closing)
      throw com::ComError(com::E_FAIL);
    ado::RecordsetPtr row = database::SchemaCatalogue::Instance().EmptyRecordset("NZmsNSmsmOldID");
    row->AddNew();
    row->SetValue("NZmsNSmsmOldID", com::Variant(m_lNSmsmOldID));
    row->SetValue("NZmsNEmsSoOldID", com::Variant(m_lNEmsOldID));
    row->SetValue("NZmsZai2", com::Variant(CellNumber(grid_.GetCellValue(0, "ZAI2", 0))));
    row->SetValue("NZmsHzan2", com::Variant(CellNumber(grid_.GetCellValue(0, "HZAN2", 0))));
    row->Update();
    Check(closing->StoreReservedStock(row.get(), -1, -1));
    return true;
  } catch (const com::ComError& error) {
    MessageBox(error.what(), setting_.caption, ui::MB_OK | ui::MB_ICONWARNING);
    return false;
  }
}

void CZaikoDlg::OnClickOk() {
  if (entry_) {
    // Closes the open cell editor first, so that a figure still being typed is in its cell when
    // StoreReserved reads it.
    grid_.EndEdit();
    // After a successful store the figures are read anew. This has to precede SetEntry, which
    // refills the grid from figures_.
    if (StoreReserved())
      figures_ = FetchFigures();
    SetEntry(false);
    quantityEdit_.SetFocus();
    return;
  }
  // Takes in the quantity text once more, so closing does not depend on the field having lost the
  // focus before.
  OnQuantityLeft();
  try {
    // Written only on this way out; Cancel leaves the saved mode as it was.
    win::WritePrivateProfileString(setting_.section, kModeKey, std::to_string(m_nZaikosu),
                                   LastUsedAreaFile());
  } catch (const win::ProfileError&) {
    // The mode is a convenience: an unwritable file keeps the one before.
  }
  EndDialog(ui::IDOK);
}

void CZaikoDlg::Warn(int32_t number) {
  MessageBox(CUtility::LoadMessageText(number), setting_.caption, ui::MB_OK | ui::MB_ICONWARNING);
}

ui::LRESULT CZaikoDlg::OnReferenceChosen(ui::WPARAM wParam, ui::LPARAM lParam) {
  // lParam carries a reference that this handler takes over. It is attached before the checks, so
  // a message that is then ignored still has its row released.
  const ado::RecordsetPtr row =
      ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(lParam));
  if (ui::HwndFromParam(wParam) != reference_.GetSafeHwnd() || !row)
    return 0;
  warehouseEdit_.put_Text(row->GetValue("NEmsCode").ToText());
  // A chosen warehouse takes the same path as a typed one: lookup, new figures, refilled grid.
  OnWarehouseLeft();
  return 0;
}

// The texts from 1987 to 1991 are the ones the status line shows for the same controls. For a
// control not in the table no help appears, yet the request still counts as handled.
bool CZaikoDlg::OnHelpInfo(ui::HELPINFO* info) {
  static constexpr std::array<std::pair<int32_t, int32_t>, 8> kHelp = {{{kWarehouseEdit, 1987},
                                                                        {kReferenceButton, 1987},
                                                                        {kCasesEdit, 1988},
                                                                        {kQuantityEdit, 1989},
                                                                        {kAutoBox, 1990},
                                                                        {kAlwaysBox, 1991},
                                                                        {kOkButton, 1992},
                                                                        {kCancelButton, 1993}}};
  for (const auto& [id, number] : kHelp)
    if (info->iCtrlId == id)
      ShowContextHelp(CUtility::LoadMessageFormat(number), ui::CWnd::FromHandle(info->hItemHandle));
  return true;
}

}  // namespace nuvclient
