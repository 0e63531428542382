// The retrying front of the shipment slip server as its type library NuvNSykRegistLib gives it:
// the coclass NUVONSykRegistWrap (ProgID "NUVOSVR.NUVONSykRegistWrap.1") and its dual interface
// INUVONSykRegistWrap, the class the screens call. It carries the eight methods of
// INUVONSykRegist and the fifteen of INUVONSykRead; each has the contract of the method of the
// same name there (NSykRegistInterface.h, NSykReadInterface.h), which the front calls on a new
// inner object of that class.
//
// The front reads and writes nothing itself and casts no vote. Every attempt is a business call
// of its own, so the front must be called outside any business call.
//   - The reading methods (INUVONSykRead) are called once.
//   - The writing and numbering methods (INUVONSykRegist) are tried again when an attempt fails
//     for a reason that may pass (the database busy or overtaken, a component's error, the
//     program lock held elsewhere: NSYKREG_E_PRG_LOCK). A refusal that another attempt cannot
//     change is answered at once: the module's other NSYKREG_E_… codes, E_NOTIMPL, E_POINTER,
//     E_INVALIDARG. TranRetryNum attempts in all (default 5; 0 or less still makes one: a write
//     never answers success untried), TranRetryInterval milliseconds apart (default 500), both
//     DWORDs under HKEY_LOCAL_MACHINE "SOFTWARE\Nuv\NUVO\SERVER" read at every call; each attempt
//     on a new inner object.
//   - An inner object that cannot be created answers the creation's code; nothing is tried.
//   - A failing inner method answers its code with the error information it set, written once
//     more to the error log (with no call context).
//   - A success answers the inner method's own success code (GetNSykDispPrice's S_FALSE, "no
//     earlier price", among them). Out values are the inner method's.
#pragma once

#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"
#include "server/shipment/NSykReadInterface.h"
#include "server/shipment/NSykRegistInterface.h"
#include "server/shipment/NSykRegistResults.h"

namespace nuvnsykregist {

inline constexpr com::CLSID kClsidNUVONSykRegistWrap =
    com::MakeGuid("{1AD091FA-19A9-4428-9A50-7A35F6EC1FC8}");
inline constexpr char kProgIdNUVONSykRegistWrap[] = "NUVOSVR.NUVONSykRegistWrap.1";
inline constexpr char kVersionIndependentProgIdNUVONSykRegistWrap[] = "NUVOSVR.NUVONSykRegistWrap";
inline constexpr char kDescriptionNUVONSykRegistWrap[] = "NUVONSykRegistWrap Class";

// The type library's dispatch ids: 1 to 8 INUVONSykRegist's methods in their order, 9 to 23
// INUVONSykRead's.
class INUVONSykRegistWrap : public com::IDispatch,
                            public NUVONSykRegistMethods,
                            public NUVONSykReadMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{79DFB647-6C7B-438C-8358-EFBD950CFF75}");
};

}  // namespace nuvnsykregist
