#include "server/framework/SystemMessage.h"

namespace framework {

std::string SystemMessageText(com::HRESULT hr) {
  // One text for a code everywhere: what a bare com::ComError says is what the log records.
  return com::ComError::DescribeHResult(hr);
}

}  // namespace framework
