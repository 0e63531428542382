// The retrying front of the order slip server as its type library NUVNJUCREGISTLib gives it: the
// coclass NUVONJucRegistWrap (ProgID "NUVOSVR.NUVONJucRegistWrap.1") and its dual interface
// INUVONJucRegistWrap, the class the screens call. It carries the eleven methods of
// INUVONJucRegist and the fourteen of INUVONJucRead; each has the contract of the method of the
// same name there (NJucRegistInterface.h, NJucReadInterface.h), which the front calls on a new
// inner object of that class.
//
// The front reads and writes nothing itself and casts no vote. Every attempt is a business call
// of its own, so the front must be called outside any business call.
//   - The reading methods (INUVONJucRead) are called once.
//   - The writing and numbering methods (INUVONJucRegist) are tried again when an attempt fails
//     for a reason that may pass (the database busy or overtaken, a component's error, the
//     program lock held elsewhere: NJUCREG_E_PRG_LOCK). A refusal that another attempt cannot
//     change is answered at once: the module's other NJUCREG_E_… codes, E_NOTIMPL, E_POINTER,
//     E_INVALIDARG. TranRetryNum attempts in all (default 5, at least one: a write never answers
//     success untried), TranRetryInterval milliseconds apart (default 500), both DWORDs under
//     HKEY_LOCAL_MACHINE "SOFTWARE\Nuv\NUVO\SERVER" read at every call; each attempt on a new
//     inner object.
//   - An inner object that cannot be created answers the creation's code; nothing is tried.
//   - A failing inner method answers its code with the error information it set, written once
//     more to the error log (with no call context) — except ApproveDenpyo2 and CloseDenpyo,
//     whose failures are answered as they are. Their business refusals come back with S_OK in
//     the business result and are neither tried again nor logged.
//   - A success answers the inner method's own success code (a reading method's S_FALSE, "found
//     nothing", among them). Out values are the inner method's.
#pragma once

#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"
#include "server/order/NJucReadInterface.h"
#include "server/order/NJucRegistInterface.h"
#include "server/order/NJucRegistResults.h"

namespace nuvnjucregist {

inline constexpr com::CLSID kClsidNUVONJucRegistWrap =
    com::MakeGuid("{EBC5B86D-E57C-40F3-AFF3-61420C7D1059}");
inline constexpr char kProgIdNUVONJucRegistWrap[] = "NUVOSVR.NUVONJucRegistWrap.1";
inline constexpr char kVersionIndependentProgIdNUVONJucRegistWrap[] = "NUVOSVR.NUVONJucRegistWrap";
inline constexpr char kDescriptionNUVONJucRegistWrap[] = "NUVO NJucRegistWrap Class";

// The type library's dispatch ids: 1 to 6 InsertNDenpyo to UpdateNDenno, 7 to 19 INUVONJucRead's
// GetNDenpyo to CheckHanyoDenno, 20 ApproveDenpyo, 21 DeleteNDenpyo2, 22 IsDeleteMeisai,
// 23 ApproveDenpyo2, 24 CloseDenpyo, 25 DeleteNDenpyo3.
class INUVONJucRegistWrap : public com::IDispatch,
                            public NUVONJucRegistMethods,
                            public NUVONJucReadMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{7B0B323A-4571-4710-9912-03C8D742C5E1}");
};

}  // namespace nuvnjucregist
