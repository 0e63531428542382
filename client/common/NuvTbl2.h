// CNuvTbl2: the wrapper of the maker's grid (GridControl.h), laid out by a TABLE resource of
// the screen plug-in's own module (LoadTable). Cells are addressed by area (0 body, 1 header),
// column key (a cell id of the layout, "SCODE") and row; row -1 means the whole column where a
// call allows it. The grid's events (ui::GridEvents) reach the window it lies on.
//
// Values the screens give: RowCount 200 for a slip's detail grid (0 and then 200 again empty
// it), 1 for the one-row tables of the dialogs; MaxRows 200; area attribute 0 the table style
// (325 read only, 357 editable for the detail grid; 54 and 134 for the stock dialog); cell
// attributes by number (ui::GridCellAttr): the limit as decimal text, the styles as bit sets
// (bit 1 of the cell style is the editable bit), colours as keywords ("COLOR_BACK_SINGLE"),
// header captions as attribute 19 of area 1.
#pragma once

#include <string>
#include <vector>

#include "client/common/NuvControl.h"
#include "platform/com/Variant.h"
#include "platform/ui/Resources.h"
#include "platform/ui/controls/GridControl.h"

namespace nuvclient {

class CNuvTbl2 : public CNuvControl {
 public:
  static constexpr com::GUID kClsid = ui::kClsidNuvTbl2;
  CNuvTbl2() : CNuvControl(kClsid) {}

  using CNuvControl::get_BackColor;
  using CNuvControl::get_Enabled;
  using CNuvControl::get_Font;
  using CNuvControl::put_BackColor;
  using CNuvControl::put_Enabled;
  using CNuvControl::putref_Font;

  // Dispatch ids 1, 2, 5, 6, 7.
  int32_t get_RowCount() const { return Grid().GetRowCount(); }
  void put_RowCount(int32_t rows) { Grid().SetRowCount(rows); }
  int32_t get_MaxRows() const { return Grid().GetMaxRows(); }
  void put_MaxRows(int32_t rows) { Grid().SetMaxRows(rows); }
  int32_t get_TopRow() const { return Grid().GetTopRow(); }
  void put_TopRow(int32_t row) { Grid().SetTopRow(row); }
  int32_t get_VisibleRows() const { return Grid().GetVisibleRows(); }
  void put_VisibleRows(int32_t rows) { Grid().SetVisibleRows(rows); }
  std::string get_InputReading() const { return Grid().GetInputReading(); }
  void put_InputReading(std::string_view reading) { Grid().SetInputReading(reading); }

  // Dispatch id 8: the layout from the TABLE resource `name` of `module` (the plug-in's
  // resources). False when there is no such resource or it does not parse; the thread's error
  // information (com::GetErrorInfo) then names the line, and the grid keeps its layout.
  bool LoadTable(const ui::ResourceModule* module, std::string_view name) {
    return Grid().LoadTable(module, name);
  }
  // Dispatch id 9.
  void Redraw() { Grid().Redraw(); }
  // Dispatch id 10: the cell's rectangle in the grid's client coordinates.
  bool GetCellRect(int32_t area, std::string_view key, int32_t row, int32_t* left, int32_t* top,
                   int32_t* right, int32_t* bottom) {
    return Grid().GetCellRect(area, key, row, left, top, right, bottom);
  }
  // Where the cell's text is drawn: the cell without the reference button and the cells lying
  // over it.
  bool GetCellTextRect(int32_t area, std::string_view key, int32_t row, int32_t* left, int32_t* top,
                       int32_t* right, int32_t* bottom) {
    return Grid().GetCellTextRect(area, key, row, left, top, right, bottom);
  }
  // Dispatch ids 11, 12.
  bool SetCurCell(int32_t area, std::string_view key, int32_t row) {
    return Grid().SetCurCell(area, key, row);
  }
  void EndEdit() { Grid().EndEdit(); }
  // Method 12 as the shipment screen calls it: presses the current cell's reference button (the
  // grid then raises event 7 for the cell): the same method as EndEdit (GridControl.h).
  void PressCellButton() { Grid().EndEdit(); }
  // Dispatch ids 14, 15: (-1, -1, -1, -1) selects all rows, (-1, -1, n, m) rows n to m,
  // (-1, 0, 0, 0) clears the selection.
  bool SelectRange(int32_t c1, int32_t c2, int32_t r1, int32_t r2) {
    return Grid().SelectRange(c1, c2, r1, r2);
  }
  // The first cell of each shown column, in column order (the layer's own, for a list's cursor).
  std::vector<std::string> GetShownColumnCells(int32_t area) const {
    return Grid().GetShownColumnCells(area);
  }
  // The row into the selection or out of it (the layer's own, for the Space of a list).
  bool ToggleRowSelection(int32_t row) { return Grid().ToggleRowSelection(row); }
  bool GetSelectRange(int32_t* c1, int32_t* c2, int32_t* r1, int32_t* r2) const {
    return Grid().GetSelectRange(c1, c2, r1, r2);
  }
  // Dispatch ids 16, 17, 18, 19.
  void ClearRows() { Grid().ClearRows(); }
  int16_t CancelEdit() { return Grid().CancelEdit(); }
  std::string GetCurCell(int32_t* row, int32_t* area) const { return Grid().GetCurCell(row, area); }
  // The column key of the current cell ("" when there is none).
  std::string get_CurColumn() const { return Grid().GetCurCell(nullptr, nullptr); }
  void ResetRow(int32_t area, int32_t row) { Grid().ResetRow(area, row); }
  // Dispatch id 20, indexed by area (-1 every area) and column.
  bool IsColumnVisible(int32_t area, std::string_view key) const {
    return Grid().GetColumnVisible(area, key);
  }
  void SetColumnVisible(int32_t area, std::string_view key, bool visible) {
    Grid().SetColumnVisible(area, key, visible);
  }
  // Dispatch id 21.
  com::Variant GetCellValue(int32_t area, std::string_view key, int32_t row) const {
    return Grid().GetCellValue(area, key, row);
  }
  void SetCellValue(int32_t area, std::string_view key, int32_t row, const com::Variant& value) {
    Grid().SetCellValue(area, key, row, value);
  }
  // Dispatch id 22, indexed: index 0 is the table style.
  com::Variant GetAreaAttr(int32_t index) const { return Grid().GetAreaAttr(index); }
  void SetAreaAttr(int32_t index, const com::Variant& value) { Grid().SetAreaAttr(index, value); }
  // Dispatch id 24.
  com::Variant GetCellAttr(int32_t area, std::string_view key, int32_t attr, int32_t row) const {
    return Grid().GetCellAttr(area, key, attr, row);
  }
  void SetCellAttr(int32_t area, std::string_view key, int32_t attr, int32_t row,
                   const com::Variant& value) {
    Grid().SetCellAttr(area, key, attr, row, value);
  }
  // Dispatch ids 27, 31, 32, 33: the multi-selection of the list screens.
  ui::OLE_COLOR get_SelectColor() const { return Grid().GetSelectColor(); }
  void put_SelectColor(ui::OLE_COLOR color) { Grid().SetSelectColor(color); }
  void ClearSelection() { Grid().ClearSelection(); }
  int32_t GetSelectCount() const { return Grid().GetSelectCount(); }
  int32_t GetSelectRows(int32_t count, int32_t* rows) const {
    return Grid().GetSelectRows(count, rows);
  }
  // The stock about box: nothing to show.
  void AboutBox() { Grid(); }

 private:
  ui::INuvGridControl& Grid() const { return Control<ui::INuvGridControl>(); }
};

}  // namespace nuvclient
