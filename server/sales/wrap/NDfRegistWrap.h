// CNDfRegistWrap (NUVOSVR.NUVONDfRegistWrap): the retrying front of the sales slip server, the
// class the screens call (NDfRegistWrapInterface.h), on the framework's front base
// (framework::CFrontBase). It reads and writes nothing itself and casts no vote: every call goes
// to a new inner object, NUVONDfRegist for the registering methods, NUVONDfRead for the reading
// ones:
//
//   registering   TranRetryNum attempts (at least one), each on a new inner object; a refusal
//                 that cannot change is answered at once (Retryable)
//   reading       one attempt
//
// A failing inner method is taken as its COM error (its code and the error information it set)
// and, when it ends the call, reported once more with no call context; ApproveDenpyo3 and
// UpdateArrivalDate answer their failures as they are.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/framework/FrontBase.h"
#include "server/sales/NDfReadInterface.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace nuvndfregist {

// Each method passes its arguments on, unchanged and in the same order, to the inner method of the
// same name, wrapped in a lambda for a helper of the base: Retry, RetryAsIs or ReadOnce. The
// lambda's parameter type names the inner interface, so a registering call cannot be put on the
// reader by mistake. The class has no data members, so calls share nothing here. With TranRetryNum
// 3, a call that keeps meeting NDFREG_E_PRG_LOCK is made three times, one refused with
// NDFREG_E_DITL_INFO once; with 0 a call is still made once.
class CNDfRegistWrap : public framework::CFrontBase<CNDfRegistWrap, INUVONDfRegist, INUVONDfRead,
                                                    INUVONDfRegistWrap> {
 public:
  // Gives the base the identity and the setup constant of the source file, which holds the inner
  // class ids and a pointer to Retryable. The base thus reaches the retry decision through that
  // pointer, not through a virtual method: a change of Retryable's signature has to fit the policy
  // field.
  CNDfRegistWrap();
  ~CNDfRegistWrap() override;

  // The identity is a function-local static, built at the first call, and later calls get the same
  // object. It has to stay a static method: the constructor passes it to the base before any part
  // of this object exists.
  static const framework::ComponentIdentity& Identity();

  // Whether a failed registering call is worth another attempt: not for the module's refusals
  // (but the program lock held elsewhere), E_NOTIMPL, E_POINTER and E_INVALIDARG.
  static bool Retryable(com::HRESULT hr);

  // INUVONDfRegistWrap (NDfRegistWrapInterface.h).
  com::HRESULT InsertNDenpyo(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                             com::IDispatch* pInsNDfRegNDenpyo, int16_t vbUpdateJournalNum,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) override {
    // The lambda may run more than once, so it must not use up or alter what it captures. The
    // attempts get the same recordset pointers; nothing is cloned or reset here in between.
    // Capturing by reference works because the helper's result is this method's answer, so the
    // parameters outlive the last attempt.
    return Retry([&](INUVONDfRegist& inner) {
      return inner.InsertNDenpyo(nNDfhDkbn, pInsNDfhRegNDenpyo, pInsNDfRegNDenpyo,
                                 vbUpdateJournalNum, bstrProgramClass, nVendorType, bstrIdentity,
                                 ppRetNDfh);
    });
  }

  // Two int32_t ids stand side by side, then two int16_t values, so a swapped pair compiles
  // without a word. vbLogical comes last, after the identity; in DeleteTaxAdjust the two are the
  // other way round.
  com::HRESULT DeleteNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                             int16_t nNDfhConditionClass, std::string_view bstrNDfhProgramClass,
                             int16_t nNDfhVendorType, std::string_view bstrIdentity,
                             int16_t vbLogical) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.DeleteNDenpyo(lNDfhID, lDfhID, nNDfhDkbn, nNDfhConditionClass,
                                 bstrNDfhProgramClass, nNDfhVendorType, bstrIdentity, vbLogical);
    });
  }

  // The texts are views, not copies: the caller's buffers must stay unchanged until the call
  // returns, since a second attempt reads them again.
  com::HRESULT UpdateNFusen(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda,
                            int16_t nNDfFusenFlag, std::string_view bstrNDfFusenString,
                            std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                            std::string_view bstrIdentity) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.UpdateNFusen(lNDfhID, nNDfhDkbn, nNDfEda, nNDfFusenFlag, bstrNDfFusenString,
                                bstrNDfProgramClass, nNDfhVendorType, bstrIdentity);
    });
  }

  // The id order is that of DeleteNDenpyo: lNDfhID, then lDfhID. An update gives the slip a new
  // NDfhID, so a caller going on with the same slip needs the id of the new version, not the one
  // it passed in.
  com::HRESULT UpdateNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                             com::IDispatch* pUpNDfhRegNDenpyo, com::IDispatch* pUpNDfRegNDenpyo,
                             std::string_view bstrProgramClass, int16_t nVendorType,
                             std::string_view bstrIdentity, com::IDispatch** ppRetNDfh) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.UpdateNDenpyo(lNDfhID, lDfhID, nNDfhDkbn, pUpNDfhRegNDenpyo, pUpNDfRegNDenpyo,
                                 bstrProgramClass, nVendorType, bstrIdentity, ppRetNDfh);
    });
  }

  // Despite its name this is a method of the registering interface, with an update flag, so it
  // takes the retrying road and not ReadOnce. Moving it to the reader would not compile, as the
  // lambda's parameter type would no longer fit.
  com::HRESULT GetNDenno(int16_t nDkbn, int16_t nDenku, int16_t vbUpdate,
                         int32_t* plDenno) override {
    // plDenno goes to each attempt as it is; read the number only when the call succeeds, as after
    // any COM method.
    return Retry(
        [&](INUVONDfRegist& inner) { return inner.GetNDenno(nDkbn, nDenku, vbUpdate, plDenno); });
  }

  // Here the number is passed by value; GetNDenno has a pointer in the same place.
  com::HRESULT UpdateNDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno) override {
    return Retry([&](INUVONDfRegist& inner) { return inner.UpdateNDenno(nDkbn, nDenku, lDenno); });
  }

  // A single recordset carries the adjustment, and no slip kind goes beside it, unlike
  // InsertNDenpyo.
  com::HRESULT InsertTaxAdjust(com::IDispatch* pInsTaxAdjust, std::string_view bstrProgramClass,
                               int16_t nVendorType, std::string_view bstrIdentity) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.InsertTaxAdjust(pInsTaxAdjust, bstrProgramClass, nVendorType, bstrIdentity);
    });
  }

  // The two lNSst bounds are passed on as given: the front neither orders them nor checks that
  // From is not above To. They stand next to lOldID, also an int32_t, so the compiler cannot tell
  // the three apart.
  com::HRESULT DeleteTaxAdjust(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo, int32_t lOldID,
                               std::string_view bstrProgramClass, int16_t nNDfhVendorType,
                               int16_t vbLogical, std::string_view bstrIdentity) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.DeleteTaxAdjust(nDkbn, lNSstFrom, lNSstTo, lOldID, bstrProgramClass,
                                   nNDfhVendorType, vbLogical, bstrIdentity);
    });
  }

  // The program comes before the computer name here, the reverse of the order in InsertNDenpyo2
  // and its like; both are string views, so an exchange goes unnoticed. The five Variants are
  // outputs shared by the attempts, and a later attempt may write over what an earlier one left.
  com::HRESULT LockNDfRecord(int32_t lJucID, int32_t lNDfID, int32_t lDfID,
                             std::string_view bstrProgramID, std::string_view bstrComputerName,
                             com::Variant* pRlockingInfoJuc, com::Variant* pRlockingInfoNDf,
                             com::Variant* pnRlockJucId, com::Variant* pnRlockNDfId,
                             com::Variant* plRlocked) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.LockNDfRecord(lJucID, lNDfID, lDfID, bstrProgramID, bstrComputerName,
                                 pRlockingInfoJuc, pRlockingInfoNDf, pnRlockJucId, pnRlockNDfId,
                                 plRlocked);
    });
  }

  // Takes lock ids, named like LockNDfRecord's outputs pnRlockJucId and pnRlockNDfId, not the
  // record ids that call was given. The front does not remember them: the caller keeps them, and
  // turns the Variants into int32_t, between the two calls.
  com::HRESULT UnlockNDfRecord(int32_t lRlockJucID, int32_t lRlockNDfID) override {
    return Retry(
        [&](INUVONDfRegist& inner) { return inner.UnlockNDfRecord(lRlockJucID, lRlockNDfID); });
  }

  // There are two answers: the HRESULT, which alone decides about another attempt, and the value
  // behind plResult, which the front does not look at.
  com::HRESULT UpdateNSumi(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda, int16_t nNDfSumiFlg,
                           std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                           std::string_view bstrIdentity, int32_t* plResult) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.UpdateNSumi(lNDfhID, nNDfhDkbn, nNDfEda, nNDfSumiFlg, bstrNDfProgramClass,
                               nNDfhVendorType, bstrIdentity, plResult);
    });
  }

  // The history id comes first, the version id second. The update road keeps NDfhOldID from
  // version to version while NDfhID changes with each, so the two differ once a slip has been
  // updated.
  com::HRESULT GetNDenpyo(int32_t lNDfhOldID, int32_t lNDfhID, int16_t nNDfhDkbn,
                          com::Variant* pNDenpRight, com::Variant* pNDenpSts,
                          com::Variant* pSiwakeSts, com::Variant* pVarNDfhRegNDenpyo,
                          com::Variant* pVarNDfRegNDenpyo) override {
    return ReadOnce([&](INUVONDfRead& inner) {
      return inner.GetNDenpyo(lNDfhOldID, lNDfhID, nNDfhDkbn, pNDenpRight, pNDenpSts, pSiwakeSts,
                              pVarNDfhRegNDenpyo, pVarNDfRegNDenpyo);
    });
  }

  // Unlike GetNDfNSmsm, which takes its selection in the pSiji object, this one takes a single
  // lNTmsmOldID by value.
  com::HRESULT GetNDfhNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan, int16_t nBumon,
                            int32_t lStdDate, com::IDispatch** ppNDfhNTmsm) override {
    return ReadOnce([&](INUVONDfRead& inner) {
      return inner.GetNDfhNTmsm(nDkbn, lNTmsmOldID, nTan, nBumon, lStdDate, ppNDfhNTmsm);
    });
  }

  com::HRESULT GetNDfNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                           com::IDispatch** ppNDfNSmsm) override {
    return ReadOnce(
        [&](INUVONDfRead& inner) { return inner.GetNDfNSmsm(nDkbn, pSiji, lStdDate, ppNDfNSmsm); });
  }

  // The answer is an NDfhOldID, which stays with the slip when an update writes a new version; it
  // is not the id of one version and does not fit where an lNDfhID is asked for.
  com::HRESULT GetNDfhLastOldID(int16_t nDkbn, int32_t* plNDfhOldID) override {
    return ReadOnce(
        [&](INUVONDfRead& inner) { return inner.GetNDfhLastOldID(nDkbn, plNDfhOldID); });
  }

  // The starting point comes in the pSiji object, not as an id, so the caller has to fill that
  // object before asking; GetNDfhNextOldID works alike.
  com::HRESULT GetNDfhPrevOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                int32_t* plNDfhOldID) override {
    return ReadOnce(
        [&](INUVONDfRead& inner) { return inner.GetNDfhPrevOldID(nDkbn, pSiji, plNDfhOldID); });
  }

  com::HRESULT GetNDfhNextOldID(int16_t nDkbn, com::IDispatch* pSiji,
                                int32_t* plNDfhOldID) override {
    return ReadOnce(
        [&](INUVONDfRead& inner) { return inner.GetNDfhNextOldID(nDkbn, pSiji, plNDfhOldID); });
  }

  // There is no input at all: neither a date nor a slip kind can narrow the answer from here.
  com::HRESULT GetNDfNTaxRate(com::IDispatch** ppNDfNTaxRate) override {
    return ReadOnce([&](INUVONDfRead& inner) { return inner.GetNDfNTaxRate(ppNDfNTaxRate); });
  }

  // The two OldIDs are both int32_t: lNTmsmOldID goes before lNSmsmOldID.
  com::HRESULT GetNDfDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                               com::IDispatch** ppNDfDispPrice) override {
    return ReadOnce([&](INUVONDfRead& inner) {
      return inner.GetNDfDispPrice(nDkbn, lNTmsmOldID, lNSmsmOldID, ppNDfDispPrice);
    });
  }

  // plNDfhYmd1 is the date column the update road compares to see whether the slip date moved, not
  // the NDfhYmd3 of UpdateArrivalDate.
  com::HRESULT GetNDfhLastYmd(int16_t nDkbn, int32_t* plNDfhYmd1) override {
    return ReadOnce([&](INUVONDfRead& inner) { return inner.GetNDfhLastYmd(nDkbn, plNDfhYmd1); });
  }

  // Only the header goes in, without a slip kind or lines; CheckLimitAmount2 takes all three.
  // Neither is built on the other here: each calls its own inner method.
  com::HRESULT CheckLimitAmount(com::IDispatch* pNDfhRegNDenpyo,
                                com::IDispatch** ppNDfLimitAmount) override {
    return ReadOnce([&](INUVONDfRead& inner) {
      return inner.CheckLimitAmount(pNDfhRegNDenpyo, ppNDfLimitAmount);
    });
  }

  // All three inputs are int32_t, two ids and then the date, so only their order keeps them apart.
  com::HRESULT GetNDfDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID, int32_t lStdDate,
                               com::IDispatch** ppNDfDispZaiko) override {
    return ReadOnce([&](INUVONDfRead& inner) {
      return inner.GetNDfDispZaiko(lNSmsmOldID, lNEmsSoOldID, lStdDate, ppNDfDispZaiko);
    });
  }

  // Inputs and outputs are separate arguments: two recordsets go in, two Variants come back,
  // header before lines in both pairs.
  com::HRESULT GetLatestNDfMst(com::IDispatch* pNDfhRegNDenpyo, com::IDispatch* pNDfRegNDenpyo,
                               com::Variant* pVarNDfhRegNDenpyo,
                               com::Variant* pVarNDfRegNDenpyo) override {
    return ReadOnce([&](INUVONDfRead& inner) {
      return inner.GetLatestNDfMst(pNDfhRegNDenpyo, pNDfRegNDenpyo, pVarNDfhRegNDenpyo,
                                   pVarNDfRegNDenpyo);
    });
  }

  // Being a reading call, this gives an answer that can be out of date by the time the slip is
  // saved. The update road does not lean on it: when the stored slip is of class 5 or 6 and its
  // class or number changes, it runs CheckDuplicateKey itself.
  com::HRESULT CheckDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno,
                          com::Variant* pVarResult) override {
    return ReadOnce(
        [&](INUVONDfRead& inner) { return inner.CheckDenno(nDkbn, nDenku, lDenno, pVarResult); });
  }

  // The number stands between the kind and the header, and the two Variants bring back a header
  // and its lines, as in GetNDenpyo.
  com::HRESULT GetNDfNMitNJuc(int16_t nDkbn, int32_t lNDfMJno, com::IDispatch* pNDfhRegNDenpyo,
                              com::Variant* pVarNDfhRegNDenpyo,
                              com::Variant* pVarNDfRegNDenpyo) override {
    return ReadOnce([&](INUVONDfRead& inner) {
      return inner.GetNDfNMitNJuc(nDkbn, lNDfMJno, pNDfhRegNDenpyo, pVarNDfhRegNDenpyo,
                                  pVarNDfRegNDenpyo);
    });
  }

  // Selects by two int32_t values; GetNDfHKKEKmkEx takes a pSiji object in their place, and both
  // end with the date and the output.
  com::HRESULT GetNDfHKKEKmk(int32_t lHKKmkEntryKind, int32_t lHKKmkEntryPattern, int32_t lStdDate,
                             com::IDispatch** ppNDfHKKEKmk) override {
    return ReadOnce([&](INUVONDfRead& inner) {
      return inner.GetNDfHKKEKmk(lHKKmkEntryKind, lHKKmkEntryPattern, lStdDate, ppNDfHKKEKmk);
    });
  }

  com::HRESULT GetNDfHKKEKmkEx(com::IDispatch* pSiji, int32_t lStdDate,
                               com::IDispatch** ppNDfHKKEKmk) override {
    return ReadOnce(
        [&](INUVONDfRead& inner) { return inner.GetNDfHKKEKmkEx(pSiji, lStdDate, ppNDfHKKEKmk); });
  }

  // The header object takes the place of CheckDenno's nDenku, and the number stays third.
  com::HRESULT CheckHanyoDenno(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo, int32_t lDenno,
                               com::Variant* pVarResult) override {
    return ReadOnce([&](INUVONDfRead& inner) {
      return inner.CheckHanyoDenno(nDkbn, pNDfhRegNDenpyo, lDenno, pVarResult);
    });
  }

  // The update road reads the stored NDfhRequestFlg to work out the flag of the new version, so a
  // value stored in that column carries on into later updates of the slip.
  com::HRESULT UpdateRequestFlg(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfhRequestFlg,
                                std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType,
                                std::string_view strIdentity) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.UpdateRequestFlg(lNDfhID, nNDfhDkbn, nNDfhRequestFlg, bstrNDfProgramClass,
                                    nNDfhVendorType, strIdentity);
    });
  }

  // Addresses a range and an lOldID, not one slip's lNDfhID, and its first argument is nKkbn, not
  // the nNDfhDkbn of UpdateRequestFlg. The bounds are not compared here.
  com::HRESULT UpdateRequestFlgForRequest(int16_t nKkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                          int32_t lOldID, int16_t nRequestFlg,
                                          std::string_view bstrNDfProgramClass,
                                          int16_t nNDfhVendorType,
                                          std::string_view bstrIdentity) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.UpdateRequestFlgForRequest(nKkbn, lNSstFrom, lNSstTo, lOldID, nRequestFlg,
                                              bstrNDfProgramClass, nNDfhVendorType, bstrIdentity);
    });
  }

  // The starting number comes first, ahead of the kind, unlike GetNDenno and CheckDenno. A kind
  // put first would be widened to int32_t without an error. lDenno is the input and plDenno the
  // output, one letter apart.
  com::HRESULT GetNextUnusedDenno(int32_t lDenno, int16_t nDkbn, int16_t nDenku, int16_t vbUpdate,
                                  int32_t* plDenno) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.GetNextUnusedDenno(lDenno, nDkbn, nDenku, vbUpdate, plDenno);
    });
  }

  // Identity and kind lead and the slip id comes fourth, unlike UpdateNSumi or UpdateRequestFlg.
  // Two refusals end the call after one attempt: NDFREG_E_APPROVE_DUP, the upper bound of
  // Retryable's range, and NDFREG_E_APPROVE_RIGHT, which lies outside it and is tested by itself.
  com::HRESULT ApproveDenpyo(std::string_view bstrIndentity, int16_t nNDfhDkbn, int16_t vbApprove,
                             int32_t lNDfhID, std::string_view bstrUserID) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.ApproveDenpyo(bstrIndentity, nNDfhDkbn, vbApprove, lNDfhID, bstrUserID);
    });
  }

  // Adds the computer name, program class and vendor type at the end of ApproveDenpyo's list, so
  // the first five arguments keep their places.
  com::HRESULT ApproveDenpyo2(std::string_view bstrIndentity, int16_t nNDfhDkbn, int16_t vbApprove,
                              int32_t lNDfhID, std::string_view bstrUserID,
                              std::string_view bstrComputerName, std::string_view bstrProgramClass,
                              int16_t nVendorType) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.ApproveDenpyo2(bstrIndentity, nNDfhDkbn, vbApprove, lNDfhID, bstrUserID,
                                  bstrComputerName, bstrProgramClass, nVendorType);
    });
  }

  // The computer name is put in before the program class, not at the end as in ApproveDenpyo2.
  // InsertNDenpyo does not come through here with an empty name: each form goes to the inner
  // method of its own name.
  com::HRESULT InsertNDenpyo2(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                              com::IDispatch* pInsNDfRegNDenpyo, int16_t vbUpdateJournalNum,
                              std::string_view bstrComputerName, std::string_view bstrProgramClass,
                              int16_t nVendorType, std::string_view bstrIdentity,
                              com::IDispatch** ppRetNDfh) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.InsertNDenpyo2(nNDfhDkbn, pInsNDfhRegNDenpyo, pInsNDfRegNDenpyo,
                                  vbUpdateJournalNum, bstrComputerName, bstrProgramClass,
                                  nVendorType, bstrIdentity, ppRetNDfh);
    });
  }

  // vbLogical is a plain int16_t and is not normalised: a caller's 1 and -1 reach the inner method
  // as two different values.
  com::HRESULT DeleteNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                              int16_t nNDfhConditionClass, std::string_view bstrComputerName,
                              std::string_view bstrNDfhProgramClass, int16_t nNDfhVendorType,
                              std::string_view bstrIdentity, int16_t vbLogical) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.DeleteNDenpyo2(lNDfhID, lDfhID, nNDfhDkbn, nNDfhConditionClass, bstrComputerName,
                                  bstrNDfhProgramClass, nNDfhVendorType, bstrIdentity, vbLogical);
    });
  }

  // Three string views are passed: computer name and program class stand side by side, the
  // identity after the vendor type. The compiler checks none of their order.
  com::HRESULT UpdateNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                              com::IDispatch* pUpNDfhRegNDenpyo, com::IDispatch* pUpNDfRegNDenpyo,
                              std::string_view bstrComputerName, std::string_view bstrProgramClass,
                              int16_t nVendorType, std::string_view bstrIdentity,
                              com::IDispatch** ppRetNDfh) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.UpdateNDenpyo2(lNDfhID, lDfhID, nNDfhDkbn, pUpNDfhRegNDenpyo, pUpNDfRegNDenpyo,
                                  bstrComputerName, bstrProgramClass, nVendorType, bstrIdentity,
                                  ppRetNDfh);
    });
  }

  com::HRESULT InsertTaxAdjust2(com::IDispatch* pInsTaxAdjust, std::string_view bstrComputerName,
                                std::string_view bstrProgramClass, int16_t nVendorType,
                                std::string_view bstrIdentity) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.InsertTaxAdjust2(pInsTaxAdjust, bstrComputerName, bstrProgramClass, nVendorType,
                                    bstrIdentity);
    });
  }

  // As in DeleteTaxAdjust the flag comes before the identity, the reverse of DeleteNDenpyo2, so an
  // argument list cannot be copied from one to the other.
  com::HRESULT DeleteTaxAdjust2(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo, int32_t lOldID,
                                std::string_view bstrComputerName,
                                std::string_view bstrProgramClass, int16_t nNDfhVendorType,
                                int16_t vbLogical, std::string_view bstrIdentity) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.DeleteTaxAdjust2(nDkbn, lNSstFrom, lNSstTo, lOldID, bstrComputerName,
                                    bstrProgramClass, nNDfhVendorType, vbLogical, bstrIdentity);
    });
  }

  com::HRESULT ApproveDenpyo3(std::string_view bstrIndentity, int16_t nNDfhDkbn, int16_t vbApprove,
                              int32_t lNDfhID, std::string_view bstrUserID,
                              std::string_view bstrComputerName, std::string_view bstrProgramClass,
                              int16_t nVendorType, com::IDispatch** ppBusinessResult) override {
    // RetryAsIs in place of Retry: the same attempts, but the final failure goes back without
    // being reported again. Changing the helper would change the error the caller sees, although
    // the code would still compile.
    return RetryAsIs([&](INUVONDfRegist& inner) {
      return inner.ApproveDenpyo3(bstrIndentity, nNDfhDkbn, vbApprove, lNDfhID, bstrUserID,
                                  bstrComputerName, bstrProgramClass, nVendorType,
                                  ppBusinessResult);
    });
  }

  com::HRESULT CheckLimitAmount2(int16_t nDkbn, com::IDispatch* pNDfhRegNDenpyo,
                                 com::IDispatch* pNDfRegNDenpyo,
                                 com::IDispatch** ppNDfLimitAmount) override {
    return ReadOnce([&](INUVONDfRead& inner) {
      return inner.CheckLimitAmount2(nDkbn, pNDfhRegNDenpyo, pNDfRegNDenpyo, ppNDfLimitAmount);
    });
  }

  // The kind comes before the id, the reverse of UpdateRequestFlg. lNDfhYmd3 is not the slip date
  // NDfhYmd1 that the update road compares.
  com::HRESULT UpdateArrivalDate(int16_t nNDfhDkbn, int32_t lNDfhID, int32_t lNDfhYmd3,
                                 std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 std::string_view bstrIdentity,
                                 com::IDispatch** ppBusinessResult) override {
    return RetryAsIs([&](INUVONDfRegist& inner) {
      return inner.UpdateArrivalDate(nNDfhDkbn, lNDfhID, lNDfhYmd3, bstrComputerName,
                                     bstrProgramClass, nVendorType, bstrIdentity, ppBusinessResult);
    });
  }

  // Despite its prefix pVarResult is a plain int16_t pointer here and in IsExistMotoDenp; in
  // CheckDenno the same name is a Variant.
  com::HRESULT IsDeleteMeisai(int16_t nDkbn, int32_t lNJuchID, int32_t lNSykhID,
                              int16_t* pVarResult) override {
    return ReadOnce([&](INUVONDfRead& inner) {
      return inner.IsDeleteMeisai(nDkbn, lNJuchID, lNSykhID, pVarResult);
    });
  }

  com::HRESULT IsExistMotoDenp(int16_t nDkbn, int32_t lNJuchID, int16_t* pVarResult) override {
    return ReadOnce(
        [&](INUVONDfRead& inner) { return inner.IsExistMotoDenp(nDkbn, lNJuchID, pVarResult); });
  }

  // Beyond LockNDfRecord it takes a second lDfID2 and gives back pnRlockNDfId2, placed before
  // plRlocked, so plRlocked moves one place on.
  com::HRESULT LockNDfRecord2(int32_t lJucID, int32_t lNDfID, int32_t lDfID, int32_t lDfID2,
                              std::string_view bstrProgramID, std::string_view bstrComputerName,
                              com::Variant* pRlockingInfoJuc, com::Variant* pRlockingInfoNDf,
                              com::Variant* pnRlockJucId, com::Variant* pnRlockNDfId,
                              com::Variant* pnRlockNDfId2, com::Variant* plRlocked) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.LockNDfRecord2(lJucID, lNDfID, lDfID, lDfID2, bstrProgramID, bstrComputerName,
                                  pRlockingInfoJuc, pRlockingInfoNDf, pnRlockJucId, pnRlockNDfId,
                                  pnRlockNDfId2, plRlocked);
    });
  }

  // Takes three lock ids, matching the three id outputs of LockNDfRecord2; the two-id
  // UnlockNDfRecord has no place for the last.
  com::HRESULT UnlockNDfRecord2(int32_t lRlockJucID, int32_t lRlockNDfID,
                                int32_t lRlockNDfID2) override {
    return Retry([&](INUVONDfRegist& inner) {
      return inner.UnlockNDfRecord2(lRlockJucID, lRlockNDfID, lRlockNDfID2);
    });
  }
};

}  // namespace nuvndfregist
