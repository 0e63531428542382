// The public face of the shipment slip server NuvNSykRegist (its type library NuvNSykRegistLib):
// the classes' ids, ProgIDs and interfaces and the module's result codes. A client includes this
// header and nothing else of the module, and creates the classes through the class registry by
// ProgID or CLSID.
//
//   class               ProgID                           interface             header
//   NUVONSykRegist      "NUVOSVR.NUVONSykRegist.1"       INUVONSykRegist NSykRegistInterface.h
//   NUVONSykRead        "NUVOSVR.NUVONSykRead.1"         INUVONSykRead         NSykReadInterface.h
//   NUVONSykRegistWrap  "NUVOSVR.NUVONSykRegistWrap.1"   INUVONSykRegistWrap   NSykRegistWrap-
//                                                                              Interface.h
//
// The screens call the front NUVONSykRegistWrap; other servers create the registering and
// reading classes directly, inside their own business calls.
#pragma once

#include "platform/com/Guid.h"
#include "server/shipment/NSykReadInterface.h"
#include "server/shipment/NSykRegistInterface.h"
#include "server/shipment/NSykRegistResults.h"
#include "server/shipment/NSykRegistWrapInterface.h"

namespace nuvnsykregist {

// The module's type library, named by each class's TypeLib key.
inline constexpr com::GUID kLibIdNuvNSykRegist =
    com::MakeGuid("{EBD6F7B3-B4AF-4257-90A9-E3797FC60AEF}");

}  // namespace nuvnsykregist
