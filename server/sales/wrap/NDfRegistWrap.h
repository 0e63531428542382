// CNDfRegistWrap (NUVOSVR.NUVONDfRegistWrap): the retrying front of the sales slip server, the
// class the screens call (NDfRegistWrapInterface.h), on the framework's front base
// (framework::CFrontBase). It reads and writes nothing itself and casts no vote: every call goes
// to a new inner object, NUVONDfRegist for the registering methods, NUVONDfRead for the reading
// ones:
//
//   registering   TranRetryNum attempts (at least one), each on a new inner object; a refusal
//                 that cannot change is answered at once (Retryable)
//   reading       one attempt
//
// A failing inner method is taken as its COM error (its code and the error information it set)
// and, when it ends the call, reported once more with no call context; ApproveDenpyo3 and
// UpdateArrivalDate answer their failures as they are.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/framework/FrontBase.h"
#include "server/sales/NDfReadInterface.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace nuvndfregist {

class CNDfRegistWrap : public framework::CFrontBase<CNDfRegistWrap, INUVONDfRegist, INUVONDfRead,
                                                    INUVONDfRegistWrap> {
 public:
  CNDfRegistWrap();
  ~CNDfRegistWrap() override;

  static const framework::ComponentIdentity& Identity();

  // Whether a failed registering call is worth another attempt: not for the module's refusals
  // (but the program lock held elsewhere), E_NOTIMPL, E_POINTER and E_INVALIDARG.
  static bool Retryable(com::HRESULT hr);

  // INUVONDfRegistWrap (NDfRegistWrapInterface.h).
  com::HRESULT InsertNDenpyo(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                             com::IDispatch* pInsNDfRegNDenpyo, int16_t vbUpdateJournalNum,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) override;
  com::HRESULT DeleteNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                             int16_t nNDfhConditionClass, std::string_view bstrNDfhProgramClass,
                             int16_t nNDfhVendorType, std::string_view bstrIdentity,
                             int16_t vbLogical) override;
  com::HRESULT UpdateNFusen(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda,
                            int16_t nNDfFusenFlag, std::string_view bstrNDfFusenString,
                            std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                            std::string_view bstrIdentity) override;
  com::HRESULT UpdateNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                             com::IDispatch* pUpNDfhRegNDenpyo, com::IDispatch* pUpNDfRegNDenpyo,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) override;
  com::HRESULT GetNDenno(int16_t nDkbn, int16_t nDenku, int16_t vbUpdate,
                         int32_t* plDenno) override;
  com::HRESULT UpdateNDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno) override;
  com::HRESULT InsertTaxAdjust(com::IDispatch* pInsTaxAdjust, std::string_view bstrProgramClass,
                               int16_t nVendorType, std::string_view bstrIdentity) override;
  com::HRESULT DeleteTaxAdjust(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo, int32_t lOldID,
                               std::string_view bstrProgramClass, int16_t nNDfhVendorType,
                               int16_t vbLogical, std::string_view bstrIdentity) override;
  com::HRESULT LockNDfRecord(int32_t lJucID, int32_t lNDfID, int32_t lDfID,
                             std::string_view bstrProgramID, std::string_view bstrComputerName,
                             com::Variant* pRlockingInfoJuc, com::Variant* pRlockingInfoNDf,
                             com::Variant* pnRlockJucId, com::Variant* pnRlockNDfId,
                             com::Variant* plRlocked) override;
  com::HRESULT UnlockNDfRecord(int32_t lRlockJucID, int32_t lRlockNDfID) override;
  com::HRESULT UpdateNSumi(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda, int16_t nNDfSumiFlg,
                           std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                           std::string_view bstrIdentity, int32_t* plResult) override;
  com::HRESULT GetNDenpyo(int32_t lNDfhOldID, int32_t lNDfhID, int16_t nNDfhDkbn,
                          com::Variant* pNDenpRight, com::Variant* pNDenpSts,
                          com::Variant* pSiwakeSts, com::Variant* pVarNDfhRegNDenpyo,
                          com::Variant* pVarNDfRegNDenpyo) override;
  com::HRESULT GetNDfhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan, int16_t nBumon,
                            int32_t lStdDate, com::IDispatch** ppNDfhNTmsm) override;
  com::HRESULT GetNDfNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                           com::IDispatch** ppNDfNSmsm) override;
  com::HRESULT GetNDfhLastOldID(int16_t nDkbn, int32_t* plNDfhOldID) override;
  com::HRESULT GetNDfhPrevOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                int32_t* plNDfhOldID) override;
  com::HRESULT GetNDfhNextOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                int32_t* plNDfhOldID) override;
  com::HRESULT GetNDfNTaxRate(com::IDispatch** ppNDfNTaxRate) override;
  com::HRESULT GetNDfDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                               com::IDispatch** ppNDfDispPrice) override;
  com::HRESULT GetNDfhLastYmd(int16_t nDkbn, int32_t* plNDfhYmd1) override;
  com::HRESULT CheckLimitAmount(com::IDispatch* pNDfhRegNDenpyo,
                                com::IDispatch** ppNDfLimitAmount) override;
  com::HRESULT GetNDfDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                               com::IDispatch** ppNDfDispZaiko) override;
  com::HRESULT GetLatestNDfMst(com::IDispatch* pNDfhRegNDenpyo, com::IDispatch* pNDfRegNDenpyo,
                               com::Variant* pVarNDfhRegNDenpyo,
                               com::Variant* pVarNDfRegNDenpyo) override;
  com::HRESULT CheckDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno,
                          com::Variant* pVarResult) override;
  com::HRESULT GetNDfNMitNJuc(int16_t nDkbn, int32_t lNDfMJno, com::IDispatch* pNDfhRegNDenpyo,
                              com::Variant* pVarNDfhRegNDenpyo,
                              com::Variant* pVarNDfRegNDenpyo) override;
  com::HRESULT GetNDfHKKEKmk(int32_t lHKKmkEntryKind, int32_t lHKKmkEntryPattern, int32_t lStdDate,
                             com::IDispatch** ppNDfHKKEKmk) override;
  com::HRESULT GetNDfHKKEKmkEx(com::IDispatch* pSiji, int32_t lStdDate,
                               com::IDispatch** ppNDfHKKEKmk) override;
  com::HRESULT CheckHanyoDenno(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo, int32_t lDenno,
                               com::Variant* pVarResult) override;
  com::HRESULT UpdateRequestFlg(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfhRequestFlg,
                                std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                                std::string_view strIdentity) override;
  com::HRESULT UpdateRequestFlgForRequest(int16_t nKkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                          int32_t lOldID, int16_t nRequestFlg,
                                          std::string_view bstrNDfProgramClass,
                                          int16_t nNDfhVendorType,
                                          std::string_view bstrIdentity) override;
  com::HRESULT GetNextUnusedDenno(int32_t lDenno, int16_t nDkbn, int16_t nDenku, int16_t vbUpdate,
                                  int32_t* plDenno) override;
  com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nNDfhDkbn, int16_t vbApprove,
                             int32_t lNDfhID, std::string_view bstrUserID) override;
  com::HRESULT ApproveDenpyo2(std::string_view bstrIndentity, int16_t nNDfhDkbn, int16_t vbApprove,
                              int32_t lNDfhID, std::string_view bstrUserID,
                              std::string_view bstrComputerName, std::string_view bstrProgramClass,
                              int16_t nVendorType) override;
  com::HRESULT InsertNDenpyo2(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                              com::IDispatch* pInsNDfRegNDenpyo, int16_t vbUpdateJournalNum,
                              std::string_view bstrComputerName, std::string_view bstrProgramClass,
                              int16_t nVendorType, std::string_view bstrIdentity,
                              com::IDispatch** ppRetNDfh) override;
  com::HRESULT DeleteNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                              int16_t nNDfhConditionClass, std::string_view bstrComputerName,
                              std::string_view bstrNDfhProgramClass, int16_t nNDfhVendorType,
                              std::string_view bstrIdentity, int16_t vbLogical) override;
  com::HRESULT UpdateNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                              com::IDispatch* pUpNDfhRegNDenpyo, com::IDispatch* pUpNDfRegNDenpyo,
                              std::string_view bstrComputerName, std::string_view bstrProgramClass,
                              int16_t nVendorType, std::string_view bstrIdentity,
                              com::IDispatch** ppRetNDfh) override;
  com::HRESULT InsertTaxAdjust2(com::IDispatch* pInsTaxAdjust, std::string_view bstrComputerName,
                                std::string_view bstrProgramClass, int16_t nVendorType,
                                std::string_view bstrIdentity) override;
  com::HRESULT DeleteTaxAdjust2(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo, int32_t lOldID,
                                std::string_view bstrComputerName,
                                std::string_view bstrProgramClass, int16_t nNDfhVendorType,
                                int16_t vbLogical, std::string_view bstrIdentity) override;
  com::HRESULT ApproveDenpyo3(std::string_view bstrIndentity, int16_t nNDfhDkbn, int16_t vbApprove,
                              int32_t lNDfhID, std::string_view bstrUserID,
                              std::string_view bstrComputerName, std::string_view bstrProgramClass,
                              int16_t nVendorType, com::IDispatch** ppBusinessResult) override;
  com::HRESULT CheckLimitAmount2(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo,
                                 com::IDispatch* pNDfRegNDenpyo,
                                 com::IDispatch** ppNDfLimitAmount) override;
  com::HRESULT UpdateArrivalDate(int16_t nNDfhDkbn, int32_t lNDfhID, int32_t lNDfhYmd3,
                                 std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 std::string_view bstrIdentity,
                                 com::IDispatch** ppBusinessResult) override;
  com::HRESULT IsDeleteMeisai(int16_t nDkbn, int32_t lNJuchID, int32_t lNSykhID,
                              int16_t* pVarResult) override;
  com::HRESULT IsExistMotoDenp(int16_t nDkbn, int32_t lNJuchID, int16_t* pVarResult) override;
  com::HRESULT LockNDfRecord2(int32_t lJucID, int32_t lNDfID, int32_t lDfID, int32_t lDfID2,
                              std::string_view bstrProgramID, std::string_view bstrComputerName,
                              com::Variant* pRlockingInfoJuc, com::Variant* pRlockingInfoNDf,
                              com::Variant* pnRlockJucId, com::Variant* pnRlockNDfId,
                              com::Variant* pnRlockNDfId2, com::Variant* plRlocked) override;
  com::HRESULT UnlockNDfRecord2(int32_t lRlockJucID, int32_t lRlockNDfID,
                                int32_t lRlockNDfID2) override;
};

}  // namespace nuvndfregist
