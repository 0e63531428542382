/*
 * Runs each COM method as one reading business call whose body hands the work to the functions of
 * the read namespace. A single result passes through Answer, which wraps RunReader; a recordset
 * result goes through AnswerRows, which wraps Answer in turn. Methods with several outputs call
 * RunReader themselves, gather the results in a local struct and convert them to variants only
 * after the call has succeeded. Bodies report trouble by raising, since their normal end counts as
 * success. The member projects_ is lent to ReadSlip and RefreshSlip, which is why one object must
 * not serve two calls at once.
 */
#include "server/order/read/NJucRead.h"

#include <utility>

#include "platform/complus/CallScope.h"
#include "server/framework/MethodArguments.h"
#include "server/order/common/OrderCall.h"
#include "server/order/read/NJucReadFromEstimate.h"
#include "server/order/read/NJucReadLineChecks.h"
#include "server/order/read/NJucReadLookups.h"
#include "server/order/read/NJucReadNavigation.h"
#include "server/order/read/NJucReadRefresh.h"
#include "server/order/read/NJucReadSlip.h"

namespace nuvnjucregist {
CNJucRead::CNJucRead() : CBusinessObject(Identity()) {}
CNJucRead::~CNJucRead() = default;

const framework::ComponentIdentity& CNJucRead::Identity() {
  // A function-local static is built at the first call and lives until the process ends, so the
  // reference given to the base class in the constructor stays valid for every object. The
  // function is static because it runs before the base exists.
  static const framework::ComponentIdentity identity{kClsidNUVONJucRead, kProgIdNUVONJucRead,
                                                     "NuvNJucRead"};
  return identity;
}

com::HRESULT CNJucRead::InterfaceSupportsErrorInfo(const com::IID& iid) {
  // Automation clients ask this before they trust the thread's error object. With S_FALSE for an
  // interface they ignore the error text and show only the code.
  return iid == INUVONJucRead::kIid ? com::S_OK : com::S_FALSE;
}

template <class Body>
com::HRESULT CNJucRead::RunReader(std::string_view method, Body&& body) {
  // Access::Read marks the call as a reading one. What the body returns becomes the frame's
  // result, and what it raises is turned into a code by the frame.
  return RunCall(method, complus::Access::Read, [&] {
    // Built inside the frame because the caller's context is asked for afresh for this call.
    // OrderCall holds references only, so no step may keep it after the body has returned.
    const OrderCall call{callerContext(), errorText()};
    return std::forward<Body>(body)(call);
  });
}

template <class T, class Body>
com::HRESULT CNJucRead::Answer(std::string_view method, T* out, Body&& body) {
  // The body writes to the `answer` it is handed, not to `out`, so a failure after the value was
  // computed still leaves the caller without it.
  return framework::HandOutOnSuccess(out, [&](T* answer) {
    return RunReader(method, [&](const OrderCall& call) {
      *answer = std::forward<Body>(body)(call);
      // The body's return value is the answer itself, so it has no way to return a code. A refusal
      // has to be raised, otherwise the caller sees S_OK.
      return com::S_OK;
    });
  });
}

template <class Body>
com::HRESULT CNJucRead::AnswerRows(std::string_view method, com::IDispatch** out, Body&& body) {
  // Checked here and not left to Answer, because the next statement already writes through the
  // pointer and Answer sees only the local `rows`.
  if (out == nullptr)
    return com::E_POINTER;
  *out = nullptr;
  // Held until the call has ended well: a call that fails late hands nothing out.
  com::ComPtr<com::IDispatch> rows;
  const com::HRESULT hr = Answer(method, &rows, std::forward<Body>(body));
  // Detach gives up the reference without releasing it, so the caller owns it and must release it.
  // On failure nothing is detached and `rows` releases whatever it holds when it goes out of
  // scope.
  if (com::SUCCEEDED(hr))
    *out = rows.Detach();
  return hr;
}

// ---- Lookups forwarded to the sales slip reader -----------------------------------------------

com::HRESULT CNJucRead::GetNJuchNTmsm(int16_t nDkbn, int32_t lNTmsmOldID, int16_t nTan,
                                      int16_t nBumon, int32_t lStdDate,
                                      com::IDispatch** ppNJuchNTmsm) {
  return AnswerRows("GetNJuchNTmsm", ppNJuchNTmsm, [&](const OrderCall& call) {
    return read::Lookups(call).PartyRows(nDkbn, lNTmsmOldID, nTan, nBumon, lStdDate).rows;
  });
}

com::HRESULT CNJucRead::GetNJucdNSmsm(int16_t nDkbn, com::IDispatch* pSiji, int32_t lStdDate,
                                      com::IDispatch** ppNJucdNSmsm) {
  return AnswerRows("GetNJucdNSmsm", ppNJucdNSmsm, [&](const OrderCall& call) {
    // Only a recordset is passed on; any other object reaches the sales reader as none.
    const ado::RecordsetPtr conditions = framework::RecordsetArgument(pSiji);
    // `conditions` keeps the recordset alive while ProductRows runs; get() lends the pointer, and
    // it is null when the screen passed no recordset.
    return read::Lookups(call).ProductRows(nDkbn, conditions.get(), lStdDate).rows;
  });
}

com::HRESULT CNJucRead::GetNJucNTaxRate(com::IDispatch** ppNJucNTaxRate) {
  return AnswerRows("GetNJucNTaxRate", ppNJucNTaxRate,
                    [&](const OrderCall& call) { return read::Lookups(call).TaxRates().rows; });
}

com::HRESULT CNJucRead::GetNJucDispPrice(int16_t nDkbn, int32_t lNTmsmOldID, int32_t lNSmsmOldID,
                                         com::IDispatch** ppNJucDispPrice) {
  return AnswerRows("GetNJucDispPrice", ppNJucDispPrice, [&](const OrderCall& call) {
    return read::Lookups(call).DisplayPrices(nDkbn, lNTmsmOldID, lNSmsmOldID).rows;
  });
}

com::HRESULT CNJucRead::GetNJucDispZaiko(int32_t lNSmsmOldID, int32_t lNEmsSoOldID,
                                         int32_t lStdDate, com::IDispatch** ppNJucDispZaiko) {
  return AnswerRows("GetNJucDispZaiko", ppNJucDispZaiko, [&](const OrderCall& call) {
    return read::Lookups(call).DisplayStock(lNSmsmOldID, lNEmsSoOldID, lStdDate).rows;
  });
}

// ---- Navigation and checks ----------------------------------------------------------------------

com::HRESULT CNJucRead::GetNJuchLastID(int16_t nDkbn, int32_t* plNJuchID) {
  return Answer("GetNJuchLastID", plNJuchID,
                [&](const OrderCall& call) { return read::Slips(call).LastId(nDkbn); });
}

com::HRESULT CNJucRead::GetNJuchPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNJuchID) {
  return Answer("GetNJuchPrevID", plNJuchID, [&](const OrderCall& call) {
    const ado::RecordsetPtr conditions = framework::RecordsetArgument(pSiji);
    // The conditions may be null here, as in GetNJuchNextID: an object that is no recordset is not
    // refused at this level.
    return read::Slips(call).PreviousId(nDkbn, conditions.get());
  });
}

com::HRESULT CNJucRead::GetNJuchNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plNJuchID) {
  return Answer("GetNJuchNextID", plNJuchID, [&](const OrderCall& call) {
    const ado::RecordsetPtr conditions = framework::RecordsetArgument(pSiji);
    return read::Slips(call).NextId(nDkbn, conditions.get());
  });
}

com::HRESULT CNJucRead::GetNJuchLastYmd(int16_t nDkbn, int32_t* plNJuchYmd1) {
  return Answer("GetNJuchLastYmd", plNJuchYmd1,
                [&](const OrderCall& call) { return read::Slips(call).LastDate(nDkbn, nDkbn); });
}

com::HRESULT CNJucRead::CheckHanyoDenno(int16_t nDkbn, int32_t lDenno, com::Variant* pVarResult) {
  // Cleared before the call starts, so a failing check leaves no value of an earlier one behind.
  framework::ClearAll({pVarResult});
  // The log's call context names this check as the screens knew it.
  return Answer("CheckDenno", pVarResult, [&](const OrderCall& call) {
    // The int32_t fixes the variant's type as a long: 1 when the number is taken, 0 when it is
    // free. A plain bool would risk a Boolean variant, whose true is -1.
    return com::Variant(int32_t{read::Slips(call).NumberTaken(nDkbn, lDenno) ? 1 : 0});
  });
}

com::HRESULT CNJucRead::IsDeleteMeisai(int16_t nDkbn, const com::SafeArray* psaId,
                                       int16_t* pVarResult) {
  return Answer("IsDeleteMeisai", pVarResult, [&](const OrderCall& call) {
    // -1 is the automation value of True (VARIANT_TRUE). A 1 would count as true in an If, but
    // would fail a comparison with True in a script or Basic client.
    return static_cast<int16_t>(read::LinesMayBeDeleted(call, nDkbn, psaId) ? -1 : 0);
  });
}

// ---- Reading a stored slip and refreshing one from the masters ---------------------------------

com::HRESULT CNJucRead::GetNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn, com::Variant* pNJucRight,
                                   com::Variant* pNJucSts, com::Variant* pVarNJuchRegNDenpyo,
                                   com::Variant* pVarNJucdRegNDenpyo) {
  // All four pointers are checked before the first is cleared, so a call refused with E_POINTER
  // has changed none of the caller's variants.
  for (const com::Variant* out : {pNJucRight, pNJucSts, pVarNJuchRegNDenpyo, pVarNJucdRegNDenpyo}) {
    if (out == nullptr)
      return com::E_POINTER;
  }
  framework::ClearAll({pNJucRight, pNJucSts, pVarNJuchRegNDenpyo, pVarNJucdRegNDenpyo});
  // Declared outside the body so that the results outlive it: they are handed out only once
  // RunReader has told how the whole call ended.
  read::SlipRead slip;
  const com::HRESULT hr = RunReader("GetNDenpyo", [&](const OrderCall& call) {
    slip = read::ReadSlip(call, projects_, GetOriginalCallerName(), lNJuchID, nNJuchDkbn);
    return com::S_OK;
  });
  // The header and lines are dereferenced without a check, so ReadSlip must set both whenever it
  // returns; a slip it cannot answer has to be raised.
  if (com::SUCCEEDED(hr)) {
    *pNJucRight = com::Variant(slip.rights);
    *pNJucSts = com::Variant(slip.state);
    *pVarNJuchRegNDenpyo = slip.header->ToVariant();
    *pVarNJucdRegNDenpyo = slip.lines->ToVariant();
  }
  return hr;
}

com::HRESULT CNJucRead::GetLatestNJucMst(com::IDispatch* pNJuchRegNDenpyo,
                                         com::IDispatch* pNJucdRegNDenpyo,
                                         com::Variant* pVarNJuchRegNDenpyo,
                                         com::Variant* pVarNJucdRegNDenpyo) {
  // Only the outputs are required. A null or foreign input object is let through and reaches
  // RefreshSlip as a null recordset.
  if (pVarNJuchRegNDenpyo == nullptr || pVarNJucdRegNDenpyo == nullptr)
    return com::E_POINTER;
  framework::ClearAll({pVarNJuchRegNDenpyo, pVarNJucdRegNDenpyo});
  read::RefreshedSlip slip;
  const com::HRESULT hr = RunReader("GetLatestNJucMst", [&](const OrderCall& call) {
    // Only recordsets are read; any other object counts as none.
    const ado::RecordsetPtr header = framework::RecordsetArgument(pNJuchRegNDenpyo);
    const ado::RecordsetPtr lines = framework::RecordsetArgument(pNJucdRegNDenpyo);
    slip = read::RefreshSlip(call, projects_, header.get(), lines.get());
    return com::S_OK;
  });
  // The header must be set whenever RefreshSlip returns. Without lines the second variant stays as
  // ClearAll left it, which is how the screen can tell that none came back.
  if (com::SUCCEEDED(hr)) {
    *pVarNJuchRegNDenpyo = slip.header->ToVariant();
    // The lines come back only when the screen sent some.
    if (slip.lines)
      *pVarNJucdRegNDenpyo = slip.lines->ToVariant();
  }
  return hr;
}

// ---- Building from an estimate ------------------------------------------------------------------

com::HRESULT CNJucRead::GetNJucNMit(int16_t nDkbn, int32_t lMno, com::IDispatch* pNJuchRegNDenpyo,
                                    com::Variant* pVarNJuchRegNDenpyo,
                                    com::Variant* pVarNJucdRegNDenpyo) {
  if (pVarNJuchRegNDenpyo == nullptr || pVarNJucdRegNDenpyo == nullptr)
    return com::E_POINTER;
  framework::ClearAll({pVarNJuchRegNDenpyo, pVarNJucdRegNDenpyo});
  read::BuiltSlip built;
  const com::HRESULT hr = RunReader("GetNJucNMit", [&](const OrderCall& call) {
    const ado::RecordsetPtr screenHeader = framework::RecordsetArgument(pNJuchRegNDenpyo);
    // The screen's header is optional at this level and may be null. Unlike the two methods above,
    // this one does not lend projects_ to its step.
    built = read::BuildFromEstimate(call, nDkbn, lMno, screenHeader.get());
    return com::S_OK;
  });
  // Both recordsets must be set when BuildFromEstimate returns normally, as neither is checked
  // before its conversion.
  if (com::SUCCEEDED(hr)) {
    *pVarNJuchRegNDenpyo = built.header->ToVariant();
    *pVarNJucdRegNDenpyo = built.lines->ToVariant();
  }
  return hr;
}

}  // namespace nuvnjucregist
