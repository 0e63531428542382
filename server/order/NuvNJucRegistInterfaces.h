// The public face of the order slip server NuvNJucRegist (its type library NUVNJUCREGISTLib):
// the classes' ids, ProgIDs and interfaces and the module's result codes. A client includes this
// header and nothing else of the module, and creates the classes through the class registry by
// ProgID or CLSID.
//
//   class               ProgID                           interface             header
//   NUVONJucRegist      "NUVOSVR.NUVONJucRegist.1"       INUVONJucRegist NJucRegistInterface.h
//                                                        IOrderStockRun  OrderStockRun-
//                                                                        Interface.h
//   NUVONJucRead        "NUVOSVR.NUVONJucRead.1"         INUVONJucRead         NJucReadInterface.h
//   NUVONJucRegistWrap  "NUVOSVR.NUVONJucRegistWrap.1"   INUVONJucRegistWrap   NJucRegistWrap-
//                                                                              Interface.h
//
// The screens call the front NUVONJucRegistWrap; other servers (the arrangement server) create
// the registering and reading classes directly, inside their own business calls.
#pragma once

#include "platform/com/Guid.h"
#include "server/order/NJucReadInterface.h"
#include "server/order/NJucRegistInterface.h"
#include "server/order/NJucRegistResults.h"
#include "server/order/NJucRegistWrapInterface.h"
#include "server/order/OrderStockRunInterface.h"

namespace nuvnjucregist {

// The module's type library, named by each class's TypeLib key.
inline constexpr com::GUID kLibIdNuvNJucRegist =
    com::MakeGuid("{18DE4606-1C1D-499E-B45B-2C2F902279D2}");

}  // namespace nuvnjucregist
