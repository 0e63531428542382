// The maker's grid: a table laid out by a TABLE resource (GridLayout.h) with a header row and
// body rows, cells addressed by area (0 body, 1 header, 2 footer), cell id ("column key") and
// row, each with its value (GridCellText.h says what it shows and takes) and attributes.
//
// The clerk's input:
// - The current cell moves with Tab, Enter and Right (the next cell of the row's input order,
//   then the first of the next row), Shift+Tab, Shift+Enter and Left (back), Up and Down (the
//   same cell of the row above or below), and with a click (a click on a cell with a hit
//   partner goes to the partner). Before it moves, event 2 names the cell it moves to and may
//   refuse; after, 15, the cell entered (where the screens show the column's hint and open a
//   code cell's reference by themselves). A click raises event 1 for the cell it made current
//   (before 15), also when that cell was current already; a key move does not (the screens
//   answer event 1 as the clerk's click: a sticky note, the stock dialog's entry). A click on
//   the body below the last row raises event 1 with no cell (key "", row -1). Moving down past
//   the last row adds a row with TS_AUTOROWCOUNT (up to MaxRows).
// - An editable cell opens its editor when it becomes current in a table in edit mode, else on
//   a typed character or F2. Enter, Tab and the arrows Up and Down commit the edit and move on;
//   Escape drops it. A commit fires event 8 when the value changed (old and new value; the
//   handler may change the new one before it is stored); a cell passed over unchanged fires
//   nothing. Ending the edit fires 14. An input the cell refuses keeps the editor open.
// - Every key is first given to event 4; a handler that clears `continue` takes the key.
// - A click on a cell's reference button fires 7, a double click 6, a right click 9; a click
//   selects the row with TS_FULLROWSELECT (Shift extends, Ctrl toggles), firing 12.
// - Before a body row is drawn, event 3 asks for its data (the handler writes its cells).
// - Programs moving the current cell (SetCurCell) or the selection (SelectRange) raise only the
//   selection event 12 of the latter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/ui/EventSink.h"
#include "platform/ui/Resources.h"
#include "platform/ui/controls/GridLayout.h"
#include "platform/ui/controls/GridStyles.h"
#include "platform/ui/controls/MakerControls.h"

namespace ui {

class INuvGridControl : public IMakerControl {
 public:
  enum Dispid : int32_t {
    kRowCount = 1,
    kMaxRows = 2,
    kTopRow = 5,
    kVisibleRows = 6,
    kInputReading = 7,
    kLoadTable = 8,
    kRedraw = 9,
    kGetCellRect = 10,
    kSetCurCell = 11,
    kEndEdit = 12,
    kSelectRange = 14,
    kGetSelectRange = 15,
    kClearRows = 16,
    kCancelEdit = 17,
    kGetCurCell = 18,
    kResetRow = 19,
    kColumnVisible = 20,
    kCellValue = 21,
    kAreaAttr = 22,
    kCellAttr = 24,
    kSelectColor = 27,
    kClearSelection = 31,
    kGetSelectCount = 32,
    kGetSelectRows = 33,
  };

  virtual int32_t GetRowCount() const = 0;
  // Rows beyond a smaller count lose their values (0 and then n empties the grid).
  virtual void SetRowCount(int32_t rows) = 0;
  virtual int32_t GetMaxRows() const = 0;
  virtual void SetMaxRows(int32_t rows) = 0;
  virtual int32_t GetTopRow() const = 0;
  virtual void SetTopRow(int32_t row) = 0;
  // The body rows that fit the grid's height (the layout's rows shown when it gives them).
  virtual int32_t GetVisibleRows() const = 0;
  // Sets the rows shown: the grid asks its layout for that height.
  virtual void SetVisibleRows(int32_t rows) = 0;
  // The reading typed into the last edited cell with CSEX_IMERECORD: the input method's text
  // before each conversion, and kana typed as they are.
  virtual std::string GetInputReading() const = 0;
  virtual void SetInputReading(std::string_view reading) = 0;

  // Lays the grid out by the TABLE resource `name` of `module`. False when the module has no
  // such resource or the layout does not parse; the grid then keeps its layout and the thread's
  // error information (com::GetErrorInfo) says why, naming the line. On success rows, values,
  // current cell and selection start empty.
  virtual bool LoadTable(const ResourceModule* module, std::string_view name) = 0;
  virtual void Redraw() = 0;
  // The cell's rectangle in the grid's client coordinates; false for an unknown cell or a row
  // out of view.
  virtual bool GetCellRect(int32_t area, std::string_view key, int32_t row, int32_t* left,
                           int32_t* top, int32_t* right, int32_t* bottom) = 0;
  // Where the cell's text is drawn, in the grid's client coordinates: the cell without its
  // margins, the reference button beside it and the parts of later cells of the column that lie
  // over it. False as for GetCellRect. (The layer's own; no dispatch id.)
  virtual bool GetCellTextRect(int32_t area, std::string_view key, int32_t row, int32_t* left,
                               int32_t* top, int32_t* right, int32_t* bottom) = 0;
  // False for an unknown cell or row.
  virtual bool SetCurCell(int32_t area, std::string_view key, int32_t row) = 0;
  // Method 12: commits the cell being edited (events 8 and 14 as for the clerk's commit), then
  // presses the current cell's reference button as a click does (event 7) when it has one. The
  // screens call it EndEdit or PressCellButton and mean this: their reference command and their
  // automatic reference of code cells rely on the commit and then the reference request.
  virtual void EndEdit() = 0;
  // (c1, c2, r1, r2): (-1, -1, -1, -1) selects all rows, (-1, -1, n, m) rows n to m, (-1, c, ...)
  // with c not -1 clears the selection. False when the rows are out of range.
  virtual bool SelectRange(int32_t c1, int32_t c2, int32_t r1, int32_t r2) = 0;
  // The selection as (-1, -1, first row, last row); false (rows -1) when nothing is selected.
  virtual bool GetSelectRange(int32_t* c1, int32_t* c2, int32_t* r1, int32_t* r2) const = 0;
  // Adds the row to the selection or takes it out, as a Ctrl+click does, raising event 12; false
  // for a row out of range. (The layer's own; no dispatch id.)
  virtual bool ToggleRowSelection(int32_t row) = 0;
  virtual void ClearRows() = 0;
  // Drops the edit; 1 when one was open, else 0.
  virtual int16_t CancelEdit() = 0;
  // The current cell's key; row -1 and "" when there is none.
  virtual std::string GetCurCell(int32_t* row, int32_t* area) const = 0;
  // Empties one row's values.
  virtual void ResetRow(int32_t area, int32_t row) = 0;
  // The first cell of each shown column of `area`, in column order: where a cursor that walks a
  // list's columns stands. (The layer's own; no dispatch id.)
  virtual std::vector<std::string> GetShownColumnCells(int32_t area) const = 0;
  // Columns by column id or the id of a cell in them (area -1: every area).
  virtual bool GetColumnVisible(int32_t area, std::string_view key) const = 0;
  virtual void SetColumnVisible(int32_t area, std::string_view key, bool visible) = 0;

  // Cell values and attributes; an unknown cell or a row out of range throws
  // COleDispatchException (DISP_E_BADINDEX), an attribute value that does not fit
  // (DISP_E_TYPEMISMATCH).
  virtual com::Variant GetCellValue(int32_t area, std::string_view key, int32_t row) const = 0;
  virtual void SetCellValue(int32_t area, std::string_view key, int32_t row,
                            const com::Variant& value) = 0;
  // Index 0: the table style.
  virtual com::Variant GetAreaAttr(int32_t index) const = 0;
  virtual void SetAreaAttr(int32_t index, const com::Variant& value) = 0;
  // Row -1: the whole column.
  virtual com::Variant GetCellAttr(int32_t area, std::string_view key, int32_t attr,
                                   int32_t row) const = 0;
  virtual void SetCellAttr(int32_t area, std::string_view key, int32_t attr, int32_t row,
                           const com::Variant& value) = 0;

  virtual OLE_COLOR GetSelectColor() const = 0;
  virtual void SetSelectColor(OLE_COLOR color) = 0;
  virtual void ClearSelection() = 0;
  virtual int32_t GetSelectCount() const = 0;
  // Writes up to `count` selected rows in order; answers how many it wrote.
  virtual int32_t GetSelectRows(int32_t count, int32_t* rows) const = 0;
};

struct GridEvents {
  // The clerk clicked a body cell and it is current now (it may have been before): area, key,
  // row; a click below the last row gives 0, "", -1. Key moves do not raise it.
  using CellMoved = ControlEvent<1, int32_t, const std::string&, int32_t>;
  // The cell about to become current; setting *cancel refuses the move.
  using BeforeCellMove = ControlEvent<2, int32_t, const std::string&, int32_t, bool*>;
  using GetData = ControlEvent<3, int32_t, int32_t>;
  // Virtual key, shift state (1 Shift, 2 Ctrl, 4 Alt), 0, continue.
  using KeyDown = ControlEvent<4, int32_t, int32_t, int32_t, bool*>;
  using DblClick = ControlEvent<6, int32_t, const std::string&, int32_t>;
  // The reference button of a cell: area, key, row, 0.
  using CellButton = ControlEvent<7, int32_t, const std::string&, int32_t, int32_t>;
  // Area, key, row, old value, new value (the handler may change it), the key that ended the
  // edit (0 for a program's EndEdit), 0.
  using CellChanged = ControlEvent<8, int32_t, const std::string&, int32_t, com::Variant*,
                                   com::Variant*, int32_t, int32_t>;
  // MK_RBUTTON, shift state, area, key, row.
  using Mouse = ControlEvent<9, int32_t, int32_t, int32_t, const std::string&, int32_t>;
  using SelectionChanged = ControlEvent<12, int32_t, int32_t, int32_t, int32_t>;
  using FocusGained = ControlEvent<13, int32_t>;
  // 0 the edit ended; 1 the grid lost the focus (after ending an edit).
  using EditEnded = ControlEvent<14, int32_t>;
  // The clerk moved the current cell here (by a key or a click, after event 1 of a click): area,
  // key, row.
  using CellEntered = ControlEvent<15, int32_t, const std::string&, int32_t>;
  // The cursor stands on this cell now, moved by the clerk or by the program, while the keyboard
  // is in the grid: area, key, row. Only for what shows where the cursor is (a hint); what is to
  // happen when the clerk enters a cell listens to CellEntered.
  using CellShown = ControlEvent<16, int32_t, const std::string&, int32_t>;
};

}  // namespace ui
