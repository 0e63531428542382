// The public face of the sales slip server NuvNDfRegist (its type library NUVNDFREGISTLib): the
// classes' ids, ProgIDs and interfaces and the module's result codes. A client includes this
// header and nothing else of the module, and creates the classes through the class registry by
// ProgID or CLSID.
#pragma once

#include "platform/com/Guid.h"
#include "server/sales/NDfReadInterface.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace nuvndfregist {

// The module's type library, named by each class's TypeLib key.
inline constexpr com::GUID kLibIdNuvNDfRegist =
    com::MakeGuid("{47B5DCC4-C822-4796-93FB-3BC386669142}");

}  // namespace nuvndfregist
