// Commands of the sales slip form that work on detail lines as a whole: the unit-price rate
// calculation of the current cell, the lines of the clerk's last slip, the refresh from the
// masters, detail lines pasted from the clipboard and the sticky note of a line.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/slipkit/FormTypes.h"
#include "platform/com/Currency.h"
#include "platform/ui/Types.h"

namespace com {
class Variant;
}

namespace j6360 {

class CellMoves;
class FormCommands;
class HeaderEditors;
class HeaderNavigation;
class InputOrder;
class LineArithmetic;
class LineEntry;
class MasterCodes;
class SlipTotals;
struct FormFlags;

class CJ6360Doc;
struct SalesSlipLine;

class RowToolCommands {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The detail grid.
    nuvclient::CNuvTbl2* grid;
    // The clerk's item order.
    InputOrder& order;
    // The form's flags.
    FormFlags& flags;
    const std::unique_ptr<HeaderEditors>& headerEditors;
    const std::unique_ptr<MasterCodes>& masterCodes;
    const std::unique_ptr<SlipTotals>& totals;
    const std::unique_ptr<HeaderNavigation>& headerNavigation;
    const std::unique_ptr<LineArithmetic>& arithmetic;
    const std::unique_ptr<CellMoves>& cellMoves;
    const std::unique_ptr<LineEntry>& lineEntry;
    const std::unique_ptr<FormCommands>& commands;
    // A value put into a detail cell by a program, as if typed.
    std::function<void(const std::string& key, int32_t row, const com::Variant& old,
                       const com::Variant& typed)>
        detailCellChanged;
    // The host asked to close the screen.
    std::function<void()> askHostToClose;
    // The document's rows into the grid (-1: all) and the totals below it.
    std::function<void(int32_t row)> showRows;
    std::function<void()> showTotals;
  };

  // The clerk's stock inquiry setting is read from the area's settings ("ZAIKOSU").
  RowToolCommands(Context context, CJ6360Doc& doc);

  // The commands run here (Run takes each).
  static const std::array<ui::UINT, 5>& Commands();
  void Run(ui::UINT id);

  // The rate of one of the product's prices into the current cell (unit price, cost unit price,
  // amount or cost).
  void OnCalcRate();
  // The lines of the newest slip of the login user into the slip on the form.
  void OnZenCopy();
  // The slip on the form with today's master values.
  void OnEditRefresh();
  // Lines of the clipboard into the empty rows from the selected row on.
  void OnEditPaste();
  // The stock of the line's product; cases, quantity and warehouse taken over on OK.
  void OnDispZaiko();
  // The clerk's choice of the stock inquiry opening by itself (0 never, 1 in the quantity
  // column, 2 also over a quantity).
  int32_t zaikosu() const { return zaikosu_; }
  // The clerk's setting read again (at start and after the input settings command).
  void ReadStockSetting();
  // A click on a row (grid event 1): in sticky-note mode the note of the row is edited, and
  // one click ends the mode.
  void OnGridClick(int32_t row);
  void EditFusen(int32_t row);

  // The lines of clipboard text before its first empty line.
  static std::vector<std::u16string> PasteLines(std::u16string_view text);

 private:
  // The grid's current cell, when it is on a slip line.
  bool CurrentLineCell(int32_t& row, std::string& key) const;
  // The slip on the form with the master values valid at its sales date; false when it has no
  // customer yet or after a shown failure.
  bool RefreshFromMasters();
  // The slip shown again after its rows changed as a whole.
  void ShowWholeSlip();
  // The note of a line of a stored slip written to the server; false after a shown failure.
  bool UpdateFusen(int32_t row);
  // Whether the master lets the line's product show its stock at the sales date; when it does
  // not, the reason was shown (messages 1813, 1814, or a failure).
  bool StockCanBeShown(const SalesSlipLine& line);
  // The quantity and cases of a line before the stock inquiry wrote its own.
  struct StockEntry {
    com::Currency quantity;
    int16_t cases = 0;
  };
  bool EnterStockQuantity(int32_t row, com::Currency quantity, com::Currency old);
  // What the stock inquiry took into a line, worked out; false when the input stays on a cell
  // of the line (made current already).
  bool TakeStockIntoRow(int32_t row, com::Currency quantity);
  bool TakeStockIntoFormulaRow(int32_t row, bool cases, const StockEntry& before);

  Context c_;
  CJ6360Doc& doc_;
  int32_t zaikosu_ = 0;
};

}  // namespace j6360
