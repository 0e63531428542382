// The public face of the arrangement slip server NuvHanTehai (its type library NuvHanTehaiLib):
// the classes' ids, ProgIDs and interfaces and the module's result codes. A client includes this
// header and nothing else of the module, and creates the classes through the class registry by
// ProgID or CLSID.
//
//   class              ProgID                          interface           header
//   NUVOHanTehaiWrap   "NUVOSVR.NUVOHanTehaiWrap.1"    INUVOHanTehaiWrap   HanTehaiWrapInterface.h
//   NUVOHanTehaiW      "NUVOSVR.NUVOHanTehaiW.1"       INUVOHanTehaiW      HanTehaiWInterface.h
//   NUVOHanTehaiR      "NUVOSVR.NUVOHanTehaiR.1"       INUVOHanTehaiR      HanTehaiRInterface.h
//
// Clients call the front NUVOHanTehaiWrap. Registering the module also writes its AppID:
// HKEY_CLASSES_ROOT AppID\{F0CCD8CE-…} (default value "NuvHanTehai") and AppID\NuvHanTehai.DLL
// (value AppID naming it).
#pragma once

#include "platform/com/Guid.h"
#include "server/arrangement/HanTehaiRInterface.h"
#include "server/arrangement/HanTehaiResults.h"
#include "server/arrangement/HanTehaiWInterface.h"
#include "server/arrangement/HanTehaiWrapInterface.h"

namespace nuvhantehai {

// The module's type library, named by each class's TypeLib key.
inline constexpr com::GUID kLibIdNuvHanTehai =
    com::MakeGuid("{657427F9-D4A6-4ABB-90EE-6213D9532A2C}");
// The module's AppID.
inline constexpr com::GUID kAppIdNuvHanTehai =
    com::MakeGuid("{F0CCD8CE-B08D-4F8C-8CA7-6CF8EAC1D643}");

}  // namespace nuvhantehai
