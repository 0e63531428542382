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
//   - A success answers S_OK for InsertNDenpyo, GetNDenno, ApproveDenpyo, CloseDenpyo and every
//     reading method, and the inner method's own success code for the others. Out values are the
//     inner method's.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "server/shipment/NSykRegistResults.h"

namespace nuvnsykregist {

inline constexpr com::CLSID kClsidNUVONSykRegistWrap =
    com::MakeGuid("{1AD091FA-19A9-4428-9A50-7A35F6EC1FC8}");
inline constexpr char kProgIdNUVONSykRegistWrap[] = "NUVOSVR.NUVONSykRegistWrap.1";
inline constexpr char kVersionIndependentProgIdNUVONSykRegistWrap[] = "NUVOSVR.NUVONSykRegistWrap";
inline constexpr char kDescriptionNUVONSykRegistWrap[] = "NUVONSykRegistWrap Class";

// In the order of the type library's dispatch ids 1 to 23.
class INUVONSykRegistWrap : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{79DFB647-6C7B-438C-8358-EFBD950CFF75}");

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
  virtual com::HRESULT GetNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn,
                                  com::Variant* pMinimumNDfhYmd1, com::Variant* pNSykRight,
                                  com::Variant* pNSykSts, com::Variant* pVarNSykhRegNDenpyo,
                                  com::Variant* pVarNSykdRegNDenpyo) = 0;
  virtual com::HRESULT GetNSykhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan,
                                     int16_t nBumon, int32_t lStdDate,
                                     com::IDispatch** ppNSykhNTmsm) = 0;
  virtual com::HRESULT GetNSykdNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                                     com::IDispatch** ppNSykdNSmsm) = 0;
  virtual com::HRESULT GetNSykhLastID(int16_t nDkbn, int32_t* plNSykhID) = 0;
  virtual com::HRESULT GetNSykhPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNSykhID) = 0;
  virtual com::HRESULT GetNSykhNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNSykhID) = 0;
  virtual com::HRESULT GetNSykNTaxRate(com::IDispatch** ppNSykNTaxRate) = 0;
  virtual com::HRESULT GetNSykDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                        com::IDispatch** ppNSykDispPrice) = 0;
  virtual com::HRESULT GetNSykhLastYmd(int16_t nDkbn, int32_t* plNSykhYmd1) = 0;
  virtual com::HRESULT GetNSykDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                        com::IDispatch** ppNSykDispZaiko) = 0;
  virtual com::HRESULT GetLatestNSykMst(com::IDispatch* pNSykhRegNDenpyo,
                                        com::IDispatch* pNSykdRegNDenpyo,
                                        com::Variant* pVarNSykhRegNDenpyo,
                                        com::Variant* pVarNSykdRegNDenpyo) = 0;
  virtual com::HRESULT GetNSykNJucNMit(int16_t nDkbn, com::IDispatch* pNSykhRegNDenpyo,
                                       com::Variant* pVarNSykhRegNDenpyo,
                                       com::Variant* pVarNSykdRegNDenpyo) = 0;
  virtual com::HRESULT CheckHanyoDenno(int16_t nDkbn, int32_t lDenno, com::Variant* pVarResult) = 0;
  virtual com::HRESULT IsDeleteMeisai(int16_t nDkbn, int32_t lNJuchID, const com::SafeArray* psaId,
                                      int16_t* pVarResult) = 0;
  virtual com::HRESULT CheckLimitAmount(com::IDispatch* pNSykhRegNDenpyo,
                                        com::IDispatch* pNSykdRegNDenpyo,
                                        com::IDispatch** ppNDfLimitAmount) = 0;
};

}  // namespace nuvnsykregist
