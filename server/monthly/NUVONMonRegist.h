// CNUVONMonRegist (NUVONMonRegist): the writing class of the monthly totals server. The sales
// slip server creates it on every save, change, delete and approval of a slip and calls
// WriteNMonFromDenpyoEX inside its own business call, so the totals commit or roll back with the
// slip. Each method is a short sequence of steps; the steps live in files of their own:
//
//   WriteNMonFromDenpyoEX   NMonExpand (the slip's rows merged with the stored ones),
//                           EmptiedTotals (rows a take-back leaves empty are removed)
//   WriteNMonFromDenpyo     SlipTotalsRoad (row by row through WriteNMonData), EmptiedTotals
//   WriteNMonData           NMonRowWrite, RelatedTotals
//   DeleteNMonData          NMonDeletion
//
// Every method runs in the framework's frame (CBusinessObject::RunCall) as "NUVONMonRegist":
// refusals of its own (NMON_E_NO_USER_CONTEXT, NMON_E_INVALID_ROW) are published with its CLSID
// and ProgID and not logged; COM errors (E_POINTER, E_INVALIDARG, components' failures) are
// logged with the call context and published. Every method votes with its result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/Unknown.h"
#include "server/framework/BOCommon.h"
#include "server/monthly/NMonObject.h"
#include "server/monthly/NuvNMonInterfaces.h"

namespace nmon {

class CNUVONMonRegist
    : public com::Object<CNUVONMonRegist, nuvnmon::INUVONMonRegist,
                         nuvnmon::INUVONMonRegistCollection, com::ISupportErrorInfo>,
      public NMonObject {
 public:
  static constexpr framework::ComponentIdentity kIdentity{
      nuvnmon::kClsidNUVONMonRegist, nuvnmon::kProgIdNUVONMonRegist, "NUVONMonRegist"};

  CNUVONMonRegist() : NMonObject(kIdentity) {}

  com::HRESULT WriteNMonData(com::IDispatch* pNData, nuvnmon::NMonUpdateTypeEnum enumUpdateType,
                             nuvnmon::NMonExpandTypeEnum enumExpandType, com::IDispatch* pSiji,
                             nuvnmon::VariantBool vbClearInnerTax) override;
  com::HRESULT DeleteNMonData(com::IDispatch* pSiji) override;

  com::HRESULT WriteNMonFromDenpyo(int16_t sDkbn, com::IDispatch* pHeader, com::IDispatch* pDetail,
                                   nuvnmon::VariantBool bNormalUpdate) override;
  com::HRESULT WriteNMonFromDenpyoEX(int16_t sDkbn, com::IDispatch* pHeader,
                                     com::IDispatch* pDetail,
                                     nuvnmon::VariantBool bNormalUpdate) override;

  // S_OK for INUVONMonRegist, S_FALSE for every other interface.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override;

 private:
  // The caller's user context as the frame asked for it; refuses with NMON_E_NO_USER_CONTEXT when
  // it is empty.
  const std::string& GetCallerContext();
  // The frame of a slip's totals write: the slip's header and detail taken and checked, and
  // `write` run on them (answering S_OK) only for a slip the totals count; any other is S_OK.
  template <class Write>
  com::HRESULT RunSlipWrite(std::string_view method, int16_t sDkbn, com::IDispatch* pHeader,
                            com::IDispatch* pDetail, Write&& write);
};

}  // namespace nmon
