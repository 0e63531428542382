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

#include "client/sales/FormFlags.h"
#include "client/sales/InputOrder.h"
#include "client/sales/InputSwitches.h"
#include "client/sales/J6360Form.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/SlipCommands.h"
#include "client/sales/SlipTotals.h"
#include "client/slipkit/PaneNotice.h"
#include "platform/com/Variant.h"
#include "platform/ui/FormView.h"
#include "platform/ui/Gdi.h"

namespace j6360 {

// Owns the form's parts through unique_ptr members and hands them out through the J6360Form
// interface, so one part can reach another without knowing this class. Accessors that return a
// reference dereference their member unchecked: the part must have been made before anyone asks
// for it. Accessors that return a pointer can answer null, and their callers have to test for it.
class CJ6360View : public J6360Form {
 public:
  CJ6360View();
  // Destroying the unique_ptr members needs the complete type of each part, so the source file
  // that defines this destructor must include the parts' headers; a type that is only declared is
  // not enough there.
  ~CJ6360View() override;

  void OnInitialUpdate() override;
  CJ6360Doc* GetDocument() const override;
  // Gives out the measured cell as it stands, without measuring on demand, so a caller that lays
  // something out has to come after the font has been measured.
  int32_t cellWidth() const override { return cellW_; }
  int32_t cellHeight() const override { return cellH_; }
  nuvclient::CNuvTbl2* detailGrid() const override;
  bool rightApprove() const override { return rightApprove_; }
  bool rightFusen() const override { return rightFusen_; }
  // The flags and the input order are held by value, so unlike the parts behind pointers they can
  // be used as soon as the view is constructed.
  FormFlags& flags() override { return flags_; }
  InputOrder& inputOrder() override { return order_; }
  j6360::CommandState CommandStateNow() const override;
  // There are three answers: true, false and no value. A caller must test for a value first, since
  // an empty optional is not the same as false.
  std::optional<bool> QueryCommand(ui::UINT id) const override;
  void ShowRows(int32_t row) override;
  void ShowTotals() override;
  void SelectTaxRateByDate() override;
  // The default of `editKey` is taken from the static type of the caller's pointer or reference,
  // as for any virtual method. A call through J6360Form uses the default declared there, so the
  // two declarations must agree.
  void OnDetailCellChanged(const std::string& key, int32_t row, const com::Variant& old,
                           const com::Variant& typed, int32_t editKey = 1) override;
  LineEntry& lineEntry() override { return *entry_; }
  CellCommit& cellCommit() override { return *commit_; }
  CellMoves& cellMoves() override { return *moves_; }
  MasterCodes& masterCodes() override { return *masterCodes_; }
  void SelectGridLayout(int16_t lines, bool wide) override;
  int16_t gridLines() const override { return gridLines_; }
  bool gridWide() const override { return gridWide_; }
  LineArithmetic& arithmetic() override { return *arithmetic_; }
  SlipTotals& totals() override { return *totals_; }
  LineTaxCode& taxCode() override { return *taxCode_; }
  RowDisplay& rows() override { return *rows_; }
  // Dereferences a plain pointer that starts as null and is not owned here. Ask for the reference
  // again after a refresh instead of keeping it, because the document makes the master objects
  // anew then.
  SlipReferences& references() override { return *references_; }
  HeaderEditors& headerEditors() override { return *editors_; }
  FormLock& formLock() override { return *lock_; }
  FormCommands& commands() override { return *commands_; }
  SlipPrint& print() override { return *print_; }
  // The dialog stays owned by the view. The pointer is null while no dialog exists and is good
  // only as long as the member holds that same dialog.
  nuvclient::CNouhinDlg* deliveryNoteDialog() const override { return deliveryNoteDialog_.get(); }
  RowToolCommands& rowTools() override { return *rowTools_; }
  CellGuidance& cellGuidance() override { return *guidance_; }
  slipkit::StickyNoteTips* noteTips() const override { return noteTips_.get(); }
  InputItemCommand& inputItems() override { return *inputItems_; }
  SetProductCommand& setProducts() override { return *setProducts_; }
  RowCommands& rowCommands() override { return *rowCommands_; }
  DiscountCommand& discount() override { return *discount_; }
  CreditLimitCheck& creditLimit() override { return *creditLimit_; }
  LinkedSlips& linkedSlips() override { return *linked_; }
  ReferenceWindows& referenceWindows() override { return *referenceWindows_; }
  HeaderState& headerState() override { return *headerState_; }
  HeaderNavigation& headerNavigation() override { return *headerNav_; }
  // Answers by pointer where the neighbouring accessors answer by reference, so these references
  // may be missing and the caller must check for null.
  HeaderReferences* headerReferences() override { return headerRefs_.get(); }
  CustomerEntry& customerEntry() override { return *customerEntry_; }
  HeaderFieldChecks& headerChecks() override { return *headerChecks_; }
  SlipDisplay& slipDisplay() override { return *slipDisplay_; }
  ArrivalDateField& arrivalDate() override { return *arrivalDate_; }
  HeaderDateChecks& headerDates() override { return *headerDates_; }
  SlipNumberProposal& numberProposal() override { return *numberProposal_; }
  HeaderArrangement& headerArrangement() override { return *headerArrangement_; }
  void ShowDefaultDates(int32_t date) override;
  void SetAmountRounding(int16_t code) override;
  void AskHostToClose() override;
  void BringToTop() override;

  // By the MFC convention, true means the message has been dealt with and is not dispatched
  // further, while false lets it go on to its window.
  bool PreTranslateMessage(ui::MSG* msg) override;
  // The framework's print prints the check list; its preview shows it page by page.
  bool OnPreparePrinting(ui::CPrintInfo* info) override;
  // In MFC's print sequence this runs once for each page, between OnPreparePrinting and
  // OnEndPrinting, so whatever the print needs must last across the calls.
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
  void BindCellHint();
  void RegisterFocusEvents();
  void RegisterHeaderMessages();
  void RegisterSlipCommands();
  void RegisterPrintCommands();
  void OnDeliveryNoteSettings();
  void MakeEntryHelpers();
  void MakeCommandParts();
  void MakeHeaderEntry();
  void MakeHeaderDates();
  void MakeLineEntry();
  void MakeCellMoves();
  // The input-item settings taken by the header entry and the line entry.
  void ApplyInputChoices(const InputChoices& choices);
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
  // The result says whether the entry was taken, but not where the cursor has to go. For a refusal
  // that is in the arithmetic's `cellSteps`, where the column and row were marked.
  void AfterLineEntry(int32_t row, LineArithmetic::Result result);
  // A formula row worked out again after cell `key` changed; a refusal returns to the cell.
  void RecalcFormulaRow(const std::string& key, int32_t row, const com::Variant& old);
  // The company's code settings and the extra items' decimals applied to the form.
  void ApplyCodeFormats();
  int32_t SalesDate() const;

  // The map owns its windows: erasing or replacing an entry destroys the CWnd object, so a raw
  // pointer taken from it lasts no longer than the entry.
  std::map<int32_t, std::unique_ptr<ui::CWnd>> controls_;
  ui::CFont font_;
  // Both start at 0, so a position or width multiplied from them before the font is measured comes
  // out as 0.
  int32_t cellW_ = 0, cellH_ = 0;
  int32_t marginX_ = 0, marginY_ = 0;
  int16_t gridLines_ = 0;
  bool layoutDone_ = false;
  ui::COLORREF labelText_ = 0, labelBack_ = 0;
  // Both rights start as false, so the form answers that the user lacks them until they have been
  // loaded.
  bool rightApprove_ = false;
  bool rightFusen_ = false;
  FormFlags flags_;
  InputOrder order_;
  std::unique_ptr<GridRowCells> cells_;
  // Keeps references to the slip, figures, messages and cells it was made with, so these must
  // outlive it. Members go in reverse order of declaration, which means a part declared above this
  // one is destroyed after it.
  std::unique_ptr<LineArithmetic> arithmetic_;
  std::unique_ptr<LineEntry> entry_;
  std::unique_ptr<CellCommit> commit_;
  std::unique_ptr<FormulaRows> formulas_;
  std::unique_ptr<MasterCodes> masterCodes_;
  std::unique_ptr<CellMoves> moves_;
  bool gridWide_ = false;
  bool commitRefused_ = false;
  // No value means that no move is waiting. `pendingFrom_` has no such empty state, so it cannot
  // tell by itself whether there is one.
  std::optional<std::pair<std::string, int32_t>> pendingMove_;
  std::pair<std::string, int32_t> pendingFrom_;
  // Held over the hints of the entries the form moves on to; the print and the header use it.
  slipkit::PaneNotice notice_{*this};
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
  std::unique_ptr<slipkit::StickyNoteTips> noteTips_;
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
