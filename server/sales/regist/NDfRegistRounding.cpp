#include "server/sales/regist/NDfRegistRounding.h"

#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesPartners.h"
#include "server/sales/common/SalesQuery.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {
namespace {

bool IsSalesSide(int16_t slipKind) {
  return slipKind == 50 || slipKind == 60 || slipKind == 80 || slipKind == 90;
}

}  // namespace

int16_t GetCompanyRounding(const RegistCall& call, int16_t slipKind) {
  const auto company = CreateComponent<components::IMasterQuery>(
      components::kClsidCompanySettingsComponent, call.errorText);
  const ado::RecordsetPtr settings = SalesQuery::Master(*company, components::kQueryCompanySettings)
                                         .Open(call.userContext, 3, 3, 1);
  const int16_t stored = ShortValue(
      *settings, IsSalesSide(slipKind) ? "CompLastHasuuWayHanbai" : "CompLastHasuuWayShiire");
  // The company stores down and up the other way round from the partners.
  if (stored == 0)
    return 1;
  if (stored == 1)
    return 0;
  return stored;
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
  const ado::RecordsetPtr billed = partners.Rows(billing, date);
  return billed->IsEOF() ? own : ShortValue(*billed, side.roundingColumn);
}

}  // namespace nuvndfregist::regist
