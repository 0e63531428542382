// The arrival date of the slip: its check box and date control set by the arrival-date kind of
// the customer (entered by hand, computed from the delivery days, or none), the date checked
// against the company's dates and the sales date as it is left, the box turned by the clerk,
// and the slip read again with the masters of a new arrival date.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "client/slipkit/FormTypes.h"

namespace j6360 {

class FormCommands;

class HeaderNavigation;
struct HeaderState;

class ArrivalDateField {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The detail grid.
    nuvclient::CNuvTbl2* grid;
    const std::unique_ptr<FormCommands>& commands;
    // The slip on the form with today's master values: 0 after a shown failure.
    std::function<int()> loadLatestMasters;
  };

  ArrivalDateField(Context context, HeaderState& state, HeaderNavigation& navigation)
      : c_(std::move(context)), s_(state), nav_(navigation) {}

  // The field in `mode`: 0 and 3 off, 1 the slip's own date, 2 the date computed from the
  // delivery days (the slip's own date instead unless `keepOld`), 10 off for the slip class,
  // 11 read only. A slip of class 5 or 6 is always off. The date it set, or 0.
  int32_t SetArrivalDate(int mode, bool keepOld);
  // The date of the control as it is left: 1 taken (the slip read again with the masters of
  // that date when a customer is set), 0 refused with its message and the control corrected.
  int CheckArrivalDate();
  // The check box turned (click or Alt+D): the slip takes the date or none, and the input moves
  // to the arrival date when the item left passes its checks.
  void OnArrivalCheck();
  // The date control took the focus: the editor open is committed, the arrival date becomes the
  // current item (the item before it kept to return to) and the item left is checked again.
  void OnArrivalDateFocus();
  // A navigation key of the date control: back to the check box, on to the item the input came
  // from. -1 (handled).
  int32_t OnDateKey(bool back);
  // A key the date control reports: Shift+Tab, Shift+Enter, Left and Up go back, Tab, Enter,
  // Right and Down on; -1 handled, 0 any other key.
  int32_t OnNavigateKey(uint32_t key, bool shift);
  // The slip read again with the masters of the arrival date and shown whatever the answer; the
  // grid keeps its first visible row when the refresh worked.
  void RefreshForArrivalDate();

  // The arrival date last checked or shown.
  int32_t arrivalAtFocus = 0;

 private:
  int32_t ShowSlipDate();
  int32_t ComputeDate(bool keepOld);
  void ShowReadOnly();
  void ReturnToItem(int32_t item);
  bool DirectDeliverySet() const;
  void Put(bool boxEnabled, bool checked, bool dateEnabled, int32_t date);
  int32_t ShownDate(int32_t id) const;
  void SetShownDate(int32_t id, int32_t date);
  void Warn(int32_t message) const;

  Context c_;
  HeaderState& s_;
  HeaderNavigation& nav_;
};

}  // namespace j6360
