#include "server/statement/making/NSstMaking.h"

#include "server/statement/making/StatementConditions.h"
#include "server/statement/making/StatementSummary.h"

namespace nsst {
namespace {

using com::HRESULT;
using complus::Access;
using nuvnsstmaking::NSST_E_NO_DATA;

constexpr int32_t kNoSummaryMessage = 841;

}  // namespace

CNSstMaking::CNSstMaking() : CNSstMakingBase(Identity()) {}
CNSstMaking::~CNSstMaking() = default;

const framework::ComponentIdentity& CNSstMaking::Identity() {
  static const framework::ComponentIdentity identity{
      nuvnsstmaking::kClsidNUVONSstMaking, nuvnsstmaking::kProgIdNUVONSstMaking, "NUVONSstMaking"};
  return identity;
}

HRESULT CNSstMaking::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == nuvnsstmaking::INUVONSstMaking::kIid ? com::S_OK : com::S_FALSE;
}

void CNSstMaking::DropRunState() {
  summary_.init();
  run_ = StatementRun{};
}

HRESULT CNSstMaking::GetNSstMirror(int16_t sNSstDkbn, com::IDispatch* pSiji,
                                   ado::RecordsetPtr* ppNSst) {
  if (ppNSst != nullptr)
    *ppNSst = nullptr;
  ado::RecordsetPtr summaryRows;
  const HRESULT hr =
      RunStatementMethod("GetNSstMirror", CallerIdentity::Refresh, Access::Read, [&]() -> HRESULT {
        const nuvrs::CWrapRs condition = CopyConditionRecord(errorText(), pSiji);
        // Only after the condition is checked, and logged as a COM error.
        if (ppNSst == nullptr)
          throw framework::ComFailure(com::E_POINTER, std::nullopt);
        summaryRows = BuildStatementSummary(Call(), sNSstDkbn, condition, run_.party, summary_);
        return com::S_OK;
      });
  if (com::SUCCEEDED(hr) && ppNSst != nullptr)
    *ppNSst = summaryRows;
  return hr;
}

HRESULT CNSstMaking::GetNSstZeiritsu(ado::RecordsetPtr* ppNSst) {
  if (ppNSst == nullptr)
    return com::E_POINTER;
  *ppNSst = nullptr;
  ado::RecordsetPtr copy;
  const HRESULT hr = RunStatementMethod("GetNSstZeiritsu", CallerIdentity::Refresh, Access::Read,
                                        [&]() -> HRESULT {
                                          if (!summary_.is_record_exist())
                                            Refuse(errorText(), NSST_E_NO_DATA, kNoSummaryMessage);
                                          copy = summary_->Clone(ado::adLockReadOnly);
                                          return com::S_OK;
                                        });
  if (com::SUCCEEDED(hr))
    *ppNSst = copy;
  return hr;
}

// ---- Not built yet ------------------------------------------------------------------------------

HRESULT CNSstMaking::CreateNSstDitl(int16_t /*sNSstDkbn*/, int16_t /*sNengo*/,
                                    com::IDispatch* /*pSiji*/, int32_t* plRet) {
  if (plRet != nullptr)
    *plRet = 0;
  return NotBuiltYet("CreateNSstDitl", Access::Read);
}

HRESULT CNSstMaking::GetNextNSstDitl(int32_t /*lLineCnt*/, ado::RecordsetPtr* ppNSst) {
  if (ppNSst != nullptr)
    *ppNSst = nullptr;
  return NotBuiltYet("GetNextNSstDitl", Access::Read);
}

HRESULT CNSstMaking::CalcNSstProc(int16_t /*sNSstDkbn*/, com::IDispatch* /*pSiji*/,
                                  int32_t* plRet) {
  if (plRet != nullptr)
    *plRet = 0;
  return NotBuiltYet("CalcNSstProc", Access::Write);
}

HRESULT CNSstMaking::DeleteNSstProc(int16_t /*sNSstDkbn*/, com::IDispatch* /*pSiji*/) {
  return NotBuiltYet("DeleteNSstProc", Access::Write);
}

HRESULT CNSstMaking::get_EndOfData(nuvnsstmaking::VariantBool* pVal) {
  if (pVal == nullptr)
    return com::E_POINTER;
  *pVal = com::VARIANT_FALSE;
  return NotBuiltYet("get_EndOfData", Access::Read);
}

HRESULT CNSstMaking::CreateNSstDitlEx(int16_t /*sNSstDkbn*/, int16_t /*sNengo*/,
                                      com::IDispatch* /*pSiji*/) {
  return NotBuiltYet("CreateNSstDitlEx", Access::Read);
}

HRESULT CNSstMaking::GetNextNSstDitlEx(int32_t /*lLineCnt*/, com::Variant* /*pVarNSstMirror*/,
                                       com::Variant* /*pVarNSstDitail*/) {
  return NotBuiltYet("GetNextNSstDitlEx", Access::Read);
}

HRESULT CNSstMaking::get_EndOfDataEx(nuvnsstmaking::VariantBool* pVal) {
  if (pVal == nullptr)
    return com::E_POINTER;
  *pVal = com::VARIANT_FALSE;
  return NotBuiltYet("get_EndOfDataEx", Access::Read);
}

}  // namespace nsst
