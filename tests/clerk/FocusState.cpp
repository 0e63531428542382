/*
 * Parses a report once into values by name, and keeps the raw text beside them for failure
 * messages.
 */
#include "clerk/FocusState.h"

#include <sstream>

namespace clerk {

FocusState::FocusState(const std::string& report) : text_(report) {
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line)) {
    // Only the first '=' splits, so "status=a=b" stores "a=b" under "status"; a repeated name
    // keeps its last value.
    const auto at = line.find('=');
    if (at != std::string::npos)
      values_[line.substr(0, at)] = line.substr(at + 1);
  }
}

std::string FocusState::Get(const std::string& name) const {
  const auto it = values_.find(name);
  return it == values_.end() ? std::string() : it->second;
}

std::string FocusState::Describe() const {
  return text_;
}

}  // namespace clerk
