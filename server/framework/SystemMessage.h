// The system's message text of a result code, as a COM error object gives it.
#pragma once

#include <string>

#include "platform/com/HResult.h"

namespace framework {

// The standard text of a code the system knows; otherwise "IDispatch error #n" for the codes
// 0x80040201 to 0x8004FFFF (n = the code's offset from 0x80040200, as servers number their own
// result codes from there), and "Unknown error 0x…" with the code in hex for any other code.
std::string SystemMessageText(com::HRESULT hr);

}  // namespace framework
