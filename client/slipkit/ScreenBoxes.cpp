/*
 * Turns a com::ComError into text for a box or for the clerk, falling back to the system's
 * description of the code when no usable message is left.
 */
#include "client/slipkit/ScreenBoxes.h"

#include <algorithm>

#include "client/common/MessageBoxes.h"
#include "platform/ui/Messages.h"

namespace slipkit {

std::string ComErrorText(const com::ComError& error) {
  const std::string description = error.what();
  if (!description.empty())
    return description;
  return com::ComError::DescribeHResult(error.hr());
}

std::string ClerkFailureText(const com::ComError& error) {
  const std::string text = ComErrorText(error);
  static constexpr std::string_view kStatements[] = {
      "INSERT INTO ", "UPDATE ", "DELETE FROM ", "SELECT ", "REPLACE INTO ", "WITH "};
  // npos is the largest size_t, so std::min ends with the earliest statement found, or npos when
  // there is none.
  size_t start = std::string::npos;
  for (const std::string_view verb : kStatements)
    start = std::min(start, text.find(verb));
  if (start == std::string::npos)
    return text;
  std::string message;
  // "Duplicate key (INSERT INTO t)" leaves "Duplicate key " here; the loop below strips the space.
  if (start > 0 && text[start - 1] == '(' && text.back() == ')') {
    message = text.substr(0, start - 1);
  } else if (const size_t colon = text.find(": ", start); colon != std::string::npos) {
    // "UPDATE t: locked" leaves "locked"; text before the statement is kept in front.
    message = text.substr(0, start) + text.substr(colon + 2);
  }
  while (!message.empty() && (message.back() == ' ' || message.back() == ':'))
    message.pop_back();
  return message.empty() ? com::ComError::DescribeHResult(error.hr()) : message;
}

void ShowComErrorBox(ui::HWND owner, std::string_view caption, const com::ComError& error) {
  nuvclient::ShowTextBox(owner, caption, ComErrorText(error), ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

}  // namespace slipkit
