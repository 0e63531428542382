/*
 * The business methods turn their COM arguments into what the registering steps take and run those
 * steps inside one writing frame. RunRegist supplies the frame and the shared OrderCall;
 * AnswerBusiness wraps it for methods that hand back a business result. Recordset out arguments
 * are cleared on entry and filled only after the frame has reported success, so a failed call
 * leaves the caller a null pointer. The one state kept between calls is run_: GatherStock opens
 * it, InsertNDenpyo passes it to the insert, and ApplyGatheredStock takes it away and applies it.
 */
#include "server/order/regist/NJucRegist.h"

#include <utility>

#include "platform/ado/Recordset.h"
#include "platform/complus/CallScope.h"
#include "server/framework/MethodArguments.h"
#include "server/order/common/OrderCall.h"
#include "server/order/regist/NJucRegistApproval.h"
#include "server/order/regist/NJucRegistClose.h"
#include "server/order/regist/NJucRegistDelete.h"
#include "server/order/regist/NJucRegistNotes.h"
#include "server/order/regist/NJucRegistNumbering.h"
#include "server/order/regist/NJucRegistSlipRoads.h"
#include "server/order/regist/NJucRegistStockRun.h"

namespace nuvnjucregist {
CNJucRegist::CNJucRegist() : CBusinessObject(Identity()) {}
// Defaulted here and not in the header, because the header only forward-declares StockRun and
// unique_ptr needs the complete type to delete it.
CNJucRegist::~CNJucRegist() = default;

// Static, so the constructor can pass the identity to the base class before the object itself
// exists. The local static is built once, on first use, and the reference stays valid afterwards.
const framework::ComponentIdentity& CNJucRegist::Identity() {
  static const framework::ComponentIdentity identity{kClsidNUVONJucRegist, kProgIdNUVONJucRegist,
                                                     "NuvNJucRegist"};
  return identity;
}

com::HRESULT CNJucRegist::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVONJucRegist::kIid || iid == IOrderStockRun::kIid ? com::S_OK : com::S_FALSE;
}

// The template is defined in this source file, so it can be used only by methods implemented here.
template <class Body>
com::HRESULT CNJucRegist::RunRegist(std::string_view method, Body&& body) {
  return RunCall(method, complus::Access::Write, [&] {
    // Built inside the frame, so context and error text belong to this call. It lives on the stack
    // until the body returns; a step must not keep a reference to it.
    const OrderCall call{callerContext(), errorText()};
    return std::forward<Body>(body)(call);
  });
}

// Because the body returns nothing, a step can report failure only by raising. A call that
// succeeds without a result recordset returns success with a null out pointer.
template <class Body>
com::HRESULT CNJucRegist::AnswerBusiness(std::string_view method, com::IDispatch** ppBusinessResult,
                                         Body&& body) {
  // Checked before the frame starts, so a call without a place for its answer writes nothing.
  if (ppBusinessResult == nullptr)
    return com::E_POINTER;
  *ppBusinessResult = nullptr;
  regist::BusinessAnswer answer{true, nullptr};
  const com::HRESULT hr = RunRegist(method, [&](const OrderCall& call) {
    body(call, answer);
    return com::S_OK;
  });
  // The frame's outcome is known only now, after its vote. Detach passes the reference on to the
  // caller, who must release it; after a failure the smart pointer releases it instead.
  if (com::SUCCEEDED(hr) && answer.result)
    *ppBusinessResult = answer.result.Detach();
  return hr;
}

// ---- Numbering and sticky notes ----------------------------------------------------------------

com::HRESULT CNJucRegist::GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) {
  // The number is written through the pointer HandOutOnSuccess supplies, not straight into
  // plDenno, which ties handing it out to the result of the whole frame.
  return framework::HandOutOnSuccess(plDenno, [&](int32_t* number) {
    return RunRegist("GetNDenno", [&](const OrderCall& call) {
      *number = regist::GetNewDenno(call, nDkbn, vbUpdate != 0);
      return com::S_OK;
    });
  });
}

com::HRESULT CNJucRegist::UpdateNDenno(int16_t nDkbn, int32_t lDenno) {
  return RunRegist("UpdateNDenno", [&](const OrderCall& call) {
    regist::SaveDenno(call, nDkbn, lDenno);
    return com::S_OK;
  });
}

com::HRESULT CNJucRegist::UpdateNFusen(int32_t lNJuchID, int16_t nNJuchDkbn, int16_t nNJucdEda,
                                       int16_t nNJucdFusenFlag,
                                       std::string_view bstrNJucdFusenString,
                                       std::string_view bstrNJucdProgramClass,
                                       int16_t /*nNJucdVendorType*/,
                                       std::string_view /*bstrIdentity*/) {
  return RunRegist("UpdateNFusen", [&](const OrderCall& call) {
    // The step's own HRESULT becomes the body's result here, where most other bodies return S_OK
    // and rely on exceptions for failure.
    return regist::SetStickyNote(call, lNJuchID, nNJuchDkbn, nNJucdEda, nNJucdFusenFlag,
                                 bstrNJucdFusenString, bstrNJucdProgramClass);
  });
}

// ---- Writing whole slips ----------------------------------------------------------------------

com::HRESULT CNJucRegist::InsertNDenpyo(int16_t nNJuchDkbn, com::IDispatch* pInsNJuchRegNDenpyo,
                                        com::IDispatch* pInsNJucdRegNDenpyo,
                                        int16_t vbUpdateJournalNum,
                                        std::string_view bstrProgramClass, int16_t nVendorType,
                                        std::string_view /*bstrIdentity*/,
                                        com::IDispatch** ppRetNJuch) {
  if (ppRetNJuch == nullptr)
    return com::E_POINTER;
  *ppRetNJuch = nullptr;
  // Declared outside the body so that the recordset outlives the frame and can be handed out once
  // the result is known.
  ado::RecordsetPtr stored;
  const com::HRESULT hr = RunRegist("InsertNDenpyo", [&](const OrderCall& call) {
    // These smart pointers hold the recordsets for the whole body; the insert receives only raw
    // pointers taken from them.
    const ado::RecordsetPtr header = framework::RecordsetArgument(pInsNJuchRegNDenpyo);
    const ado::RecordsetPtr lines = framework::RecordsetArgument(pInsNJucdRegNDenpyo);
    const std::string caller = GetOriginalCallerName();
    // The stored key is looked for before the slip is written and saved after it. Turning the
    // order round would make the call meet its own key. Both happen in one frame, so key and slip
    // share its outcome.
    regist::RefuseStoredRegistKey(call);
    // run_ is null unless GatherStock was called before, so the insert can tell a single order
    // from one in a gathered run.
    stored = regist::InsertSlip(
        call, {nNJuchDkbn, header.get(), lines.get(), bstrProgramClass, nVendorType, caller},
        vbUpdateJournalNum != 0, run_.get());
    // The key is saved with the id of the slip just stored, read from the current row; 0 stands in
    // when the insert gave back no recordset or no row.
    regist::StoreRegistKey(call, bstrProgramClass,
                           stored && !stored->IsEOF() ? stored->GetValue("NJuchID").ToI4() : 0);
    return com::S_OK;
  });
  if (com::SUCCEEDED(hr) && stored)
    *ppRetNJuch = stored.Detach();
  return hr;
}

// Follows the same key sequence as InsertNDenpyo, but the id is already known, so nothing is
// handed back. UpdateSlip is not given run_, so an update made between GatherStock and
// ApplyGatheredStock adds nothing to the gathered run.
com::HRESULT CNJucRegist::UpdateNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn,
                                        com::IDispatch* pUpNJuchRegNDenpyo,
                                        com::IDispatch* pUpNJucdRegNDenpyo,
                                        std::string_view bstrProgramClass, int16_t nVendorType,
                                        std::string_view /*bstrIdentity*/) {
  return RunRegist("UpdateNDenpyo", [&](const OrderCall& call) {
    const ado::RecordsetPtr header = framework::RecordsetArgument(pUpNJuchRegNDenpyo);
    const ado::RecordsetPtr lines = framework::RecordsetArgument(pUpNJucdRegNDenpyo);
    const std::string caller = GetOriginalCallerName();
    regist::RefuseStoredRegistKey(call);
    regist::UpdateSlip(
        call, lNJuchID,
        {nNJuchDkbn, header.get(), lines.get(), bstrProgramClass, nVendorType, caller});
    regist::StoreRegistKey(call, bstrProgramClass, lNJuchID);
    return com::S_OK;
  });
}

// ---- A run of orders' stock moves ------------------------------------------------------------

com::HRESULT CNJucRegist::GatherStock() {
  // A run still open is replaced, and the moves it had gathered are dropped without being applied.
  // No frame is needed, since only memory changes.
  run_ = std::make_unique<regist::StockRun>();
  return com::S_OK;
}

com::HRESULT CNJucRegist::ApplyGatheredStock() {
  // The run ends whatever the outcome: a failure dooms the caller's call, and its writes with it.
  std::unique_ptr<regist::StockRun> run = std::move(run_);
  // Without a preceding GatherStock, or on a second call in a row, there is nothing to apply and
  // no writing frame is opened.
  if (!run)
    return com::S_OK;
  return RunRegist("ApplyGatheredStock", [&](const OrderCall& call) {
    run->Apply(call);
    return com::S_OK;
  });
}

// ---- Approval --------------------------------------------------------------------------------

com::HRESULT CNJucRegist::ApproveDenpyo(std::string_view /*bstrIndentity*/, int16_t nNJuchDkbn,
                                        int16_t vbApprove, int32_t lNJuchID,
                                        const com::Variant& vUpdateTime,
                                        std::string_view bstrUserID) {
  return RunRegist("ApproveDenpyo", [&](const OrderCall& call) {
    const std::string caller = GetOriginalCallerName();
    // This method has no out argument for a business result, so whatever the step puts into the
    // answer is dropped when the body ends.
    regist::BusinessAnswer answer;
    regist::ApproveSlip(
        call, {nNJuchDkbn, vbApprove != 0, lNJuchID, &vUpdateTime, bstrUserID, caller}, answer);
    return com::S_OK;
  });
}

// Does the same work as ApproveDenpyo through the same step, but hands the answer out. Computer
// name, program class and vendor type are accepted for the interface and not used.
com::HRESULT CNJucRegist::ApproveDenpyo2(
    std::string_view /*bstrIndentity*/, int16_t nNJuchDkbn, int16_t vbApprove, int32_t lNJuchID,
    const com::Variant& vUpdateTime, std::string_view bstrUserID,
    std::string_view /*bstrComputerName*/, std::string_view /*bstrProgramClass*/,
    int16_t /*nVendorType*/, com::IDispatch** ppBusinessResult) {
  return AnswerBusiness(
      "ApproveDenpyo2", ppBusinessResult,
      [&](const OrderCall& call, regist::BusinessAnswer& answer) {
        const std::string caller = GetOriginalCallerName();
        // COM's VARIANT_TRUE is -1, so the flag is compared with 0 and never with 1. The update
        // time goes in as a pointer to the caller's variant, valid only during this call.
        regist::ApproveSlip(
            call, {nNJuchDkbn, vbApprove != 0, lNJuchID, &vUpdateTime, bstrUserID, caller}, answer);
      });
}

// Unlike approval, closing passes program class and vendor type on to its step. A zero vbClose
// asks for the withdrawal of a closing through the same path.
com::HRESULT CNJucRegist::CloseDenpyo(std::string_view /*bstrIndentity*/, int16_t nNJuchDkbn,
                                      int16_t vbClose, int32_t lNJuchID,
                                      const com::Variant& vUpdateTime, std::string_view bstrUserID,
                                      std::string_view /*bstrComputerName*/,
                                      std::string_view bstrProgramClass, int16_t nVendorType,
                                      com::IDispatch** ppBusinessResult) {
  return AnswerBusiness("CloseDenpyo", ppBusinessResult,
                        [&](const OrderCall& call, regist::BusinessAnswer& answer) {
                          const std::string caller = GetOriginalCallerName();
                          regist::CloseSlip(call,
                                            {nNJuchDkbn, vbClose != 0, lNJuchID, &vUpdateTime,
                                             bstrUserID, caller, bstrProgramClass, nVendorType},
                                            answer);
                        });
}

// ---- Deletion --------------------------------------------------------------------------------

com::HRESULT CNJucRegist::DeleteNDenpyo(int32_t lNJuchID, int16_t nNJuchDkbn,
                                        std::string_view bstrProgramClass, int16_t nVendorType,
                                        std::string_view /*bstrIdentity*/) {
  return RunRegist("DeleteNDenpyo", [&](const OrderCall& call) {
    // The two trailing flags say whether approval and closing are to be ignored; this oldest form
    // of the call ignores neither.
    regist::DeleteSlip(call, {lNJuchID, nNJuchDkbn, bstrProgramClass, nVendorType, false, false});
    return com::S_OK;
  });
}

// Lets the caller have the approval state ignored; the closing state is still respected, as the
// fixed false shows.
com::HRESULT CNJucRegist::DeleteNDenpyo2(int32_t lNJuchID, int16_t nNJuchDkbn,
                                         std::string_view bstrProgramClass, int16_t nVendorType,
                                         std::string_view /*bstrIdentity*/,
                                         int16_t vbIgnoreApprovalType) {
  return RunRegist("DeleteNDenpyo2", [&](const OrderCall& call) {
    regist::DeleteSlip(call, {lNJuchID, nNJuchDkbn, bstrProgramClass, nVendorType,
                              vbIgnoreApprovalType != 0, false});
    return com::S_OK;
  });
}

// The full form: both flags come from the caller, and with both 0 it passes the step exactly what
// DeleteNDenpyo passes.
com::HRESULT CNJucRegist::DeleteNDenpyo3(int32_t lNJuchID, int16_t nNJuchDkbn,
                                         std::string_view bstrProgramClass, int16_t nVendorType,
                                         std::string_view /*bstrIdentity*/,
                                         int16_t vbIgnoreApprovalType, int16_t vbIgnoreCloseType) {
  return RunRegist("DeleteNDenpyo3", [&](const OrderCall& call) {
    regist::DeleteSlip(call, {lNJuchID, nNJuchDkbn, bstrProgramClass, nVendorType,
                              vbIgnoreApprovalType != 0, vbIgnoreCloseType != 0});
    return com::S_OK;
  });
}

}  // namespace nuvnjucregist
