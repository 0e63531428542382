// The postal-code lookup of the partner page: the addresses of the PostalAddress table by the
// start of a code or by a part of the address.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"

namespace components {

class PostalCodeLookupComponent : public com::Object<PostalCodeLookupComponent, IPostalCodeLookup> {
 public:
  static constexpr ComponentInfo kInfo{kClsidPostalCodeLookup, "PostalCodeLookupComponent"};

  HRESULT FindByCode(const std::string& code, ado::RecordsetPtr* rows) override;
  HRESULT FindByAddress(const std::string& text, ado::RecordsetPtr* rows) override;
};

}  // namespace components
