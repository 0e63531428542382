// What the object context calls on a business object that wants to know about its activations
// (IObjectControl): Activate before the first call after it was handed out or deactivated,
// Deactivate when a call ended with a vote (SetComplete or SetAbort) or the context goes away.
#pragma once

#include "platform/com/HResult.h"

namespace complus {

class ObjectControl {
 public:
  virtual ~ObjectControl() = default;

  // A failure refuses the call: the CallScope that activates throws ComError with this code.
  virtual com::HRESULT Activate() = 0;
  virtual void Deactivate() = 0;
  // Whether one object may serve many activations in turn; informational here.
  virtual bool CanBePooled() = 0;
};

}  // namespace complus
