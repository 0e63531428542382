// The master reference windows as the form uses them: the reference command for the current
// item, the reference key in a detail cell, and the record the clerk chose (message 1126) put
// where it was asked for, into a header field or into the detail line.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Types.h"

namespace ado {
class Recordset;
}

namespace j6360 {

class CJ6360Doc;
class CJ6360View;
class SlipReferences;

class ReferenceWindows {
 public:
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

  ReferenceWindows(CJ6360View& view, CJ6360Doc& doc, SlipReferences& references)
      : view_(view), doc_(doc), references_(references) {}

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

  CJ6360View& view_;
  CJ6360Doc& doc_;
  SlipReferences& references_;
};

}  // namespace j6360
