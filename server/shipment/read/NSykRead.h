// CNSykRead: the reading class NUVOSVR.NUVONSykRead of the shipment slip server, a thin
// orchestrator. Each COM method (NSykReadInterface.h) runs the shipment frame around a body
// (CNSykRegistBase::RunShipment: a reading business call, the caller's user context asked for
// afresh, the per-call reset, the body, a refusal or a COM error turned into the method's result
// with error information, and the vote); out values are written only when the body succeeded.
// Bodies forward to the steps of their own files, handed what the steps share (ShipmentCall):
//
//   NSykRead.cpp            the frame and the fifteen methods
//   NSykReadLookups         GetNSykhNTmsm, GetNSykdNSmsm, GetNSykNTaxRate, GetNSykDispPrice,
//                           GetNSykDispZaiko, CheckLimitAmount: forwarded to the sales slip
//                           reader
//   NSykReadNavigation      GetNSykhLastID, GetNSykhPrevID, GetNSykhNextID, GetNSykhLastYmd,
//                           CheckHanyoDenno
//   NSykReadLineChecks      IsDeleteMeisai
//   NSykReadSlip            GetNDenpyo: the stored header (NSykReadHeader) and lines
//                           (NSykReadLines) with the rights, state and earliest sales date
//   NSykReadFromSource      GetNSykNJucNMit: a new slip from an order or an estimate
//   NSykReadRefresh         GetLatestNSykMst: a slip the screen holds brought up to the masters
//                           (header; its lines in NSykReadRefreshLines)
//
// State: one caller at a time; nothing is kept between calls (CNSykRegistBase).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/Unknown.h"
#include "server/shipment/NSykReadInterface.h"
#include "server/shipment/common/NSykRegistBase.h"

namespace nuvnsykregist {

class CNSykRead : public com::Object<CNSykRead, INUVONSykRead, com::ISupportErrorInfo>,
                  public CNSykRegistBase {
 public:
  CNSykRead();
  ~CNSykRead() override;
  CNSykRead(const CNSykRead&) = delete;
  CNSykRead& operator=(const CNSykRead&) = delete;

  static const framework::ComponentIdentity& Identity();

  // ISupportErrorInfo: S_OK for INUVONSykRead, S_FALSE for any other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVONSykRead (NSykReadInterface.h).
  com::HRESULT GetNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn, com::Variant* pMinimumNDfhYmd1,
                          com::Variant* pNSykRight, com::Variant* pNSykSts,
                          com::Variant* pVarNSykhRegNDenpyo,
                          com::Variant* pVarNSykdRegNDenpyo) override;
  com::HRESULT GetNSykhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan, int16_t nBumon,
                             int32_t lStdDate, com::IDispatch** ppNSykhNTmsm) override;
  com::HRESULT GetNSykdNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                             com::IDispatch** ppNSykdNSmsm) override;
  com::HRESULT GetNSykhLastID(int16_t nDkbn, int32_t* plNSykhID) override;
  com::HRESULT GetNSykhPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNSykhID) override;
  com::HRESULT GetNSykhNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNSykhID) override;
  com::HRESULT GetNSykNTaxRate(com::IDispatch** ppNSykNTaxRate) override;
  com::HRESULT GetNSykDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                com::IDispatch** ppNSykDispPrice) override;
  com::HRESULT GetNSykhLastYmd(int16_t nDkbn, int32_t* plNSykhYmd1) override;
  com::HRESULT GetNSykDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                com::IDispatch** ppNSykDispZaiko) override;
  com::HRESULT GetLatestNSykMst(com::IDispatch* pNSykhRegNDenpyo, com::IDispatch* pNSykdRegNDenpyo,
                                com::Variant* pVarNSykhRegNDenpyo,
                                com::Variant* pVarNSykdRegNDenpyo) override;
  com::HRESULT GetNSykNJucNMit(int16_t nDkbn, com::IDispatch* pNSykhRegNDenpyo,
                               com::Variant* pVarNSykhRegNDenpyo,
                               com::Variant* pVarNSykdRegNDenpyo) override;
  com::HRESULT CheckHanyoDenno(int16_t nDkbn, int32_t lDenno, com::Variant* pVarResult) override;
  com::HRESULT IsDeleteMeisai(int16_t nDkbn, int32_t lNJuchID, const com::SafeArray* psaId,
                              int16_t* pVarResult) override;
  com::HRESULT CheckLimitAmount(com::IDispatch* pNSykhRegNDenpyo, com::IDispatch* pNSykdRegNDenpyo,
                                com::IDispatch** ppNDfLimitAmount) override;

 private:
  // A method answering a value: E_POINTER for a null `out`; `out` written on success only.
  template <class T, class Body>
  com::HRESULT Answer(std::string_view method, T* out, Body&& body);
  // A lookup the sales slip reader answers: `body` answers its recordset and result code, which
  // becomes the method's (a success code other than S_OK included). The caller gets the
  // recordset's reference only when the call succeeded, null otherwise.
  template <class Body>
  com::HRESULT AnswerLookup(std::string_view method, com::IDispatch** out, Body&& body);
};

}  // namespace nuvnsykregist
