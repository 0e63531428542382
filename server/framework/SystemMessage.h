// The system's message text of a result code, as a COM error object gives it.
#pragma once

#include <string>

#include "platform/com/HResult.h"

namespace framework {

// The text com::ComError::DescribeHResult gives: the standard text of a code the system knows;
// "IDispatch error #n" for 0x80040201 to 0x8004FFFF (n = the code's offset from 0x80040200), where
// the servers number their own codes and the system has no text, so a server's code is never
// described as an unrelated system error of the same value; "Unknown error 0x…" otherwise.
std::string SystemMessageText(com::HRESULT hr);

}  // namespace framework
