// The maker's push button: a caption (stock text, "&" marks the access key) and an optional icon
// before it. Space and Enter press it; a press raises event 5 to the window it lies on.
// Its navigation keys (MakerControls.h) are Tab and the four arrows; Enter presses it.
#pragma once

#include "platform/ui/EventSink.h"
#include "platform/ui/controls/MakerControls.h"
#include "platform/ui/controls/ResourceIcons.h"

namespace ui {

class INuvButtonControl : public IMakerControl {
 public:
  enum Dispid : int32_t { kShowIcon = 1, kSetIcon = 2 };

  // Whether the icon given with SetIcon is shown.
  virtual bool GetShowIcon() const = 0;
  virtual void SetShowIcon(bool show) = 0;
  virtual void SetIcon(HICON icon) = 0;
};

struct ButtonEvents {
  using Click = ControlEvent<5>;
};

}  // namespace ui
