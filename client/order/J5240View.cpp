/*
 * Runs the order form: it creates the controls, turns window messages, commands and grid events
 * into calls on smaller parts, and puts the document's slip on screen. The constructor registers
 * the handlers, OnInitialUpdate then builds the parts in the order they depend on each other, and
 * a posted kMsgStartInput puts the cursor on the first item. The parts share state_ and the
 * document's slip, and reach one another through callbacks set here. Loading, copying, resetting
 * and registering a slip come back to ShowLoadedSlip, ShowCopiedSlip or ResetForNewSlip, which
 * bring form and state_ into step with the slip.
 */
#include "client/order/J5240View.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "client/common/AreaProfile.h"
#include "client/common/ControlMessages.h"
#include "client/common/KeyNavigation.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/common/ValueText.h"
#include "client/order/CellFocus.h"
#include "client/order/ChumonDlg.h"
#include "client/order/CloseRequest.h"
#include "client/order/CodeSettings.h"
#include "client/order/CommandStates.h"
#include "client/order/DetailCellCommit.h"
#include "client/order/DisplayStates.h"
#include "client/order/EstimateEntry.h"
#include "client/order/FormLayout.h"
#include "client/order/FormPieces.h"
#include "client/order/GridEntryEvents.h"
#include "client/order/GridTables.h"
#include "client/order/HeaderCodeEntry.h"
#include "client/order/HeaderMasterEntry.h"
#include "client/order/HeaderWalk.h"
#include "client/order/HostLink.h"
#include "client/order/InputItemSettings.h"
#include "client/order/J5240Classes.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240Resources.h"
#include "client/order/LineCommands.h"
#include "client/order/LineStickyNotes.h"
#include "client/order/OrderFormSettings.h"
#include "client/order/OrderPrint.h"
#include "client/order/OrderServer.h"
#include "client/order/PartnerEntry.h"
#include "client/order/PrintHooks.h"
#include "client/order/ReferenceWindows.h"
#include "client/order/RegisterCommand.h"
#include "client/order/ScreenConstants.h"
#include "client/order/SetProductInput.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/SlipBrowsing.h"
#include "client/order/SlipCommands.h"
#include "client/order/SlipDateChange.h"
#include "client/order/SlipDisplay.h"
#include "client/order/SlipNumberCheck.h"
#include "client/order/TaxTables.h"
#include "client/order/TotalsDisplay.h"
#include "client/slipkit/DefaultSlipDate.h"
#include "client/slipkit/FrameSize.h"
#include "client/slipkit/HeaderValues.h"
#include "client/slipkit/ScreenFont.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/tools/Dates.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Printing.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/ui/controls/DateControl.h"
#include "platform/ui/controls/EditControl.h"
#include "platform/ui/controls/GridControl.h"
#include "platform/ui/controls/MakerControls.h"
#include "platform/win/Profile.h"

namespace j5240 {
namespace {

// This message shares one handler with WM_CONTEXTMENU, so both open the host's context menu.
constexpr ui::UINT kMsgFieldMenu = 2030;
// The sender's window handle travels in wParam; the handler turns it back into a window for
// slipDisplay_.
constexpr ui::UINT kMsgEstimateButton = 1424;
constexpr ui::UINT kCmdApprove = 32800, kCmdDeleteSlip = 32784;
constexpr ui::UINT kCmdRegister = 32771, kCmdSelectAll = 32773, kCmdInputConfig = 32777,
                   kCmdHelp = 32793, kCmdClose = 57602;

}  // namespace

ui::ViewClass J5240ViewClass() {
  return ui::RuntimeClassOf<CJ5240View, ui::CView>("CJ5240View");
}

// The handlers are registered before any part exists, so those that can run early test their
// part's pointer first. state_ keeps the address of the member cellSteps_, which is why the steps
// marked by gridEntry_ are the ones other holders of state_ see.
CJ5240View::CJ5240View() : ui::CFormView(kFormId) {
  state_.cellSteps = &cellSteps_;
  RegisterCommands();
  RegisterMessages();
  RegisterEvents();
}

CJ5240View::~CJ5240View() = default;

// The result is null while no document is attached, or when it is of another class. Handlers that
// may run that early test for it; the parts built from OnInitialUpdate on rely on it being there.
CJ5240Doc* CJ5240View::GetDocument() const {
  return dynamic_cast<CJ5240Doc*>(ui::CFormView::GetDocument());
}

// Null until OnCreateControls has filled controls_. The static cast relies on FormControls::Create
// putting a CNuvTbl2 under kDetailGrid.
nuvclient::CNuvTbl2* CJ5240View::detailGrid() const {
  const auto it = controls_.find(ctl::kDetailGrid);
  return it == controls_.end() ? nullptr : static_cast<nuvclient::CNuvTbl2*>(it->second.get());
}

void CJ5240View::OnCreateControls() {
  FormControls::Create(*this, controls_);
}

// Noting the id in bound_ is what lets UpdateCommand enable the command. An id listed by
// CommandStates::Commands() but registered through OnCommand alone would stay grey.
void CJ5240View::BindCommand(ui::UINT id, std::function<void()> handler) {
  bound_.insert(id);
  OnCommand(id, std::move(handler));
}

// Gathers a snapshot of the slip and the grid cursor and leaves the decision to
// CommandStates::Enabled. It works from the current data on each call, so no part has to announce
// that a command's state has changed.
void CJ5240View::UpdateCommand(ui::CCmdUI& ui) {
  CJ5240Doc* doc = GetDocument();
  if (doc == nullptr || !bound_.contains(ui.m_nID)) {
    ui.Enable(false);
    return;
  }
  const OrderSlipHeader& header = doc->working().header;
  CommandStates::Slip slip;
  slip.editState = doc->editState();
  slip.partnerId = header.NJuchLink1OldID;
  slip.conditionClass = header.NJuchConditionClass;
  slip.orderType = header.NJuchKamoku;
  slip.purchaseOrder = doc->IsOrderReceivedMode() == 0;
  slip.printRunning = orderPrint_ && orderPrint_->Running();
  // Row and area start at -1, so a grid without a current cell leaves hasRow unset. The upper
  // bound also protects the index into the working block's lines.
  if (nuvclient::CNuvTbl2* grid = detailGrid()) {
    int32_t row = -1, area = -1;
    grid->GetCurCell(&row, &area);
    if (row >= 0 && row < GridTables::kRows) {
      slip.hasRow = true;
      slip.lineUsed = doc->slip().usedFlag(row) != 0;
      slip.lineKind = doc->working().lines[static_cast<size_t>(row)].NJucdMkbn;
      slip.codeEmpty = nuvclient::ValueText(grid->GetCellValue(0, "SCODE", row)).empty();
    }
    int32_t c1 = 0, c2 = 0, r1 = 0, r2 = 0;
    // A selection on rows 3 to 3 counts as a single row, one on rows 3 to 5 does not. Without a
    // selected range the flag keeps its initial value.
    if (grid->GetSelectRange(&c1, &c2, &r1, &r2))
      slip.singleRowSelected = r1 == r2;
  }
  // An empty answer means CommandStates has no say on this command, and its state is left as it
  // is.
  if (const std::optional<bool> enabled = CommandStates::Enabled(ui.m_nID, state_, slip))
    ui.Enable(*enabled);
}

void CJ5240View::RegisterCommands() {
  for (const ui::UINT id : CommandStates::Commands())
    OnUpdateCommandUI(id, [this](ui::CCmdUI& ui) { UpdateCommand(ui); });
  // Bound by the parts of later steps: until then disabled.
  for (const ui::UINT id : {32778u})
    OnUpdateCommandUI(id, [this](ui::CCmdUI& ui) {
      // Once BindReferences has bound the reference command this handler changes nothing, so the
      // command is not switched off by the cursor's place.
      if (!bound_.contains(ui.m_nID))
        ui.Enable(false);
    });
  BindCommand(kCmdSelectAll, [this] {
    if (nuvclient::CNuvTbl2* grid = detailGrid())
      grid->SelectRange(-1, -1, -1, -1);
  });
  BindCommand(kCmdInputConfig, [this] {
    // The settings are read again only after the dialog was shown (1); after a failure
    // state_.input keeps its values.
    if (CJ5240Doc* doc = GetDocument(); doc != nullptr && doc->OpenInputConfig() == 1)
      LoadInputConfig();
  });
  OnCommand(kCmdHelp, [this] {
    // Each side has its own help page, chosen by the mode taken from the document in
    // OnInitialUpdate.
    ui::UserProfile::OpenHelp(GetSafeHwnd(), state_.orderReceived ? 13210001 : 14210001);
  });
  OnCommand(kCmdClose, [this] {
    // The view does not close itself. It asks the host, and the decision about typed input falls
    // in closeRequest_ when the host's kMsgCloseRequest arrives.
    if (host_)
      host_->AskToClose();
  });
}

// Messages can arrive before OnInitialUpdate has made the parts, hence the pointer tests; such a
// message is answered with 0 and dropped.
void CJ5240View::RegisterMessages() {
  OnMessage(kMsgStartInput, &CJ5240View::OnStartInput);
  OnMessage(ui::kMsgPreferredSize, [this](ui::WPARAM, ui::LPARAM l) {
    if (auto* info = reinterpret_cast<ui::MinMaxInfo*>(l); info != nullptr && layout_)
      layout_->PreferredSize(*info);
    return ui::LRESULT{0};
  });
  OnMessage(ui::kMsgHostNotice, [](ui::WPARAM, ui::LPARAM) { return ui::LRESULT{0}; });
  OnMessage(ui::kMsgHostValue, [this](ui::WPARAM w, ui::LPARAM) {
    // The value is kept for closeRequest_, which reads it through a callback at the time of the
    // close and so gets the latest one.
    state_.hostTag = static_cast<int32_t>(w);
    return ui::LRESULT{0};
  });
  OnMessage(kMsgRegistrationDone, [this](ui::WPARAM w, ui::LPARAM) {
    // wParam carries the id of the stored slip, posted by the document. Posting brings the call
    // onto the window's own thread even when the worker registered the slip.
    if (host_)
      host_->ReportSlip(static_cast<int32_t>(w));
    return ui::LRESULT{0};
  });
  OnMessage(kMsgSlipNumber, [this](ui::WPARAM w, ui::LPARAM) {
    if (display_)
      display_->ShowPreviousSlipNumber(static_cast<int32_t>(w));
    return ui::LRESULT{0};
  });
  for (const ui::UINT message : {ui::UINT{ui::WM_CONTEXTMENU}, kMsgFieldMenu})
    OnMessage(message, [this](ui::WPARAM, ui::LPARAM) {
      return host_ ? host_->ShowContextMenu() : ui::LRESULT{0};
    });
  OnMessage(ui::NUVM_KEYNAVIGATE, [this](ui::WPARAM w, ui::LPARAM l) {
    // The walk's answer goes back to the control that sent the key, so it must be returned and not
    // replaced by 0.
    return walk_ ? ui::LRESULT{walk_->OnControlKey(nuvclient::ReadKeyNavigation(w, l))}
                 : ui::LRESULT{0};
  });
  // The cell commit, the grid entry and the set product input post this message instead of moving
  // the cursor at once. The grid thus finishes the event it is in before the focus is put back.
  OnMessage(kMsgBackToCell, [this](ui::WPARAM, ui::LPARAM) {
    if (cellCommit_)
      cellCommit_->OnRestoreFocus();
    return ui::LRESULT{0};
  });
  OnMessage(kMsgRecheckItem, [this](ui::WPARAM, ui::LPARAM) {
    if (walk_)
      walk_->OnRecheckItem();
    return ui::LRESULT{0};
  });
  OnMessage(kMsgEstimateButton, [this](ui::WPARAM w, ui::LPARAM) {
    if (slipDisplay_)
      slipDisplay_->OnEstimateButtonMessage(ui::CWnd::FromHandle(ui::HwndFromParam(w)));
    return ui::LRESULT{0};
  });
  OnMessage(nuvclient::NUVM_FIELDCLICK, [this](ui::WPARAM w, ui::LPARAM) {
    ui::CWnd* field = ui::CWnd::FromHandle(ui::HwndFromParam(w));
    if (walk_ && field != nullptr)
      walk_->OnFieldClick(field->GetDlgCtrlID());
    return ui::LRESULT{0};
  });
}

// The hint follows the cursor wherever the walk puts it, not only where the clerk moved it.
void CJ5240View::BindCellHint() {
  OnEvent<ui::GridEvents::CellShown>(ctl::kDetailGrid,
                                     [this](int32_t, const std::string& key, int32_t row) {
                                       if (cellFocus_)
                                         cellFocus_->ShowHint(key, row);
                                       return true;
                                     });
}

// Most of these handlers only pass the event to the part in charge. Walk and totals are tested
// because a control can raise focus events while the form is still being built.
void CJ5240View::RegisterEvents() {
  OnEventDo<ui::DateEvents::FocusGained>(ctl::kSlipDate, [this] {
    if (walk_)
      walk_->OnSlipDateFocus();
  });
  OnEventDo<ui::DateEvents::FocusGained>(ctl::kDueDate, [this] {
    if (walk_)
      walk_->OnDueDateFocus();
  });
  OnEventDo<ui::EditEvents::FocusGained>(ctl::kSlipTax, [this] {
    if (walk_)
      walk_->OnSlipTaxFocus();
  });
  OnControl(ui::CBN_SETFOCUS, ctl::kTaxRate, [this] {
    if (walk_)
      walk_->OnTaxRateFocus();
  });
  OnControl(ui::CBN_SELCHANGE, ctl::kTaxRate, [this] {
    if (totals_)
      totals_->OnTaxEntrySelChange();
  });
  OnEventDo<ui::EditEvents::FocusLost>(ctl::kSlipTax, [this] {
    if (totals_)
      totals_->OnSlipTaxChanged();
  });
  OnControl(ui::BN_CLICKED, ctl::kDueCheck, [this] {
    if (walk_)
      walk_->OnDueCheckClicked();
  });
  // Every row the grid draws shows its line number, from the form's first frame on.
  OnEvent<ui::GridEvents::GetData>(ctl::kDetailGrid, [this](int32_t area, int32_t row) {
    // Grid rows count from 0 and the clerk's lines from 1, so row 0 shows "1". A negative row is
    // no slip line and gets no number.
    if (nuvclient::CNuvTbl2* grid = detailGrid(); grid != nullptr && row >= 0)
      grid->SetCellValue(area, "GYONO", row, com::Variant(std::to_string(row + 1)));
    return true;
  });
  OnEvent<ui::GridEvents::CellEntered>(ctl::kDetailGrid,
                                       [this](int32_t, const std::string& key, int32_t row) {
                                         // An item below kItemGrid means the cursor comes from the
                                         // header. What was typed there is committed first,
                                         // because OnDetailCellFocus moves on to the cell and the
                                         // header entry has to be settled by then.
                                         if (state_.inputItem < kItemGrid && walk_)
                                           walk_->CommitHeaderItem();
                                         if (cellFocus_)
                                           cellFocus_->OnDetailCellFocus(key, row);
                                         // By keys the armed sticky note opens on the line
                                         // the cursor enters, as a click on it would.
                                         if (notes_ && state_.stickyMode)
                                           notes_->OnGridEvent(row, font_);
                                         return true;
                                       });
  BindCellHint();
  OnEvent<ui::GridEvents::BeforeCellMove>(
      ctl::kDetailGrid, [this](int32_t, const std::string& key, int32_t row, bool* cancel) {
        // The grid makes the move unless cancel is set, so a refusal by gridEntry_ keeps the
        // cursor in its present cell.
        if (gridEntry_ && cancel != nullptr && !gridEntry_->OnDetailCellEnter(key, row))
          *cancel = true;
        return true;
      });
  OnEvent<ui::GridEvents::KeyDown>(
      ctl::kDetailGrid, [this](int32_t key, int32_t shift, int32_t, bool* go) {
        // Clearing go tells the grid not to act on the key, which gridEntry_ has then dealt with
        // itself.
        if (gridEntry_ && go != nullptr && !gridEntry_->OnDetailKey(key, shift))
          *go = false;
        return true;
      });
  OnEvent<ui::GridEvents::CellChanged>(
      ctl::kDetailGrid, [this](int32_t, const std::string& key, int32_t row, com::Variant* old,
                               com::Variant* value, int32_t editKey, int32_t) {
        // GetKeyState answers a negative value while the key is down. Shift is read here, during
        // the event, because its state may have changed by the time anything posted runs.
        if (cellCommit_ && old != nullptr && value != nullptr)
          cellCommit_->OnDetailCellChanged(key, row, *old, *value, editKey,
                                           ui::GetKeyState(ui::VK_SHIFT) < 0);
        return true;
      });
  OnEvent<ui::GridEvents::Mouse>(
      ctl::kDetailGrid, [this](int32_t button, int32_t, int32_t, const std::string&, int32_t) {
        if (button == ui::MK_RBUTTON && host_)
          host_->ShowContextMenu();
        return true;
      });
}

// Sizes on this form are counted in characters, so this must run after font_ is set and before
// anything is laid out. The margins are one and a half cells in whole pixels: a width of 8 gives
// 12, a width of 7 gives 10, since 7 / 2 is cut to 3.
void CJ5240View::MeasureFont() {
  const slipkit::CharacterCell cell = slipkit::MeasureCell(*this, font_);
  state_.cw = cell.width;
  state_.ch = cell.height;
  state_.mx = state_.cw + state_.cw / 2;
  state_.my = state_.ch + state_.ch / 2;
}

// Read from the working block, not from the date control; 0 when there is no document.
int32_t CJ5240View::SlipDate() const {
  CJ5240Doc* doc = GetDocument();
  return doc != nullptr ? doc->working().header.NJuchYmd1 : 0;
}

// Switches the detail grid to the layout that fits the rows per line, the project class and the
// side. Captions, font, hidden cost columns, bottom placement and code settings follow the choice
// on every call, so a new layout does not appear without them. Both LoadGrids and the clerk's
// input items come through here.
void CJ5240View::ChooseGridTable(bool specRow, bool extended) {
  CJ5240Doc* doc = GetDocument();
  if (doc == nullptr || !tables_)
    return;
  // The array counts from 0: entry 0 is project class 1, which belongs to the lines, while
  // ProjectsInUse takes entries 1 and 2 for the header.
  const ProjectClass& project = doc->lookups().projectClasses()[0];
  const bool projectInUse = project.inUse != 0;
  state_.gridRows = GridTables::RowsSetting(projectInUse, specRow);
  state_.gridExtended = extended;
  tables_->Choose(state_.gridRows, projectInUse, !state_.orderReceived, extended,
                  project.shortName.Utf8());
  // Names are matched to heads by position: name 0 goes to H_SITEM1, name 3 to H_UITEM1. An item
  // without a name keeps the caption of the layout. The list of names must not be longer than the
  // six heads.
  if (extended) {
    static constexpr const char* kHeads[] = {"H_SITEM1", "H_SITEM2", "H_SITEM3",
                                             "H_UITEM1", "H_UITEM2", "H_UITEM3"};
    const auto& names = doc->lookups().itemNames();
    for (size_t i = 0; i < names.size(); ++i)
      if (!names[i].empty())
        detailGrid()->SetCellAttr(1, kHeads[i], 19, -1,
                                  com::Variant(com::text::FromUtf16(names[i])));
  }
  detailGrid()->SetFont(font_, false);
  // A clerk whose gross profit right is not 1 must not see the costs, so the columns are hidden
  // again after each choice of layout.
  if (slipDisplay_ && doc->lookups().grossProfitRight() != 1)
    slipDisplay_->HideCostColumns();
  ui::CRect client;
  GetClientRect(&client);
  layout_->PlaceBottom(client.Height());
  if (codes_)
    codes_->Load(SlipDate());
}

// The clerk's input items choose the detail layout, so they follow the grids' first load.
void CJ5240View::ApplyInputItems() {
  // The last callback leads back to ChooseGridTable, so Apply may change the grid's layout during
  // this call. The walk, the grid and its first layout must therefore exist already.
  inputItems_ = std::make_unique<InputItemSettings>(InputItemSettings::Context{
      GetDocument()->lookups(), [doc = GetDocument()](int16_t mark) { doc->SetHeaderMark(mark); },
      state_, *this, *detailGrid(), *walk_,
      [this](bool specRow, bool extended) { ChooseGridTable(specRow, extended); }});
  inputItems_->Apply();
  BindCommand(InputItemSettings::kCmdInputItems, [this] { inputItems_->OnInputItems(); });
}

// The partner grid's layout depends on the side, the direct delivery grid's does not. The detail
// grid starts in the plain layout without specification row or extra columns, and ApplyInputItems
// then chooses the clerk's.
void CJ5240View::LoadGrids() {
  const bool order = state_.orderReceived;
  auto* partner = static_cast<nuvclient::CNuvTbl2*>(controls_.at(ctl::kPartnerGrid).get());
  partner->LoadTable(&Resources(), order ? "IDR_TBL_AITE" : "IDR_TBL_AITE_S");
  slipkit::EmptyPartnerGrid(*partner, state_.orderReceived);
  auto* direct = static_cast<nuvclient::CNuvTbl2*>(controls_.at(ctl::kDirectGrid).get());
  direct->LoadTable(&Resources(), "IDR_TBL_CHOK");
  GridTables::EmptyPanel(*direct);
  ChooseGridTable(false, false);
}

// The rates of the tax-rate table, "  10%" and the reduced "   8%※", the last one chosen.
void CJ5240View::FillTaxRateBox() {
  CJ5240Doc* doc = GetDocument();
  auto* box = dynamic_cast<ui::CComboBox*>(GetDlgItem(ctl::kTaxRate));
  if (doc == nullptr || box == nullptr)
    return;
  // The box is emptied first, so a second call does not list the rates twice.
  box->ResetContent();
  doc->LoadTaxRates();
  const TaxTables& tax = doc->tax();
  int added = 0;
  for (int k = 1; k <= tax.count(); ++k) {
    const TaxCodeEntry& entry = tax.entry(k);
    // Entries are numbered from 1 and the first one without a positive rate ends the list, so the
    // box index stays the entry number less one.
    if (entry.rate <= com::Currency())
      break;
    // The rate is a fraction: 0.1 times 100 gives 10. Anything behind the decimal point of the
    // percentage is cut off.
    const auto percent = static_cast<int>((entry.rate * com::Currency::Int(100)).ToInt64());
    char text[32];
    // A rate of one digit gets a third leading blank, so 10 and 8 end in the same column. "%%"
    // prints one percent sign.
    std::snprintf(text, sizeof text, percent > 9 ? "  %d%%%s" : "   %d%%%s", percent,
                  entry.reduced != 0 ? "※" : "");
    box->AddString(text);
    ++added;
  }
  // The box counts from 0, so with two rates added index 1 is chosen. With none added nothing is
  // selected.
  if (added > 0)
    box->SetCurSel(added - 1);
}

// The header's project classes 2 and 3: whether each is in use, and its caption.
FormLayout::Projects CJ5240View::ProjectsInUse() const {
  const auto& projects = GetDocument()->lookups().projectClasses();
  return {projects[1].inUse != 0, projects[2].inUse != 0, projects[1].shortName.Utf8(),
          projects[2].shortName.Utf8()};
}

// The tax block of a slip not typed yet: the newest rate chosen, nothing to type into.
void CJ5240View::ResetTaxBlock() {
  // The box is left alone when it is empty, as there is no last entry to choose. taxEditable is
  // cleared together with the two windows, so state and controls agree.
  state_.taxEditable = false;
  if (auto* box = dynamic_cast<ui::CComboBox*>(GetDlgItem(ctl::kTaxRate))) {
    if (box->GetCount() > 0)
      box->SetCurSel(box->GetCount() - 1);
    box->EnableWindow(false);
  }
  SetDlgItemText(ctl::kSlipTax, "");
  if (ui::CWnd* tax = GetDlgItem(ctl::kSlipTax))
    tax->EnableWindow(false);
}

// Reads the clerk's input settings into state_. A key that is not in the file counts as 0. It runs
// at the start and again after the settings dialog, so a change takes effect without reopening the
// screen.
void CJ5240View::LoadInputConfig() {
  const auto read = [](const char* key) {
    return win::GetPrivateProfileInt("NInpConfig", key, 0, "NUVO.CFG");
  };
  InputConfig& c = state_.input;
  c.partner = read(state_.orderReceived ? "NTmsm_inp" : "NRmsm_inp");
  // Only the order-received side takes over estimates, so the purchase-order side gets 0 whatever
  // the file holds.
  c.estimate = state_.orderReceived ? read("NMit_inp") : 0;
  c.direct = read("NNcd_inp");
  c.staff = read("NTan_inp");
  c.department = read("NBu_inp");
  c.memo = read("NRem_inp");
  c.product = read("NSmsm_inp");
  c.warehouse = read("NSouko_inp");
  c.tax = read("NTax_inp");
  c.project1 = read("NPj1_inp");
  c.project2 = read("NPj2_inp");
  c.project3 = read("NPj3_inp");
  c.registerWithoutAsking = read("NRegist_inp");
  state_.syncRegistration = read("NSync_inp") != 0;
  CJ5240Doc* doc = GetDocument();
  // The section is the program id, so the two sides keep separate stock settings although they
  // share this class.
  const std::string section = doc != nullptr ? com::text::FromUtf16(doc->screenId()) : "J5240";
  state_.stockQtySetting =
      win::GetPrivateProfileInt(section, "ZAIKOSU", 0, nuvclient::LastUsedAreaFile());
}

// Builds the form in a fixed order: fonts and measures, the parts, the rights and tax rates, the
// layout, the dates, the grids, then browsing and registration. Later parts are given references
// to earlier ones, so moving a step up can dereference a part that does not exist yet.
void CJ5240View::OnInitialUpdate() {
  ui::CFormView::OnInitialUpdate();
  CJ5240Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  doc->SetView(this);
  // Taken over first, since the layout, the texts and many of the parts read the side from state_.
  state_.orderReceived = doc->IsOrderReceivedMode() == 1;
  // Form and controls get the font before MeasureFont, because the layout works in the character
  // cell measured there.
  font_ = ui::CFont(ui::UserProfile::ScreenFont());
  SetFont(font_, false);
  for (auto& [id, control] : controls_)
    control->SetFont(font_, false);
  MeasureFont();
  layout_ = std::make_unique<FormLayout>(*this, state_);
  tables_ = std::make_unique<GridTables>(*detailGrid(), Resources());
  display_ = std::make_unique<DisplayStates>(*this, state_, doc->slip(), doc->lookups(),
                                             doc->companyDates());
  walk_ = std::make_unique<HeaderWalk>(*this, state_, doc->slip(), doc->messages(), doc->lookups(),
                                       doc->companyDates(), notice_);
  host_ = std::make_unique<HostLink>(*this, state_, doc->screenId());
  codes_ = std::make_unique<CodeSettings>(state_, doc->messages(), doc->lookups(), *detailGrid());
  print_ = std::make_unique<PrintHooks>(doc->messages());
  cellFocus_ = std::make_unique<CellFocus>(*this, state_, doc->slip(), *detailGrid());
  slipDisplay_ = std::make_unique<SlipDisplay>(
      *this, state_, doc->slip(), doc->lookups(), doc->companyDates(), doc->taxRateCodes(),
      [doc] { doc->ClearAllLines(); }, *display_, *detailGrid());
  // Made before MakeEntryParts, which hands *totals_ to the estimate entry, the cell commit and
  // the date change.
  totals_ = std::make_unique<TotalsDisplay>(FormPieces{doc->slip(), doc->messages(), *this, state_},
                                            doc->tax(), doc->arithmetic(), doc->lookups());
  MakeEntryParts();
  MakeToolParts();
  if (ui::CFrameWnd* frame = GetTopLevelFrame())
    frame->CreateStatusBar({"", std::string(33, ' ')});
  // What the form's layout shows: each lookup shows its own failure.
  doc->lookups().LoadProjectClasses();
  doc->lookups().LoadUserAuthority();
  // Asked without an approver, this is the clerk's general right to approve. ShowLoadedSlip asks
  // again with the approver of the slip shown.
  state_.approveRight = doc->lookups().QueryApprovalRight(ui::UserProfile::LoginUserId(), {});
  FillTaxRateBox();
  layout_->LayoutForm(ProjectsInUse());
  slipkit::SizeFrameToForm(*this, 76 * state_.cw, 45 * state_.ch);
  display_->HideOverlayEdits();
  display_->SetupDateControls();
  // Must come before SetDefaultDates, which fills the date controls from the date found here.
  LoadInitialSlipDate();
  display_->SetDefaultDates(state_.initialSlipDate);
  display_->ApplyCaptionColours();
  display_->SetupTopButtons();
  display_->SetSearchMode(false);
  display_->ShowNumberingMode(state_.numbering);
  doc->lookups().LoadSalesExpansionItems();
  LoadGrids();
  ApplyInputItems();
  LoadInputConfig();
  // Comes late because its callbacks and contexts use the walk, the display, the codes and the
  // cell commit made above.
  MakeBrowsing();
  display_->ClearHeaderControls();
  // The new slip with its start date is the slip as it opens: nothing typed yet.
  doc->slip().SaveSlip();
  state_.inputItem = 0;
  state_.prevInputItem = 0;
  ResetTaxBlock();
  // Posted, so the first focus is set after this function has returned and the form is complete.
  PostMessage(kMsgStartInput);
}

// The parts that take the clerk's entry: partner, slip number, header codes, cells, grid moves.
void CJ5240View::MakeEntryParts() {
  CJ5240Doc* doc = GetDocument();
  const FormPieces pieces{doc->slip(), doc->messages(), *this, state_};
  partner_ = std::make_unique<PartnerEntry>(pieces, doc->masters(), doc->lineInput(), doc->mode());
  // The walk knows nothing of the parts that judge an item. It calls these hooks, which makes them
  // the place to attach a check for a further item.
  walk_->checks.partner = [this] { return partner_->CheckPartnerCode(); };
  slipNumber_ = std::make_unique<SlipNumberCheck>(pieces, doc->mode());
  walk_->checks.slipNumber = [this] { return slipNumber_->Check(); };
  walk_->checks.proposeSlipNumber = [this] { slipNumber_->ProposeNumber(); };
  headerCodes_ = std::make_unique<HeaderCodeEntry>(pieces, doc->masters());
  estimate_ = std::make_unique<EstimateEntry>(EstimateEntry::Context{
      doc->slip(), doc->messages(), doc->mode(),
      [doc](int16_t kind, int32_t number) { return doc->TakeOverEstimate(kind, number); }, state_,
      *this, *slipDisplay_, *totals_, [this] { ShowSlipInPlace(); }});
  // An item without a check of its own passes. MakeToolParts later wraps this function to add the
  // direct delivery and staff codes, so it has to be set before that.
  walk_->checks.headerField = [this](int32_t item) {
    // On the purchase-order side the item passes at once and the estimate number is not looked up.
    if (item == kItemEstimate)
      return !state_.orderReceived || estimate_->CheckEstimateNumber();
    if (item == kItemDepartment)
      return headerCodes_->CommitDepartmentCode();
    if (item == kItemProject2 || item == kItemProject3)
      return headerCodes_->CommitHeaderProjectCode(item);
    return true;
  };
  // The second hook uses cellCommit_, made just below. That works because the hook looks the
  // pointer up when it runs, not when it is set.
  partner_->hooks = {[this] { slipDisplay_->ShowPartnerPanel(); },
                     [this] { cellCommit_->lineCells().RecalcAllLines(); }};
  cellCommit_ = std::make_unique<DetailCellCommit>(DetailCellCommit::Context{
      *doc, state_, *detailGrid(), *totals_, [this] { PostMessage(kMsgBackToCell); },
      [this](int32_t row) { ShowLineProfit(row); },
      [this](int32_t row) { slipDisplay_->ShowLineCells(row); }});
  dateChange_ = std::make_unique<SlipDateChange>(SlipDateChange::Context{
      doc->slip(), doc->messages(), doc->tax(), doc->lookups(), doc->masters(), doc->party(),
      [doc] { return doc->RefreshFromMasters(); }, state_, *this, *detailGrid(), *codes_,
      cellCommit_->lineCells(), *totals_, [this] { ShowSlipInPlace(); }});
  // The walk reports the old and the new date, and dateChange_ does the rest: rates, code settings
  // and prices can depend on the slip's date.
  walk_->checks.slipDateChanged = [this](int32_t from, int32_t to) {
    dateChange_->OnSlipDateChanged(from, to);
  };
  gridEntry_ = std::make_unique<GridEntryEvents>(GridEntryEvents::Context{
      doc->slip(), doc->messages(), state_, *detailGrid(),
      [this](const std::string& key, int32_t row) {
        // The cell is marked before the message is posted, so the handler of kMsgBackToCell finds
        // the mark when it runs.
        state_.cellSteps->Mark(key, row);
        PostMessage(kMsgBackToCell);
      },
      [this] { walk_->MoveHeaderItem(-1); },
      [this](int32_t row) {
        // Scrolls up only: with row 5 on top, row 2 becomes the top row, while row 7 leaves the
        // grid where it is.
        if (nuvclient::CNuvTbl2* grid = detailGrid(); grid->get_TopRow() > row)
          grid->put_TopRow(row);
      }});
}

// The line tools, the header items' own lookups and the reference windows.
void CJ5240View::MakeToolParts() {
  CJ5240Doc* doc = GetDocument();
  masterEntry_ = std::make_unique<HeaderMasterEntry>(HeaderMasterEntry::Context{
      doc->slip(), doc->messages(), doc->masters(), state_, *this, *walk_});
  // The capture copies the earlier check before the new one is stored over it, so the two form a
  // chain and not a loop. Direct delivery and staff codes are handled here, other items go on to
  // the earlier check.
  walk_->checks.headerField = [this, other = walk_->checks.headerField](int32_t item) {
    if (item == kItemDirect)
      return masterEntry_->CommitDirectDeliveryCode();
    if (item == kItemStaff)
      return masterEntry_->CommitStaffCode();
    return !other || other(item);
  };
  lines_ = std::make_unique<LineCommands>(
      LineCommands::Context{*doc, state_, *this, *detailGrid(), *totals_, *cellCommit_,
                            [this](int32_t row) { slipDisplay_->ShowLine(row); }});
  // Binding goes through BindCommand rather than OnCommand, so the line commands are noted in
  // bound_ and can be enabled.
  lines_->BindCommands(
      [this](ui::UINT id, std::function<void()> fn) { BindCommand(id, std::move(fn)); });
  notes_ = std::make_unique<LineStickyNotes>(doc->slip(), doc->messages(), doc->lineInput(), state_,
                                             *detailGrid());
  notes_->Create(this);
  BindCommand(LineStickyNotes::kCmdSticky, [this] { notes_->OnStickyCommand(); });
  // Registered after notes_ is made, so the handler needs no test of the pointer.
  OnEvent<ui::GridEvents::CellMoved>(ctl::kDetailGrid,
                                     [this](int32_t, const std::string&, int32_t row) {
                                       notes_->OnGridEvent(row, font_);
                                       return true;
                                     });
  setProducts_ = std::make_unique<SetProductInput>(SetProductInput::Context{
      doc->slip(), doc->messages(), doc->mode(), state_, *this, *detailGrid(), *totals_,
      *cellCommit_, [this](int32_t row) { slipDisplay_->ShowLine(row); },
      [this] { PostMessage(kMsgBackToCell); }});
  BindCommand(SetProductInput::kCmdSetProduct, [this] { setProducts_->OnSetProductInput(); });
  BindReferences();
  BindPrints();
}

void CJ5240View::BindPrints() {
  // Shared and not unique, so that the document's callback below can hold a weak reference to it.
  orderPrint_ = std::make_shared<OrderPrint>(
      OrderPrint::Context{*this, GetDocument()->messages(), GetDocument()->mode(), notice_});
  BindCommand(32798, [this] {
    // The header is read when the command runs, so the form printed belongs to the slip then on
    // screen.
    const OrderSlipHeader& shown = GetDocument()->working().header;
    orderPrint_->OnPrintOrderForm(shown.NJuchID, shown.NJuchDenno);
  });
  BindCommand(57606, [this] { orderPrint_->OnFilePageSetup(); });
  BindCommand(32792, [this] {
    // A kind of 0 produces no output. The callback starts the framework's preview, which comes
    // back through OnPreparePrinting.
    if (const int32_t kind = orderPrint_->ChooseCheckListOutput(); kind != 0)
      orderPrint_->RunCheckListOutput(kind, [this] { OnFilePrintPreview(); });
  });
  BindCommand(32796, [this] { OnOrderFormSettings(); });
  // Tells the document at the start whether registering issues an order form; OnOrderFormSettings
  // repeats this after the dialog.
  GetDocument()->SetIssueOrderFormOnRegistration(OrderFormSettings::Load().eachTime == 1);
  // browsing_ is made only later, by MakeBrowsing. The callbacks fetch it, the queue size and the
  // host's value at the time of the close, so the answers are up to date.
  closeRequest_ = std::make_unique<CloseRequest>(CloseRequest::Context{
      *this, GetDocument()->messages(), GetDocument()->mode(),
      [doc = GetDocument()] { doc->StopRegistrationWorker(); }, *orderPrint_,
      [this] { return browsing_->MayLeave(); },
      [doc = GetDocument()] { return doc->queue().size(); }, [this] { return state_.hostTag; }});
  GetDocument()->SetPrintAfterRegistration(
      [print = std::weak_ptr<OrderPrint>(orderPrint_)](int32_t id) {
        // The document keeps this callback and may still hold it when the view is gone. lock()
        // then gives nothing and no print is started.
        if (const auto live = print.lock())
          live->PrintRegistered(id);
      });
}

// The reference command (F8), the header items' reference buttons and the picks they bring.
void CJ5240View::BindReferences() {
  CJ5240Doc& doc = *GetDocument();
  references_ = std::make_unique<ReferenceWindows>(ReferenceWindows::Context{
      doc.slip(), doc.messages(), doc.arithmetic(), doc.masters(), doc.mode(), doc.taxRateCodes(),
      state_, *this, *detailGrid(), *walk_, *cellCommit_, *totals_, [this](int32_t row) {
        slipDisplay_->ShowLine(row);
        ShowLineProfit(row);
      }});
  BindCommand(ReferenceWindows::kCmdReference, [this] { references_->OnReference(); });
  // Tells the reference windows which header item the walk has entered.
  walk_->itemEntered = [this](int32_t item) { references_->OnHeaderItemEntered(item); };
  for (const int32_t button : FormControls::kReferenceButtons)
    OnEvent<ui::ButtonEvents::Click>(button, [this, button] {
      references_->OpenHeaderReference(button);
      return true;
    });
  OnEvent<ui::GridEvents::CellButton>(
      ctl::kDetailGrid, [this](int32_t, const std::string& key, int32_t row, int32_t) {
        references_->OpenCellReference(key, row);
        return true;
      });
  // Wraps a handler for the messages of the reference windows: wParam is the sending window,
  // lParam a raw recordset pointer that is attached to a RecordsetPtr for the length of the call.
  // A null pointer is answered with 0 and the handler is not called.
  const auto chosen = [this](auto take) {
    return [this, take](ui::WPARAM w, ui::LPARAM l) {
      ado::RecordsetPtr record = ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(l));
      return record ? take(ui::HwndFromParam(w), *record) : ui::LRESULT{0};
    };
  };
  OnMessage(components::kMsgReferenceChosen, chosen([this](ui::HWND from, ado::Recordset& r) {
              return references_->OnReferenceChosen(from, r);
            }));
  OnMessage(components::kMsgPendingSlipChosen, chosen([this](ui::HWND from, ado::Recordset& r) {
              return references_->OnEstimateChosen(from, r);
            }));
}

// The slip roads (paging, search, reset, refresh, copy, the host's slip) over the form's parts.
void CJ5240View::MakeBrowsing() {
  // Connects browsing, registration and the slip commands with the form. These parts work on the
  // document and change the screen through the callbacks given here, so the order of the steps on
  // the form stays in this class.
  CJ5240Doc* doc = GetDocument();
  browsing_ = std::make_unique<SlipBrowsing>(SlipBrowsing::Context{
      *doc, *this, [this](bool locked) { ShowLoadedSlip(locked); }, [this] { ResetForNewSlip(); },
      [this] { ShowCopiedSlip(); }, [this](bool toEndOfSearch) { FocusAfterLoad(toEndOfSearch); },
      [this](bool shown) { display_->SetSearchMode(shown); }, [this] { walk_->CommitHeaderItem(); },
      [this] { walk_->ReturnToItem(); }, [this] { return SlipDate(); },
      [this] { codes_->Load(SlipDate()); }, [this] { host_->AskToClose(); },
      [this](const std::string& text) { display_->ShowNotice(text); },
      [this] {
        display_->SetPane(0, "");
        display_->SetPane(1, "");
      }});
  register_ = std::make_unique<RegisterCommand>(RegisterCommand::Context{
      *doc, state_, *this, *walk_, *detailGrid(),
      [this] {
        // The next slip starts on the date of the slip just registered.
        state_.initialSlipDate = SlipDate();
        // SlipDate() reads the working block, so the date had to be taken before this call empties
        // it. ResetForNewSlip then fills the new slip with that date.
        GetDocument()->ClearSlip();
        ResetForNewSlip();
      },
      [this] { return slipNumber_->CheckRegistrable(); },
      [this](int32_t id) {
        // The clerk hears that the slip was stored before the form moves on from it.
        const int32_t number = GetDocument()->working().header.NJuchDenno;
        // The number was read beforehand because moving to the neighbour replaces the working
        // block. Slip 123 gives "伝票番号[123]を更新しました。".
        MoveOnFrom(id, "伝票番号[" + std::to_string(number) + "]を更新しました。");
      },
      [this] { display_->LockForm(); }});
  BindCommand(kCmdRegister, [this] { register_->RegisterSlip(); });
  slipCommands_ = std::make_unique<SlipCommands>(
      SlipCommands::Context{*doc, state_, [this] { return register_->RegisterSlip(); },
                            [this] {
                              // Text still in a header field is committed first, so that the check
                              // judges the values the clerk sees.
                              walk_->CommitHeaderItem();
                              return walk_->CheckDateAndPartner();
                            },
                            [this](int32_t id) {
                              CJ5240Doc* d = GetDocument();
                              // Anything but 1 means the slip was not loaded, and the form keeps
                              // what it shows.
                              if (d->LoadSlipRecordsets(id) != 1)
                                return;
                              // The edit state is worked out from the slip just loaded, so it has
                              // to follow the load and precede the display.
                              d->ComputeEditState();
                              ShowLoadedSlip(false);
                            },
                            [this] { ResetForNewSlip(); }, [this](int32_t id) { MoveOnFrom(id); },
                            [this] {
                              if (ui::CWnd* button = GetDlgItem(ctl::kRegister);
                                  button != nullptr && button->IsWindowEnabled())
                                button->SetFocus();
                            },
                            [this](bool toEndOfSearch) { FocusAfterLoad(toEndOfSearch); }});
  BindCommand(kCmdApprove, [this] { slipCommands_->OnApprove(); });
  BindCommand(kCmdDeleteSlip, [this] { slipCommands_->OnDeleteSlip(); });
  OnEvent<ui::ButtonEvents::Click>(ctl::kRegister, [this] {
    // The click event is checked against the button's state, so a disabled button registers
    // nothing.
    if (GetDlgItem(ctl::kRegister)->IsWindowEnabled())
      register_->RegisterSlip();
    return true;
  });
  // The browsing commands are bound through BindCommand too, which keeps bound_ complete for
  // UpdateCommand.
  browsing_->BindCommands(
      [this](ui::UINT id, std::function<void()> fn) { BindCommand(id, std::move(fn)); });
  // The top buttons: the reset and the end of the search, as their commands.
  OnEvent<ui::ButtonEvents::Click>(ctl::kReset, [this] {
    if (GetDlgItem(ctl::kReset)->IsWindowEnabled())
      browsing_->OnReset();
    return true;
  });
  OnEvent<ui::ButtonEvents::Click>(ctl::kEndSearch, [this] {
    browsing_->OnEndSearch();
    return true;
  });
  // The host asks before it closes the screen: typed input goes only after the clerk's Yes.
  OnMessage(ui::kMsgCloseRequest,
            [this](ui::WPARAM, ui::LPARAM) { return closeRequest_->OnCloseRequest(); });
  OnMessage(ui::kMsgHostRequest, [this](ui::WPARAM w, ui::LPARAM l) {
    // The two parameters carry pointers to the host's records, which are only read. The answer of
    // browsing_ goes back to the host as the message's result.
    return ui::LRESULT{
        browsing_->OnOpenSlipRequest(reinterpret_cast<const ui::HostCallerRecord*>(w),
                                     reinterpret_cast<const ui::HostRequestRecord*>(l))};
  });
}

// The keyboard after a slip came onto the form: to the end of the search when asked and it is
// there, else to the slip date, else to the form.
void CJ5240View::FocusAfterLoad(bool toEndOfSearch) {
  ui::CWnd* end = GetDlgItem(ctl::kEndSearch);
  if (toEndOfSearch && end != nullptr && end->IsWindowEnabled()) {
    // The button takes no input: the hint of the item left goes (a read-only slip's state in
    // the other pane stays).
    display_->SetPane(0, "");
    end->SetFocus();
  } else if (GetDlgItem(ctl::kSlipDate)->IsWindowEnabled()) {
    // The walk sets the focus rather than the control itself, so that its current item stays in
    // step with the cursor.
    walk_->FocusSlipDate();
  } else {
    SetFocus();
  }
}

// Past a stored slip found by a search or paging, the clerk goes on to the slip beside it.
void CJ5240View::MoveOnFrom(int32_t id, const std::string& done) {
  // With a new slip on the form there is no neighbour to go to, and the form stays as it is.
  if (browsing_->storedSlipShown())
    browsing_->MoveToNeighbour(id, done);
}

// A slip read into the document comes onto the form whole, read only when it may not be changed
// (held elsewhere, approved, no right, from outside); a stored slip the clerk may change is
// changed here like a new one.
void CJ5240View::ShowLoadedSlip(bool) {
  // Whether the form is read only comes from browsing_, as do the host's values below; browsing_
  // must have taken the slip in before this runs.
  const bool locked = browsing_->locked();
  CJ5240Doc* doc = GetDocument();
  state_.slipLoaded = true;
  state_.slipHandedOver = browsing_->openedByHost();
  state_.callerId = browsing_->hostCaller();
  state_.callerValue = browsing_->hostValue();
  // A stored slip brings its own number. ShowCopiedSlip and ResetForNewSlip go back to the site's
  // numbering through ShowNumberingMode.
  state_.autoNumber = false;
  // What was being typed belongs to the slip left: the header is laid out again, its fields
  // shown, before the loaded slip fills them.
  walk_->DropHeaderItem();
  layout_->LayoutHeaderFields(ProjectsInUse());
  slipDisplay_->ShowSlipHeader();
  slipDisplay_->ShowLine(-1);
  // Set after header and lines are filled, since filling them is the form's work and not the
  // clerk's entry.
  display_->SetReadOnly(locked);
  // The totals as the slip was stored: nothing typed yet, so the totals are not worked again.
  SetDlgItemText(ctl::kLineCount, std::to_string(doc->slip().CountUsedLines()));
  totals_->ShowTotals();
  const OrderSlipHeader& h = doc->working().header;
  // Whether the clerk may withdraw this slip's approval (or approve it, when nobody has).
  state_.unapproveRight =
      state_.approveRight &&
      doc->lookups().QueryApprovalRight(ui::UserProfile::LoginUserId(), h.NJuchCheckUserID.Utf8());
  // The approver's name is looked up only for an approved slip. For any other the stamp is drawn
  // with an empty name, which also replaces the stamp of the slip shown before.
  const bool approved = doc->slip().IsApprovedSlip() != 0;
  display_->DrawApprovalStamp(
      approved, h.NJuchCheckDate,
      approved ? doc->lookups().GetApproverName(h.NJuchCheckUserID.Utf8()) : std::string());
}

// A copy is a new slip with the stored one's content: it takes the number the site gives a new
// slip, shown as on an empty form (自動, or under manual numbering the next number proposed).
void CJ5240View::ShowCopiedSlip() {
  // The copy is shown like a loaded slip and then made a new one: the two flags set by that call
  // are taken back, and the numbering is chosen afresh.
  ShowLoadedSlip(false);
  state_.slipLoaded = false;
  state_.slipHandedOver = false;
  display_->ShowNumberingMode(state_.numbering);
  // Tested after ShowNumberingMode, because ShowLoadedSlip has cleared the flag. Under manual
  // numbering the old number goes first, so the proposal does not meet it in the field.
  if (!state_.autoNumber) {
    SetDlgItemText(ctl::kSlipNo, "");
    slipNumber_->ProposeNumber();
  }
}

// The form emptied for a new slip, every block of it.
void CJ5240View::ResetForNewSlip() {
  // Empties form and state only. The document's slip must have been cleared before, as the
  // registration callback does with ClearSlip.
  state_.slipLoaded = false;
  state_.slipHandedOver = false;
  state_.inputLocked = false;
  state_.unapproveRight = false;
  // The lock of the slip left is lifted first, so the controls can be filled and take the focus
  // further down.
  display_->SetReadOnly(false);
  display_->DrawApprovalStamp(false, 0, {});
  display_->ShowNumberingMode(state_.numbering);
  display_->ClearHeaderControls();
  // The due date is the clerk's choice on every slip: a new one starts without it.
  display_->HideOverlayEdits();
  slipDisplay_->ResetDetailGrid();
  display_->SetDefaultDates(state_.initialSlipDate);
  ResetTaxBlock();
  // Saved after the default dates are in place, so that IsModified() compares later input with the
  // slip as it opens and the dates do not count as typed.
  GetDocument()->slip().SaveSlip();
  // The input starts again on the first item of the new slip.
  state_.inputItem = kItemSlipDate;
  // Both items are set to the slip date, so the walk has no item of the slip left behind to
  // commit.
  state_.prevInputItem = kItemSlipDate;
  if (walk_->IsSet(kItemSlipDate) && GetDlgItem(ctl::kSlipDate)->IsWindowEnabled())
    walk_->FocusSlipDate();
  else
    walk_->MoveHeaderItem(1);
}

// Order received: the line's gross profit and profit rate as the document works them out.
void CJ5240View::ShowLineProfit(int32_t row) {
  // Returns at once on the purchase-order side, which shows no profit, so callers need not ask for
  // the side themselves.
  CJ5240Doc* doc = GetDocument();
  if (!state_.orderReceived || doc == nullptr)
    return;
  // The call returns the rate, while the profit amount is read from the line afterwards; the
  // calculation therefore has to come first.
  const com::Currency rate = doc->arithmetic().CalcLineProfit(row);
  const OrderSlipLine& line = *doc->slip().GetLineRecord(row);
  detailGrid()->SetCellValue(0, "ARARI", row, nuvclient::MoneyCell(line.NJucdArari));
  detailGrid()->SetCellValue(0, "RIEKIRITSU", row, nuvclient::MoneyCell(rate));
}

// A new slip starts on the date of the newest slip of its kind; with none (or when the server
// cannot say) today, never before the company's first day.
void CJ5240View::LoadInitialSlipDate() {
  CJ5240Doc* doc = GetDocument();
  std::optional<int32_t> last;
  try {
    // If the server fails, the error is shown and last stays empty, the same as when no slip of
    // this kind exists yet. The screen opens in both cases.
    last = OrderServer::LastSlipDate(doc->caller());
  } catch (const com::ComError& error) {
    doc->ShowComError(error);
  }
  state_.initialSlipDate = slipkit::DefaultSlipDate(
      last, slipkit::SlipDateLimits{.lowest = doc->companyDates().startDate}, nuvtools::Today());
}

// The slip the document built or read again in place (an estimate taken over, the masters read
// for a new date): its header, its lines with their profit, the totals; still the slip typed.
void CJ5240View::ShowSlipInPlace() {
  // Unlike ShowLoadedSlip this leaves slipLoaded, the numbering and the read-only state alone,
  // because the clerk is still working on the same slip.
  CJ5240Doc* doc = GetDocument();
  slipDisplay_->ShowSlipHeader();
  slipDisplay_->ShowLine(-1);
  // Lines whose product id is 0 are skipped, so empty lines do not get a profit and rate in their
  // cells.
  for (int32_t row = 0; row < OrderSlip::kLines; ++row)
    if (doc->working().lines[static_cast<size_t>(row)].NJucdNSmsmOldID != 0)
      ShowLineProfit(row);
  SetDlgItemText(ctl::kLineCount, std::to_string(doc->slip().CountUsedLines()));
  totals_->ShowTotals();
}

ui::LRESULT CJ5240View::OnStartInput(ui::WPARAM, ui::LPARAM) {
  CJ5240Doc* doc = GetDocument();
  if (doc == nullptr || !walk_)
    return 0;
  // Set before the walk moves: MoveHeaderItem(1) goes on from this item to the next one.
  state_.inputItem = kItemSlipDate;
  // An edit state of 2 or more, or an approval, rules out changes. A slip handed over by the host
  // in that state starts on the item after the date.
  const bool editable = doc->editState() < 2 && doc->slip().IsApprovedSlip() == 0;
  if (!walk_->IsSet(kItemSlipDate) || (state_.slipHandedOver && !editable))
    walk_->MoveHeaderItem(1);
  else
    walk_->FocusSlipDate();
  // A company without the partner, product or staff code settings cannot take a slip.
  if (!codes_->Complete()) {
    // The message comes before the request to close, so the clerk learns why the screen goes away.
    doc->ShowMessage(1514, slipkit::kInformationBox);
    host_->AskToClose();
  }
  return 0;
}

// Sees messages before the controls do. The notice hears of every one first, a key used by
// OnFormKey ends here, and the rest goes to the framework, mouse messages included after the
// sticky notes have seen them.
bool CJ5240View::PreTranslateMessage(ui::MSG* msg) {
  if (msg != nullptr)
    notice_.OnInput(*msg);
  if (msg != nullptr && OnFormKey(*msg))
    return true;
  // Mouse messages show or hide the sticky note under the mouse.
  if (msg != nullptr && notes_ && msg->message >= ui::WM_MOUSEMOVE &&
      msg->message <= ui::WM_RBUTTONUP)
    notes_->Relay(*msg);
  return ui::CFormView::PreTranslateMessage(msg);
}

// The form's own keys: the tax block's access key (its caption " 消費税等(&T)"), and Tab from the
// end-of-search button, which goes on to the slip's first item rather than to the fields the
// floating editors stand over.
bool CJ5240View::OnFormKey(const ui::MSG& msg) {
  // Alt with a letter arrives as WM_SYSKEYDOWN, with the letter's key code in wParam whatever its
  // case. A disabled box leaves the key to the framework.
  if (msg.message == ui::WM_SYSKEYDOWN && msg.wParam == 'T' && state_.orderReceived) {
    ui::CWnd* box = GetDlgItem(ctl::kTaxRate);
    if (box == nullptr || !box->IsWindowEnabled())
      return false;
    box->SetFocus();
    return true;
  }
  if (msg.message != ui::WM_KEYDOWN || msg.wParam != ui::VK_TAB || !walk_)
    return false;
  ui::CWnd* end = GetDlgItem(ctl::kEndSearch);
  // Shift+Tab and a Tab from any other window keep their usual meaning, so only the way forward
  // from the end-of-search button is redirected.
  if (end == nullptr || msg.hwnd != end->GetSafeHwnd() || ui::GetKeyState(ui::VK_SHIFT) < 0)
    return false;
  if (GetDlgItem(ctl::kSlipDate)->IsWindowEnabled()) {
    state_.inputItem = kItemSlipDate;
    // For a read-only slip the date is disabled and the grid takes the focus instead. The Tab
    // counts as used in both cases.
    walk_->FocusSlipDate();
  } else if (ui::CWnd* grid = GetDlgItem(ctl::kDetailGrid); grid && grid->IsWindowEnabled()) {
    grid->SetFocus();
  }
  return true;
}

void CJ5240View::OnSize(ui::UINT type, int32_t cx, int32_t cy) {
  ui::CFormView::OnSize(type, cx, cy);
  // The first size messages can arrive while the window is being created, before OnInitialUpdate
  // has made the layout.
  if (layout_)
    layout_->PlaceBottom(cy);
}

std::optional<ui::CBrush> CJ5240View::OnCtlColor(ui::CDC* dc, ui::CWnd* control, ui::UINT kind) {
  if (display_ && dc != nullptr && control != nullptr)
    return display_->CtlColor(*dc, *control);
  return ui::CFormView::OnCtlColor(dc, control, kind);
}

// The purchase-order form's settings; the registration reads whether to issue a form again,
// whatever the clerk closed the dialog with.
void CJ5240View::OnOrderFormSettings() {
  CChumonDlg dialog(this);
  dialog.SetProgramId(GetDocument()->mode().programIdUtf8());
  ui::CDlgFontInfo info;
  info.dialogId = CChumonDlg::kTemplateId;
  info.reserved = 1;
  info.statusId = 19007;
  info.reserved2 = 0;
  info.enterAsTab = 1;
  dialog.SetDlgFontInfo(info);
  // Points to a dialog on the stack, so it is valid only while DoModal runs and must be cleared
  // right after it.
  orderFormDialog_ = &dialog;
  dialog.DoModal();
  orderFormDialog_ = nullptr;
  GetDocument()->SetIssueOrderFormOnRegistration(OrderFormSettings::Load().eachTime == 1);
}

// Serves both printing and preview. Returning false stops the framework from going on, which is
// the normal end of a direct print here and not a sign of failure.
bool CJ5240View::OnPreparePrinting(ui::CPrintInfo* info) {
  if (!print_ || !print_->available() || !orderPrint_ || info == nullptr)
    return false;
  if (!info->m_bPreview) {
    orderPrint_->PrintOutput(components::IPrintSetup::kPrint, false);
    return false;  // the engine printed it: the framework's own loop does not run
  }
  if (!orderPrint_->PreparePreview())
    return false;
  info->SetMaxPage(1);  // raised while the engine says more pages follow
  // If the framework's preparation fails, the preview opened by PreparePreview is ended here, as
  // no pages will follow to end it.
  if (DoPreparePrinting(info))
    return true;
  orderPrint_->EndPreview();
  return false;
}

// The page count is not known in advance. While the engine reports a further page the maximum is
// moved one ahead: page 1 raises it to 2, and the first page without a successor leaves it, which
// ends the preview there.
void CJ5240View::OnPrint(ui::CDC* dc, ui::CPrintInfo* info) {
  if (orderPrint_ && orderPrint_->Running() && dc != nullptr && info != nullptr &&
      orderPrint_->PreviewPage(*dc, static_cast<int32_t>(info->m_nCurPage)))
    info->SetMaxPage(info->m_nCurPage + 1);
}

void CJ5240View::OnEndPrinting(ui::CDC*, ui::CPrintInfo*) {
  if (orderPrint_)
    orderPrint_->EndPreview();
}

}  // namespace j5240
