// The tools library's text services as the sales slip screen names them (the kit's).
#pragma once

#include "client/slipkit/ToolsText.h"

namespace j6360 {

using slipkit::ToolsText;

}  // namespace j6360
