// The form of the order-received and purchase-order screen (form 101): its controls, laid out per
// mode, and the parts that decide what the form shows and where the input goes. The view owns
// the parts, gives each a narrow context and binds the form's commands, messages and control
// events to them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "client/order/FormControls.h"
#include "client/order/FormLayout.h"
#include "client/order/ViewState.h"
#include "client/slipkit/CellCommitSteps.h"
#include "client/slipkit/FormTypes.h"
#include "client/slipkit/PaneNotice.h"
#include "platform/ui/FormView.h"
#include "platform/ui/Gdi.h"

namespace j5240 {

class CJ5240Doc;
class CellFocus;
class CodeSettings;
class DetailCellCommit;
class GridEntryEvents;
class SlipCommands;
class SetProductInput;
class LineStickyNotes;
class SlipDateChange;
class EstimateEntry;
class SlipNumberCheck;
class HeaderCodeEntry;
class DisplayStates;
class FormLayout;
class GridTables;
class HeaderWalk;
class HeaderMasterEntry;
class HostLink;
class InputItemSettings;
class LineCommands;
class PartnerEntry;
class CChumonDlg;
class CloseRequest;
class OrderPrint;
class PrintHooks;
class ReferenceWindows;
class RegisterCommand;
class SlipBrowsing;
class SlipDisplay;
class TotalsDisplay;

class CJ5240View : public ui::CFormView {
 public:
  // Posted to the view itself at the end of the start-up: the input goes to its first item.
  static constexpr ui::UINT kMsgStartInput = 0x92E;
  // Posted by a refused detail cell: the input goes back to it after the grid's own move.
  static constexpr ui::UINT kMsgBackToCell = 0x497;

  CJ5240View();
  ~CJ5240View() override;

  void OnInitialUpdate() override;
  CJ5240Doc* GetDocument() const;
  // The approval right of the clerk as read at the initial update.
  bool approvalRight() const { return state_.approveRight; }

  ViewState& state() { return state_; }
  nuvclient::CNuvTbl2* detailGrid() const;
  DisplayStates& displayStates() { return *display_; }
  HeaderWalk& walk() { return *walk_; }
  HostLink& hostLink() { return *host_; }
  GridTables& gridTables() { return *tables_; }
  FormLayout& layout() { return *layout_; }
  SlipDisplay& slipDisplay() { return *slipDisplay_; }
  SlipBrowsing& browsing() { return *browsing_; }
  TotalsDisplay& totals() { return *totals_; }
  DetailCellCommit& cellCommit() { return *cellCommit_; }
  GridEntryEvents& gridEntry() { return *gridEntry_; }
  SlipCommands& slipCommands() { return *slipCommands_; }
  // The slip the document read shown with its stamp; the form emptied for a new slip.
  void ShowLoadedSlip(bool locked);
  // The slip the document copied shown as a new slip.
  void ShowCopiedSlip();
  // The keyboard after a slip came onto the form (to 検索終了 when `toEndOfSearch`).
  void FocusAfterLoad(bool toEndOfSearch);
  // After stored slip `id` was stored or deleted: the slip beside it; `done` says what happened.
  void MoveOnFrom(int32_t id, const std::string& done = {});
  void ResetForNewSlip();
  RegisterCommand& registerCommand() { return *register_; }
  PrintHooks* printHooks() { return print_.get(); }
  OrderPrint* orderPrint() { return orderPrint_.get(); }
  CloseRequest* closeRequest() { return closeRequest_.get(); }
  // The order-form settings dialog while it is shown, else null.
  CChumonDlg* orderFormDialog() { return orderFormDialog_; }
  InputItemSettings& inputItems() { return *inputItems_; }
  HeaderMasterEntry& masterEntry() { return *masterEntry_; }
  // The detail layout chosen again for the clerk's input items.
  void ChooseGridTable(bool specRow, bool extended);

  // Gives command `id` its handler: until then the command stays disabled, whatever its rule.
  void BindCommand(ui::UINT id, std::function<void()> handler);

  bool OnPreparePrinting(ui::CPrintInfo* info) override;
  void OnPrint(ui::CDC* dc, ui::CPrintInfo* info) override;
  void OnEndPrinting(ui::CDC* dc, ui::CPrintInfo* info) override;

 protected:
  void OnCreateControls() override;
  void OnSize(ui::UINT type, int32_t cx, int32_t cy) override;
  bool PreTranslateMessage(ui::MSG* msg) override;
  std::optional<ui::CBrush> OnCtlColor(ui::CDC* dc, ui::CWnd* control, ui::UINT kind) override;

 private:
  void RegisterCommands();
  void RegisterMessages();
  void RegisterEvents();
  void BindCellHint();
  void MakeToolParts();
  void BindReferences();
  void BindPrints();
  void OnOrderFormSettings();
  void MeasureFont();
  void LoadGrids();
  void ApplyInputItems();
  void FillTaxRateBox();
  void ResetTaxBlock();
  FormLayout::Projects ProjectsInUse() const;
  bool OnFormKey(const ui::MSG& msg);
  void LoadInputConfig();
  void MakeBrowsing();
  void MakeEntryParts();
  void ShowLineProfit(int32_t row);
  void ShowSlipInPlace();
  void LoadInitialSlipDate();
  void UpdateCommand(ui::CCmdUI& ui);
  int32_t SlipDate() const;
  ui::LRESULT OnStartInput(ui::WPARAM, ui::LPARAM);

  FormControls::Map controls_;
  ui::CFont font_;
  slipkit::CellCommitSteps cellSteps_;
  ViewState state_;
  // Held over the hints of the entries the form moves on to; the parts below tell it.
  slipkit::PaneNotice notice_{*this};
  std::set<ui::UINT> bound_;
  std::unique_ptr<FormLayout> layout_;
  std::unique_ptr<GridTables> tables_;
  std::unique_ptr<DisplayStates> display_;
  std::unique_ptr<HeaderWalk> walk_;
  std::unique_ptr<HostLink> host_;
  std::unique_ptr<CodeSettings> codes_;
  std::unique_ptr<PrintHooks> print_;
  std::shared_ptr<OrderPrint> orderPrint_;
  CChumonDlg* orderFormDialog_ = nullptr;
  std::unique_ptr<CloseRequest> closeRequest_;  // after orderPrint_: its thread ends first
  std::unique_ptr<SlipDisplay> slipDisplay_;
  std::unique_ptr<CellFocus> cellFocus_;
  std::unique_ptr<SlipBrowsing> browsing_;
  std::unique_ptr<TotalsDisplay> totals_;
  std::unique_ptr<DetailCellCommit> cellCommit_;
  std::unique_ptr<GridEntryEvents> gridEntry_;
  std::unique_ptr<SlipCommands> slipCommands_;
  std::unique_ptr<SlipNumberCheck> slipNumber_;
  std::unique_ptr<HeaderCodeEntry> headerCodes_;
  std::unique_ptr<RegisterCommand> register_;
  std::unique_ptr<PartnerEntry> partner_;
  std::unique_ptr<LineCommands> lines_;
  std::unique_ptr<ReferenceWindows> references_;
  std::unique_ptr<InputItemSettings> inputItems_;
  std::unique_ptr<HeaderMasterEntry> masterEntry_;
  std::unique_ptr<SetProductInput> setProducts_;
  std::unique_ptr<EstimateEntry> estimate_;
  std::unique_ptr<SlipDateChange> dateChange_;
  std::unique_ptr<LineStickyNotes> notes_;
};

}  // namespace j5240
