#include "client/sales/J6360View.h"

#include <cstdio>
#include <vector>

#include "client/common/NuvButton.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "client/common/StaticCaption.h"
#include "client/common/StaticEx.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Static.h"
#include "platform/ui/UserProfile.h"

namespace j6360 {
namespace {

enum class Kind { kStatic, kCaption, kField, kDate, kButton, kGrid, kGroup, kCheck, kCombo, kEdit };

struct ControlLayout {
  int32_t id;
  Kind kind;
  const char* text;
};

// The form's controls in their tab order.
constexpr ControlLayout kControls[] = {
    {19246, Kind::kStatic, "自動付番情報"},
    {19005, Kind::kCaption, "伝　区"},
    {19100, Kind::kField, ""},
    {19004, Kind::kCaption, ""},
    {19006, Kind::kCaption, "売　上　日"},
    {19007, Kind::kDate, ""},
    {19008, Kind::kCaption, "請　求　日"},
    {19009, Kind::kDate, ""},
    {19010, Kind::kCaption, "伝票番号"},
    {19101, Kind::kField, ""},
    {19012, Kind::kCaption, "得意先コード"},
    {19099, Kind::kField, ""},
    {19014, Kind::kButton, ""},
    {19015, Kind::kCaption, "見積番号"},
    {19092, Kind::kField, ""},
    {19067, Kind::kButton, ""},
    {19016, Kind::kCaption, "受注番号"},
    {19093, Kind::kField, ""},
    {19070, Kind::kButton, ""},
    {19251, Kind::kCaption, "出荷番号"},
    {19252, Kind::kField, ""},
    {19073, Kind::kButton, ""},
    {19249, Kind::kGroup, "着荷日(&D):"},
    {19105, Kind::kCheck, ""},
    {19013, Kind::kDate, ""},
    {19021, Kind::kButton, "登録(&S)"},
    {19041, Kind::kButton, "リセット(&R)"},
    {19072, Kind::kButton, "検索終了(&E)"},
    {19019, Kind::kCaption, "先方担当者"},
    {19087, Kind::kField, ""},
    {19026, Kind::kCaption, "担当者"},
    {19082, Kind::kField, ""},
    {19028, Kind::kButton, ""},
    {19029, Kind::kCaption, ""},
    {19030, Kind::kCaption, "部　門"},
    {19083, Kind::kField, ""},
    {19032, Kind::kButton, ""},
    {19033, Kind::kCaption, ""},
    {19027, Kind::kCaption, "プロジェクト2"},
    {19084, Kind::kField, ""},
    {19035, Kind::kButton, ""},
    {19040, Kind::kCaption, ""},
    {19031, Kind::kCaption, "プロジェクト3"},
    {19094, Kind::kField, ""},
    {19039, Kind::kButton, ""},
    {19042, Kind::kCaption, ""},
    {19034, Kind::kCaption, "摘　要"},
    {19088, Kind::kField, ""},
    {19036, Kind::kButton, ""},
    {19037, Kind::kCaption, "分類コード"},
    {19089, Kind::kField, ""},
    {19038, Kind::kCaption, "伝票区分"},
    {19090, Kind::kField, ""},
    {19050, Kind::kCaption, "直送先コード"},
    {19086, Kind::kField, ""},
    {19052, Kind::kButton, ""},
    {19177, Kind::kGrid, ""},
    {19178, Kind::kGrid, ""},
    {19000, Kind::kGrid, ""},
    {19066, Kind::kCaption, "明細数"},
    {19065, Kind::kCaption, ""},
    {19053, Kind::kCaption, " 金額合計"},
    {19059, Kind::kCaption, ""},
    {19055, Kind::kCaption, " 消費税等"},
    {19091, Kind::kCaption, ""},
    {19057, Kind::kCaption, " 税込合計"},
    {19060, Kind::kCaption, ""},
    {19054, Kind::kCaption, " 原価合計"},
    {19061, Kind::kCaption, ""},
    {19056, Kind::kCaption, " 粗利益"},
    {19062, Kind::kCaption, ""},
    {19058, Kind::kCaption, " 利益率％"},
    {19063, Kind::kCaption, ""},
    {19017, Kind::kCaption, "請求状態"},
    {19095, Kind::kCaption, ""},
    {19071, Kind::kCaption, " 消費税等(&T)"},
    {19108, Kind::kCombo, ""},
    {19080, Kind::kEdit, ""},
    {19085, Kind::kEdit, ""},
    {19097, Kind::kEdit, ""},
    {19098, Kind::kField, ""},
    {19102, Kind::kField, ""},
    {19118, Kind::kButton, ""},
};

// The captions drawn in the label colours.
constexpr int32_t kColoredCaptions[] = {
    19005, 19006, 19008, 19010, 19012, 19015, 19016, 19251, 19019, 19026, 19030, 19027, 19031,
    19034, 19037, 19038, 19050, 19066, 19053, 19055, 19057, 19054, 19056, 19058, 19017, 19071};

// Kept out of sight until a later step of the form brings them over a field.
constexpr int32_t kHidden[] = {19017, 19095, 19098, 19102, 19118, 19085, 19097, 19072};

std::unique_ptr<ui::CWnd> MakeControl(const ControlLayout& control, ui::CWnd* parent) {
  const ui::CRect none{};
  switch (control.kind) {
    case Kind::kStatic: {
      auto c = std::make_unique<ui::CStatic>();
      c->Create(control.text, ui::SS_LEFT, none, parent, control.id);
      return c;
    }
    case Kind::kCaption: {
      auto c = std::make_unique<nuvclient::CStaticCaption>();
      c->Create(control.text, ui::SS_LEFT, none, parent, control.id);
      return c;
    }
    case Kind::kField: {
      auto c = std::make_unique<nuvclient::CStaticEx>();
      c->Create(0, none, parent, control.id);
      return c;
    }
    case Kind::kDate: {
      auto c = std::make_unique<nuvclient::CNuvDateTimeCtrl>();
      c->Create("", 0, none, parent, control.id);
      return c;
    }
    case Kind::kButton: {
      auto c = std::make_unique<nuvclient::CNuvButton>();
      c->Create(control.text, 0, none, parent, control.id);
      return c;
    }
    case Kind::kGrid: {
      auto c = std::make_unique<nuvclient::CNuvTbl2>();
      c->Create("", 0, none, parent, control.id);
      return c;
    }
    case Kind::kGroup: {
      auto c = std::make_unique<ui::CButton>();
      c->Create(control.text, ui::BS_GROUPBOX, none, parent, control.id);
      return c;
    }
    case Kind::kCheck: {
      auto c = std::make_unique<ui::CButton>();
      c->Create(control.text, ui::BS_AUTOCHECKBOX, none, parent, control.id);
      return c;
    }
    case Kind::kCombo: {
      auto c = std::make_unique<ui::CComboBox>();
      c->Create(ui::CBS_DROPDOWNLIST, none, parent, control.id);
      return c;
    }
    case Kind::kEdit: {
      auto c = std::make_unique<nuvclient::CNuvEdit>();
      c->Create("", 0, none, parent, control.id);
      return c;
    }
  }
  return nullptr;
}

}  // namespace

CJ6360View::CJ6360View() : ui::CFormView(kFormId) {
  OnMessage(ui::kMsgPreferredSize, &CJ6360View::OnPreferredSize);
  OnMessage(kMsgRegisteredNumber, &CJ6360View::OnRegisteredNumber);
  OnMessage(kMsgRegistReport, &CJ6360View::OnRegistReport);
}

CJ6360View::~CJ6360View() = default;

CJ6360Doc* CJ6360View::GetDocument() const {
  return static_cast<CJ6360Doc*>(ui::CView::GetDocument());
}

nuvclient::CNuvTbl2* CJ6360View::detailGrid() const {
  const auto it = controls_.find(19000);
  return it == controls_.end() ? nullptr : static_cast<nuvclient::CNuvTbl2*>(it->second.get());
}

void CJ6360View::OnCreateControls() {
  for (const ControlLayout& control : kControls)
    controls_[control.id] = MakeControl(control, this);
}

void CJ6360View::OnInitialUpdate() {
  ui::CFormView::OnInitialUpdate();
  if (CJ6360Doc* doc = GetDocument())
    doc->SetView(this);
  font_ = ui::CFont(ui::UserProfile::ScreenFont());
  SetFont(font_, false);
  for (auto& [id, control] : controls_)
    control->SetFont(font_, false);
  MeasureFont();
  labelText_ = ui::UserProfile::Color(4);
  labelBack_ = ui::UserProfile::Color(9);
  AskHostForStockDate();
  LoadDocumentLists();
  LoadUserRights();
  LoadGrids();
  LayoutForm();
  FillTaxRateBox();
  ApplyCaptionColors();
  if (ui::CWnd* taxBox = GetDlgItem(19108))
    taxBox->EnableWindow(false);
  if (ui::CWnd* editor = GetDlgItem(19080)) {
    editor->SetWindowText("");
    editor->EnableWindow(false);
  }
  // The new slip with its tax lines preset is the slip as loaded: nothing typed yet.
  if (CJ6360Doc* doc = GetDocument())
    doc->SaveSlip();
}

void CJ6360View::MeasureFont() {
  ui::CClientDC dc(this);
  const ui::CFont old = dc.SelectObject(font_);
  const ui::CSize cell = dc.GetTextExtent("Ｗ");
  dc.SelectObject(old);
  cellW_ = cell.cx;
  cellH_ = cell.cy;
  marginX_ = cellW_ + cellW_ / 2;
  marginY_ = cellH_ + cellH_ / 2;
}

void CJ6360View::LoadGrids() {
  const struct {
    int32_t id;
    const char* table;
  } grids[] = {{19000, "IDR_TABLE2"}, {19177, "IDR_TBL_AITE"}, {19178, "IDR_TBL_CHOK"}};
  for (const auto& g : grids)
    static_cast<nuvclient::CNuvTbl2*>(controls_.at(g.id).get())->LoadTable(&Resources(), g.table);
  nuvclient::CNuvTbl2* detail = detailGrid();
  detail->put_RowCount(CJ6360Doc::kLines);
  detail->put_MaxRows(CJ6360Doc::kLines);
  gridLines_ = 2;
}

// The host's list says whether stock periods are closed: then the carry-over date is asked for
// (0), else it is not used (-1).
void CJ6360View::AskHostForStockDate() {
  CJ6360Doc* doc = GetDocument();
  ui::CWnd* host = GetTopLevelFrame();
  if (doc == nullptr || host == nullptr)
    return;
  doc->SetStockCarryOverDate(-1);
  const auto count = static_cast<int32_t>(host->SendMessage(ui::kMsgEntryList, 0, 0));
  if (count <= 0 || count > 4096)
    return;
  std::vector<ui::HostEntry> entries(static_cast<size_t>(count));
  host->SendMessage(ui::kMsgEntryList, reinterpret_cast<ui::WPARAM>(entries.data()), 0);
  for (const ui::HostEntry& entry : entries) {
    if (entry.words[0] == 4 && static_cast<uint16_t>(entry.words[33]) == 0xFFFF)
      doc->SetStockCarryOverDate(0);
  }
}

void CJ6360View::LoadDocumentLists() {
  CJ6360Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  if (doc->StockCarryOverDate() == 0)
    doc->LoadStockCarryOverDate();
  try {
    doc->LoadProjectClasses();
    doc->LoadUserItemNames();
  } catch (const com::ComError& error) {
    doc->ReportComError(error);
  }
  doc->LoadUserAuthority();
}

void CJ6360View::LoadUserRights() {
  CJ6360Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  const std::string user = ui::UserProfile::LoginUserId();
  try {
    rightApprove_ = doc->HasApprovalRight(user, {});
    rightFusen_ = doc->HasUserRight(user);
  } catch (const com::ComError& error) {
    doc->ReportComError(error);
  }
}

// The slip's tax rates, "  10%" and the reduced "   8%※", with the period of the sales date
// chosen.
void CJ6360View::FillTaxRateBox() {
  CJ6360Doc* doc = GetDocument();
  auto* box = dynamic_cast<ui::CComboBox*>(GetDlgItem(19108));
  if (doc == nullptr || box == nullptr)
    return;
  box->ResetContent();
  doc->LoadTaxRates();
  int added = 0;
  for (const SlipAmounts::TaxEntry& entry : doc->amounts().entries()) {
    if (added >= 20 || entry.rate <= Currency())
      break;
    const auto percent = static_cast<int>((entry.rate * Currency::Int(100)).ToInt64());
    char text[32];
    std::snprintf(text, sizeof text, percent < 10 ? "   %d%%%s" : "  %d%%%s", percent,
                  entry.reduced ? "※" : "");
    box->AddString(text);
    ++added;
  }
  doc->SelectTaxPeriod(doc->working().header.NDfhYmd1);
  box->SetCurSel(doc->taxPeriodIndex());
}

void CJ6360View::ApplyCaptionColors() {
  for (const int32_t id : kColoredCaptions) {
    if (auto* caption = dynamic_cast<nuvclient::CStaticCaption*>(controls_.at(id).get()))
      caption->SetCaptionColor(labelText_, labelBack_);
  }
}

void CJ6360View::Place(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (ui::CWnd* control = GetDlgItem(id))
    control->MoveWindow(x, y, width, height, false);
}

void CJ6360View::LayoutForm() {
  layoutDone_ = true;
  const int32_t W = cellW_, H = cellH_, X0 = marginX_;
  const int32_t ch = 3 * H / 2, fh = 5 * H / 3;
  const int32_t ra = 8 * H / 3, rb = 8 * H / 3 + 3 * H / 2;
  const auto line = [&](int k) { return 8 * H / 3 + 7 * H + H / 4 - 5 * H / 6 + k * fh; };
  const auto pair = [&](int32_t caption, int32_t field, int32_t x, int32_t width) {
    Place(caption, x, ra, width, ch);
    Place(field, x, rb, width, fh);
  };
  Place(19246, X0, 8 * H / 3 - 3 * H / 2, 20 * W, ch);
  Place(19021, 44 * W, H / 2, 10 * W, fh);
  Place(19041, 54 * W + W / 2, H / 2, 10 * W, fh);
  Place(19005, X0, ra, 6 * W, ch);
  Place(19100, X0, rb, 2 * W - W / 2, fh);
  Place(19004, 2 * W + X0 - W / 2, rb, 4 * W + W / 2, fh);
  pair(19006, 19007, 8 * W, 10 * W);
  pair(19008, 19009, 18 * W, 10 * W);
  pair(19010, 19101, 28 * W, 5 * W);
  // The number fields with their reference buttons, each block 16 pixels further right.
  const struct {
    int32_t caption, field, button, x, width;
  } numbers[] = {{19012, 19099, 19014, 33 * W + W / 2, 8 * W},
                 {19015, 19092, 19067, 44 * W + W / 2, 5 * W},
                 {19016, 19093, 19070, 49 * W + W / 2 + 16, 5 * W},
                 {19251, 19252, 19073, 54 * W + W / 2 + 32, 5 * W}};
  for (const auto& n : numbers) {
    Place(n.caption, n.x, ra, n.width + 16, ch);
    Place(n.field, n.x, rb, n.width, fh);
    Place(n.button, n.x + n.width, rb, 16, fh);
  }
  Place(19249, 60 * W + W / 2 + 48, ra, 12 * W + W / 2, 4 * H);
  Place(19105, 61 * W + W / 2 + 48, rb, W, fh);
  Place(19013, 62 * W + W / 2 + 48, rb, 10 * W, fh);
  Place(19019, 26 * W, 7 * H, 7 * W, ch);
  Place(19087, 33 * W, 7 * H, 28 * W + 16, fh);
  // Employee, department and the two projects: caption, code, button, name.
  const int32_t rows[][4] = {{19026, 19082, 19028, 19029},
                             {19030, 19083, 19032, 19033},
                             {19027, 19084, 19035, 19040},
                             {19031, 19094, 19039, 19042}};
  for (int k = 0; k < 4; ++k) {
    // Captions as wide as the other header's, so "プロジェクト2" shows whole.
    Place(rows[k][0], 26 * W, line(k), 7 * W, ch);
    Place(rows[k][1], 33 * W, line(k), 9 * W, fh);
    Place(rows[k][2], 42 * W, line(k), 16, fh);
    Place(rows[k][3], 42 * W + 16, line(k), 19 * W, fh);
  }
  Place(19034, 26 * W, line(4), 7 * W, ch);
  Place(19088, 33 * W, line(4), 28 * W, fh);
  Place(19036, 61 * W, line(4), 16, fh);
  Place(19037, 63 * W, line(1), 6 * W, ch);
  Place(19089, 69 * W, line(1), 3 * W, fh);
  Place(19038, 63 * W, line(2), 6 * W, ch);
  Place(19090, 69 * W, line(2), 3 * W, fh);
  Place(19177, X0, 7 * H, 2 * W / 3 + 21 * W + 17, 11 * H - H / 3);
  const int32_t t = 7 * H / 3 + 14 * H + marginY_;
  Place(19050, X0, t, 2 * W / 3 + 7 * W, ch);
  Place(19086, 2 * W / 3 + 7 * W + X0, t, 14 * W, fh);
  Place(19052, 2 * W / 3 + 21 * W + X0, t, 16, fh);
  Place(19178, X0, t + fh, 2 * W / 3 + 21 * W + 17, 3 * H + H / 3);
  Place(19066, 30 * W, 13 * H / 6 + 5 * H / 6 + 18 * H - 3 * H / 2, 5 * W, ch);
  Place(19065, 30 * W, 13 * H / 6 + 5 * H / 6 + 18 * H, 5 * W, fh);
  const int32_t totals[][4] = {
      {19053, 19059, 19054, 19061}, {19055, 19091, 19056, 19062}, {19057, 19060, 19058, 19063}};
  for (int k = 0; k < 3; ++k) {
    Place(totals[k][0], 40 * W, t + k * fh, 8 * W, fh);
    Place(totals[k][1], 48 * W, t + k * fh, 8 * W, fh);
    Place(totals[k][2], 56 * W, t + k * fh, 8 * W, fh);
    Place(totals[k][3], 64 * W, t + k * fh, 8 * W, fh);
  }
  for (const int32_t id : kHidden)
    Place(id, -100, -100, 1, 1);
  ui::CRect client;
  GetClientRect(&client);
  PlaceBottom(client.Height());
}

// The detail grid and the bottom line follow the client height.
void CJ6360View::PlaceBottom(int32_t clientHeight) {
  const int32_t W = cellW_, H = cellH_;
  const int32_t top = marginY_ + 20 * H + 13 * H / 6;
  const int32_t bottom = clientHeight - 3 * H;
  if (gridLines_ >= 2 && gridLines_ <= 4)
    Place(19000, marginX_, top, 72 * W, std::max(H, bottom - H / 2 - top));
  Place(19071, 50 * W, bottom, 8 * W, 3 * H / 2);
  // The drop-down list opens below the box by itself; the box keeps the field height.
  Place(19108, 58 * W, bottom, 6 * W, 5 * H / 3);
  Place(19080, 64 * W, bottom, 8 * W, 5 * H / 3);
}

void CJ6360View::OnSize(ui::UINT type, int32_t cx, int32_t cy) {
  ui::CFormView::OnSize(type, cx, cy);
  if (layoutDone_ && GetDlgItem(19000) != nullptr)
    PlaceBottom(cy);
}

ui::LRESULT CJ6360View::OnPreferredSize(ui::WPARAM, ui::LPARAM lParam) {
  auto* info = reinterpret_cast<ui::MinMaxInfo*>(lParam);
  if (info == nullptr || cellW_ <= 0 || cellH_ <= 0)
    return 0;
  info->minTrackSize.x = 80 * cellW_;
  if (gridLines_ >= 2 && gridLines_ <= 4) {
    const int32_t rows = 35 + 3 * (gridLines_ - 2);
    info->minTrackSize.y = rows * cellH_ + 13 * cellH_ / 6 + marginY_;
  }
  return 0;
}

ui::LRESULT CJ6360View::OnRegisteredNumber(ui::WPARAM wParam, ui::LPARAM) {
  char text[64];
  std::snprintf(text, sizeof text, "先ほどの伝票は、伝票番号[%d]です", static_cast<int>(wParam));
  if (ui::CWnd* notice = GetDlgItem(19246))
    notice->SetWindowText(text);
  return 0;
}

ui::LRESULT CJ6360View::OnRegistReport(ui::WPARAM, ui::LPARAM) {
  if (CJ6360Doc* doc = GetDocument())
    doc->ShowPendingReports();
  return 0;
}

}  // namespace j6360
