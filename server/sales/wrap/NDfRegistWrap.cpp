#include "server/sales/wrap/NDfRegistWrap.h"

namespace nuvndfregist {
namespace {

using com::HRESULT;

// A new inner object per attempt: each attempt is a transaction of its own.
constexpr framework::FrontSetup kSetup{.writer = kClsidNUVONDfRegist,
                                       .reader = kClsidNUVONDfRead,
                                       .policy = {.defaultTries = 5,
                                                  .defaultInterval = 500,
                                                  .freshInnerPerAttempt = true,
                                                  .retryable = &CNDfRegistWrap::Retryable}};

}  // namespace

CNDfRegistWrap::CNDfRegistWrap() : CFrontBase(Identity(), kSetup) {}
CNDfRegistWrap::~CNDfRegistWrap() = default;

const framework::ComponentIdentity& CNDfRegistWrap::Identity() {
  static const framework::ComponentIdentity identity{kClsidNUVONDfRegistWrap,
                                                     kProgIdNUVONDfRegistWrap, "NuvNDfRegistWrap"};
  return identity;
}

bool CNDfRegistWrap::Retryable(HRESULT hr) {
  // The module's codes are refusals of the slip, the input or the caller; only a program lock
  // held elsewhere may pass. The approval's rights refusal lies outside the enumeration.
  const bool ownCode =
      (hr >= NDFREG_E_MEMORY_ALLOC && hr <= NDFREG_E_APPROVE_DUP) || hr == NDFREG_E_APPROVE_RIGHT;
  return framework::RetryableUnlessRefused(hr, ownCode, NDFREG_E_PRG_LOCK);
}

// ---- Registering --------------------------------------------------------------------------------

HRESULT CNDfRegistWrap::InsertNDenpyo(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                                      com::IDispatch* pInsNDfRegNDenpyo, int16_t vbUpdateJournalNum,
                                      std::string_view bstrProgramClass, int16_t nVendorType,
                                      std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) {
  return OutValueResult(Retry([&](INUVONDfRegist& inner) {
    return inner.InsertNDenpyo(nNDfhDkbn, pInsNDfhRegNDenpyo, pInsNDfRegNDenpyo, vbUpdateJournalNum,
                               bstrProgramClass, nVendorType, bstrIdentity, ppRetNDfh);
  }));
}

HRESULT CNDfRegistWrap::DeleteNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                      int16_t nNDfhConditionClass,
                                      std::string_view bstrNDfhProgramClass,
                                      int16_t nNDfhVendorType, std::string_view bstrIdentity,
                                      int16_t vbLogical) {
  return Retry([&](INUVONDfRegist& inner) {
    return inner.DeleteNDenpyo(lNDfhID, lDfhID, nNDfhDkbn, nNDfhConditionClass,
                               bstrNDfhProgramClass, nNDfhVendorType, bstrIdentity, vbLogical);
  });
}

HRESULT CNDfRegistWrap::UpdateNFusen(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda,
                                     int16_t nNDfFusenFlag, std::string_view bstrNDfFusenString,
                                     std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                                     std::string_view bstrIdentity) {
  return Retry([&](INUVONDfRegist& inner) {
    return inner.UpdateNFusen(lNDfhID, nNDfhDkbn, nNDfEda, nNDfFusenFlag, bstrNDfFusenString,
                              bstrNDfProgramClass, nNDfhVendorType, bstrIdentity);
  });
}

HRESULT CNDfRegistWrap::UpdateNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                      com::IDispatch* pUpNDfhRegNDenpyo,
                                      com::IDispatch* pUpNDfRegNDenpyo,
                                      std::string_view bstrProgramClass, int16_t nVendorType,
                                      std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) {
  return OutValueResult(Retry([&](INUVONDfRegist& inner) {
    return inner.UpdateNDenpyo(lNDfhID, lDfhID, nNDfhDkbn, pUpNDfhRegNDenpyo, pUpNDfRegNDenpyo,
                               bstrProgramClass, nVendorType, bstrIdentity, ppRetNDfh);
  }));
}

HRESULT CNDfRegistWrap::GetNDenno(int16_t nDkbn, int16_t nDenku, int16_t vbUpdate,
                                  int32_t* plDenno) {
  return OutValueResult(Retry(
      [&](INUVONDfRegist& inner) { return inner.GetNDenno(nDkbn, nDenku, vbUpdate, plDenno); }));
}

HRESULT CNDfRegistWrap::UpdateNDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno) {
  return Retry([&](INUVONDfRegist& inner) { return inner.UpdateNDenno(nDkbn, nDenku, lDenno); });
}

HRESULT CNDfRegistWrap::InsertTaxAdjust(com::IDispatch* pInsTaxAdjust,
                                        std::string_view bstrProgramClass, int16_t nVendorType,
                                        std::string_view bstrIdentity) {
  return Retry([&](INUVONDfRegist& inner) {
    return inner.InsertTaxAdjust(pInsTaxAdjust, bstrProgramClass, nVendorType, bstrIdentity);
  });
}

HRESULT CNDfRegistWrap::DeleteTaxAdjust(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                        int32_t lOldID, std::string_view bstrProgramClass,
                                        int16_t nNDfhVendorType, int16_t vbLogical,
                                        std::string_view bstrIdentity) {
  return Retry([&](INUVONDfRegist& inner) {
    return inner.DeleteTaxAdjust(nDkbn, lNSstFrom, lNSstTo, lOldID, bstrProgramClass,
                                 nNDfhVendorType, vbLogical, bstrIdentity);
  });
}

HRESULT CNDfRegistWrap::LockNDfRecord(int32_t lJucID, int32_t lNDfID, int32_t lDfID,
                                      std::string_view bstrProgramID,
                                      std::string_view bstrComputerName,
                                      com::Variant* pRlockingInfoJuc,
                                      com::Variant* pRlockingInfoNDf, com::Variant* pnRlockJucId,
                                      com::Variant* pnRlockNDfId, com::Variant* plRlocked) {
  return OutValueResult(Retry([&](INUVONDfRegist& inner) {
    return inner.LockNDfRecord(lJucID, lNDfID, lDfID, bstrProgramID, bstrComputerName,
                               pRlockingInfoJuc, pRlockingInfoNDf, pnRlockJucId, pnRlockNDfId,
                               plRlocked);
  }));
}

HRESULT CNDfRegistWrap::UnlockNDfRecord(int32_t lRlockJucID, int32_t lRlockNDfID) {
  return Retry(
      [&](INUVONDfRegist& inner) { return inner.UnlockNDfRecord(lRlockJucID, lRlockNDfID); });
}

HRESULT CNDfRegistWrap::UpdateNSumi(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda,
                                    int16_t nNDfSumiFlg, std::string_view bstrNDfProgramClass,
                                    int16_t nNDfhVendorType, std::string_view bstrIdentity,
                                    int32_t* plResult) {
  return OutValueResult(Retry([&](INUVONDfRegist& inner) {
    return inner.UpdateNSumi(lNDfhID, nNDfhDkbn, nNDfEda, nNDfSumiFlg, bstrNDfProgramClass,
                             nNDfhVendorType, bstrIdentity, plResult);
  }));
}

HRESULT CNDfRegistWrap::UpdateRequestFlg(int32_t lNDfhID, int16_t nNDfhDkbn,
                                         int16_t nNDfhRequestFlg,
                                         std::string_view bstrNDfProgramClass,
                                         int16_t nNDfhVendorType, std::string_view strIdentity) {
  return OutValueResult(Retry([&](INUVONDfRegist& inner) {
    return inner.UpdateRequestFlg(lNDfhID, nNDfhDkbn, nNDfhRequestFlg, bstrNDfProgramClass,
                                  nNDfhVendorType, strIdentity);
  }));
}

HRESULT CNDfRegistWrap::UpdateRequestFlgForRequest(
    int16_t nKkbn, int32_t lNSstFrom, int32_t lNSstTo, int32_t lOldID, int16_t nRequestFlg,
    std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType, std::string_view bstrIdentity) {
  return OutValueResult(Retry([&](INUVONDfRegist& inner) {
    return inner.UpdateRequestFlgForRequest(nKkbn, lNSstFrom, lNSstTo, lOldID, nRequestFlg,
                                            bstrNDfProgramClass, nNDfhVendorType, bstrIdentity);
  }));
}

HRESULT CNDfRegistWrap::GetNextUnusedDenno(int32_t lDenno, int16_t nDkbn, int16_t nDenku,
                                           int16_t vbUpdate, int32_t* plDenno) {
  return OutValueResult(Retry([&](INUVONDfRegist& inner) {
    return inner.GetNextUnusedDenno(lDenno, nDkbn, nDenku, vbUpdate, plDenno);
  }));
}

HRESULT CNDfRegistWrap::ApproveDenpyo(std::string_view bstrIndentity, int16_t nNDfhDkbn,
                                      int16_t vbApprove, int32_t lNDfhID,
                                      std::string_view bstrUserID) {
  return Retry([&](INUVONDfRegist& inner) {
    return inner.ApproveDenpyo(bstrIndentity, nNDfhDkbn, vbApprove, lNDfhID, bstrUserID);
  });
}

HRESULT CNDfRegistWrap::ApproveDenpyo2(std::string_view bstrIndentity, int16_t nNDfhDkbn,
                                       int16_t vbApprove, int32_t lNDfhID,
                                       std::string_view bstrUserID,
                                       std::string_view bstrComputerName,
                                       std::string_view bstrProgramClass, int16_t nVendorType) {
  return Retry([&](INUVONDfRegist& inner) {
    return inner.ApproveDenpyo2(bstrIndentity, nNDfhDkbn, vbApprove, lNDfhID, bstrUserID,
                                bstrComputerName, bstrProgramClass, nVendorType);
  });
}

HRESULT CNDfRegistWrap::InsertNDenpyo2(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                                       com::IDispatch* pInsNDfRegNDenpyo,
                                       int16_t vbUpdateJournalNum,
                                       std::string_view bstrComputerName,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) {
  return OutValueResult(Retry([&](INUVONDfRegist& inner) {
    return inner.InsertNDenpyo2(nNDfhDkbn, pInsNDfhRegNDenpyo, pInsNDfRegNDenpyo,
                                vbUpdateJournalNum, bstrComputerName, bstrProgramClass, nVendorType,
                                bstrIdentity, ppRetNDfh);
  }));
}

HRESULT CNDfRegistWrap::DeleteNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                       int16_t nNDfhConditionClass,
                                       std::string_view bstrComputerName,
                                       std::string_view bstrNDfhProgramClass,
                                       int16_t nNDfhVendorType, std::string_view bstrIdentity,
                                       int16_t vbLogical) {
  return Retry([&](INUVONDfRegist& inner) {
    return inner.DeleteNDenpyo2(lNDfhID, lDfhID, nNDfhDkbn, nNDfhConditionClass, bstrComputerName,
                                bstrNDfhProgramClass, nNDfhVendorType, bstrIdentity, vbLogical);
  });
}

HRESULT CNDfRegistWrap::UpdateNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                       com::IDispatch* pUpNDfhRegNDenpyo,
                                       com::IDispatch* pUpNDfRegNDenpyo,
                                       std::string_view bstrComputerName,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) {
  return OutValueResult(Retry([&](INUVONDfRegist& inner) {
    return inner.UpdateNDenpyo2(lNDfhID, lDfhID, nNDfhDkbn, pUpNDfhRegNDenpyo, pUpNDfRegNDenpyo,
                                bstrComputerName, bstrProgramClass, nVendorType, bstrIdentity,
                                ppRetNDfh);
  }));
}

HRESULT CNDfRegistWrap::InsertTaxAdjust2(com::IDispatch* pInsTaxAdjust,
                                         std::string_view bstrComputerName,
                                         std::string_view bstrProgramClass, int16_t nVendorType,
                                         std::string_view bstrIdentity) {
  return Retry([&](INUVONDfRegist& inner) {
    return inner.InsertTaxAdjust2(pInsTaxAdjust, bstrComputerName, bstrProgramClass, nVendorType,
                                  bstrIdentity);
  });
}

HRESULT CNDfRegistWrap::DeleteTaxAdjust2(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                         int32_t lOldID, std::string_view bstrComputerName,
                                         std::string_view bstrProgramClass, int16_t nNDfhVendorType,
                                         int16_t vbLogical, std::string_view bstrIdentity) {
  return Retry([&](INUVONDfRegist& inner) {
    return inner.DeleteTaxAdjust2(nDkbn, lNSstFrom, lNSstTo, lOldID, bstrComputerName,
                                  bstrProgramClass, nNDfhVendorType, vbLogical, bstrIdentity);
  });
}

HRESULT CNDfRegistWrap::LockNDfRecord2(int32_t lJucID, int32_t lNDfID, int32_t lDfID,
                                       int32_t lDfID2, std::string_view bstrProgramID,
                                       std::string_view bstrComputerName,
                                       com::Variant* pRlockingInfoJuc,
                                       com::Variant* pRlockingInfoNDf, com::Variant* pnRlockJucId,
                                       com::Variant* pnRlockNDfId, com::Variant* pnRlockNDfId2,
                                       com::Variant* plRlocked) {
  return OutValueResult(Retry([&](INUVONDfRegist& inner) {
    return inner.LockNDfRecord2(lJucID, lNDfID, lDfID, lDfID2, bstrProgramID, bstrComputerName,
                                pRlockingInfoJuc, pRlockingInfoNDf, pnRlockJucId, pnRlockNDfId,
                                pnRlockNDfId2, plRlocked);
  }));
}

HRESULT CNDfRegistWrap::UnlockNDfRecord2(int32_t lRlockJucID, int32_t lRlockNDfID,
                                         int32_t lRlockNDfID2) {
  return Retry([&](INUVONDfRegist& inner) {
    return inner.UnlockNDfRecord2(lRlockJucID, lRlockNDfID, lRlockNDfID2);
  });
}

// ---- Registering, failures answered as they are -------------------------------------------------

HRESULT CNDfRegistWrap::ApproveDenpyo3(std::string_view bstrIndentity, int16_t nNDfhDkbn,
                                       int16_t vbApprove, int32_t lNDfhID,
                                       std::string_view bstrUserID,
                                       std::string_view bstrComputerName,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       com::IDispatch** ppBusinessResult) {
  return RetryAsIs([&](INUVONDfRegist& inner) {
    return inner.ApproveDenpyo3(bstrIndentity, nNDfhDkbn, vbApprove, lNDfhID, bstrUserID,
                                bstrComputerName, bstrProgramClass, nVendorType, ppBusinessResult);
  });
}

HRESULT CNDfRegistWrap::UpdateArrivalDate(int16_t nNDfhDkbn, int32_t lNDfhID, int32_t lNDfhYmd3,
                                          std::string_view bstrComputerName,
                                          std::string_view bstrProgramClass, int16_t nVendorType,
                                          std::string_view bstrIdentity,
                                          com::IDispatch** ppBusinessResult) {
  return RetryAsIs([&](INUVONDfRegist& inner) {
    return inner.UpdateArrivalDate(nNDfhDkbn, lNDfhID, lNDfhYmd3, bstrComputerName,
                                   bstrProgramClass, nVendorType, bstrIdentity, ppBusinessResult);
  });
}

// ---- Reading ------------------------------------------------------------------------------------

HRESULT CNDfRegistWrap::GetNDenpyo(int32_t lNDfhOldID, int32_t lNDfhID, int16_t nNDfhDkbn,
                                   com::Variant* pNDenpRight, com::Variant* pNDenpSts,
                                   com::Variant* pSiwakeSts, com::Variant* pVarNDfhRegNDenpyo,
                                   com::Variant* pVarNDfRegNDenpyo) {
  return ReadOnce([&](INUVONDfRead& inner) {
    return inner.GetNDenpyo(lNDfhOldID, lNDfhID, nNDfhDkbn, pNDenpRight, pNDenpSts, pSiwakeSts,
                            pVarNDfhRegNDenpyo, pVarNDfRegNDenpyo);
  });
}

HRESULT CNDfRegistWrap::GetNDfhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan,
                                     int16_t nBumon, int32_t lStdDate,
                                     com::IDispatch** ppNDfhNTmsm) {
  return ReadOnce([&](INUVONDfRead& inner) {
    return inner.GetNDfhNTmsm(nDkbn, lNTmsmOldID, nTan, nBumon, lStdDate, ppNDfhNTmsm);
  });
}

HRESULT CNDfRegistWrap::GetNDfNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                                    com::IDispatch** ppNDfNSmsm) {
  return ReadOnce(
      [&](INUVONDfRead& inner) { return inner.GetNDfNSmsm(nDkbn, pSiji, lStdDate, ppNDfNSmsm); });
}

HRESULT CNDfRegistWrap::GetNDfhLastOldID(int16_t nDkbn, int32_t* plNDfhOldID) {
  return ReadOnce([&](INUVONDfRead& inner) { return inner.GetNDfhLastOldID(nDkbn, plNDfhOldID); });
}

HRESULT CNDfRegistWrap::GetNDfhPrevOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                         int32_t* plNDfhOldID) {
  return ReadOnce(
      [&](INUVONDfRead& inner) { return inner.GetNDfhPrevOldID(nDkbn, pSiji, plNDfhOldID); });
}

HRESULT CNDfRegistWrap::GetNDfhNextOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                         int32_t* plNDfhOldID) {
  return ReadOnce(
      [&](INUVONDfRead& inner) { return inner.GetNDfhNextOldID(nDkbn, pSiji, plNDfhOldID); });
}

HRESULT CNDfRegistWrap::GetNDfNTaxRate(com::IDispatch** ppNDfNTaxRate) {
  return ReadOnce([&](INUVONDfRead& inner) { return inner.GetNDfNTaxRate(ppNDfNTaxRate); });
}

HRESULT CNDfRegistWrap::GetNDfDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                        com::IDispatch** ppNDfDispPrice) {
  return ReadOnce([&](INUVONDfRead& inner) {
    return inner.GetNDfDispPrice(nDkbn, lNTmsmOldID, lNSmsmOldID, ppNDfDispPrice);
  });
}

HRESULT CNDfRegistWrap::GetNDfhLastYmd(int16_t nDkbn, int32_t* plNDfhYmd1) {
  return ReadOnce([&](INUVONDfRead& inner) { return inner.GetNDfhLastYmd(nDkbn, plNDfhYmd1); });
}

HRESULT CNDfRegistWrap::CheckLimitAmount(com::IDispatch* pNDfhRegNDenpyo,
                                         com::IDispatch** ppNDfLimitAmount) {
  return ReadOnce([&](INUVONDfRead& inner) {
    return inner.CheckLimitAmount(pNDfhRegNDenpyo, ppNDfLimitAmount);
  });
}

HRESULT CNDfRegistWrap::GetNDfDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                        com::IDispatch** ppNDfDispZaiko) {
  return ReadOnce([&](INUVONDfRead& inner) {
    return inner.GetNDfDispZaiko(lNSmsmOldID, lNEmsSoOldID, lStdDate, ppNDfDispZaiko);
  });
}

HRESULT CNDfRegistWrap::GetLatestNDfMst(com::IDispatch* pNDfhRegNDenpyo,
                                        com::IDispatch* pNDfRegNDenpyo,
                                        com::Variant* pVarNDfhRegNDenpyo,
                                        com::Variant* pVarNDfRegNDenpyo) {
  return ReadOnce([&](INUVONDfRead& inner) {
    return inner.GetLatestNDfMst(pNDfhRegNDenpyo, pNDfRegNDenpyo, pVarNDfhRegNDenpyo,
                                 pVarNDfRegNDenpyo);
  });
}

HRESULT CNDfRegistWrap::CheckDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno,
                                   com::Variant* pVarResult) {
  return ReadOnce(
      [&](INUVONDfRead& inner) { return inner.CheckDenno(nDkbn, nDenku, lDenno, pVarResult); });
}

HRESULT CNDfRegistWrap::GetNDfNMitNJuc(int16_t nDkbn, int32_t lNDfMJno,
                                       com::IDispatch* pNDfhRegNDenpyo,
                                       com::Variant* pVarNDfhRegNDenpyo,
                                       com::Variant* pVarNDfRegNDenpyo) {
  return ReadOnce([&](INUVONDfRead& inner) {
    return inner.GetNDfNMitNJuc(nDkbn, lNDfMJno, pNDfhRegNDenpyo, pVarNDfhRegNDenpyo,
                                pVarNDfRegNDenpyo);
  });
}

HRESULT CNDfRegistWrap::GetNDfHKKEKmk(int32_t lHKKmkEntryKind, int32_t lHKKmkEntryPattern,
                                      int32_t lStdDate, com::IDispatch** ppNDfHKKEKmk) {
  return ReadOnce([&](INUVONDfRead& inner) {
    return inner.GetNDfHKKEKmk(lHKKmkEntryKind, lHKKmkEntryPattern, lStdDate, ppNDfHKKEKmk);
  });
}

HRESULT CNDfRegistWrap::GetNDfHKKEKmkEx(com::IDispatch* pSiji, int32_t lStdDate,
                                        com::IDispatch** ppNDfHKKEKmk) {
  return ReadOnce(
      [&](INUVONDfRead& inner) { return inner.GetNDfHKKEKmkEx(pSiji, lStdDate, ppNDfHKKEKmk); });
}

HRESULT CNDfRegistWrap::CheckHanyoDenno(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo,
                                        int32_t lDenno, com::Variant* pVarResult) {
  return ReadOnce([&](INUVONDfRead& inner) {
    return inner.CheckHanyoDenno(nDkbn, pNDfhRegNDenpyo, lDenno, pVarResult);
  });
}

HRESULT CNDfRegistWrap::CheckLimitAmount2(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo,
                                          com::IDispatch* pNDfRegNDenpyo,
                                          com::IDispatch** ppNDfLimitAmount) {
  return ReadOnce([&](INUVONDfRead& inner) {
    return inner.CheckLimitAmount2(nDkbn, pNDfhRegNDenpyo, pNDfRegNDenpyo, ppNDfLimitAmount);
  });
}

HRESULT CNDfRegistWrap::IsDeleteMeisai(int16_t nDkbn, int32_t lNJuchID, int32_t lNSykhID,
                                       int16_t* pVarResult) {
  return ReadOnce([&](INUVONDfRead& inner) {
    return inner.IsDeleteMeisai(nDkbn, lNJuchID, lNSykhID, pVarResult);
  });
}

HRESULT CNDfRegistWrap::IsExistMotoDenp(int16_t nDkbn, int32_t lNJuchID, int16_t* pVarResult) {
  return ReadOnce(
      [&](INUVONDfRead& inner) { return inner.IsExistMotoDenp(nDkbn, lNJuchID, pVarResult); });
}

}  // namespace nuvndfregist
