// The form of the sales slip screen: the header fields at the top, the customer and
// direct-delivery grids at the left, the detail grid in the middle and the totals at the bottom,
// laid out in units of the full-width "Ｗ" of the user's font so the form scales with it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "client/sales/InputOrder.h"
#include "client/sales/InputSwitches.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "platform/com/Variant.h"
#include "platform/ui/FormView.h"
#include "platform/ui/Gdi.h"

namespace nuvclient {
class CNouhinDlg;
class CNuvTbl2;
}  // namespace nuvclient

namespace j6360 {

class CellCommit;
class CellGuidance;
class CellMoves;
class CJ6360Doc;
class FormulaRows;
class MasterCodes;
class FormCommands;
class CreditLimitCheck;
class DiscountCommand;
class FormLock;
class LinkedSlips;
class ReferenceWindows;
class RowCommands;
class CustomerEntry;
class HeaderFieldChecks;
class HeaderNavigation;
class HeaderReferences;
struct HeaderState;
struct HeaderInputItems;
struct InputChoices;
class GridRowCells;
class HeaderEditors;
class LineEntry;
class LineTaxCode;
class RowDisplay;
class SlipPrint;
class RowToolCommands;
class InputItemCommand;
class SetProductCommand;
class SlipDisplay;
class SlipReferences;
class ArrivalDateField;
class HeaderDateChecks;
class SlipNumberProposal;
class HeaderArrangement;
class StickyNoteTips;
class TaxBoxEntry;

// The state of the form the commands and the input read.
struct FormFlags {
  bool formLocked = false;
  bool busy = false;
  bool savedSlip = false;
  bool fromShipment = false;
  bool fusenMode = false;
  int32_t hostValue = 0;
  // The clerk's "…_inp" switches (m_inpConfig).
  InputSwitches inputSwitches;
  bool rightApproveSlip = false;
  int16_t approvalSetting = 0;
  uint32_t loadedStateFlags = 0;
  // Set by the clerk's take-over request: the program and its value to notify.
  std::u16string callerId;
  int32_t callerValue = 0;
};

class CJ6360View : public ui::CFormView {
 public:
  CJ6360View();
  ~CJ6360View() override;

  void OnInitialUpdate() override;

  CJ6360Doc* GetDocument() const;
  // The layout unit: "Ｗ" in the form font.
  int32_t cellWidth() const { return cellW_; }
  int32_t cellHeight() const { return cellH_; }
  nuvclient::CNuvTbl2* detailGrid() const;
  // The login user's approval right and sticky-note right on this screen.
  bool rightApprove() const { return rightApprove_; }
  bool rightFusen() const { return rightFusen_; }

  FormFlags& flags() { return flags_; }
  InputOrder& inputOrder() { return order_; }
  // What the command rules read now.
  j6360::CommandState CommandStateNow() const;
  // The state the host is given for command `id`; nullopt when the view gives none.
  std::optional<bool> QueryCommand(ui::UINT id) const;

  // The document's rows into the grid (-1: all) and the totals below it.
  void ShowRows(int32_t row);
  void ShowTotals();
  // After a take-over: the tax period of the date the taken-over slip's rates were taken at,
  // when it brought one, chosen in the tax-rate box with its tax, and the totals shown again.
  void SelectTaxRateByDate();
  // A value typed into detail cell `key` of `row`, with the value it had; `editKey` is the key
  // that ended the edit (0 for a program's commit).
  void OnDetailCellChanged(const std::string& key, int32_t row, const com::Variant& old,
                           const com::Variant& typed, int32_t editKey = 1);
  LineEntry& lineEntry() { return *entry_; }
  CellCommit& cellCommit() { return *commit_; }
  CellMoves& cellMoves() { return *moves_; }
  MasterCodes& masterCodes() { return *masterCodes_; }
  // The detail grid laid out for `lines` lines a row (the extra item columns when `wide`), its
  // rows shown again from the slip; the first visible row stays.
  void SelectGridLayout(int16_t lines, bool wide);
  int16_t gridLines() const { return gridLines_; }
  bool gridWide() const { return gridWide_; }
  LineArithmetic& arithmetic() { return *arithmetic_; }
  SlipTotals& totals() { return *totals_; }
  LineTaxCode& taxCode() { return *taxCode_; }
  RowDisplay& rows() { return *rows_; }
  SlipReferences& references() { return *references_; }
  HeaderEditors& headerEditors() { return *editors_; }
  FormLock& formLock() { return *lock_; }
  // The slip commands: register, approve, delete, find, reset, paging and copy.
  FormCommands& commands() { return *commands_; }
  SlipPrint& print() { return *print_; }
  // The delivery-note settings dialog while it is open, else null.
  nuvclient::CNouhinDlg* deliveryNoteDialog() const { return deliveryNoteDialog_.get(); }
  RowToolCommands& rowTools() { return *rowTools_; }
  // What entering a detail cell shows and opens.
  CellGuidance& cellGuidance() { return *guidance_; }
  StickyNoteTips* noteTips() const { return noteTips_.get(); }
  InputItemCommand& inputItems() { return *inputItems_; }
  SetProductCommand& setProducts() { return *setProducts_; }
  RowCommands& rowCommands() { return *rowCommands_; }
  DiscountCommand& discount() { return *discount_; }
  CreditLimitCheck& creditLimit() { return *creditLimit_; }
  LinkedSlips& linkedSlips() { return *linked_; }
  ReferenceWindows& referenceWindows() { return *referenceWindows_; }
  // The header typed item by item, with the checks of the items left.
  HeaderState& headerState() { return *headerState_; }
  HeaderNavigation& headerNavigation() { return *headerNav_; }
  HeaderReferences* headerReferences() { return headerRefs_.get(); }
  CustomerEntry& customerEntry() { return *customerEntry_; }
  HeaderFieldChecks& headerChecks() { return *headerChecks_; }
  // The slip the document holds, shown whole.
  SlipDisplay& slipDisplay() { return *slipDisplay_; }
  // The arrival date, the billing date and sales-date follow-ups, the slip number proposal, and
  // the link fields, billing state and first item of a slip.
  ArrivalDateField& arrivalDate() { return *arrivalDate_; }
  HeaderDateChecks& headerDates() { return *headerDates_; }
  SlipNumberProposal& numberProposal() { return *numberProposal_; }
  HeaderArrangement& headerArrangement() { return *headerArrangement_; }
  // The date controls show `date`, the slip takes it as sales and billing date, and the
  // tax-rate box selects the rate of its period.
  void ShowDefaultDates(int32_t date);
  // The line amounts follow the company's rounding code of sales amounts, as the slip server's.
  void SetAmountRounding(int16_t code);

  // Message 1225 to the host: the screen may be closed now.
  void AskHostToClose();
  // The screen's frame becomes the host's active one, its window raised over the others.
  void BringToTop();

  bool PreTranslateMessage(ui::MSG* msg) override;
  // The framework's print prints the check list; its preview shows it page by page.
  bool OnPreparePrinting(ui::CPrintInfo* info) override;
  void OnPrint(ui::CDC* dc, ui::CPrintInfo* info) override;
  void OnEndPrinting(ui::CDC* dc, ui::CPrintInfo* info) override;

 protected:
  void OnCreateControls() override;
  void OnSize(ui::UINT type, int32_t cx, int32_t cy) override;

 private:
  void MeasureFont();
  void LayoutForm();
  void PlaceBottom(int32_t clientHeight);
  void Place(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height);
  void ApplyCaptionColors();
  void LoadGrids();
  void AskHostForStockDate();
  void LoadDocumentLists();
  void LoadUserRights();
  void FillTaxRateBox();
  void ShowStartDates();
  void OnInputSettings();
  ui::LRESULT OnPreferredSize(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnRegisteredNumber(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnRegistReport(ui::WPARAM wParam, ui::LPARAM lParam);
  void RegisterCommands();
  void RegisterEvents();
  void RegisterFocusEvents();
  void RegisterHeaderMessages();
  void RegisterSlipCommands();
  void RegisterPrintCommands();
  void OnDeliveryNoteSettings();
  void MakeEntryHelpers();
  void MakeHeaderEntry();
  void MakeHeaderDates();
  void MakeLineEntry();
  void MakeCellMoves();
  // The input-item settings taken by the header entry and the line entry.
  void ApplyInputChoices(const HeaderInputItems& items, const InputChoices& choices);
  bool ProjectOneInUse();
  void OnPrevPrices();
  void ShowContextMenu();
  void OnReferenceCommand();
  bool OpenReferenceFromButton(int32_t buttonId);
  void OpenReferenceOfCurrentCell();
  ui::LRESULT OnReferenceChosen(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnReturnToCell(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnRefocusCell(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnRegistNotify(ui::WPARAM wParam, ui::LPARAM lParam);
  void ApplyTotals(const TotalsView& view);
  bool PreTranslateKey(ui::MSG* msg);
  void ReturnFromArrivalCheck();
  void AfterLineEntry(LineArithmetic::Result result);
  // A formula row worked out again after cell `key` changed; a refusal returns to the cell.
  void RecalcFormulaRow(const std::string& key, int32_t row, const com::Variant& old);
  // The company's code settings and the extra items' decimals applied to the form.
  void ApplyCodeFormats();
  int32_t SalesDate() const;

  std::map<int32_t, std::unique_ptr<ui::CWnd>> controls_;
  ui::CFont font_;
  int32_t cellW_ = 0, cellH_ = 0;
  int32_t marginX_ = 0, marginY_ = 0;
  int16_t gridLines_ = 0;
  bool layoutDone_ = false;
  ui::COLORREF labelText_ = 0, labelBack_ = 0;
  bool rightApprove_ = false;
  bool rightFusen_ = false;
  FormFlags flags_;
  InputOrder order_;
  std::unique_ptr<GridRowCells> cells_;
  std::unique_ptr<LineArithmetic> arithmetic_;
  std::unique_ptr<LineEntry> entry_;
  std::unique_ptr<CellCommit> commit_;
  std::unique_ptr<FormulaRows> formulas_;
  std::unique_ptr<MasterCodes> masterCodes_;
  std::unique_ptr<CellMoves> moves_;
  bool gridWide_ = false;
  bool commitRefused_ = false;
  std::optional<std::pair<std::string, int32_t>> pendingMove_;
  std::pair<std::string, int32_t> pendingFrom_;
  std::unique_ptr<SlipTotals> totals_;
  std::unique_ptr<TaxBoxEntry> taxBox_;
  std::unique_ptr<LineTaxCode> taxCode_;
  std::unique_ptr<RowDisplay> rows_;
  // The document's master objects (the document makes them at start and for the refresh).
  SlipReferences* references_ = nullptr;
  std::unique_ptr<HeaderEditors> editors_;
  std::unique_ptr<FormLock> lock_;
  std::unique_ptr<FormCommands> commands_;
  std::unique_ptr<SlipPrint> print_;
  std::unique_ptr<nuvclient::CNouhinDlg> deliveryNoteDialog_;
  std::unique_ptr<RowToolCommands> rowTools_;
  std::unique_ptr<CellGuidance> guidance_;
  std::unique_ptr<StickyNoteTips> noteTips_;
  std::unique_ptr<InputItemCommand> inputItems_;
  std::unique_ptr<SetProductCommand> setProducts_;
  std::unique_ptr<RowCommands> rowCommands_;
  std::unique_ptr<DiscountCommand> discount_;
  std::unique_ptr<CreditLimitCheck> creditLimit_;
  std::unique_ptr<LinkedSlips> linked_;
  std::unique_ptr<ReferenceWindows> referenceWindows_;
  std::unique_ptr<HeaderState> headerState_;
  std::unique_ptr<CustomerEntry> customerEntry_;
  std::unique_ptr<HeaderFieldChecks> headerChecks_;
  std::unique_ptr<HeaderNavigation> headerNav_;
  std::unique_ptr<HeaderReferences> headerRefs_;
  std::unique_ptr<SlipDisplay> slipDisplay_;
  std::unique_ptr<ArrivalDateField> arrivalDate_;
  std::unique_ptr<HeaderDateChecks> headerDates_;
  std::unique_ptr<SlipNumberProposal> numberProposal_;
  std::unique_ptr<HeaderArrangement> headerArrangement_;
};

}  // namespace j6360
