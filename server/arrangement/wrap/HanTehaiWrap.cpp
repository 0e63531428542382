#include "server/arrangement/wrap/HanTehaiWrap.h"

#include "platform/com/ComPtr.h"

namespace nuvhantehai {
namespace {

using com::HRESULT;

// A new inner object per attempt: each attempt is a transaction of its own, and no state of a
// failed attempt can leak into the next. Every failure is tried again, reads and refusals too.
constexpr framework::FrontSetup kSetup{
    .writer = kClsidNUVOHanTehaiW,
    .reader = kClsidNUVOHanTehaiR,
    .policy = {.freshInnerPerAttempt = true, .retryable = nullptr}};

}  // namespace

CHanTehaiWrap::CHanTehaiWrap() : CFrontBase(Identity(), kSetup) {}
CHanTehaiWrap::~CHanTehaiWrap() = default;

const framework::ComponentIdentity& CHanTehaiWrap::Identity() {
  static const framework::ComponentIdentity identity{kClsidNUVOHanTehaiWrap,
                                                     kProgIdNUVOHanTehaiWrap, "NUVOHanTehaiWrap",
                                                     framework::kModuleNameLabel};
  return identity;
}

// ---- Writing and numbering ----------------------------------------------------------------------

HRESULT CHanTehaiWrap::InsertDenpyo(int16_t nHanTehaiDkbn, com::IDispatch* pInsHanTehaiRegNDenpyo,
                                    com::IDispatch* pInsHanTehaidRegNDenpyo,
                                    int16_t vbUpdateJournalNum, std::string_view bstrProgramClass,
                                    int16_t nVendorType, std::string_view bstrIdentity,
                                    com::IDispatch** ppRetHanTehai) {
  if (ppRetHanTehai == nullptr)
    return com::E_POINTER;
  com::ComPtr<com::IDispatch> written;
  const HRESULT hr = Retry([&](INUVOHanTehaiW& inner) {
    written.reset();
    return inner.InsertDenpyo(nHanTehaiDkbn, pInsHanTehaiRegNDenpyo, pInsHanTehaidRegNDenpyo,
                              vbUpdateJournalNum, bstrProgramClass, nVendorType, bstrIdentity,
                              written.put());
  });
  if (com::SUCCEEDED(hr))
    *ppRetHanTehai = written.Detach();
  return OutValueResult(hr);
}

HRESULT CHanTehaiWrap::DeleteDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                                    std::string_view bstrProgramClass, int16_t nVendorType,
                                    std::string_view bstrIdentity, int16_t vbIgnoreApprovalType) {
  return Retry([&](INUVOHanTehaiW& inner) {
    return inner.DeleteDenpyo(lHanTehaiID, nHanTehaiDkbn, bstrProgramClass, nVendorType,
                              bstrIdentity, vbIgnoreApprovalType);
  });
}

HRESULT CHanTehaiWrap::UpdateDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                                    com::IDispatch* pUpHanTehaiRegNDenpyo,
                                    com::IDispatch* pUpHanTehaidRegNDenpyo,
                                    std::string_view bstrProgramClass, int16_t nVendorType,
                                    std::string_view bstrIdentity) {
  return Retry([&](INUVOHanTehaiW& inner) {
    return inner.UpdateDenpyo(lHanTehaiID, nHanTehaiDkbn, pUpHanTehaiRegNDenpyo,
                              pUpHanTehaidRegNDenpyo, bstrProgramClass, nVendorType, bstrIdentity);
  });
}

HRESULT CHanTehaiWrap::GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) {
  if (plDenno == nullptr)
    return com::E_POINTER;
  int32_t number = 0;
  const HRESULT hr =
      Retry([&](INUVOHanTehaiW& inner) { return inner.GetNDenno(nDkbn, vbUpdate, &number); });
  if (com::SUCCEEDED(hr))
    *plDenno = number;
  return OutValueResult(hr);
}

HRESULT CHanTehaiWrap::UpdateNDenno(int16_t nDkbn, int32_t lDenno) {
  return Retry([&](INUVOHanTehaiW& inner) { return inner.UpdateNDenno(nDkbn, lDenno); });
}

HRESULT CHanTehaiWrap::ApproveDenpyo(std::string_view bstrIndentity, int16_t nHanTehaiDkbn,
                                     int16_t vbApprove, int32_t lHanTehaiID,
                                     const com::Variant& vUpdateTime,
                                     com::IDispatch* pHacUpdateTimeInfo,
                                     std::string_view bstrUserID, std::string_view bstrComputerName,
                                     std::string_view bstrProgramClass, int16_t nVendorType,
                                     com::IDispatch** ppBusinessResult) {
  if (ppBusinessResult == nullptr)
    return com::E_POINTER;
  // The last attempt's business result, whether the approval was done or refused.
  com::ComPtr<com::IDispatch> result;
  const HRESULT hr = Retry([&](INUVOHanTehaiW& inner) {
    result.reset();
    return inner.ApproveDenpyo(bstrIndentity, nHanTehaiDkbn, vbApprove, lHanTehaiID, vUpdateTime,
                               pHacUpdateTimeInfo, bstrUserID, bstrComputerName, bstrProgramClass,
                               nVendorType, result.put());
  });
  if (result)
    *ppBusinessResult = result.Detach();
  return OutValueResult(hr);
}

// ---- Reading ------------------------------------------------------------------------------------

HRESULT CHanTehaiWrap::GetDenpyo(int32_t lHanTehaiID, int16_t nHanTehaiDkbn,
                                 com::Variant* pDenpRight, com::Variant* pDenpSts,
                                 com::Variant* pVarHanTehaiRegNDenpyo,
                                 com::Variant* pVarHanTehaidRegNDenpyo) {
  return RetryRead([&](INUVOHanTehaiR& inner) {
    return inner.GetDenpyo(lHanTehaiID, nHanTehaiDkbn, pDenpRight, pDenpSts, pVarHanTehaiRegNDenpyo,
                           pVarHanTehaidRegNDenpyo);
  });
}

HRESULT CHanTehaiWrap::GetHanTehaiLastID(int16_t nDkbn, int32_t* plHanTehaiID) {
  if (plHanTehaiID == nullptr)
    return com::E_POINTER;
  int32_t id = 0;
  const HRESULT hr =
      RetryRead([&](INUVOHanTehaiR& inner) { return inner.GetHanTehaiLastID(nDkbn, &id); });
  if (com::SUCCEEDED(hr))
    *plHanTehaiID = id;
  return OutValueResult(hr);
}

HRESULT CHanTehaiWrap::GetHanTehaiPrevID(int16_t nDkbn, com::IDispatch* pSiji,
                                         int32_t* plHanTehaiID) {
  if (plHanTehaiID == nullptr)
    return com::E_POINTER;
  int32_t id = 0;
  const HRESULT hr =
      RetryRead([&](INUVOHanTehaiR& inner) { return inner.GetHanTehaiPrevID(nDkbn, pSiji, &id); });
  if (com::SUCCEEDED(hr))
    *plHanTehaiID = id;
  return OutValueResult(hr);
}

HRESULT CHanTehaiWrap::GetHanTehaiNextID(int16_t nDkbn, com::IDispatch* pSiji,
                                         int32_t* plHanTehaiID) {
  if (plHanTehaiID == nullptr)
    return com::E_POINTER;
  int32_t id = 0;
  const HRESULT hr =
      RetryRead([&](INUVOHanTehaiR& inner) { return inner.GetHanTehaiNextID(nDkbn, pSiji, &id); });
  if (com::SUCCEEDED(hr))
    *plHanTehaiID = id;
  return OutValueResult(hr);
}

HRESULT CHanTehaiWrap::GetHanTehaiLastYmd(int16_t nDkbn, int32_t* plHanTehaiYmd1) {
  if (plHanTehaiYmd1 == nullptr)
    return com::E_POINTER;
  int32_t date = 0;
  const HRESULT hr =
      RetryRead([&](INUVOHanTehaiR& inner) { return inner.GetHanTehaiLastYmd(nDkbn, &date); });
  if (com::SUCCEEDED(hr))
    *plHanTehaiYmd1 = date;
  return OutValueResult(hr);
}

HRESULT CHanTehaiWrap::GetLatestHanTehaiMst(com::IDispatch* pHanTehaiRegNDenpyo,
                                            com::IDispatch* pHanTehaidRegNDenpyo,
                                            com::Variant* pVarHanTehaiRegNDenpyo,
                                            com::Variant* pVarHanTehaidRegNDenpyo) {
  return RetryRead([&](INUVOHanTehaiR& inner) {
    return inner.GetLatestHanTehaiMst(pHanTehaiRegNDenpyo, pHanTehaidRegNDenpyo,
                                      pVarHanTehaiRegNDenpyo, pVarHanTehaidRegNDenpyo);
  });
}

}  // namespace nuvhantehai
