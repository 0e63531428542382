/*
 * Answers the slip registration interface by running each method body in one frame and passing the
 * work to the regist step functions. Methods that save a slip share SaveSlip, those that answer a
 * slip number share AnswerNumber, and the others hand RunFrame a lambda of their own. Results
 * gather in locals declared outside the lambda and reach the out arguments only after the frame
 * has given its code, so a late failure leaves no half-made answer. Each step works on a
 * RegistCall from Call(), which ties it to the caller's context, the error text and the object's
 * caches.
 */
#include "server/sales/regist/NDfRegist.h"

#include "platform/tools/NumericValues.h"

#include <exception>
#include <new>
#include <optional>
#include <string>

#include "platform/com/ComPtr.h"
#include "platform/complus/CallScope.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/MethodArguments.h"
#include "server/framework/StepFailure.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/regist/NDfRegistApproval.h"
#include "server/sales/regist/NDfRegistArrivalDate.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistClientChecks.h"
#include "server/sales/regist/NDfRegistDelete.h"
#include "server/sales/regist/NDfRegistFlags.h"
#include "server/sales/regist/NDfRegistInsert.h"
#include "server/sales/regist/NDfRegistNumbering.h"
#include "server/sales/regist/NDfRegistRecordLocks.h"
#include "server/sales/regist/NDfRegistTaxAdjust.h"
#include "server/sales/regist/NDfRegistUpdate.h"

namespace nuvndfregist {
namespace {

// Throws instead of returning a code, so it belongs inside the body given to RunFrame. The methods
// call it ahead of any step, so a null argument ends the call before work is done whose result
// could not be handed back.
template <class T>
void RequireOut(T* out, std::string_view name) {
  if (out == nullptr)
    throw com::ComError(com::E_POINTER, "The out argument " + std::string(name) + " is null.");
}

// Runs before the frame, where a null pointer has not been refused yet, and therefore has to
// tolerate one. Clearing first means a failed call leaves null behind, not an old pointer that the
// caller might release.
void ClearOut(com::IDispatch** out) {
  if (out != nullptr)
    *out = nullptr;
}

}  // namespace

// Identity is static, so it can be called here while the base class is still to be constructed.
CNDfRegist::CNDfRegist() : CBusinessObject(Identity()) {}

// Made anew at each use: SaveSlip alone builds three in one call. What has to last from one step
// to the next therefore belongs in caches_ or in the object, not in the RegistCall.
RegistCall CNDfRegist::Call() {
  return RegistCall{callerContext(), errorText(), *this, caches_};
}
CNDfRegist::~CNDfRegist() = default;

const framework::ComponentIdentity& CNDfRegist::Identity() {
  // The local static is built once, on first use, even when several threads arrive together, so
  // the returned reference can be kept.
  static const framework::ComponentIdentity identity{kClsidNUVONDfRegist, kProgIdNUVONDfRegist,
                                                     "NuvNDfRegist"};
  return identity;
}

// S_FALSE is a success code too, so a caller has to compare the answer with S_OK; testing it with
// SUCCEEDED would accept every interface.
com::HRESULT CNDfRegist::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVONDfRegist::kIid ? com::S_OK : com::S_FALSE;
}

// The one way into the frame for the interface's working methods. It fixes the access to Write for
// all of them, record locks and slip numbers included, so no method chooses its own.
template <class Body>
com::HRESULT CNDfRegist::RunFrame(std::string_view method, Body&& body) {
  return RunCall(method, complus::Access::Write, std::forward<Body>(body));
}

// The shared path of the two insert and the two update methods, with `road` as the step function
// that does the writing. `request` comes by value because its header and details are filled in
// here. They are raw pointers into recordsets held by the body's locals, so they are valid only
// until the body ends and a road must not keep them.
template <class Request, class Road>
com::HRESULT CNDfRegist::SaveSlip(std::string_view method, com::IDispatch* headerArgument,
                                  com::IDispatch* detailsArgument, com::IDispatch** ppRetNDfh,
                                  Request request, Road&& road) {
  ClearOut(ppRetNDfh);
  // Declared outside the body because it has to outlive the frame: whether the header may go out
  // is known only from the frame's code. Detach then passes the reference on to the caller, who
  // has to release it.
  ado::RecordsetPtr written;
  const com::HRESULT hr = RunFrame(method, [&] {
    RequireOut(ppRetNDfh, "ppRetNDfh");
    const ado::RecordsetPtr header = framework::RecordsetArgument(headerArgument);
    const ado::RecordsetPtr details = framework::RecordsetArgument(detailsArgument);
    request.header = header.get();
    request.details = details.get();
    // Has to come before the road, which writes the slip. No answer is looked at here, so a
    // refusal can stop the call only by throwing.
    regist::RefuseStoredRegistKey(Call());
    const com::HRESULT stored = road(Call(), request, written);
    // Has to follow the road, because it takes the id of the header just written; the id is 0 when
    // the road gave no header or one without a row. Any returned code reaches this step, and only
    // an exception skips it.
    regist::StoreRegistKey(
        Call(), request.programClass,
        written && !written->IsEOF() ? nuvtools::LongValue(*written, "NDfhID") : 0);
    return stored;
  });
  // The written header goes out only with the success that wrote it.
  if (com::SUCCEEDED(hr) && written)
    *ppRetNDfh = written.Detach();
  return hr;
}

// Runs `number` in the frame and copies its answer out only on success. A failed call leaves
// *plDenno as the caller had it, unlike the recordset out arguments, which are cleared first.
template <class Number>
com::HRESULT CNDfRegist::AnswerNumber(std::string_view method, int32_t* plDenno, Number&& number) {
  int32_t answer = 0;
  const com::HRESULT hr = RunFrame(method, [&] {
    // Checked before `number` runs, so no slip number is drawn for a caller who has nowhere to
    // receive it.
    RequireOut(plDenno, "plDenno");
    answer = number();
    return com::S_OK;
  });
  if (com::SUCCEEDED(hr))
    *plDenno = answer;
  return hr;
}

// ---- Insert and delete ----------------------------------------------------------------------

com::HRESULT CNDfRegist::InsertNDenpyo(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                                       com::IDispatch* pInsNDfRegNDenpyo,
                                       int16_t vbUpdateJournalNum,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       std::string_view, com::IDispatch** ppRetNDfh) {
  // Header and details are missing from the initializer because SaveSlip sets them. This form has
  // no computer name to pass on; the unnamed text argument is accepted and not used.
  return SaveSlip("InsertNDenpyo", pInsNDfhRegNDenpyo, pInsNDfRegNDenpyo, ppRetNDfh,
                  regist::InsertRequest{.slipKind = nNDfhDkbn,
                                        .updateJournalNumber = vbUpdateJournalNum,
                                        .computerName = "",
                                        .programClass = bstrProgramClass,
                                        .vendorType = nVendorType},
                  regist::InsertSlip);
}

// Differs from InsertNDenpyo only in handing on the caller's computer name. Both end in
// regist::InsertSlip, so a change to how slips are inserted belongs there and reaches both.
com::HRESULT CNDfRegist::InsertNDenpyo2(int16_t nNDfhDkbn, com::IDispatch* pInsNDfhRegNDenpyo,
                                        com::IDispatch* pInsNDfRegNDenpyo,
                                        int16_t vbUpdateJournalNum,
                                        std::string_view bstrComputerName,
                                        std::string_view bstrProgramClass, int16_t nVendorType,
                                        std::string_view, com::IDispatch** ppRetNDfh) {
  return SaveSlip("InsertNDenpyo2", pInsNDfhRegNDenpyo, pInsNDfRegNDenpyo, ppRetNDfh,
                  regist::InsertRequest{.slipKind = nNDfhDkbn,
                                        .updateJournalNumber = vbUpdateJournalNum,
                                        .computerName = bstrComputerName,
                                        .programClass = bstrProgramClass,
                                        .vendorType = nVendorType},
                  regist::InsertSlip);
}

// ---- Update, tax adjustment, approval and arrival date -----------------------------------------

com::HRESULT CNDfRegist::UpdateNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                       com::IDispatch* pUpNDfhRegNDenpyo,
                                       com::IDispatch* pUpNDfRegNDenpyo,
                                       std::string_view bstrProgramClass, int16_t nVendorType,
                                       std::string_view, com::IDispatch** ppRetNDfh) {
  // slipId and journalId are both int32_t, so a swap would compile without complaint; naming the
  // fields keeps each id in its place.
  return SaveSlip("UpdateNDenpyo", pUpNDfhRegNDenpyo, pUpNDfRegNDenpyo, ppRetNDfh,
                  regist::UpdateRequest{.slipId = lNDfhID,
                                        .journalId = lDfhID,
                                        .slipKind = nNDfhDkbn,
                                        .computerName = "",
                                        .programClass = bstrProgramClass,
                                        .vendorType = nVendorType},
                  regist::UpdateSlip);
}

com::HRESULT CNDfRegist::UpdateNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                        com::IDispatch* pUpNDfhRegNDenpyo,
                                        com::IDispatch* pUpNDfRegNDenpyo,
                                        std::string_view bstrComputerName,
                                        std::string_view bstrProgramClass, int16_t nVendorType,
                                        std::string_view, com::IDispatch** ppRetNDfh) {
  // The same request as UpdateNDenpyo with the computer name added. Unlike the insert requests it
  // sets no update journal number, but it names the existing slip and journal by their ids.
  return SaveSlip("UpdateNDenpyo2", pUpNDfhRegNDenpyo, pUpNDfRegNDenpyo, ppRetNDfh,
                  regist::UpdateRequest{.slipId = lNDfhID,
                                        .journalId = lDfhID,
                                        .slipKind = nNDfhDkbn,
                                        .computerName = bstrComputerName,
                                        .programClass = bstrProgramClass,
                                        .vendorType = nVendorType},
                  regist::UpdateSlip);
}

com::HRESULT CNDfRegist::DeleteNDenpyo(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                       int16_t /*nNDfhConditionClass*/,
                                       std::string_view bstrNDfhProgramClass,
                                       int16_t nNDfhVendorType, std::string_view,
                                       int16_t vbLogical) {
  return RunFrame("DeleteNDenpyo", [&] {
    // The request is filled by position, so the order of its fields matters to this call.
    // `vbLogical != 0` is used because the COM value for true is -1: a comparison with 1 would
    // turn a logical delete into the other kind.
    return regist::DeleteSlip(Call(), {lNDfhID, lDfhID, nNDfhDkbn, "", bstrNDfhProgramClass,
                                       vbLogical != 0, true, true, nNDfhVendorType, true});
  });
}

com::HRESULT CNDfRegist::DeleteNDenpyo2(int32_t lNDfhID, int32_t lDfhID, int16_t nNDfhDkbn,
                                        int16_t /*nNDfhConditionClass*/,
                                        std::string_view bstrComputerName,
                                        std::string_view bstrNDfhProgramClass,
                                        int16_t nNDfhVendorType, std::string_view,
                                        int16_t vbLogical) {
  return RunFrame("DeleteNDenpyo2", [&] {
    // The computer name takes the fourth place; the other values, the fixed `true` flags among
    // them, match DeleteNDenpyo and have to be changed in both together.
    return regist::DeleteSlip(
        Call(), {lNDfhID, lDfhID, nNDfhDkbn, bstrComputerName, bstrNDfhProgramClass, vbLogical != 0,
                 true, true, nNDfhVendorType, true});
  });
}

com::HRESULT CNDfRegist::InsertTaxAdjust(com::IDispatch* pInsTaxAdjust,
                                         std::string_view bstrProgramClass, int16_t nVendorType,
                                         std::string_view) {
  return RunFrame("InsertTaxAdjust", [&] {
    // Held in a local for the whole step, because the request carries only the raw pointer.
    const ado::RecordsetPtr adjustment = framework::RecordsetArgument(pInsTaxAdjust);
    return regist::InsertTaxAdjust(Call(), {adjustment.get(), "", bstrProgramClass, nVendorType});
  });
}

com::HRESULT CNDfRegist::InsertTaxAdjust2(com::IDispatch* pInsTaxAdjust,
                                          std::string_view bstrComputerName,
                                          std::string_view bstrProgramClass, int16_t nVendorType,
                                          std::string_view) {
  return RunFrame("InsertTaxAdjust2", [&] {
    // As in InsertTaxAdjust, the local keeps the recordset alive while the step reads it through
    // the raw pointer.
    const ado::RecordsetPtr adjustment = framework::RecordsetArgument(pInsTaxAdjust);
    return regist::InsertTaxAdjust(
        Call(), {adjustment.get(), bstrComputerName, bstrProgramClass, nVendorType});
  });
}

com::HRESULT CNDfRegist::DeleteTaxAdjust(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                         int32_t lOldID, std::string_view bstrProgramClass,
                                         int16_t nNDfhVendorType,
                                         int16_t /*vbLogical: always logical*/, std::string_view) {
  return RunFrame("DeleteTaxAdjust", [&] {
    // lNSstFrom, lNSstTo and lOldID are all int32_t and go in by position, so the compiler would
    // not notice two of them changing places.
    return regist::DeleteTaxAdjust(
        Call(), {nDkbn, lNSstFrom, lNSstTo, lOldID, "", bstrProgramClass, nNDfhVendorType});
  });
}

com::HRESULT CNDfRegist::DeleteTaxAdjust2(int16_t nDkbn, int32_t lNSstFrom, int32_t lNSstTo,
                                          int32_t lOldID, std::string_view bstrComputerName,
                                          std::string_view bstrProgramClass,
                                          int16_t nNDfhVendorType,
                                          int16_t /*vbLogical: always logical*/, std::string_view) {
  return RunFrame("DeleteTaxAdjust2", [&] {
    return regist::DeleteTaxAdjust(Call(), {nDkbn, lNSstFrom, lNSstTo, lOldID, bstrComputerName,
                                            bstrProgramClass, nNDfhVendorType});
  });
}

com::HRESULT CNDfRegist::ApproveDenpyo(std::string_view, int16_t nNDfhDkbn, int16_t vbApprove,
                                       int32_t lNDfhID, std::string_view bstrUserID) {
  return RunFrame("ApproveDenpyo", [&] {
    // Kept in a named local that outlives the step, so that the request may refer to the text
    // without copying it.
    const std::string caller = GetOriginalCallerName();
    regist::ApprovalRequest request{nNDfhDkbn, vbApprove != 0, lNDfhID, bstrUserID, caller};
    // Set by this form alone; ApproveDenpyo2 and ApproveDenpyo3 leave the field at its default.
    // The nullptr below means that this form has no business result to hand out.
    request.olderForm = true;
    return regist::ApproveSlip(Call(), request, nullptr);
  });
}

com::HRESULT CNDfRegist::ApproveDenpyo2(std::string_view, int16_t nNDfhDkbn, int16_t vbApprove,
                                        int32_t lNDfhID, std::string_view bstrUserID,
                                        std::string_view bstrComputerName,
                                        std::string_view bstrProgramClass, int16_t nVendorType) {
  // Adds the computer name, program class and vendor type to the request. Like ApproveDenpyo it
  // passes nullptr for the result, so a refusal shows only in the returned code.
  return RunFrame("ApproveDenpyo2", [&] {
    const std::string caller = GetOriginalCallerName();
    return regist::ApproveSlip(Call(),
                               {nNDfhDkbn, vbApprove != 0, lNDfhID, bstrUserID, caller,
                                bstrComputerName, bstrProgramClass, nVendorType},
                               nullptr);
  });
}

// Three outcomes follow from the frame's code and the result. Without a result the code goes back
// as it is. If the code is a failure and the result's HResult column holds the same code, the
// result goes out with S_OK. If they differ, the result is dropped and the code returned: a
// refusal row holding code A is delivered while the frame answers A, but when a later step makes
// the frame answer B, the caller gets B and no recordset.
com::HRESULT CNDfRegist::ApproveDenpyo3(std::string_view, int16_t nNDfhDkbn, int16_t vbApprove,
                                        int32_t lNDfhID, std::string_view bstrUserID,
                                        std::string_view bstrComputerName,
                                        std::string_view bstrProgramClass, int16_t nVendorType,
                                        com::IDispatch** ppBusinessResult) {
  ClearOut(ppBusinessResult);
  ado::RecordsetPtr result;
  // A refusal answers S_OK with its business result; its code still votes to abort.
  const com::HRESULT hr = RunFrame("ApproveDenpyo3", [&] {
    RequireOut(ppBusinessResult, "ppBusinessResult");
    const std::string caller = GetOriginalCallerName();
    return regist::ApproveSlip(Call(),
                               {nNDfhDkbn, vbApprove != 0, lNDfhID, bstrUserID, caller,
                                bstrComputerName, bstrProgramClass, nVendorType},
                               &result);
  });
  // Only the business result of the call's own answer goes out, never one made before a later
  // failure.
  if (!result ||
      (com::FAILED(hr) &&
       (result->MoveFirst(), result->IsEOF() || nuvtools::LongValue(*result, "HResult") != hr)))
    return hr;
  // Needed on the success path too, where the condition above stops at FAILED and has not moved
  // the cursor; the caller gets the recordset on its first row.
  result->MoveFirst();
  *ppBusinessResult = result.Detach();
  return com::S_OK;
}

com::HRESULT CNDfRegist::UpdateArrivalDate(int16_t nNDfhDkbn, int32_t lNDfhID, int32_t lNDfhYmd3,
                                           std::string_view bstrComputerName,
                                           std::string_view bstrProgramClass, int16_t nVendorType,
                                           std::string_view, com::IDispatch** ppBusinessResult) {
  ClearOut(ppBusinessResult);
  ado::RecordsetPtr result;
  // A refusal is a business result of a call that succeeds (and writes nothing).
  const com::HRESULT hr = RunFrame("UpdateArrivalDate", [&] {
    RequireOut(ppBusinessResult, "ppBusinessResult");
    return regist::UpdateArrivalDate(
        Call(), {nNDfhDkbn, lNDfhID, lNDfhYmd3, bstrComputerName, bstrProgramClass, nVendorType},
        result);
  });
  // No codes are compared as in ApproveDenpyo3: a refusal arrives here with a success code, so a
  // failing code means that the result must not go out.
  if (com::FAILED(hr) || !result)
    return hr;
  result->MoveFirst();
  *ppBusinessResult = result.Detach();
  // Returns the frame's own code rather than a fixed S_OK, so another success code would reach the
  // caller.
  return hr;
}

// ---- Flags -----------------------------------------------------------------------------------

com::HRESULT CNDfRegist::UpdateNFusen(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda,
                                      int16_t nNDfFusenFlag, std::string_view bstrNDfFusenString,
                                      std::string_view bstrNDfProgramClass, int16_t,
                                      std::string_view) {
  return RunFrame("UpdateNFusen", [&] {
    // Comes before the step, so a text refused by an exception never reaches it. The list holds
    // both texts the step receives; a further text argument would have to be added here as well.
    regist::CheckClientTexts(Call(), {bstrNDfFusenString, bstrNDfProgramClass});
    return regist::UpdateNFusen(Call(), lNDfhID, nNDfhDkbn, nNDfEda, nNDfFusenFlag,
                                std::string(bstrNDfFusenString), std::string(bstrNDfProgramClass));
  });
}

com::HRESULT CNDfRegist::UpdateNSumi(int32_t lNDfhID, int16_t nNDfhDkbn, int16_t nNDfEda,
                                     int16_t nNDfSumiFlg, std::string_view bstrNDfProgramClass,
                                     int16_t, std::string_view, int32_t* plResult) {
  // Starts at 0 and is filled by the step through a reference; *plResult changes only when the
  // whole call succeeds.
  int32_t result = 0;
  const com::HRESULT hr = RunFrame("UpdateNSumi", [&] {
    RequireOut(plResult, "plResult");
    // The program class is the only text passed on. The unnamed vendor type and identity arguments
    // are ignored, so they need no check.
    regist::CheckClientTexts(Call(), {bstrNDfProgramClass});
    return regist::UpdateNSumi(Call(), lNDfhID, nNDfhDkbn, nNDfEda, nNDfSumiFlg,
                               std::string(bstrNDfProgramClass), result);
  });
  if (com::SUCCEEDED(hr))
    *plResult = result;
  return hr;
}

com::HRESULT CNDfRegist::UpdateRequestFlg(int32_t lNDfhID, int16_t nNDfhDkbn,
                                          int16_t nNDfhRequestFlg,
                                          std::string_view bstrNDfProgramClass,
                                          int16_t nNDfhVendorType, std::string_view strIdentity) {
  return RunFrame("UpdateRequestFlg", [&] {
    // The identity text is checked here because this step receives it, unlike UpdateNFusen and
    // UpdateNSumi, which ignore theirs.
    regist::CheckClientTexts(Call(), {bstrNDfProgramClass, strIdentity});
    return regist::UpdateRequestFlg(Call(), lNDfhID, nNDfhDkbn, nNDfhRequestFlg,
                                    std::string(bstrNDfProgramClass), nNDfhVendorType,
                                    std::string(strIdentity));
  });
}

com::HRESULT CNDfRegist::UpdateRequestFlgForRequest(
    int16_t nKkbn, int32_t lNSstFrom, int32_t lNSstTo, int32_t lOldID, int16_t nRequestFlg,
    std::string_view bstrNDfProgramClass, int16_t nNDfhVendorType, std::string_view bstrIdentity) {
  return RunFrame("UpdateRequestFlgForRequest", [&] {
    regist::CheckClientTexts(Call(), {bstrNDfProgramClass, bstrIdentity});
    // Takes a from–to pair and an old id where UpdateRequestFlg takes a single slip id. The three
    // are neighbouring int32_t arguments, so their order needs care.
    return regist::UpdateRequestFlgForRequest(Call(), nKkbn, lNSstFrom, lNSstTo, lOldID,
                                              nRequestFlg, std::string(bstrNDfProgramClass),
                                              nNDfhVendorType, std::string(bstrIdentity));
  });
}

// ---- Record locks ----------------------------------------------------------------------------

com::HRESULT CNDfRegist::LockNDfRecord(int32_t lJucID, int32_t lNDfID, int32_t lDfID,
                                       std::string_view bstrProgramID,
                                       std::string_view bstrComputerName,
                                       com::Variant* pRlockingInfoJuc,
                                       com::Variant* pRlockingInfoNDf, com::Variant* pnRlockJucId,
                                       com::Variant* pnRlockNDfId, com::Variant* plRlocked) {
  // The body works on copies; the caller's VARIANTs change only when the call succeeds.
  com::Variant orderHolder, slipHolder, orderLock, slipLock, locked;
  const com::HRESULT hr = RunFrame("LockNDfRecord", [&] {
    // All five pointers are checked before the step runs. Otherwise a lock could be taken whose
    // number then had no way back to the caller, who would be unable to release it.
    RequireOut(pRlockingInfoJuc, "pRlockingInfoJuc");
    RequireOut(pRlockingInfoNDf, "pRlockingInfoNDf");
    RequireOut(pnRlockJucId, "pnRlockJucId");
    RequireOut(pnRlockNDfId, "pnRlockNDfId");
    RequireOut(plRlocked, "plRlocked");
    // The two holder values are both input and output, so the caller's content is copied in first.
    // The other three locals carry nothing in and are only filled by the step.
    orderHolder = *pRlockingInfoJuc;
    slipHolder = *pRlockingInfoNDf;
    // The 0 and the nullptr stand in the places of the second journal id and its lock number,
    // which only LockNDfRecord2 supplies.
    return regist::LockNDfRecord(Call(), lJucID, lNDfID, lDfID, 0, std::string(bstrProgramID),
                                 std::string(bstrComputerName), orderHolder, slipHolder, orderLock,
                                 slipLock, nullptr, locked);
  });
  // All five values are handed over together or not at all. The locals are moved from and must not
  // be read afterwards.
  if (com::SUCCEEDED(hr)) {
    *pRlockingInfoJuc = std::move(orderHolder);
    *pRlockingInfoNDf = std::move(slipHolder);
    *pnRlockJucId = std::move(orderLock);
    *pnRlockNDfId = std::move(slipLock);
    *plRlocked = std::move(locked);
  }
  return hr;
}

com::HRESULT CNDfRegist::LockNDfRecord2(int32_t lJucID, int32_t lNDfID, int32_t lDfID,
                                        int32_t lDfID2, std::string_view bstrProgramID,
                                        std::string_view bstrComputerName,
                                        com::Variant* pRlockingInfoJuc,
                                        com::Variant* pRlockingInfoNDf, com::Variant* pnRlockJucId,
                                        com::Variant* pnRlockNDfId, com::Variant* pnRlockNDfId2,
                                        com::Variant* plRlocked) {
  // The same scheme as LockNDfRecord with a sixth local, journalLock2, for the lock number that
  // belongs to lDfID2.
  com::Variant orderHolder, slipHolder, orderLock, slipLock, journalLock2, locked;
  const com::HRESULT hr = RunFrame("LockNDfRecord2", [&] {
    // Six pointers are checked here, pnRlockNDfId2 among them, again before any lock is attempted.
    RequireOut(pRlockingInfoJuc, "pRlockingInfoJuc");
    RequireOut(pRlockingInfoNDf, "pRlockingInfoNDf");
    RequireOut(pnRlockJucId, "pnRlockJucId");
    RequireOut(pnRlockNDfId, "pnRlockNDfId");
    RequireOut(pnRlockNDfId2, "pnRlockNDfId2");
    RequireOut(plRlocked, "plRlocked");
    orderHolder = *pRlockingInfoJuc;
    slipHolder = *pRlockingInfoNDf;
    // Like the other lock numbers it starts at 0: a number left over from an earlier call must
    // not come back as if this call had taken the lock.
    journalLock2 = com::Variant(int32_t{0});
    return regist::LockNDfRecord(Call(), lJucID, lNDfID, lDfID, lDfID2, std::string(bstrProgramID),
                                 std::string(bstrComputerName), orderHolder, slipHolder, orderLock,
                                 slipLock, &journalLock2, locked);
  });
  // As above, the caller's VARIANTs stay untouched on failure, the holder values included,
  // although the step may already have changed the copies.
  if (com::SUCCEEDED(hr)) {
    *pRlockingInfoJuc = std::move(orderHolder);
    *pRlockingInfoNDf = std::move(slipHolder);
    *pnRlockJucId = std::move(orderLock);
    *pnRlockNDfId = std::move(slipLock);
    *pnRlockNDfId2 = std::move(journalLock2);
    *plRlocked = std::move(locked);
  }
  return hr;
}

// Passes 0 as the third lock number. The number from pnRlockNDfId2 can be handed back only through
// UnlockNDfRecord2.
com::HRESULT CNDfRegist::UnlockNDfRecord(int32_t lRlockJucID, int32_t lRlockNDfID) {
  return RunFrame("UnlockNDfRecord",
                  [&] { return regist::UnlockNDfRecord(Call(), lRlockJucID, lRlockNDfID, 0); });
}

com::HRESULT CNDfRegist::UnlockNDfRecord2(int32_t lRlockJucID, int32_t lRlockNDfID,
                                          int32_t lRlockNDfID2) {
  return RunFrame("UnlockNDfRecord2", [&] {
    return regist::UnlockNDfRecord(Call(), lRlockJucID, lRlockNDfID, lRlockNDfID2);
  });
}

// ---- Slip numbers ----------------------------------------------------------------------------

com::HRESULT CNDfRegist::GetNDenno(int16_t nDkbn, int16_t nDenku, int16_t vbUpdate,
                                   int32_t* plDenno) {
  // The lambda runs inside AnswerNumber's frame, so a failure while drawing the number is reported
  // under this method's name. vbUpdate goes on as the caller gave it, without being turned into a
  // bool.
  return AnswerNumber("GetNDenno", plDenno,
                      [&] { return regist::GetNewDenno(Call(), nDkbn, nDenku, vbUpdate); });
}

com::HRESULT CNDfRegist::UpdateNDenno(int16_t nDkbn, int16_t nDenku, int32_t lDenno) {
  return RunFrame("UpdateNDenno", [&] {
    // The answer is S_OK whenever this returns, so a failure to save can reach the caller only as
    // an exception caught by the frame.
    regist::SaveNDenNumber(Call(), nDkbn, nDenku, lDenno);
    return com::S_OK;
  });
}

com::HRESULT CNDfRegist::GetNextUnusedDenno(int32_t lDenno, int16_t nDkbn, int16_t nDenku,
                                            int16_t vbUpdate, int32_t* plDenno) {
  // lDenno is the number handed in and plDenno receives the one found. The answer goes through a
  // local, so a failed search does not overwrite the caller's variable.
  return AnswerNumber("GetNextUnusedDenno", plDenno,
                      [&] { return regist::AssignDenno(Call(), lDenno, nDkbn, nDenku, vbUpdate); });
}

}  // namespace nuvndfregist
