#include "server/order/wrap/NJucRegistWrap.h"

namespace nuvnjucregist {
namespace {

using com::HRESULT;

// A new inner object per attempt: each attempt is a transaction of its own.
constexpr framework::FrontSetup kSetup{
    .writer = kClsidNUVONJucRegist,
    .reader = kClsidNUVONJucRead,
    .policy = {.freshInnerPerAttempt = true, .retryable = &CNJucRegistWrap::Retryable}};

}  // namespace

CNJucRegistWrap::CNJucRegistWrap() : CFrontBase(Identity(), kSetup) {}
CNJucRegistWrap::~CNJucRegistWrap() = default;

const framework::ComponentIdentity& CNJucRegistWrap::Identity() {
  static const framework::ComponentIdentity identity{
      kClsidNUVONJucRegistWrap, kProgIdNUVONJucRegistWrap, "NuvNJucRegistWrap"};
  return identity;
}

bool CNJucRegistWrap::Retryable(HRESULT hr) {
  return framework::RetryableUnlessRefused(
      hr, hr >= NJUCREG_E_MEMORY_ALLOC && hr <= NJUCREG_E_MST_NOT_EXIST_DEL, NJUCREG_E_PRG_LOCK);
}

// ---- Writing and numbering ----------------------------------------------------------------------

HRESULT CNJucRegistWrap::InsertNDenpyo(int16_t nNJuchDkbn, com::IDispatch* pInsNJuchRegNDenpyo,
                                       com::IDispatch* pInsNJucdRegNDenpyo,
                                       int16_t vbUpdateJournalNum,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       std::string_view bstrIdentity, com::IDispatch** ppRetNJuch) {
  return OutValueResult(Retry([&](INUVONJucRegist& inner) {
    return inner.InsertNDenpyo(nNJuchDkbn, pInsNJuchRegNDenpyo, pInsNJucdRegNDenpyo,
                               vbUpdateJournalNum, bstrProgramClass, nVendorType, bstrIdentity,
                               ppRetNJuch);
  }));
}

HRESULT CNJucRegistWrap::DeleteNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       std::string_view bstrIdentity) {
  return Retry([&](INUVONJucRegist& inner) {
    return inner.DeleteNDenpyo(lNJuchID, nNJuchDkbn, bstrProgramClass, nVendorType, bstrIdentity);
  });
}

HRESULT CNJucRegistWrap::UpdateNFusen(int32_t lNJuchID, int16_t nNJuchDkbn, int16_t nNJucdEda,
                                      int16_t nNJucdFusenFlag,
                                      std::string_view bstrNJucdFusenString,
                                      std::string_view bstrNJucdProgramClass,
                                      int16_t nNJucdVendorType, std::string_view bstrIdentity) {
  return Retry([&](INUVONJucRegist& inner) {
    return inner.UpdateNFusen(lNJuchID, nNJuchDkbn, nNJucdEda, nNJucdFusenFlag,
                              bstrNJucdFusenString, bstrNJucdProgramClass, nNJucdVendorType,
                              bstrIdentity);
  });
}

HRESULT CNJucRegistWrap::UpdateNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn,
                                       com::IDispatch* pUpNJuchRegNDenpyo,
                                       com::IDispatch* pUpNJucdRegNDenpyo,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       std::string_view bstrIdentity) {
  return Retry([&](INUVONJucRegist& inner) {
    return inner.UpdateNDenpyo(lNJuchID, nNJuchDkbn, pUpNJuchRegNDenpyo, pUpNJucdRegNDenpyo,
                               bstrProgramClass, nVendorType, bstrIdentity);
  });
}

HRESULT CNJucRegistWrap::GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) {
  return OutValueResult(
      Retry([&](INUVONJucRegist& inner) { return inner.GetNDenno(nDkbn, vbUpdate, plDenno); }));
}

HRESULT CNJucRegistWrap::UpdateNDenno(int16_t nDkbn, int32_t lDenno) {
  return Retry([&](INUVONJucRegist& inner) { return inner.UpdateNDenno(nDkbn, lDenno); });
}

HRESULT CNJucRegistWrap::ApproveDenpyo(std::string_view bstrIndentity, int16_t nNJuchDkbn,
                                       int16_t vbApprove, int32_t lNJuchID,
                                       const com::Variant& vUpdateTime,
                                       std::string_view bstrUserID) {
  return Retry([&](INUVONJucRegist& inner) {
    return inner.ApproveDenpyo(bstrIndentity, nNJuchDkbn, vbApprove, lNJuchID, vUpdateTime,
                               bstrUserID);
  });
}

HRESULT CNJucRegistWrap::DeleteNDenpyo2(int32_t lNJuchID, int16_t nNJuchDkbn,
                                        std::string_view bstrProgramClass, int16_t nVendorType,
                                        std::string_view bstrIdentity,
                                        int16_t vbIgnoreApprovalType) {
  return Retry([&](INUVONJucRegist& inner) {
    return inner.DeleteNDenpyo2(lNJuchID, nNJuchDkbn, bstrProgramClass, nVendorType, bstrIdentity,
                                vbIgnoreApprovalType);
  });
}

HRESULT CNJucRegistWrap::ApproveDenpyo2(
    std::string_view bstrIndentity, int16_t nNJuchDkbn, int16_t vbApprove, int32_t lNJuchID,
    const com::Variant& vUpdateTime, std::string_view bstrUserID, std::string_view bstrComputerName,
    std::string_view bstrProgramClass, int16_t nVendorType, com::IDispatch** ppBusinessResult) {
  return RetryAsIs([&](INUVONJucRegist& inner) {
    return inner.ApproveDenpyo2(bstrIndentity, nNJuchDkbn, vbApprove, lNJuchID, vUpdateTime,
                                bstrUserID, bstrComputerName, bstrProgramClass, nVendorType,
                                ppBusinessResult);
  });
}

HRESULT CNJucRegistWrap::CloseDenpyo(std::string_view bstrIndentity, int16_t nNJuchDkbn,
                                     int16_t vbClose, int32_t lNJuchID,
                                     const com::Variant& vUpdateTime, std::string_view bstrUserID,
                                     std::string_view bstrComputerName,
                                     std::string_view bstrProgramClass, int16_t nVendorType,
                                     com::IDispatch** ppBusinessResult) {
  return RetryAsIs([&](INUVONJucRegist& inner) {
    return inner.CloseDenpyo(bstrIndentity, nNJuchDkbn, vbClose, lNJuchID, vUpdateTime, bstrUserID,
                             bstrComputerName, bstrProgramClass, nVendorType, ppBusinessResult);
  });
}

HRESULT CNJucRegistWrap::DeleteNDenpyo3(int32_t lNJuchID, int16_t nNJuchDkbn,
                                        std::string_view bstrProgramClass, int16_t nVendorType,
                                        std::string_view bstrIdentity, int16_t vbIgnoreApprovalType,
                                        int16_t vbIgnoreCloseType) {
  return Retry([&](INUVONJucRegist& inner) {
    return inner.DeleteNDenpyo3(lNJuchID, nNJuchDkbn, bstrProgramClass, nVendorType, bstrIdentity,
                                vbIgnoreApprovalType, vbIgnoreCloseType);
  });
}

// ---- Reading ------------------------------------------------------------------------------------

HRESULT CNJucRegistWrap::GetNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn, com::Variant* pNJucRight,
                                    com::Variant* pNJucSts, com::Variant* pVarNJuchRegNDenpyo,
                                    com::Variant* pVarNJucdRegNDenpyo) {
  return ReadOnce([&](INUVONJucRead& inner) {
    return inner.GetNDenpyo(lNJuchID, nNJuchDkbn, pNJucRight, pNJucSts, pVarNJuchRegNDenpyo,
                            pVarNJucdRegNDenpyo);
  });
}

HRESULT CNJucRegistWrap::GetNJuchNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan,
                                       int16_t nBumon, int32_t lStdDate,
                                       com::IDispatch** ppNJuchNTmsm) {
  return ReadOnce([&](INUVONJucRead& inner) {
    return inner.GetNJuchNTmsm(nDkbn, lNTmsmOldID, nTan, nBumon, lStdDate, ppNJuchNTmsm);
  });
}

HRESULT CNJucRegistWrap::GetNJucdNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                                       com::IDispatch** ppNJucdNSmsm) {
  return ReadOnce([&](INUVONJucRead& inner) {
    return inner.GetNJucdNSmsm(nDkbn, pSiji, lStdDate, ppNJucdNSmsm);
  });
}

HRESULT CNJucRegistWrap::GetNJuchLastID(int16_t nDkbn, int32_t* plNJuchID) {
  return ReadOnce([&](INUVONJucRead& inner) { return inner.GetNJuchLastID(nDkbn, plNJuchID); });
}

HRESULT CNJucRegistWrap::GetNJuchPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNJuchID) {
  return ReadOnce(
      [&](INUVONJucRead& inner) { return inner.GetNJuchPrevID(nDkbn, pSiji, plNJuchID); });
}

HRESULT CNJucRegistWrap::GetNJuchNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNJuchID) {
  return ReadOnce(
      [&](INUVONJucRead& inner) { return inner.GetNJuchNextID(nDkbn, pSiji, plNJuchID); });
}

HRESULT CNJucRegistWrap::GetNJucNTaxRate(com::IDispatch** ppNJucNTaxRate) {
  return ReadOnce([&](INUVONJucRead& inner) { return inner.GetNJucNTaxRate(ppNJucNTaxRate); });
}

HRESULT CNJucRegistWrap::GetNJucDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                          com::IDispatch** ppNJucDispPrice) {
  return ReadOnce([&](INUVONJucRead& inner) {
    return inner.GetNJucDispPrice(nDkbn, lNTmsmOldID, lNSmsmOldID, ppNJucDispPrice);
  });
}

HRESULT CNJucRegistWrap::GetNJuchLastYmd(int16_t nDkbn, int32_t* plNJuchYmd1) {
  return ReadOnce([&](INUVONJucRead& inner) { return inner.GetNJuchLastYmd(nDkbn, plNJuchYmd1); });
}

HRESULT CNJucRegistWrap::GetNJucDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID,
                                          int32_t lStdDate, com::IDispatch** ppNJucDispZaiko) {
  return ReadOnce([&](INUVONJucRead& inner) {
    return inner.GetNJucDispZaiko(lNSmsmOldID, lNEmsSoOldID, lStdDate, ppNJucDispZaiko);
  });
}

HRESULT CNJucRegistWrap::GetLatestNJucMst(com::IDispatch* pNJuchRegNDenpyo,
                                          com::IDispatch* pNJucdRegNDenpyo,
                                          com::Variant* pVarNJuchRegNDenpyo,
                                          com::Variant* pVarNJucdRegNDenpyo) {
  return ReadOnce([&](INUVONJucRead& inner) {
    return inner.GetLatestNJucMst(pNJuchRegNDenpyo, pNJucdRegNDenpyo, pVarNJuchRegNDenpyo,
                                  pVarNJucdRegNDenpyo);
  });
}

HRESULT CNJucRegistWrap::GetNJucNMit(int16_t nDkbn, int32_t lMno, com::IDispatch* pNJuchRegNDenpyo,
                                     com::Variant* pVarNJuchRegNDenpyo,
                                     com::Variant* pVarNJucdRegNDenpyo) {
  return ReadOnce([&](INUVONJucRead& inner) {
    return inner.GetNJucNMit(nDkbn, lMno, pNJuchRegNDenpyo, pVarNJuchRegNDenpyo,
                             pVarNJucdRegNDenpyo);
  });
}

HRESULT CNJucRegistWrap::CheckHanyoDenno(int16_t nDkbn, int32_t lDenno, com::Variant* pVarResult) {
  return ReadOnce(
      [&](INUVONJucRead& inner) { return inner.CheckHanyoDenno(nDkbn, lDenno, pVarResult); });
}

HRESULT CNJucRegistWrap::IsDeleteMeisai(int16_t nDkbn, const com::SafeArray* psaId,
                                        int16_t* pVarResult) {
  return ReadOnce(
      [&](INUVONJucRead& inner) { return inner.IsDeleteMeisai(nDkbn, psaId, pVarResult); });
}

}  // namespace nuvnjucregist
