// The retrying front of the sales slip server as its type library NUVNDFREGISTLib gives it: the
// coclass NUVONDfRegistWrap (ProgID "NUVOSVR.NUVONDfRegistWrap.1") and its dual interface
// INUVONDfRegistWrap, the class the screens call. It carries the 25 methods of INUVONDfRegist and
// the 20 of INUVONDfRead; each has the contract of the method of the same name there
// (NDfRegistInterface.h, NDfReadInterface.h), which the front calls on a new inner object of that
// class.
//
// The front reads and writes nothing itself and casts no vote. Every attempt is a business call
// of its own, so the front must be called outside any business call.
//   - The reading methods (INUVONDfRead) are called once.
//   - The registering methods (INUVONDfRegist) are tried again when an attempt fails for a reason
//     that may pass (the database busy or overtaken, a component's error, the program lock held
//     elsewhere: NDFREG_E_PRG_LOCK). A refusal that another attempt cannot change is answered at
//     once: the module's other NDFREG_E_… codes (a missing right, bad input, a slip that is no
//     longer current), E_NOTIMPL, E_POINTER, E_INVALIDARG. TranRetryNum attempts in all (default
//     5, at least one: a write never answers success untried), TranRetryInterval milliseconds
//     apart (default 500), both DWORDs under HKEY_LOCAL_MACHINE "SOFTWARE\Nuv\NUVO\SERVER" read
//     at every call; each attempt on a new inner object.
//   - An inner object that cannot be created answers the creation's code; nothing is tried.
//   - A failing inner method answers its code with the error information it set, written once
//     more to the error log (with no call context) — except ApproveDenpyo3 and UpdateArrivalDate,
//     whose failures are answered as they are. Their business refusals come back with S_OK in the
//     business result and are neither tried again nor logged.
//   - A success answers the inner method's own success code (GetNDfDispPrice's S_FALSE, "no
//     earlier price", among them). Out values are the inner method's.
#pragma once

#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"
#include "server/sales/NDfReadInterface.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/sales/NDfRegistResults.h"

namespace nuvndfregist {

inline constexpr com::CLSID kClsidNUVONDfRegistWrap =
    com::MakeGuid("{48F8D1BE-170A-41B9-ABD9-99C3296C4C02}");
inline constexpr char kProgIdNUVONDfRegistWrap[] = "NUVOSVR.NUVONDfRegistWrap.1";
inline constexpr char kVersionIndependentProgIdNUVONDfRegistWrap[] = "NUVOSVR.NUVONDfRegistWrap";
inline constexpr char kDescriptionNUVONDfRegistWrap[] = "NUVO NDfRegistWrap Class";

// The type library's dispatch ids: 1 to 11 InsertNDenpyo to UpdateNSumi, 12 to 28 INUVONDfRead's
// GetNDenpyo to CheckHanyoDenno, 29 to 39 UpdateRequestFlg to ApproveDenpyo3, 40 CheckLimitAmount2,
// 41 UpdateArrivalDate, 42 IsDeleteMeisai, 43 IsExistMotoDenp, 44 LockNDfRecord2,
// 45 UnlockNDfRecord2.
class INUVONDfRegistWrap : public com::IDispatch,
                           public NUVONDfRegistMethods,
                           public NUVONDfReadMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{F3787CE4-CA03-4766-948A-CB8D1985A696}");
};

}  // namespace nuvndfregist
