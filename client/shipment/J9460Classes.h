// The runtime classes of the shipment slip screen's document and view, made beside each class, so
// that the plug-in's exports name them without the document's or the view's header.
#pragma once

#include "platform/ui/RuntimeClass.h"

namespace j9460 {

ui::DocumentClass J9460DocumentClass();
ui::ViewClass J9460ViewClass();

}  // namespace j9460
