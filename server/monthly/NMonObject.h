// The base of the module's business classes: the framework's business object, whose frame every
// method runs in (framework::CBusinessObject::RunCall), and the module's live-object count. The
// caller's user context is Optional in this module: a method that needs it refuses an empty one
// with NMON_E_NO_USER_CONTEXT (RequireUserContext).
#pragma once

#include "server/framework/BusinessObject.h"
#include "server/monthly/ModuleObjects.h"

namespace nmon {

class NMonObject : public framework::CBusinessObject {
 protected:
  explicit NMonObject(const framework::ComponentIdentity& identity)
      : CBusinessObject(identity, CallerContext::Optional) {}

 private:
  ModuleObject live_;
};

}  // namespace nmon
