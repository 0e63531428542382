#include "server/sales/regist/NDfRegistOrderImages.h"

#include "platform/ado/Recordset.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLineAmounts.h"

namespace nuvndfregist::regist {
namespace {

framework::ImageCaller Caller(const RegistCall& call) {
  return {call.userContext, call.errorText, NDFREG_E_CREATE_IF};
}

}  // namespace

OrderImages::OrderImages(const RegistCall& call, int32_t orderId)
    : images_(Caller(call), orderId) {}

void OrderImages::Keep(int32_t slipId) {
  images_.Keep(framework::kSalesImageColumn, slipId);
}

bool RestoreOrderImages(const RegistCall& call, int32_t slipId) {
  return framework::RestoreOrderLineImages(
      Caller(call), framework::kSalesImageColumn, slipId,
      [&](const ado::Recordset& line) { return CalcOrderLine(call, line); });
}

}  // namespace nuvndfregist::regist
