// What the servers and the print images ask about a caller: the format of a print for an account
// and a caller's number by the user-context string the servers hold.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/ServiceInterfaces.h"

namespace components {

class FormatInfoProvider : public com::Object<FormatInfoProvider, IFormatInfoProvider> {
 public:
  static constexpr ComponentInfo kInfo{kClsidFormatInfoProvider, "FormatInfoProvider"};

  HRESULT GetFormatInfo(const std::string& account, int32_t formatId, int32_t option,
                        ado::RecordsetPtr& format) override;
  HRESULT GetCallerNumber(const std::string& userContext, int32_t& number) override;
};

}  // namespace components
