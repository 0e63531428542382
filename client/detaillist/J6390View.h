// CJ6390View: the one pane of the detail list screens (J6390, P6390, P9470) over the document
// of its program id: the report condition, the company data it waits for, the list grid with
// its table manager, and the host's messages. The list is opened when the view is first shown;
// each fetched batch (message 2126) widens the grid to the rows the document holds.
#pragma once

#include <memory>
#include <string>

#include "client/common/ListKeys.h"
#include "client/common/NuvTbl2.h"
#include "client/detaillist/Condition.h"
#include "client/detaillist/CtrlManager.h"
#include "client/detaillist/DetailListPrint.h"
#include "client/detaillist/J6390Doc.h"
#include "client/detaillist/TblManager.h"
#include "platform/ui/View.h"

namespace j6390 {

class CJ6390View : public ui::CView {
 public:
  static constexpr int32_t kGridId = 1001;

  CJ6390View();
  ~CJ6390View() override;

  CJ6390Doc* GetDocument() const;
  void OnInitialUpdate() override;

  // Builds the list again for the stored condition (the recalculation).
  void Recalculate();
  // Builds the list for the period of the controls; with `force` unset, rows already held for
  // an unchanged condition are shown again without a fetch. False when the range is reversed
  // (the focus is back on the start date).
  bool ExecuteTotal(bool force);
  CCtrlManager* controlManager() const { return controls_.get(); }
  // The header line and the lines of the grid's selected rows, as the copy puts them on the
  // clipboard.
  std::string MakeCopyText();
  // Sends the host the open request of the slip on grid row `row`; false when the row is no
  // slip line or the host refused.
  bool OpenSlip(int32_t row);
  // The entry screen of a slip of this list.
  std::string EntryScreenOf(const CNDfDetailRow& row) const;

  // The condition dialog: the period and conditions, then the list or the output the clerk
  // chose. The output-item dialog: the columns shown.
  void OnEditSiji();
  void OnDispSelect();
  // Carries a change of the display option words to the grid: its columns, and its rows
  // counted again (or fetched again) when the change alters which rows there are.
  void ApplyDisplayFlags(uint32_t oldFlags, uint32_t newFlags, uint32_t oldSecond,
                         uint32_t newSecond);
  // Selects every row fetched (the placeholder of rows still to come is left out).
  void OnEditSelectAll();
  // A whole output run of kind `kind` (2 a print); false when none ran.
  bool OutPut(int32_t kind);
  DetailListPrint* print() const { return print_.get(); }
  // The title band's text: a space and the report title once a list is shown.
  std::string titleText() const { return titleText_; }
  // The status bar's text the view put last ("" for none).
  const std::string& statusText() const { return statusText_; }

  bool OnPreparePrinting(ui::CPrintInfo* info) override;
  void OnPrint(ui::CDC* dc, ui::CPrintInfo* info) override;
  void OnEndPrinting(ui::CDC* dc, ui::CPrintInfo* info) override;

  CCondition* condition() const { return condition_.get(); }
  CTblManager* tableManager() const { return manager_.get(); }
  nuvclient::CNuvTbl2& grid() { return grid_; }
  const std::string& programId() const { return programId_; }
  int16_t dateStyle() const { return dateStyle_; }
  int32_t earliestDate() const { return earliestDate_; }
  // The character cell of the screen font the band and the grid are placed by.
  int32_t charWidth() const { return charWidth_; }
  int32_t charHeight() const { return charHeight_; }
  // The control that had the focus last: the view hands the focus on to it.
  ui::CWnd* focusWindow() const { return focusWindow_; }

 protected:
  void OnSize(ui::UINT type, int32_t cx, int32_t cy) override;

 private:
  ui::LRESULT OnFetchDone(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnHostRequest(ui::WPARAM wParam, ui::LPARAM lParam);
  void CloseScreen();
  void OnGetData(int32_t area, int32_t row);
  // The header's run-time captions: the name column by the name kind, the project levels.
  void SetHeaderCaptions();
  ui::LRESULT OnKeyNavigate(ui::WPARAM wParam, ui::LPARAM lParam);
  void OnEditCopy();
  void OnEditModify();
  void OnGridContextMenu();
  // Every row fetched and counted in the grid (Ctrl+End); false when the fetch failed.
  bool FetchAllRows();
  // The states of the menu's commands.
  void BindCommandStates();
  // Exactly one grid row is selected and it is a slip line.
  // The copy command's rule: rows shown and some selected.
  bool CanCopy() const;
  bool SelectedSlipLine();
  ui::LRESULT OnStartup(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnQueryClose(ui::WPARAM wParam, ui::LPARAM lParam);
  // Empties the grid (the document keeps its rows until the next run) and the title.
  void ClearTbl();
  void ShowTitle(const std::string& text);
  // A condition control took the focus: the grid is emptied and the control's hint shown.
  void OnConditionFocus(ui::CWnd& control, int32_t hint);
  // The focus to the focus window (the start date before any control had it).
  void FocusBack();
  // The grid took the focus: it becomes the focus window, and a condition's hint goes.
  void OnGridFocus();
  // Message `message`'s hint in the frame's status bar; 0 empties it.
  void ShowStatusText(int32_t message);

  std::string programId_;
  nuvclient::CNuvTbl2 grid_;
  std::unique_ptr<CCondition> condition_;
  std::unique_ptr<CTblManager> manager_;
  std::unique_ptr<CCtrlManager> controls_;
  std::unique_ptr<ConditionRecord> lastUsed_;
  std::unique_ptr<DetailListPrint> print_;
  std::unique_ptr<nuvclient::ListKeys> keys_;
  ui::CFont font_;
  ui::CWnd* focusWindow_ = nullptr;  // one of the view's own controls
  int32_t charWidth_ = 0;
  int32_t charHeight_ = 0;
  std::string titleText_;
  std::string statusText_;
  intptr_t startFlag_ = 0;
  int32_t gridTop_ = 0;
  int32_t hostValue_ = 0;
  int16_t dateStyle_ = 0;
  int32_t earliestDate_ = 0;
};

// The condition and the grid manager of a program id.
std::unique_ptr<CCondition> MakeCondition(Screen screen);
std::unique_ptr<CTblManager> MakeTableManager(Screen screen, const CJ6390Doc& document);

}  // namespace j6390
