// What a failing business step throws after storing its message (ErrorText::Set): the method's
// result code. The method frame returns the code with the stored text as COM error information
// and does not log it; COM errors of outside components travel as com::ComError instead and are
// logged (CBOCommon::ReportError).
#pragma once

#include <exception>

#include "platform/com/HResult.h"

namespace framework {

class StepFailure : public std::exception {
 public:
  explicit StepFailure(com::HRESULT hr) : hr_(hr) {}

  com::HRESULT hr() const { return hr_; }
  const char* what() const noexcept override { return "business step failed"; }

 private:
  com::HRESULT hr_;
};

}  // namespace framework
