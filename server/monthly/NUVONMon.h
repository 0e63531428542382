// CNUVONMon (NUVONMon): the reading class of the monthly totals server and a forwarding front.
// It answers GetNMonData and GetMonthlyDeadline itself and passes every write to a new
// NUVONMonRegist, whose result it returns unchanged (the inner object has reported and voted).
// It keeps nothing between calls but the user context its activation stores.
#pragma once

#include <string_view>

#include "platform/com/Unknown.h"
#include "server/framework/BOCommon.h"
#include "server/monthly/NMonObject.h"
#include "server/monthly/NMonSupport.h"
#include "server/monthly/NuvNMonInterfaces.h"

namespace nmon {

class CNUVONMon : public com::Object<CNUVONMon, nuvnmon::INUVONMon, nuvnmon::INUVONMonCollection,
                                     com::ISupportErrorInfo>,
                  public NMonObject {
 public:
  static constexpr framework::ComponentIdentity kIdentity{nuvnmon::kClsidNUVONMon,
                                                          nuvnmon::kProgIdNUVONMon, "NUVONMon"};

  CNUVONMon() : NMonObject(kIdentity) {}

  com::HRESULT GetNMonData(nuvnmon::NMonKeyTypeEnum enumKeyType, int16_t sKkbn, int16_t sDkbn,
                           int32_t lOldID, int32_t lStartYm, int32_t lEndYm,
                           ado::RecordsetPtr* ppNMon) override;
  com::HRESULT WriteNMonData(com::IDispatch* pNData, nuvnmon::NMonUpdateTypeEnum enumUpdateType,
                             nuvnmon::NMonExpandTypeEnum enumExpandType, com::IDispatch* pSiji,
                             nuvnmon::VariantBool vbClearInnerTax) override {
    return PassWrite<nuvnmon::INUVONMonRegist>(
        "WriteNMonData", [&](nuvnmon::INUVONMonRegist& regist) {
          return regist.WriteNMonData(pNData, enumUpdateType, enumExpandType, pSiji,
                                      vbClearInnerTax);
        });
  }

  com::HRESULT DeleteNMonData(com::IDispatch* pSiji) override {
    return PassWrite<nuvnmon::INUVONMonRegist>(
        "DeleteNMonData",
        [&](nuvnmon::INUVONMonRegist& regist) { return regist.DeleteNMonData(pSiji); });
  }

  com::HRESULT GetMonthlyDeadline(int16_t* psDate) override;

  com::HRESULT WriteNMonFromDenpyo(int16_t sDkbn, com::IDispatch* pHeader, com::IDispatch* pDetail,
                                   nuvnmon::VariantBool bNormalUpdate) override {
    return PassWrite<nuvnmon::INUVONMonRegistCollection>(
        "WriteNMonFromDenpyo", [&](nuvnmon::INUVONMonRegistCollection& regist) {
          return regist.WriteNMonFromDenpyo(sDkbn, pHeader, pDetail, bNormalUpdate);
        });
  }

  com::HRESULT WriteNMonFromDenpyoEX(int16_t sDkbn, com::IDispatch* pHeader,
                                     com::IDispatch* pDetail,
                                     nuvnmon::VariantBool bNormalUpdate) override {
    return PassWrite<nuvnmon::INUVONMonRegistCollection>(
        "WriteNMonFromDenpyoEX", [&](nuvnmon::INUVONMonRegistCollection& regist) {
          return regist.WriteNMonFromDenpyoEX(sDkbn, pHeader, pDetail, bNormalUpdate);
        });
  }

  // S_OK for INUVONMon, S_FALSE for every other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

 private:
  // The frame of a passed write: `write(Inner&)` on a new NUVONMonRegist inside this object's own
  // writing call, its result as it is.
  template <class Inner, class Write>
  com::HRESULT PassWrite(std::string_view method, Write&& write) {
    return RunCall(method, complus::Access::Write, [&] {
      auto regist = CreateComponent<Inner>(nuvnmon::kClsidNUVONMonRegist);
      return write(*regist);
    });
  }
};

}  // namespace nmon
