#include "server/shipment/wrap/NSykRegistWrap.h"

namespace nuvnsykregist {
namespace {

using com::HRESULT;

// A new inner object per attempt: each attempt is a transaction of its own, and no state of a
// failed attempt can leak into the next.
constexpr framework::FrontSetup kSetup{
    .writer = kClsidNUVONSykRegist,
    .reader = kClsidNUVONSykRead,
    .policy = {.freshInnerPerAttempt = true, .retryable = &CNSykRegistWrap::Retryable}};

}  // namespace

CNSykRegistWrap::CNSykRegistWrap() : CFrontBase(Identity(), kSetup) {}
CNSykRegistWrap::~CNSykRegistWrap() = default;

const framework::ComponentIdentity& CNSykRegistWrap::Identity() {
  static const framework::ComponentIdentity identity{
      kClsidNUVONSykRegistWrap, kProgIdNUVONSykRegistWrap, "NuvNSykRegistWrap"};
  return identity;
}

bool CNSykRegistWrap::Retryable(HRESULT hr) {
  return framework::RetryableUnlessRefused(
      hr, hr >= NSYKREG_E_MEMORY_ALLOC && hr <= NSYKREG_E_MST_NOT_EXIST_DEL, NSYKREG_E_PRG_LOCK);
}

// ---- Writing and numbering ----------------------------------------------------------------------

HRESULT CNSykRegistWrap::InsertNDenpyo(int16_t nNSykhDkbn, com::IDispatch* pInsNSykhRegNDenpyo,
                                       com::IDispatch* pInsNSykdRegNDenpyo,
                                       int16_t vbUpdateJournalNum,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       std::string_view bstrIdentity, com::IDispatch** ppRetNSykh) {
  return OutValueResult(Retry([&](INUVONSykRegist& inner) {
    return inner.InsertNDenpyo(nNSykhDkbn, pInsNSykhRegNDenpyo, pInsNSykdRegNDenpyo,
                               vbUpdateJournalNum, bstrProgramClass, nVendorType, bstrIdentity,
                               ppRetNSykh);
  }));
}

HRESULT CNSykRegistWrap::DeleteNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       std::string_view bstrIdentity, int16_t vbIgnoreApprovalType,
                                       int16_t vbIgnoreCloseType) {
  return Retry([&](INUVONSykRegist& inner) {
    return inner.DeleteNDenpyo(lNSykhID, nNSykhDkbn, bstrProgramClass, nVendorType, bstrIdentity,
                               vbIgnoreApprovalType, vbIgnoreCloseType);
  });
}

HRESULT CNSykRegistWrap::UpdateNFusen(int32_t lNSykhID, int16_t nNSykhDkbn, int16_t nNSykdEda,
                                      int16_t nNSykdFusenFlag,
                                      std::string_view bstrNSykdFusenString,
                                      std::string_view bstrNSykdProgramClass,
                                      int16_t nNSykdVendorType, std::string_view bstrIdentity) {
  return Retry([&](INUVONSykRegist& inner) {
    return inner.UpdateNFusen(lNSykhID, nNSykhDkbn, nNSykdEda, nNSykdFusenFlag,
                              bstrNSykdFusenString, bstrNSykdProgramClass, nNSykdVendorType,
                              bstrIdentity);
  });
}

HRESULT CNSykRegistWrap::UpdateNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn,
                                       com::IDispatch* pUpNSykhRegNDenpyo,
                                       com::IDispatch* pUpNSykdRegNDenpyo,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       std::string_view bstrIdentity) {
  return Retry([&](INUVONSykRegist& inner) {
    return inner.UpdateNDenpyo(lNSykhID, nNSykhDkbn, pUpNSykhRegNDenpyo, pUpNSykdRegNDenpyo,
                               bstrProgramClass, nVendorType, bstrIdentity);
  });
}

HRESULT CNSykRegistWrap::GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) {
  return OutValueResult(
      Retry([&](INUVONSykRegist& inner) { return inner.GetNDenno(nDkbn, vbUpdate, plDenno); }));
}

HRESULT CNSykRegistWrap::UpdateNDenno(int16_t nDkbn, int32_t lDenno) {
  return Retry([&](INUVONSykRegist& inner) { return inner.UpdateNDenno(nDkbn, lDenno); });
}

HRESULT CNSykRegistWrap::ApproveDenpyo(std::string_view bstrIndentity, int16_t nNSykhDkbn,
                                       int16_t vbApprove, int32_t lNSykhID,
                                       const com::Variant& vUpdateTime, std::string_view bstrUserID,
                                       std::string_view bstrComputerName,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       com::IDispatch** ppBusinessResult) {
  return OutValueResult(Retry([&](INUVONSykRegist& inner) {
    return inner.ApproveDenpyo(bstrIndentity, nNSykhDkbn, vbApprove, lNSykhID, vUpdateTime,
                               bstrUserID, bstrComputerName, bstrProgramClass, nVendorType,
                               ppBusinessResult);
  }));
}

HRESULT CNSykRegistWrap::CloseDenpyo(std::string_view bstrIndentity, int16_t nNSykhDkbn,
                                     int16_t vbClose, int32_t lNSykhID, int32_t lCloseDate,
                                     int16_t vbDisposal, int32_t lDisposalNTmsmOldID,
                                     int32_t lDisposaDate, int32_t lDisposalDenno,
                                     const com::Variant& vUpdateTime, std::string_view bstrUserID,
                                     std::string_view bstrComputerName,
                                     std::string_view bstrProgramClass, int16_t nVendorType,
                                     com::Variant* pvarNDfh, com::IDispatch** ppBusinessResult) {
  return OutValueResult(Retry([&](INUVONSykRegist& inner) {
    return inner.CloseDenpyo(bstrIndentity, nNSykhDkbn, vbClose, lNSykhID, lCloseDate, vbDisposal,
                             lDisposalNTmsmOldID, lDisposaDate, lDisposalDenno, vUpdateTime,
                             bstrUserID, bstrComputerName, bstrProgramClass, nVendorType, pvarNDfh,
                             ppBusinessResult);
  }));
}

// ---- Reading ------------------------------------------------------------------------------------

HRESULT CNSykRegistWrap::GetNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn,
                                    com::Variant* pMinimumNDfhYmd1, com::Variant* pNSykRight,
                                    com::Variant* pNSykSts, com::Variant* pVarNSykhRegNDenpyo,
                                    com::Variant* pVarNSykdRegNDenpyo) {
  return ReadOnce([&](INUVONSykRead& inner) {
    return inner.GetNDenpyo(lNSykhID, nNSykhDkbn, pMinimumNDfhYmd1, pNSykRight, pNSykSts,
                            pVarNSykhRegNDenpyo, pVarNSykdRegNDenpyo);
  });
}

HRESULT CNSykRegistWrap::GetNSykhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan,
                                       int16_t nBumon, int32_t lStdDate,
                                       com::IDispatch** ppNSykhNTmsm) {
  return ReadOnce([&](INUVONSykRead& inner) {
    return inner.GetNSykhNTmsm(nDkbn, lNTmsmOldID, nTan, nBumon, lStdDate, ppNSykhNTmsm);
  });
}

HRESULT CNSykRegistWrap::GetNSykdNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                                       com::IDispatch** ppNSykdNSmsm) {
  return ReadOnce([&](INUVONSykRead& inner) {
    return inner.GetNSykdNSmsm(nDkbn, pSiji, lStdDate, ppNSykdNSmsm);
  });
}

HRESULT CNSykRegistWrap::GetNSykhLastID(int16_t nDkbn, int32_t* plNSykhID) {
  return ReadOnce([&](INUVONSykRead& inner) { return inner.GetNSykhLastID(nDkbn, plNSykhID); });
}

HRESULT CNSykRegistWrap::GetNSykhPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNSykhID) {
  return ReadOnce(
      [&](INUVONSykRead& inner) { return inner.GetNSykhPrevID(nDkbn, pSiji, plNSykhID); });
}

HRESULT CNSykRegistWrap::GetNSykhNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNSykhID) {
  return ReadOnce(
      [&](INUVONSykRead& inner) { return inner.GetNSykhNextID(nDkbn, pSiji, plNSykhID); });
}

HRESULT CNSykRegistWrap::GetNSykNTaxRate(com::IDispatch** ppNSykNTaxRate) {
  return ReadOnce([&](INUVONSykRead& inner) { return inner.GetNSykNTaxRate(ppNSykNTaxRate); });
}

HRESULT CNSykRegistWrap::GetNSykDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                          com::IDispatch** ppNSykDispPrice) {
  return ReadOnce([&](INUVONSykRead& inner) {
    return inner.GetNSykDispPrice(nDkbn, lNTmsmOldID, lNSmsmOldID, ppNSykDispPrice);
  });
}

HRESULT CNSykRegistWrap::GetNSykhLastYmd(int16_t nDkbn, int32_t* plNSykhYmd1) {
  return ReadOnce([&](INUVONSykRead& inner) { return inner.GetNSykhLastYmd(nDkbn, plNSykhYmd1); });
}

HRESULT CNSykRegistWrap::GetNSykDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID,
                                          int32_t lStdDate, com::IDispatch** ppNSykDispZaiko) {
  return ReadOnce([&](INUVONSykRead& inner) {
    return inner.GetNSykDispZaiko(lNSmsmOldID, lNEmsSoOldID, lStdDate, ppNSykDispZaiko);
  });
}

HRESULT CNSykRegistWrap::GetLatestNSykMst(com::IDispatch* pNSykhRegNDenpyo,
                                          com::IDispatch* pNSykdRegNDenpyo,
                                          com::Variant* pVarNSykhRegNDenpyo,
                                          com::Variant* pVarNSykdRegNDenpyo) {
  return ReadOnce([&](INUVONSykRead& inner) {
    return inner.GetLatestNSykMst(pNSykhRegNDenpyo, pNSykdRegNDenpyo, pVarNSykhRegNDenpyo,
                                  pVarNSykdRegNDenpyo);
  });
}

HRESULT CNSykRegistWrap::GetNSykNJucNMit(int16_t nDkbn, com::IDispatch* pNSykhRegNDenpyo,
                                         com::Variant* pVarNSykhRegNDenpyo,
                                         com::Variant* pVarNSykdRegNDenpyo) {
  return ReadOnce([&](INUVONSykRead& inner) {
    return inner.GetNSykNJucNMit(nDkbn, pNSykhRegNDenpyo, pVarNSykhRegNDenpyo, pVarNSykdRegNDenpyo);
  });
}

HRESULT CNSykRegistWrap::CheckHanyoDenno(int16_t nDkbn, int32_t lDenno, com::Variant* pVarResult) {
  return ReadOnce(
      [&](INUVONSykRead& inner) { return inner.CheckHanyoDenno(nDkbn, lDenno, pVarResult); });
}

HRESULT CNSykRegistWrap::IsDeleteMeisai(int16_t nDkbn, int32_t lNJuchID,
                                        const com::SafeArray* psaId, int16_t* pVarResult) {
  return ReadOnce([&](INUVONSykRead& inner) {
    return inner.IsDeleteMeisai(nDkbn, lNJuchID, psaId, pVarResult);
  });
}

HRESULT CNSykRegistWrap::CheckLimitAmount(com::IDispatch* pNSykhRegNDenpyo,
                                          com::IDispatch* pNSykdRegNDenpyo,
                                          com::IDispatch** ppNDfLimitAmount) {
  return ReadOnce([&](INUVONSykRead& inner) {
    return inner.CheckLimitAmount(pNSykhRegNDenpyo, pNSykdRegNDenpyo, ppNDfLimitAmount);
  });
}

}  // namespace nuvnsykregist
