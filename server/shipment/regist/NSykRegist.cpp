#include "server/shipment/regist/NSykRegist.h"

#include "platform/complus/CallScope.h"
#include "server/shipment/regist/NSykRegistNumbering.h"

namespace nuvnsykregist {

using com::HRESULT;

CNSykRegist::CNSykRegist() : CNSykRegistBase(Identity()) {}
CNSykRegist::~CNSykRegist() = default;

const framework::ComponentIdentity& CNSykRegist::Identity() {
  // Both classes of the server report under the reader's component name.
  static const framework::ComponentIdentity identity{kClsidNUVONSykRegist, kProgIdNUVONSykRegist,
                                                     kComponentName};
  return identity;
}

HRESULT CNSykRegist::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVONSykRegist::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CNSykRegist::InsertNDenpyo(int16_t, com::IDispatch*, com::IDispatch*, int16_t,
                                   std::string_view, int16_t, std::string_view, com::IDispatch**) {
  return NotBuiltYet("InsertNDenpyo", complus::Access::Write);
}

HRESULT CNSykRegist::DeleteNDenpyo(int32_t, int16_t, std::string_view, int16_t, std::string_view,
                                   int16_t, int16_t) {
  return NotBuiltYet("DeleteNDenpyo", complus::Access::Write);
}

HRESULT CNSykRegist::UpdateNFusen(int32_t, int16_t, int16_t, int16_t, std::string_view,
                                  std::string_view, int16_t, std::string_view) {
  return NotBuiltYet("UpdateNFusen", complus::Access::Write);
}

HRESULT CNSykRegist::UpdateNDenpyo(int32_t, int16_t, com::IDispatch*, com::IDispatch*,
                                   std::string_view, int16_t, std::string_view) {
  return NotBuiltYet("UpdateNDenpyo", complus::Access::Write);
}

HRESULT CNSykRegist::GetNDenno(int16_t nDkbn, int16_t vbUpdate, int32_t* plDenno) {
  if (plDenno == nullptr)
    return com::E_POINTER;
  return RunShipment("GetNDenno", complus::Access::Write, [&](const ShipmentCall& call) {
    *plDenno = regist::GetNewDenno(call, nDkbn, vbUpdate != 0);
    return com::S_OK;
  });
}

HRESULT CNSykRegist::UpdateNDenno(int16_t nDkbn, int32_t lDenno) {
  return RunShipment("UpdateNDenno", complus::Access::Write, [&](const ShipmentCall& call) {
    regist::StoreDenno(call, nDkbn, lDenno);
    return com::S_OK;
  });
}

HRESULT CNSykRegist::ApproveDenpyo(std::string_view, int16_t, int16_t, int32_t, const com::Variant&,
                                   std::string_view, std::string_view, std::string_view, int16_t,
                                   com::IDispatch**) {
  return NotBuiltYet("ApproveDenpyo", complus::Access::Write);
}

HRESULT CNSykRegist::CloseDenpyo(std::string_view, int16_t, int16_t, int32_t, int32_t, int16_t,
                                 int32_t, int32_t, int32_t, const com::Variant&, std::string_view,
                                 std::string_view, std::string_view, int16_t,
                                 com::Variant* pvarNDfh, com::IDispatch**) {
  if (pvarNDfh != nullptr)
    *pvarNDfh = com::Variant();
  return NotBuiltYet("CloseDenpyo", complus::Access::Write);
}

}  // namespace nuvnsykregist
