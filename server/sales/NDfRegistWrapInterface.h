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
//   - A success answers S_OK for the methods that hand back an out value (InsertNDenpyo(2),
//     UpdateNDenpyo(2), GetNDenno, GetNextUnusedDenno, LockNDfRecord(2), UpdateNSumi),
//     UpdateRequestFlg, UpdateRequestFlgForRequest and every reading method, and the inner
//     method's own success code for the others. Out values are the inner method's.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "server/sales/NDfRegistResults.h"

namespace nuvndfregist {

inline constexpr com::CLSID kClsidNUVONDfRegistWrap =
    com::MakeGuid("{48F8D1BE-170A-41B9-ABD9-99C3296C4C02}");
inline constexpr char kProgIdNUVONDfRegistWrap[] = "NUVOSVR.NUVONDfRegistWrap.1";
inline constexpr char kVersionIndependentProgIdNUVONDfRegistWrap[] = "NUVOSVR.NUVONDfRegistWrap";
inline constexpr char kDescriptionNUVONDfRegistWrap[] = "NUVO NDfRegistWrap Class";

// In the order of the type library's dispatch ids 1 to 45.
class INUVONDfRegistWrap : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{F3787CE4-CA03-4766-948A-CB8D1985A696}");

  virtual com::HRESULT InsertNDenpyo(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                                     com::IDispatch* pInsNDfRegNDenpyo, int16_t vbUpdateJournalNum,
                                     std::string_view bstrProgramClass, int16_t nVendorType,
                                     std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) = 0;
  virtual com::HRESULT DeleteNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                     int16_t nNDfhConditionClass,
                                     std::string_view bstrNDfhProgramClass, int16_t nNDfhVendorType,
                                     std::string_view bstrIdentity, int16_t vbLogical) = 0;
  virtual com::HRESULT UpdateNFusen(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda,
                                    int16_t nNDfFusenFlag, std::string_view bstrNDfFusenString,
                                    std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                                    std::string_view bstrIdentity) = 0;
  virtual com::HRESULT UpdateNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                     com::IDispatch* pUpNDfhRegNDenpyo,
                                     com::IDispatch* pUpNDfRegNDenpyo,
                                     std::string_view bstrProgramClass, int16_t nVendorType,
                                     std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) = 0;
  virtual com::HRESULT GetNDenno(int16_t nDkbn, int16_t nDenku, int16_t vbUpdate,
                                 int32_t* plDenno) = 0;
  virtual com::HRESULT UpdateNDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno) = 0;
  virtual com::HRESULT InsertTaxAdjust(com::IDispatch* pInsTaxAdjust,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       std::string_view bstrIdentity) = 0;
  virtual com::HRESULT DeleteTaxAdjust(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                       int32_t lOldID, std::string_view bstrProgramClass,
                                       int16_t nNDfhVendorType, int16_t vbLogical,
                                       std::string_view bstrIdentity) = 0;
  virtual com::HRESULT LockNDfRecord(int32_t lJucID, int32_t lNDfID, int32_t lDfID,
                                     std::string_view bstrProgramID,
                                     std::string_view bstrComputerName,
                                     com::Variant* pRlockingInfoJuc, com::Variant* pRlockingInfoNDf,
                                     com::Variant* pnRlockJucId, com::Variant* pnRlockNDfId,
                                     com::Variant* plRlocked) = 0;
  virtual com::HRESULT UnlockNDfRecord(int32_t lRlockJucID, int32_t lRlockNDfID) = 0;
  virtual com::HRESULT UpdateNSumi(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda,
                                   int16_t nNDfSumiFlg, std::string_view bstrNDfProgramClass,
                                   int16_t nNDfhVendorType, std::string_view bstrIdentity,
                                   int32_t* plResult) = 0;
  virtual com::HRESULT GetNDenpyo(int32_t lNDfhOldID, int32_t lNDfhID, int16_t nNDfhDkbn,
                                  com::Variant* pNDenpRight, com::Variant* pNDenpSts,
                                  com::Variant* pSiwakeSts, com::Variant* pVarNDfhRegNDenpyo,
                                  com::Variant* pVarNDfRegNDenpyo) = 0;
  virtual com::HRESULT GetNDfhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan,
                                    int16_t nBumon, int32_t lStdDate,
                                    com::IDispatch** ppNDfhNTmsm) = 0;
  virtual com::HRESULT GetNDfNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                                   com::IDispatch** ppNDfNSmsm) = 0;
  virtual com::HRESULT GetNDfhLastOldID(int16_t nDkbn, int32_t* plNDfhOldID) = 0;
  virtual com::HRESULT GetNDfhPrevOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                        int32_t* plNDfhOldID) = 0;
  virtual com::HRESULT GetNDfhNextOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                        int32_t* plNDfhOldID) = 0;
  virtual com::HRESULT GetNDfNTaxRate(com::IDispatch** ppNDfNTaxRate) = 0;
  virtual com::HRESULT GetNDfDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                       com::IDispatch** ppNDfDispPrice) = 0;
  virtual com::HRESULT GetNDfhLastYmd(int16_t nDkbn, int32_t* plNDfhYmd1) = 0;
  virtual com::HRESULT CheckLimitAmount(com::IDispatch* pNDfhRegNDenpyo,
                                        com::IDispatch** ppNDfLimitAmount) = 0;
  virtual com::HRESULT GetNDfDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                       com::IDispatch** ppNDfDispZaiko) = 0;
  virtual com::HRESULT GetLatestNDfMst(com::IDispatch* pNDfhRegNDenpyo,
                                       com::IDispatch* pNDfRegNDenpyo,
                                       com::Variant* pVarNDfhRegNDenpyo,
                                       com::Variant* pVarNDfRegNDenpyo) = 0;
  virtual com::HRESULT CheckDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno,
                                  com::Variant* pVarResult) = 0;
  virtual com::HRESULT GetNDfNMitNJuc(int16_t nDkbn, int32_t lNDfMJno,
                                      com::IDispatch* pNDfhRegNDenpyo,
                                      com::Variant* pVarNDfhRegNDenpyo,
                                      com::Variant* pVarNDfRegNDenpyo) = 0;
  virtual com::HRESULT GetNDfHKKEKmk(int32_t lHKKmkEntryKind, int32_t lHKKmkEntryPattern,
                                     int32_t lStdDate, com::IDispatch** ppNDfHKKEKmk) = 0;
  virtual com::HRESULT GetNDfHKKEKmkEx(com::IDispatch* pSiji, int32_t lStdDate,
                                       com::IDispatch** ppNDfHKKEKmk) = 0;
  virtual com::HRESULT CheckHanyoDenno(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo,
                                       int32_t lDenno, com::Variant* pVarResult) = 0;
  virtual com::HRESULT UpdateRequestFlg(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfhRequestFlg,
                                        std::string_view bstrNDfProgramClass,
                                        int16_t nNDfhVendorType, std::string_view strIdentity) = 0;
  virtual com::HRESULT UpdateRequestFlgForRequest(int16_t nKkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                                  int32_t lOldID, int16_t nRequestFlg,
                                                  std::string_view bstrNDfProgramClass,
                                                  int16_t nNDfhVendorType,
                                                  std::string_view bstrIdentity) = 0;
  virtual com::HRESULT GetNextUnusedDenno(int32_t lDenno, int16_t nDkbn, int16_t nDenku,
                                          int16_t vbUpdate, int32_t* plDenno) = 0;
  virtual com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nNDfhDkbn,
                                     int16_t vbApprove, int32_t lNDfhID,
                                     std::string_view bstrUserID) = 0;
  virtual com::HRESULT ApproveDenpyo2(std::string_view bstrIndentity, int16_t nNDfhDkbn,
                                      int16_t vbApprove, int32_t lNDfhID,
                                      std::string_view bstrUserID,
                                      std::string_view bstrComputerName,
                                      std::string_view bstrProgramClass, int16_t nVendorType) = 0;
  virtual com::HRESULT InsertNDenpyo2(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                                      com::IDispatch* pInsNDfRegNDenpyo, int16_t vbUpdateJournalNum,
                                      std::string_view bstrComputerName,
                                      std::string_view bstrProgramClass, int16_t nVendorType,
                                      std::string_view bstrIdentity,
                                      com::IDispatch** ppRetNDfh) = 0;
  virtual com::HRESULT DeleteNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                      int16_t nNDfhConditionClass,
                                      std::string_view bstrComputerName,
                                      std::string_view bstrNDfhProgramClass,
                                      int16_t nNDfhVendorType, std::string_view bstrIdentity,
                                      int16_t vbLogical) = 0;
  virtual com::HRESULT UpdateNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                      com::IDispatch* pUpNDfhRegNDenpyo,
                                      com::IDispatch* pUpNDfRegNDenpyo,
                                      std::string_view bstrComputerName,
                                      std::string_view bstrProgramClass, int16_t nVendorType,
                                      std::string_view bstrIdentity,
                                      com::IDispatch** ppRetNDfh) = 0;
  virtual com::HRESULT InsertTaxAdjust2(com::IDispatch* pInsTaxAdjust,
                                        std::string_view bstrComputerName,
                                        std::string_view bstrProgramClass, int16_t nVendorType,
                                        std::string_view bstrIdentity) = 0;
  virtual com::HRESULT DeleteTaxAdjust2(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                        int32_t lOldID, std::string_view bstrComputerName,
                                        std::string_view bstrProgramClass, int16_t nNDfhVendorType,
                                        int16_t vbLogical, std::string_view bstrIdentity) = 0;
  virtual com::HRESULT ApproveDenpyo3(std::string_view bstrIndentity, int16_t nNDfhDkbn,
                                      int16_t vbApprove, int32_t lNDfhID,
                                      std::string_view bstrUserID,
                                      std::string_view bstrComputerName,
                                      std::string_view bstrProgramClass, int16_t nVendorType,
                                      com::IDispatch** ppBusinessResult) = 0;
  virtual com::HRESULT CheckLimitAmount2(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo,
                                         com::IDispatch* pNDfRegNDenpyo,
                                         com::IDispatch** ppNDfLimitAmount) = 0;
  virtual com::HRESULT UpdateArrivalDate(int16_t nNDfhDkbn, int32_t lNDfhID, int32_t lNDfhYmd3,
                                         std::string_view bstrComputerName,
                                         std::string_view bstrProgramClass, int16_t nVendorType,
                                         std::string_view bstrIdentity,
                                         com::IDispatch** ppBusinessResult) = 0;
  virtual com::HRESULT IsDeleteMeisai(int16_t nDkbn, int32_t lNJuchID, int32_t lNSykhID,
                                      int16_t* pVarResult) = 0;
  virtual com::HRESULT IsExistMotoDenp(int16_t nDkbn, int32_t lNJuchID, int16_t* pVarResult) = 0;
  virtual com::HRESULT LockNDfRecord2(int32_t lJucID, int32_t lNDfID, int32_t lDfID, int32_t lDfID2,
                                      std::string_view bstrProgramID,
                                      std::string_view bstrComputerName,
                                      com::Variant* pRlockingInfoJuc,
                                      com::Variant* pRlockingInfoNDf, com::Variant* pnRlockJucId,
                                      com::Variant* pnRlockNDfId, com::Variant* pnRlockNDfId2,
                                      com::Variant* plRlocked) = 0;
  virtual com::HRESULT UnlockNDfRecord2(int32_t lRlockJucID, int32_t lRlockNDfID,
                                        int32_t lRlockNDfID2) = 0;
};

}  // namespace nuvndfregist
