// The runtime classes of the sales slip screen's document and view, made beside each class, so
// that the plug-in's exports name them without the document's or the view's header.
#pragma once

#include "platform/ui/RuntimeClass.h"

namespace j6360 {

ui::DocumentClass J6360DocumentClass();
ui::ViewClass J6360ViewClass();

}  // namespace j6360
