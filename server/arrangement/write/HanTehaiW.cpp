#include "server/arrangement/write/HanTehaiW.h"

#include <optional>

#include "platform/complus/CallScope.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/write/HanTehaiWriteApproval.h"
#include "server/arrangement/write/HanTehaiWriteNumbering.h"
#include "server/arrangement/write/HanTehaiWriteRoads.h"
#include "server/framework/ComFailure.h"
#include "server/framework/MethodArguments.h"

namespace nuvhantehai {
namespace {

using com::HRESULT;

// The body works on a clone: the client's cursor stays where it was. A null recordset (or an
// object that is none) is E_POINTER as a COM error.
ado::RecordsetPtr ClientRows(com::IDispatch* argument) {
  const ado::RecordsetPtr rows = framework::RecordsetArgument(argument);
  if (!rows)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  return rows->Clone();
}

}  // namespace

CHanTehaiW::CHanTehaiW() : CHanTehaiBase(Identity()) {}
CHanTehaiW::~CHanTehaiW() = default;

const framework::ComponentIdentity& CHanTehaiW::Identity() {
  static const framework::ComponentIdentity identity{kClsidNUVOHanTehaiW, kProgIdNUVOHanTehaiW,
                                                     "NUVOHanTehaiW", framework::kModuleNameLabel};
  return identity;
}

HRESULT CHanTehaiW::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVOHanTehaiW::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CHanTehaiW::InsertDenpyo(int16_t nHanTehaiDkbn, com::IDispatch* pInsHanTehaiRegNDenpyo,
                                 com::IDispatch* pInsHanTehaidRegNDenpyo,
                                 int16_t vbUpdateJournalNum, std::string_view bstrProgramClass,
                                 int16_t nVendorType, std::string_view bstrIdentity,
                                 com::IDispatch** ppRetHanTehai) {
  if (ppRetHanTehai == nullptr)
    return com::E_POINTER;
  *ppRetHanTehai = nullptr;
  ado::RecordsetPtr written;
  const HRESULT hr =
      RunArrangement("InsertDenpyo", complus::Access::Write, [&](const ArrangementCall& call) {
        const ado::RecordsetPtr header = ClientRows(pInsHanTehaiRegNDenpyo);
        const ado::RecordsetPtr lines = ClientRows(pInsHanTehaidRegNDenpyo);
        written = write::InsertSlip(call,
                                    {nHanTehaiDkbn, header.get(), lines.get(), bstrProgramClass,
                                     nVendorType, bstrIdentity, "InsertDenpyo"},
                                    vbUpdateJournalNum != 0);
        return com::S_OK;
      });
  if (com::SUCCEEDED(hr))
    *ppRetHanTehai = written->Clone().Detach();
  return hr;
}

HRESULT CHanTehaiW::DeleteDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 std::string_view bstrIdentity, int16_t vbIgnoreApprovalType) {
  HRESULT answered = com::S_OK;
  const HRESULT hr =
      RunArrangement("DeleteDenpyo", complus::Access::Write, [&](const ArrangementCall& call) {
        answered = write::DeleteSlip(call, lHanTehaiID,
                                     {nHanTehaiDkbn, nullptr, nullptr, bstrProgramClass,
                                      nVendorType, bstrIdentity, "DeleteDenpyo"},
                                     vbIgnoreApprovalType != 0);
        return answered;
      });
  // The frame answers S_OK for a call that ended well; the pre-write check's own success code
  // is the method's.
  return com::FAILED(hr) ? hr : answered;
}

HRESULT CHanTehaiW::UpdateDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                                 com::IDispatch* pUpHanTehaiRegNDenpyo,
                                 com::IDispatch* pUpHanTehaidRegNDenpyo,
                                 std::string_view bstrProgramClass, int16_t nVendorType,
                                 std::string_view bstrIdentity) {
  return RunArrangement("UpdateDenpyo", complus::Access::Write, [&](const ArrangementCall& call) {
    const ado::RecordsetPtr header = ClientRows(pUpHanTehaiRegNDenpyo);
    const ado::RecordsetPtr lines = ClientRows(pUpHanTehaidRegNDenpyo);
    write::UpdateSlip(call, lHanTehaiID,
                      {nHanTehaiDkbn, header.get(), lines.get(), bstrProgramClass, nVendorType,
                       bstrIdentity, "UpdateDenpyo"});
    return com::S_OK;
  });
}

HRESULT CHanTehaiW::GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) {
  return framework::HandOutOnSuccess(plDenno, [&](int32_t* number) {
    return RunArrangement("GetNDenno", complus::Access::Write, [&](const ArrangementCall& call) {
      *number = write::NextSlipNumber(call, nDkbn, vbUpdate != 0);
      return com::S_OK;
    });
  });
}

HRESULT CHanTehaiW::UpdateNDenno(int16_t nDkbn, int32_t lDenno) {
  return RunArrangement("UpdateNDenno", complus::Access::Write, [&](const ArrangementCall& call) {
    write::StoreSlipNumber(call, nDkbn, lDenno);
    return com::S_OK;
  });
}

HRESULT CHanTehaiW::ApproveDenpyo(std::string_view bstrIndentity, int16_t /*nHanTehaiDkbn*/,
                                  int16_t vbApprove, int32_t lHanTehaiID,
                                  const com::Variant& vUpdateTime,
                                  com::IDispatch* pHacUpdateTimeInfo, std::string_view bstrUserID,
                                  std::string_view bstrComputerName,
                                  std::string_view bstrProgramClass, int16_t nVendorType,
                                  com::IDispatch** ppBusinessResult) {
  if (ppBusinessResult == nullptr)
    return com::E_POINTER;
  *ppBusinessResult = nullptr;
  write::BusinessAnswer answer;
  const HRESULT hr =
      RunArrangement("ApproveDenpyo", complus::Access::Write, [&](const ArrangementCall& call) {
        const ado::RecordsetPtr orders = ClientRows(pHacUpdateTimeInfo);
        answer = write::ApproveSlip(
            call, {bstrIndentity, vbApprove != 0, lHanTehaiID, &vUpdateTime, orders.get(),
                   bstrUserID, bstrComputerName, bstrProgramClass, nVendorType});
        // A refusal is an answer, not a throw: the vote still aborts, as for any failure.
        return answer.hr;
      });
  // The business result goes out whether the approval was done or refused; a refusal also
  // leaves its text as the error information.
  if (answer.result && (hr == answer.hr)) {
    if (com::FAILED(hr)) {
      answer.result->MoveFirst();
      PublishErrorInfo(Identity().clsid, Identity().progId,
                       answer.result->GetValue("Message").ToText());
    }
    answer.result->MoveFirst();
    *ppBusinessResult = answer.result.Detach();
  }
  return hr;
}

}  // namespace nuvhantehai
