// CHanTehaiWrap (NUVOSVR.NUVOHanTehaiWrap): the retrying front of the arrangement slip server,
// the class its clients call (HanTehaiWrapInterface.h). It reads and writes nothing itself and
// casts no vote: every attempt goes to a new inner object, NUVOHanTehaiW for the writing and
// numbering methods, NUVOHanTehaiR for the reading ones, through the framework's front base
// (framework::CFrontBase): TranRetryNum attempts (at least one: a call that was never tried
// must not answer success), each on a new inner object and so a transaction of its own; every
// failure is tried again, reads and refusals included.
//
// A failing inner method is taken as its COM error (its code and the error information it set)
// and, when it ends the call, reported once more with no call context. A number, id or date and
// the written slip go out only with a success (ValueOnSuccess); the business result of the
// approval's last attempt goes out also with its failure.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/arrangement/HanTehaiRInterface.h"
#include "server/arrangement/HanTehaiWInterface.h"
#include "server/arrangement/HanTehaiWrapInterface.h"
#include "server/framework/FrontBase.h"

namespace nuvhantehai {

class CHanTehaiWrap : public framework::CFrontBase<CHanTehaiWrap, INUVOHanTehaiW, INUVOHanTehaiR,
                                                   INUVOHanTehaiWrap> {
 public:
  CHanTehaiWrap();
  ~CHanTehaiWrap() override;

  static const framework::ComponentIdentity& Identity();

  // INUVOHanTehaiWrap (HanTehaiWrapInterface.h).
  com::HRESULT InsertDenpyo(int16_t nHanTehaiDkbn, com::IDispatch* pInsHanTehaiRegNDenpyo,
                            com::IDispatch* pInsHanTehaidRegNDenpyo, int16_t vbUpdateJournalNum,
                            std::string_view bstrProgramClass, int16_t nVendorType,
                            std::string_view bstrIdentity, com::IDispatch** ppRetHanTehai) override;
  com::HRESULT DeleteDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                            std::string_view bstrProgramClass, int16_t nVendorType,
                            std::string_view bstrIdentity, int16_t vbIgnoreApprovalType) override {
    return Retry([&](INUVOHanTehaiW& inner) {
      return inner.DeleteDenpyo(lHanTehaiID, nHanTehaiDkbn, bstrProgramClass, nVendorType,
                                bstrIdentity, vbIgnoreApprovalType);
    });
  }

  com::HRESULT UpdateDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                            com::IDispatch* pUpHanTehaiRegNDenpyo,
                            com::IDispatch* pUpHanTehaidRegNDenpyo,
                            std::string_view bstrProgramClass, int16_t nVendorType,
                            std::string_view bstrIdentity) override {
    return Retry([&](INUVOHanTehaiW& inner) {
      return inner.UpdateDenpyo(lHanTehaiID, nHanTehaiDkbn, pUpHanTehaiRegNDenpyo,
                                pUpHanTehaidRegNDenpyo, bstrProgramClass, nVendorType,
                                bstrIdentity);
    });
  }

  com::HRESULT GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) override {
    return ValueOnSuccess(plDenno, [&](int32_t* number) {
      return Retry([&](INUVOHanTehaiW& inner) { return inner.GetNDenno(nDkbn, vbUpdate, number); });
    });
  }

  com::HRESULT UpdateNDenno(int16_t nDkbn, int32_t lDenno) override {
    return Retry([&](INUVOHanTehaiW& inner) { return inner.UpdateNDenno(nDkbn, lDenno); });
  }

  com::HRESULT GetDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn, com::Variant* pDenpRight,
                         com::Variant* pDenpSts, com::Variant* pVarHanTehaiRegNDenpyo,
                         com::Variant* pVarHanTehaidRegNDenpyo) override {
    return RetryRead([&](INUVOHanTehaiR& inner) {
      return inner.GetDenpyo(lHanTehaiID, nHanTehaiDkbn, pDenpRight, pDenpSts,
                             pVarHanTehaiRegNDenpyo, pVarHanTehaidRegNDenpyo);
    });
  }

  com::HRESULT GetHanTehaiLastID(int16_t nDkbn, int32_t* plHanTehaiID) override {
    return ValueOnSuccess(plHanTehaiID, [&](int32_t* id) {
      return RetryRead([&](INUVOHanTehaiR& inner) { return inner.GetHanTehaiLastID(nDkbn, id); });
    });
  }

  com::HRESULT GetHanTehaiPrevID(int16_t nDkbn, com::IDispatch* pSiji,
                                 int32_t* plHanTehaiID) override {
    return ValueOnSuccess(plHanTehaiID, [&](int32_t* id) {
      return RetryRead(
          [&](INUVOHanTehaiR& inner) { return inner.GetHanTehaiPrevID(nDkbn, pSiji, id); });
    });
  }

  com::HRESULT GetHanTehaiNextID(int16_t nDkbn, com::IDispatch* pSiji,
                                 int32_t* plHanTehaiID) override {
    return ValueOnSuccess(plHanTehaiID, [&](int32_t* id) {
      return RetryRead(
          [&](INUVOHanTehaiR& inner) { return inner.GetHanTehaiNextID(nDkbn, pSiji, id); });
    });
  }

  com::HRESULT GetHanTehaiLastYmd(int16_t nDkbn, int32_t* plHanTehaiYmd1) override {
    return ValueOnSuccess(plHanTehaiYmd1, [&](int32_t* date) {
      return RetryRead(
          [&](INUVOHanTehaiR& inner) { return inner.GetHanTehaiLastYmd(nDkbn, date); });
    });
  }

  com::HRESULT GetLatestHanTehaiMst(com::IDispatch* pHanTehaiRegNDenpyo,
                                    com::IDispatch* pHanTehaidRegNDenpyo,
                                    com::Variant* pVarHanTehaiRegNDenpyo,
                                    com::Variant* pVarHanTehaidRegNDenpyo) override {
    return RetryRead([&](INUVOHanTehaiR& inner) {
      return inner.GetLatestHanTehaiMst(pHanTehaiRegNDenpyo, pHanTehaidRegNDenpyo,
                                        pVarHanTehaiRegNDenpyo, pVarHanTehaidRegNDenpyo);
    });
  }

  com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nHanTehaiDkbn,
                             int16_t vbApprove, int32_t lHanTehaiID,
                             const com::Variant& vUpdateTime, com::IDispatch* pHacUpdateTimeInfo,
                             std::string_view bstrUserID, std::string_view bstrComputerName,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             com::IDispatch** ppBusinessResult) override;
};

}  // namespace nuvhantehai
