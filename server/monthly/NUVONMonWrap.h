// CNUVONMonWrap (NUVONMonWrap): the retrying front of the monthly totals server for clients
// that want a failed write tried again. It reads and writes nothing itself and casts no vote:
// each call goes to a new inner object (NUVONMon for the reads, NUVONMonRegist for the writes),
// whose every attempt is a business call of its own.
//
//   method                   inner interface               attempts
//   GetNMonData              INUVONMon                     one
//   GetMonthlyDeadline       INUVONMon                     one
//   WriteNMonData            INUVONMonRegist               TranRetryNum (at least one)
//   DeleteNMonData           INUVONMonRegist               TranRetryNum (at least one)
//   WriteNMonFromDenpyo      INUVONMonRegistCollection     TranRetryNum (at least one)
//   WriteNMonFromDenpyoEX    INUVONMonRegistCollection     TranRetryNum (at least one)
//
// The front stands on the framework's front base (framework::CFrontBase): TranRetryNum
// (default 5) attempts TranRetryInterval (default 500) milliseconds apart, every failure tried
// again. All attempts go to the one inner object made for the call; the first success ends them
// and the last failure is the result. A write's inner object that cannot be made gives the
// creation's code without a report; a COM error on the reads' side or in the last attempt is
// reported with the call context "…, コンポーネント名:NUVONMonWrap" (no method name).
#pragma once

#include "server/framework/FrontBase.h"
#include "server/monthly/ModuleObjects.h"
#include "server/monthly/NuvNMonInterfaces.h"

namespace nmon {

class CNUVONMonWrap
    : public framework::CFrontBase<CNUVONMonWrap, nuvnmon::INUVONMonRegist, nuvnmon::INUVONMon,
                                   nuvnmon::INUVONMonWrap, nuvnmon::INUVONMonCollectionWrap> {
 public:
  static constexpr framework::ComponentIdentity kIdentity{
      nuvnmon::kClsidNUVONMonWrap, nuvnmon::kProgIdNUVONMonWrap, "NUVONMonWrap"};

  CNUVONMonWrap();

  com::HRESULT GetNMonData(nuvnmon::NMonKeyTypeEnum enumKeyType, int16_t sKkbn, int16_t sDkbn,
                           int32_t lOldID, int32_t lStartYm, int32_t lEndYm,
                           ado::RecordsetPtr* ppNMon) override;
  com::HRESULT WriteNMonData(com::IDispatch* pNData, nuvnmon::NMonUpdateTypeEnum enumUpdateType,
                             nuvnmon::NMonExpandTypeEnum enumExpandType, com::IDispatch* pSiji,
                             nuvnmon::VariantBool vbClearInnerTax) override {
    return RetryAsIs([&](nuvnmon::INUVONMonRegist& writer) {
      return writer.WriteNMonData(pNData, enumUpdateType, enumExpandType, pSiji, vbClearInnerTax);
    });
  }

  com::HRESULT DeleteNMonData(com::IDispatch* pSiji) override {
    return RetryAsIs(
        [&](nuvnmon::INUVONMonRegist& writer) { return writer.DeleteNMonData(pSiji); });
  }

  com::HRESULT GetMonthlyDeadline(int16_t* psDate) override;

  com::HRESULT WriteNMonFromDenpyo(int16_t sDkbn, com::IDispatch* pHeader, com::IDispatch* pDetail,
                                   nuvnmon::VariantBool bNormalUpdate) override {
    return RetryAsIs<nuvnmon::INUVONMonRegistCollection>(
        [&](nuvnmon::INUVONMonRegistCollection& writer) {
          return writer.WriteNMonFromDenpyo(sDkbn, pHeader, pDetail, bNormalUpdate);
        });
  }

  com::HRESULT WriteNMonFromDenpyoEX(int16_t sDkbn, com::IDispatch* pHeader,
                                     com::IDispatch* pDetail,
                                     nuvnmon::VariantBool bNormalUpdate) override {
    return RetryAsIs<nuvnmon::INUVONMonRegistCollection>(
        [&](nuvnmon::INUVONMonRegistCollection& writer) {
          return writer.WriteNMonFromDenpyoEX(sDkbn, pHeader, pDetail, bNormalUpdate);
        });
  }

 private:
  ModuleObject live_;  // the module's count of live objects
};

}  // namespace nmon
