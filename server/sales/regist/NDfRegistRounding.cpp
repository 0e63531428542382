/*
 * Finds the fraction-handling code for a slip, either straight from the company helper or with at
 * most two partner reads at the same date: the partner itself, then the one it is billed through.
 */
#include "server/sales/regist/NDfRegistRounding.h"

#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "server/framework/CompanyRounding.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesPartners.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {

int16_t GetCompanyRounding(const RegistCall& call, int16_t slipKind) {
  return framework::GetCompanyRounding(call.userContext, call.errorText, NDFREG_E_CREATE_IF,
                                       slipKind);
}

int16_t GetPartnerRounding(const RegistCall& call, const framework::PartnerSide& side,
                           int32_t partnerOldId, int32_t date) {
  PartnerLookup partners(side, call.errorText);
  const ado::RecordsetPtr partner = partners.Rows(partnerOldId, date);
  if (partner->IsEOF())
    return 0;
  const int16_t own = ShortValue(*partner, side.roundingColumn);
  const int32_t billing = LongValue(*partner, side.billingColumn);
  if (billing == LongValue(*partner, side.oldIdColumn))
    return own;
  // Only one step is followed: the billing partner's own billing column is not looked at. If
  // partner 7 is billed through 9, the code of 9 counts, and 7's own code stands in when 9 has no
  // row at `date`.
  const ado::RecordsetPtr billed = partners.Rows(billing, date);
  return billed->IsEOF() ? own : ShortValue(*billed, side.roundingColumn);
}

}  // namespace nuvndfregist::regist
