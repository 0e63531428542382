// The retrying front of the arrangement slip server, the class its clients call: the coclass
// NUVOHanTehaiWrap (ProgID "NUVOSVR.NUVOHanTehaiWrap.1") and its dual interface
// INUVOHanTehaiWrap, the union of INUVOHanTehaiW and INUVOHanTehaiR in this order. Each call goes
// to a new inner object (NUVOHanTehaiW for the writing and numbering methods, NUVOHanTehaiR for
// the reading ones) with the arguments unchanged; a failed attempt is tried again on a new inner
// object, each attempt a transaction of its own: TranRetryNum attempts in all (at least one),
// TranRetryInterval milliseconds apart (DWORDs under HKEY_LOCAL_MACHINE SOFTWARE\Nuv\NUVO\SERVER,
// defaults 5 and 500, read on every call). The last failure is the caller's, logged once more
// with no call context; an inner class that cannot be created answers its creation code at once.
// Out values are written by a successful attempt only, but for ApproveDenpyo's business result,
// which a refused approval hands out too. The methods with an [out, retval] value answer S_OK on
// success, the others the inner method's success code.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "server/arrangement/HanTehaiResults.h"

namespace nuvhantehai {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOHanTehaiWrap =
    com::MakeGuid("{91CC174F-2256-4ECF-939F-D18A7EDEDB7B}");
inline constexpr char kProgIdNUVOHanTehaiWrap[] = "NUVOSVR.NUVOHanTehaiWrap.1";
inline constexpr char kVersionIndependentProgIdNUVOHanTehaiWrap[] = "NUVOSVR.NUVOHanTehaiWrap";
inline constexpr char kDescriptionNUVOHanTehaiWrap[] = "NUVOHanTehaiWrap Class";

class INUVOHanTehaiWrap : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{96526D8A-58E9-4FBD-B45A-1B680E7000CF}");

  virtual HRESULT InsertDenpyo(int16_t nHanTehaiDkbn, com::IDispatch* pInsHanTehaiRegNDenpyo,
                               com::IDispatch* pInsHanTehaidRegNDenpyo, int16_t vbUpdateJournalNum,
                               std::string_view bstrProgramClass, int16_t nVendorType,
                               std::string_view bstrIdentity, com::IDispatch** ppRetHanTehai) = 0;
  virtual HRESULT DeleteDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                               std::string_view bstrProgramClass, int16_t nVendorType,
                               std::string_view bstrIdentity, int16_t vbIgnoreApprovalType) = 0;
  virtual HRESULT UpdateDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                               com::IDispatch* pUpHanTehaiRegNDenpyo,
                               com::IDispatch* pUpHanTehaidRegNDenpyo,
                               std::string_view bstrProgramClass, int16_t nVendorType,
                               std::string_view bstrIdentity) = 0;
  virtual HRESULT GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) = 0;
  virtual HRESULT UpdateNDenno(int16_t nDkbn, int32_t lDenno) = 0;
  virtual HRESULT GetDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn, com::Variant* pDenpRight,
                            com::Variant* pDenpSts, com::Variant* pVarHanTehaiRegNDenpyo,
                            com::Variant* pVarHanTehaidRegNDenpyo) = 0;
  virtual HRESULT GetHanTehaiLastID(int16_t nDkbn, int32_t* plHanTehaiID) = 0;
  virtual HRESULT GetHanTehaiPrevID(int16_t nDkbn, com::IDispatch* pSiji,
                                    int32_t* plHanTehaiID) = 0;
  virtual HRESULT GetHanTehaiNextID(int16_t nDkbn, com::IDispatch* pSiji,
                                    int32_t* plHanTehaiID) = 0;
  virtual HRESULT GetHanTehaiLastYmd(int16_t nDkbn, int32_t* plHanTehaiYmd1) = 0;
  virtual HRESULT GetLatestHanTehaiMst(com::IDispatch* pHanTehaiRegNDenpyo,
                                       com::IDispatch* pHanTehaidRegNDenpyo,
                                       com::Variant* pVarHanTehaiRegNDenpyo,
                                       com::Variant* pVarHanTehaidRegNDenpyo) = 0;
  virtual HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nHanTehaiDkbn,
                                int16_t vbApprove, int32_t lHanTehaiID,
                                const com::Variant& vUpdateTime, com::IDispatch* pHacUpdateTimeInfo,
                                std::string_view bstrUserID, std::string_view bstrComputerName,
                                std::string_view bstrProgramClass, int16_t nVendorType,
                                com::IDispatch** ppBusinessResult) = 0;
};

}  // namespace nuvhantehai
