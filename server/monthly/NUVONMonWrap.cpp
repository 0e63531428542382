#include "server/monthly/NUVONMonWrap.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "platform/classes/ClassRegistry.h"
#include "platform/win/Clock.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ServerSettings.h"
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
  com::ComPtr<Inner> inner;
  const HRESULT created = com::CreateInstance(nuvnmon::kClsidNUVONMonRegist, inner);
  if (com::FAILED(created))
    return created;
  if (!inner)
    return com::E_POINTER;
  try {
    // Read at every call, so a changed setting counts from the next call on. A count of 0 or
    // less still makes one attempt: a write that was never tried must not answer success.
    const int32_t tries = std::max<int32_t>(
        1, static_cast<int32_t>(framework::ReadServerDword("TranRetryNum", kDefaultRetryNum)));
    const uint32_t interval =
        framework::ReadServerDword("TranRetryInterval", kDefaultRetryInterval);
    for (int32_t i = 0;; ++i) {
      const bool last = i >= tries - 1;
      try {
        const HRESULT hr = attempt(*inner);
        if (com::SUCCEEDED(hr) || last)
          return hr;
      } catch (const com::ComError& error) {
        if (last)
          return Report(error);
      } catch (const std::exception&) {
        if (last)
          return com::E_FAIL;
      }
      win::Sleep(interval);
    }
  } catch (const com::ComError& error) {
    return Report(error);  // the settings could not be read
  } catch (...) {
    return com::E_FAIL;
  }
}

HRESULT CNUVONMonWrap::ReadOnce(const std::function<HRESULT(nuvnmon::INUVONMon&)>& read) {
  try {
    auto reader = CreateComponent<nuvnmon::INUVONMon>(nuvnmon::kClsidNUVONMon);
    return read(*reader);
  } catch (const com::ComError& error) {
    return Report(error);
  } catch (...) {
    return com::E_FAIL;
  }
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
