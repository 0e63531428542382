// CInvalidException: a check of a record the clerk typed failed: the message to show and the
// control that holds the offending value (its control id), which gets the focus.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace nuvclient {

class CInvalidException : public std::runtime_error {
 public:
  CInvalidException(const std::string& message, int32_t controlId)
      : std::runtime_error(message), controlId_(controlId) {}

  std::string Message() const { return what(); }
  int32_t ControlId() const { return controlId_; }

 private:
  int32_t controlId_;
};

}  // namespace nuvclient
