// The input settings of the screens (IInputConfig, ScreenInterfaces.h): a dialog of check boxes,
// one for each switch of kInputSwitches that the flag word offers, over NUVO.CFG [NInpConfig];
// OK writes them, cancel writes nothing.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ScreenInterfaces.h"

namespace components {

class InputConfigComponent : public com::Object<InputConfigComponent, IInputConfig> {
 public:
  static constexpr ComponentInfo kInfo{kClsidInputConfig, "InputConfig"};

  HRESULT ShowDialog(int32_t flags, int32_t* result) override;
};

}  // namespace components
