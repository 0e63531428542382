#include "server/monthly/NUVONMonWrap.h"

#include <cstdint>
#include <exception>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "server/framework/ComFailure.h"
#include "server/framework/RetryingFront.h"
#include "server/monthly/NMonSupport.h"

namespace nmon {
namespace {

using com::HRESULT;

constexpr uint32_t kDefaultRetryNum = 5;
constexpr uint32_t kDefaultRetryInterval = 500;

}  // namespace

HRESULT CNUVONMonWrap::Report(const com::ComError& error) {
  // The front runs outside any business call: the caller is the account calls would start with.
  return ReportError(error,
                     FormatCallContext(context().OriginalCallerName(), kIdentity.moduleName, ""));
}

template <class Inner>
HRESULT CNUVONMonWrap::Retry(const std::function<HRESULT(Inner&)>& attempt) {
  static constexpr framework::RetryingFront::Policy kPolicy{
      .defaultTries = kDefaultRetryNum, .defaultInterval = kDefaultRetryInterval};
  return framework::RetryingFront::Run<Inner>(
      nuvnmon::kClsidNUVONMonRegist, kPolicy, attempt,
      [this](const com::ComError& error) { return Report(error); });
}

HRESULT CNUVONMonWrap::ReadOnce(const std::function<HRESULT(nuvnmon::INUVONMon&)>& read) {
  return framework::RetryingFront::Once(
      [&] {
        auto reader = CreateComponent<nuvnmon::INUVONMon>(nuvnmon::kClsidNUVONMon);
        return read(*reader);
      },
      [this](const com::ComError& error) { return Report(error); });
}

HRESULT CNUVONMonWrap::GetNMonData(nuvnmon::NMonKeyTypeEnum enumKeyType, int16_t sKkbn,
                                   int16_t sDkbn, int32_t lOldID, int32_t lStartYm, int32_t lEndYm,
                                   ado::RecordsetPtr* ppNMon) {
  // The out value reads as none also when no reader can be made to set it.
  if (ppNMon != nullptr)
    *ppNMon = nullptr;
  return ReadOnce([&](nuvnmon::INUVONMon& reader) {
    return reader.GetNMonData(enumKeyType, sKkbn, sDkbn, lOldID, lStartYm, lEndYm, ppNMon);
  });
}

HRESULT CNUVONMonWrap::GetMonthlyDeadline(int16_t* psDate) {
  if (psDate != nullptr)
    *psDate = 0;
  return ReadOnce([&](nuvnmon::INUVONMon& reader) { return reader.GetMonthlyDeadline(psDate); });
}

HRESULT CNUVONMonWrap::WriteNMonData(com::IDispatch* pNData,
                                     nuvnmon::NMonUpdateTypeEnum enumUpdateType,
                                     nuvnmon::NMonExpandTypeEnum enumExpandType,
                                     com::IDispatch* pSiji, nuvnmon::VariantBool vbClearInnerTax) {
  return Retry<nuvnmon::INUVONMonRegist>([&](nuvnmon::INUVONMonRegist& writer) {
    return writer.WriteNMonData(pNData, enumUpdateType, enumExpandType, pSiji, vbClearInnerTax);
  });
}

HRESULT CNUVONMonWrap::DeleteNMonData(com::IDispatch* pSiji) {
  return Retry<nuvnmon::INUVONMonRegist>(
      [&](nuvnmon::INUVONMonRegist& writer) { return writer.DeleteNMonData(pSiji); });
}

HRESULT CNUVONMonWrap::WriteNMonFromDenpyo(int16_t sDkbn, com::IDispatch* pHeader,
                                           com::IDispatch* pDetail,
                                           nuvnmon::VariantBool bNormalUpdate) {
  return Retry<nuvnmon::INUVONMonRegistCollection>([&](nuvnmon::INUVONMonRegistCollection& writer) {
    return writer.WriteNMonFromDenpyo(sDkbn, pHeader, pDetail, bNormalUpdate);
  });
}

HRESULT CNUVONMonWrap::WriteNMonFromDenpyoEX(int16_t sDkbn, com::IDispatch* pHeader,
                                             com::IDispatch* pDetail,
                                             nuvnmon::VariantBool bNormalUpdate) {
  return Retry<nuvnmon::INUVONMonRegistCollection>([&](nuvnmon::INUVONMonRegistCollection& writer) {
    return writer.WriteNMonFromDenpyoEX(sDkbn, pHeader, pDetail, bNormalUpdate);
  });
}

HRESULT CNUVONMonWrap::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == nuvnmon::INUVONMonWrap::kIid ? com::S_OK : com::S_FALSE;
}

}  // namespace nmon
