/*
 * Puts the COM surface of the reading class over the steps that do the work. A method runs its
 * step inside RunArrangement, which resets the per-call state and hands over the ArrangementCall.
 * The four methods that answer one number share Answer; the two that answer recordsets collect
 * them in a local slip and convert it to Variants after the frame has reported success.
 */
#include "server/arrangement/read/HanTehaiR.h"

#include <initializer_list>
#include <utility>

#include "platform/complus/CallScope.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/read/HanTehaiReadNavigation.h"
#include "server/arrangement/read/HanTehaiReadRefresh.h"
#include "server/arrangement/read/HanTehaiReadSlip.h"
#include "server/framework/MethodArguments.h"

namespace nuvhantehai {
namespace {

using com::HRESULT;

// Run before the out values are cleared, since clearing writes through these pointers; one null
// refuses the whole call and leaves the others untouched.
bool AnyNull(std::initializer_list<const com::Variant*> outs) {
  for (const com::Variant* out : outs) {
    if (out == nullptr)
      return true;
  }
  return false;
}

}  // namespace

CHanTehaiR::CHanTehaiR() : CHanTehaiBase(Identity()) {}
CHanTehaiR::~CHanTehaiR() = default;

const framework::ComponentIdentity& CHanTehaiR::Identity() {
  // A function-local static, because the base constructor is handed this identity and needs it to
  // outlive the object; it is built on first use.
  static const framework::ComponentIdentity identity{kClsidNUVOHanTehaiR, kProgIdNUVOHanTehaiR,
                                                     "NUVOHanTehaiR", framework::kModuleNameLabel};
  return identity;
}

HRESULT CHanTehaiR::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVOHanTehaiR::kIid ? com::S_OK : com::S_FALSE;
}

// The body returns the number itself and signals failure by throwing, so S_OK here is reached only
// after `answer` is set. That is HandOutOnSuccess's own slot, not the caller's `out`, which a
// failed call must leave unwritten.
template <class Body>
HRESULT CHanTehaiR::Answer(std::string_view method, int32_t* out, Body&& body) {
  return framework::HandOutOnSuccess(out, [&](int32_t* answer) {
    return RunArrangement(method, complus::Access::Read, [&](const ArrangementCall& call) {
      *answer = std::forward<Body>(body)(call);
      return com::S_OK;
    });
  });
}

// The classification argument is ignored: the slip is found by its id alone.
HRESULT CHanTehaiR::GetDenpyo(int32_t lHanTehaiID, int16_t /*nHanTehaiDkbn*/,
                              com::Variant* pDenpRight, com::Variant* pDenpSts,
                              com::Variant* pVarHanTehaiRegNDenpyo,
                              com::Variant* pVarHanTehaidRegNDenpyo) {
  if (AnyNull({pDenpRight, pDenpSts, pVarHanTehaiRegNDenpyo, pVarHanTehaidRegNDenpyo}))
    return com::E_POINTER;
  // Cleared before the frame starts, so a call that fails afterwards leaves the client empty
  // values rather than those of an earlier call.
  framework::ClearAll({pDenpRight, pDenpSts, pVarHanTehaiRegNDenpyo, pVarHanTehaidRegNDenpyo});
  // Declared outside the lambda so that what the step read survives the frame and can be handed
  // out below.
  read::StoredSlip slip;
  const HRESULT hr =
      RunArrangement("GetDenpyo", complus::Access::Read, [&](const ArrangementCall& call) {
        slip = read::ReadStoredSlip(call, lHanTehaiID);
        return com::S_OK;
      });
  // The header and lines are dereferenced below, and they are filled only when the body succeeded.
  if (com::FAILED(hr))
    return hr;
  *pDenpRight = com::Variant(slip.right);
  *pDenpSts = com::Variant(slip.status);
  *pVarHanTehaiRegNDenpyo = slip.header->ToVariant();
  *pVarHanTehaidRegNDenpyo = slip.lines->ToVariant();
  return hr;
}

HRESULT CHanTehaiR::GetHanTehaiLastID(int16_t nDkbn, int32_t* plHanTehaiID) {
  return Answer("GetHanTehaiLastID", plHanTehaiID,
                [&](const ArrangementCall& call) { return read::GetLastSlipId(call, nDkbn); });
}

HRESULT CHanTehaiR::GetHanTehaiPrevID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plHanTehaiID) {
  return Answer("GetHanTehaiPrevID", plHanTehaiID, [&](const ArrangementCall& call) {
    // Converted inside the body, so an error raised here becomes the method's result through the
    // frame, as one from the step does. `conditions` owns the recordset while the step uses the
    // bare pointer.
    const ado::RecordsetPtr conditions = framework::RecordsetArgument(pSiji);
    return read::GetPreviousSlipId(call, nDkbn, conditions.get());
  });
}

HRESULT CHanTehaiR::GetHanTehaiNextID(int16_t nDkbn, com::IDispatch* pSiji, int32_t* plHanTehaiID) {
  return Answer("GetHanTehaiNextID", plHanTehaiID, [&](const ArrangementCall& call) {
    const ado::RecordsetPtr conditions = framework::RecordsetArgument(pSiji);
    return read::GetNextSlipId(call, nDkbn, conditions.get());
  });
}

HRESULT CHanTehaiR::GetHanTehaiLastYmd(int16_t nDkbn, int32_t* plHanTehaiYmd1) {
  return Answer("GetHanTehaiLastYmd", plHanTehaiYmd1,
                [&](const ArrangementCall& call) { return read::GetLastSlipDate(call, nDkbn); });
}

HRESULT CHanTehaiR::GetLatestHanTehaiMst(com::IDispatch* pHanTehaiRegNDenpyo,
                                         com::IDispatch* pHanTehaidRegNDenpyo,
                                         com::Variant* pVarHanTehaiRegNDenpyo,
                                         com::Variant* pVarHanTehaidRegNDenpyo) {
  if (AnyNull({pVarHanTehaiRegNDenpyo, pVarHanTehaidRegNDenpyo}))
    return com::E_POINTER;
  // Only the out values are cleared; the recordsets passed in are separate arguments and are read
  // inside the body.
  framework::ClearAll({pVarHanTehaiRegNDenpyo, pVarHanTehaidRegNDenpyo});
  read::RefreshedSlip slip;
  const HRESULT hr = RunArrangement(
      "GetLatestHanTehaiMst", complus::Access::Read, [&](const ArrangementCall& call) {
        const ado::RecordsetPtr header = framework::RecordsetArgument(pHanTehaiRegNDenpyo);
        const ado::RecordsetPtr lines = framework::RecordsetArgument(pHanTehaidRegNDenpyo);
        // Clones: the client's cursors stay where they were.
        const ado::RecordsetPtr headerView = header ? header->Clone() : nullptr;
        // A missing recordset stays null and reaches RefreshSlip as a null pointer, so that step
        // decides what its absence means.
        const ado::RecordsetPtr linesView = lines ? lines->Clone() : nullptr;
        slip = read::RefreshSlip(call, headerView.get(), linesView.get());
        return com::S_OK;
      });
  if (com::FAILED(hr))
    return hr;
  *pVarHanTehaiRegNDenpyo = slip.header->ToVariant();
  // The refresh may give no lines; the out value then stays as ClearAll left it and the call still
  // succeeds. The header has no such test, so RefreshSlip must set it whenever it returns.
  if (slip.lines)
    *pVarHanTehaidRegNDenpyo = slip.lines->ToVariant();
  return hr;
}

}  // namespace nuvhantehai
