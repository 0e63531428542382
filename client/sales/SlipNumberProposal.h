// The next slip number proposed into an empty slip-number field, when numbers are typed: the
// number the slip already has, else the next number of its slip class drawn from the sales slip
// server, which the document keeps as its drawn number.
#pragma once

#include <cstdint>
#include <functional>

namespace j6360 {

struct HeaderState;

class SlipNumberProposal {
 public:
  explicit SlipNumberProposal(HeaderState& state);

  // Nothing when numbers are optional or automatic, or the field holds a number already.
  void ProposeSlipNumber();
  // The same with the optional rule off for the proposal, so the empty field gets a number.
  void ProposeRequired();

  // The server's next number of slip class `denku`; throws com::ComError. Replaceable to count
  // calls or inject a failure.
  std::function<int32_t(int16_t denku)> nextNumber;

 private:
  HeaderState& s_;
};

}  // namespace j6360
