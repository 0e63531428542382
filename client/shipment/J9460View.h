// The form of the shipment slip screen: its controls laid out on the clerk's font, the host's
// messages and the commands with their enabling, the detail grid's display and the form after a
// load or a reset. Each of those is a part with its own narrow context; the view owns them and
// routes the messages.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/shipment/CodeFormats.h"
#include "client/shipment/CommandStates.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/FormLayout.h"
#include "client/shipment/InputItemSettings.h"
#include "client/slipkit/PaneNotice.h"
#include "platform/ui/FormView.h"
#include "platform/ui/Gdi.h"

namespace slipkit {
class StickyNoteTips;
}

namespace nuvclient {
class CNouhinDlg;
}

namespace j9460 {

class CJ9460Doc;
class CreditLimitCheck;
class DetailCellCommit;
class DetailGridDisplay;
class DetailGridEvents;
class HeaderParts;
class SlipTotals;
class HostLink;
class LineCommands;
class LineTools;
class SlipCommands;
class SlipFormDisplay;
class SlipPrint;
class SlipNumberPicks;
class SlipServices;

class CJ9460View : public ui::CFormView {
 public:
  // Message 2031: the first focus once start-up is over.
  static constexpr ui::UINT kMsgFirstFocus = 2031;
  // Message 2030: a right click on a header field.
  static constexpr ui::UINT kMsgFieldRightClick = 2030;

  CJ9460View();
  ~CJ9460View() override;

  void OnInitialUpdate() override;
  CJ9460Doc* GetDocument() const;

  bool stickyNoteRight() const { return stickyNoteRight_; }
  // The tax-rate box's entries, the selected one last.
  const std::vector<std::string>& taxRateTexts() const { return taxRateTexts_; }
  // The registration notices received (2026 with a slip's number, 2025 with its id or 0), in
  // their order; a caller that opened the screen reads the id it waits for from them.
  struct RegistrationNotice {
    ui::UINT message = 0;
    ui::WPARAM value = 0;
    friend bool operator==(const RegistrationNotice&, const RegistrationNotice&) = default;
  };
  const std::vector<RegistrationNotice>& registrationNotices() const { return notices_; }

  FormControls& controls() { return controls_; }
  DetailGridDisplay& grid() { return *grid_; }
  DetailCellCommit& cellCommit() { return *cellCommit_; }
  SlipTotals& totals() { return *totals_; }
  CreditLimitCheck& creditLimit() { return *creditLimit_; }
  DetailGridEvents& gridEvents() { return *gridEvents_; }
  const slipkit::StickyNoteTips& noteTips() const { return *noteTips_; }
  bool PreTranslateMessage(ui::MSG* msg) override;
  const CodeFormats& codeFormats() const { return codeFormats_; }
  FormState& state() { return state_; }
  const HostLink& host() const { return *host_; }
  HeaderParts& header() { return *header_; }
  SlipCommands& slipCommands() { return *slipCommands_; }
  SlipPrint& print() { return *print_; }
  int32_t gridLayout() const { return gridLayout_; }
  // Loads detail layout 2, 3 or 4 (with or without the expansion items); false when it cannot
  // be loaded (the grid keeps its layout).
  bool LoadDetailLayout(int32_t lines, bool wide);

  // The numbering mode of new slips: 0 automatic (the slip number field shows "自 動  "), 1 typed.
  void ShowAutoNumber(int32_t numberingMode);
  bool autoNumber() const { return autoNumber_; }
  bool syncRegist() const { return syncRegist_; }
  // The note of the number the last registered slip was given: shown only for a slip registered
  // synchronously under automatic numbering on a new slip; hidden and emptied otherwise.
  void ShowPreviousSlipNumber(int32_t number);

  // The form after the document loaded a slip (read-only when its edit mode or its approval
  // say so; the order's approval asked again), and emptied for a new slip: the take-over lock
  // released (353 when it cannot be), every block and state cleared, the default ship date.
  void ShowLoadedSlip();
  void ResetForm();
  // The slip refreshed from the masters of its date and shown again, the grid's first visible
  // row kept; false when the refresh failed (it showed why, the slip stays).
  bool ReloadKeepingTop();
  // After a refused registration: the stored slip read again and shown, or the form emptied.
  void RestoreAfterError();
  // The keyboard back on the header item or the grid cell that has the input, as a question
  // answered No leaves the slip.
  void ReturnToInput();
  // The form's read-only state: the reference buttons, the register and reset buttons (reset
  // stays for a caller's slip), the date and the tax fields taken out of use, the grid's editors
  // shut, and the reason in the status bar's second pane; all given back when not read-only.
  void SetReadOnlyMode(bool readOnly);
  // Stored slips being browsed: the end-of-search button shown and usable (never in called
  // mode), the estimate and order reference buttons out of use; a new slip gives them back.
  void ShowBrowseMode(bool browsing);
  // The ship date of a new slip: the newest slip's, within the company's period and after its
  // closing date; into the form and the slip, not as typed input.
  void InitDefaultShipDate();
  // The ship date the date check starts from: the loaded slip's, or the date when it got the input.
  int32_t loadedShipDate() const;
  SlipNumberPicks& picks() { return *picks_; }
  // The delivery-note dialog while its command runs, else null.
  nuvclient::CNouhinDlg* deliveryNoteDialog() const { return noteDialog_; }
  // The header walk's step to the next (+1) or previous (-1) item; bound by the header entry.
  std::function<void(int32_t step)> moveHeaderItem;
  // The delivery note's print options of the clerk's area (n_tsudo, n_output) into the document.
  void LoadPrintOptions();
  // The clerk's input items as last applied (at start-up and after their dialog).
  const InputItemSettings& inputItems() const { return inputItems_; }
  // The input items read again and spread over the header walk, the grid's layout and cell
  // stops and the line entry's default sources.
  void ApplyInputItems();

 protected:
  void OnCreateControls() override;
  // The host's print commands: the check list printed, or previewed page by page.
  bool OnPreparePrinting(ui::CPrintInfo* info) override;
  void OnPrint(ui::CDC* dc, ui::CPrintInfo* info) override;
  void OnEndPrinting(ui::CDC* dc, ui::CPrintInfo* info) override;

 private:
  void BindHeader();
  void AskHostForStockDate();
  // The slip's tax typed in the tax amount edit, taken when the edit is left.
  void OnTaxAmountCommit();
  void OnDeliveryNoteSettings();
  // The input items dialog: the input left, the dialog shown, the settings applied whatever it
  // answered, and the input back where it was.
  void OnInputItems();
  // The input settings dialog: the input switches read again when it was shown.
  void OnInputSettings();
  void LoadInputSwitches();
  void SetupButtons();
  // The detail grid's line display and the form's display of a loaded or new slip.
  void MakeFormDisplay(CJ9460Doc& doc);
  // The detail cells' commits and the totals, bound to the grid's events.
  void MakeLineEntry(CJ9460Doc& doc);
  void BindClose();
  void BindCommands();
  void BindNotices();
  void BindSizing();
  void BindLineEntry();
  void BindReferences();
  void BindCellGuide();
  // The current cell of the detail grid into the command states.
  void NoteCurrentCell(int32_t area, const std::string& key, int32_t row);
  // Whether `command` may be chosen where the input stands now.
  bool CommandEnabled(ui::UINT command);
  void BindSlipCommands();
  void RunStartLoads();
  void MeasureFont();
  void Relayout();
  ui::LRESULT OnHostRequest(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnFirstFocus(ui::WPARAM, ui::LPARAM);

  FormControls controls_;
  ui::CFont font_;
  FormLayout::Units units_;
  // Held over the hints of the entries the form moves on to; the parts below tell it.
  slipkit::PaneNotice notice_{*this};
  std::unique_ptr<DetailGridDisplay> grid_;
  std::unique_ptr<SlipFormDisplay> display_;
  std::unique_ptr<SlipTotals> totals_;
  std::unique_ptr<DetailCellCommit> cellCommit_;
  std::unique_ptr<CreditLimitCheck> creditLimit_;
  std::unique_ptr<DetailGridEvents> gridEvents_;
  std::unique_ptr<HostLink> host_;
  std::unique_ptr<HeaderParts> header_;
  std::unique_ptr<slipkit::StickyNoteTips> noteTips_;
  std::unique_ptr<SlipNumberPicks> picks_;
  std::unique_ptr<SlipServices> services_;
  std::unique_ptr<SlipCommands> slipCommands_;
  std::unique_ptr<LineCommands> lineCommands_;
  std::unique_ptr<LineTools> lineTools_;
  // Shared with the document's print after a registration, which outlives no view.
  std::shared_ptr<SlipPrint> print_;
  CodeFormats codeFormats_;
  FormState state_;
  int32_t gridLayout_ = 0;
  bool wideGrid_ = false;
  bool laidOut_ = false;
  bool browsing_ = false;
  bool stickyNoteRight_ = false;
  bool autoNumber_ = false;
  bool syncRegist_ = false;
  InputItemSettings inputItems_;
  // The input items' arrival default (DEFAULTVAL05): 0 makes arrival marks.
  int32_t arrivalDefault_ = 0;
  nuvclient::CNouhinDlg* noteDialog_ = nullptr;
  std::vector<std::string> taxRateTexts_;
  std::vector<RegistrationNotice> notices_;
};

}  // namespace j9460
