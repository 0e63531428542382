// A business object on the shipment base for the base's own tests: it runs any body in the
// shipment frame (CNSykRegistBase::RunShipment), under the reading class's identity, so a test
// can drive the per-call reset, the caches, the company settings, the projects and the lock step
// the way the classes' methods do.
#pragma once

#include <string_view>
#include <utility>

#include "platform/com/Unknown.h"
#include "server/shipment/NSykReadInterface.h"
#include "server/shipment/common/NSykRegistBase.h"

namespace nsyk_test {

class ShipmentProbe : public com::Object<ShipmentProbe, com::IUnknown>,
                      public nuvnsykregist::CNSykRegistBase {
 public:
  ShipmentProbe() : CNSykRegistBase(Identity()) {}

  static const framework::ComponentIdentity& Identity() {
    static const framework::ComponentIdentity identity{
        nuvnsykregist::kClsidNUVONSykRead, nuvnsykregist::kProgIdNUVONSykRead, kComponentName};
    return identity;
  }

  // `body(call)` in the frame of a method named `method`; its HRESULT.
  template <class Body>
  com::HRESULT Run(std::string_view method, Body&& body) {
    return RunShipment(method, complus::Access::Read, std::forward<Body>(body));
  }
  // The same in a writing call, as the registering class's methods run.
  template <class Body>
  com::HRESULT RunWrite(std::string_view method, Body&& body) {
    return RunShipment(method, complus::Access::Write, std::forward<Body>(body));
  }
};

}  // namespace nsyk_test
