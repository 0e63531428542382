#include "server/sales/regist/NDfRegistLinkedReversal.h"

#include "server/framework/ErrorText.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {

com::HRESULT LockLinkedPrograms(const RegistCall& call, CNDfRegist&, int16_t, int32_t, int32_t,
                                int32_t, std::string_view, int16_t) {
  framework::RaiseStep(call.errorText, com::E_NOTIMPL,
                       "受注・発注・出荷伝票からの計上の取消はこの版ではできません。");
}

}  // namespace nuvndfregist::regist
