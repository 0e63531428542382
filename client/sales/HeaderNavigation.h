// The header typed item by item: a field entered puts one of the two floating editors over it;
// Enter, Tab and the arrows reported by the editors and the date controls move to the next or
// the previous item the input stops at, checking each item left (slip class and number, the
// sales date, the customer, the employee, department, projects and the direct delivery); a
// click on a field enters it after the same checks; a loaded slip's header is shown.
#pragma once

#include <cstdint>

#include "client/slipkit/EntryHint.h"
#include "platform/ui/Types.h"

namespace j6360 {

class CustomerEntry;
class HeaderFieldChecks;
struct HeaderState;

class HeaderNavigation {
 public:
  // `notice` outlives the navigation.
  HeaderNavigation(HeaderState& state, CustomerEntry& customer, HeaderFieldChecks& checks,
                   const slipkit::PaneNotice& notice);

  // Puts the editor of the current item over its field.
  void EnterHeaderField();
  // Commits the current item and moves one item forward (1) or backward (-1).
  void MoveHeaderItem(int step);
  // 1 when `item` may be left, 0 when its check sent the input back.
  int CheckLeftItem(int32_t item);
  int CheckSalesDate();
  // Before a slip command: the header up to the customer and the current item.
  bool CheckHeaderAndItem();
  bool LeaveSlipClass();
  bool LeaveSlipNumber();
  bool CheckSlipNumber();
  // A new slip is numbered by the server: the number field shows the automatic text and the
  // number checks take anything. Nothing while a stored slip is shown.
  void ShowAutoNumber();
  // A navigation key reported by a control of the form: -1 handled, 0 left to the control.
  int32_t OnNavigateKey(ui::HWND control, uint32_t key, bool shift);
  // The item left last checked again when a date control, the tax-rate box or the bottom
  // editor took the focus: a failure brings the input back to it.
  void OnRecheckItem();
  // The sales date (1) or billing date (2) control took the focus: the editor open is committed,
  // the date becomes the current item and the item left is checked again (message 1174).
  void OnDateFocus(int32_t item);
  // A click on header field `fieldId`.
  void ClickField(int32_t fieldId);
  // The input back on `item`: the code editor takes the focus and the item is entered again.
  void ReturnTo(int32_t item);
  // The header of the slip the document holds, on the form.
  void ShowHeader();
  // The header up to the customer: the dates, slip class, slip number and the customer code;
  // nothing on a slip that cannot be changed.
  bool CheckHeaderBeforeGrid();
  // The input on `item`: a date control's focus, a field's editor or the grid's first cell.
  void EnterItem(int32_t item);
  // The field the editor lay over shown again once the editor's text is committed.
  void ShowHiddenField();

 private:
  // The header's item table into the input order's walk.
  void SetWalkItems();
  bool LinkQualifies(int32_t item) const;
  bool ProjectQualifies(int32_t item) const;
  void PlaceEditor(int32_t item, int32_t field, bool number);
  void OpenReferenceAtEntry(int32_t item, int32_t field);
  void ShowHint(int32_t item);
  bool Frozen() const;
  int32_t ShownDate(int32_t id) const;
  void SetShownDate(int32_t id, int32_t date);
  void ShowCustomerGrid();
  // A billing or arrival date being left by a click: 1 when it may be left.
  bool CheckDateLeft(int32_t current);
  bool CheckHeaderDates();

  HeaderState& s_;
  CustomerEntry& customer_;
  HeaderFieldChecks& checks_;
  slipkit::EntryHint hint_;
};

}  // namespace j6360
