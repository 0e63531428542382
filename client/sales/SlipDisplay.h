// A slip the document holds put on the form whole: the link fields, the form locked or open for
// its state, its header with the code settings of its date, the clerk's right over it and the
// approval of the slips it was made from, its lines, the tax period of its sales date, its
// totals and line count, and the arrival date a stored slip may still be given. Every road that
// shows a slip the document holds (paging, finding, copying, a take-over, a slip another program
// asks for, a registration) goes through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "client/slipkit/FormTypes.h"

namespace j6360 {

class FormLock;
class HeaderArrangement;

class HeaderNavigation;
struct HeaderState;

class SlipDisplay {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The detail grid.
    nuvclient::CNuvTbl2* grid;
    const std::unique_ptr<HeaderArrangement>& headerArrangement;
    const std::unique_ptr<FormLock>& formLock;
    // The document's rows into the grid (-1: all) and the totals below it.
    std::function<void(int32_t row)> showRows;
    std::function<void()> showTotals;
    // The slip on the form holds a record lock (of itself, its order or its shipment).
    std::function<bool()> locksHeld;
  };

  SlipDisplay(Context context, HeaderState& state, HeaderNavigation& navigation)
      : c_(std::move(context)), s_(state), nav_(navigation) {}

  void ShowSlip();
  // The slip may not be changed: a stored slip of edit state 2 or more, past data, or
  // approved.
  bool ReadOnly() const;

  // The arrival date shown keeps the one the form shows (a refresh at a new sales date) rather
  // than the slip's own.
  bool keepArrival = false;

 private:
  void EnableArrivalDate();

  Context c_;
  HeaderState& s_;
  HeaderNavigation& nav_;
};

}  // namespace j6360
