#include "server/framework/SystemMessage.h"

#include <cstdint>
#include <cstdio>

namespace framework {
namespace {

constexpr uint32_t kFirstDispatchCode = 0x80040200;
constexpr uint32_t kLastDispatchCode = 0x8004FFFF;

// The text ComError::DescribeHResult gives a code it has no text for.
std::string UnknownCodeText(com::HRESULT hr) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "HRESULT 0x%08X", static_cast<unsigned>(hr));
  return buffer;
}

}  // namespace

std::string SystemMessageText(com::HRESULT hr) {
  std::string known = com::ComError::DescribeHResult(hr);
  if (known != UnknownCodeText(hr))
    return known;
  const auto code = static_cast<uint32_t>(hr);
  char buffer[48];
  if (code > kFirstDispatchCode && code <= kLastDispatchCode) {
    std::snprintf(buffer, sizeof buffer, "IDispatch error #%d",
                  static_cast<int>(code - kFirstDispatchCode));
  } else {
    std::snprintf(buffer, sizeof buffer, "Unknown error 0x%0lX", static_cast<unsigned long>(code));
  }
  return buffer;
}

}  // namespace framework
