// Registers a slip through the sales slip front: the header and detail recordsets made from a
// private copy of the slip, then a new slip inserted or a registered one updated. Runs on the
// registration worker, which makes its own front.
#pragma once

#include <cstdint>
#include <string>

#include "client/sales/SalesSlipRecords.h"

namespace j6360 {

// What the server answers for the registered slip.
struct RegisteredSlip {
  int32_t id = 0;         // NDfhID
  int32_t prevId = 0;     // NDfhPrevID
  int16_t condition = 0;  // NDfhConditionClass
  int32_t number = 0;     // NDfhDenno
};

class SlipRegistration {
 public:
  // Throws com::ComError with the front's description when the server refuses the slip.
  static RegisteredSlip Register(const SalesSlip& slip, const std::string& computerName);
};

}  // namespace j6360
