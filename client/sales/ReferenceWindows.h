// The master reference windows as the form uses them: the reference command for the current
// item, the reference key in a detail cell, and the record the clerk chose (message 1126) put
// where it was asked for, into a header field or into the detail line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "client/slipkit/FormTypes.h"
#include "platform/ui/Types.h"

namespace ado {
class Recordset;
}

namespace com {
class Variant;
}

namespace slipkit {
class ScreenMessages;
}

namespace j6360 {

class CellMoves;
class HeaderEditors;
class HeaderReferences;
class InputOrder;
class LineArithmetic;
class LineTaxCode;

class SalesSlipStore;
class SlipReferences;

class ReferenceWindows {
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
    const std::unique_ptr<LineArithmetic>& arithmetic;
    const std::unique_ptr<HeaderReferences>& headerReferences;
    const std::unique_ptr<HeaderEditors>& headerEditors;
    const std::unique_ptr<CellMoves>& cellMoves;
    const std::unique_ptr<LineTaxCode>& taxCode;
    std::function<void()> showTotals;
    // A value put into a detail cell by a program, as if typed.
    std::function<void(const std::string& key, int32_t row, const com::Variant& old,
                       const com::Variant& typed)>
        detailCellChanged;
  };

  // Where a header reference button's choice goes: the field, its input item and the column of
  // the chosen record; the department's name goes to its caption too.
  struct HeaderTarget {
    int32_t button;
    int32_t field;
    int32_t item;
    const char* column;
  };
  static const HeaderTarget* TargetOfButton(int32_t button);
  static const HeaderTarget* TargetOfItem(int32_t item);

  ReferenceWindows(Context context, SalesSlipStore& slip, const slipkit::ScreenMessages& messages,
                   SlipReferences& references)
      : c_(std::move(context)), slip_(slip), messages_(messages), references_(references) {}

  // The reference key in detail cell `key` of `row` (grid area `area`); `anchor` is the window
  // the reference answers.
  void OnGridReference(int32_t area, const std::string& key, int32_t row, ui::HWND anchor);
  // The chosen record for the window opened by `requester`: 0 taken, -1 refused or no cell.
  ui::LRESULT OnRefSelected(ui::HWND requester, ado::Recordset& record);

 private:
  ui::LRESULT HeaderChoice(const HeaderTarget& target, ado::Recordset& record);
  ui::LRESULT CellChoice(ado::Recordset& record);
  // The input moves on to `item` of `row` after a choice; with `skipIndex`, from that column of
  // the skip table on, over the columns the row passes over.
  void MoveTo(int32_t item, int32_t prevItem, int32_t row, int skipIndex = -1);

  Context c_;
  SalesSlipStore& slip_;
  const slipkit::ScreenMessages& messages_;
  SlipReferences& references_;
};

}  // namespace j6360
