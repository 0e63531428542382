// The reference buttons beside the header's coded fields: before a window opens, the header is
// checked as far as the field needs it (the customer's up to the slip number and the item being
// left, the others up to the customer); the field is entered and the window opened with the text
// of its editor. A record chosen there goes into the field as if typed, is checked, and the input
// moves on to the next item.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Types.h"

namespace j6360 {

class CustomerEntry;
class HeaderFieldChecks;
class HeaderNavigation;
struct HeaderState;

class HeaderReferences {
 public:
  HeaderReferences(HeaderState& state, HeaderNavigation& nav, CustomerEntry& customer,
                   HeaderFieldChecks& checks)
      : s_(state), nav_(nav), customer_(customer), checks_(checks) {}

  // The window of header button `button`; nothing when a check sent the input elsewhere.
  void Open(int32_t button);
  // The code chosen in the window of `button` (`name`: the department's name): 0 taken and the
  // input moved on, -1 refused (the input stays on the field).
  ui::LRESULT OnChosen(int32_t button, const std::string& code, const std::string& name);

 private:
  bool CheckBefore(int32_t button, int32_t item);
  bool CheckBeforeCustomer();
  // A customer, destination or project chosen: taken and checked only when it differs from the
  // text the item had when it was entered.
  bool TakeChecked(int32_t item, const std::string& code);
  void EnterWithoutReference(int32_t item);
  int32_t SalesDate() const;

  HeaderState& s_;
  HeaderNavigation& nav_;
  CustomerEntry& customer_;
  HeaderFieldChecks& checks_;
};

}  // namespace j6360
