// The slip pane of a checklist screen, below the list: the search period and slip-number range
// every search reads, and (with the slip display) the slip of the list's current row. The host's
// messages that reach it are answered by the list pane.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/checklist/PaneLinks.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvNumSet.h"
#include "client/common/NuvTbl2.h"
#include "client/slipkit/ApprovalStamp.h"
#include "client/slipkit/StickyNoteTips.h"
#include "platform/ui/FormView.h"
#include "platform/ui/Static.h"

namespace j6361 {

class CJ6361Doc;
class SlipDetailGrid;
class SlipHeaderDisplay;

inline constexpr int32_t kPeriodFromId = 1000;
inline constexpr int32_t kPeriodToId = 1001;
inline constexpr int32_t kPeriodLabelId = 1010;
inline constexpr int32_t kNumbersId = 1012;
inline constexpr int32_t kNumbersLabelId = 1013;
inline constexpr ui::UINT kMsgDateChanged = 1124;
inline constexpr int32_t kStampId = 1090;
inline constexpr int32_t kDetailGridId = 1005;

class CDownView : public ui::CFormView, public SlipPane {
 public:
  CDownView();
  ~CDownView() override;

  void OnInitialUpdate() override;
  // The list's commands are the list's wherever the clerk is: what this pane does not handle
  // goes to the list pane.
  bool OnCmdMsg(ui::UINT id, int32_t code, CmdKind kind, ui::CCmdUI* ui) override;
  CJ6361Doc* GetDocument() const;

  // SlipPane
  ConditionRanges GetConditions() override;
  void SetConditions(const ConditionRanges& ranges) override;
  void ShowSlip(int32_t lines) override;
  void ClearSlip() override;
  void TakeFocus() override;

  nuvclient::CNuvDateTimeCtrl& periodFrom() { return periodFrom_; }
  nuvclient::CNuvDateTimeCtrl& periodTo() { return periodTo_; }
  nuvclient::CNuvNumSet& numbers() { return numbers_; }
  int32_t shownLines() const { return shownLines_; }
  slipkit::ApprovalStamp& stamp() { return stamp_; }
  nuvclient::CNuvTbl2& detailGrid() { return grid_; }
  const SlipHeaderDisplay* header() const { return header_.get(); }
  // The stamp of the shown slip: approved with its date and the approver's stamp name.
  void DrawApprovalStamp(bool approved, int32_t date, const std::string& name);
  // While a bulk run reads slip after slip, the pane keeps what it shows.
  void SetPaintSuppressed(bool on) { paintSuppressed_ = on; }
  bool PreTranslateMessage(ui::MSG* msg) override;
  // The sticky-note command: the note of the selected detail line edited at once, or (with no
  // single line selected) of the next line the clerk picks; a second command stops the waiting.
  void OnRemFusen() override;
  bool noteMode() const { return noteMode_; }
  // The note of detail line `row` edited in the sticky-note dialog and written.
  void EditLineFusen(int32_t row);
  const slipkit::StickyNoteTips* noteTips() const { return noteTips_.get(); }
  // The selected detail lines as the copy command puts them on the clipboard.
  std::string GetCopyText();

 protected:
  void OnCreateControls() override;
  void OnSize(ui::UINT type, int32_t cx, int32_t cy) override;

 private:
  void Bind();
  void BindHostAndPeriod();
  void BindDetailLines();
  void BindEditCommands();
  void InitConditionControls();
  void LayoutConditions();
  void PlaceStamp();
  void LayoutGrid();
  void MakeSlipParts();
  void ShowHint(int32_t message);
  ListPane* List() const;

  ui::CStatic periodLabel_;
  nuvclient::CNuvDateTimeCtrl periodFrom_;
  nuvclient::CNuvDateTimeCtrl periodTo_;
  ui::CStatic numbersLabel_;
  nuvclient::CNuvNumSet numbers_;
  nuvclient::CNuvTbl2 grid_;
  std::unique_ptr<SlipHeaderDisplay> header_;
  std::unique_ptr<SlipDetailGrid> details_;
  int32_t gridTop_ = 0;
  bool noteMode_ = false;
  std::unique_ptr<slipkit::StickyNoteTips> noteTips_;
  int32_t charWidth_ = 8;
  int32_t charHeight_ = 16;
  int32_t shownLines_ = 0;
  bool paintSuppressed_ = false;
  slipkit::ApprovalStamp stamp_;
};

}  // namespace j6361
