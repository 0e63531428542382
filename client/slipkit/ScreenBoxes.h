// The one way a slip screen shows a failed call: a warning box with the error's description or,
// when the error has none, the system's text of its code.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"
#include "platform/ui/Types.h"

namespace slipkit {

// The text a failed call is shown with.
std::string ComErrorText(const com::ComError& error);

// The text a clerk is shown for a failure whose whole text goes to a log: a database's refusal
// carries the statement it refused ("message (statement)" or "statement: message"), which is
// left to the log; the database's own message is shown, or the system's text of the code.
std::string ClerkFailureText(const com::ComError& error);

// The warning box (OK) owned by `owner` (none: unowned).
void ShowComErrorBox(ui::HWND owner, std::string_view caption, const com::ComError& error);

// Runs `call`; a com::ComError it throws goes to `show` and the answer is false.
template <class Call>
bool ShowingComErrors(const std::function<void(const com::ComError&)>& show, Call&& call) {
  try {
    call();
    return true;
  } catch (const com::ComError& error) {
    show(error);
    return false;
  }
}

}  // namespace slipkit
