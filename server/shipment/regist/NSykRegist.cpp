/*
 * Takes the COM calls of the registering class and runs each slip operation as a step inside
 * RunShipment, which hands the step its ShipmentCall. The steps turn the arguments into recordsets
 * or request records, check them and leave the work to the functions of the regist namespace.
 * Recordsets for the caller are kept in locals outside the step and handed over after RunShipment
 * has reported success. Flags arrive as 16-bit integers, and any value other than 0 counts as
 * true.
 */
#include "server/shipment/regist/NSykRegist.h"

#include "platform/complus/CallScope.h"
#include "server/framework/MethodArguments.h"
#include "server/shipment/regist/NSykRegistApproval.h"
#include "server/shipment/regist/NSykRegistClientChecks.h"
#include "server/shipment/regist/NSykRegistClose.h"
#include "server/shipment/regist/NSykRegistNumbering.h"
#include "server/shipment/regist/NSykRegistRoads.h"

namespace nuvnsykregist {

using com::HRESULT;

CNSykRegist::CNSykRegist() : CNSykRegistBase(Identity()) {}
CNSykRegist::~CNSykRegist() = default;

// The identity is a local static, so it is built at the first call and is ready when the
// constructor passes it to the base class.
const framework::ComponentIdentity& CNSykRegist::Identity() {
  // Both classes of the server report under the reader's component name.
  static const framework::ComponentIdentity identity{kClsidNUVONSykRegist, kProgIdNUVONSykRegist,
                                                     kComponentName};
  return identity;
}

HRESULT CNSykRegist::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVONSykRegist::kIid ? com::S_OK : com::S_FALSE;
}

// The out pointer is required here: a null one ends the call before RunShipment starts. It is
// cleared at once, so the caller finds null after any later failure.
HRESULT CNSykRegist::InsertNDenpyo(int16_t nNSykhDkbn, com::IDispatch* pInsNSykhRegNDenpyo,
                                   com::IDispatch* pInsNSykdRegNDenpyo, int16_t vbUpdateJournalNum,
                                   std::string_view bstrProgramClass, int16_t nVendorType,
                                   std::string_view /*bstrIdentity*/, com::IDispatch** ppRetNSykh) {
  if (ppRetNSykh == nullptr)
    return com::E_POINTER;
  *ppRetNSykh = nullptr;
  // Lives outside the step because the new header must outlast it, yet may reach the caller only
  // once the whole run has succeeded.
  ado::RecordsetPtr written;
  const HRESULT hr =
      RunShipment("InsertNDenpyo", complus::Access::Write, [&](const ShipmentCall& call) {
        // The arguments are converted inside the step, so a failure here is met by RunShipment
        // just like one in the insert itself.
        const ado::RecordsetPtr header = framework::RecordsetArgument(pInsNSykhRegNDenpyo);
        const ado::RecordsetPtr lines = framework::RecordsetArgument(pInsNSykdRegNDenpyo);
        // Comes before InsertSlip, so a refusal here happens before any row of the slip is
        // written.
        regist::RefuseStoredRegistKey(call);
        regist::InsertResult result = regist::InsertSlip(
            call, taxRates_, {nNSykhDkbn, header.get(), lines.get(), bstrProgramClass, nVendorType},
            vbUpdateJournalNum != 0);
        written = std::move(result.header);
        // The key is stored after the insert because it is tied to the new slip's NSykhID, which
        // is known only from the header InsertSlip returns. Without a header row the ID passed is
        // 0.
        regist::StoreRegistKey(
            call, bstrProgramClass,
            written && !written->IsEOF() ? written->GetValue("NSykhID").ToI4() : 0);
        return result.code;
      });
  // Detach gives the reference to the caller, who must release it; `written` no longer does so.
  if (com::SUCCEEDED(hr) && written)
    *ppRetNSykh = written.Detach();
  return hr;
}

// The two ignore flags travel to DeleteSlip as booleans; whether approval or closing stands in the
// way is decided there, not here.
HRESULT CNSykRegist::DeleteNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn,
                                   std::string_view bstrProgramClass, int16_t nVendorType,
                                   std::string_view /*bstrIdentity*/, int16_t vbIgnoreApprovalType,
                                   int16_t vbIgnoreCloseType) {
  return RunShipment("DeleteNDenpyo", complus::Access::Write, [&](const ShipmentCall& call) {
    regist::RequireShipmentKind(call, nNSykhDkbn);
    // Client texts are checked before DeleteSlip receives them. Keep this order in every step that
    // calls CheckClientTexts.
    regist::CheckClientTexts(call, {bstrProgramClass});
    return regist::DeleteSlip(call, {lNSykhID, nNSykhDkbn, bstrProgramClass, nVendorType,
                                     vbIgnoreApprovalType != 0, vbIgnoreCloseType != 0});
  });
}

// Writes the sticky note of one line, named by slip, kind and nNSykdEda. The vendor type is
// accepted for the interface but has no effect.
HRESULT CNSykRegist::UpdateNFusen(int32_t lNSykhID, int16_t nNSykhDkbn, int16_t nNSykdEda,
                                  int16_t nNSykdFusenFlag, std::string_view bstrNSykdFusenString,
                                  std::string_view bstrNSykdProgramClass,
                                  int16_t /*nNSykdVendorType*/, std::string_view /*bstrIdentity*/) {
  return RunShipment("UpdateNFusen", complus::Access::Write, [&](const ShipmentCall& call) {
    regist::RequireShipmentKind(call, nNSykhDkbn);
    regist::CheckClientTexts(call, {bstrNSykdFusenString, bstrNSykdProgramClass});
    regist::WriteNote(call, {lNSykhID, nNSykhDkbn, nNSykdEda, nNSykdFusenFlag, bstrNSykdFusenString,
                             bstrNSykdProgramClass});
    return com::S_OK;
  });
}

HRESULT CNSykRegist::UpdateNDenpyo(int32_t lNSykhID, int16_t nNSykhDkbn,
                                   com::IDispatch* pUpNSykhRegNDenpyo,
                                   com::IDispatch* pUpNSykdRegNDenpyo,
                                   std::string_view bstrProgramClass, int16_t nVendorType,
                                   std::string_view /*bstrIdentity*/) {
  return RunShipment("UpdateNDenpyo", complus::Access::Write, [&](const ShipmentCall& call) {
    const ado::RecordsetPtr header = framework::RecordsetArgument(pUpNSykhRegNDenpyo);
    const ado::RecordsetPtr lines = framework::RecordsetArgument(pUpNSykdRegNDenpyo);
    regist::RefuseStoredRegistKey(call);
    // The code is held back so that the key can still be stored before the step returns it
    // unchanged.
    const HRESULT updated =
        regist::UpdateSlip(call, taxRates_, lNSykhID,
                           {nNSykhDkbn, header.get(), lines.get(), bstrProgramClass, nVendorType});
    // Unlike the insert, the slip's ID is known from the start, so the caller's own lNSykhID goes
    // with the key.
    regist::StoreRegistKey(call, bstrProgramClass, lNSykhID);
    return updated;
  });
}

// Runs with write access even when vbUpdate is 0, since one step serves both uses. The number is
// assigned only when GetNewDenno returns, so after a refusal *plDenno still holds what the caller
// put there.
HRESULT CNSykRegist::GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) {
  if (plDenno == nullptr)
    return com::E_POINTER;
  return RunShipment("GetNDenno", complus::Access::Write, [&](const ShipmentCall& call) {
    regist::RequireShipmentKind(call, nDkbn);
    *plDenno = regist::GetNewDenno(call, nDkbn, vbUpdate != 0);
    return com::S_OK;
  });
}

// The counterpart of GetNDenno: the caller supplies the number, and StoreDenno receives it for the
// given kind.
HRESULT CNSykRegist::UpdateNDenno(int16_t nDkbn, int32_t lDenno) {
  return RunShipment("UpdateNDenno", complus::Access::Write, [&](const ShipmentCall& call) {
    regist::RequireShipmentKind(call, nDkbn);
    regist::StoreDenno(call, nDkbn, lDenno);
    return com::S_OK;
  });
}

// A business refusal does not show in the HRESULT: ApproveSlip answers S_OK and puts code and text
// into the result recordset. A caller has to read ppBusinessResult to learn whether the approval
// took place. The pointer may be null, in which case that answer is lost.
HRESULT CNSykRegist::ApproveDenpyo(std::string_view /*bstrIndentity*/, int16_t nNSykhDkbn,
                                   int16_t vbApprove, int32_t lNSykhID,
                                   const com::Variant& vUpdateTime, std::string_view bstrUserID,
                                   std::string_view /*bstrComputerName*/,
                                   std::string_view bstrProgramClass, int16_t nVendorType,
                                   com::IDispatch** ppBusinessResult) {
  if (ppBusinessResult != nullptr)
    *ppBusinessResult = nullptr;
  ado::RecordsetPtr result;
  const HRESULT hr =
      RunShipment("ApproveDenpyo", complus::Access::Write, [&](const ShipmentCall& call) {
        regist::RequireShipmentKind(call, nNSykhDkbn);
        regist::CheckClientTexts(call, {bstrUserID, bstrProgramClass});
        // The request holds the address of vUpdateTime and views of the caller's texts, so it must
        // not be kept beyond this call.
        return regist::ApproveSlip(call,
                                   {nNSykhDkbn, vbApprove != 0, lNSykhID, &vUpdateTime, bstrUserID,
                                    bstrProgramClass, nVendorType},
                                   result);
      });
  // When the caller gave no pointer, the recordset stays with `result` and is released on return.
  if (com::SUCCEEDED(hr) && result && ppBusinessResult != nullptr)
    *ppBusinessResult = result.Detach();
  return hr;
}

// Both out pointers are optional and are cleared before the run, so a failed call leaves an empty
// Variant and a null pointer behind.
HRESULT CNSykRegist::CloseDenpyo(std::string_view /*bstrIndentity*/, int16_t nNSykhDkbn,
                                 int16_t vbClose, int32_t lNSykhID, int32_t lCloseDate,
                                 int16_t vbDisposal, int32_t lDisposalNTmsmOldID,
                                 int32_t lDisposaDate, int32_t lDisposalDenno,
                                 const com::Variant& vUpdateTime, std::string_view bstrUserID,
                                 std::string_view bstrComputerName,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 com::Variant* pvarNDfh, com::IDispatch** ppBusinessResult) {
  if (pvarNDfh != nullptr)
    *pvarNDfh = com::Variant();
  if (ppBusinessResult != nullptr)
    *ppBusinessResult = nullptr;
  regist::CloseAnswer answer;
  const HRESULT hr =
      RunShipment("CloseDenpyo", complus::Access::Write, [&](const ShipmentCall& call) {
        regist::RequireShipmentKind(call, nNSykhDkbn);
        regist::CheckClientTexts(call, {bstrUserID, bstrComputerName, bstrProgramClass});
        // CloseSlip returns no code. What it has to say comes back in `answer`, and the step
        // itself reports S_OK.
        regist::CloseSlip(call,
                          {nNSykhDkbn, vbClose != 0, lNSykhID, lCloseDate, vbDisposal != 0,
                           lDisposalNTmsmOldID, lDisposaDate, lDisposalDenno, &vUpdateTime,
                           bstrUserID, bstrComputerName, bstrProgramClass, nVendorType},
                          answer);
        return com::S_OK;
      });
  if (com::FAILED(hr))
    return hr;
  // Without a disposal slip the caller gets a Variant holding a null IDispatch, which differs in
  // type from the empty Variant set at the start.
  if (pvarNDfh != nullptr)
    *pvarNDfh = answer.disposal ? answer.disposal->ToVariant()
                                : com::Variant(com::ComPtr<com::IDispatch>());
  if (ppBusinessResult != nullptr && answer.result)
    *ppBusinessResult = answer.result.Detach();
  return hr;
}

}  // namespace nuvnsykregist
