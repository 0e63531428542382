/*
 * Runs the sales slip form: it creates and lays out the controls, wires commands, messages and
 * grid events to helper objects, and shows the document's slip in them. The constructor registers
 * the handlers, OnInitialUpdate later builds the helpers in dependency order, and a typed cell
 * then travels from the grid event through OnDetailCellChanged to the entry helpers and back into
 * the cell, the row display and the totals. The helpers share the document's store, order_.curItem
 * (the item holding the input) and flags_. Moves that must not happen inside a grid event are
 * posted to the form as messages and carried out afterwards.
 */
#include "client/sales/J6360View.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "client/common/ControlMessages.h"
#include "client/common/GuiFontInfo.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/NouhinDlg.h"
#include "client/common/NuvButton.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "client/common/StaticCaption.h"
#include "client/common/StaticEx.h"
#include "client/common/ValueText.h"
#include "client/sales/ArrivalDateField.h"
#include "client/sales/CellCommit.h"
#include "client/sales/CellGuidance.h"
#include "client/sales/CellMoves.h"
#include "client/sales/CompanyAmountRounding.h"
#include "client/sales/CompanyDateBounds.h"
#include "client/sales/CreditLimitCheck.h"
#include "client/sales/CustomerEntry.h"
#include "client/sales/DefaultSlipDate.h"
#include "client/sales/DiscountCommand.h"
#include "client/sales/FormCommands.h"
#include "client/sales/FormFrame.h"
#include "client/sales/FormLock.h"
#include "client/sales/FormulaRows.h"
#include "client/sales/GridRowCells.h"
#include "client/sales/HeaderArrangement.h"
#include "client/sales/HeaderDateChecks.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/HeaderFieldChecks.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderReferences.h"
#include "client/sales/HeaderState.h"
#include "client/sales/HeaderValues.h"
#include "client/sales/InputItemCommand.h"
#include "client/sales/J6360Classes.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Resources.h"
#include "client/sales/LineEntry.h"
#include "client/sales/LineTaxCode.h"
#include "client/sales/LinkedSlips.h"
#include "client/sales/MasterCodes.h"
#include "client/sales/ReferenceWindows.h"
#include "client/sales/RowCommands.h"
#include "client/sales/RowDisplay.h"
#include "client/sales/RowToolCommands.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SetProductCommand.h"
#include "client/sales/SlipAmounts.h"
#include "client/sales/SlipDisplay.h"
#include "client/sales/SlipNumberProposal.h"
#include "client/sales/SlipPrint.h"
#include "client/sales/SlipReferences.h"
#include "client/sales/TaxBoxEntry.h"
#include "client/slipkit/ApprovalStamp.h"
#include "client/slipkit/FormControl.h"
#include "client/slipkit/GridLayouts.h"
#include "client/slipkit/HostEntries.h"
#include "client/slipkit/LineDialogs.h"
#include "client/slipkit/ScreenFont.h"
#include "client/slipkit/SlipPrintRun.h"
#include "client/slipkit/StickyNoteTips.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/Static.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/ui/controls/DateControl.h"
#include "platform/ui/controls/EditControl.h"
#include "platform/ui/controls/GridControl.h"
#include "platform/ui/controls/MakerControls.h"
#include "server/framework/PartnerRoundingCoding.h"

namespace j6360 {
namespace {

// Posted to the view itself once it is up: the input goes to its first item.
constexpr ui::UINT kMsgStartPosition = 2350;
// The sales slip entry's topic in the help.
constexpr int32_t kHelpTopic = 13310001;

// Answers column key and row together, so that two cursor positions can be compared in one step,
// as the kMsgMoveToCell handler does. Without a grid the answer is an empty key and row -1.
std::pair<std::string, int32_t> CurrentCellOf(nuvclient::CNuvTbl2* grid) {
  int32_t row = -1, area = -1;
  std::string key = grid != nullptr ? grid->GetCurCell(&row, &area) : std::string();
  return {std::move(key), row};
}

using Kind = slipkit::ControlKind;
using ControlLayout = slipkit::ControlEntry;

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

}  // namespace

// Registration can come this early because the lambdas capture the form and look up a helper such
// as commands_ or headerNav_ when they run. The helpers themselves are made later, by
// OnInitialUpdate, so many handlers test the pointer first and do nothing while it is null.
CJ6360View::CJ6360View() : J6360Form(kFormId) {
  OnMessage(ui::kMsgPreferredSize, &CJ6360View::OnPreferredSize);
  OnMessage(kMsgRegisteredNumber, &CJ6360View::OnRegisteredNumber);
  OnMessage(kMsgRegistReport, &CJ6360View::OnRegistReport);
  RegisterCommands();
  RegisterEvents();
  RegisterSlipCommands();
  RegisterPrintCommands();
}

// Defined here, where the includes above make the helper types complete: std::unique_ptr needs the
// complete type to delete what it owns.
CJ6360View::~CJ6360View() = default;

ui::ViewClass J6360ViewClass() {
  return ui::RuntimeClassOf<CJ6360View, ui::CView>("CJ6360View");
}

// The cast is unchecked, so the form must be paired with a CJ6360Doc. A null document stays null
// through the cast, which is what the callers test for.
CJ6360Doc* CJ6360View::GetDocument() const {
  return static_cast<CJ6360Doc*>(ui::CView::GetDocument());
}

// Null until OnCreateControls has filled controls_. The unchecked cast relies on 19000 being
// listed as Kind::kGrid in kControls.
nuvclient::CNuvTbl2* CJ6360View::detailGrid() const {
  const auto it = controls_.find(19000);
  return it == controls_.end() ? nullptr : static_cast<nuvclient::CNuvTbl2*>(it->second.get());
}

// Fills controls_ from the table, in the table's order. Later code fetches some controls with
// controls_.at(id), which throws for an unknown id, so an id used that way must have its entry in
// kControls.
void CJ6360View::OnCreateControls() {
  for (const ControlLayout& control : kControls)
    controls_[control.id] = slipkit::MakeFormControl(control, this);
}

// The order of the steps matters: font, cell size, document lists, grids, helpers, layout, start
// values. Most steps use what an earlier one left in the members.
void CJ6360View::OnInitialUpdate() {
  ui::CFormView::OnInitialUpdate();
  // The document learns of the form and its flags before the steps below start calling it.
  if (CJ6360Doc* doc = GetDocument()) {
    doc->SetView(this);
    doc->SetFormFlags(&flags_);
  }
  // The font has to stand before MeasureFont, since the cell size is taken from it, and the frame
  // size, the layout and the floating editors all count in those cells.
  font_ = ui::CFont(ui::UserProfile::ScreenFont());
  SetFont(font_, false);
  for (auto& [id, control] : controls_)
    control->SetFont(font_, false);
  MeasureFont();
  FormFrame::SizeFrame(*this, cellW_, cellH_);
  labelText_ = ui::UserProfile::Color(4);
  labelBack_ = ui::UserProfile::Color(9);
  // Must precede LoadDocumentLists, which loads the carry-over date only when this step has set it
  // to 0.
  AskHostForStockDate();
  LoadDocumentLists();
  LoadUserRights();
  // The grids need their columns before MakeEntryHelpers runs, because that step may hide the cost
  // columns and binds the detail grid to the helpers.
  LoadGrids();
  MakeEntryHelpers();
  if (nuvclient::CNuvTbl2* grid = detailGrid(); grid != nullptr && GetDocument() != nullptr) {
    CJ6360Doc* doc = GetDocument();
    // The callback is asked for a row's note text; nullopt means the row has none. A row with
    // NDfFusenFlag 0 gives nullopt even if NDfFusenString still holds text.
    noteTips_ = std::make_unique<slipkit::StickyNoteTips>(
        [doc](int32_t row) -> std::optional<std::string> {
          const SalesSlipLine& line = *doc->GetRowPtr(row);
          if (line.NDfFusenFlag == 0)
            return std::nullopt;
          return line.NDfFusenString.Utf8();
        },
        *grid);
    noteTips_->Create(this);
  }
  // The preview is handed in as a callback, so SlipPrint can start it through the form's own print
  // preview command.
  print_ = std::make_unique<SlipPrint>(
      SlipPrint::Context{*this, flags_, GetDocument(), notice_, [this] { OnFilePrintPreview(); }});
  // lock_, like the other helpers, stays null if MakeEntryHelpers found no document or no grid,
  // hence the tests from here on.
  if (lock_) {
    lock_->CreateStatusPanes();
    lock_->ShowBillingState(0);
  }
  // Comes after MeasureFont, as each position is a multiple of the cell size. It also sets
  // layoutDone_, from which point OnSize may move controls.
  LayoutForm();
  if (commands_)
    commands_->PlaceStamp();
  // The dates come before the tax box: ShowDefaultDates writes NDfhYmd1 into the slip header, and
  // FillTaxRateBox picks the tax period by that date once the rates are loaded.
  ShowStartDates();
  FillTaxRateBox();
  ApplyCaptionColors();
  FormFrame::ShowButtonIcons(*this);
  // The tax box and its editor start disabled; ApplyTotals sets both again from each new
  // calculation of the totals.
  if (ui::CWnd* taxBox = GetDlgItem(19108))
    taxBox->EnableWindow(false);
  if (ui::CWnd* editor = GetDlgItem(19080)) {
    editor->SetWindowText("");
    editor->EnableWindow(false);
  }
  // A new slip: 検索終了 waits out of sight and takes no key (Alt+E is the 編集 menu's) until a
  // stored slip is shown.
  if (ui::CWnd* endSearch = GetDlgItem(19072))
    endSearch->EnableWindow(false);
  // The notice holds nothing until there is something to tell: not its resource text.
  SetDlgItemText(19246, "");
  if (headerNav_)
    headerNav_->ShowAutoNumber();
  // The new slip with its tax lines preset is the slip as loaded: nothing typed yet.
  if (CJ6360Doc* doc = GetDocument())
    doc->SaveSlip();
  // The code settings of the slip's date: the start position needs their lengths.
  ApplyCodeFormats();
  // Posted, not called, so the input is placed after this function has returned and the form is
  // up. The handler is registered in MakeHeaderDates, and so exists once the helpers have been
  // made.
  PostMessage(kMsgStartPosition);
}

// The clerk's input settings dialog; once it ran, the form reads the switches again.
void CJ6360View::OnInputSettings() {
  CJ6360Doc* doc = GetDocument();
  if (doc == nullptr || doc->OpenInputConfig() != 1)
    return;
  // The switches live in flags_, shared with the helpers, while commands_ and rowTools_ hold
  // settings of their own and have to be told separately to read them again.
  flags_.inputSwitches.Read();
  if (commands_)
    commands_->ReadInputSettings();
  if (rowTools_)
    rowTools_->ReadStockSetting();
}

// A new slip starts on the newest slip's date, within the company's data period.
void CJ6360View::ShowStartDates() {
  // Needs headerState_ for the date bounds, which MakeHeaderEntry reads, and commands_ to keep the
  // date for later use.
  if (!headerState_ || !commands_)
    return;
  commands_->defaultDate = InitDefaultDate(headerState_->bounds);
  ShowDefaultDates(commands_->defaultDate);
}

// The margins are one and a half cells in whole numbers: a cell 8 wide and 16 high gives margins
// of 12 and 24, and a width of 7 gives 7 + 3 = 10.
void CJ6360View::MeasureFont() {
  const slipkit::CharacterCell cell = slipkit::MeasureCell(*this, font_);
  cellW_ = cell.width;
  cellH_ = cell.height;
  marginX_ = cellW_ + cellW_ / 2;
  marginY_ = cellH_ + cellH_ / 2;
}

void CJ6360View::LoadGrids() {
  const struct {
    int32_t id;
    const char* table;
  } grids[] = {{19000, "IDR_TABLE2"}, {19177, "IDR_TBL_AITE"}, {19178, "IDR_TBL_CHOK"}};
  // Each of the three grids takes its columns from its own table resource. The at() call demands
  // that OnCreateControls has run.
  for (const auto& g : grids)
    static_cast<nuvclient::CNuvTbl2*>(controls_.at(g.id).get())->LoadTable(&Resources(), g.table);
  EmptyPartnerGrid(*static_cast<nuvclient::CNuvTbl2*>(controls_.at(19177).get()), true);
  nuvclient::CNuvTbl2* detail = detailGrid();
  detail->put_RowCount(CJ6360Doc::kLines);
  detail->put_MaxRows(CJ6360Doc::kLines);
  // Must agree with the layout just loaded: PlaceBottom and OnPreferredSize size the grid and the
  // window by this number and accept 2 to 4. SelectGridLayout changes it together with the layout.
  gridLines_ = 2;
}

// The host's list says whether stock periods are closed: then the carry-over date is asked for
// (0), else it is not used (-1).
void CJ6360View::AskHostForStockDate() {
  CJ6360Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  doc->SetStockCarryOverDate(slipkit::HostAsksForClosedDate(GetTopLevelFrame()) ? 0 : -1);
}

void CJ6360View::LoadDocumentLists() {
  CJ6360Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  if (doc->StockCarryOverDate() == 0)
    doc->LoadStockCarryOverDate();
  // One failing load ends the block, so the loads after it are skipped. The error is reported and
  // the form still opens, and the user's authority is read in either case because it stands after
  // the block.
  try {
    doc->LoadProjectClasses();
    doc->LoadUserItemNames();
    doc->slipDivisions().Load();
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
    // If the first question fails, the second is not asked and rightFusen_ keeps the value it had.
    // CommandStateNow later hands both rights to the command rules.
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
  // Emptied first, so that filling the box again does not double its lines.
  box->ResetContent();
  doc->LoadTaxRates();
  int added = 0;
  for (const SlipAmounts::TaxEntry& entry : doc->amounts().entries()) {
    // The first entry without a positive rate ends the list; it is not skipped. The lines
    // therefore follow the entries without a gap, up to 20 of them, and taxPeriodIndex() can serve
    // as the selection below.
    if (added >= 20 || entry.rate <= Currency())
      break;
    // A rate of 0.1 becomes 10 and is shown as "  10%"; a reduced 0.08 becomes 8 and is shown as "
    // 8%※". The extra blank before a one-digit rate lines the digits up.
    const auto percent = static_cast<int>((entry.rate * Currency::Int(100)).ToInt64());
    char text[32];
    std::snprintf(text, sizeof text, percent < 10 ? "   %d%%%s" : "  %d%%%s", percent,
                  entry.reduced ? "※" : "");
    box->AddString(text);
    ++added;
  }
  // Chosen only after LoadTaxRates, since the period is looked up among the rates. The header's
  // sales date was set by ShowStartDates just before.
  doc->SelectTaxPeriod(doc->working().header.NDfhYmd1);
  box->SetCurSel(doc->taxPeriodIndex());
}

void CJ6360View::ApplyCaptionColors() {
  for (const int32_t id : kColoredCaptions) {
    // An id in kColoredCaptions must also be in kControls, or at() throws. A control that is not a
    // CStaticCaption is passed over without colours.
    if (auto* caption = dynamic_cast<nuvclient::CStaticCaption*>(controls_.at(id).get()))
      caption->SetCaptionColor(labelText_, labelBack_);
  }
}

// Moves without repainting, as the false says, so that a whole layout can be set before anything
// is drawn again. An id without a control is ignored.
void CJ6360View::Place(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (ui::CWnd* control = GetDlgItem(id))
    control->MoveWindow(x, y, width, height, false);
}

void CJ6360View::LayoutForm() {
  // OnSize can arrive while the window is still being created, before a cell size is known; it
  // leaves the controls alone until this flag is set.
  layoutDone_ = true;
  const int32_t W = cellW_, H = cellH_, X0 = marginX_;
  // All sizes are whole-number fractions of the cell. With a cell of 8 by 16, a caption is 24 high
  // and a field 26, the caption line stands at 42 and the field line at 42 + 24 = 66.
  const int32_t ch = 3 * H / 2, fh = 5 * H / 3;
  const int32_t ra = 8 * H / 3, rb = 8 * H / 3 + 3 * H / 2;
  const auto line = [&](int k) { return 8 * H / 3 + 7 * H + H / 4 - 5 * H / 6 + k * fh; };
  // Puts a caption directly above its field, both with the same left edge and width.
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
    // The caption spans the field and its 16 pixel button. With a cell width of 8, the customer
    // field starts at 268 and is 64 wide, the button covers 332 to 348, and the caption is 80
    // wide.
    Place(n.caption, n.x, ra, n.width + 16, ch);
    Place(n.field, n.x, rb, n.width, fh);
    Place(n.button, n.x + n.width, rb, 16, fh);
  }
  // The approval stamp stands at the upper right, over the end of the first line: the arrival
  // date keeps its column just below the stamp.
  const int32_t arrival = slipkit::ApprovalStamp::Layout(W, H, 0).sealFrame.bottom + H / 4;
  // The frame comes first and its two controls stand inside it. The check box is one cell wide,
  // and the date begins exactly where it ends, at 62 and a half cells plus 48 pixels.
  Place(19249, 60 * W + W / 2 + 48, arrival, 12 * W + W / 2, 4 * H);
  Place(19105, 61 * W + W / 2 + 48, arrival + 3 * H / 2, W, fh);
  Place(19013, 62 * W + W / 2 + 48, arrival + 3 * H / 2, 10 * W, fh);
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
    // The columns meet without gaps: the code runs from 33 to 42 cells, the button takes the next
    // 16 pixels, and the name starts after it. A wider code field would cover its button.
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
  // Wide enough to end one pixel beyond the reference button of the delivery address below. With a
  // cell width of 8 the grid covers 12 to 202 and that button 185 to 201.
  Place(19177, X0, 7 * H, 2 * W / 3 + 21 * W + 17, 11 * H - H / 3);
  // The delivery address and the totals start at this same height, 285 for a cell height of 16, so
  // both blocks move together when it changes.
  const int32_t t = 7 * H / 3 + 14 * H + marginY_;
  Place(19050, X0, t, 2 * W / 3 + 7 * W, ch);
  Place(19086, 2 * W / 3 + 7 * W + X0, t, 14 * W, fh);
  Place(19052, 2 * W / 3 + 21 * W + X0, t, 16, fh);
  Place(19178, X0, t + fh, 2 * W / 3 + 21 * W + 17, 3 * H + H / 3);
  // The caption of the row count is placed one caption height above the number: 335 - 24 = 311 for
  // a cell height of 16.
  Place(19066, 30 * W, 13 * H / 6 + 5 * H / 6 + 18 * H - 3 * H / 2, 5 * W, ch);
  Place(19065, 30 * W, 13 * H / 6 + 5 * H / 6 + 18 * H, 5 * W, fh);
  const int32_t totals[][4] = {
      {19053, 19059, 19054, 19061}, {19055, 19091, 19056, 19062}, {19057, 19060, 19058, 19063}};
  // Each line of the totals holds two pairs of caption and value, all 8 cells wide: amount and
  // cost, tax and profit, total with tax and profit rate.
  for (int k = 0; k < 3; ++k) {
    Place(totals[k][0], 40 * W, t + k * fh, 8 * W, fh);
    Place(totals[k][1], 48 * W, t + k * fh, 8 * W, fh);
    Place(totals[k][2], 56 * W, t + k * fh, 8 * W, fh);
    Place(totals[k][3], 64 * W, t + k * fh, 8 * W, fh);
  }
  // These controls are moved outside the client area, not hidden, so they could still take a
  // shortcut key. That is why OnInitialUpdate also disables 19072.
  for (const int32_t id : kHidden)
    Place(id, -100, -100, 1, 1);
  ui::CRect client;
  GetClientRect(&client);
  PlaceBottom(client.Height());
}

// The detail grid and the bottom line follow the client height.
void CJ6360View::PlaceBottom(int32_t clientHeight) {
  // With a cell of 8 by 16 and a client height of 600, the grid starts at 24 + 320 + 34 = 378, the
  // bottom line stands at 552, and the grid is 552 - 8 - 378 = 166 high.
  const int32_t W = cellW_, H = cellH_;
  const int32_t top = marginY_ + 20 * H + 13 * H / 6;
  const int32_t bottom = clientHeight - 3 * H;
  // In a low window the height would turn negative: a client height of 400 gives 352 - 8 - 378 =
  // -34. One cell height is the least the grid is given.
  if (gridLines_ >= 2 && gridLines_ <= 4)
    Place(19000, marginX_, top, 72 * W, std::max(H, bottom - H / 2 - top));
  Place(19071, 50 * W, bottom, 8 * W, 3 * H / 2);
  // The drop-down list opens below the box by itself; the box keeps the field height.
  Place(19108, 58 * W, bottom, 6 * W, 5 * H / 3);
  Place(19080, 64 * W, bottom, 8 * W, 5 * H / 3);
}

void CJ6360View::OnSize(ui::UINT type, int32_t cx, int32_t cy) {
  ui::CFormView::OnSize(type, cx, cy);
  // Only the grid and the bottom line depend on the height; everything else keeps the place
  // LayoutForm gave it. The approval stamp is placed afresh as well.
  if (layoutDone_ && GetDlgItem(19000) != nullptr)
    PlaceBottom(cy);
  if (layoutDone_ && commands_)
    commands_->PlaceStamp();
}

// Fills in the smallest window size in the structure the sender passes by pointer. Until the font
// has been measured the structure is left as it came.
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

// wParam carries the slip number and a nonzero lParam selects the wording for an updated slip: 12
// with 1 shows "伝票番号[12]を更新しました". The buffer has room for either wording with the longest number.
ui::LRESULT CJ6360View::OnRegisteredNumber(ui::WPARAM wParam, ui::LPARAM updated) {
  char text[96];
  if (updated != 0)
    std::snprintf(text, sizeof text, "伝票番号[%d]を更新しました", static_cast<int>(wParam));
  else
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

namespace j6360 {
namespace {

constexpr ui::UINT kMsgHostNotice = 1245;
constexpr ui::UINT kMsgHostValue = 1246;
constexpr ui::UINT kMsgHeaderRightClick = 2030;
// Posted by the cell moves: the input goes back from the grid to the header's last item.
constexpr ui::UINT kMsgBackToHeader = 1198;

using nuvclient::ValueMoney;
using nuvclient::ValueText;

// A key for a window of a dialog opened over the form is the dialog's, not the form's.
bool InDialogOverForm(ui::CWnd* target, const ui::CWnd* form) {
  // Walks up from the window that has the key and stops at the form, so a dialog further out would
  // not count. Without this test, Alt+T and Alt+D typed in a dialog over the form would act on the
  // form below it.
  for (ui::CWnd* w = target; w != nullptr && w != form; w = w->GetParent())
    if (dynamic_cast<ui::CDialog*>(w) != nullptr)
      return true;
  return false;
}

}  // namespace

// Binds the menu commands and messages to the helpers. An enabling rule is registered for those
// commands of the table for which HasCommandRule says there is one.
void CJ6360View::RegisterCommands() {
  for (const CommandEntry& entry : Commands()) {
    const ui::UINT id = entry.id;
    if (!HasCommandRule(id))
      continue;
    OnUpdateCommandUI(id, [this, id](ui::CCmdUI& ui) {
      // The state is worked out afresh each time a menu item is updated. When QueryCommand has no
      // answer, the item is left as the framework has it.
      if (const std::optional<bool> enabled = QueryCommand(id))
        ui.Enable(*enabled);
    });
  }
  // Closed as the close box closes it: the host asks the form first (the close request).
  OnCommand(kCmdClose, [this] {
    if (ui::CFrameWnd* frame = GetParentFrame())
      frame->PostMessage(ui::WM_CLOSE);
  });
  OnCommand(kCmdSelectAll, [this] {
    if (nuvclient::CNuvTbl2* grid = detailGrid())
      grid->SelectRange(-1, -1, -1, -1);
  });
  // Works as a switch: each call turns the mode to its opposite, and the flag is shared with the
  // helpers that hold flags_.
  OnCommand(kCmdStickyNote, [this] { flags_.fusenMode = !flags_.fusenMode; });
  OnCommand(kCmdHelp, [this] { ui::UserProfile::OpenHelp(GetSafeHwnd(), kHelpTopic); });
  OnCommand(kCmdInputSettings, &CJ6360View::OnInputSettings);
  OnCommand(kCmdPrevPrices, &CJ6360View::OnPrevPrices);
  for (const ui::UINT id : RowToolCommands::Commands())
    OnCommand(id, [this, id] {
      if (rowTools_)
        rowTools_->Run(id);
    });
  OnCommand(kCmdInputItems, [this] {
    if (inputItems_)
      inputItems_->OnInputItem();
  });
  OnCommand(kCmdSetProduct, [this] {
    if (setProducts_)
      setProducts_->OnInputSethin();
  });
  OnCommand(kCmdCopy, [this] { rowCommands_->Copy(); });
  OnCommand(kCmdInsert, [this] { rowCommands_->Insert(); });
  OnCommand(kCmdDelete, [this] { rowCommands_->Delete(); });
  OnCommand(kCmdDiscountReverse, [this] { discount_->CalcDiscount(); });
  OnMessage(kMsgTakeOverRequest,
            [this](ui::WPARAM w, ui::LPARAM l) { return linked_->OnTakeOverRequest(w, l); });
  OnMessage(components::kMsgPendingSlipChosen,
            [this](ui::WPARAM w, ui::LPARAM l) { return linked_->OnSlipChosen(w, l); });
  OnCommand(kCmdReference, &CJ6360View::OnReferenceCommand);
  OnMessage(kMsgHostNotice, [](ui::WPARAM, ui::LPARAM) { return ui::LRESULT{0}; });
  OnMessage(kMsgHostValue, [this](ui::WPARAM w, ui::LPARAM) {
    // The host's value is kept as received and goes back to the host unread, in the close request
    // and in the slip result.
    flags_.hostValue = static_cast<int32_t>(w);
    return ui::LRESULT{0};
  });
  OnMessage(kMsgReturnToCell, &CJ6360View::OnReturnToCell);
  OnMessage(kMsgMoveToCell, [this](ui::WPARAM, ui::LPARAM) {
    // A cell the program chose meanwhile (a refused registration's line) wins over the move
    // the grid's event asked for.
    nuvclient::CNuvTbl2* grid = detailGrid();
    // The move is done only if the cursor still stands where it stood when moveLater asked. If it
    // was requested from row 3 and the program has since put the cursor on row 5, the positions
    // differ and the move is dropped.
    if (grid != nullptr && pendingMove_ && CurrentCellOf(grid) == pendingFrom_) {
      grid->SetCurCell(0, pendingMove_->first, pendingMove_->second);
      if (guidance_)
        guidance_->ShowCurrentCellHint();
    }
    // Cleared whether or not the move was made, so a later message cannot carry out an old target.
    pendingMove_.reset();
    return ui::LRESULT{0};
  });
  OnMessage(components::kMsgReferenceClosed, &CJ6360View::OnRefocusCell);
  OnMessage(components::kMsgReferenceChosen, &CJ6360View::OnReferenceChosen);
  OnMessage(kMsgRegistEvent, &CJ6360View::OnRegistNotify);
  RegisterHeaderMessages();
  // A right click reported by a header field and the standard context menu message end in the same
  // host menu.
  OnMessage(kMsgHeaderRightClick, [this](ui::WPARAM, ui::LPARAM) {
    ShowContextMenu();
    return ui::LRESULT{0};
  });
  OnMessage(ui::WM_CONTEXTMENU, [this](ui::WPARAM, ui::LPARAM) {
    ShowContextMenu();
    return ui::LRESULT{0};
  });
}

// The header's own messages: the navigation keys its editors and date controls report, the
// recheck of the item left, and a click on a field.
void CJ6360View::RegisterHeaderMessages() {
  // wParam holds the handle of the control that reports the key. The upper word of lParam goes on
  // as the key, the lower word as a yes or no.
  OnMessage(ui::NUVM_KEYNAVIGATE, [this](ui::WPARAM w, ui::LPARAM l) {
    if (!headerNav_)
      return ui::LRESULT{0};
    const auto bits = static_cast<uintptr_t>(l);
    // The arrival date handles its own navigation keys through arrivalDate_; the keys of the other
    // controls go to the header's walk.
    if (ui::CWnd* control = ui::CWnd::FromHandle(ui::HwndFromParam(w));
        control != nullptr && control->GetDlgCtrlID() == 19013 && arrivalDate_)
      return ui::LRESULT{arrivalDate_->OnNavigateKey(ui::HIWORD(bits), ui::LOWORD(bits) != 0)};
    return ui::LRESULT{
        headerNav_->OnNavigateKey(ui::HwndFromParam(w), ui::HIWORD(bits), ui::LOWORD(bits) != 0)};
  });
  OnMessage(kMsgBackToHeader, [this](ui::WPARAM, ui::LPARAM) {
    // The message was posted, so the input may have moved in the meantime. Stepping back is right
    // only while the first grid item is still the current one.
    if (headerNav_ && order_.curItem == kItemFirstGrid)
      headerNav_->MoveHeaderItem(-1);
    return ui::LRESULT{0};
  });
  OnMessage(kMsgRecheckItem, [this](ui::WPARAM, ui::LPARAM) {
    if (headerNav_)
      headerNav_->OnRecheckItem();
    return ui::LRESULT{0};
  });
  OnMessage(nuvclient::NUVM_FIELDCLICK, [this](ui::WPARAM w, ui::LPARAM) {
    // A slip the clerk may not change takes no field click.
    const j6360::CommandState state = CommandStateNow();
    if (flags_.formLocked || state.editState > 1 || state.approved)
      return ui::LRESULT{0};
    ui::CWnd* field = ui::CWnd::FromHandle(ui::HwndFromParam(w));
    const int32_t id = field != nullptr ? field->GetDlgCtrlID() : 0;
    // The estimate, order and shipment numbers belong to the linked slips and are handled there; a
    // click on another field goes to the header navigation.
    if (linked_ && (id == 19092 || id == 19093 || id == 19252))
      linked_->OnNumberFieldClick(id);
    else if (headerNav_ && field != nullptr)
      headerNav_->ClickField(id);
    return ui::LRESULT{0};
  });
}

// The hint follows the cursor wherever the walk puts it, not only where the clerk moved it.
void CJ6360View::BindCellHint() {
  OnEvent<ui::GridEvents::CellShown>(19000, [this](int32_t, const std::string&, int32_t) {
    if (guidance_)
      guidance_->ShowCurrentCellHint();
    return true;
  });
}

void CJ6360View::RegisterEvents() {
  // The list buttons beside the estimate, order-received and shipment numbers.
  static constexpr std::pair<int32_t, int16_t> kListButtons[] = {
      {19067, 90}, {19070, 80}, {19073, 25}};
  // The kinds must match those in OnReferenceCommand, which opens the same lists from the keyboard
  // or menu: 90 for estimates, 80 for orders received, 25 for shipments.
  for (const auto& [button, kind] : kListButtons) {
    OnEvent<ui::ButtonEvents::Click>(button, [this, kind] {
      linked_->OpenList(kind);
      return true;
    });
  }
  for (const int32_t id : kHeaderReferenceButtons) {
    OnEvent<ui::ButtonEvents::Click>(id, [this, id] { return OpenReferenceFromButton(id); });
  }
  OnEvent<ui::GridEvents::CellButton>(
      19000, [this](int32_t area, const std::string& key, int32_t row, int32_t) {
        referenceWindows_->OnGridReference(area, key, row, detailGrid()->GetSafeHwnd());
        return true;
      });
  OnEvent<ui::GridEvents::CellChanged>(
      19000, [this](int32_t, const std::string& key, int32_t row, com::Variant* old,
                    com::Variant* typed, int32_t editKey, int32_t) {
        if (old == nullptr || typed == nullptr)
          return true;
        // The flag belongs to one commit. It is cleared here, set by OnDetailCellChanged or what
        // it calls, and read as soon as that returns.
        commitRefused_ = false;
        OnDetailCellChanged(key, row, *old, *typed, editKey);
        // The grid stores what the handler leaves as the new value: the cell as the entry
        // wrote it, or the old value after a refusal.
        if (nuvclient::CNuvTbl2* grid = detailGrid()) {
          // If "10" was overtyped with "12" and accepted, the cell now holds what the entry wrote,
          // and that is stored. After a refusal the cell's present content is stored instead of
          // the typed text. If the cell still equals the old value without a refusal, the typed
          // value is left to stand.
          const com::Variant now = grid->GetCellValue(0, key, row);
          if (commitRefused_ || !(ValueText(now) == ValueText(*old)))
            *typed = now;
        }
        return true;
      });
  // A row the grid draws shows its line number (row 0 shows 1), from the form's first frame on,
  // whether or not the row was ever filled.
  OnEvent<ui::GridEvents::GetData>(19000, [this](int32_t area, int32_t row) {
    if (nuvclient::CNuvTbl2* grid = detailGrid(); grid != nullptr && row >= 0)
      grid->SetCellValue(area, "GYONO", row, com::Variant(std::to_string(row + 1)));
    return true;
  });
  OnEvent<ui::GridEvents::FocusGained>(19000, [this](int32_t) {
    if (guidance_)
      guidance_->ShowCurrentCellHint();
    return true;
  });
  // Runs after the cursor has moved. The row tools learn the new row first, then the discount
  // command gets the cell.
  OnEvent<ui::GridEvents::CellMoved>(19000, [this](int32_t, const std::string& key, int32_t row) {
    if (rowTools_)
      rowTools_->OnGridClick(row);
    if (discount_)
      discount_->OnCellClicked(key, row);
    return true;
  });
  OnEvent<ui::GridEvents::CellEntered>(19000,
                                       [this](int32_t area, const std::string& key, int32_t row) {
                                         if (guidance_)
                                           guidance_->OnGridCellEntered(area, key, row);
                                         return true;
                                       });
  BindCellHint();
  OnEvent<ui::GridEvents::BeforeCellMove>(
      19000, [this](int32_t, const std::string& key, int32_t row, bool* cancel) {
        // The veto comes from CellMoves: false from BeforeMove keeps the cursor where it is.
        // Without moves_ the grid moves by its own rules.
        if (moves_ && cancel != nullptr && !moves_->BeforeMove(key, row))
          *cancel = true;
        return true;
      });
  OnEvent<ui::GridEvents::KeyDown>(19000, [this](int32_t key, int32_t shift, int32_t, bool* go) {
    // Here false from KeyDown tells the grid not to handle the key itself, because the cell moves
    // have dealt with it.
    if (moves_ && go != nullptr && !moves_->KeyDown(key, shift))
      *go = false;
    return true;
  });
  OnEvent<ui::GridEvents::Mouse>(
      19000, [this](int32_t button, int32_t, int32_t, const std::string&, int32_t) {
        if (button == ui::MK_RBUTTON)
          ShowContextMenu();
        return true;
      });
  RegisterFocusEvents();
}

// The controls that take the input outside the floating editors and the grid: the three date
// controls, the tax-rate box and the tax editor.
void CJ6360View::RegisterFocusEvents() {
  // The item is copied into the lambda by an init-capture. The pair it comes from is gone after
  // the loop, so a reference to it would dangle when the event arrives.
  for (const auto& [id, item] : {std::pair{19007, kItemSalesDate}, {19009, kItemBillingDate}})
    OnEventDo<ui::DateEvents::FocusGained>(id, [this, item = item] {
      if (headerNav_)
        headerNav_->OnDateFocus(item);
    });
  OnEventDo<ui::DateEvents::FocusGained>(19013, [this] {
    if (arrivalDate_)
      arrivalDate_->OnArrivalDateFocus();
  });
  OnControl(ui::CBN_SELCHANGE, kTaxBox, [this] {
    if (taxBox_)
      taxBox_->OnSelChange();
  });
  OnControl(ui::CBN_SETFOCUS, kTaxBox, [this] {
    if (taxBox_)
      taxBox_->OnBoxFocus();
  });
  OnEventDo<ui::EditEvents::FocusGained>(19080, [this] {
    if (taxBox_)
      taxBox_->OnEditorFocus();
  });
  // Leaving the tax editor commits its text, so a typed tax takes effect without a separate
  // confirmation.
  OnEventDo<ui::EditEvents::FocusLost>(19080, [this] {
    if (taxBox_)
      taxBox_->OnEditorCommit();
  });
}

// Builds the helpers in dependency order. An object passed dereferenced, such as *cells_ or
// *arithmetic_, must exist already. Where the owning pointer itself is passed, such as headerNav_,
// the object may be made later in this function and is seen once the pointer is filled.
void CJ6360View::MakeEntryHelpers() {
  CJ6360Doc* doc = GetDocument();
  nuvclient::CNuvTbl2* grid = detailGrid();
  if (doc == nullptr || grid == nullptr)
    return;
  flags_.inputSwitches.Read();
  cells_ = std::make_unique<GridRowCells>(*grid);
  arithmetic_ =
      std::make_unique<LineArithmetic>(doc->store(), doc->figures(), doc->messages(), *cells_);
  // Gives the arithmetic its ways back to the screen without knowing the form: write a cell, show
  // a message, put the cursor on a cell, update whether a row is used, and show the totals.
  arithmetic_->cellSteps.Bind(
      {[grid](std::string_view key, int32_t row, const com::Variant& value) {
         grid->SetCellValue(0, key, row, value);
       },
       [doc](int32_t message) { doc->ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION); },
       [this](std::string_view key, int32_t row) {
         SetFocus();
         if (nuvclient::CNuvTbl2* cells = detailGrid())
           cells->SetCurCell(0, key, row);
       },
       [doc](int32_t row) { doc->UpdateRowUsed(row); }, [this] { ShowTotals(); }});
  totals_ = std::make_unique<SlipTotals>(*doc);
  taxBox_ = std::make_unique<TaxBoxEntry>(TaxBoxEntry::Context{*this, order_, editors_, headerNav_},
                                          *totals_);
  // A plain pointer to an object that the document holds; the form does not own it and must not
  // delete it.
  references_ = &doc->references();
  // The callback looks up a tax code in the tax rate master and answers nullopt when the code is
  // not found or no record set comes back, so a caller can tell an unknown code from a rate of
  // zero.
  taxCode_ = std::make_unique<LineTaxCode>(
      doc->store(), doc->figures(), doc->messages(), *grid,
      [this](std::string_view code) -> std::optional<LineTaxCode::MasterRecord> {
        com::Variant record;
        if (!references_->Master(kMasterTaxRate)
                 .GetMaster(2, com::Variant(std::string(code)), 0, &record))
          return std::nullopt;
        const ado::RecordsetPtr rows = ado::Recordset::FromVariant(record);
        if (!rows)
          return std::nullopt;
        return LineTaxCode::MasterRecord{ValueText(rows->GetValue("TaxRateCode")),
                                         ValueMoney(rows->GetValue("TaxRateRate"))};
      });
  rows_ = std::make_unique<RowDisplay>(doc->store(), doc->figures(), *grid, *taxCode_);
  editors_ = std::make_unique<HeaderEditors>(*this, doc->store(), order_);
  // A copy of the cell size for the floating editors, which is why MeasureFont must have run
  // before this function.
  editors_->cellW = cellW_;
  editors_->cellH = cellH_;
  lock_ = std::make_unique<FormLock>(*this, flags_, *grid);
  MakeCommandParts();
  try {
    // Read from the company's settings and handed to the arithmetic. If the read fails, the error
    // is reported and the arithmetic keeps the rounding it was made with.
    SetAmountRounding(ReadCompanyAmountRounding());
  } catch (const com::ComError& error) {
    doc->ReportComError(error);
  }
  // Any authority other than 1 hides the cost columns. SelectGridLayout has to do the same again,
  // since a newly loaded layout brings its own columns.
  if (doc->UserAuthorityArari() != 1)
    rows_->HideCostColumns();
  // MakeLineEntry makes entry_, commit_ and moves_, and it uses editors_->formats, so it has to
  // follow the editors. The header parts come after it because they are given entry_ and call
  // moves_.
  MakeLineEntry();
  MakeHeaderEntry();
  // Bound only now, because ApplyInputChoices dereferences headerState_ and entry_. It must also
  // stand before LoadInputItems, so that the choices loaded there can be applied.
  inputItems_->apply = [this](const InputChoices& choices) { ApplyInputChoices(choices); };
  inputItems_->LoadInputItems();
}

// The commands of the form and the parts they drive, each bound to what it uses of the form.
void CJ6360View::MakeCommandParts() {
  // Both dereferences rely on MakeEntryHelpers having tested the document and the grid before
  // calling this function.
  CJ6360Doc& doc = *GetDocument();
  nuvclient::CNuvTbl2& grid = *detailGrid();
  // These lambdas capture nothing but the form, so the contexts may keep copies of them after this
  // function has returned. Capturing a local by reference would not allow that.
  const auto showRows = [this](int32_t row) { ShowRows(row); };
  const auto showTotals = [this] { ShowTotals(); };
  const auto showDefaultDates = [this](int32_t date) { ShowDefaultDates(date); };
  const auto askHostToClose = [this] { AskHostToClose(); };
  // For values set by the program and not typed: it takes the same path as an edit in the grid,
  // but passes no edit key and so uses the default.
  const auto cellChanged = [this](const std::string& key, int32_t row, const com::Variant& old,
                                  const com::Variant& typed) {
    OnDetailCellChanged(key, row, old, typed);
  };
  // headerState_, headerNav_, masterCodes_, commit_ and linked_ are still null here. The context
  // takes the owning pointers, and the parts find the objects once the later steps have made them.
  commands_ = std::make_unique<FormCommands>(
      FormCommands::Context{*this,        detailGrid(),     cellW_,     cellH_,     order_,
                            flags_,       headerState_,     headerNav_, editors_,   lock_,
                            masterCodes_, arithmetic_,      commit_,    totals_,    guidance_,
                            linked_,      showDefaultDates, showRows,   showTotals, askHostToClose},
      doc);
  rowTools_ = std::make_unique<RowToolCommands>(
      RowToolCommands::Context{*this, detailGrid(), order_, flags_, editors_, masterCodes_, totals_,
                               headerNav_, arithmetic_, moves_, entry_, commands_, cellChanged,
                               askHostToClose, showRows, showTotals},
      doc);
  guidance_ = std::make_unique<CellGuidance>(
      CellGuidance::Context{*this, order_, flags_, detailGrid(), rowTools_}, doc.store());
  inputItems_ = std::make_unique<InputItemCommand>(
      InputItemCommand::Context{
          *this, order_, detailGrid(), gridLines_, gridWide_, moves_,
          [this](int16_t lines, bool wide) { SelectGridLayout(lines, wide); }},
      doc.lists());
  setProducts_ = std::make_unique<SetProductCommand>(
      SetProductCommand::Context{*this, detailGrid(), inputItems_, rows_, taxCode_, arithmetic_,
                                 entry_, showRows, showTotals},
      SetProductCommand::Slip{doc.store(), doc.messages(), doc.figures(), doc});
  rowCommands_ = std::make_unique<RowCommands>(
      RowCommands::Context{*this, order_, showRows, showTotals}, doc, grid);
  discount_ = std::make_unique<DiscountCommand>(
      DiscountCommand::Context{*this, order_, arithmetic_, rows_, showTotals},
      DiscountCommand::Slip{doc.store(), doc.messages(), doc.figures(), doc.lists()}, grid);
  creditLimit_ = std::make_unique<CreditLimitCheck>(CreditLimitCheck::Context{*this, order_},
                                                    doc.store(), doc.messages());
  linked_ = std::make_unique<LinkedSlips>(LinkedSlips::Context{*this,
                                                               order_,
                                                               detailGrid(),
                                                               flags_,
                                                               headerState_,
                                                               headerNav_,
                                                               headerArrangement_,
                                                               rows_,
                                                               commands_,
                                                               arithmetic_,
                                                               guidance_,
                                                               masterCodes_,
                                                               editors_,
                                                               lock_,
                                                               [this] { SelectTaxRateByDate(); },
                                                               showTotals,
                                                               showRows,
                                                               askHostToClose,
                                                               [this] { BringToTop(); },
                                                               showDefaultDates},
                                          doc);
  // Joins two parts that do not know each other: the credit check is made after commands_, so it
  // is hooked in once both exist.
  commands_->checkCreditLimit = [this] { return creditLimit_->Check(); };
  referenceWindows_ = std::make_unique<ReferenceWindows>(
      ReferenceWindows::Context{*this, detailGrid(), order_, arithmetic_, headerRefs_, editors_,
                                moves_, taxCode_, showTotals, cellChanged},
      doc.store(), doc.messages(), *references_);
}

// Spreads the clerk's choices over the two parts that use them, the header state and the line
// entry. Both must exist, which MakeEntryHelpers ensures by binding this function last.
void CJ6360View::ApplyInputChoices(const InputChoices& choices) {
  HeaderState& s = *headerState_;
  s.defaultDenku = choices.defaultDenku;
  s.employeeChoice = choices.employeeChoice;
  s.departmentChoice = choices.departmentChoice;
  s.numberOptional = choices.numberOptional;
  entry_->optName = choices.optName;
  entry_->optTanka = choices.optTanka;
  entry_->optGenka = choices.optGenka;
  // The sense is turned round here: the choice says that the arrival mark is made, the entry's
  // flag says that it is suppressed.
  entry_->suppressArrivalMark = !choices.arrivalMarkMade;
}

void CJ6360View::MakeHeaderEntry() {
  CJ6360Doc* doc = GetDocument();
  // The one state object that the header's parts share. It holds references to the document's
  // pieces and the form's order_ and flags_, and the callbacks set below let the parts reach the
  // form and each other.
  headerState_ = std::make_unique<HeaderState>(
      HeaderState{doc->store(), doc->messages(), *this, doc->lists(), doc->figures(), *doc, order_,
                  *editors_, *references_, flags_});
  headerState_->showTotals = [this] { ShowTotals(); };
  headerState_->showRows = [this] { ShowRows(-1); };
  headerState_->setDefaultTaxCode = [this](int32_t row) { taxCode_->SetDefaultTaxCode(row); };
  headerState_->showRowProfit = [this](int32_t row) { rows_->ShowRowProfit(row); };
  // headerNav_ does not exist yet at this point. The lambda reads the member when it is called,
  // after it has been made further down.
  headerState_->returnTo = [this](int32_t item) { headerNav_->ReturnTo(item); };
  headerState_->grid = detailGrid();
  headerState_->setProductCellAttrs = [this](int32_t row) { rows_->SetProductCellAttrs(row); };
  // The remembered column is cleared first, so that the move starts without one, and BeforeMove
  // then runs for row 0 as it would for a move in the grid. Its answer is not used, and the hint
  // is shown in any case.
  headerState_->moveIntoGrid = [this](const char* key) {
    moves_->curColumn.clear();
    moves_->BeforeMove(key, 0);
    if (guidance_)
      guidance_->ShowCurrentCellHint();
  };
  // The customer entry and the field checks come first because the navigation takes them
  // dereferenced. The references in turn need all three.
  customerEntry_ = std::make_unique<CustomerEntry>(*headerState_);
  headerChecks_ = std::make_unique<HeaderFieldChecks>(*headerState_);
  headerNav_ =
      std::make_unique<HeaderNavigation>(*headerState_, *customerEntry_, *headerChecks_, notice_);
  slipDisplay_ = std::make_unique<SlipDisplay>(
      SlipDisplay::Context{*this, detailGrid(), headerArrangement_, lock_,
                           [this](int32_t row) { ShowRows(row); }, [this] { ShowTotals(); },
                           [doc] { return doc->HoldsRecordLocks(); }},
      *headerState_, *headerNav_);
  headerRefs_ = std::make_unique<HeaderReferences>(*headerState_, *headerNav_, *customerEntry_,
                                                   *headerChecks_);
  if (commands_) {
    // A first binding, which MakeHeaderDates replaces with one that also protects the arrival date
    // during the refresh.
    headerState_->refreshForSalesDate = [this] { return commands_->RefreshForSalesDate(); };
    headerState_->applyCodeFormats = [this] { ApplyCodeFormats(); };
    commands_->checkHeader = [this] { return headerNav_->CheckHeaderAndItem(); };
    commands_->enterItem = [this] { headerNav_->EnterHeaderField(); };
  }
  if (linked_) {
    headerState_->checkLinkedNumber = [this](int16_t kind) {
      return linked_->CheckLinkedNumber(kind);
    };
    headerState_->openSlipList = [this](int16_t kind) { linked_->OpenList(kind); };
  }
  // projectClasses() counts from 0, so index 1 is project 2 and index 2 is project 3, while
  // ProjectKeptInHeader takes the project's number itself.
  headerState_->project2Used = doc->projectClasses()[1].inUse != 0;
  headerState_->project3Used = doc->projectClasses()[2].inUse != 0;
  headerState_->project2Kept = doc->ProjectKeptInHeader(2);
  headerState_->project3Kept = doc->ProjectKeptInHeader(3);
  try {
    // The term is loaded only if the document does not have it yet. The bounds derived from it
    // limit the start date in ShowStartDates, and after a failure they stay as HeaderState made
    // them.
    if (doc->LatestTermEndDate() == 0)
      doc->LoadLatestCompanyTerm();
    headerState_->bounds = ReadSlipDateBounds(doc->LatestTermEndDate());
  } catch (const com::ComError& error) {
    doc->ReportComError(error);
  }
  MakeHeaderDates();
}

// Makes the date, number and arrangement parts and hooks them into the shared header state. It
// runs at the end of MakeHeaderEntry, as it needs headerState_ and headerNav_.
void CJ6360View::MakeHeaderDates() {
  HeaderState& s = *headerState_;
  arrivalDate_ = std::make_unique<ArrivalDateField>(
      ArrivalDateField::Context{*this, detailGrid(), commands_,
                                [this] { return GetDocument()->LoadLatestMasters(); }},
      s, *headerNav_);
  headerDates_ =
      std::make_unique<HeaderDateChecks>(HeaderDateChecks::Context{*this, detailGrid(), entry_}, s);
  numberProposal_ = std::make_unique<SlipNumberProposal>(s);
  headerArrangement_ = std::make_unique<HeaderArrangement>(
      HeaderArrangement::Context{*this, flags_, rightApprove_, lock_, [this] { AskHostToClose(); }},
      s, *headerNav_);
  s.setArrivalDate = [this](int mode, bool keep) {
    return arrivalDate_->SetArrivalDate(mode, keep);
  };
  s.checkBillingDate = [this] { return headerDates_->CheckBillingDate(); };
  s.checkArrivalDate = [this] { return arrivalDate_->CheckArrivalDate(); };
  s.dropProjectsBeforeStart = [this] { headerDates_->DropProjectsBeforeStart(); };
  s.salesDateMoved = [this](int32_t former, int32_t date) {
    headerDates_->SalesDateMoved(former, date);
  };
  // The caller's flag chooses between the two proposals; commands_->proposeNumber below uses the
  // required one directly.
  s.proposeSlipNumber = [this](bool required) {
    if (required)
      numberProposal_->ProposeRequired();
    else
      numberProposal_->ProposeSlipNumber();
  };
  OnCommand(kArrivalCheck, [this] { arrivalDate_->OnArrivalCheck(); });
  // The document asks for the screen to be closed (a slip made for another screen failed).
  OnMessage(ui::kMsgMayClose, [this](ui::WPARAM, ui::LPARAM) {
    AskHostToClose();
    return ui::LRESULT{0};
  });
  OnMessage(kMsgStartPosition, [this](ui::WPARAM, ui::LPARAM) {
    headerArrangement_->OnStartPosition();
    return ui::LRESULT{0};
  });
  if (!commands_)
    return;
  // Replaces the binding from MakeHeaderEntry. keepArrival is set for the length of the refresh
  // only, so that the slip display keeps the arrival date during it, while showing another slip
  // later is not affected.
  s.refreshForSalesDate = [this] {
    slipDisplay_->keepArrival = true;
    const int answer = commands_->RefreshForSalesDate();
    slipDisplay_->keepArrival = false;
    return answer;
  };
  // The commands call these hooks to show, start, number or copy a slip. They are set here because
  // slipDisplay_, headerArrangement_ and numberProposal_ did not exist when commands_ was made.
  commands_->showSlip = [this] { slipDisplay_->ShowSlip(); };
  commands_->startNewSlip = [this] { headerArrangement_->StartNewSlip(); };
  commands_->proposeNumber = [this] { numberProposal_->ProposeRequired(); };
  // A copied slip shows billing state 0, the same value OnInitialUpdate gives to a new slip.
  commands_->copied = [this] { headerArrangement_->ShowBillingState(0); };
}

void CJ6360View::MakeLineEntry() {
  CJ6360Doc* doc = GetDocument();
  nuvclient::CNuvTbl2* grid = detailGrid();
  const LineEntry::Parts parts{doc->store(), doc->messages(), doc->figures(), *doc,  *grid,
                               *cells_,      *arithmetic_,    *taxCode_,      *rows_};
  // The callback finds the product master record valid for a code on a date and answers its
  // NSmsmOldID. A failed lookup, a missing record set and an empty one all answer nullopt.
  entry_ = std::make_unique<LineEntry>(
      parts, [this](const std::string& code, int32_t date) -> std::optional<int32_t> {
        com::Variant record;
        if (!references_->Master(kMasterProduct).GetMaster(2, com::Variant(code), date, &record))
          return std::nullopt;
        const ado::RecordsetPtr rows = ado::Recordset::FromVariant(record);
        if (!rows || rows->RecordCount() == 0)
          return std::nullopt;
        rows->MoveFirst();
        return rows->GetValue("NSmsmOldID").ToI4();
      });
  entry_->showTotals = [this] {
    ShowTotals();
    if (CJ6360Doc* d = GetDocument())
      SetDlgItemText(19065, std::to_string(d->usedRows()));
  };
  // Reads the check box at the moment of the question, so the entry sees a change at once. A
  // missing box counts as unchecked.
  entry_->arrivalChecked = [this] {
    auto* box = dynamic_cast<ui::CButton*>(GetDlgItem(kArrivalCheck));
    return box != nullptr && box->GetCheck() == ui::BST_CHECKED;
  };
  // Takes editors_->formats, so the code lengths it works out are shared with the header's
  // floating editors.
  masterCodes_ = std::make_unique<MasterCodes>(MasterCodes::Parts{doc->store(), doc->messages(),
                                                                  doc->lists(), *grid, *arithmetic_,
                                                                  *references_, editors_->formats});
  masterCodes_->salesDate = [this] { return SalesDate(); };
  commit_ = std::make_unique<CellCommit>(CellCommit::Parts{doc->store(), doc->messages(), *doc,
                                                           *grid, *cells_, *arithmetic_, *entry_,
                                                           *taxCode_, order_, *masterCodes_});
  commit_->showTotals = [this] { ShowTotals(); };
  commit_->showRowProfit = [this](int32_t row) { rows_->ShowRowProfit(row); };
  formulas_ = std::make_unique<FormulaRows>(
      FormulaRows::Parts{doc->store(), *doc, *grid, *cells_, *arithmetic_, *entry_});
  formulas_->showRows = [this](int32_t row) { ShowRows(row); };
  MakeCellMoves();
  commit_->showRowCount = [this] {
    if (CJ6360Doc* d = GetDocument())
      SetDlgItemText(19065, std::to_string(d->CountUsedRows()));
  };
}

void CJ6360View::MakeCellMoves() {
  CJ6360Doc* doc = GetDocument();
  moves_ = std::make_unique<CellMoves>(CellMoves::Parts{
      doc->store(), doc->messages(), *detailGrid(), *cells_, *arithmetic_, order_});
  // Collects afresh, for each question, what decides whether a column is skipped on a row: the
  // slip's header, the row's line, the layout and the user's rights. The row must be one the
  // document holds.
  moves_->rowContext = [this](int32_t row) {
    CJ6360Doc* d = GetDocument();
    const SalesSlipHeader& header = d->working().header;
    const SalesSlipLine& line = *d->GetRowPtr(row);
    SkipRowContext context;
    context.customerEmpty = header.NDfhLink1OldID == 0;
    context.takenOver = linked_ && linked_->takenOver();
    context.conditionClass = header.NDfhConditionClass;
    context.denku = header.NDfhDenku;
    context.siji = line.NDfSiji;
    context.shipmentLine = line.NDfNSykdID;
    context.orderLine = line.NDfNJucdID;
    // The quantity is passed twice, once as shown in the grid and once as stored in the line,
    // because the two can differ while an entry is under way.
    context.quantityCellZero = cells_->Number(row, "SURYO") == com::Currency();
    context.quantityZero = line.NDfSuryo == com::Currency();
    context.ku = line.NDfKu;
    context.gridLines = gridLines_;
    context.extendedLayout = gridWide_;
    context.project1InUse = ProjectOneInUse();
    context.mayShowCost = d->UserAuthorityArari() == 1;
    return context;
  };
  // Notes the target and the present position and leaves the move to a posted message, so that the
  // grid can finish the event it is in. The handler compares the position before moving.
  moves_->moveLater = [this](const std::string& key, int32_t row) {
    pendingMove_ = {key, row};
    pendingFrom_ = CurrentCellOf(detailGrid());
    PostMessage(kMsgMoveToCell);
  };
  moves_->backToHeader = [this] { PostMessage(kMsgBackToHeader); };
  moves_->leaveHeader = [this] {
    // Only a header item has an editor to commit and a check to pass.
    const int32_t item = order_.curItem;
    // Grid items have nothing to commit in the header and may go on at once. The arrival date is
    // the exception: it is checked like a header item although its number may lie in the grid's
    // range.
    if ((item >= kItemFirstGrid && item != kItemArrivalDate) || !headerNav_)
      return true;
    editors_->CommitHeaderEditor(item);
    headerNav_->ShowHiddenField();
    // The items before the estimate number and the arrival date must first pass the check of the
    // header as a whole. Then the item just left is checked, and only the answer 1 lets the cursor
    // into the grid. The copy in item keeps the item left, even if curItem changes on the way.
    if ((item < kItemEstimate || item == kItemArrivalDate) && !headerNav_->CheckHeaderBeforeGrid())
      return false;
    return headerNav_->CheckLeftItem(item) == 1;
  };
  // Reads the flag and clears it in one step, so one commit makes the moves forget the column once
  // and not again at the next move.
  moves_->takeForgetColumn = [this] {
    const bool forget = commit_ && commit_->forgetColumn;
    if (commit_)
      commit_->forgetColumn = false;
    return forget;
  };
}

bool CJ6360View::ProjectOneInUse() {
  CJ6360Doc* doc = GetDocument();
  return doc != nullptr && doc->projectClasses()[0].inUse != 0;
}

// Exchanges the detail grid's columns for the layout with the given lines per row and width, then
// puts back what the exchange takes away: rows, line numbers, code formats, hidden cost columns
// and contents. The slip's data is held by the document and survives.
void CJ6360View::SelectGridLayout(int16_t lines, bool wide) {
  CJ6360Doc* doc = GetDocument();
  nuvclient::CNuvTbl2* grid = detailGrid();
  if (doc == nullptr || grid == nullptr)
    return;
  // Remembered because emptying the grid loses the scroll position; it is put back after the rows
  // exist again.
  const int32_t top = grid->get_TopRow();
  grid->put_RowCount(0);
  grid->ClearRows();
  const bool project1 = ProjectOneInUse();
  const std::string_view name = slipkit::GridLayouts::LayoutName(lines, wide, project1);
  // Copied into a string of its own, so the caption does not depend on the life of the view. It
  // stays empty when project 1 is not in use.
  const std::u16string caption(project1 ? doc->projectClasses()[0].shortName.view()
                                        : std::u16string_view());
  if (!slipkit::GridLayouts::Load(*grid, Resources(), name, caption,
                                  wide ? &doc->itemNames() : nullptr)) {
    // When the layout cannot be loaded, the grid gets its row count back and gridLines_ and
    // gridWide_ keep their old values.
    grid->put_RowCount(CJ6360Doc::kLines);
    return;
  }
  // Any number other than 2 or 3 is taken as 4, so 5 becomes 4. This keeps the value within the 2
  // to 4 that PlaceBottom and OnPreferredSize accept.
  gridLines_ = lines == 2 || lines == 3 ? lines : 4;
  gridWide_ = wide;
  grid->SetFont(font_, false);
  grid->Redraw();
  grid->put_MaxRows(CJ6360Doc::kLines);
  grid->put_RowCount(CJ6360Doc::kLines);
  ui::CRect client;
  GetClientRect(&client);
  // Placing the grid one pixel shorter and then at full height gives it a real change of size even
  // though the window has not changed. With a cell of 8 by 16 and a client height of 600 it
  // becomes 165 and then 166 high.
  PlaceBottom(client.Height() - 1);
  PlaceBottom(client.Height());
  grid->put_TopRow(top);
  // Writes the line numbers into the new rows, counted from 1: row 0 shows 1.
  for (int32_t r = 0; r < CJ6360Doc::kLines; ++r)
    grid->SetCellValue(0, "GYONO", r, com::Variant(std::to_string(r + 1)));
  ApplyCodeFormats();
  if (doc->UserAuthorityArari() != 1)
    rows_->HideCostColumns();
  // The header shown again with the slip's customer; the arrival date is not the layout's and
  // keeps what the form shows.
  if (doc->working().header.NDfhLink1OldID != 0 && headerNav_)
    headerNav_->ShowHeader();
  // customerSet is put to true by ShowRows, so the rows are shown again only if they had been
  // shown before the layout changed.
  if (rows_->customerSet)
    ShowRows(-1);
  if (doc->usedRows() != 0) {
    ShowTotals();
    SetDlgItemText(19065, std::to_string(doc->usedRows()));
  }
  for (const int32_t id : {19177, 19178})
    if (auto* side = dynamic_cast<nuvclient::CNuvTbl2*>(GetDlgItem(id)))
      side->Redraw();
}

// The detail grid loses its column formats with each new layout, so this runs at the start and
// again after SelectGridLayout.
void CJ6360View::ApplyCodeFormats() {
  if (!masterCodes_)
    return;
  masterCodes_->ApplyCodeFormats();
  masterCodes_->ApplyExtraItemFormats();
}

// Sets all three date controls, but in the header only the sales and billing dates. The tax period
// follows the date, and the box's selection follows the period.
void CJ6360View::ShowDefaultDates(int32_t date) {
  for (const int32_t id : {19007, 19009, 19013})
    if (auto* control = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(GetDlgItem(id)))
      control->put_Date(date);
  CJ6360Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  doc->working().header.NDfhYmd1 = doc->working().header.NDfhYmd2 = date;
  doc->SelectTaxPeriod(date);
  if (auto* box = dynamic_cast<ui::CComboBox*>(GetDlgItem(kTaxBox)))
    box->SetCurSel(doc->taxPeriodIndex());
}

void CJ6360View::SelectTaxRateByDate() {
  CJ6360Doc* doc = GetDocument();
  auto* box = dynamic_cast<ui::CComboBox*>(GetDlgItem(kTaxBox));
  // A date of 0 or less means there is no date to take the tax rate from, and the rate chosen in
  // the box stays.
  if (doc == nullptr || box == nullptr || doc->TakeOverTaxDate() <= 0)
    return;
  doc->SelectTaxPeriod(doc->TakeOverTaxDate());
  box->SetCurSel(doc->taxPeriodIndex());
  // The selection is made first because the tax text is worked out for the line now chosen in the
  // box. ShowTotals then calculates with the same line.
  if (ui::CWnd* editor = GetDlgItem(19080); editor != nullptr && totals_)
    editor->SetWindowText(totals_->EntryTaxText(box->GetCurSel()));
  ShowTotals();
}

void CJ6360View::SetAmountRounding(int16_t code) {
  if (arithmetic_)
    arithmetic_->set_roundingCode(framework::PartnerRoundingCoding(code));
}

// Answers 0 when there is no document, so a caller has to be able to deal with a date of 0.
int32_t CJ6360View::SalesDate() const {
  const CJ6360Doc* doc = const_cast<CJ6360View*>(this)->GetDocument();
  return doc != nullptr ? const_cast<CJ6360Doc*>(doc)->working().header.NDfhYmd1 : 0;
}

// Takes a snapshot of everything the command rules ask about. Without a document it stops half
// way, and the fields that describe the slip keep their defaults.
j6360::CommandState CJ6360View::CommandStateNow() const {
  auto* self = const_cast<CJ6360View*>(this);
  j6360::CommandState s;
  s.formLocked = flags_.formLocked;
  s.busy = flags_.busy;
  s.savedSlip = flags_.savedSlip;
  s.fromShipment = flags_.fromShipment;
  s.curItem = order_.curItem;
  s.rightApprove = rightApprove_;
  s.rightApproveSlip = flags_.rightApproveSlip;
  s.rightFusen = rightFusen_;
  s.approvalSetting = flags_.approvalSetting;
  s.loadedStateFlags = flags_.loadedStateFlags;
  if (ui::CWnd* button = self->GetDlgItem(19021))
    s.registerButtonEnabled = button->IsWindowEnabled();
  CJ6360Doc* doc = self->GetDocument();
  if (doc == nullptr)
    return s;
  const SalesSlipHeader& header = doc->working().header;
  s.editState = doc->GetEditMode();
  s.past = header.NDfhPast;
  s.denku = header.NDfhDenku;
  s.link1OldId = header.NDfhLink1OldID;
  s.conditionClass = header.NDfhConditionClass;
  // Approval needs both marks, a check date and a user; a date without a user does not count as
  // approved.
  s.approved = header.NDfhCheckDate != 0 && !header.NDfhCheckUserID.empty();
  s.usedRows = doc->usedRows();
  s.row0HasProduct = doc->GetRowPtr(0)->NDfNSmsmOldID != 0;
  if (nuvclient::CNuvTbl2* grid = detailGrid()) {
    int32_t c1 = 0, c2 = 0, r1 = 0, r2 = 0;
    // A selection from row 4 to row 4 is one row, from 4 to 6 it is not. Without a selection the
    // field keeps its default.
    if (grid->GetSelectRange(&c1, &c2, &r1, &r2))
      s.oneRowSelected = r1 == r2;
    int32_t row = -1;
    grid->GetCurCell(&row, nullptr);
    // Row -1 means there is no current cell. The test protects the index into usedFlags() and the
    // row pointer below.
    if (row >= 0 && row < CJ6360Doc::kLines) {
      s.currentRow = row;
      s.currentRowUsed = doc->usedFlags()[static_cast<size_t>(row)] != 0;
      s.currentKind = doc->GetRowPtr(row)->NDfMkbn;
      s.currentCodeEmpty = ValueText(grid->GetCellValue(0, "SCODE", row)).empty();
    }
  }
  return s;
}

std::optional<bool> CJ6360View::QueryCommand(ui::UINT id) const {
  return CommandEnabled(id, CommandStateNow());
}

void CJ6360View::BringToTop() {
  if (auto* frame = dynamic_cast<ui::CMDIChildWnd*>(GetParentFrame());
      frame != nullptr && frame->GetMDIFrame() != nullptr)
    frame->GetMDIFrame()->MDIActivate(frame);
  SetActiveWindow();
}

void CJ6360View::AskHostToClose() {
  // Static, because the message is posted and the host reads the text after this function has
  // returned. A local string would be gone by then.
  static const std::u16string kId = kProgramIdWide;
  // Set before the request goes out. When the host then asks the form whether it may close, the
  // handler takes the flag as consent and skips the question to the clerk.
  flags_.closingItself = true;
  if (ui::CWnd* host = GetTopLevelFrame())
    host->PostMessage(ui::kMsgMayClose, reinterpret_cast<ui::WPARAM>(kId.c_str()),
                      static_cast<ui::LPARAM>(flags_.hostValue));
}

void CJ6360View::ShowContextMenu() {
  ui::CWnd* host = GetTopLevelFrame();
  if (host == nullptr)
    return;
  ui::HostMenuRecord record = ContextMenuRecord();
  ui::CPoint point;
  ui::GetCursorPos(&point);
  // Sent and not posted: the record and the point are local variables and must stay alive until
  // the host has used them.
  host->SendMessage(ui::kMsgContextMenu, reinterpret_cast<ui::WPARAM>(&record),
                    reinterpret_cast<ui::LPARAM>(&point));
}

ui::LRESULT CJ6360View::OnRegistNotify(ui::WPARAM wParam, ui::LPARAM lParam) {
  // The result is reported only for a screen that was opened from a shipment; otherwise nobody
  // waits for it.
  if (!flags_.fromShipment)
    return 0;
  ui::CWnd* host = GetTopLevelFrame();
  if (host == nullptr)
    return 0;
  // The order is turned round against the message: lParam goes first, wParam second. The record
  // points at this local array, which is sound because SendMessage returns only after the host has
  // handled it.
  const int32_t ids[2] = {static_cast<int32_t>(lParam), static_cast<int32_t>(wParam)};
  ui::HostSlipRecord record{};
  record.kind = ui::HostSlipRecord::kSlipResult;
  ui::CopyToField(record.programId, com::text::FromUtf16(flags_.callerId));
  record.callerValue = flags_.callerValue;
  ui::CopyToField(record.ownProgramId, kProgramId);
  record.hostValue = flags_.hostValue;
  record.requestKind = 7;
  record.values = ids;
  host->SendMessage(ui::kMsgSlipRecord, reinterpret_cast<ui::WPARAM>(&record), 0);
  // The screen was opened for this one slip: registered (or deleted, or refused), its work is
  // done and it closes, the keyboard going back to the screen that asked for it.
  AskHostToClose();
  return 0;
}

ui::LRESULT CJ6360View::OnReturnToCell(ui::WPARAM, ui::LPARAM) {
  if (arithmetic_)
    arithmetic_->cellSteps.TakeReturn();
  return 0;
}

ui::LRESULT CJ6360View::OnRefocusCell(ui::WPARAM, ui::LPARAM) {
  nuvclient::CNuvTbl2* grid = detailGrid();
  int32_t row = -1;
  if (grid != nullptr)
    grid->GetCurCell(&row, nullptr);
  // Without a grid or a current cell there is nowhere to return to, and the answer is -1.
  if (row < 0)
    return -1;
  const int32_t item = order_.curItem;
  // Only for these grid items is the cursor set again. The column comes from the item that was
  // current, the row from the grid.
  if (item == 31 || item == 36 || item == 37 || item == 60)
    grid->SetCurCell(0, ColumnKey(item), row);
  return 0;
}

void CJ6360View::OnPrevPrices() {
  CJ6360Doc* doc = GetDocument();
  nuvclient::CNuvTbl2* grid = detailGrid();
  int32_t row = -1;
  if (grid != nullptr)
    grid->GetCurCell(&row, nullptr);
  // Covers the missing grid too, since row then keeps its -1. The document's row pointer is used
  // just below without another test.
  if (doc == nullptr || row < 0 || row >= CJ6360Doc::kLines)
    return;
  const SalesSlipLine& line = *doc->GetRowPtr(row);
  std::vector<nuvclient::DispPriceRow> rows;
  for (const CJ6360Doc::DispPriceRecord& record : doc->GetDispPrice(row)) {
    nuvclient::DispPriceRow& price = rows.emplace_back();
    price.date = record.saleDate;
    price.price = record.price;
    price.SetMark(com::text::FromUtf16(record.tax));
    price.cost = record.cost;
    price.listPrice = record.standardPrice;
    price.SetName(com::text::FromUtf16(record.name));
  }
  slipkit::ShowEarlierPrices(&Resources(), this, rows, {line.NDfTketa, doc->UserAuthorityArari()});
}

// The reference command opens the window of the current item: a linked number's slip list, a
// header field's master, or the reference of the current grid cell.
void CJ6360View::OnReferenceCommand() {
  if (flags_.formLocked)
    return;
  const int32_t item = order_.curItem;
  // Items 5, 6 and 7 are the estimate, order and shipment numbers. They open the same kinds of
  // list as their buttons, so item 6 opens kind 80.
  if (item >= 5 && item <= 7) {
    linked_->OpenList(item == 5 ? 90 : item == 6 ? 80 : 25);
    return;
  }
  if (const ReferenceWindows::HeaderTarget* target = ReferenceWindows::TargetOfItem(item)) {
    OpenReferenceFromButton(target->button);
    return;
  }
  // The header's items end at 16, the last index of kFieldOfItem in ReturnFromArrivalCheck.
  // Anything higher is a grid column.
  if (item > 16)
    OpenReferenceOfCurrentCell();
}

bool CJ6360View::OpenReferenceFromButton(int32_t buttonId) {
  ui::CWnd* button = GetDlgItem(buttonId);
  if (!references_ || button == nullptr)
    return true;
  // With headerRefs_ present it does all the work. The part below serves the time before
  // MakeHeaderEntry has made it.
  if (headerRefs_) {
    headerRefs_->Open(buttonId);
    return true;
  }
  // The code typed so far into the field beside the button is the window's search text.
  static constexpr struct {
    int32_t button, field;
  } kFields[] = {{19014, 19099}, {19052, 19086}, {19028, 19082},
                 {19032, 19083}, {19035, 19084}, {19039, 19094}};
  // Stays empty for a button that is not in the table, and the window then opens without a search
  // text.
  std::string text;
  for (const auto& f : kFields)
    if (f.button == buttonId)
      text = GetDlgItemText(f.field);
  references_->OpenHeaderRef(buttonId, GetSafeHwnd(), button->GetSafeHwnd(), SalesDate(), text);
  return true;
}

// The grid commits the cell being edited, then asks for the cell's reference itself; the flag
// lives only for that commit, so that no later entry finds it standing.
void CJ6360View::OpenReferenceOfCurrentCell() {
  nuvclient::CNuvTbl2* grid = detailGrid();
  if (grid == nullptr)
    return;
  if (commit_)
    commit_->gridRefFlag = true;
  grid->EndEdit();
  if (commit_)
    commit_->gridRefFlag = false;
}

// The chosen code goes where it was asked for: the field beside the button, or the grid cell.
ui::LRESULT CJ6360View::OnReferenceChosen(ui::WPARAM wParam, ui::LPARAM lParam) {
  // Attached before any test, so the smart pointer has charge of the record on every way out,
  // including the early return.
  ado::RecordsetPtr record = ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(lParam));
  if (!record || !references_)
    return 0;
  // Once referenceWindows_ exists it places the code by itself. The lines below do the plain
  // placing without it.
  if (referenceWindows_)
    return referenceWindows_->OnRefSelected(ui::HwndFromParam(wParam), *record);
  const std::string code = references_->ChosenCode(*record);
  ui::CWnd* requester = ui::CWnd::FromHandle(ui::HwndFromParam(wParam));
  nuvclient::CNuvTbl2* grid = detailGrid();
  if (grid != nullptr && requester == grid) {
    int32_t row = -1;
    const std::string key = grid->GetCurCell(&row, nullptr);
    if (row >= 0 && !key.empty()) {
      // Read before the cell is overwritten, because the commit needs the former value to compare
      // with and to go back to.
      const com::Variant old = grid->GetCellValue(0, key, row);
      grid->SetCellValue(0, key, row, com::Variant(code));
      // Called directly, so that a chosen code goes through the same checks and follow-up entries
      // as a typed one.
      OnDetailCellChanged(key, row, old, com::Variant(code));
    }
    return 0;
  }
  static constexpr struct {
    int32_t button, field;
  } kFields[] = {{19014, 19099}, {19052, 19086}, {19028, 19082},
                 {19032, 19083}, {19035, 19084}, {19039, 19094}};
  // Finds the field belonging to the button that asked: a choice requested by 19014 goes to field
  // 19099. A requester that is not in the table changes nothing.
  for (const auto& f : kFields)
    if (requester != nullptr && requester->GetDlgCtrlID() == f.button)
      SetDlgItemText(f.field, code);
  return 0;
}

void CJ6360View::ShowRows(int32_t row) {
  if (!rows_)
    return;
  // Records that rows have been shown, which tells SelectGridLayout to show them again after a
  // change of layout.
  rows_->customerSet = true;
  rows_->ShowRows(row);
  if (CJ6360Doc* doc = GetDocument()) {
    // Counted again before the number is shown, so that the row count on the form agrees with the
    // rows just displayed.
    doc->RecountUsedRows();
    SetDlgItemText(19065, std::to_string(doc->usedRows()));
  }
}

// Works the totals out for the rate chosen in the box, and takes the first line when there is no
// box.
void CJ6360View::ShowTotals() {
  if (!totals_)
    return;
  auto* box = dynamic_cast<ui::CComboBox*>(GetDlgItem(kTaxBox));
  ApplyTotals(totals_->ShowTotals(flags_.savedSlip, flags_.formLocked,
                                  box != nullptr ? box->GetCurSel() : 0));
}

void CJ6360View::ApplyTotals(const TotalsView& view) {
  SetDlgItemText(19059, view.amount);
  SetDlgItemText(19061, view.cost);
  SetDlgItemText(19062, view.profit);
  SetDlgItemText(19063, view.rate);
  SetDlgItemText(19091, view.tax);
  SetDlgItemText(19060, view.inclusive);
  SetDlgItemText(19080, view.editor);
  // Whether the tax may be corrected is decided together with the amounts, so box and editor
  // follow the same calculation as the figures shown.
  if (ui::CWnd* box = GetDlgItem(kTaxBox))
    box->EnableWindow(view.boxEnabled);
  if (ui::CWnd* editor = GetDlgItem(19080))
    editor->EnableWindow(view.editorEnabled);
}

// The one entrance for a changed detail cell, whether typed, chosen from a reference or set by a
// tool. CellCommit gets it first, and what it does not handle goes on to the price and amount
// arithmetic. The outcome is left in commitRefused_ for the grid event to read.
void CJ6360View::OnDetailCellChanged(const std::string& key, int32_t row, const com::Variant& old,
                                     const com::Variant& typed, int32_t editKey) {
  if (!arithmetic_ || row < 0 || row >= CJ6360Doc::kLines)
    return;
  if (commit_) {
    const CellCommit::Outcome outcome =
        commit_->Commit(key, row, old, typed, editKey, ui::GetKeyState(ui::VK_SHIFT) < 0);
    // The commit may show messages, during which the document can stop running. Nothing of the
    // slip is touched after that.
    if (!GetDocument()->running())
      return;
    commitRefused_ = commit_->refused;
    // kReturn means refused with the cursor going back. The return is posted, because the grid is
    // still in the middle of its own event and would move the cursor afterwards.
    if (outcome == CellCommit::Outcome::kReturn) {
      commitRefused_ = true;
      PostMessage(kMsgReturnToCell);
    }
    // Formula rows are worked out again only from an accepted value; a refused one must not spread
    // into other rows.
    if (outcome == CellCommit::Outcome::kDone && !commitRefused_)
      RecalcFormulaRow(key, row, old);
    // Only kOther goes on to the arithmetic below. Every other outcome is finished here, and
    // continuing would enter the same value twice.
    if (outcome != CellCommit::Outcome::kOther)
      return;
  }
  const com::Currency before = ValueMoney(old), now = ValueMoney(typed);
  // On a line of kind 3 the quantity cell holds the discount rate and goes to the discount
  // command. The columns below each have their own arithmetic, as each works out the others
  // differently.
  if (key == "SURYO" && GetDocument()->GetRowPtr(row)->NDfMkbn == 3)
    discount_->EnterDiscountRate(row, now, before);
  else if (key == "TANKA") {
    // AfterLineEntry sets commitRefused_ if the price was refused, so the test below it must come
    // second. The formula rows then follow an accepted price.
    AfterLineEntry(row, arithmetic_->EnterUnitPrice(row, now, before));
    if (!commitRefused_)
      RecalcFormulaRow(key, row, old);
  } else if (key == "GENTANKA")
    AfterLineEntry(row, arithmetic_->EnterCostUnitPrice(row, now, before));
  else if (key == "URIAGE")
    AfterLineEntry(row, arithmetic_->EnterAmount(row, now, before));
  else if (key == "GENKA")
    AfterLineEntry(row, arithmetic_->EnterCost(row, now, before));
}

void CJ6360View::RecalcFormulaRow(const std::string& key, int32_t row, const com::Variant& old) {
  // Nothing more to do without formulas or after a successful calculation. A failed one is treated
  // like a refused entry: the flag is set and the cursor is sent back to the cell.
  if (!formulas_ || formulas_->Recalc(key, row, old))
    return;
  commitRefused_ = true;
  PostMessage(kMsgReturnToCell);
}

// Turns the arithmetic's result into what the screen needs: an accepted entry shows totals and
// usually the row's profit, a refused one sets the flag by which the CellChanged handler stores
// the cell's content in place of the typed value.
void CJ6360View::AfterLineEntry(int32_t row, LineArithmetic::Result result) {
  switch (result) {
    case LineArithmetic::Result::kAccepted:
      rows_->ShowRowProfit(row);
      ShowTotals();
      break;
    case LineArithmetic::Result::kAcceptedNoProfit:
      ShowTotals();
      break;
    case LineArithmetic::Result::kRefused:
      commitRefused_ = true;
      PostMessage(kMsgReturnToCell);
      break;
    case LineArithmetic::Result::kNothing:
      break;
  }
}

// The notice sees each message first, before a key can be rewritten or swallowed below. The note
// tips follow, then the form's keys, then the framework.
bool CJ6360View::PreTranslateMessage(ui::MSG* msg) {
  if (msg != nullptr)
    notice_.OnInput(*msg);
  // Mouse messages show or hide the sticky note under the mouse.
  if (msg != nullptr && noteTips_ && msg->message >= ui::WM_MOUSEMOVE &&
      msg->message <= ui::WM_RBUTTONUP)
    noteTips_->Relay(*msg);
  if (msg != nullptr && PreTranslateKey(msg))
    return true;
  return ui::CFormView::PreTranslateMessage(msg);
}

// Keys the form turns before they are delivered: anything on the tax-rate box moves on, Enter
// and Right on the arrival-date box move on, Alt+D turns the arrival-date box and Alt+T (its
// caption " 消費税等(&T)") takes the keyboard to the tax-rate box while the slip's tax may be
// corrected.
bool CJ6360View::PreTranslateKey(ui::MSG* msg) {
  // True means that the key is used up. With false the message goes on to the framework, possibly
  // with a changed wParam.
  ui::CWnd* target = ui::CWnd::FromHandle(msg->hwnd);
  const int32_t id = target != nullptr ? target->GetDlgCtrlID() : 0;
  // Every key becomes Tab and is then handled as Tab, so the Down key leaves the box and does not
  // step through the rates. The test of the parent keeps out a control of the same number in
  // another window.
  if (msg->message == ui::WM_KEYDOWN && id == kTaxBox && target->GetParent() == this) {
    msg->wParam = ui::VK_TAB;
    if (ui::CFrameWnd* frame = GetTopLevelFrame())
      frame->SetPaneText(0, "");
  }
  if (msg->message == ui::WM_KEYDOWN && id == kArrivalCheck && target->GetParent() == this) {
    // Enter and Right are turned into Tab first, so that the three keys share the steps below.
    if (msg->wParam == ui::VK_RIGHT || msg->wParam == ui::VK_RETURN)
      msg->wParam = ui::VK_TAB;
    auto* box = static_cast<ui::CButton*>(target);
    if (msg->wParam == ui::VK_TAB) {
      const int32_t check = box->GetCheck();
      const bool shift = ui::GetKeyState(ui::VK_SHIFT) < 0;
      // On a checked box, Enter puts the input into the arrival date, and so does Shift+Tab,
      // because the check mark is looked at before Shift. On an unchecked box the same keys go
      // back to the item entered before.
      if (check == ui::BST_CHECKED) {
        if (auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(GetDlgItem(19013)))
          date->SetFocusPart(4);
        return true;
      }
      if (check == ui::BST_UNCHECKED || shift) {
        ReturnFromArrivalCheck();
        return true;
      }
    }
  }
  if (msg->message == ui::WM_SYSKEYDOWN && msg->wParam == 'T' && !InDialogOverForm(target, this)) {
    ui::CWnd* box = GetDlgItem(kTaxBox);
    // While the tax may not be corrected the box is disabled, and Alt+T goes on to the framework
    // like any other key.
    if (box == nullptr || !box->IsWindowEnabled())
      return false;
    box->SetFocus();
    return true;
  }
  const bool altD = msg->message == ui::WM_SYSKEYDOWN &&
                    (msg->wParam == 'D' || msg->wParam == 0x64) && !InDialogOverForm(target, this);
  if (altD) {
    auto* box = dynamic_cast<ui::CButton*>(GetDlgItem(kArrivalCheck));
    if (box == nullptr || !box->IsWindowEnabled())
      return true;
    box->SetFocus();
    box->SetCheck(box->GetCheck() == ui::BST_CHECKED ? ui::BST_UNCHECKED : ui::BST_CHECKED);
    // Setting the check mark from the program sends no click, so the handler of the box is called
    // here to let the date follow the mark.
    if (arrivalDate_)
      arrivalDate_->OnArrivalCheck();
  }
  return false;
}

// Back from the arrival-date box to the item entered before it.
void CJ6360View::ReturnFromArrivalCheck() {
  // The current item is put back before the focus moves, so that focus handlers find the item the
  // input is returning to.
  order_.curItem = order_.arrivalReturn;
  const int32_t item = order_.curItem;
  if (item >= kItemFirstGrid) {
    nuvclient::CNuvTbl2* grid = detailGrid();
    if (grid == nullptr)
      return;
    int32_t row = -1;
    grid->GetCurCell(&row, nullptr);
    grid->SetFocus();
    // The column is found from the item and the row from the grid. If the grid has no current
    // cell, row -1 becomes row 0.
    grid->SetCurCell(0, ColumnKey(item), row < 0 ? 0 : row);
    return;
  }
  if (item == kItemSalesDate || item == kItemBillingDate) {
    // The two date controls take the input at one of their parts, so they need SetFocusPart and
    // are handled before the plain fields.
    if (auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(
            GetDlgItem(item == kItemSalesDate ? 19007 : 19009)))
      date->SetFocusPart(4);
    return;
  }
  static constexpr int32_t kFieldOfItem[] = {19100, 19007, 19009, 19101, 19099, 19092,
                                             19093, 19252, 19086, 19087, 19082, 19083,
                                             19084, 19094, 19088, 19089, 19090};
  // The table is indexed by item number: item 4 is the customer field 19099 and item 16 the last
  // one, 19090. The range test keeps other item numbers out of the array.
  if (item >= 0 && item < static_cast<int32_t>(std::size(kFieldOfItem)))
    if (ui::CWnd* field = GetDlgItem(kFieldOfItem[item]))
      field->SetFocus();
}

void CJ6360View::RegisterSlipCommands() {
  // Takes a member function of FormCommands, so each command needs one line below. commands_ is
  // still null when the constructor runs this; the lambda looks at it when the command arrives.
  const auto command = [this](ui::UINT id, void (FormCommands::*handler)()) {
    OnCommand(id, [this, handler] {
      if (commands_)
        (commands_.get()->*handler)();
    });
  };
  command(kCmdRegist, &FormCommands::OnFileRegist);
  command(kCmdApprove, &FormCommands::OnApprove);
  command(kCmdDeleteSlip, &FormCommands::OnDeleteSlip);
  command(kCmdFindSlip, &FormCommands::OnFindSlip);
  command(kCmdReset, &FormCommands::ResetForm);
  command(kCmdPrevSlip, &FormCommands::OnPrevDenp);
  command(kCmdNextSlip, &FormCommands::OnNextDenp);
  command(kCmdCopySlip, &FormCommands::OnCopyDenp);
  const auto click = [this](int32_t id, void (FormCommands::*handler)()) {
    OnEvent<ui::ButtonEvents::Click>(id, [this, handler] {
      if (commands_)
        (commands_.get()->*handler)();
      return true;
    });
  };
  // The form's register button has its own entry, RegisterFromForm, while the menu command calls
  // OnFileRegist. Reset, in contrast, is the same function for button and menu.
  click(19021, &FormCommands::RegisterFromForm);
  click(19041, &FormCommands::ResetForm);
  click(19072, &FormCommands::OnEndSearch);
}

// The prints and the close request, which waits for a running print.
void CJ6360View::RegisterPrintCommands() {
  OnCommand(kCmdPrint, [this] {
    if (print_)
      print_->OnFilePrint();
  });
  OnCommand(kCmdPrintSetup, [this] {
    if (print_)
      print_->OnFilePageSetup();
  });
  OnCommand(kCmdCheckList, [this] {
    if (print_)
      print_->OnCheckList();
  });
  OnCommand(kCmdDeliveryNote, &CJ6360View::OnDeliveryNoteSettings);
  // wParam carries the number of the registered slip and lParam the form to print, narrowed to the
  // types PrintRegistered takes.
  OnMessage(kMsgPrintRegistered, [this](ui::WPARAM id, ui::LPARAM form) {
    if (print_)
      print_->PrintRegistered(static_cast<int32_t>(id), static_cast<int16_t>(form));
    return ui::LRESULT{0};
  });
  OnMessage(ui::kMsgLetGoOfSlip, [this](ui::WPARAM slipId, ui::LPARAM) {
    // Without commands_ no slip can be held here, and the answer says so.
    return commands_ ? commands_->LetGoOfSlip(static_cast<int32_t>(slipId)) : ui::kSlipNotHere;
  });
  OnMessage(ui::kMsgCloseRequest, [this](ui::WPARAM, ui::LPARAM) {
    // Reads the flag and clears it, so the consent counts for one close request. If the close does
    // not take place, the next request asks the clerk again.
    const bool itself = std::exchange(flags_.closingItself, false);
    // The answer 1 holds the screen open because the clerk may not or will not leave the slip.
    // Otherwise the print gives the answer, since a running one still has to finish.
    if (!itself && commands_ && !commands_->MayClose())
      return ui::LRESULT{1};
    return static_cast<ui::LRESULT>(print_ ? print_->OnCloseRequest() : 0);
  });
}

// The dialog writes the area's settings; the print reads them again whatever it answered.
void CJ6360View::OnDeliveryNoteSettings() {
  deliveryNoteDialog_ = std::make_unique<nuvclient::CNouhinDlg>();
  // Has to be set before DoModal, which builds the dialog with this font and template.
  deliveryNoteDialog_->SetDlgFontInfo(nuvclient::GuiFontInfo(
      nuvclient::CNouhinDlg::kTemplateId, nuvclient::CNouhinDlg::kStatusLine, true));
  deliveryNoteDialog_->DoModal();
  deliveryNoteDialog_.reset();
  if (print_)
    print_->ReloadSettings();
}

bool CJ6360View::OnPreparePrinting(ui::CPrintInfo* info) {
  if (!print_)
    return false;
  // Printing proper does not use the framework's page loop: the check list is printed by RunPrint,
  // and false ends the framework's own job. OnPrint below therefore draws pages for the preview.
  if (!info->m_bPreview) {
    print_->RunPrint(2, 0);  // the check list, on the printer the clerk places
    return false;
  }
  // When there is nothing to prepare the preview from, false stops it before a window opens.
  if (!print_->PreparePreview())
    return false;
  // The clean-up is handed over with the start, so the prepared print can be let go from there as
  // well as from OnEndPrinting.
  return slipkit::StartPreview(*this, *info, [this] { print_->EndPreview(); });
}

void CJ6360View::OnPrint(ui::CDC* dc, ui::CPrintInfo* info) {
  // Draws one page for each call, chosen by the framework's page number, and passes the result on
  // so that the page loop knows how to continue. Nothing is drawn once the prepared print has
  // ended.
  if (print_ && print_->Running())
    slipkit::NextPreviewPage(*info,
                             print_->PreviewPage(*dc, static_cast<int32_t>(info->m_nCurPage)));
}

void CJ6360View::OnEndPrinting(ui::CDC*, ui::CPrintInfo*) {
  if (print_)
    print_->EndPreview();
}

}  // namespace j6360
