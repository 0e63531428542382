// CNJucRead: the reading class NUVOSVR.NUVONJucRead of the order slip server, a thin
// orchestrator. Each COM method (NJucReadInterface.h) runs the framework's frame around a body
// (framework::CBusinessObject::RunCall): a reading business call, the caller's user context
// asked for afresh, the body run, a refusal or a COM error turned into the method's result with
// error information, and the vote; out values are written only when the body succeeded. Bodies
// forward to the steps of their own files, handed what the steps share (OrderCall):
//
//   NJucRead.cpp            the frame and the fourteen methods
//   NJucReadLookups         GetNJuchNTmsm, GetNJucdNSmsm, GetNJucNTaxRate, GetNJucDispPrice,
//                           GetNJucDispZaiko: forwarded to the sales slip reader
//   NJucReadNavigation      GetNJuchLastID, GetNJuchPrevID, GetNJuchNextID, GetNJuchLastYmd,
//                           CheckHanyoDenno
//   NJucReadLineChecks      IsDeleteMeisai
//   NJucReadSlip            GetNDenpyo: the stored header (NJucReadHeader) and lines
//                           (NJucReadLines) with the rights and state
//   NJucReadRefresh         GetLatestNJucMst: a screen's slip refreshed from the masters
//   NJucReadProjects        the slip's projects, loaded into projects_ by every road
//   NJucReadFromEstimate    GetNJucNMit: an order slip built from an estimate, by the steps
//                           NJucReadEstimateHeader, NJucReadEstimateLines (with
//                           NJucReadEstimateMasters and NJucReadEstimateLineTax),
//                           NJucReadBuiltTax and NJucReadSlipTotals
//
// State: one caller at a time; nothing is kept between calls.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/Unknown.h"
#include "server/framework/BusinessObject.h"
#include "server/framework/PJManager.h"
#include "server/order/NJucReadInterface.h"

namespace nuvnjucregist {

struct OrderCall;

class CNJucRead : public com::Object<CNJucRead, INUVONJucRead, com::ISupportErrorInfo>,
                  public framework::CBusinessObject {
 public:
  CNJucRead();
  ~CNJucRead() override;
  CNJucRead(const CNJucRead&) = delete;
  CNJucRead& operator=(const CNJucRead&) = delete;

  static const framework::ComponentIdentity& Identity();

  // ISupportErrorInfo: S_OK for INUVONJucRead, S_FALSE for any other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVONJucRead (NJucReadInterface.h).
  com::HRESULT GetNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn, com::Variant* pNJucRight,
                          com::Variant* pNJucSts, com::Variant* pVarNJuchRegNDenpyo,
                          com::Variant* pVarNJucdRegNDenpyo) override;
  com::HRESULT GetNJuchNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan, int16_t nBumon,
                             int32_t lStdDate, com::IDispatch** ppNJuchNTmsm) override;
  com::HRESULT GetNJucdNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                             com::IDispatch** ppNJucdNSmsm) override;
  com::HRESULT GetNJuchLastID(int16_t nDkbn, int32_t* plNJuchID) override;
  com::HRESULT GetNJuchPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNJuchID) override;
  com::HRESULT GetNJuchNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNJuchID) override;
  com::HRESULT GetNJucNTaxRate(com::IDispatch** ppNJucNTaxRate) override;
  com::HRESULT GetNJucDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                com::IDispatch** ppNJucDispPrice) override;
  com::HRESULT GetNJuchLastYmd(int16_t nDkbn, int32_t* plNJuchYmd1) override;
  com::HRESULT GetNJucDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                com::IDispatch** ppNJucDispZaiko) override;
  com::HRESULT GetLatestNJucMst(com::IDispatch* pNJuchRegNDenpyo, com::IDispatch* pNJucdRegNDenpyo,
                                com::Variant* pVarNJuchRegNDenpyo,
                                com::Variant* pVarNJucdRegNDenpyo) override;
  com::HRESULT GetNJucNMit(int16_t nDkbn, int32_t lMno, com::IDispatch* pNJuchRegNDenpyo,
                           com::Variant* pVarNJuchRegNDenpyo,
                           com::Variant* pVarNJucdRegNDenpyo) override;
  com::HRESULT CheckHanyoDenno(int16_t nDkbn, int32_t lDenno, com::Variant* pVarResult) override;
  com::HRESULT IsDeleteMeisai(int16_t nDkbn, const com::SafeArray* psaId,
                              int16_t* pVarResult) override;

 private:
  // The frame of a reading method: `body` takes the call its steps share.
  template <class Body>
  com::HRESULT RunReader(std::string_view method, Body&& body);
  // A method answering a value: E_POINTER for a null `out`; `out` written on success only.
  template <class T, class Body>
  com::HRESULT Answer(std::string_view method, T* out, Body&& body);
  // The same for a recordset handed out as DISPATCH: `body` answers it held (a ComPtr); the
  // caller gets its reference only when the call succeeded, null otherwise.
  template <class Body>
  com::HRESULT AnswerRows(std::string_view method, com::IDispatch** out, Body&& body);

  // ---- Reading a stored slip and refreshing one from the masters (GetNDenpyo, GetLatestNJucMst)
  // The projects of the slip being answered (NJucReadProjects): reloaded by every road before it
  // reads a project field, so nothing of an earlier call is seen.
  framework::CPJManager projects_;
};

}  // namespace nuvnjucregist
