// The state of the form that the commands and the input read and set: whether the form is
// locked or busy, what kind of slip is on it, the clerk's input switches and rights, and the
// program that asked for the slip. The view owns it; the parts get it by reference.
#pragma once

#include <cstdint>
#include <string>

#include "client/sales/InputSwitches.h"

namespace j6360 {

// The state of the form the commands and the input read.
struct FormFlags {
  bool formLocked = false;
  bool busy = false;
  bool savedSlip = false;
  bool fromShipment = false;
  bool fusenMode = false;
  int32_t hostValue = 0;
  // The screen asked the host to close it (a failure, a slip handed back, the clerk's answer
  // already given): the close that follows asks nothing about the input.
  bool closingItself = false;
  // The clerk's "…_inp" switches (m_inpConfig).
  InputSwitches inputSwitches;
  bool rightApproveSlip = false;
  int16_t approvalSetting = 0;
  uint32_t loadedStateFlags = 0;
  // Set by the clerk's take-over request: the program and its value to notify.
  std::u16string callerId;
  int32_t callerValue = 0;
};

}  // namespace j6360
