#include "server/sales/regist/NDfRegistLinkedBalancesOnUpdate.h"

#include "server/framework/ErrorText.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {

com::HRESULT UpdateLinkedSlipsOnUpdate(const RegistCall& call, CNDfRegist&, int32_t,
                                       ado::Recordset&, ado::Recordset&, std::string_view,
                                       int16_t) {
  framework::RaiseStep(call.errorText, com::E_NOTIMPL,
                       "受注・発注・出荷伝票からの計上の修正はこの版ではできません。");
}

}  // namespace nuvndfregist::regist
