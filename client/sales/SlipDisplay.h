// A slip the document holds put on the form whole: the link fields, the form locked or open for
// its state, its header with the code settings of its date, the clerk's right over it and the
// approval of the slips it was made from, its lines, the tax period of its sales date, its
// totals and line count, and the arrival date a stored slip may still be given. Every road that
// shows a slip the document holds (paging, finding, copying, a take-over, a slip another program
// asks for, a registration) goes through it.
#pragma once

namespace j6360 {

class CJ6360View;
class HeaderNavigation;
struct HeaderState;

class SlipDisplay {
 public:
  SlipDisplay(CJ6360View& view, HeaderState& state, HeaderNavigation& navigation)
      : view_(view), s_(state), nav_(navigation) {}

  void ShowSlip();
  // The slip may not be changed: a stored slip of edit state 2 or more, past data, or
  // approved.
  bool ReadOnly() const;

  // The arrival date shown keeps the one the form shows (a refresh at a new sales date) rather
  // than the slip's own.
  bool keepArrival = false;

 private:
  void EnableArrivalDate();

  CJ6360View& view_;
  HeaderState& s_;
  HeaderNavigation& nav_;
};

}  // namespace j6360
