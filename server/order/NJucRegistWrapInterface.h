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
//   - A success answers S_OK for InsertNDenpyo, GetNDenno and every reading method, and the
//     inner method's own success code for the others. Out values are the inner method's.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "server/order/NJucRegistResults.h"

namespace nuvnjucregist {

inline constexpr com::CLSID kClsidNUVONJucRegistWrap =
    com::MakeGuid("{EBC5B86D-E57C-40F3-AFF3-61420C7D1059}");
inline constexpr char kProgIdNUVONJucRegistWrap[] = "NUVOSVR.NUVONJucRegistWrap.1";
inline constexpr char kVersionIndependentProgIdNUVONJucRegistWrap[] = "NUVOSVR.NUVONJucRegistWrap";
inline constexpr char kDescriptionNUVONJucRegistWrap[] = "NUVO NJucRegistWrap Class";

// In the order of the type library's dispatch ids 1 to 25.
class INUVONJucRegistWrap : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{7B0B323A-4571-4710-9912-03C8D742C5E1}");

  virtual com::HRESULT InsertNDenpyo(int16_t nNJuchDkbn, com::IDispatch* pInsNJuchRegNDenpyo,
                                     com::IDispatch* pInsNJucdRegNDenpyo,
                                     int16_t vbUpdateJournalNum, std::string_view bstrProgramClass,
                                     int16_t nVendorType, std::string_view bstrIdentity,
                                     com::IDispatch** ppRetNJuch) = 0;
  virtual com::HRESULT DeleteNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn,
                                     std::string_view bstrProgramClass, int16_t nVendorType,
                                     std::string_view bstrIdentity) = 0;
  virtual com::HRESULT UpdateNFusen(int32_t lNJuchID, int16_t nNJuchDkbn, int16_t nNJucdEda,
                                    int16_t nNJucdFusenFlag, std::string_view bstrNJucdFusenString,
                                    std::string_view bstrNJucdProgramClass,
                                    int16_t nNJucdVendorType, std::string_view bstrIdentity) = 0;
  virtual com::HRESULT UpdateNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn,
                                     com::IDispatch* pUpNJuchRegNDenpyo,
                                     com::IDispatch* pUpNJucdRegNDenpyo,
                                     std::string_view bstrProgramClass, int16_t nVendorType,
                                     std::string_view bstrIdentity) = 0;
  virtual com::HRESULT GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) = 0;
  virtual com::HRESULT UpdateNDenno(int16_t nDkbn, int32_t lDenno) = 0;
  virtual com::HRESULT GetNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn, com::Variant* pNJucRight,
                                  com::Variant* pNJucSts, com::Variant* pVarNJuchRegNDenpyo,
                                  com::Variant* pVarNJucdRegNDenpyo) = 0;
  virtual com::HRESULT GetNJuchNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan,
                                     int16_t nBumon, int32_t lStdDate,
                                     com::IDispatch** ppNJuchNTmsm) = 0;
  virtual com::HRESULT GetNJucdNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                                     com::IDispatch** ppNJucdNSmsm) = 0;
  virtual com::HRESULT GetNJuchLastID(int16_t nDkbn, int32_t* plNJuchID) = 0;
  virtual com::HRESULT GetNJuchPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNJuchID) = 0;
  virtual com::HRESULT GetNJuchNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNJuchID) = 0;
  virtual com::HRESULT GetNJucNTaxRate(com::IDispatch** ppNJucNTaxRate) = 0;
  virtual com::HRESULT GetNJucDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                        com::IDispatch** ppNJucDispPrice) = 0;
  virtual com::HRESULT GetNJuchLastYmd(int16_t nDkbn, int32_t* plNJuchYmd1) = 0;
  virtual com::HRESULT GetNJucDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                        com::IDispatch** ppNJucDispZaiko) = 0;
  virtual com::HRESULT GetLatestNJucMst(com::IDispatch* pNJuchRegNDenpyo,
                                        com::IDispatch* pNJucdRegNDenpyo,
                                        com::Variant* pVarNJuchRegNDenpyo,
                                        com::Variant* pVarNJucdRegNDenpyo) = 0;
  virtual com::HRESULT GetNJucNMit(int16_t nDkbn, int32_t lMno, com::IDispatch* pNJuchRegNDenpyo,
                                   com::Variant* pVarNJuchRegNDenpyo,
                                   com::Variant* pVarNJucdRegNDenpyo) = 0;
  virtual com::HRESULT CheckHanyoDenno(int16_t nDkbn, int32_t lDenno, com::Variant* pVarResult) = 0;
  virtual com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nNJuchDkbn,
                                     int16_t vbApprove, int32_t lNJuchID,
                                     const com::Variant& vUpdateTime,
                                     std::string_view bstrUserID) = 0;
  virtual com::HRESULT DeleteNDenpyo2(int32_t lNJuchID, int16_t nNJuchDkbn,
                                      std::string_view bstrProgramClass, int16_t nVendorType,
                                      std::string_view bstrIdentity,
                                      int16_t vbIgnoreApprovalType) = 0;
  virtual com::HRESULT IsDeleteMeisai(int16_t nDkbn, const com::SafeArray* psaId,
                                      int16_t* pVarResult) = 0;
  virtual com::HRESULT ApproveDenpyo2(std::string_view bstrIndentity, int16_t nNJuchDkbn,
                                      int16_t vbApprove, int32_t lNJuchID,
                                      const com::Variant& vUpdateTime, std::string_view bstrUserID,
                                      std::string_view bstrComputerName,
                                      std::string_view bstrProgramClass, int16_t nVendorType,
                                      com::IDispatch** ppBusinessResult) = 0;
  virtual com::HRESULT CloseDenpyo(std::string_view bstrIndentity, int16_t nNJuchDkbn,
                                   int16_t vbClose, int32_t lNJuchID,
                                   const com::Variant& vUpdateTime, std::string_view bstrUserID,
                                   std::string_view bstrComputerName,
                                   std::string_view bstrProgramClass, int16_t nVendorType,
                                   com::IDispatch** ppBusinessResult) = 0;
  virtual com::HRESULT DeleteNDenpyo3(int32_t lNJuchID, int16_t nNJuchDkbn,
                                      std::string_view bstrProgramClass, int16_t nVendorType,
                                      std::string_view bstrIdentity, int16_t vbIgnoreApprovalType,
                                      int16_t vbIgnoreCloseType) = 0;
};

}  // namespace nuvnjucregist
