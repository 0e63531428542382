// The detail grid's events beside the cell commit: the reference windows of the code cells (the
// reference button, F8, and the automatic reference on entering a cell) and the record the clerk
// chose, committed as if typed with the input back in the grid; the guide text of the cell under
// the cursor; the automatic stock inquiry; the sticky note of a line (written at once for a
// registered slip); and the context menu of a right click.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shipment/CellLocks.h"
#include "platform/ui/Types.h"

namespace ado {
class Recordset;
}

namespace j9460 {

class DetailCellCommit;

class DetailGridEvents {
 public:
  static constexpr int32_t kNoMaster = 383, kNothingToShow = 1795, kNoteNotStored = 446;
  static constexpr uint32_t kStockInquiryCommand = 32796;
  static constexpr char kDiscountRateHint[] =
      "値引率を整数3小数1で入力します。直接値引額を入力するなら入力不要です。";

  struct Context {
    DetailCellCommit& commit;
    // The view's window: owner of the reference windows and the note dialog.
    std::function<ui::HWND()> owner;
    // Pane 0 of the host's status bar.
    std::function<void(const std::string&)> showGuide;
    // Posts a command to the view (the stock inquiry).
    std::function<void(uint32_t command)> postCommand;
    // A registered slip is on screen.
    std::function<bool()> storedSlip;
    // What decides which cells take input besides the line.
    std::function<CellLocks::Settings()> lockSettings;
    // Shift+Tab from the first cell of the grid: the input goes back to the header's last item.
    std::function<void()> backToHeader;
  };

  explicit DetailGridEvents(Context context);

  // The reference button of (`key`, `row`) pressed.
  void OnCellButton(int32_t area, const std::string& key, int32_t row);
  // F8 in the grid: the cell being edited is committed, then its reference opens.
  void OpenCurrentCellReference();
  // The record chosen in a reference window that `requester` opened; false when it was not the
  // grid's.
  bool OnReferenceChosen(ui::HWND requester, ado::Recordset& record);
  // The cursor stands on (`key`, `row`), by the clerk's move or the program's: the cell's guide.
  void OnCellShown(int32_t area, const std::string& key, int32_t row);
  // The clerk entered (`key`, `row`).
  void OnCurrentCellChanged(int32_t area, const std::string& key, int32_t row);
  // The cursor is about to enter (`key`, `row`): a pending return goes first, a line without a
  // product takes its code first, and a cell the row locks is passed over in the direction of
  // the move (`*cancel` refuses the grid's own move).
  void OnBeforeCellMove(int32_t area, const std::string& key, int32_t row, bool* cancel);
  // A key went down in the grid (`shiftState` 1 Shift); `*go` false swallows it. The grid has
  // taken the value of a cell being left into it before.
  void OnKeyDown(int32_t key, int32_t shiftState, bool* go);
  // The lock of (`key`, `row`) with the rules of the cell itself (a quantity that follows from
  // the cases, an amount that follows from a price, ...).
  int32_t LockOf(const std::string& key, int32_t row);

  // A click in the grid: in sticky-note mode, the note of the row.
  void OnCellClick(int32_t area, const std::string& key, int32_t row);

  // The sticky-note dialog for line `row`.
  void EditLineStickyNote(int32_t row);
  // The next click places a note (the sticky-note command).
  void SetNoteMode(bool on) { noteMode_ = on; }
  // 0 never, 1 while the quantity is 0, 2 always (the stock inquiry window's setting).
  void SetStockQuantityMode(int mode) { stockQuantityMode_ = mode; }
  // Which code cells open their reference as soon as they are entered (NUVO.CFG).
  void SetAutomaticReferences(bool product, bool warehouse, bool tax, bool project);

  // The guide of a column ("" for a column without one).
  static std::string GuideText(const std::string& key, int16_t lineKind);

 private:
  // The item of a code cell's reference (31 product, 36 project, 37 warehouse, 59 tax code);
  // 0 for another cell.
  static int32_t ReferenceItem(const std::string& key);
  void OpenReference(int32_t item, const std::string& key, int32_t row);
  // The row-start cell entered (`cancel` is set): on to the row's first cell, or back to the
  // previous row's last one.
  void EnterRowStart(int32_t row);
  // Backwards past the first cell of `row`: the previous row's last cell that takes input.
  void BackToPreviousRow(int32_t row);
  // The cursor put on the first cell of `row` from walk position `from` on (`step` +1) or back
  // (-1) that takes it (with `passOver`, not the cells Tab passes over); false when none does.
  bool MoveToStop(int32_t row, int from, int step, bool passOver);
  // The row's input columns in the order the loaded layout walks them: a cell passed over hands
  // the input on in the grid's own order, so that the two never send it round in a circle.
  std::vector<std::string_view> Walk(int32_t row);

  Context c_;
  // The item whose reference window is open, and the last cell an automatic action ran for.
  int32_t referenceItem_ = 0;
  int32_t autoActionRow_ = 300;
  int32_t autoActionItem_ = 0;
  bool noteMode_ = false;
  // The column the last key press found current ("" after a commit that keeps the cursor,
  // "MASTER" once a row start was crossed), and whether that key steps the cursor by one cell
  // (Tab and Enter: the cells Tab passes over are passed) and backwards.
  std::string keyColumn_;
  bool keyStep_ = false;
  bool backward_ = false;
  // The grid raised the button event of the cell F8 pressed.
  bool buttonPressed_ = false;
  int stockQuantityMode_ = 0;
  bool autoProduct_ = false, autoWarehouse_ = false, autoTax_ = false, autoProject_ = false;
};

}  // namespace j9460
