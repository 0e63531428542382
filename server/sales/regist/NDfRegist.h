// CNDfRegist: the registering class NUVOSVR.NUVONDfRegist of the sales slip server. Each COM
// method (NDfRegistInterface.h) runs the framework's frame around a body
// (framework::CBusinessObject::RunCall): a writing business call on the object's context, the
// caller's user context asked for afresh, the body run, a refusal or a COM error turned into the
// method's result with error information, and the vote. A body hands what the steps share
// (RegistCall, NDfRegistCall.h) to the step that drives the method; the steps call each other
// directly, handing the call on:
//
//   NDfRegistInsert            InsertNDenpyo(2): a new slip and its effects
//   NDfRegistUpdate            UpdateNDenpyo(2): a stored slip replaced by a new version
//   NDfRegistDelete            DeleteNDenpyo(2): the stored slip retired, its effects taken back
//   NDfRegistSaveSteps         the checks, journal slips and effects insert and update share
//   NDfRegistTaxAdjust         InsertTaxAdjust(2), DeleteTaxAdjust(2): tax adjustment slips
//   NDfRegistApproval          ApproveDenpyo(2, 3)
//   NDfRegistArrivalDate       UpdateArrivalDate: the arrival date of a stored sales slip
//   NDfRegistFlags             UpdateNFusen, UpdateNSumi, UpdateRequestFlg(ForRequest)
//   NDfRegistRecordLocks       LockNDfRecord(2), UnlockNDfRecord(2)
//   NDfRegistNumbering         GetNDenno, UpdateNDenno, GetNextUnusedDenno: numbering series
//   NDfRegistClientChecks      the client's texts and values
//
// and the steps they call: NDfRegistProjects (product and project caches, the tax code table),
// NDfRegistMasterChecks and NDfRegistLineMasters (the masters a slip names),
// NDfRegistAccountingLink, NDfRegistHeaderRow, NDfRegistDetailRecords, NDfRegistTaxLines,
// NDfRegistIncludedTax, NDfRegistRowWrites, NDfRegistRounding, NDfRegistLineAmounts,
// NDfRegistRemainChecks, NDfRegistStockBalance, NDfRegistOrderLinks, NDfRegistShipmentLinks,
// NDfRegistLinkedSlips, NDfRegistLinkedBalances(OnUpdate), NDfRegistLinkedReversal,
// NDfRegistOrderImages, NDfRegistApprovalLinks, NDfRegistApprovalStock, NDfRegistOffsetSlip.
// Each step's contract is on its declaration in its header. Steps run inside the calling
// method's business call and throw: a refusal as framework::StepFailure after storing its text
// (framework::RaiseStep), a failing component or recordset as com::ComError. Yes-or-no checks
// answer true (valid) or false and write nothing.
//
// State: one caller at a time (the object context serialises calls). Kept between calls, also
// across pooled activations: the caches of NDfRegistCaches.h, which the saving roads refill.
#pragma once

#include <string_view>

#include "platform/com/ErrorInfo.h"
#include "platform/com/Unknown.h"
#include "server/framework/BusinessObject.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/sales/regist/NDfRegistCaches.h"

namespace nuvndfregist {

struct RegistCall;

class CNDfRegist : public com::Object<CNDfRegist, INUVONDfRegist, com::ISupportErrorInfo>,
                   public framework::CBusinessObject {
 public:
  CNDfRegist();
  ~CNDfRegist() override;
  CNDfRegist(const CNDfRegist&) = delete;
  CNDfRegist& operator=(const CNDfRegist&) = delete;

  static const framework::ComponentIdentity& Identity();

  // ISupportErrorInfo: S_OK for INUVONDfRegist, S_FALSE for any other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVONDfRegist (NDfRegistInterface.h).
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
  com::HRESULT UpdateArrivalDate(int16_t nNDfhDkbn, int32_t lNDfhID, int32_t lNDfhYmd3,
                                 std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 std::string_view bstrIdentity,
                                 com::IDispatch** ppBusinessResult) override;
  com::HRESULT LockNDfRecord2(int32_t lJucID, int32_t lNDfID, int32_t lDfID, int32_t lDfID2,
                              std::string_view bstrProgramID, std::string_view bstrComputerName,
                              com::Variant* pRlockingInfoJuc, com::Variant* pRlockingInfoNDf,
                              com::Variant* pnRlockJucId, com::Variant* pnRlockNDfId,
                              com::Variant* pnRlockNDfId2, com::Variant* plRlocked) override;
  com::HRESULT UnlockNDfRecord2(int32_t lRlockJucID, int32_t lRlockNDfID,
                                int32_t lRlockNDfID2) override;

 private:
  // The frame of every method: runs `body` (answering the method's HRESULT) in a writing business
  // call on this object's context (framework::CBusinessObject::RunCall).
  template <class Body>
  com::HRESULT RunFrame(std::string_view method, Body&& body);
  // The frame of a method that saves a slip: `road(call, request, written)` with the request's
  // header and lines taken from their arguments; the header it wrote handed out through
  // `ppRetNDfh` only with the success that wrote it.
  template <class Request, class Road>
  com::HRESULT SaveSlip(std::string_view method, com::IDispatch* headerArgument,
                        com::IDispatch* detailsArgument, com::IDispatch** ppRetNDfh,
                        Request request, Road&& road);
  // The frame of a method answering a slip number: `number()` run, and its answer handed out
  // through `plDenno` only with the call's success.
  template <class Number>
  com::HRESULT AnswerNumber(std::string_view method, int32_t* plDenno, Number&& number);
  // What the steps share for one method call (NDfRegistCall.h).
  RegistCall Call();

  RegistCaches caches_;  // kept between calls (NDfRegistCaches.h)
};

}  // namespace nuvndfregist
