/*
 * Holds the retrying front's setup and identity and the two methods that return an object through
 * an out parameter. Both collect it in a local pointer that is emptied before each attempt, and
 * they differ in when it reaches the caller: InsertDenpyo requires success, ApproveDenpyo only
 * that there is an object.
 */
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

// The static is built on the first call and lives until the program ends, so the returned
// reference stays valid. Being a static member, it can be called while the base class is still
// being constructed.
const framework::ComponentIdentity& CHanTehaiWrap::Identity() {
  static const framework::ComponentIdentity identity{kClsidNUVOHanTehaiWrap,
                                                     kProgIdNUVOHanTehaiWrap, "NUVOHanTehaiWrap",
                                                     framework::kModuleNameLabel};
  return identity;
}

HRESULT CHanTehaiWrap::InsertDenpyo(int16_t nHanTehaiDkbn, com::IDispatch* pInsHanTehaiRegNDenpyo,
                                    com::IDispatch* pInsHanTehaidRegNDenpyo,
                                    int16_t vbUpdateJournalNum, std::string_view bstrProgramClass,
                                    int16_t nVendorType, std::string_view bstrIdentity,
                                    com::IDispatch** ppRetHanTehai) {
  // Checked before the first attempt, so a slip is not written when there is nowhere to return it.
  if (ppRetHanTehai == nullptr)
    return com::E_POINTER;
  com::ComPtr<com::IDispatch> written;
  const HRESULT hr = Retry([&](INUVOHanTehaiW& inner) {
    // Drops what an earlier attempt may have left, so that put() receives an empty pointer.
    written.reset();
    return inner.InsertDenpyo(nHanTehaiDkbn, pInsHanTehaiRegNDenpyo, pInsHanTehaidRegNDenpyo,
                              vbUpdateJournalNum, bstrProgramClass, nVendorType, bstrIdentity,
                              written.put());
  });
  // Detach hands the reference over to the caller. After a failure the caller's pointer is left as
  // it was, and anything held locally is released on return.
  if (com::SUCCEEDED(hr))
    *ppRetHanTehai = written.Detach();
  return hr;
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
  // Tests the object and not the code, so a refusal's result reaches the caller together with the
  // failing code. If the last attempt gave none, the out parameter is not written.
  if (result)
    *ppBusinessResult = result.Detach();
  return hr;
}

}  // namespace nuvhantehai
