#include "server/sales/regist/NDfRegistLinkedBalances.h"

#include "server/framework/ErrorText.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {

com::HRESULT UpdateLinkedSlips(const RegistCall& call, CNDfRegist&, ado::Recordset&,
                               ado::Recordset&, std::string_view, int16_t, int32_t) {
  framework::RaiseStep(call.errorText, com::E_NOTIMPL,
                       "受注・発注・出荷伝票からの計上はこの版ではできません。");
}

}  // namespace nuvndfregist::regist
