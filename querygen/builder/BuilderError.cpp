#include "querygen/builder/BuilderError.h"

#include "platform/com/HResult.h"

namespace qgen {

void ThrowInvalidArgument(const std::string& message) {
  throw com::ComError(com::E_INVALIDARG, message);
}

void ThrowBadCallOrder(const std::string& message) {
  throw com::ComError(com::E_UNEXPECTED, message);
}

}  // namespace qgen
