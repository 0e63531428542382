// The runtime classes of the order-received and purchase-order screen's document and view, made
// beside each class, so that the plug-in's exports name them without the document's or the view's
// header.
#pragma once

#include "platform/ui/RuntimeClass.h"

namespace j5240 {

ui::DocumentClass J5240DocumentClass();
ui::ViewClass J5240ViewClass();

}  // namespace j5240
