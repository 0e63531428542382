// The retrying front of the arrangement slip server, the class its clients call: the coclass
// NUVOHanTehaiWrap (ProgID "NUVOSVR.NUVOHanTehaiWrap.1") and its dual interface
// INUVOHanTehaiWrap, the union of INUVOHanTehaiW and INUVOHanTehaiR. Each call goes
// to a new inner object (NUVOHanTehaiW for the writing and numbering methods, NUVOHanTehaiR for
// the reading ones) with the arguments unchanged; a failed attempt is tried again on a new inner
// object, each attempt a transaction of its own: TranRetryNum attempts in all (at least one),
// TranRetryInterval milliseconds apart (DWORDs under HKEY_LOCAL_MACHINE SOFTWARE\Nuv\NUVO\SERVER,
// defaults 5 and 500, read on every call). The last failure is the caller's, logged once more
// with no call context; an inner class that cannot be created answers its creation code at once.
// Out values are written by a successful attempt only, but for ApproveDenpyo's business result,
// which a refused approval hands out too. A success answers the inner method's own success code.
#pragma once

#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"
#include "server/arrangement/HanTehaiRInterface.h"
#include "server/arrangement/HanTehaiResults.h"
#include "server/arrangement/HanTehaiWInterface.h"

namespace nuvhantehai {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOHanTehaiWrap =
    com::MakeGuid("{91CC174F-2256-4ECF-939F-D18A7EDEDB7B}");
inline constexpr char kProgIdNUVOHanTehaiWrap[] = "NUVOSVR.NUVOHanTehaiWrap.1";
inline constexpr char kVersionIndependentProgIdNUVOHanTehaiWrap[] = "NUVOSVR.NUVOHanTehaiWrap";
inline constexpr char kDescriptionNUVOHanTehaiWrap[] = "NUVOHanTehaiWrap Class";

// The type library's dispatch ids: 1 to 5 InsertDenpyo to UpdateNDenno, 6 to 11 INUVOHanTehaiR's
// methods in their order, 12 ApproveDenpyo.
class INUVOHanTehaiWrap : public com::IDispatch,
                          public NUVOHanTehaiWMethods,
                          public NUVOHanTehaiRMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{96526D8A-58E9-4FBD-B45A-1B680E7000CF}");
};

}  // namespace nuvhantehai
