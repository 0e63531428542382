// CHanTehaiR: the reading class NUVOSVR.NUVOHanTehaiR of the arrangement slip server, a thin
// orchestrator. Each COM method (HanTehaiRInterface.h) runs the arrangement frame around a body
// (CHanTehaiBase::RunArrangement: a reading business call, the caller's user context asked for
// afresh, the per-call reset, the body, a refusal or a COM error turned into the method's result
// with error information, and the vote); out values are written only when the body succeeded.
// Bodies forward to the steps of their own files, handed what the steps share (ArrangementCall):
//
//   HanTehaiR.cpp              the frame and the six methods
//   HanTehaiReadSlip           GetDenpyo: the stored header and the lines of its purchase orders
//   HanTehaiReadMasters        the master columns of the header and of the lines
//   HanTehaiReadRefresh        GetLatestHanTehaiMst
//   HanTehaiReadNavigation     GetHanTehaiLastID, GetHanTehaiPrevID, GetHanTehaiNextID,
//                              GetHanTehaiLastYmd
//
// State: one caller at a time; nothing is kept between calls (CHanTehaiBase).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/Unknown.h"
#include "server/arrangement/HanTehaiRInterface.h"
#include "server/arrangement/common/HanTehaiBase.h"

namespace nuvhantehai {

class CHanTehaiR : public com::Object<CHanTehaiR, INUVOHanTehaiR, com::ISupportErrorInfo>,
                   public CHanTehaiBase {
 public:
  CHanTehaiR();
  ~CHanTehaiR() override;
  CHanTehaiR(const CHanTehaiR&) = delete;
  CHanTehaiR& operator=(const CHanTehaiR&) = delete;

  static const framework::ComponentIdentity& Identity();

  // ISupportErrorInfo: S_OK for INUVOHanTehaiR, S_FALSE for any other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

  // INUVOHanTehaiR (HanTehaiRInterface.h).
  com::HRESULT GetDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn, com::Variant* pDenpRight,
                         com::Variant* pDenpSts, com::Variant* pVarHanTehaiRegNDenpyo,
                         com::Variant* pVarHanTehaidRegNDenpyo) override;
  com::HRESULT GetHanTehaiLastID(int16_t nDkbn, int32_t* plHanTehaiID) override;
  com::HRESULT GetHanTehaiPrevID(int16_t nDkbn, com::IDispatch* pSiji,
                                 int32_t* plHanTehaiID) override;
  com::HRESULT GetHanTehaiNextID(int16_t nDkbn, com::IDispatch* pSiji,
                                 int32_t* plHanTehaiID) override;
  com::HRESULT GetHanTehaiLastYmd(int16_t nDkbn, int32_t* plHanTehaiYmd1) override;
  com::HRESULT GetLatestHanTehaiMst(com::IDispatch* pHanTehaiRegNDenpyo,
                                    com::IDispatch* pHanTehaidRegNDenpyo,
                                    com::Variant* pVarHanTehaiRegNDenpyo,
                                    com::Variant* pVarHanTehaidRegNDenpyo) override;

 private:
  // A method answering a value: E_POINTER for a null `out`; `out` written on success only.
  template <class Body>
  com::HRESULT Answer(std::string_view method, int32_t* out, Body&& body);
};

}  // namespace nuvhantehai
