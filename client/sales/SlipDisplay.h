// A slip the document holds put on the form whole: the form locked or open for its state, its
// header, its lines, the tax period of its sales date and its totals, and the arrival date a
// stored slip may still be given.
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
