#include "server/monthly/NUVONMonWrap.h"

namespace nmon {
namespace {

using com::HRESULT;

// Every attempt of a call on the one inner object made for it; every failure is tried again.
constexpr framework::FrontSetup kSetup{.writer = nuvnmon::kClsidNUVONMonRegist,
                                       .reader = nuvnmon::kClsidNUVONMon,
                                       .reportCallContext = true};

}  // namespace

CNUVONMonWrap::CNUVONMonWrap() : CFrontBase(kIdentity, kSetup) {}

HRESULT CNUVONMonWrap::GetNMonData(nuvnmon::NMonKeyTypeEnum enumKeyType, int16_t sKkbn,
                                   int16_t sDkbn, int32_t lOldID, int32_t lStartYm, int32_t lEndYm,
                                   ado::RecordsetPtr* ppNMon) {
  // The out value reads as none also when no reader can be made to set it.
  if (ppNMon != nullptr)
    *ppNMon = nullptr;
  return ReadOnceAsIs([&](nuvnmon::INUVONMon& reader) {
    return reader.GetNMonData(enumKeyType, sKkbn, sDkbn, lOldID, lStartYm, lEndYm, ppNMon);
  });
}

HRESULT CNUVONMonWrap::GetMonthlyDeadline(int16_t* psDate) {
  if (psDate != nullptr)
    *psDate = 0;
  return ReadOnceAsIs(
      [&](nuvnmon::INUVONMon& reader) { return reader.GetMonthlyDeadline(psDate); });
}

HRESULT CNUVONMonWrap::WriteNMonData(com::IDispatch* pNData,
                                     nuvnmon::NMonUpdateTypeEnum enumUpdateType,
                                     nuvnmon::NMonExpandTypeEnum enumExpandType,
                                     com::IDispatch* pSiji, nuvnmon::VariantBool vbClearInnerTax) {
  return RetryAsIs([&](nuvnmon::INUVONMonRegist& writer) {
    return writer.WriteNMonData(pNData, enumUpdateType, enumExpandType, pSiji, vbClearInnerTax);
  });
}

HRESULT CNUVONMonWrap::DeleteNMonData(com::IDispatch* pSiji) {
  return RetryAsIs([&](nuvnmon::INUVONMonRegist& writer) { return writer.DeleteNMonData(pSiji); });
}

HRESULT CNUVONMonWrap::WriteNMonFromDenpyo(int16_t sDkbn, com::IDispatch* pHeader,
                                           com::IDispatch* pDetail,
                                           nuvnmon::VariantBool bNormalUpdate) {
  return RetryAsIs<nuvnmon::INUVONMonRegistCollection>(
      [&](nuvnmon::INUVONMonRegistCollection& writer) {
        return writer.WriteNMonFromDenpyo(sDkbn, pHeader, pDetail, bNormalUpdate);
      });
}

HRESULT CNUVONMonWrap::WriteNMonFromDenpyoEX(int16_t sDkbn, com::IDispatch* pHeader,
                                             com::IDispatch* pDetail,
                                             nuvnmon::VariantBool bNormalUpdate) {
  return RetryAsIs<nuvnmon::INUVONMonRegistCollection>(
      [&](nuvnmon::INUVONMonRegistCollection& writer) {
        return writer.WriteNMonFromDenpyoEX(sDkbn, pHeader, pDetail, bNormalUpdate);
      });
}

}  // namespace nmon
