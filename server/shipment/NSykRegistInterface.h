// The registering class of the shipment slip server as its type library NuvNSykRegistLib gives
// it: the coclass NUVONSykRegist (ProgID "NUVOSVR.NUVONSykRegist.1") and its dual interface
// INUVONSykRegist, whose eight methods write shipment slips (NSykh, NSykd), keep the order-received
// slips they ship from up to date, approve and close them, set their sticky notes and hand out
// their slip numbers.
//
// Common contract of every method:
//   - Each call is one writing business call: its writes commit together when it succeeds and
//     are rolled back when it fails (the object votes abort for a negative result).
//   - A refusal returns its NSYKREG_E_… code with COM error information (GUID the CLSID below,
//     source its ProgID) and writes no error log entry; a COM error of an outside component is
//     logged with the call context naming the component "NuvNSykRead" and the method.
//   - In this build every method answers E_NOTIMPL with error information "<method> is not
//     available in this build." and votes abort; out values are left as they were.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "server/shipment/NSykRegistResults.h"

namespace nuvnsykregist {

inline constexpr com::CLSID kClsidNUVONSykRegist =
    com::MakeGuid("{1AEA6FA6-B70A-4B09-806B-549615A225E9}");
inline constexpr char kProgIdNUVONSykRegist[] = "NUVOSVR.NUVONSykRegist.1";
inline constexpr char kVersionIndependentProgIdNUVONSykRegist[] = "NUVOSVR.NUVONSykRegist";
inline constexpr char kDescriptionNUVONSykRegist[] = "NUVONSykRegist Class";

// The methods of INUVONSykRegist, which the front INUVONSykRegistWrap carries too, said once:
// a plain base with no IID, never handed out by itself; callers hold the interfaces.
class NUVONSykRegistMethods {
 public:
  virtual com::HRESULT InsertNDenpyo(int16_t nNSykhDkbn, com::IDispatch* pInsNSykhRegNDenpyo,
                                     com::IDispatch* pInsNSykdRegNDenpyo,
                                     int16_t vbUpdateJournalNum, std::string_view bstrProgramClass,
                                     int16_t nVendorType, std::string_view bstrIdentity,
                                     com::IDispatch** ppRetNSykh) = 0;
  virtual com::HRESULT DeleteNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn,
                                     std::string_view bstrProgramClass, int16_t nVendorType,
                                     std::string_view bstrIdentity, int16_t vbIgnoreApprovalType,
                                     int16_t vbIgnoreCloseType) = 0;
  virtual com::HRESULT UpdateNFusen(int32_t lNSykhID, int16_t nNSykhDkbn, int16_t nNSykdEda,
                                    int16_t nNSykdFusenFlag, std::string_view bstrNSykdFusenString,
                                    std::string_view bstrNSykdProgramClass,
                                    int16_t nNSykdVendorType, std::string_view bstrIdentity) = 0;
  virtual com::HRESULT UpdateNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn,
                                     com::IDispatch* pUpNSykhRegNDenpyo,
                                     com::IDispatch* pUpNSykdRegNDenpyo,
                                     std::string_view bstrProgramClass, int16_t nVendorType,
                                     std::string_view bstrIdentity) = 0;
  virtual com::HRESULT GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) = 0;
  virtual com::HRESULT UpdateNDenno(int16_t nDkbn, int32_t lDenno) = 0;
  virtual com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nNSykhDkbn,
                                     int16_t vbApprove, int32_t lNSykhID,
                                     const com::Variant& vUpdateTime, std::string_view bstrUserID,
                                     std::string_view bstrComputerName,
                                     std::string_view bstrProgramClass, int16_t nVendorType,
                                     com::IDispatch** ppBusinessResult) = 0;
  virtual com::HRESULT CloseDenpyo(std::string_view bstrIndentity, int16_t nNSykhDkbn,
                                   int16_t vbClose, int32_t lNSykhID, int32_t lCloseDate,
                                   int16_t vbDisposal, int32_t lDisposalNTmsmOldID,
                                   int32_t lDisposaDate, int32_t lDisposalDenno,
                                   const com::Variant& vUpdateTime, std::string_view bstrUserID,
                                   std::string_view bstrComputerName,
                                   std::string_view bstrProgramClass, int16_t nVendorType,
                                   com::Variant* pvarNDfh, com::IDispatch** ppBusinessResult) = 0;

 protected:
  ~NUVONSykRegistMethods() = default;
};

class INUVONSykRegist : public com::IDispatch, public NUVONSykRegistMethods {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{EAB5A863-E940-4EFA-A334-5DE405FB176D}");
};

}  // namespace nuvnsykregist
