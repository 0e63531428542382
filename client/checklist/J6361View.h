// The list pane of a checklist screen: one grid of the slips the search conditions select, one
// row a slip. It starts the screen (rights, grid, condition store, then the condition dialog),
// runs the search, keeps the slip pane showing the slip of its current row, decides which
// commands are enabled (CommandRules.h), answers the host's messages and asks before the screen
// closes, waiting for a print that still runs.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "client/checklist/ChecklistPrint.h"
#include "client/checklist/CommandRules.h"
#include "client/checklist/PaneLinks.h"
#include "client/common/ListKeys.h"
#include "client/common/NuvARDlg.h"
#include "client/common/NuvTbl2.h"
#include "platform/components/interfaces/PrintInterfaces.h"
#include "platform/ui/FormView.h"

namespace j6361 {

class CJ6361Doc;

inline constexpr int32_t kListGridId = 1004;
inline constexpr ui::UINT kMsgRestoreSelection = 1425;
inline constexpr ui::UINT kMsgSelectColor = 1424;
inline constexpr uint32_t kInactiveSelectColor = 0xBEBEBE;
// The list pane's height in pixels above the slip pane.
inline constexpr int32_t kListPaneHeight = 199;

class CJ6361View : public ui::CFormView, public ListPane {
 public:
  CJ6361View();
  ~CJ6361View() override;

  void OnInitialUpdate() override;
  CJ6361Doc* GetDocument() const;
  nuvclient::CNuvTbl2& grid() { return grid_; }
  int32_t currentRow() const { return currentRow_; }
  int32_t hostValue() const { return hostValue_; }

  // ListPane
  int32_t ListRowCount() const override;
  void ReloadIfChanged() override;
  ui::LRESULT HostMessage(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
  void TakeFocus() override;

  // The search: the list read again, the row of slip `keepId` (0 the first) current.
  void RunSearch(int32_t keepId);
  // Copies the slip pane's ranges into the conditions; true when they or the conditions
  // changed since the list was read (the conditions are then stored).
  bool SyncConditions();
  void ClearAll();
  int32_t GetFocusRow() const;
  ListState CurrentListState() const;
  ApprovalState CurrentApprovalState() const;
  bool CanChangeApproval(bool approve) const;
  bool CanSetArrivalDate() const;
  void SetStatusText(int32_t message);
  // Opens the current slip at line `line` in its entry screen (through the host); true when the
  // host did.
  bool OpenSlip(int32_t line) override;
  int32_t CurrentRow() const override { return currentRow_; }
  void RefreshRow(int32_t row) override;
  // Approval (`approve`) or withdrawal: of the shown slip, or of every marked row after the bulk
  // question when the list is active. Does nothing while the command's rule disables it, however
  // it was reached (the menu, the host, the stamp's double-click).
  void OnApprove(bool approve);
  // The bulk question: IDYES runs without the checks, IDNO with them, IDCANCEL not at all.
  int32_t AskBulkMode(bool approve);
  // One slip: the shown one (`bulk` false, its questions and messages shown) or the one read for
  // list row `row` (its message left in `result`). True when the server accepted the change.
  bool ApproveSlips(bool approve, bool bulk, bool skipChecks, nuvclient::tagAPPROVALRESULT& result,
                    int32_t row);
  // The arrival date: asked in the dialog, then written into the shown slip, or into every
  // marked row when the list is active (sales slips only).
  void OnSetArrivalDate();
  // One slip: as ApproveSlips. True when the server wrote the date.
  bool SetArrivalDate(int32_t date, bool bulk, nuvclient::tagAPPROVALRESULT& result, int32_t row);
  // The credit-limit question of the shown sales slip: true to go on (within the limit, or the
  // clerk continues in the dialog); a failed check is shown and stops.
  bool CheckCreditLimit();

  // The selected rows as tab-terminated lines for the clipboard, dates in copy form.
  std::string BuildCopyText() const;

  // The print command: the slip checklist layout, whatever layout is stored (which stays).
  void OnFilePrint();
  // One print run of output kind `kind` in layout `layout`; true when it printed.
  bool PrintChecklist(int32_t kind, int16_t layout);
  // The preview command: the slip checklist layout, as the print command.
  void OnMenuPreview();
  ChecklistPrint* print() const { return print_.get(); }

  // A print run under way holds the output image until its end: a close request waits for it.
  void SetPrintRunning(bool running);
  bool printRunning() const { return printRunning_; }

 protected:
  void OnCreateControls() override;
  bool OnPreparePrinting(ui::CPrintInfo* info) override;
  void OnPrint(ui::CDC* dc, ui::CPrintInfo* info) override;
  void OnEndPrinting(ui::CDC* dc, ui::CPrintInfo* info) override;
  void OnSize(ui::UINT type, int32_t cx, int32_t cy) override;

 private:
  void Bind();
  void BindCommands();
  void BindMessages();
  void BindGridEvents();
  void InitGrid();
  void FitGrid();
  void ClearGrid();
  void RefreshList();
  void FillRow(int32_t row);
  void SelectRow(int32_t row);
  void LoadRow(int32_t row);
  // The row of the cursor box becomes the current row and the slip pane shows it (the cursor
  // moved, or the marks changed, by keys).
  void FollowCursor();
  // The marked rows in the grid's order.
  std::vector<int32_t> MarkedRows() const;
  // Each marked row's slip read and written by `write` (true when the server changed it), the
  // result dialog with `title` and message `message`, then the changed rows drawn again.
  void RunMarked(const std::function<bool(int32_t, nuvclient::tagAPPROVALRESULT&)>& write,
                 std::string_view title, int32_t message);
  void RunBulk(bool approve, bool skipChecks);
  void RunArrivalBulk(int32_t date);
  void EnsureRowVisible(int32_t row);
  void OnGridSelChange(int32_t firstColumn, int32_t lastColumn, int32_t firstRow, int32_t lastRow);
  void OnGridCurCellChange(int32_t area, const std::string& key, int32_t row);
  void OnEditSiji();
  void OnRecalc();
  void OnSwitch();
  void OnContextMenu(int32_t row);
  void PushConditions();
  void ReadCharacterSize();
  bool RangesTyped() const;
  ui::LRESULT OnCloseRequest();
  ui::LRESULT OnPreferredSize(ui::LPARAM record);
  ui::LRESULT OnHostRefresh(ui::LPARAM record);
  void WaitForPrintEnd(ui::CWnd* host, const char16_t* programId);

  nuvclient::CNuvTbl2 grid_;
  // The list's keys beyond the grid's: the marks (Shift with the arrows, Space), the ends.
  std::unique_ptr<nuvclient::ListKeys> keys_;
  int32_t currentRow_ = 0;
  int32_t charWidth_ = 8;
  int32_t charHeight_ = 16;
  std::atomic<int32_t> hostValue_{0};
  components::PrintSetupPtr printSetup_;
  std::unique_ptr<ChecklistPrint> print_;
  // Set by the preview command, cleared by the condition command: the preview shows layout 0.
  bool menuPreview_ = false;
  uint32_t normalSelectColor_ = 0;
  int32_t selectedFirst_ = -1;
  int32_t selectedLast_ = -1;
  int32_t focusRow_ = -1;
  int32_t topRow_ = 0;
  bool panesLaidOut_ = false;

  std::mutex printMutex_;
  std::condition_variable printEnded_;
  std::atomic<bool> printRunning_{false};
  std::thread printWait_;
  // The clerk said to close while the print ran: the close once it ended asks nothing more.
  bool closeAnswered_ = false;
};

}  // namespace j6361
