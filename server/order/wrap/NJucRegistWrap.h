// CNJucRegistWrap (NUVOSVR.NUVONJucRegistWrap): the retrying front of the order slip server, the
// class the screens call (NJucRegistWrapInterface.h). It reads and writes nothing itself and
// casts no vote: every call goes to a new inner object, NUVONJucRegist for the writing and
// numbering methods, NUVONJucRead for the reading ones, through the framework's front base
// (framework::CFrontBase):
//
//   writing and numbering   TranRetryNum attempts (at least one), each on a new inner object;
//                           a refusal that cannot change is answered at once (Retryable)
//   reading                 one attempt
//
// A failing inner method is taken as its COM error (its code and the error information it set)
// and, when it ends the call, reported once more with no call context; ApproveDenpyo2 and
// CloseDenpyo answer their failures as they are.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/framework/FrontBase.h"
#include "server/order/NJucReadInterface.h"
#include "server/order/NJucRegistInterface.h"
#include "server/order/NJucRegistWrapInterface.h"

namespace nuvnjucregist {

// Turns each interface call into a small lambda holding one call of the same name on an inner
// object, and leaves it to the inherited Retry, RetryAsIs or ReadOnce to supply that object and
// run it. The lambda's parameter type decides the road: an INUVONJucRegist& goes through the two
// retrying helpers, an INUVONJucRead& through ReadOnce. The methods keep no state here, and
// arguments and out pointers pass through unchecked and uncopied. A new method therefore needs the
// helper that matches the inner interface declaring it, and a body that can stand being run more
// than once if it retries.
class CNJucRegistWrap : public framework::CFrontBase<CNJucRegistWrap, INUVONJucRegist,
                                                     INUVONJucRead, INUVONJucRegistWrap> {
 public:
  CNJucRegistWrap();
  // The override compiles only because a base declares its destructor virtual, so deleting through
  // that base also runs this one.
  ~CNJucRegistWrap() override;

  // Static, so the identity can be read from the type alone, before any object exists.
  static const framework::ComponentIdentity& Identity();

  // Whether a failed write is worth another attempt: not for the module's refusals (but the
  // program lock held elsewhere), E_NOTIMPL, E_POINTER and E_INVALIDARG.
  static bool Retryable(com::HRESULT hr);

  // INUVONJucRegistWrap (NJucRegistWrapInterface.h).
  com::HRESULT InsertNDenpyo(int16_t nNJuchDkbn, com::IDispatch* pInsNJuchRegNDenpyo,
                             com::IDispatch* pInsNJucdRegNDenpyo, int16_t vbUpdateJournalNum,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity, com::IDispatch** ppRetNJuch) override {
    // The lambda captures by reference, so all attempts work on the caller's own recordsets, text
    // views and out pointer. Nothing is restored between attempts: what a failed attempt changed
    // in a recordset is what the next one reads. With TranRetryNum 3, a failure that stays
    // retryable runs this body three times, on three inner objects; with 0 it still runs once.
    return Retry([&](INUVONJucRegist& inner) {
      return inner.InsertNDenpyo(nNJuchDkbn, pInsNJuchRegNDenpyo, pInsNJucdRegNDenpyo,
                                 vbUpdateJournalNum, bstrProgramClass, nVendorType, bstrIdentity,
                                 ppRetNJuch);
    });
  }

  com::HRESULT DeleteNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity) override {
    // The id and the kind travel together, in the order the inner method takes them. They differ
    // in width (32 and 16 bits), but a swap would still compile, as integers convert silently.
    return Retry([&](INUVONJucRegist& inner) {
      return inner.DeleteNDenpyo(lNJuchID, nNJuchDkbn, bstrProgramClass, nVendorType, bstrIdentity);
    });
  }

  com::HRESULT UpdateNFusen(int32_t lNJuchID, int16_t nNJuchDkbn, int16_t nNJucdEda,
                            int16_t nNJucdFusenFlag, std::string_view bstrNJucdFusenString,
                            std::string_view bstrNJucdProgramClass, int16_t nNJucdVendorType,
                            std::string_view bstrIdentity) override {
    // Three 16-bit values stand in a row here (kind, line number, flag), and then three text
    // views. The compiler accepts them in any order, so a change to this list has to be compared
    // by eye with the inner declaration.
    return Retry([&](INUVONJucRegist& inner) {
      return inner.UpdateNFusen(lNJuchID, nNJuchDkbn, nNJucdEda, nNJucdFusenFlag,
                                bstrNJucdFusenString, bstrNJucdProgramClass, nNJucdVendorType,
                                bstrIdentity);
    });
  }

  com::HRESULT UpdateNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn,
                             com::IDispatch* pUpNJuchRegNDenpyo, com::IDispatch* pUpNJucdRegNDenpyo,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity) override {
    // The id of the stored slip is passed unchanged to each attempt. An id that changed during a
    // failed attempt is not picked up here; the caller has to come back with the new one.
    return Retry([&](INUVONJucRegist& inner) {
      return inner.UpdateNDenpyo(lNJuchID, nNJuchDkbn, pUpNJuchRegNDenpyo, pUpNJucdRegNDenpyo,
                                 bstrProgramClass, nVendorType, bstrIdentity);
    });
  }

  com::HRESULT GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) override {
    // Despite its name this is no plain read: it takes vbUpdate and belongs to the writing
    // interface, so it goes through Retry and not ReadOnce. If the inner object answers E_POINTER,
    // for example, Retryable is false and the call ends after that first attempt.
    return Retry([&](INUVONJucRegist& inner) { return inner.GetNDenno(nDkbn, vbUpdate, plDenno); });
  }

  com::HRESULT UpdateNDenno(int16_t nDkbn, int32_t lDenno) override {
    return Retry([&](INUVONJucRegist& inner) { return inner.UpdateNDenno(nDkbn, lDenno); });
  }

  com::HRESULT GetNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn, com::Variant* pNJucRight,
                          com::Variant* pNJucSts, com::Variant* pVarNJuchRegNDenpyo,
                          com::Variant* pVarNJucdRegNDenpyo) override {
    // The four VARIANT pointers share one type and are told apart by position alone: rights,
    // state, header, lines. A failure here is final, so a caller that wants another try has to
    // call again.
    return ReadOnce([&](INUVONJucRead& inner) {
      return inner.GetNDenpyo(lNJuchID, nNJuchDkbn, pNJucRight, pNJucSts, pVarNJuchRegNDenpyo,
                              pVarNJucdRegNDenpyo);
    });
  }

  com::HRESULT GetNJuchNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan, int16_t nBumon,
                             int32_t lStdDate, com::IDispatch** ppNJuchNTmsm) override {
    // nTan and nBumon are neighbours of the same type, and a swap between them would go unnoticed
    // by the compiler.
    return ReadOnce([&](INUVONJucRead& inner) {
      return inner.GetNJuchNTmsm(nDkbn, lNTmsmOldID, nTan, nBumon, lStdDate, ppNJuchNTmsm);
    });
  }

  com::HRESULT GetNJucdNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                             com::IDispatch** ppNJucdNSmsm) override {
    return ReadOnce([&](INUVONJucRead& inner) {
      return inner.GetNJucdNSmsm(nDkbn, pSiji, lStdDate, ppNJucdNSmsm);
    });
  }

  com::HRESULT GetNJuchLastID(int16_t nDkbn, int32_t* plNJuchID) override {
    return ReadOnce([&](INUVONJucRead& inner) { return inner.GetNJuchLastID(nDkbn, plNJuchID); });
  }

  com::HRESULT GetNJuchPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNJuchID) override {
    // pSiji is handed on as the caller's own object, so whatever the inner reader writes into it
    // is visible to the caller afterwards. The same holds for GetNJuchNextID.
    return ReadOnce(
        [&](INUVONJucRead& inner) { return inner.GetNJuchPrevID(nDkbn, pSiji, plNJuchID); });
  }

  com::HRESULT GetNJuchNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNJuchID) override {
    return ReadOnce(
        [&](INUVONJucRead& inner) { return inner.GetNJuchNextID(nDkbn, pSiji, plNJuchID); });
  }

  com::HRESULT GetNJucNTaxRate(com::IDispatch** ppNJucNTaxRate) override {
    return ReadOnce([&](INUVONJucRead& inner) { return inner.GetNJucNTaxRate(ppNJucNTaxRate); });
  }

  com::HRESULT GetNJucDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                com::IDispatch** ppNJucDispPrice) override {
    // Both ids are 32-bit and adjacent, the NTmsm one first and the NSmsm one second.
    return ReadOnce([&](INUVONJucRead& inner) {
      return inner.GetNJucDispPrice(nDkbn, lNTmsmOldID, lNSmsmOldID, ppNJucDispPrice);
    });
  }

  com::HRESULT GetNJuchLastYmd(int16_t nDkbn, int32_t* plNJuchYmd1) override {
    return ReadOnce(
        [&](INUVONJucRead& inner) { return inner.GetNJuchLastYmd(nDkbn, plNJuchYmd1); });
  }

  com::HRESULT GetNJucDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                                com::IDispatch** ppNJucDispZaiko) override {
    // Three 32-bit values in a row, two ids and then the date, so only their order separates an id
    // from a date.
    return ReadOnce([&](INUVONJucRead& inner) {
      return inner.GetNJucDispZaiko(lNSmsmOldID, lNEmsSoOldID, lStdDate, ppNJucDispZaiko);
    });
  }

  com::HRESULT GetLatestNJucMst(com::IDispatch* pNJuchRegNDenpyo, com::IDispatch* pNJucdRegNDenpyo,
                                com::Variant* pVarNJuchRegNDenpyo,
                                com::Variant* pVarNJucdRegNDenpyo) override {
    // The first two arguments are the recordsets sent in, the last two receive the answer. The
    // names differ only in the Var part, but the types differ too (IDispatch and Variant), so
    // mixing an input with an output does not compile, while swapping header and lines within a
    // pair does.
    return ReadOnce([&](INUVONJucRead& inner) {
      return inner.GetLatestNJucMst(pNJuchRegNDenpyo, pNJucdRegNDenpyo, pVarNJuchRegNDenpyo,
                                    pVarNJucdRegNDenpyo);
    });
  }

  com::HRESULT GetNJucNMit(int16_t nDkbn, int32_t lMno, com::IDispatch* pNJuchRegNDenpyo,
                           com::Variant* pVarNJuchRegNDenpyo,
                           com::Variant* pVarNJucdRegNDenpyo) override {
    // Only a header goes in, whereas header and lines come out, so the argument list is not
    // symmetrical as in GetLatestNJucMst.
    return ReadOnce([&](INUVONJucRead& inner) {
      return inner.GetNJucNMit(nDkbn, lMno, pNJuchRegNDenpyo, pVarNJuchRegNDenpyo,
                               pVarNJucdRegNDenpyo);
    });
  }

  com::HRESULT CheckHanyoDenno(int16_t nDkbn, int32_t lDenno, com::Variant* pVarResult) override {
    return ReadOnce(
        [&](INUVONJucRead& inner) { return inner.CheckHanyoDenno(nDkbn, lDenno, pVarResult); });
  }

  com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nNJuchDkbn, int16_t vbApprove,
                             int32_t lNJuchID, const com::Variant& vUpdateTime,
                             std::string_view bstrUserID) override {
    // The identity comes first here, while the insert, update and delete methods take it after the
    // program class and vendor type. vUpdateTime is the caller's value in each attempt and is not
    // read afresh between them.
    return Retry([&](INUVONJucRegist& inner) {
      return inner.ApproveDenpyo(bstrIndentity, nNJuchDkbn, vbApprove, lNJuchID, vUpdateTime,
                                 bstrUserID);
    });
  }

  com::HRESULT DeleteNDenpyo2(int32_t lNJuchID, int16_t nNJuchDkbn,
                              std::string_view bstrProgramClass, int16_t nVendorType,
                              std::string_view bstrIdentity,
                              int16_t vbIgnoreApprovalType) override {
    // Calls the inner method of the same name and does not build on DeleteNDenpyo, so how the
    // forms differ is settled in the inner class alone. DeleteNDenpyo3 follows the same pattern
    // with one more flag.
    return Retry([&](INUVONJucRegist& inner) {
      return inner.DeleteNDenpyo2(lNJuchID, nNJuchDkbn, bstrProgramClass, nVendorType, bstrIdentity,
                                  vbIgnoreApprovalType);
    });
  }

  com::HRESULT IsDeleteMeisai(int16_t nDkbn, const com::SafeArray* psaId,
                              int16_t* pVarResult) override {
    // The answer goes to a plain 16-bit value, although the parameter is named like the VARIANT of
    // CheckHanyoDenno. The id array is passed as a pointer to const and is not copied here.
    return ReadOnce(
        [&](INUVONJucRead& inner) { return inner.IsDeleteMeisai(nDkbn, psaId, pVarResult); });
  }

  com::HRESULT ApproveDenpyo2(std::string_view bstrIndentity, int16_t nNJuchDkbn, int16_t vbApprove,
                              int32_t lNJuchID, const com::Variant& vUpdateTime,
                              std::string_view bstrUserID, std::string_view bstrComputerName,
                              std::string_view bstrProgramClass, int16_t nVendorType,
                              com::IDispatch** ppBusinessResult) override {
    // RetryAsIs and not Retry: this form also has ppBusinessResult to answer through, and its
    // failure goes back without the extra report that ApproveDenpyo gets. Switching the helper
    // would change what callers and the log see, though the code would still compile. User,
    // computer and program class are three text views in a row, so their order matters.
    return RetryAsIs([&](INUVONJucRegist& inner) {
      return inner.ApproveDenpyo2(bstrIndentity, nNJuchDkbn, vbApprove, lNJuchID, vUpdateTime,
                                  bstrUserID, bstrComputerName, bstrProgramClass, nVendorType,
                                  ppBusinessResult);
    });
  }

  com::HRESULT CloseDenpyo(std::string_view bstrIndentity, int16_t nNJuchDkbn, int16_t vbClose,
                           int32_t lNJuchID, const com::Variant& vUpdateTime,
                           std::string_view bstrUserID, std::string_view bstrComputerName,
                           std::string_view bstrProgramClass, int16_t nVendorType,
                           com::IDispatch** ppBusinessResult) override {
    // Has the same argument types in the same order as ApproveDenpyo2, with vbClose in the place
    // of vbApprove. Calling the wrong one of the two inside the lambda would compile, so the inner
    // name needs care when code is copied between them.
    return RetryAsIs([&](INUVONJucRegist& inner) {
      return inner.CloseDenpyo(bstrIndentity, nNJuchDkbn, vbClose, lNJuchID, vUpdateTime,
                               bstrUserID, bstrComputerName, bstrProgramClass, nVendorType,
                               ppBusinessResult);
    });
  }

  com::HRESULT DeleteNDenpyo3(int32_t lNJuchID, int16_t nNJuchDkbn,
                              std::string_view bstrProgramClass, int16_t nVendorType,
                              std::string_view bstrIdentity, int16_t vbIgnoreApprovalType,
                              int16_t vbIgnoreCloseType) override {
    // The two ignore flags are both 16-bit, approval first and close second; swapped, they would
    // lift the wrong check without a compiler message.
    return Retry([&](INUVONJucRegist& inner) {
      return inner.DeleteNDenpyo3(lNJuchID, nNJuchDkbn, bstrProgramClass, nVendorType, bstrIdentity,
                                  vbIgnoreApprovalType, vbIgnoreCloseType);
    });
  }
};

}  // namespace nuvnjucregist
