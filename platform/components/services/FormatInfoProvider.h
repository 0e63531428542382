// What the servers ask about a caller by the user-context string they hold: its caller number.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

namespace components {

class FormatInfoProvider : public com::Object<FormatInfoProvider, IFormatInfoProvider> {
 public:
  static constexpr ComponentInfo kInfo{kClsidFormatInfoProvider, "FormatInfoProvider"};

  HRESULT GetCallerNumber(const std::string& userContext, int32_t& number) override;
};

}  // namespace components
