// CNSykRegistWrap (NUVOSVR.NUVONSykRegistWrap): the retrying front of the shipment slip server,
// the class the screens call (NSykRegistWrapInterface.h). It reads and writes nothing itself and
// casts no vote: every call goes to a new inner object, NUVONSykRegist for the writing and
// numbering methods, NUVONSykRead for the reading ones, through the framework's front base
// (framework::CFrontBase):
//
//   writing and numbering   TranRetryNum attempts (at least one), each on a new inner object and
//                           so a transaction of its own; a refusal that cannot change is answered
//                           at once (Retryable)
//   reading                 one attempt
//
// A failing inner method is taken as its COM error (its code and the error information it set)
// and, when it ends the call, reported once more with no call context.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/framework/FrontBase.h"
#include "server/shipment/NSykReadInterface.h"
#include "server/shipment/NSykRegistInterface.h"
#include "server/shipment/NSykRegistWrapInterface.h"

namespace nuvnsykregist {

// Forwards the calls of the public interface to an inner object by wrapping each one in a lambda
// and handing it to the base class. Retry takes lambdas on INUVONSykRegist and may run them
// several times; ReadOnce takes lambdas on INUVONSykRead and runs them once. The base, which
// receives this class as its first template argument, supplies the inner object and turns the
// outcome into the returned HRESULT. The class adds no data members, so nothing is carried here
// from one call to the next. Arguments are captured by reference and passed on unchecked and
// unchanged.
class CNSykRegistWrap : public framework::CFrontBase<CNSykRegistWrap, INUVONSykRegist,
                                                     INUVONSykRead, INUVONSykRegistWrap> {
 public:
  // Passes Identity() and the constant setup to the base. The setup names the class ids of the
  // writing and reading inner objects, asks for a fresh inner object per attempt and installs
  // Retryable as the test after a failure.
  CNSykRegistWrap();
  ~CNSykRegistWrap() override;

  // Static because the constructor calls it while the base is still being built. It returns a
  // reference to a function-local static, created on the first call and shared by the instances.
  static const framework::ComponentIdentity& Identity();

  // Whether a failed write is worth another attempt: not for the module's refusals (but the
  // program lock held elsewhere), E_NOTIMPL, E_POINTER and E_INVALIDARG.
  static bool Retryable(com::HRESULT hr);

  // INUVONSykRegistWrap (NSykRegistWrapInterface.h).
  com::HRESULT InsertNDenpyo(int16_t nNSykhDkbn, com::IDispatch* pInsNSykhRegNDenpyo,
                             com::IDispatch* pInsNSykdRegNDenpyo, int16_t vbUpdateJournalNum,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity, com::IDispatch** ppRetNSykh) override {
    // With TranRetryNum at 3, two failures that Retryable accepts lead to a third attempt, whose
    // result is the answer; a refusal on the first attempt comes back after that one. The lambda
    // can run more than once, so it must only forward: anything it changed in the captured
    // arguments would be seen by the next attempt. Both input objects are the same pointers in
    // each attempt.
    return Retry([&](INUVONSykRegist& inner) {
      return inner.InsertNDenpyo(nNSykhDkbn, pInsNSykhRegNDenpyo, pInsNSykdRegNDenpyo,
                                 vbUpdateJournalNum, bstrProgramClass, nVendorType, bstrIdentity,
                                 ppRetNSykh);
    });
  }

  com::HRESULT DeleteNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity, int16_t vbIgnoreApprovalType,
                             int16_t vbIgnoreCloseType) override {
    // The two vbIgnore arguments are both int16_t and adjacent, so a swap would compile; keep
    // approval before close, as the inner method takes them.
    return Retry([&](INUVONSykRegist& inner) {
      return inner.DeleteNDenpyo(lNSykhID, nNSykhDkbn, bstrProgramClass, nVendorType, bstrIdentity,
                                 vbIgnoreApprovalType, vbIgnoreCloseType);
    });
  }

  com::HRESULT UpdateNFusen(int32_t lNSykhID, int16_t nNSykhDkbn, int16_t nNSykdEda,
                            int16_t nNSykdFusenFlag, std::string_view bstrNSykdFusenString,
                            std::string_view bstrNSykdProgramClass, int16_t nNSykdVendorType,
                            std::string_view bstrIdentity) override {
    // nNSykhDkbn, nNSykdEda and nNSykdFusenFlag share one type and stand side by side, so only
    // their order tells slip kind, line number and flag apart.
    return Retry([&](INUVONSykRegist& inner) {
      return inner.UpdateNFusen(lNSykhID, nNSykhDkbn, nNSykdEda, nNSykdFusenFlag,
                                bstrNSykdFusenString, bstrNSykdProgramClass, nNSykdVendorType,
                                bstrIdentity);
    });
  }

  com::HRESULT UpdateNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn,
                             com::IDispatch* pUpNSykhRegNDenpyo, com::IDispatch* pUpNSykdRegNDenpyo,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity) override {
    // The slip is named by ID and kind besides the two input objects. Unlike InsertNDenpyo there
    // is no output object, so the HRESULT is the whole answer.
    return Retry([&](INUVONSykRegist& inner) {
      return inner.UpdateNDenpyo(lNSykhID, nNSykhDkbn, pUpNSykhRegNDenpyo, pUpNSykdRegNDenpyo,
                                 bstrProgramClass, nVendorType, bstrIdentity);
    });
  }

  com::HRESULT GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) override {
    // Goes through Retry in spite of its Get name: numbering counts as writing and belongs to
    // INUVONSykRegist. Moving it to ReadOnce would not compile, since that hands out the reading
    // interface.
    return Retry([&](INUVONSykRegist& inner) { return inner.GetNDenno(nDkbn, vbUpdate, plDenno); });
  }

  com::HRESULT UpdateNDenno(int16_t nDkbn, int32_t lDenno) override {
    // A repeated attempt passes the same lDenno again; the number is not advanced between attempts
    // here.
    return Retry([&](INUVONSykRegist& inner) { return inner.UpdateNDenno(nDkbn, lDenno); });
  }

  com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nNSykhDkbn, int16_t vbApprove,
                             int32_t lNSykhID, const com::Variant& vUpdateTime,
                             std::string_view bstrUserID, std::string_view bstrComputerName,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             com::IDispatch** ppBusinessResult) override {
    // The identity comes first here, while InsertNDenpyo, DeleteNDenpyo and UpdateNDenpyo take it
    // last. As the texts are all string_view, an argument in the wrong place would not be noticed
    // by the compiler. vUpdateTime stays the caller's value in each attempt and is not refreshed
    // after a failure.
    return Retry([&](INUVONSykRegist& inner) {
      return inner.ApproveDenpyo(bstrIndentity, nNSykhDkbn, vbApprove, lNSykhID, vUpdateTime,
                                 bstrUserID, bstrComputerName, bstrProgramClass, nVendorType,
                                 ppBusinessResult);
    });
  }

  com::HRESULT CloseDenpyo(std::string_view bstrIndentity, int16_t nNSykhDkbn, int16_t vbClose,
                           int32_t lNSykhID, int32_t lCloseDate, int16_t vbDisposal,
                           int32_t lDisposalNTmsmOldID, int32_t lDisposaDate,
                           int32_t lDisposalDenno, const com::Variant& vUpdateTime,
                           std::string_view bstrUserID, std::string_view bstrComputerName,
                           std::string_view bstrProgramClass, int16_t nVendorType,
                           com::Variant* pvarNDfh, com::IDispatch** ppBusinessResult) override {
    // Sixteen arguments are passed by position, and the integer ones convert into each other
    // silently, so check the order against the inner interface when changing the list. There are
    // two outputs, pvarNDfh and ppBusinessResult, both written by the inner method and not by this
    // class.
    return Retry([&](INUVONSykRegist& inner) {
      return inner.CloseDenpyo(bstrIndentity, nNSykhDkbn, vbClose, lNSykhID, lCloseDate, vbDisposal,
                               lDisposalNTmsmOldID, lDisposaDate, lDisposalDenno, vUpdateTime,
                               bstrUserID, bstrComputerName, bstrProgramClass, nVendorType,
                               pvarNDfh, ppBusinessResult);
    });
  }

  com::HRESULT GetNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn, com::Variant* pMinimumNDfhYmd1,
                          com::Variant* pNSykRight, com::Variant* pNSykSts,
                          com::Variant* pVarNSykhRegNDenpyo,
                          com::Variant* pVarNSykdRegNDenpyo) override {
    // The lambda takes INUVONSykRead, the interface of the reading inner object. A failure is
    // returned after this single attempt, without asking Retryable. The five Variant outputs have
    // one type, so their order matters.
    return ReadOnce([&](INUVONSykRead& inner) {
      return inner.GetNDenpyo(lNSykhID, nNSykhDkbn, pMinimumNDfhYmd1, pNSykRight, pNSykSts,
                              pVarNSykhRegNDenpyo, pVarNSykdRegNDenpyo);
    });
  }

  com::HRESULT GetNSykhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan, int16_t nBumon,
                             int32_t lStdDate, com::IDispatch** ppNSykhNTmsm) override {
    // nTan and nBumon are both int16_t and adjacent; a swap would compile and send each value to
    // the other's place.
    return ReadOnce([&](INUVONSykRead& inner) {
      return inner.GetNSykhNTmsm(nDkbn, lNTmsmOldID, nTan, nBumon, lStdDate, ppNSykhNTmsm);
    });
  }

  com::HRESULT GetNSykdNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                             com::IDispatch** ppNSykdNSmsm) override {
    // pSiji is handed on as a bare IDispatch pointer; neither its type nor null is tested here, so
    // the inner method's answer to a bad one is what the caller sees.
    return ReadOnce([&](INUVONSykRead& inner) {
      return inner.GetNSykdNSmsm(nDkbn, pSiji, lStdDate, ppNSykdNSmsm);
    });
  }

  com::HRESULT GetNSykhLastID(int16_t nDkbn, int32_t* plNSykhID) override {
    // The ID comes back through plNSykhID; the return value only tells whether the call worked.
    return ReadOnce([&](INUVONSykRead& inner) { return inner.GetNSykhLastID(nDkbn, plNSykhID); });
  }

  com::HRESULT GetNSykhPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNSykhID) override {
    // Has the same signature as GetNSykhNextID, so calling the wrong inner method would compile
    // and page in the wrong direction.
    return ReadOnce(
        [&](INUVONSykRead& inner) { return inner.GetNSykhPrevID(nDkbn, pSiji, plNSykhID); });
  }

  com::HRESULT GetNSykhNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNSykhID) override {
    return ReadOnce(
        [&](INUVONSykRead& inner) { return inner.GetNSykhNextID(nDkbn, pSiji, plNSykhID); });
  }

  com::HRESULT GetNSykNTaxRate(com::IDispatch** ppNSykNTaxRate) override {
    // The only call here without an input argument; the result object is its single parameter.
    return ReadOnce([&](INUVONSykRead& inner) { return inner.GetNSykNTaxRate(ppNSykNTaxRate); });
  }

  com::HRESULT GetNSykDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                com::IDispatch** ppNSykDispPrice) override {
    // The two IDs are both int32_t: lNTmsmOldID goes before lNSmsmOldID.
    return ReadOnce([&](INUVONSykRead& inner) {
      return inner.GetNSykDispPrice(nDkbn, lNTmsmOldID, lNSmsmOldID, ppNSykDispPrice);
    });
  }

  com::HRESULT GetNSykhLastYmd(int16_t nDkbn, int32_t* plNSykhYmd1) override {
    // Returns through an int32_t pointer just like GetNSykhLastID, but the value is the slip's
    // Ymd1 and not an ID.
    return ReadOnce(
        [&](INUVONSykRead& inner) { return inner.GetNSykhLastYmd(nDkbn, plNSykhYmd1); });
  }

  com::HRESULT GetNSykDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                com::IDispatch** ppNSykDispZaiko) override {
    // Three int32_t values in a row, two IDs and then the date; the compiler cannot tell them
    // apart.
    return ReadOnce([&](INUVONSykRead& inner) {
      return inner.GetNSykDispZaiko(lNSmsmOldID, lNEmsSoOldID, lStdDate, ppNSykDispZaiko);
    });
  }

  com::HRESULT GetLatestNSykMst(com::IDispatch* pNSykhRegNDenpyo, com::IDispatch* pNSykdRegNDenpyo,
                                com::Variant* pVarNSykhRegNDenpyo,
                                com::Variant* pVarNSykdRegNDenpyo) override {
    // The first two arguments are input objects and the last two are Variants for the results,
    // header before lines in both pairs.
    return ReadOnce([&](INUVONSykRead& inner) {
      return inner.GetLatestNSykMst(pNSykhRegNDenpyo, pNSykdRegNDenpyo, pVarNSykhRegNDenpyo,
                                    pVarNSykdRegNDenpyo);
    });
  }

  com::HRESULT GetNSykNJucNMit(int16_t nDkbn, com::IDispatch* pNSykhRegNDenpyo,
                               com::Variant* pVarNSykhRegNDenpyo,
                               com::Variant* pVarNSykdRegNDenpyo) override {
    // Takes only the header object as input, yet fills both a header and a lines Variant.
    return ReadOnce([&](INUVONSykRead& inner) {
      return inner.GetNSykNJucNMit(nDkbn, pNSykhRegNDenpyo, pVarNSykhRegNDenpyo,
                                   pVarNSykdRegNDenpyo);
    });
  }

  com::HRESULT CheckHanyoDenno(int16_t nDkbn, int32_t lDenno, com::Variant* pVarResult) override {
    // The outcome of the check is in pVarResult; a success code alone does not say what the check
    // found.
    return ReadOnce(
        [&](INUVONSykRead& inner) { return inner.CheckHanyoDenno(nDkbn, lDenno, pVarResult); });
  }

  com::HRESULT IsDeleteMeisai(int16_t nDkbn, int32_t lNJuchID, const com::SafeArray* psaId,
                              int16_t* pVarResult) override {
    // Despite the Is name the return value is an HRESULT, so testing it as a yes or no would be
    // wrong; the answer is in pVarResult. psaId is passed as a pointer to const and is not copied
    // here.
    return ReadOnce([&](INUVONSykRead& inner) {
      return inner.IsDeleteMeisai(nDkbn, lNJuchID, psaId, pVarResult);
    });
  }

  com::HRESULT CheckLimitAmount(com::IDispatch* pNSykhRegNDenpyo, com::IDispatch* pNSykdRegNDenpyo,
                                com::IDispatch** ppNDfLimitAmount) override {
    // Runs on the reading object although it takes the same pair of slip objects as the writing
    // calls, so it gets one attempt and no retry.
    return ReadOnce([&](INUVONSykRead& inner) {
      return inner.CheckLimitAmount(pNSykhRegNDenpyo, pNSykdRegNDenpyo, ppNDfLimitAmount);
    });
  }
};

}  // namespace nuvnsykregist
