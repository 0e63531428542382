#include "client/shipment/J9460View.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "client/common/ButtonIcons.h"
#include "client/common/DeliveryNoteSettings.h"
#include "client/common/GuiFontInfo.h"
#include "client/common/InputItemDlg.h"
#include "client/common/NouhinDlg.h"
#include "client/shipment/CreditLimitCheck.h"
#include "client/shipment/DetailCellCommit.h"
#include "client/shipment/DetailGridDisplay.h"
#include "client/shipment/DetailGridEvents.h"
#include "client/shipment/EditMode.h"
#include "client/shipment/HeaderParts.h"
#include "client/shipment/HeaderReferences.h"
#include "client/shipment/HeaderWalk.h"
#include "client/shipment/HostLink.h"
#include "client/shipment/J9460Classes.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460Resources.h"
#include "client/shipment/LineCommands.h"
#include "client/shipment/LineTools.h"
#include "client/shipment/SearchDlg.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/SlipCommands.h"
#include "client/shipment/SlipFormDisplay.h"
#include "client/shipment/SlipNumberPicks.h"
#include "client/shipment/SlipPrint.h"
#include "client/shipment/SlipRegistration.h"
#include "client/shipment/SlipServices.h"
#include "client/shipment/SlipTotals.h"
#include "client/shipment/TaxRates.h"
#include "client/slipkit/DefaultSlipDate.h"
#include "client/slipkit/DropInputQuestion.h"
#include "client/slipkit/GridLayouts.h"
#include "client/slipkit/HeaderValues.h"
#include "client/slipkit/KeyboardRing.h"
#include "client/slipkit/RegistrationWait.h"
#include "client/slipkit/ScreenFont.h"
#include "client/slipkit/SlipPrintRun.h"
#include "client/slipkit/StickyNoteTips.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/tools/Dates.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/UserProfile.h"
#include "platform/ui/controls/ButtonControl.h"
#include "platform/ui/controls/DateControl.h"
#include "platform/ui/controls/EditControl.h"
#include "platform/win/Profile.h"

namespace j9460 {
namespace {

constexpr ui::UINT kCloseCommand = 32802;
constexpr ui::UINT kRegisterCommand = 32779;
constexpr ui::UINT kHelpCommand = 32801;
constexpr ui::UINT kDeliveryNoteCommand = 32794;
constexpr int32_t kHelpTopic = 23810001;
constexpr int32_t kNoteCursor = 172;
constexpr int32_t kResetIcon = 149;
constexpr int32_t kEndSearchIcon = 185;
// The table style of the editable detail grid.
constexpr int32_t kEditableTableStyle = 357;
// The same without editors: a slip that cannot be changed.
constexpr int32_t kReadOnlyTableStyle = 325;
constexpr int32_t kDetailGridId = 1064;
constexpr ui::UINT kReferenceCommand = 32811;
constexpr ui::UINT kInputItemsCommand = 32792;
constexpr ui::UINT kInputSettingsCommand = 32784;

}  // namespace

ui::ViewClass J9460ViewClass() {
  return ui::RuntimeClassOf<CJ9460View, ui::CView>("CJ9460View");
}

CJ9460View::CJ9460View() : ui::CFormView(kFormId) {
  host_ = std::make_unique<HostLink>([this] { return GetTopLevelFrame(); });
  BindClose();
  BindCommands();
  BindLineEntry();
  BindReferences();
  BindCellGuide();
  BindNotices();
  BindHeader();
  OnMessage(ui::kMsgHostRequest, &CJ9460View::OnHostRequest);
  OnMessage(kMsgFirstFocus, &CJ9460View::OnFirstFocus);
  BindSizing();
}

void CJ9460View::BindClose() {
  // The host asks before it closes the screen on every road; typed input is not dropped unasked.
  OnMessage(ui::kMsgCloseRequest, [this](ui::WPARAM, ui::LPARAM) {
    // A close the screen asked for itself drops what it shows without a question.
    if (host_->TakeClosingItself())
      return ui::LRESULT{0};
    CJ9460Doc* doc = GetDocument();
    const bool typed = doc != nullptr && doc->IsModified();
    const bool mayClose = slipkit::MayDropInput(typed, [doc](int32_t message) {
      return doc->ShowMessage(message, ui::MB_YESNO | ui::MB_ICONQUESTION);
    });
    // A slip taken for registration and still waiting keeps the screen until it is stored, or
    // until the clerk would rather not wait.
    if (mayClose && (doc == nullptr || slipkit::WaitForQueuedSlips(*this, doc->messages(), [doc] {
                       return doc->registration().pending();
                     })))
      return ui::LRESULT{0};
    return ui::LRESULT{1};
  });
  // Another screen of the host is to open slip `id`: shown here unchanged, it is let go with its
  // locks and the form turns to a new slip; changed, or opened for the program that handed it
  // over, it is kept.
  OnMessage(ui::kMsgLetGoOfSlip, [this](ui::WPARAM id, ui::LPARAM) {
    CJ9460Doc* doc = GetDocument();
    if (doc == nullptr || !slipCommands_ || !state_.storedSlip || id == 0 ||
        doc->Slip().header.NSykhID != static_cast<int32_t>(id))
      return ui::kSlipNotHere;
    if (state_.calledMode || doc->IsModified())
      return ui::kSlipKeptChanged;
    slipCommands_->OnEndSearch();
    return ui::kSlipLetGo;
  });
  // Closed as the close box closes it, so that the same question is asked.
  OnCommand(kCloseCommand, [this] {
    if (ui::CFrameWnd* frame = GetParentFrame())
      frame->PostMessage(ui::WM_CLOSE);
  });
}

// The menu's commands, the note cursor, the number picks and the host's context menu.
void CJ9460View::BindCommands() {
  for (const ui::PluginCommand& command : Commands()) {
    const ui::UINT id = command.id;
    OnUpdateCommandUI(id, [this, id](ui::CCmdUI& cmd) { cmd.Enable(CommandEnabled(id)); });
  }
  OnCommand(kHelpCommand, [this] { ui::UserProfile::OpenHelp(GetSafeHwnd(), kHelpTopic); });
  OnCommand(kDeliveryNoteCommand, &CJ9460View::OnDeliveryNoteSettings);
  OnCommand(kInputItemsCommand, &CJ9460View::OnInputItems);
  OnCommand(kInputSettingsCommand, &CJ9460View::OnInputSettings);
  // The sticky-note mode shows its own cursor over the form.
  OnMessage(ui::WM_SETCURSOR, [this](ui::WPARAM, ui::LPARAM) {
    if (!slipCommands_ || !slipCommands_->noteMode())
      return ui::LRESULT{0};
    ui::SetCursor(ui::LoadResourceCursor(kNoteCursor));
    return ui::LRESULT{1};
  });
  OnMessage(SlipNumberPicks::kMsgPicked, [this](ui::WPARAM w, ui::LPARAM l) {
    return picks_ ? picks_->OnPicked(w, l) : ui::LRESULT{0};
  });
  OnMessage(SlipNumberPicks::kMsgLeft, [this](ui::WPARAM w, ui::LPARAM) {
    return picks_ ? picks_->OnLeft(w) : ui::LRESULT{0};
  });
  OnMessage(ui::kMsgHostValue, [this](ui::WPARAM wParam, ui::LPARAM) {
    host_->SetHostValue(static_cast<int32_t>(wParam));
    return ui::LRESULT{0};
  });
  OnMessage(ui::WM_CONTEXTMENU, [this](ui::WPARAM, ui::LPARAM lParam) {
    return host_->ShowContextMenu(ui::CPoint{static_cast<int16_t>(lParam & 0xFFFF),
                                             static_cast<int16_t>((lParam >> 16) & 0xFFFF)});
  });
  OnMessage(kMsgFieldRightClick,
            [this](ui::WPARAM, ui::LPARAM) { return host_->ShowContextMenu(ui::CPoint{}); });
}

void CJ9460View::BindNotices() {
  // The registration notices are kept in the order they came, as the worker posted them.
  OnMessage(kMsgQueueNotice, [this](ui::WPARAM wParam, ui::LPARAM lParam) {
    notices_.push_back({kMsgQueueNotice, wParam});
    if (state_.calledMode) {
      host_->SendResult(wParam, lParam);
      host_->PostMayClose();
    }
    return ui::LRESULT{0};
  });
  // A change stored tells its slip's number, as a new slip's registration does; held over the
  // guidance of the slip the form moved on to. A print's notice of where it went says more.
  OnMessage(kMsgUpdateNotice, [this](ui::WPARAM wParam, ui::LPARAM) {
    if (!state_.calledMode && !notice_.Held())
      notice_.Give("先ほどの伝票は、伝票番号[" + std::to_string(wParam) + "]で更新しました");
    return ui::LRESULT{0};
  });
  OnMessage(kMsgNumberNotice, [this](ui::WPARAM wParam, ui::LPARAM) {
    notices_.push_back({kMsgNumberNotice, wParam});
    ShowPreviousSlipNumber(static_cast<int32_t>(wParam));
    return ui::LRESULT{0};
  });
}

// The form's least size and the grid and bottom row laid out again as the frame is sized.
void CJ9460View::BindSizing() {
  OnMessage(ui::kMsgPreferredSize, [this](ui::WPARAM, ui::LPARAM lParam) {
    if (auto* info = reinterpret_cast<ui::MinMaxInfo*>(lParam); info != nullptr && laidOut_)
      FormLayout(controls_, units_).MinTrackSize(gridLayout_, wideGrid_, info->minTrackSize);
    return ui::LRESULT{0};
  });
  OnMessage(ui::WM_SIZE, [this](ui::WPARAM, ui::LPARAM) {
    if (laidOut_) {
      ui::CRect client;
      GetClientRect(&client);
      FormLayout layout(controls_, units_);
      layout.LayoutDetailGrid(gridLayout_, client.Height());
      layout.LayoutBottomRow(client.Height());
    }
    return ui::LRESULT{0};
  });
}

CJ9460View::~CJ9460View() = default;

// The header's keys, clicks, rechecks and reference results; its buttons and date.
void CJ9460View::BindHeader() {
  for (const ui::UINT message : HeaderParts::Messages())
    OnMessage(message, [this, message](ui::WPARAM w, ui::LPARAM l) {
      return header_ ? header_->OnMessage(message, w, l).value_or(0) : ui::LRESULT{0};
    });
  for (const int32_t button : {1010, 1013, 1016, 1021, 1026, 1033, 1037, 1041, 1045})
    OnEventDo<ui::ButtonEvents::Click>(button, [this, button] {
      if (header_)
        header_->references().OnButton(button);
    });
  OnEventDo<ui::DateEvents::FocusGained>(1005, [this] {
    if (header_)
      header_->walk().OnShipDateEnter();
  });
  OnEventDo<ui::EditEvents::FocusGained>(1028, [this] {
    if (header_)
      header_->walk().OnTaxAmountEnter();
  });
  OnEventDo<ui::EditEvents::FocusLost>(1028, [this] { OnTaxAmountCommit(); });
  OnControl(ui::CBN_SETFOCUS, 1027, [this] {
    if (header_)
      header_->walk().OnTaxKindEnter();
  });
  OnControl(ui::CBN_SELCHANGE, 1027, [this] {
    if (totals_)
      totals_->OnTaxPeriodChosen(controls_.comboTax.GetCurSel());
  });
}

void CJ9460View::OnTaxAmountCommit() {
  // Only a tax the clerk may type is taken; a disabled edit holds nothing typed.
  if (totals_ && controls_.editTaxAmount.get_Enabled())
    totals_->CommitTaxAmount(controls_.editTaxAmount.get_Text());
}

CJ9460Doc* CJ9460View::GetDocument() const {
  return dynamic_cast<CJ9460Doc*>(ui::CFormView::GetDocument());
}

void CJ9460View::OnCreateControls() {
  controls_.Create(this);
}

void CJ9460View::AskHostForStockDate() {
  CJ9460Doc* doc = GetDocument();
  ui::CWnd* host = GetTopLevelFrame();
  doc->loads().SetStockCarryOverDate(-1);
  if (host == nullptr)
    return;
  const auto count = static_cast<int32_t>(host->SendMessage(ui::kMsgEntryList, 0, 0));
  if (count <= 0 || count > 4096)
    return;
  std::vector<ui::HostEntry> entries(static_cast<size_t>(count));
  host->SendMessage(ui::kMsgEntryList, reinterpret_cast<ui::WPARAM>(entries.data()), 0);
  for (const ui::HostEntry& entry : entries)
    if (entry.words[0] == 4 && entry.words[33] == -1)
      doc->loads().SetStockCarryOverDate(0);
}

bool CJ9460View::PreTranslateMessage(ui::MSG* msg) {
  if (msg != nullptr)
    notice_.OnInput(*msg);
  // Mouse messages show or hide the sticky note under the mouse.
  if (msg != nullptr && noteTips_ && msg->message >= ui::WM_MOUSEMOVE &&
      msg->message <= ui::WM_RBUTTONUP)
    noteTips_->Relay(*msg);
  // A slip the clerk may not change is walked over what it lets the clerk use, never into a
  // field's editor or a control put away.
  if (msg != nullptr && state_.readOnly && msg->message == ui::WM_KEYDOWN &&
      msg->wParam == ui::VK_TAB &&
      slipkit::MoveAmong(*this, controls_.ReadOnlyStops(), ui::GetKeyState(ui::VK_SHIFT) < 0))
    return true;
  // In the tax-rate box Enter moves on as Tab does, and moving on empties the hint.
  if (msg != nullptr && msg->message == ui::WM_KEYDOWN &&
      msg->hwnd == controls_.comboTax.GetSafeHwnd()) {
    if (msg->wParam == ui::VK_RETURN)
      msg->wParam = ui::VK_TAB;
    if (msg->wParam == ui::VK_TAB)
      if (ui::CFrameWnd* frame = GetTopLevelFrame())
        frame->SetPaneText(0, "");
  }
  return ui::CFormView::PreTranslateMessage(msg);
}

void CJ9460View::SetupButtons() {
  // The command buttons show their icons when the clerk's design asks for them; the reference
  // buttons, which have no text to tell them by, always do.
  const bool shown = nuvclient::ButtonIcons::Shown();
  nuvclient::ButtonIcons::Set(controls_.btnRegister, nuvclient::ButtonIcons::kRegister, shown);
  nuvclient::ButtonIcons::Set(controls_.btnReset, kResetIcon, shown);
  nuvclient::ButtonIcons::Set(controls_.btnEndSearch, kEndSearchIcon, shown);
  for (nuvclient::CNuvButton* button :
       {&controls_.btnCustomerRef, &controls_.btnEstimateRef, &controls_.btnOrderRef,
        &controls_.btnDirectDestRef, &controls_.btnStaffRef, &controls_.btnDeptRef,
        &controls_.btnProject2Ref, &controls_.btnProject3Ref, &controls_.btnMemoRef})
    nuvclient::ButtonIcons::SetReference(*button);
}

void CJ9460View::MeasureFont() {
  font_ = ui::CFont(ui::UserProfile::ScreenFont());
  SetFont(font_, false);
  const slipkit::CharacterCell cell = slipkit::MeasureCell(*this, font_);
  units_ = FormLayout::Units{cell.width, cell.height};
}

bool CJ9460View::LoadDetailLayout(int32_t lines, bool wide) {
  CJ9460Doc* doc = GetDocument();
  const auto& classes = doc->loads().projectClasses();
  const bool project1 = classes[0].CodeLen > 0;
  const std::string_view name =
      slipkit::GridLayouts::LayoutName(static_cast<int16_t>(lines), wide, project1);
  const std::array<std::u16string, 6>& names = doc->loads().expansionItemNames();
  if (!slipkit::GridLayouts::Load(
          controls_.gridDetail, Resources(), name,
          project1 ? std::u16string(classes[0].ShortName.view()) : std::u16string(),
          wide ? &names : nullptr))
    return false;
  gridLayout_ = lines;
  wideGrid_ = wide;
  controls_.gridDetail.put_RowCount(ShipmentSlipBlock::kLines);
  controls_.gridDetail.put_MaxRows(ShipmentSlipBlock::kLines);
  controls_.gridDetail.SetAreaAttr(
      0, com::Variant(state_.readOnly ? kReadOnlyTableStyle : kEditableTableStyle));
  controls_.gridDetail.SetFont(font_, false);
  // A clerk without the gross-profit right never sees a cost, whatever the layout.
  if (doc->loads().grossProfitRight() != 1)
    slipkit::GridLayouts::ShowColumnValues(controls_.gridDetail,
                                           {"GENTANKA", "GENKA", "ARARI", "RIEKIRITSU"}, false);
  else
    slipkit::GridLayouts::ShowColumnValues(controls_.gridDetail, {"GENTANKA", "GENKA"},
                                           inputItems_.showCosts());
  // A layout loaded afresh has empty cells: the lines are written again.
  grid_->ShowLineNumbers();
  grid_->ShowDetailLines(-1);
  Relayout();
  return true;
}

void CJ9460View::Relayout() {
  ui::CRect client;
  GetClientRect(&client);
  const auto& classes = GetDocument()->loads().projectClasses();
  FormLayout(controls_, units_)
      .LayoutForm(classes[1].CodeLen > 0, classes[2].CodeLen > 0, gridLayout_, client.Height());
  FormLayout(controls_, units_).PlaceEndSearch(browsing_);
  laidOut_ = true;
}

void CJ9460View::RunStartLoads() {
  CJ9460Doc* doc = GetDocument();
  // Each load shows its own failure and the screen opens all the same.
  AskHostForStockDate();
  if (doc->loads().stockCarryOverDate() == 0)
    doc->loads().LoadStockCarryOverDate();
  doc->loads().LoadProjectClasses();
  doc->loads().LoadUserAuthority();
  stickyNoteRight_ = doc->loads().HasStickyNoteRight();
  state_.noteAllowed = stickyNoteRight_;
  // The rates were read with the document; the box shows them and selects the last.
  taxRateTexts_ = doc->taxRates().ListTexts();
  doc->taxRates().SetCurrentTaxPeriod(static_cast<int>(taxRateTexts_.size()) - 1);
  controls_.comboTax.ResetContent();
  for (const std::string& text : taxRateTexts_)
    controls_.comboTax.AddString(text);
  controls_.comboTax.SetCurSel(static_cast<int>(taxRateTexts_.size()) - 1);
  doc->loads().LoadSalesExpansionItems();
}

void CJ9460View::MakeFormDisplay(CJ9460Doc& doc) {
  grid_ = std::make_unique<DetailGridDisplay>(DetailGridDisplay::Context{
      controls_.gridDetail, doc.slip(), [&doc] { return doc.companyCodeList(); },
      [this](const std::string& count) { controls_.total(1051).SetWindowText(count); },
      [&doc](int32_t row) { return doc.arithmetic().CalcLineProfit(row); },
      [&doc](com::Currency amount, com::Currency rate, int32_t row) {
        doc.arithmetic().RecalcLineTax(amount, rate, row);
      },
      [&doc](int16_t enabled, int32_t date, int16_t reduced) {
        return doc.taxRates().GetTaxRateForDate(enabled, date, reduced);
      },
      [&doc] { return doc.product().NSmsmSyskbn; }, [this] { return arrivalDefault_; },
      state_.customerValid});
  display_ = std::make_unique<SlipFormDisplay>(SlipFormDisplay::Context{
      controls_, doc.slip(), *grid_, [&doc] { doc.ClearSlip(); },
      // A slip not registered yet has no number to show under automatic numbering.
      [this, &doc] { return autoNumber_ && doc.Slip().header.NSykhID == 0; },
      [&doc](int index) {
        return doc.loads().projectClasses()[static_cast<size_t>(index)].CodeLen > 0;
      },
      [this] {
        if (totals_)
          totals_->ShowTotals();
      }});
}

void CJ9460View::OnInitialUpdate() {
  ui::CFormView::OnInitialUpdate();
  CJ9460Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  doc->SetView(this);
  // The guidance pane, and the pane that tells why a slip cannot be changed.
  if (ui::CFrameWnd* frame = GetTopLevelFrame())
    frame->CreateStatusBar({"", std::string(EditModeText(kOtherProgram))});
  MakeFormDisplay(*doc);
  SetupButtons();
  picks_ = std::make_unique<SlipNumberPicks>(
      SlipNumberPicks::Context{controls_, state_, doc->slip(),
                               [this](int32_t step) {
                                 if (moveHeaderItem)
                                   moveHeaderItem(step);
                               },
                               [doc](const com::ComError& error) { doc->ShowComError(error); }});
  MakeLineEntry(*doc);
  controls_.gridPartner.LoadTable(&Resources(), "IDR_TBL_AITE");
  controls_.gridDirectDest.LoadTable(&Resources(), "IDR_TBL_CHOK");
  // The partner and direct-delivery blocks are one row each; the partner's shows no caption
  // before a customer does.
  slipkit::EmptyPartnerGrid(controls_.gridPartner, true);
  controls_.gridDirectDest.put_RowCount(1);
  MeasureFont();
  for (ui::CWnd* child : GetChildren())
    child->SetFont(font_, false);
  RunStartLoads();
  BindSlipCommands();
  LoadDetailLayout(inputItems_.GridLayout(doc->loads().projectClasses()[0].CodeLen > 0),
                   inputItems_.WideGrid());
  // The code settings of the shipment date; today's for a new slip without one.
  const int32_t shipDate = doc->Slip().header.NSykhYmd1;
  codeFormats_.Load(shipDate != 0 ? shipDate : nuvtools::Today(), controls_.gridDetail,
                    doc->loads().projectClasses()[0],
                    [doc](const com::ComError& error) { doc->ShowComError(error); });
  header_ = std::make_unique<HeaderParts>(
      *this, controls_,
      HeaderParts::DocumentPieces{doc->slip(), doc->messages(), *doc, doc->masters(),
                                  doc->arithmetic(), doc->customer(), doc->loads(),
                                  [doc] { return doc->editMode; }},
      state_, codeFormats_, notice_,
      HeaderParts::ViewServices{
          [this] { return autoNumber_; },
          [this](int32_t row) {
            grid_->ShowDetailLines(row);
            totals_->ShowTotals();
          },
          [this, doc](int32_t date) {
            codeFormats_.Load(date, controls_.gridDetail, doc->loads().projectClasses()[0],
                              [doc](const com::ComError& error) { doc->ShowComError(error); });
          },
          [this] { display_->ShowLoadedSlip(); },
          [this] { SendMessage(ui::WM_COMMAND, kRegisterCommand, 0); },
          [this] { return ReloadKeepingTop(); },
          [this](int32_t row) { grid_->RefreshLineAfterAmountChange(row); }});
  header_->Start();
  ApplyInputItems();
  // A slip picked in the pending list goes in as typed: its id is taken over, not looked up.
  moveHeaderItem = [this](int32_t step) {
    if (picks_ && picks_->pickedFromRef()) {
      header_->state().pickedFromRef = true;
      header_->state().pickedSlipId = picks_->pickedSlipId();
      picks_->Reset();
    }
    header_->walk().MoveHeaderItem(step);
  };
  controls_.total(1051).SetWindowText("0");
  controls_.comboTax.EnableWindow(false);
  controls_.editTaxAmount.put_Text("");
  controls_.editTaxAmount.put_Enabled(false);
  LoadInputSwitches();
  LoadPrintOptions();
  InitDefaultShipDate();
  ShowBrowseMode(false);
  PostMessage(kMsgFirstFocus);
}

void CJ9460View::ShowAutoNumber(int32_t numberingMode) {
  if (state_.storedSlip)
    return;
  autoNumber_ = numberingMode == 0;
  if (autoNumber_)
    controls_.editSlipNo.SetWindowText("自 動  ");
}

void CJ9460View::ShowPreviousSlipNumber(int32_t number) {
  const CJ9460Doc* doc = GetDocument();
  ui::CStatic& note = controls_.autoNumber;
  if (doc != nullptr && doc->editState() == 0 && syncRegist_ && autoNumber_ && number > 0) {
    note.SetWindowText("先ほどの伝票は、伝票番号[" + std::to_string(number) + "]です");
    note.ShowWindow(ui::SW_SHOW);
  } else {
    note.SetWindowText("");
    note.ShowWindow(ui::SW_HIDE);
  }
}

void CJ9460View::BindSlipCommands() {
  CJ9460Doc* doc = GetDocument();
  services_ = std::make_unique<SlipServices>(*doc);
  slipCommands_ = std::make_unique<SlipCommands>(SlipCommands::Context{
      *doc, *services_, controls_, state_, [this] { ShowLoadedSlip(); }, [this] { ResetForm(); },
      [this] { return syncRegist_; }, [this] { host_->PostMayClose(); },
      [this](CSearchDlg& dialog) {
        dialog.m_partnerCodeLength = codeFormats_.custCodeLen;
        dialog.m_partnerFillZero = codeFormats_.custZeroFill;
        dialog.m_productCodeLength = codeFormats_.prodCodeLen;
        dialog.m_productFillZero = codeFormats_.prodZeroFill;
      },
      [this] { return !creditLimit_ || creditLimit_->CheckCreditLimit(); },
      [this](bool browsing) { ShowBrowseMode(browsing); }, [this] { ReturnToInput(); }});
  lineCommands_ = std::make_unique<LineCommands>(LineCommands::Context{
      *doc, controls_.gridDetail, state_,
      [this, doc] {
        doc->arithmetic().CalcTotals();
        grid_->ShowDetailLines(-1);
        totals_->ShowTotals();
        controls_.total(1051).SetWindowText(std::to_string(doc->slip().usedLineCount()));
      },
      [this] {
        controls_.comboTax.EnableWindow(false);
        controls_.editTaxAmount.put_Text("");
        controls_.editTaxAmount.put_Enabled(false);
      },
      [this, doc](int32_t row) {
        cellCommit_->prices().CommitUnitCost(row, com::Variant(doc->slip().line(row).NSykdGentan),
                                             com::Variant(""));
      }});
  const auto bind = [this](ui::UINT id, std::function<void()> handler) {
    OnCommand(id, std::move(handler));
  };
  lineTools_ = std::make_unique<LineTools>(
      LineTools::Context{doc->slip(), doc->messages(), doc->lookups(), doc->loads(),
                         doc->arithmetic(), controls_.gridDetail, *this, *cellCommit_,
                         [this](int32_t mode) { gridEvents_->SetStockQuantityMode(mode); }});
  gridEvents_->SetStockQuantityMode(LineTools::StoredStockMode());
  slipCommands_->BindCommands(bind);
  lineCommands_->BindCommands(bind);
  lineTools_->BindCommands(bind);
  print_ = std::make_shared<SlipPrint>(
      SlipPrint::Context{doc->slip(), doc->messages(), doc->outputSetting,
                         [doc] { doc->LoadPrintSettings(); }, notice_});
  bind(32818, [this] { print_->OnFilePrint(); });
  bind(57606, [this] { print_->OnFilePageSetup(); });
  doc->printRegistered = [print = std::weak_ptr<SlipPrint>(print_)](int32_t id, int16_t noteStyle) {
    if (const auto live = print.lock())
      live->PrintRegistered(id, noteStyle);
  };
  // The buttons above the form run their commands.
  OnEventDo<ui::ButtonEvents::Click>(1001, [this] { slipCommands_->OnEndSearchButton(); });
  OnEventDo<ui::ButtonEvents::Click>(1002, [this] { slipCommands_->OnRegister(); });
  OnEventDo<ui::ButtonEvents::Click>(1003, [this] { slipCommands_->OnReset(); });
}

ui::LRESULT CJ9460View::OnHostRequest(ui::WPARAM wParam, ui::LPARAM lParam) {
  CJ9460Doc* doc = GetDocument();
  if (doc == nullptr)
    return 0;
  const auto refuse = [&] {
    doc->ShowMessage(475, ui::MB_ICONEXCLAMATION);
    host_->PostMayClose();
    return ui::LRESULT{0};
  };
  // A caller whose id does not fit is refused rather than cut into another program's id.
  if (!host_->TakeCaller(reinterpret_cast<const ui::HostCallerRecord*>(wParam)))
    return refuse();
  const auto* request = reinterpret_cast<const ui::HostRequestRecord*>(lParam);
  if (request == nullptr || request->values == nullptr)
    return refuse();
  const int32_t slipId = request->values[0];
  if (!doc->LoadSlipRecordsets(slipId))
    return refuse();
  doc->caller = com::text::FromUtf16(host_->caller());
  state_.calledMode = true;
  autoNumber_ = false;
  doc->DetermineEditMode();
  ShowLoadedSlip();
  ShowBrowseMode(false);
  // A new slip handed over (id 0) is always entered, whatever its mode says.
  if (slipId == 0)
    SetReadOnlyMode(false);
  if (ui::CFrameWnd* frame = GetParentFrame())
    frame->ShowWindow(ui::SW_SHOW);
  return 1;
}

void CJ9460View::SetReadOnlyMode(bool readOnly) {
  const CJ9460Doc* doc = GetDocument();
  const int32_t editMode = doc != nullptr ? doc->editMode : 0;
  // A slip approved since its state was read says so, as one whose state says it.
  const int32_t shownMode =
      editMode < kHeldByAnother && doc != nullptr && doc->slip().IsSlipApproved() ? kApproved
                                                                                  : editMode;
  state_.readOnly = readOnly;
  state_.editMode = editMode;
  for (nuvclient::CNuvButton* button :
       {&controls_.btnCustomerRef, &controls_.btnDirectDestRef, &controls_.btnStaffRef,
        &controls_.btnDeptRef, &controls_.btnProject2Ref, &controls_.btnProject3Ref,
        &controls_.btnMemoRef, &controls_.btnRegister})
    button->EnableWindow(!readOnly);
  // A caller's slip is left by the reset button, whatever the slip allows.
  controls_.btnReset.EnableWindow(!readOnly || state_.calledMode);
  controls_.dateShip.EnableWindow(!readOnly);
  controls_.gridDetail.SetAreaAttr(
      0, com::Variant(readOnly ? kReadOnlyTableStyle : kEditableTableStyle));
  if (readOnly) {
    controls_.comboTax.EnableWindow(false);
    controls_.editTaxAmount.put_Text("");
    controls_.editTaxAmount.put_Enabled(false);
  }
  if (ui::CFrameWnd* frame = GetTopLevelFrame())
    frame->SetPaneText(1, readOnly ? std::string(EditModeText(shownMode)) : std::string());
}

void CJ9460View::ShowBrowseMode(bool browsing) {
  const bool shown = browsing && !state_.calledMode;
  browsing_ = shown;
  controls_.btnEndSearch.EnableWindow(shown);
  FormLayout(controls_, units_).PlaceEndSearch(shown);
  if (!browsing && !state_.calledMode)
    ShowAutoNumber(0);
  const bool sources = !browsing && !state_.calledMode;
  controls_.btnEstimateRef.EnableWindow(sources);
  controls_.btnOrderRef.EnableWindow(sources);
}

void CJ9460View::ReturnToInput() {
  if (!header_)
    return;
  // The item keeps its editor and what was typed in it; only the keyboard comes back.
  const int32_t item = header_->state().curItem;
  if (item == kItemTaxAmount)
    controls_.editTaxAmount.SetFocus();
  else if (item == kItemTaxKind)
    controls_.comboTax.SetFocus();
  else if (item >= kItemBackFromGrid)
    controls_.gridDetail.SetFocus();
  else if (item == kItemShipDate)
    header_->walk().FocusDate();
  else
    header_->walk().FocusEditor(HeaderWalk::NumberItem(item));
}

void CJ9460View::RestoreAfterError() {
  CJ9460Doc* doc = GetDocument();
  if (state_.storedSlip && doc != nullptr) {
    // The reload shows its own failure; the form shows what it left.
    doc->LoadSlipRecordsets(doc->Slip().header.NSykhID);
    ShowLoadedSlip();
    controls_.editSlipNo.SetFocus();
    state_.currentItem = 0;
  } else {
    ResetForm();
  }
}

void CJ9460View::MakeLineEntry(CJ9460Doc& doc) {
  totals_ = std::make_unique<SlipTotals>(
      SlipTotals::Context{doc.slip(), doc.messages(), doc.arithmetic(), doc.taxRates(), controls_,
                          state_, [&doc] { return doc.loads().grossProfitRight(); }});
  cellCommit_ = std::make_unique<DetailCellCommit>(LineEntry::Context{
      doc, doc.slip(), doc.messages(), doc.masters(), doc.arithmetic(), doc.lookups(),
      doc.product(), doc.customer(), controls_.gridDetail, *grid_,
      [this] { totals_->ShowTotals(); },
      [this] { PostMessage(DetailCellCommit::kMsgReturnToCell); },
      [&doc] {
        const int32_t date = doc.Slip().header.NSykhYmd1;
        return date != 0 ? date : nuvtools::Today();
      },
      [&doc] { return doc.amountRounding(); }, [&doc] { return doc.companyCodeList(); },
      [&doc] { return doc.orderApproved; }});
  creditLimit_ = std::make_unique<CreditLimitCheck>(
      CreditLimitCheck::Context{doc.slip(), doc.messages(),
                                [&doc](ado::Recordset& rows, const ShipmentSlipHeader& header) {
                                  doc.WriteHeaderRs(rows, header, false);
                                },
                                [this] { state_.currentItem = -1; }});
  gridEvents_ = std::make_unique<DetailGridEvents>(DetailGridEvents::Context{
      *cellCommit_, [this] { return GetSafeHwnd(); },
      [this](const std::string& text) {
        // A cell of a slip that cannot change takes nothing: no guidance for its input.
        if (ui::CFrameWnd* frame = GetTopLevelFrame())
          frame->SetPaneText(0, state_.readOnly ? std::string() : text);
      },
      [this](uint32_t command) { PostMessage(ui::WM_COMMAND, command); },
      [this] { return state_.storedSlip; },
      [this, &doc] {
        CellLocks::Settings settings;
        // A row takes input once the customer field holds a code, typed or loaded.
        settings.customerEntered = !controls_.editCustomer.GetWindowText().empty();
        settings.orderShipping = doc.Slip().header.NSykhNJuchID != 0;
        settings.layout = gridLayout_;
        settings.wide = wideGrid_;
        settings.projectClass1 = doc.loads().projectClasses()[0].CodeLen > 0;
        settings.grossProfitRight = doc.loads().grossProfitRight() == 1;
        settings.tabStops = inputItems_.CellStops();
        return settings;
      },
      // Back from the grid's first cell: the header's walk steps back from item 14 (the mark
      // of the way back) to the last item that stops the cursor.
      [this] {
        if (!header_)
          return;
        // A slip that cannot change has no header item to go back to.
        if (state_.readOnly) {
          if (ui::CWnd* stop = slipkit::FirstUsable(controls_.ReadOnlyStops()))
            stop->SetFocus();
          return;
        }
        if (header_->state().curItem < kItemBackFromGrid)
          header_->state().curItem = kItemBackFromGrid;
        header_->walk().MoveHeaderItem(-1);
      }});
  LoadInputSwitches();
  noteTips_ = std::make_unique<slipkit::StickyNoteTips>(
      [&doc](int32_t row) -> std::optional<std::string> {
        const ShipmentSlipLine& line = doc.slip().line(row);
        if (line.NSykdFusenFlag == 0)
          return std::nullopt;
        return line.NSykdFusenString.Utf8();
      },
      controls_.gridDetail);
  noteTips_->Create(this);
  grid_->SetNoteIcon(slipkit::StickyNoteTips::MarkIcon().i4());
}

void CJ9460View::NoteCurrentCell(int32_t area, const std::string& key, int32_t row) {
  // The line commands are offered by the cell and line the input stands on.
  if (area != 0 || row < 0 || row >= ShipmentSlipBlock::kLines)
    return;
  const ShipmentSlipLine& line = GetDocument()->Slip().lines[row];
  state_.currentItem = DetailCellCommit::ItemOfColumn(key);
  state_.currentRow = row;
  state_.rowKind = line.NSykdMkbn;
  state_.rowUsed = line.NSykdNSmsmOldID != 0 || !line.NSykdNSmsmScd.Utf8().empty();
}

bool CJ9460View::CommandEnabled(ui::UINT command) {
  // The grid's walk moves the input without an enter event: the commands follow the cell the
  // input stands on now, while it is in the grid.
  for (const ui::CWnd* w = ui::CWnd::GetFocus(); w != nullptr; w = w->GetParent()) {
    if (w == &controls_.gridDetail) {
      int32_t row = -1, area = 0;
      const std::string key = controls_.gridDetail.GetCurCell(&row, &area);
      NoteCurrentCell(area, key, row);
      break;
    }
  }
  return CommandStates::Enabled(command, state_);
}

// The guide of the cell the cursor stands on, wherever the clerk's or the walk's move put it.
void CJ9460View::BindCellGuide() {
  OnEvent<ui::GridEvents::CellShown>(kDetailGridId,
                                     [this](int32_t area, const std::string& key, int32_t row) {
                                       if (gridEvents_)
                                         gridEvents_->OnCellShown(area, key, row);
                                       return true;
                                     });
}

void CJ9460View::BindLineEntry() {
  OnEvent<ui::GridEvents::CellChanged>(
      kDetailGridId, [this](int32_t, const std::string& key, int32_t row, com::Variant* old,
                            com::Variant* value, int32_t sixth, int32_t) {
        if (cellCommit_ && old != nullptr && value != nullptr)
          cellCommit_->OnDetailCellCommit(key, row, *old, *value, sixth,
                                          ui::GetKeyState(ui::VK_SHIFT) < 0);
        return true;
      });
  OnMessage(DetailCellCommit::kMsgReturnToCell, [this](ui::WPARAM, ui::LPARAM) {
    if (cellCommit_)
      cellCommit_->OnReturnToCell();
    return ui::LRESULT{0};
  });
  OnEvent<ui::GridEvents::CellButton>(
      kDetailGridId, [this](int32_t area, const std::string& key, int32_t row, int32_t) {
        if (gridEvents_)
          gridEvents_->OnCellButton(area, key, row);
        return true;
      });
  OnEvent<ui::GridEvents::CellEntered>(kDetailGridId,
                                       [this](int32_t area, const std::string& key, int32_t row) {
                                         NoteCurrentCell(area, key, row);
                                         if (gridEvents_)
                                           gridEvents_->OnCurrentCellChanged(area, key, row);
                                         return true;
                                       });
  OnEvent<ui::GridEvents::BeforeCellMove>(
      kDetailGridId, [this](int32_t area, const std::string& key, int32_t row, bool* cancel) {
        if (gridEvents_)
          gridEvents_->OnBeforeCellMove(area, key, row, cancel);
        return true;
      });
  OnEvent<ui::GridEvents::KeyDown>(kDetailGridId,
                                   [this](int32_t key, int32_t shift, int32_t, bool* go) {
                                     if (gridEvents_)
                                       gridEvents_->OnKeyDown(key, shift, go);
                                     return true;
                                   });
  OnEvent<ui::GridEvents::CellMoved>(kDetailGridId,
                                     [this](int32_t area, const std::string& key, int32_t row) {
                                       if (!gridEvents_)
                                         return true;
                                       // The sticky-note command's mode places one note
                                       // with the next click.
                                       if (slipCommands_ && slipCommands_->noteMode()) {
                                         slipCommands_->OnNoteMode();
                                         gridEvents_->SetNoteMode(true);
                                       }
                                       gridEvents_->OnCellClick(area, key, row);
                                       return true;
                                     });
  OnEvent<ui::GridEvents::Mouse>(
      kDetailGridId, [this](int32_t button, int32_t, int32_t, const std::string&, int32_t) {
        ui::CPoint point;
        if (button == ui::MK_RBUTTON && ui::GetCursorPos(&point))
          host_->ShowContextMenu(point);
        return true;
      });
}

// A reference's choice goes to the grid or the header, whichever asked; F8 opens one.
void CJ9460View::BindReferences() {
  OnMessage(components::kMsgReferenceChosen, [this](ui::WPARAM w, ui::LPARAM l) {
    // The requester says who asked: a window of the detail grid, or a header button.
    bool fromGrid = false;
    for (ui::CWnd* r = ui::CWnd::FromHandle(ui::HwndFromParam(w)); r != nullptr; r = r->GetParent())
      fromGrid = fromGrid || r == &controls_.gridDetail;
    if (!fromGrid && header_)
      return header_->OnMessage(components::kMsgReferenceChosen, w, l).value_or(0);
    ado::RecordsetPtr record = ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(l));
    if (record && gridEvents_)
      gridEvents_->OnReferenceChosen(ui::HwndFromParam(w), *record);
    return ui::LRESULT{0};
  });
  // F8: the reference of the cell under the cursor in the grid, else of the header field.
  OnCommand(kReferenceCommand, [this] {
    for (ui::CWnd* w = ui::CWnd::GetFocus(); w != nullptr; w = w->GetParent()) {
      if (w == &controls_.gridDetail) {
        if (gridEvents_)
          gridEvents_->OpenCurrentCellReference();
        return;
      }
    }
    if (header_)
      header_->references().OpenForCurrentItem();
  });
}

ui::LRESULT CJ9460View::OnFirstFocus(ui::WPARAM, ui::LPARAM) {
  state_.currentItem = 0;
  const CJ9460Doc* doc = GetDocument();
  // A slip that is only read, and a date the clerk took out of the walk, start on the item the
  // walk goes to from the date.
  const bool readOnlyCall =
      state_.calledMode && doc != nullptr && (doc->editMode >= 2 || doc->slip().IsSlipApproved());
  const bool dateStops = header_ && header_->walk().IsSet(kItemShipDate);
  if (header_ && (readOnlyCall || (!state_.calledMode && !dateStops))) {
    header_->state().curItem = kItemShipDate;
    header_->walk().MoveHeaderItem(+1);
  } else {
    if (header_)
      header_->state().curItem = kItemShipDate;
    // The date selected whole: a date typed replaces it.
    controls_.dateShip.SetFocus();
    controls_.dateShip.SetFocusPart(nuvclient::CNuvDateTimeCtrl::kPartWhole);
  }
  // Without the code formats no code can be typed: the screen asks to be closed.
  if (!codeFormats_.Complete()) {
    if (doc != nullptr)
      doc->ShowMessage(1514, ui::MB_ICONINFORMATION);
    host_->PostMayClose();
  }
  return 0;
}

void CJ9460View::ShowLoadedSlip() {
  CJ9460Doc* doc = GetDocument();
  // An editor open over a header field holds the old slip's text, never the loaded one's.
  if (header_)
    header_->walk().DropEditor();
  ShowPreviousSlipNumber(0);
  SetReadOnlyMode(doc->editMode >= 2 || doc->slip().IsSlipApproved());
  doc->orderApproved = OrderTakeOver::CheckOrderApproval(doc->Slip().header.NSykhNJuchID);
  // A registered slip: its totals keep the stored tax unless the clerk changed something, and
  // the tax they show is that of the slip's tax period.
  state_.storedSlip = true;
  doc->taxRates().SelectTaxPeriod(doc->Slip().header.NSykhYmd1);
  controls_.comboTax.SetCurSel(doc->taxRates().currentTaxPeriod());
  display_->ShowLoadedSlip();
  // Another slip starts at its first line.
  controls_.gridDetail.put_TopRow(0);
  state_.conditionClass = doc->Slip().header.NSykhConditionClass;
  state_.link1 = doc->Slip().header.NSykhLink1OldID;
  // The date check starts from the loaded slip's date: leaving the date unchanged refreshes
  // nothing.
  if (header_)
    header_->state().loadedShipDate = doc->Slip().header.NSykhYmd1;
}

int32_t CJ9460View::loadedShipDate() const {
  return header_ ? header_->state().loadedShipDate : 0;
}

bool CJ9460View::ReloadKeepingTop() {
  CJ9460Doc* doc = GetDocument();
  const int32_t top = controls_.gridDetail.get_TopRow();
  // A refreshed slip is the slip it was: stored or new.
  const bool stored = state_.storedSlip;
  const bool reloaded = doc != nullptr && doc->ReloadSlip();
  if (reloaded) {
    ShowLoadedSlip();
    state_.storedSlip = stored;
  }
  controls_.gridDetail.put_TopRow(top);
  return reloaded;
}

void CJ9460View::ResetForm() {
  CJ9460Doc* doc = GetDocument();
  if (doc != nullptr && doc->orderLockId != 0 && !doc->ReleaseOrderLock())
    doc->ShowMessage(SlipRegistration::kUnlockFailedMessage, ui::MB_OK);
  SetReadOnlyMode(false);
  display_->ResetForm();
  // Called mode stays: the program that opened the screen still waits for its answer.
  state_ = FormState{.calledMode = state_.calledMode, .noteAllowed = stickyNoteRight_};
  if (doc != nullptr) {
    doc->orderApproved = false;
    doc->navigation().Reset();
    if (picks_)
      picks_->Reset();
    doc->editMode = 0;
  }
  InitDefaultShipDate();
  if (header_)
    header_->Reset();
  if (autoNumber_)
    controls_.editSlipNo.SetWindowText("自 動  ");
  controls_.comboTax.EnableWindow(false);
  controls_.editTaxAmount.put_Text("");
  controls_.editTaxAmount.put_Enabled(false);
}

void CJ9460View::LoadPrintOptions() {
  CJ9460Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  const nuvclient::DeliveryNoteSettings settings =
      nuvclient::DeliveryNoteSettings::Load(kProgramClass);
  doc->printEachTime = settings.issueEachTime;
  doc->outputSetting = settings.output;
}

void CJ9460View::OnDeliveryNoteSettings() {
  nuvclient::CNouhinDlg dialog;
  // The dialog edits this screen's keys, which the delivery notes of its slips are printed by.
  dialog.SetProgramId(kProgramClass);
  noteDialog_ = &dialog;
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(nuvclient::CNouhinDlg::kTemplateId,
                                               nuvclient::CNouhinDlg::kStatusLine, true));
  dialog.DoModal();
  noteDialog_ = nullptr;
  // The dialog keeps its own settings; the print options are read again whatever was chosen.
  LoadPrintOptions();
}

void CJ9460View::LoadInputSwitches() {
  const auto setting = [](const char* key) {
    return win::GetPrivateProfileInt("NInpConfig", key, 0, "NUVO.CFG") == 1;
  };
  if (gridEvents_)
    gridEvents_->SetAutomaticReferences(setting("NSmsm_inp"), setting("NSouko_inp"),
                                        setting("NTax_inp"), setting("NPj1_inp"));
  if (header_)
    header_->LoadInputSwitches();
  syncRegist_ = win::GetPrivateProfileInt("NInpConfig", "NSync_inp", 0, "NUVO.CFG") != 0;
}

void CJ9460View::OnInputSettings() {
  CJ9460Doc* doc = GetDocument();
  if (doc != nullptr && doc->lookups().OpenInputConfigDialog())
    LoadInputSwitches();
}

void CJ9460View::ApplyInputItems() {
  CJ9460Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  inputItems_ = InputItemSettings::Load();
  const InputItemSettings& s = inputItems_;
  if (header_)
    header_->ApplyInputItems(s.tabStops(), s.staffSource(), s.deptSource(), s.noNumberPrefill());
  if (cellCommit_) {
    ProductEntry& products = cellCommit_->products();
    products.SetDefaultSources(s.nameSource(), s.priceSource(),
                               s.CostSource(products.costSource()));
  }
  arrivalDefault_ = s.arrivalDefault();
  doc->markDefault = s.arrivalDefault() != 0 ? int16_t{1} : int16_t{0};
  const bool project1 = doc->loads().projectClasses()[0].CodeLen > 0;
  const int32_t lines = s.GridLayout(project1);
  if (laidOut_ && (lines != gridLayout_ || s.WideGrid() != wideGrid_))
    LoadDetailLayout(lines, s.WideGrid());
  // The cost columns follow the clerk's choice only for a clerk who may see costs at all.
  if (doc->loads().grossProfitRight() == 1)
    slipkit::GridLayouts::ShowColumnValues(controls_.gridDetail, {"GENTANKA", "GENKA"},
                                           s.showCosts());
}

void CJ9460View::OnInputItems() {
  CJ9460Doc* doc = GetDocument();
  if (doc == nullptr || !header_)
    return;
  const int32_t item = header_->state().curItem;
  header_->walk().LeaveHeaderItem(item);
  bool inGrid = item > kItemBackFromGrid;
  for (ui::CWnd* w = ui::CWnd::GetFocus(); w != nullptr; w = w->GetParent())
    inGrid = inGrid || w == &controls_.gridDetail;
  int32_t row = 0;
  if (inGrid) {
    controls_.gridDetail.GetCurCell(&row, nullptr);
    row = std::max(row, 0);
  }
  nuvclient::CInputItemDlg dialog(nuvclient::CInputItemDlg::ShipmentTable());
  dialog.SetCostFlag(doc->loads().grossProfitRight());
  const auto& classes = doc->loads().projectClasses();
  std::array<std::string, 3> names;
  std::array<bool, 3> used{};
  for (size_t k = 0; k < classes.size(); ++k) {
    used[k] = classes[k].CodeLen > 0;
    names[k] = classes[k].ShortName.Utf8();
  }
  dialog.SetOptionalItems(names, used);
  std::array<std::string, 6> further;
  const auto& itemNames = doc->loads().expansionItemNames();
  for (size_t k = 0; k < further.size(); ++k)
    further[k] = com::text::FromUtf16(itemNames[k]);
  dialog.SetFurtherItems(further);
  dialog.DoModal();
  ApplyInputItems();
  if (!inGrid) {
    header_->walk().ReturnTo(item < kItemBackFromGrid ? item : kItemShipDate);
  } else {
    controls_.gridDetail.SetFocus();
    controls_.gridDetail.SetCurCell(0, "SCODE", row);
  }
}

void CJ9460View::InitDefaultShipDate() {
  CJ9460Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  std::optional<int32_t> last;
  try {
    last = fronts::LastSlipDate();
  } catch (const com::ComError&) {
    // Today serves; the clerk is not troubled for a default.
  }
  const CompanyDates& dates = doc->companyDates();
  const int32_t date = slipkit::DefaultSlipDate(
      last, {dates.earliestSlipDate, dates.earliestSlipDate, dates.closingDate}, nuvtools::Today());
  // The default is no typed input: the saved copy takes it too.
  doc->Slip().header.NSykhYmd1 = date;
  doc->slip().saved().header.NSykhYmd1 = date;
  controls_.dateShip.put_Date(date);
}

bool CJ9460View::OnPreparePrinting(ui::CPrintInfo* info) {
  if (!print_)
    return false;
  if (!info->m_bPreview) {
    print_->PrintCheckList();
    return false;  // the engine printed it: the framework's own loop does not run
  }
  return print_->PreparePreview() &&
         slipkit::StartPreview(*this, *info, [this] { print_->EndPreview(); });
}

void CJ9460View::OnPrint(ui::CDC* dc, ui::CPrintInfo* info) {
  if (print_ && print_->Running())
    slipkit::NextPreviewPage(*info,
                             print_->PreviewPage(*dc, static_cast<int32_t>(info->m_nCurPage)));
}

void CJ9460View::OnEndPrinting(ui::CDC*, ui::CPrintInfo*) {
  if (print_)
    print_->EndPreview();
}

}  // namespace j9460
