/*
 * Sums the slip's built lines and writes the result into its header, raising a step instead when
 * the sums do not fit.
 */
#include "server/order/regist/NJucRegistHeaderTotals.h"

#include "platform/ado/Recordset.h"
#include "platform/resource/MessageCatalogue.h"
#include "server/framework/ErrorText.h"
#include "server/framework/OrderTotals.h"
#include "server/order/common/OrderCall.h"

namespace nuvnjucregist::regist {
namespace {

constexpr int kOutOfRangeMessage = 1805;  // "伝票の合計が計算できる範囲を超えています。"

}  // namespace

void SetHeaderTotals(const OrderCall& call, ado::Recordset& header, ado::Recordset& lines) {
  const framework::OrderTotals totals = framework::SumOrderTotals(header, lines);
  // The range is tested before anything is written, so a refused slip leaves the header's totals
  // as they were.
  if (!totals.Fit()) {
    framework::RaiseStep(call.errorText, NJUCREG_E_DITL_INFO,
                         nvoresource::MessageText(kOutOfRangeMessage));
  }
  framework::WriteOrderTotals(header, totals);
}

}  // namespace nuvnjucregist::regist
